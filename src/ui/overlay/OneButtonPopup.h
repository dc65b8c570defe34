#pragma once

#include "ui/overlay/UIPopupWindow.h"

namespace Quorvin {

/// The overlay kit's message with one button.
class OneButtonPopup : public UIPopupWindow {
public:
    void SetHeader(const QString& text) { headerTxt.setText(text); }
    void SetMessage(const QString& message) { messageTxt.setText(message); }
    void SetButtonText(const QString& text) { btnTxt.setText(text); }
    void SetDelegate(int btnID, std::function<void()> action, bool hide) override;
    /// Hides even when protected.
    void escapeClicked() override;

    bool hideAfterBtnClick = true;

private:
    Label headerTxt{this, "title"};
    Label messageTxt{this, "text"};
    Label btnTxt{this, "okButton/label"};
};

} // namespace Quorvin
