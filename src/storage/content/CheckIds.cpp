/*
 * Compares the word ids of the content with those of the word history and logs them; once started,
 * it runs Check2 after ten seconds.
 */
#include "storage/content/CheckIds.h"

#include "engine/core/Log.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"

namespace {

// The count comes separately because Check2 takes it before filtering: 500 with three ids listed
// means that three of 500 have no question.
void logIds(size_t count, const std::vector<QString>& ids)
{
    QString message = "Count = " + QString::number(count) + '\n';
    for (const QString& id : ids)
        message += '"' + id + "\", ";
    Log::error(message);
}

} // namespace

void CheckIds::Check()
{
    const std::vector<QString> ids = QuestionsConfig::instance().getALL_questionId();
    for (const QString& id : ids)
        ww().getWordForIds(id);
    logIds(ids.size(), ids);
}

void CheckIds::Check2()
{
    std::vector<QString> ids = ww().getAllWordIds();
    const size_t count = ids.size();
    std::erase_if(ids,
                  [](const QString& id) { return QuestionsConfig::instance().getQuestionByIdOrNull(id).has_value(); });
    logIds(count, ids);
}

void CheckIds::Start()
{
    constexpr double DelaySeconds = 10;
    // Check2 is static, so the delayed call uses nothing of this object.
    callAfter(DelaySeconds, &CheckIds::Check2);
}
