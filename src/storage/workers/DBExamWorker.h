#pragma once

#include "storage/records/QuestionAnswer.h"
#include "storage/records/QuestionHistory.h"
#include "storage/workers/DBWorker.h"

#include <string>
#include <vector>

/// The exams: which words each one asks, which of them are passed at the difficulties 1 to 3, and its stars.
class DBExamWorker : public DBWorker {
public:
    using DBWorker::DBWorker;

    /// The word-history column that marks a word as passed at that difficulty.
    static std::string getExamFieldName(int examDifficalty);

    /// Whether the exam's words have been drawn.
    bool isExamSessionExists(int examNumber) const;
    /// Makes the exam active with these words.
    void createExamSession(int examNumber, const std::vector<QuestionHistory>& words);
    std::vector<QuestionHistory> getExamQuestions(int examNumber) const;
    int getExamQuestionsCount(int examNumber) const;
    std::vector<QuestionHistory> getExamDontComplitedQuestions(int examNumber, int examDifficalty) const;
    int getExamDontComplitedQuestionsCount(int examNumber, int examDifficalty) const;
    /// The words left at the difficulty that is nearest to being passed.
    int getExamDontComplitedQuestionsCount(int examNumber) const;
    /// Marks the words answered right as passed at that difficulty.
    void setExamSession(int examNumber, const std::vector<QuestionAnswer>& answers, int examDifficalty);

    /// Only a result better than the stored one counts.
    void setExamComplited(int examNumber, int starsCount);
    bool isExamComplited(int examNumber) const;
    int getExamStars(int examNumber) const;
    int getCompletedExamesCount() const;
    std::vector<int> getActeveAndNotComplitedExams() const;
};
