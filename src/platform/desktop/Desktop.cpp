#include "platform/desktop/Desktop.h"

#include "engine/core/Log.h"
#include "platform/BuildSettings.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

/// Opens links with the programs that the user has chosen for them.
class SystemDesktop : public Desktop {
    bool launch(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
};

} // namespace

std::shared_ptr<Desktop> Desktop::create()
{
    return std::make_shared<SystemDesktop>();
}

bool Desktop::openUrl(const QString& url)
{
    const QUrl address(url);
    if (address.isValid() && !address.isRelative() && launch(url))
        return true;
    // A query may hold a token or the text of a letter.
    Log::error("Desktop | Cannot open \"{0}\"", address.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment));
    return false;
}

bool Desktop::openStorePage()
{
    const QString page = BuildSettings::instance().text("storePage");
    // Unset unless the app is published somewhere; then there is simply no page to go to.
    if (page.isEmpty()) {
        Log::info("Desktop | No store page is set");
        return false;
    }
    return openUrl(page);
}

ShareResult Desktop::share(const QString& path)
{
    const QFileInfo file(path);
    if (file.isFile() && openUrl(QUrl::fromLocalFile(file.absolutePath()).toString(QUrl::FullyEncoded)))
        return {true, "file manager"};
    return {};
}
