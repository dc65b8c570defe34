/*
 * Lays plates under a label's words, a few per frame, from a routine that first waits for the
 * label's layout. Each word is searched among the course words, and the hit decides the plate's
 * colour and content. Cleared plates move from activeLights to disactiveLights, from which
 * createLight takes them before it instantiates new ones. updateHighlite does not clear, so
 * callers run clearHighlite first.
 */
#include "vocabulary/translator/WordsHighliter.h"

#include "engine/core/Format.h"
#include "server/game/ServerConnector.h"
#include "ui/WinManager.h"
#include "vocabulary/search/SearchWordsController.h"
#include "vocabulary/translator/WordLightBack.h"
#include "vocabulary/translator/WordPieces.h"

REGISTER_COMPONENT(WordsHighliter);

namespace {

constexpr auto wordLightPrefab = "Prefabs/elements/WordLightBack";
constexpr int platesPerFrame = 3;
constexpr double plateHeightInLines = 1.1;
constexpr int layoutChecks = 20;
constexpr double layoutCheckSeconds = 0.05;

std::vector<Label::Area> linesOf(const Label& text)
{
    return text.characterAreas(0, int(text.plainText().size()));
}

// Before layout the width or the character areas are missing, and plates would have no place to
// go.
bool isLaidOut(const Label& text)
{
    return text.width() > 0 && !linesOf(text).empty();
}

// The world position is taken as the node's centre with y pointing up: a 100 by 40 node at (50,
// 20) has its corner at (0, 40).
Vec2 upperLeftCorner(const Node& node)
{
    return node.worldPosition() + Vec2{-node.width() / 2, node.height() / 2};
}

void reportFailure(const Label& text, WordPiece piece, const QString& word, const std::exception& error)
{
    const QString plain = text.plainText();
    ServerConnector::sendEventToOurServer(
        formatText("SpecialEvent WordsHighliter::_updateHighlite  text.text: {0}, startPos: {1}, endPos = {2}, "
                   "lines.Count = {3}, characters.Count = {4}, characterCount = {4}, tmp = {5}, exception = {6}, "
                   "StackTrace = ",
                   plain, piece.start, piece.start + piece.length, linesOf(text).size(), plain.size(), word, error));
}

} // namespace

WordsHighliter::WordsHighliter() : findedColor(WinManager::greenColor), didntFindedColor(Color::white()) {}

void WordsHighliter::updateHighlite(const QString& lang, const Label& text, const Node& lightHolder)
{
    if (isActiveInScene() && text.isActiveInScene())
        startRoutine(_updateHighlite(lang, text, lightHolder));
}

void WordsHighliter::clearHighlite()
{
    // Routines stop first, or one halfway through its words would go on adding plates after the
    // clearing.
    stopAllRoutines();
    for (const auto& light : std::exchange(activeLights, {})) {
        if (light) {
            light->node().setActive(false);
            disactiveLights.push_back(light);
        }
    }
}

// Label, holder and language are taken by value because the routine outlives the call that started
// it.
Routine WordsHighliter::_updateHighlite(QString lang, Label text, Node lightHolder)
{
    // Kept from before the first wait, so that a text changed meanwhile is noticed below.
    const QString plain = text.plainText();
    co_await nextFrame();
    // Waits at most 20 times 0.05 seconds, about one second; an empty text does not wait.
    for (int check = 0; check < layoutChecks && !plain.isEmpty() && !isLaidOut(text); ++check)
        co_await seconds(layoutCheckSeconds);

    int count = 0;
    for (const WordPiece piece : wordPieces(plain)) {
        // The pieces are positions in the old text, so they mean nothing in a new one. A label
        // that never got a width ends here too.
        if (text.plainText() != plain || text.width() <= 0)
            co_return;
        const QString word = plain.sliced(piece.start, piece.length).toLower();
        // A word that fails is reported and the remaining words still get their plates.
        try {
            plateWord(word, lang, text.characterAreas(piece.start, piece.length), lightHolder,
                      upperLeftCorner(text) - upperLeftCorner(lightHolder));
        } catch (const std::exception& error) {
            reportFailure(text, piece, word, error);
        }
        // With seven words the routine pauses after the third and the sixth, which spreads the
        // work over three frames.
        if (++count % platesPerFrame == 0)
            co_await nextFrame();
    }
}

void WordsHighliter::plateWord(const QString& word, const QString& lang, const std::vector<Label::Area>& areas,
                               const Node& holder, Vec2 origin)
{
    const std::vector<Question> hits = SearchWordsController::instance().SearchExact(word, lang);
    // A word that is broken over two lines gets a plate on each.
    for (const Label::Area& area : areas) {
        WordLightBack& light = createLight(holder);
        const double height = area.size.y * plateHeightInLines;
        light.node().setSize({area.size.x, height});
        light.node().setAnchoredPosition(origin + area.position + Vec2{0, (height - area.size.y) / 2});
        light.setColor(hits.empty() ? didntFindedColor : findedColor);
        if (hits.empty())
            light.setWordStr(word, lang);
        else
            light.setQuestion(hits.front());
    }
}

WordLightBack& WordsHighliter::createLight(const Node& holder)
{
    // Plates destroyed while they lay in the pool leave empty references, which must not be handed
    // out.
    std::erase_if(disactiveLights, [](const auto& light) { return !light; });
    if (disactiveLights.empty()) {
        activeLights.push_back(Templates::instantiate<WordLightBack>(wordLightPrefab, holder));
        return *activeLights.back();
    }
    activeLights.push_back(disactiveLights.back());
    disactiveLights.pop_back();
    WordLightBack& light = *activeLights.back();
    light.drop();
    // The plate may have served the other label, whose holder is a different node.
    light.node().setParent(holder);
    light.node().setActive(true);
    return light;
}

// An index out of range or a destroyed plate gives an empty node, so callers need no check of
// their own.
Node WordsHighliter::plate(int i) const
{
    return i >= 0 && i < std::ssize(activeLights) && activeLights[i] ? activeLights[i]->node() : Node();
}
