#pragma once

#include "storage/records/GameStepInfo.h"
#include "storage/records/GameType.h"
#include "storage/records/Level.h"

#include <array>
#include <optional>

class DBWordsWorker;

/// The progress of one lesson or personal word list over its six steps: the learning card and five exercises.
class SessionInfo {
public:
    static constexpr int StepCount = 6;
    static constexpr int LearningCardSlot = 0;

    /// Six empty steps, with the lesson's level looked up on the map.
    explicit SessionInfo(int lessonNumber);

    /// The slot, 0 to 5, of the step in which an exercise type is played.
    static int getInfoNumber(GameType type);
    static QString getGameTypeNameKey(GameType type);
    static QString getGameTypeIconName(GameType type);

    GameStepInfo& getGameInfo(int slot) { return gameStepInfos.at(slot); }
    const GameStepInfo& getGameInfo(int slot) const { return gameStepInfos.at(slot); }
    GameStepInfo& getGameInfo(GameType type) { return getGameInfo(getInfoNumber(type)); }
    const GameStepInfo& getGameInfo(GameType type) const { return getGameInfo(getInfoNumber(type)); }

    void updateNotSckipedWords() const;
    void updateNotSckipedWords(const DBWordsWorker& words) const;

    /// All five exercises are complete; the learning card does not count.
    bool isComplited() const;
    bool isComplited(const DBWordsWorker& words) const;
    /// The same with the word count as it was last read.
    bool _isComplited() const;
    /// At least one of the five exercises is complete.
    bool isPartialComplited() const;
    /// The number of complete steps, the learning card included.
    int starsCount() const;

    std::array<GameStepInfo, StepCount> gameStepInfos;
    /// Nothing for a personal word list.
    std::optional<Level> level;
    int lessonNumber;
    /// The lesson's words that are not marked as known. Every question about completion reads it anew.
    mutable int notSkipedWordsCount = 0;

private:
    int completeStepsFrom(int firstSlot) const;
};
