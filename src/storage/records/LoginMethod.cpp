/*
 * Converts sign-in methods to text and back through one array in which a name's position is the
 * number of its enum member.
 */
#include "storage/records/LoginMethod.h"

#include <algorithm>
#include <array>

namespace Quorvin {
namespace {

// Keep this in the order of the enum values: `VK` is 5, so its name stands sixth.
constexpr std::array<QStringView, 6> Names{u"Google", u"Facebook", u"Apple", u"Email", u"NotLogged", u"VK"};

} // namespace

QString toText(LoginMethod method)
{
    return Names.at(static_cast<size_t>(method)).toString();
}

LoginMethod parseLoginMethod(const QString& name)
{
    // The comparison is exact and case-sensitive: "Email" is found at index 3 and becomes `Email`,
    // while "email" ends as `NotLogged`.
    const auto found = std::ranges::find(Names, QStringView(name));
    return found == Names.end() ? LoginMethod::NotLogged : static_cast<LoginMethod>(found - Names.begin());
}

} // namespace Quorvin
