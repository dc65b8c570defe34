/*
 * Keeps the word buttons both as nodes in the panel and in a map by id. A round starts with
 * clearBtns(), adds the words and then calls fillRandomly(); after that, buttons are only
 * recoloured or removed, and the rest stay where they are.
 */
#include "vocabulary/dialogs/exercises/DialogsFoursExerciseButtons.h"

#include "app/base/Utils.h"
#include "engine/ui/Templates.h"

REGISTER_COMPONENT(DialogsFoursExerciseButtons);

// With a panel of 400, a height of 50 and three widths of 100, the third button would reach 350,
// past the limit of 280. The first row is then stretched by 310 - 250 = 60, which moves its second
// button from 140 to 200, and the third goes to (30, -75).
std::vector<Vec2> layOutWordButtons(const std::vector<double>& widths, double height, double panelWidth)
{
    constexpr Vec2 origin{30, -15};
    constexpr double gap = 10;
    const double wrapAt = panelWidth - 120;
    const double justifyTo = panelWidth - 90;

    std::vector<Vec2> positions;
    std::size_t rowStart = 0;
    Vec2 pen = origin;
    for (const double width : widths) {
        if (pen.x + width > wrapAt) {
            const std::size_t inRow = positions.size() - rowStart;
            // The first button stays at the left edge. A row of one never enters the loop, so
            // there is no division by zero.
            for (std::size_t place = 1; place < inRow; ++place)
                positions[rowStart + place].x += double(place) * (justifyTo - pen.x) / double(inRow - 1);
            rowStart = positions.size();
            pen = {origin.x, pen.y - height - gap};
        }
        positions.push_back(pen);
        pen.x += width + gap;
    }
    return positions;
}

void DialogsFoursExerciseButtons::addBtn(const QString& word, ExerciseFourthBtnDelegate action)
{
    // Unique only while no button is removed between two additions, since the count would then
    // repeat an id in use.
    const int id = btnsCount();
    const Button button(Templates::instantiate("Prefabs/Dialogs/FourExVariantBtn", rt));
    button.label().setText(word);
    button.onClick(this, [action = std::move(action), word, id] { action(word, id); });
    btns[id] = button;
}

void DialogsFoursExerciseButtons::fillRandomly()
{
    constexpr double lastRowHeight = 90;
    std::vector<Node> shuffled = rt.children();
    // An empty panel has no front() or back() to measure below.
    if (shuffled.empty())
        return;
    Utils::Shuffle(shuffled);
    std::vector<double> widths;
    std::ranges::transform(shuffled, std::back_inserter(widths), &Node::width);
    const std::vector<Vec2> positions = layOutWordButtons(widths, shuffled.front().height(), rt.width());
    for (std::size_t i = 0; i < shuffled.size(); ++i)
        shuffled[i].setAnchoredPosition(positions[i]);
    // Positions run downwards as negative numbers: a last row at -75 gives a height of 165.
    rt.setHeight(lastRowHeight - positions.back().y);
}

void DialogsFoursExerciseButtons::removeBtn(int id)
{
    btns.at(id).destroy();
    // Erased as well as destroyed, because btnsCount() tells the exercise when all words are used
    // up.
    btns.erase(id);
}

void DialogsFoursExerciseButtons::clearBtns()
{
    rt.destroyChildren();
    btns.clear();
}

void DialogsFoursExerciseButtons::dropBtnsColor()
{
    for (const auto& [id, button] : btns)
        button.setColor(Color::white());
}
