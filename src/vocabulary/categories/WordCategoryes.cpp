/*
 * Two buttons open the current category or the list of all of them, and each shows its progress.
 * CategoryBtn binds the events while it is enabled and calls refresh, in which each subclass picks
 * its name and numbers and hands them to show.
 */
#include "vocabulary/categories/WordCategoryes.h"

#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "vocabulary/categories/CategoryProgress.h"
#include "vocabulary/categories/WordsInCategoryWin.h"

REGISTER_COMPONENT(WordCategoryes);
REGISTER_COMPONENT(CurrentCategoryBtn);
REGISTER_COMPONENT(AllCategoryesBtn);

void WordCategoryes::currentCategoryClicked()
{
    WordsInCategoryWin::open(sw().getCurrentWordsCategory());
}

void WordCategoryes::allCategoryesClicked()
{
    UIManager::Show(WindowType::CategoryList);
}

void CategoryBtn::OnEnable()
{
    for (const auto event :
         {DBWordsWorker::WORD_LEARNED, DBSettingsWorker::CATEGORY_CHANGED, Localization::LOCAL_UPDATED})
        _binds.push_back(CommandDispatcher::Bind(event, this, [this](const Command&) { refresh(); }));
    // Events that came while the button was disabled were not heard, so it catches up here.
    refresh();
}

void CategoryBtn::OnDisable()
{
    // Empties _binds as it unbinds, so that the next OnEnable starts from none and no bind is
    // released twice.
    for (const CommandBind& bind : std::exchange(_binds, {}))
        CommandDispatcher::Unbind(bind);
}

void CategoryBtn::show(const QString& name, const CategoryProgress& progress)
{
    categoryLabel.setText(name);
    progressLabel.setNumber(progress.learned);
    allWordsLabel.setText(localize("str_of_words", progress.total));
    progressFiller.setFill(progress.share());
}

void CurrentCategoryBtn::refresh()
{
    // Read on each refresh, since the current category may have changed.
    const QString category = sw().getCurrentWordsCategory();
    picture.setSprite(categorySprite(category));
    show(localize("str_current_category", categoryName(category)), CategoryProgress::of(category));
}

void AllCategoryesBtn::refresh()
{
    show(localize("str_all_categoryes"), CategoryProgress::overall());
}
