#pragma once

#include "app/base/SingletoneBehaviour.h"
#include "engine/ui/Controls.h"

namespace Quorvin {

/// The full-screen spinner of the account and advertising flows. It lies above the window stack.
class Loader : public SingletoneBehaviour<Loader> {
public:
    /// A callback is run, and the spinner hidden, unless `Hide` comes within the time-out.
    static void Show(std::function<void()> timeoutCallback = {});
    static void Hide();
    static bool isShown() { return Instance() && !Instance()->hidden; }

private:
    static constexpr double timeoutTime = 7;

    void setHidden(bool hide);

    bool hidden = true;
};

} // namespace Quorvin
