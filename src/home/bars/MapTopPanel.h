#pragma once

#include "engine/ui/Controls.h"
#include "ui/tweens/AnimationController.h"

/// The bar above the map: the learner's level, avatar and count of studied words, and the way to the statistics.
class MapTopPanel : public Component {
public:
    void Init();
    /// The main window has been activated.
    void active();
    void setLocal();

    void levelBtnClicked();
    /// Opens the statistics.
    void WrongAnswersBtnClicked();
    void ProfileBtnClicked();

private:
    void showLevel();
    void showWordCounts();
    void setStatExclamation();
    void setStadiedWords();

    Label wordsStudiedLabel{this, "wordsStudiedLabel"};
    Label studiedLabel{this, "studiedLabel"};
    Label levelLabel{this, "levelLabel"};
    Label levelValueLabel{this, "levelValueLabel"};
    Button levelInfoHolder{this, "levelButton", &MapTopPanel::levelBtnClicked};
    Button profileHolder{this, "avatarButton", &MapTopPanel::ProfileBtnClicked};
    Button statsBtn{this, "statsButton", &MapTopPanel::WrongAnswersBtnClicked};
    Image avatarBackImg{this, "avatarBackImg"};
    Image avatarImg{this, "avatarImg"};
    Node redCircleStats{this, "redCircleStats"};
    Tween _counting;
    /// What the label shows, and what it runs towards.
    int wordsStadiedCount = 0;
    int newWordsStadiedCount = 0;
};
