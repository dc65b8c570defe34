#include "vocabulary/sound/SoundManager.h"

#include "app/base/Session.h"
#include "engine/ui/Controls.h"
#include "storage/records/Question.h"
#include "support/AppTest.h"
#include "support/SceneTest.h"
#include "support/WavFile.h"
#include "support/fakes/FakeAudioOutput.h"
#include "support/fakes/FakeTTSManager.h"
#include "support/fakes/Provide.h"
#include "ui/popups/TextPopUp.h"
#include "vocabulary/sound/TTSFasad.h"

#include <QDir>

using testing::ElementsAre;

namespace {

/// A shipped folder with a few clips, told apart by their length.
class Sounds : public SceneTest {
protected:
    Sounds()
    {
        options.shippedFolder = folder.path();
        restartScene();
        speaker = provideFake<FakeAudioOutput>();
        voice = provideFake<FakeTTSManager>();
        Session::instance().startRoutine(TTSFasad::instance().Init());
        QDir(folder.path()).mkpath("sounds/words");
        for (const auto& [path, seconds] : std::map<QString, int>{{"sounds/click", 1},
                                                                  {"sounds/words/go", 2},
                                                                  {"sounds/win", 3},
                                                                  {"sounds/words/cat", 4},
                                                                  {"secret", 5}}) {
            QFile file(folder.filePath(path + ".wav"));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(wavFile(Samples(10 * seconds), 10));
        }
    }

    static SoundManager& sounds() { return SoundManager::instanse(); }
    static Question word(const QString& id, const QString& english)
    {
        return {.questionId = id, .question_en = english};
    }

    std::vector<double> lengthsPlayed() const
    {
        std::vector<double> lengths;
        for (const auto& played : speaker->played)
            lengths.push_back(played.clip->length());
        return lengths;
    }

    std::shared_ptr<FakeAudioOutput> speaker;
    std::shared_ptr<FakeTTSManager> voice;
};

} // namespace

TEST_F(Sounds, TheSwitchSilencesEffectsButNotWords)
{
    const Question go = word("go", "to go");
    sounds().LoadSounds({go});
    for (const bool on : {true, false}) {
        sounds().setSoundOn(on);
        sounds().clickSound();
        sounds().winSound();
        sounds().loseSound();
        runFor(0.1);
        EXPECT_EQ(sounds().playQuestion(go), 1);
    }
    EXPECT_THAT(lengthsPlayed(), ElementsAre(1, 3, 2, 2));
    EXPECT_EQ(speaker->played[0].volume, 0.1);
}

TEST_F(Sounds, WordsWithoutAUsableRecordingAreSpoken)
{
    const std::vector words{word("dog", "to dog"), word("cat_special_out", "cat"), word("up", "../../secret")};
    sounds().LoadSounds(words);
    runFor(0.1);
    for (const Question& unrecorded : words)
        EXPECT_DOUBLE_EQ(sounds().playQuestion(unrecorded), 0.1 * unrecorded.question_en.size());
    EXPECT_THAT(voice->spoken, ElementsAre("to dog", "cat", "../../secret"));
    EXPECT_TRUE(speaker->played.empty());
}

TEST_F(Sounds, RecordingsArriveInTheBackgroundAndLastUntilTheNextSeries)
{
    sounds().LoadSounds({word("1", "go"), word("2", "a cat"), word("1", "cat")});
    EXPECT_EQ(sounds().getAudioClip("1")->length(), 2);
    EXPECT_FALSE(sounds().getAudioClip("2"));
    runFor(0.1);
    EXPECT_EQ(sounds().getAudioClip("1")->length(), 2);
    EXPECT_EQ(sounds().getAudioClip("2")->length(), 4);

    sounds().LoadSounds({word("1", "go"), word("2", "cat")});
    sounds().LoadSounds({});
    runFor(0.1);
    EXPECT_FALSE(sounds().getAudioClip("1") || sounds().getAudioClip("2"));
}

TEST_F(Sounds, TheHighlightWalksTheLettersAfterTheParticle)
{
    std::vector<int> letters;
    const auto highlight = [&](const QString& text) {
        letters.clear();
        Session::instance().startRoutine(SoundManager::wordAnimation(text, 1, [&](int i) { letters.push_back(i); }));
    };
    highlight("to go");
    runFor(1.4);
    EXPECT_THAT(letters, ElementsAre(3, 4));
    runFor(0.2);
    EXPECT_THAT(letters, ElementsAre(3, 4, -1));

    for (const QString text : {"", "to "}) {
        highlight(text);
        EXPECT_THAT(letters, ElementsAre(-1));
    }
}

using WordHighlight = AppTest;

TEST_F(WordHighlight, EnlargesOneLetterOfALabelAtATimeAndRestoresIt)
{
    startAsReturningLearner();
    const QString word = "<b>";
    const auto popup = TextPopUp::Push("title", word);
    app.settle();
    const Label label(app.find("TextPopUp/text"));
    label.setFontSize(30);
    popup->startRoutine(SoundManager::wordAnimation(word, label, 3));

    app.runFor(2.5);
    EXPECT_EQ(label.plainText(), word);
    EXPECT_TRUE(label.text().endsWith("<color=#EF5656FF><size=46>b</size></color>>"));
    app.runFor(2);
    EXPECT_EQ(label.text(), word);
}
