#pragma once

#include "content/tables/Row.h"

#include <array>
#include <vector>

namespace content {

inline constexpr std::array Languages{"en", "ru", "es", "pt"};

/// An interface text in every language.
struct InterfaceString {
    QString key;
    QHash<QString, QString> textByLanguage;
};

/// The interface strings of any number of files, each key defined once.
class Strings {
public:
    void read(const QString& path, Problems& problems);

    const std::vector<InterfaceString>& all() const { return _strings; }
    /// Refuses a row that makes the app look up a key which no file defines.
    void require(const QString& key, const Row& user) const;

private:
    std::vector<InterfaceString> _strings;
    UniqueValues _keys;
};

} // namespace content
