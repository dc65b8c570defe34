/*
 * Polls the log on each update, adds a row for each new entry and removes the oldest rows beyond
 * the limit.
 */
#include "app/startup/console/LogViewer.h"

#include "app/startup/console/DebugLogManager.h"
#include "engine/ui/Templates.h"

REGISTER_COMPONENT(LogViewer);

namespace {

// The saved file has them all, and at full length.
constexpr int shownLines = 100;
constexpr int shownCharacters = 500;

} // namespace

void LogViewer::Update()
{
    // When 250 lines have come since the last update, the newest 100 are listed and the other 150
    // are passed over for good, as _lastShown moves to the newest.
    const auto entries = DebugLogManager::Instance()->entriesAfter(_lastShown, shownLines);
    if (entries.empty())
        return;
    _lastShown = entries.back().number;
    // Measured before rows are added, since they make the content taller. The 1 allows for
    // rounding in the offset.
    const bool following = scroll.scrollOffset() + scroll.height() >= scroll.contentHeight() - 1;

    for (const DebugLogManager::Entry& entry : entries) {
        const Label line(Templates::instantiate("Prefabs/Developer/LogLine", lines));
        line.setText(entry.text.left(shownCharacters));
        line.set("problem", entry.type != LogType::Log);
    }
    const std::vector<Node> all = lines.children();
    // Children are taken as oldest first: with 107 rows, the first 7 go.
    for (int oldest = 0; oldest < int(all.size()) - shownLines; ++oldest)
        all[oldest].destroy();

    // The new rows must be laid out before scrolling, or the end would be that of the old content.
    lines.layOutNow();
    if (following)
        scroll.scrollToEnd();
}
