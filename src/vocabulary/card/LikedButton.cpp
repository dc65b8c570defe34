#include "vocabulary/card/LikedButton.h"

#include "app/base/Analytics.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/TwoBtnPopUp.h"

REGISTER_COMPONENT(LikedButton);

void LikedButton::Awake()
{
    Button(node()).onClick(this, [this] { click(); });
}

void LikedButton::SetData(const QString& questionID)
{
    _questionId = questionID;
    alreadyLiked = ww().isWordLiked(_questionId);
    likedImage.setActive(alreadyLiked);
    notLikedImage.setActive(!alreadyLiked);
}

void LikedButton::click()
{
    // The exercise may move on while the question is up; the answer is still about this word.
    const auto confirm = guard([this, id = _questionId, liked = !alreadyLiked] { mark(id, liked); });
    TwoBtnPopUp::push(
        localize(alreadyLiked ? "str_favorites_remove" : "str_favorites_add"),
        localize(alreadyLiked ? "str_add_remove_info" : "str_add_liked_info"), localize("str_no"), localize("str_mark"),
        [] {}, confirm, WinManager::grayColor);
}

void LikedButton::mark(const QString& questionId, bool liked)
{
    const auto word = QuestionsConfig::instance().getQuestionByIdOrNull(questionId);
    if (liked && word)
        Analytics::sendEvent("add_word_to_favorite", "word", word->question_en);
    // The button shows what is stored, so a mark that was not kept does not show.
    tryStoring([&] { ww().setWordLiked(questionId, liked); });
    SetData(_questionId);
}
