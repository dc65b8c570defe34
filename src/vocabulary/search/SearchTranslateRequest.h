#pragma once

#include <QString>

#include <functional>

class SearchTranslateRequest;
using SearchTranslateDel = std::function<void(const SearchTranslateRequest&)>;

/// Finds out whether a text is English or in the learner's language, and translates it into the other. Any failure,
/// and any third language, ends it without a callback.
class SearchTranslateRequest {
public:
    SearchTranslateRequest& setText(const QString& value);
    SearchTranslateRequest& setDel(SearchTranslateDel action);
    /// A copy travels on, so the request need not be kept.
    void Request() const;

    QString text;
    QString langFrom;
    QString langTo;
    QString translated;

private:
    void translateFrom(const QString& language);

    SearchTranslateDel del;
};
