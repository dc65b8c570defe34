/*
 * Builds the rows in a routine that pauses between batches, so that a long list does not hold up a
 * single frame.
 */
#include "vocabulary/categories/CategoryesListWin.h"

#include "engine/ui/Templates.h"
#include "storage/content/QuestionsConfig.h"
#include "vocabulary/categories/CategoryListElem.h"

REGISTER_COMPONENT(CategoryesListWin);

void CategoryesListWin::Start()
{
    Window::Start();
    startRoutine(createRows());
}

Routine CategoryesListWin::createRows()
{
    constexpr int rowsPerFrame = 4;
    co_await nextFrame();
    const std::vector<QString> categories = QuestionsConfig::instance().getAllCategoryes();
    co_await nextFrame();

    double height = 0;
    int count = 0;
    for (const QString& category : categories) {
        const auto row =
            Templates::instantiate<CategoryListElem>("Prefabs/categoryes/categoryListElem", scroll.content());
        row->setCategoryId(category);
        // Rows stack downwards by their own heights: after two rows of 100, the third lies at
        // -200.
        row->node().setAnchoredPosition({0, -height});
        height += row->node().height();
        if (++count % rowsPerFrame == 0)
            co_await nextFrame();
    }
    // The height is known only after the last row, so it is set here.
    scroll.setContentHeight(height);
}
