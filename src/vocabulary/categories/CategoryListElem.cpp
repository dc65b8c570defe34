/*
 * Reads the category's progress once and feeds both numbers and the bar from it, so they agree.
 * The id is kept for the tap, so setCategoryId has to come first.
 */
#include "vocabulary/categories/CategoryListElem.h"

#include "vocabulary/categories/CategoryProgress.h"
#include "vocabulary/categories/WordsInCategoryWin.h"

REGISTER_COMPONENT(CategoryListElem);

void CategoryListElem::setCategoryId(const QString& id)
{
    category = id;
    node().setName(category);
    const CategoryProgress progress = CategoryProgress::of(category);
    picture.setSprite(categorySprite(category));
    catName.setText(categoryName(category));
    wordCount.setNumber(progress.total);
    progressLabel.setNumber(progress.learned);
    progressFiller.setFill(progress.share());
}

void CategoryListElem::clicked()
{
    WordsInCategoryWin::open(category);
}
