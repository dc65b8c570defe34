#pragma once

#include "engine/ui/Controls.h"

class WordLightBack;

/// Lays a tappable plate under every word of a label: green for a course word, white for any other.
///
/// A template gives it an item of its own, `Item { Script.name: "WordsHighliter" }`, and puts an empty item behind
/// each label to hold the plates.
class WordsHighliter : public Component {
public:
    WordsHighliter();

    /// Adds plates over the next few frames, and gives up if the label's text changes meanwhile.
    void updateHighlite(const QString& lang, const Label& text, const Node& lightHolder);
    void clearHighlite();

    void setFindedColor(Color color) { findedColor = color; }
    void setDidntFindedColor(Color color) { didntFindedColor = color; }

    /// Of plate `i`; zero when there is none.
    Vec2 getHighliteSize(int i) const { return plate(i).size(); }
    Vec2 getHighlitePos(int i) const { return plate(i).worldPosition(); }

private:
    Routine _updateHighlite(QString lang, Label text, Node lightHolder);
    void plateWord(const QString& word, const QString& lang, const std::vector<Label::Area>& areas, const Node& holder,
                   Vec2 origin);
    WordLightBack& createLight(const Node& holder);
    Node plate(int i) const;

    std::vector<Ref<WordLightBack>> activeLights;
    std::vector<Ref<WordLightBack>> disactiveLights;
    Color findedColor;
    Color didntFindedColor;
};
