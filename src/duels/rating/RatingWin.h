#pragma once

#include "app/base/ServerError.h"
#include "storage/records/UserInfo.h"
#include "ui/Window.h"

class OldLoader;
class RaitingElement;

/// The leaderboard of rating battles, course by course. The learner may attack the record of anyone above them, and
/// after a win watches their own row climb.
class RatingWin : public Window {
public:
    /// Shows that course, and asks the server for its list.
    void fillForChapter(int ch);
    void getAndFillPositions() { fillForChapter(currentChapter); }
    /// After a won rating battle.
    void updatePositions();
    /// After the learner has run their own record again.
    void updatePlayerData();
    static void ChallengeWhisUser(const UserInfo& ui);

    void changeCourseClicked();

private:
    /// A row that waits for its turn to fly in.
    struct ElementInfo {
        UserInfo userInfo;
        std::optional<UserInfo> playerInfo;
        double posY = 0;
    };

    void Start() override;
    void Update() override;

    void createCourseButtons();
    void fillUI(std::vector<UserInfo> users);
    void removeRows(bool keepOwn);
    void showHeadings(const std::vector<UserInfo>& users, const std::optional<UserInfo>& player);
    void placeRows(const std::vector<UserInfo>& users, const std::optional<UserInfo>& player);
    void settleRow(const Ref<RaitingElement>& row, const ElementInfo& entry);

    Ref<RaitingElement> takeRow();
    void streamPlaceholder(const Ref<RaitingElement>& row);
    void sendAway(const Ref<RaitingElement>& row);
    void positionsArrived(const Ref<OldLoader>& loader, const std::vector<UserInfo>& users, WWWError error);
    void stopLoading(const Ref<OldLoader>& loader, const std::vector<UserInfo>& users);

    Button backButton{this, "backButton", &RatingWin::backClicked};
    Label title{this, "title"};
    ScrollView scroll{this, "list"};
    Node yourRating{this, "nearHeading"};
    Label nearYouRatingLabel{this, "nearLabel"};
    Node randomEnemys{this, "topHeading"};
    Label randomEnemysLabel{this, "topLabel"};
    Node emptyPicture{this, "emptyState"};
    Node changeCourseHolder{this, "courseOffer"};
    Button changeCourseButton{this, "changeCourseButton", &RatingWin::changeCourseClicked};
    ScrollView btnAnchor{this, "courses"};
    Node imgScrollViewBadge{this, "scrollHint"};
    std::vector<Button> btns;

    /// Taken from the back, so that the list fills from the bottom up.
    std::vector<ElementInfo> newRaitingElements;
    std::vector<Ref<RaitingElement>> raitingElements;
    /// Placeholder rows that have left the view and can come round again.
    std::vector<Ref<RaitingElement>> animatedElementsStored;
    Ref<RaitingElement> lastRe;
    Ref<RaitingElement> plaerElem;
    int currentChapter = 1;
    /// Scales the time that rows take to fly.
    double speedCoeff = 1;
    /// Made-up rows stream past the learner's while the new places are on their way.
    bool loading = false;
    double loadingTimer = 0;
    double loadingStartTime = 0;
    /// The learner's place before the battle.
    int playerPos = 0;
};
