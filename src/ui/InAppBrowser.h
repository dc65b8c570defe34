#pragma once

#include "ui/Window.h"

/// Shows one of the app's own pages.
class InAppBrowser : public Window {
public:
    /// `page` is a path under resources/pages.
    static Ref<InAppBrowser> open(const QString& page, const QString& pageTitle, const QString& backButtonText);

private:
    Label title{this, "title"};
    Node pageText{this, "pageText"};
    Button backButton{this, "backButton", &InAppBrowser::backClicked};
    Button doneButton{this, "doneButton", &InAppBrowser::backClicked};
};
