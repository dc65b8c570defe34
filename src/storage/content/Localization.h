#pragma once

#include "app/base/SingletoneBehaviour.h"
#include "storage/content/ShortLang.h"

#include <QLocale>

#include <memory>
#include <vector>

namespace orm {
class Connection;
}

/// The languages that a device's own language suggests.
struct SystemLang {
    QString NativeCode;
    QString UI_Code;
};

/// The interface texts, and the learner's two languages: that of the interface and their own.
class Localization : public SingletoneBehaviour<Localization> {
public:
    /// Sent after the learner has chosen a language.
    static constexpr auto LOCAL_UPDATED = "LOCAL_UPDATED";
    /// The learner's own language until they, or their device, have named one.
    static constexpr auto NeedSelect = "needSelect";

    Localization();
    ~Localization() override;

    /// Opens the strings file and, until the learner has chosen, takes the languages from the device. Needs the
    /// settings.
    void Init();

    /// The text in the interface language; the key itself when there is none.
    static QString Localize(const QString& keyStr);
    /// The text in that language; an unknown code stands for the interface language.
    static QString Localize(const QString& keyStr, const QString& lang);

    /// The text in the interface language, or in the device's when the settings cannot be read, taken from the shipped
    /// strings when the copy is not open; the key itself when there is none. For telling why the app cannot start.
    static QString LocalizeAnyhow(const QString& keyStr);

    /// The interface language. A stored code that names none gives Russian in Russia and English elsewhere.
    static ShortLang GetLang();
    /// Makes `lang` both languages or, with `native`, takes both from the device.
    static void SetLang(ShortLang lang, bool native);
    static SystemLang GetSystemCode(QLocale::Language systemLanguage = Application::systemLanguage());
    /// Whether the code is exactly one of the four interface languages.
    static bool IsLocalExists(const QString& loc);
    /// The locale in which dates and times are written.
    static QLocale GetDateTimeFormat();

    /// The language being learned.
    static QString getDirLearningTo() { return QStringLiteral("en"); }
    static QString GetLearnTarget() { return getDirLearningTo(); }
    static std::vector<QString> allPosibleDeviceLanguageCodes();

    /// Has the texts on the screen read anew.
    static void RefreshActiveTextsLocalization();

private:
    static bool isReady();
    static QString DatabasePath();
    QString lookUp(const QString& key, ShortLang language) const;

    std::unique_ptr<orm::Connection> conn;
};
