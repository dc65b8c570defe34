#pragma once

#include "storage/content/ShortLang.h"
#include "ui/Popup.h"
#include "ui/widgets/UITextElement.h"

using ChangeLangDel = std::function<void()>;

/// Lets the learner choose their language, which becomes that of the interface too.
class ChangeLangPopup : public Popup {
public:
    /// `onStart` is the first-run choice, which offers every language.
    static Ref<ChangeLangPopup> push(bool onStart);
    /// Runs after a choice, once the pop-up has closed.
    Ref<ChangeLangPopup> setDelegate(ChangeLangDel action);

    void SelectLang_OnClick(ShortLang language);

private:
    void Start() override;

    Child<UITextElement> txtHeader{this, "title"};
    Child<UITextElement> txtDesc{this, "text"};
    ChangeLangDel del;
    bool onStart = false;
};
