/*
 * Turns a window type into a template path, builds the window from it and pushes it on the stack.
 */
#include "ui/UIManager.h"

#include "engine/core/Log.h"
#include "ui/WinManager.h"

Ref<Window> UIManager::Show(WindowType winType, eTranslation translation)
{
    const QString path = getPrefabNameForWindowType(winType);
    Log::info("UIManager | Show");
    // The account windows' templates are named after their types.
    if (winType >= WindowType::Login)
        Log::info("UIManager | Show | {0}", path.section('/', -1));
    return Show(path, winType, translation);
}

Ref<Window> UIManager::Show(const QString& templatePath, WindowType wt, eTranslation translation)
{
    const Ref<Window> window = WinManager::getPrefab(templatePath);
    WinManager::instance().push(window, wt, translation);
    // Already the current window by now, even if its appearing still runs.
    return window;
}
