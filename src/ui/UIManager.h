#pragma once

#include "ui/Window.h"

/// Opens full windows. Each opening builds a new one, which is returned before its `Start` has run.
namespace UIManager {

Ref<Window> Show(WindowType winType, eTranslation translation = eTranslation::TranslationNone);
Ref<Window> Show(const QString& templatePath, WindowType wt, eTranslation translation);

/// `UIManager::Show<ProfileWin>(WindowType::WindowTypeProfile)->setPlayer(player);`
template <class T>
Ref<T> Show(WindowType winType, eTranslation translation = eTranslation::TranslationNone)
{
    return Show(winType, translation).as<T>();
}

} // namespace UIManager
