#pragma once

#include "engine/ui/Controls.h"

/// Takes the number of the button that was tapped.
using CaracterBtnDel = std::function<void(int)>;

/// A letter button, or a key of the on-screen keyboard.
class CaracterBtn : public Component {
public:
    void setDelegate(CaracterBtnDel action, int number);
    void setCaption(const QString& caption) { text.setText(caption); }
    /// Shows a picture in place of the caption.
    void setIcon(const QString& sprite);
    void lockBtn() { btn.setInteractable(false); }
    void setBackImgColor(Color color) { btn.setColor(color); }
    void setTextColor(Color color) { text.setColor(color); }
    void setFontSize(int size) { text.setFontSize(size); }

private:
    void Awake() override;
    void click();

    Button btn{node()};
    Label text{this, "label"};
    Image icon{this, "icon", Presence::Optional};
    CaracterBtnDel del;
    int num = 0;
};
