/*
 * Chains two cloud calls, detection and then translation, and carries its state along in copies.
 * Request copies itself into the first callback; translateFrom sets the languages on that copy and
 * copies it into the second, whose copy `del` receives. An empty text starts nothing.
 */
#include "vocabulary/search/SearchTranslateRequest.h"

#include "engine/core/Log.h"
#include "platform/translation/CloudTranslator.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"

SearchTranslateRequest& SearchTranslateRequest::setText(const QString& value)
{
    text = value;
    return *this;
}

SearchTranslateRequest& SearchTranslateRequest::setDel(SearchTranslateDel action)
{
    del = std::move(action);
    return *this;
}

void SearchTranslateRequest::Request() const
{
    if (text.isEmpty())
        return;
    CloudTranslator::DetectLanguage({text}, [request = *this](const DetectReply& reply) mutable {
        Log::info(" response.data.detections[0][0].language = {0}", reply.language);
        request.translateFrom(reply.language);
    });
}

void SearchTranslateRequest::translateFrom(const QString& language)
{
    const QString native = sw().getNativeLanguage();
    const QString english = Localization::getDirLearningTo();
    if (language != native && language != english)
        return;
    // Both languages are set before the lambda copies the request, or `del` would receive a
    // translation without them. For a German learner, German goes to English and English to
    // German.
    langFrom = language;
    langTo = language == native ? english : native;
    CloudTranslator::Translate({text, langFrom, langTo}, [request = *this](const TranslateReply& reply) mutable {
        request.translated = reply.joinedLowerCase();
        if (request.del)
            request.del(request);
    });
}
