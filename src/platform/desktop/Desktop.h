#pragma once

#include "engine/scene/Shared.h"

#include <QString>

/// How sharing a file ended.
struct ShareResult {
    bool shared = false;
    QString target;
};

/// Hands things over to other programs: the browser, the mail client, the file manager. A failure is logged and
/// returned.
class Desktop : public Shared<Desktop> {
public:
    static std::shared_ptr<Desktop> create();
    virtual ~Desktop() = default;

    /// A web page or a mail link, already percent-encoded.
    bool openUrl(const QString& url);
    /// The page that the setting "storePage" names.
    bool openStorePage();
    /// The desktop's share sheet: shows the file's folder, from where it can be dragged anywhere.
    ShareResult share(const QString& path);

protected:
    virtual bool launch(const QString& url) = 0;
};
