#include "vocabulary/search/WordIndex.h"
#include "storage/records/QuestionOneLangOnly.h"
#include "vocabulary/search/TranslationVariants.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TranslationVariants, SplitsTheSensesThatATranslationLists)
{
    const struct {
        QString translation;
        QStringList variants;
    } cases[] = {
        {"кошка", {"кошка"}},
        {"есть, кушать", {"есть", "кушать"}},
        {"мог; мог бы", {"мог", "мог бы"}},
        {"isso; ele, ela (coisa)", {"isso", "ele", "ela (coisa)"}},
        // What a gloss says about its sense belongs to it.
        {"у, в (где; когда)", {"у", "в (где; когда)"}},
        {"рука (кисть)", {"рука (кисть)"}},
        {"останавливать(ся)", {"останавливать(ся)"}},
        {"seguro,  convencido ", {"seguro", "convencido"}},
        {"a, , b,", {"a", "b"}},
        {"", {""}},
    };
    for (const auto& [translation, variants] : cases)
        EXPECT_EQ(translationVariants(translation), variants) << qPrintable(translation);
}

namespace {

class WordIndexTest : public testing::Test {
protected:
    void add(const QString& id, const QString& text)
    {
        QuestionNativeOnly word;
        word.questionId = id;
        word.question_txt = text;
        index.createIndexFor(word);
    }

    WordIndex index;
};

} // namespace

TEST_F(WordIndexTest, EachSenseOfATranslationFindsItsWord)
{
    add("six", "шесть");
    add("honor", "честь");
    add("revenge", "месть");
    add("to bite", "кусать");
    add("to eat", "есть, кушать");
    add("could", "мог; мог бы");

    // A sense that is typed whole comes before words that merely hold it.
    EXPECT_THAT(index.variants("есть", 7), ElementsAre("to eat", "six", "honor", "revenge"));
    EXPECT_THAT(index.variants("кушать", 7), ElementsAre("to eat", "to bite"));
    EXPECT_THAT(index.variants("кушат", 7), ElementsAre("to eat"));
    EXPECT_THAT(index.variants("есть, кушать", 7), ElementsAre("to eat"));

    for (const QString typed : {"есть", "кушать", "есть, кушать"})
        EXPECT_THAT(index.exact(typed, WordIndex::Side::Native, 3), ElementsAre("to eat")) << qPrintable(typed);
    EXPECT_THAT(index.exact("мог бы", WordIndex::Side::Native, 3), ElementsAre("could"));
    EXPECT_THAT(index.exact("кушат", WordIndex::Side::Native, 3), IsEmpty());
    EXPECT_THAT(index.exact("есть,", WordIndex::Side::Native, 3), IsEmpty());
    // Each word is listed once, however many of its senses come close.
    EXPECT_THAT(index.variants("мог", 7), ElementsAre("could"));
}
