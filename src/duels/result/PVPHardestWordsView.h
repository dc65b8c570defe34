#pragma once

#include "engine/scene/Component.h"

struct ChallengesInfo;
struct QuestionHistory;

/// The words of a match as chips that fill up to how well each is known.
class PVPHardestWordsView : public Component {
public:
    /// Hides the view when the learner has a record of none of the words.
    void setChallenge(const ChallengesInfo& challengesInfo);

private:
    Routine showWords(std::vector<QuestionHistory> words);

    Node wordsHolder{this, "wordsHolder"};
};
