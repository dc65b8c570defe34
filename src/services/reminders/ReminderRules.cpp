/*
 * Turns one row of the push table into the reminders it stands for, without scheduling them.
 * `remindersFor` takes the first time from `startTime`, then for each repeat asks `isAdmitted`,
 * builds the text and moves the time on. The row's `push_id` selects the rule and the text, and is
 * itself a localization key. Learner facts come from `ProgressFacts`, while some settings and the
 * words of the next lesson are read directly.
 */
#include "services/reminders/ReminderRules.h"

#include "app/base/AppConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "home/profile/ProfileName.h"
#include "services/reminders/ProgressFacts.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "storage/content/QuestionsConfig.h"
#include "storage/records/PushesEngTable.h"

#include <optional>

namespace {

constexpr auto oneRepetition = "str_repeate_push_is_active";
constexpr auto severalRepetitions = "str_few_repeate_push_is_active";
constexpr auto overdueRepetition = "str_push_repeate_not_compleated";
constexpr auto unfinishedLesson = "str_push_uncomplited_level";
constexpr auto openExam = "str_push_mini_test_avalible";
constexpr auto recentWord = "str_word_push";
constexpr auto newDay = "str_new_day_begins";
constexpr auto missedDays = "str_you_missed_lessons_get_star_push";
constexpr auto dialogToStart = "str_push_dialog_not_started";
constexpr auto dialogToFinish = "str_push_dialog_not_compleated";

constexpr int firstWakingHour = 9;
// Counts as a whole hour: 20:59 is still awake, 21:00 is not.
constexpr int lastWakingHour = 20;
constexpr int hourAfterQuietNight = 11;
constexpr int firstMissedDayCount = 2;

template <class... Values>
QString localized(const QString& key, const Values&... values)
{
    return formatText(Localization::Localize(key), values...);
}

DateTime startTime(const PushesEngTable& row, const ProgressFacts& facts)
{
    // With no lesson waiting this is the far default date, which does no harm because `isAdmitted`
    // refuses both kinds then.
    if (row.push_id == oneRepetition || row.push_id == severalRepetitions)
        return facts.earliestRepetition;
    // Without a known time, the row's own schedule below applies.
    if (row.push_id == recentWord && facts.recentWordsTime)
        return *facts.recentWordsTime;
    // `time_minutes` counts from midnight and 0 means now. A row with 600 and a `start_interval`
    // of 1440 starts at 10:00 tomorrow.
    const DateTime base = row.time_minutes == 0 ? Clock::now() : Clock::now().date().addMinutes(row.time_minutes);
    return base.addMinutes(row.start_interval);
}

DateTime outsideQuietHours(DateTime time)
{
    const bool awake = time.hour() >= firstWakingHour && time.hour() <= lastWakingHour;
    // 21:30 on Monday becomes 11:00 on Tuesday.
    return awake ? time : time.date().addDays(1).addHours(hourAfterQuietNight);
}

// `index` matters only to `recentWord` and `time` only to `overdueRepetition`. A kind without a
// rule here, such as `missedDays`, is admitted.
bool isAdmitted(const QString& kind, int index, DateTime time, const ProgressFacts& facts)
{
    if (kind == oneRepetition)
        return facts.lessonsAwaitingRepetition == 1;
    if (kind == severalRepetitions)
        return facts.lessonsAwaitingRepetition > 1;
    // Asked anew for each repeat: with a repetition open from 14:00, a reminder for 12:00 is
    // refused and the next one, for 16:00, is admitted.
    if (kind == overdueRepetition)
        return facts.lessonsAwaitingRepetition > 0 && facts.earliestRepetition < time;
    if (kind == unfinishedLesson)
        return facts.lastUnfinishedLesson > 0;
    if (kind == openExam)
        return facts.anyOpenExam;
    // Each repeat takes a word of its own, so the row ends early when the words run out. The bound
    // also guards the access in `textOf`.
    if (kind == recentWord)
        return index < int(facts.recentWords.size()) && sw().getNotifyWordsOn();
    if (kind == newDay)
        return facts.nextLesson > 0;
    if (kind == dialogToStart)
        return !facts.dialogToStart.isEmpty();
    if (kind == dialogToFinish)
        return !facts.dialogToFinish.isEmpty();
    // The bot times its own.
    return kind != "str_bot_anwered" && kind != "str_bot_attacked";
}

QString translationOf(const Question& word)
{
    const QString translation = word.questionLang(sw().getNativeLanguage());
    // Throwing lets `builtText` fall back to another text, instead of sending a reminder with a
    // gap in it.
    if (translation.isEmpty())
        throw Error("the word " + word.questionId + " has no translation");
    return translation;
}

QString wordText(const Question& word)
{
    // The learner's own words may have no transcription.
    const QString transcription = word.transcription.isEmpty() ? QString() : " [" + word.transcription + ']';
    return localized(recentWord,
                     word.questionLang(Localization::getDirLearningTo()) + " - " + translationOf(word) + transcription);
}

QString newDayText(int lesson)
{
    constexpr int wordsShown = 4;
    const std::vector<Question> words = QuestionsConfig::instance().getRndQuestionsByLesson(lesson, wordsShown);
    // Must come before the fixed indexes 0 to 3 below.
    if (words.size() < wordsShown)
        throw Error(formatText("lesson {0} has too few words", lesson));
    // The first value is the number of words up to the end of this lesson, so lesson 3 gives three
    // lessons' worth.
    return localized(newDay, lesson * Quorvin::AppConfig::WordsInLessonCount, translationOf(words[0]),
                     translationOf(words[1]), translationOf(words[2]), translationOf(words[3]));
}

// `key` differs from the row's `push_id`. The role is itself localized, under its name with "str_"
// in front.
QString dialogText(const QString& key, const QString& dialogId)
{
    const auto role = QuestionsConfig::instance().getDialogRoleName(dialogId);
    if (!role)
        throw Error("there is no dialog " + dialogId);
    return localized(key, localized("str_" + *role));
}

QString textOf(const QString& kind, int index, const ProgressFacts& facts)
{
    if (kind == oneRepetition)
        return localized(kind, getProfileName(), facts.lastLessonAwaitingRepetition);
    if (kind == severalRepetitions)
        return localized(kind, getProfileName());
    if (kind == unfinishedLesson)
        return localized(kind, getProfileName(), facts.lastUnfinishedLesson);
    if (kind == recentWord)
        return wordText(facts.recentWords[index]);
    if (kind == newDay)
        return newDayText(facts.nextLesson);
    // The first repeat speaks of 2 missed days, the second of 3.
    if (kind == missedDays)
        return localized(kind, getProfileName(), index + firstMissedDayCount);
    if (kind == dialogToStart)
        return dialogText("str_dialog_not_started_push", facts.dialogToStart);
    if (kind == dialogToFinish)
        return dialogText("str_dialog_not_compleated_push", facts.dialogToFinish);
    // Kinds whose text takes no values end here, among them `overdueRepetition` and `openExam`.
    return localized(kind);
}

/// The text of one reminder, or none when the words that it names cannot be put into it.
std::optional<QString> builtText(const QString& kind, int index, const ProgressFacts& facts)
{
    // An error in these kinds goes up to `remindersFor`, which drops the reminder.
    if (kind != recentWord && kind != newDay)
        return textOf(kind, index, facts);
    try {
        return textOf(kind, index, facts);
    } catch (const std::exception& error) {
        Log::error("NOTIFY 3 | {0}", error);
        return std::nullopt;
    }
}

} // namespace

std::vector<PushDataNew> remindersFor(const PushesEngTable& row, const ProgressFacts& facts)
{
    const QString& kind = row.push_id;
    std::vector<PushDataNew> reminders;
    DateTime time = startTime(row, facts);
    // A reminder whose text cannot be built still goes out, with the text that the row had before.
    QString text = localized(kind);
    // With `repeats` at 0 the result is empty.
    for (int index = 0; index < row.repeats; ++index) {
        try {
            // A refused reminder still moves the time on below.
            if (isAdmitted(kind, index, time, facts)) {
                // The moved time is kept, so later repeats count from it: with a step of 60
                // minutes, 21:30 becomes 11:00 the next day and the next reminder is due at 12:00.
                if (kind == recentWord)
                    time = outsideQuietHours(time);
                // If the second of three words fails, the second reminder repeats the text of the
                // first.
                text = builtText(kind, index, facts).value_or(text);
                // `Interval` keeps its default here, and `Notifications` fills it in when it lists
                // the reminder.
                reminders.push_back({kind, localized("str_push_title"), text, time});
            }
        } catch (const std::exception& error) {
            // The next reminder of the row takes the place of the one dropped.
            Log::error("NOTIFY 5 | {0}", error);
            // Skips the step in time, while `index` still goes up, so the row yields one reminder
            // fewer.
            continue;
        }
        time = time.addMinutes(row.to_repeat_minutes);
    }
    return reminders;
}
