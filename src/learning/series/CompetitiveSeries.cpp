#include "learning/series/QuestionSireesManager.h"

// TODO(series): the rating and duel series.
void QuestionSireesManager::StartChangeCourseSession(int) {}
void QuestionSireesManager::StartOfflinePVPSession(std::shared_ptr<ChallengesInfo>) {}
void QuestionSireesManager::StartUpdateOfflinePVPQuestionsSession() {}
void QuestionSireesManager::StartPVPSession(const QString&, int, int, int,
                                            const std::optional<std::vector<QuestionAnswer>>&)
{
}
void QuestionSireesManager::changeCourseSessionEnd() {}
void QuestionSireesManager::offlinePVPSessionEnd() {}
void QuestionSireesManager::pvpSessionEnd() {}
