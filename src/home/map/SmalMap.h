#pragma once

#include "home/map/LessonsHolder.h"
#include "home/map/MainWinContaner.h"
#include "home/map/OfferHolders.h"

/// The small map: a page for each group of lessons with its exam. Two sets of buttons take turns, one showing the page
/// and the other the neighbour that slides in.
class SmalMap : public MainWinContaner {
public:
    Routine create(ProgressGetter progress) override;
    void active() override;
    void updateAllLevels() override;
    Vec2 getLessonBtnSize() const override;

    void preparePageToActive(int page) override;
    void setPageWillBeActive(int page) override;
    void setPageActive(int page) override;
    void setPageShift(double /*shift*/) override {}

private:
    void OnEnable() override;
    int shownCourse() const override;
    void updateLessonsPos() override;
    int getRepeateLevel() const override;
    void updateChapterStateCmd() override;

    /// The page of the lesson played last.
    int computeCurrentPage() const;
    std::vector<int> lessonsInCurrentPage() const;
    static void fillPage(const LessonsHolder& holder, int page);

    Child<OfferHolderSmallMap> offerHolder{this, "offersHolder"};
    Ref<LessonsHolder> lessonsHolderFake = Child<LessonsHolder>(this, "lessonsHolderFake");
    /// Counted from 0 over all courses.
    int currentPage = 0;
    /// The course of that page, from 1.
    int curentChapter = 1;
};
