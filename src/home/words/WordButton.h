#pragma once

#include "ui/Window.h"

/// A word on a tappable chip that is as wide as the word.
class WordButton : public Component {
public:
    bool isActive() const { return _isActive; }
    void setIsActive(bool active);
    /// The size follows in `updateRect`.
    void setWordAndComputeSize(const QString& word) { text.setText(word); }
    virtual void updateRect();
    void setBackgroundColor(Color color) { backImg.setColor(color); }
    void setDelegate(BtnCalback action) { clickDel = std::move(action); }
    void click();

protected:
    void fitToWord(double sidePadding);

    Label text{this, "word"};
    Image backImg{this, "back"};

private:
    void Awake() override;

    BtnCalback clickDel;
    bool _isActive = false;
};
