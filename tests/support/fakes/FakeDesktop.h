#pragma once

#include "platform/desktop/Desktop.h"

#include <QStringList>

/// Notes the links that would have been opened.
class FakeDesktop : public Desktop {
public:
    QStringList opened;

private:
    bool launch(const QString& url) override
    {
        opened << url;
        return true;
    }
};
