#pragma once

#include "home/map/MainWinContaner.h"
#include "home/map/OfferHolders.h"

/// The big map: a page for each course, with all its lessons and exams in a grid. One set of buttons serves every
/// page, and is refilled behind a veil.
class Map : public MainWinContaner {
public:
    Routine create(ProgressGetter progress) override;
    void updateAllLevels() override;
    Vec2 getLessonBtnSize() const override;

    void preparePageToActive(int /*page*/) override {}
    void setPageWillBeActive(int page) override;
    void setPageActive(int page) override;
    void setPageShift(double shift) override;

private:
    void OnEnable() override;
    int shownCourse() const override { return curentPage; }
    void updateLessonsPos() override;
    int getRepeateLevel() const override;
    void updateChapterStateCmd() override;

    void createPages();
    Routine fillButtons(ProgressGetter progress);
    Routine updateAllLevelsCor();
    void updateNeigborChapter();
    void dropShadowAnim();
    void fadeShadowOut();

    Node grid{this, "grid"};
    Node nextChapterFake{this, "nextChapterFake"};
    Node prevChapterFake{this, "prevChapterFake"};
    Child<OfferHolderMap> offerHolderMap{this, "offersHolder"};
    Node chapterShadow;
    Tween shadowAnim;
    /// The course shown, from 1.
    int curentPage = 1;
};
