#pragma once

#include "engine/ui/Controls.h"
#include "storage/records/Question.h"

#include <optional>

/// The plate under one word of a text. A tap opens that word's card.
class WordLightBack : public Component {
public:
    void setColor(Color color) { image.setColor(color); }
    /// A course word.
    void setQuestion(const Question& word) { q = word; }
    /// Any other word.
    void setWordStr(const QString& word, const QString& language);
    void drop();
    void clicked();

private:
    void Awake() override;

    Button image{node()};
    std::optional<Question> q;
    QString strWord;
    QString lang;
};
