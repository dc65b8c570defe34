#include "bench/AnswerRecording.h"

#include "storage/DBBehaviour.h"

#include <QElapsedTimer>

#include <algorithm>

namespace bench {

double answerRecordingMilliseconds()
{
    const std::vector<QString> ids = ww().getAllWordIds();
    for (const QString& id : ids)
        ww().setQuestionAnswer(id, true, GameType::GameTypeVariants, 0, true, 0);

    std::vector<double> milliseconds;
    QElapsedTimer timer;
    for (const QString& id : ids) {
        timer.start();
        ww().setQuestionAnswer(id, true, GameType::GameTypeKeyboard, 1, true, 1);
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(milliseconds);
    return milliseconds.at(milliseconds.size() * 99 / 100);
}

} // namespace bench
