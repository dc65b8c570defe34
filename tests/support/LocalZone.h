#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

/// Puts the whole process in another time zone for as long as it lives, such as "America/New_York". Make it before
/// the app starts and drop it after the app has quit: the app reads the zone from any thread.
class LocalZone {
public:
    explicit LocalZone(const char* zone) { use(zone); }
    ~LocalZone()
    {
        if (_wasSet)
            use(_saved.constData());
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    static void use(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

    const bool _wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray _saved = qgetenv("TZ");
};
