/*
 * Pairs learned counts from the word storage with totals from the question records, and gives
 * categories their names and pictures.
 */
#include "vocabulary/categories/CategoryProgress.h"

#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

CategoryProgress CategoryProgress::of(const QString& category)
{
    const std::vector<QString> ids = QuestionsConfig::instance().questionIdsInCategory(category);
    // A category without words gives 0 of 0, for which share returns 0.
    return {ww().getCountLearnedWordsIn(ids), int(ids.size())};
}

CategoryProgress CategoryProgress::overall()
{
    return {ww().getCountLearnedOrSkipedWords(), QuestionsConfig::instance().questionsCount()};
}

QString categoryName(const QString& category)
{
    // An empty category gets an empty name instead of a lookup of the bare prefix.
    return category.isEmpty() ? QString() : localize("str_category_" + category);
}

QString categorySprite(const QString& category)
{
    return WinManager::getSprite("category_" + category, "category_all");
}
