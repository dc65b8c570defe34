#include "platform/notifications/LocalNotifications.h"

#include "engine/core/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Owner.h"
#include "platform/notifications/NotificationBus.h"
#include "platform/notifications/UserTimers.h"

namespace {

/// Frames stand still while the machine sleeps, so the date is looked at again this often.
constexpr double longestWaitSeconds = 30;

/// A player's name must not become a link or a picture.
QString asMarkup(QString text)
{
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

/// Shows notices itself while the app runs, and leaves the rest to the user's timers on quitting.
class DesktopNotifications : public LocalNotifications, private Owner {
public:
    ~DesktopNotifications() override { _timers.set(_pending); }

    void initialize(const NotificationChannel& channel) override
    {
        _category = "x-tarvelo." + channel.id;
        _timers.cancelAll();
        cancelAll();
    }

    void schedule(TimeSpan delay, const QString& title, const QString& message) override
    {
        const DateTime due = Clock::utcNow().addSeconds(delay.totalSeconds());
        _pending.insert(std::ranges::upper_bound(_pending, due, {}, &DesktopNotice::dueUtc),
                        {due, title, asMarkup(message), _category});
        stopAllRoutines();
        startRoutine(showWhenDue());
    }

    void cancelAll() override
    {
        stopAllRoutines();
        _pending.clear();
        _bus.withdrawAll();
    }

private:
    Routine showWhenDue()
    {
        while (!_pending.empty()) {
            const double remaining = (_pending.front().dueUtc - Clock::utcNow()).totalSeconds();
            if (remaining > 0) {
                co_await seconds(std::min(remaining, longestWaitSeconds));
                continue;
            }
            _bus.show(_pending.front());
            _pending.erase(_pending.begin());
        }
    }

    QString _category;
    /// Earliest first.
    std::vector<DesktopNotice> _pending;
    NotificationBus _bus;
    UserTimers _timers{Application::dataFolder()};
};

} // namespace

std::shared_ptr<LocalNotifications> LocalNotifications::create()
{
    return std::make_shared<DesktopNotifications>();
}
