#pragma once

#include "app/base/CommandDispatcher.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Controls.h"
#include "home/map/IScrollDelegate.h"
#include "ui/ProgressGetter.h"
#include "ui/tweens/AnimationController.h"

class ChapterOverlay;
class LessonsHolder;
class RaitmeBtns;
class Scroll;

/// What the two course maps share: the pager with its arrows, the chapter overlay, the pointer at a due repetition,
/// the question about the app, and the commands by which the rest of the app has the map redrawn.
class MainWinContaner : public Component, public IScrollDelegate {
public:
    /// A `CommandInt` with a page, from 0. Only the big map obeys.
    static constexpr auto MAP_SET_PAGE = "MAP_SET_PAGE";
    /// A `CommandInt`: redraws the lessons and exams of that number and the next.
    static constexpr auto MAP_UPDATE_LEVEL_BTN = "MAP_UPDATE_LEVEL_BTN";
    /// Redraws every button when the main window is next activated.
    static constexpr auto MAP_UPDATE_ALL_LESSONS = "MAP_UPDATE_ALL_LESSONS_BTN";
    /// Moves the map to the learner's course.
    static constexpr auto MAP_UPDATE_CHAPTER_STATE = "MAP_CURRENT_CHAPTER_CHANGED";
    /// Redraws every button at once.
    static constexpr auto ACTIVE = "ACTIVE";

    MainWinContaner();

    /// Hides the repetition pointer of the map that is shown.
    static void Offhand();

    virtual Routine create(ProgressGetter progress);
    /// The main window has been activated.
    virtual void active();
    virtual void updateAllLevels() = 0;

    /// The centre of the lesson's button on the canvas; zero when it has none.
    Vec2 getLessonBtnPos(int lesson) const;
    Vec2 getFirstOnMapLessonBtnPos() const;
    virtual Vec2 getLessonBtnSize() const = 0;
    const Node& getOffersHolder() const { return offersHolder; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The course that the page belongs to.
    virtual int shownCourse() const = 0;
    /// Opens or closes the slot for the question about the app.
    virtual void updateLessonsPos() = 0;
    /// The first shown lesson whose repetition is due; 0 when there is none.
    virtual int getRepeateLevel() const = 0;
    virtual void updateChapterStateCmd() = 0;

    /// Until the view is hidden.
    void bind(const QString& command, CommandDispatcher::Handler handler);
    /// The question about the app, unless it has been answered.
    void createRaitmeBtns(const ProgressGetter& progress);
    /// Slides an arrow out where there is no page to go to.
    void updateNextPrevBtns();
    /// Points at the lesson, unless its repetition has been begun.
    void hangActive(int lesson);

    Ref<Scroll> scroll;
    Ref<LessonsHolder> lessonsHolder;
    Ref<ChapterOverlay> chapterProgressInfo;
    bool mapCreated = false;

private:
    /// What the plan labels on the buttons were worked out from.
    struct PlanBasis {
        DateTime day;
        int firstLesson = 0;

        static PlanBasis current();
        bool operator==(const PlanBasis&) const = default;
    };

    void updateBtnCmd(const Command& command);
    void nextChapterClicked();
    void prevChapterClicked();
    void announceRepetition(int lesson);
    /// Takes the answered rate-me card off the map and closes up its row.
    void closeRaitmeBtns();
    void followClock();

    /// Lies in whatever moves with the buttons.
    Node hand{this, "hand"};
    Node offersHolder{this, "offersHolder"};
    Button nextChapterBtn{this, "nextChapterBtn", &MainWinContaner::nextChapterClicked};
    Button prevChapterBtn{this, "prevChapterBtn", &MainWinContaner::prevChapterClicked};
    Ref<RaitmeBtns> raitmeBtns;
    std::vector<Tween> pageBtnsAnim;
    std::vector<CommandBind> cmds;
    bool needUpdateAllLevels = false;
    bool isRepeatePopUpShowed = false;
    PlanBasis _plan = PlanBasis::current();
    std::int64_t _minute = 0;
};
