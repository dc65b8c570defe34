#pragma once

#include "engine/ui/Controls.h"

/// Behind the `LikedButton` piece: the heart that marks a word as liked. It asks before every change.
class LikedButton : public Component {
public:
    void SetData(const QString& questionID);
    void click();

private:
    void Awake() override;
    void mark(const QString& questionId, bool liked);

    Node likedImage{this, "likedImage"};
    Node notLikedImage{this, "notLikedImage"};
    bool alreadyLiked = false;
    QString _questionId;
};
