/*
 * Stages the app's general screens, such as the splash, loaders, message popups and legal pages.
 * Most pictures start the app and push one popup. Three of them damage, block or unlink a file in
 * the data folder and then bring the app up on it; the two that touch the progress file use launch
 * and a short run in place of start.
 */
#include "gallery/Gallery.h"

#include "app/startup/SplashScreen.h"
#include "storage/StorageHooks.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/overlay/Loader.h"
#include "ui/popups/ChangeLangPopup.h"
#include "ui/popups/OldLoader.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TopInfoPopup.h"
#include "ui/popups/TwoBtnPopUpCharacter.h"
#include "ui/popups/failPopup.h"

#include <QFile>

#include <sys/resource.h>

#include <csignal>

PICTURE(Splash)
{
    app.start();
    const auto splash = WinManager::getPrefab<SplashScreen>("Prefabs/Splash");
    splash->Init();
    splash->setProgress(0.7);
    app.runFor(1);
}

PICTURE(QuitQuestion)
{
    app.start();
    app.back();
}

PICTURE(TextPopUp)
{
    app.start();
    Quorvin::PopupManager::ShowIncorrectPasswordPopup()->setBtnCallback([] {});
}

PICTURE(ProgressNotSaved)
{
    app.start();
    StorageHooks::progressNotSaved();
    app.runFor(1);
}

PICTURE(ServerAccountsReset)
{
    app.start();
    // The app is shut down before its server database is overwritten, so the second start is the
    // one that meets the broken file.
    app.quit();
    QFile file(app.options.dataFolder + "/server/server.db3");
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("no database");
    // Flushes the buffered text to disk before the app opens the same path.
    file.close();
    app.start();
}

PICTURE(ServerDataNewer)
{
    app.start();
    TextPopUp::ShowServerDataNewer();
}

PICTURE(TextPopUpCharacter)
{
    app.start();
    TextPopUp::pushWithChar(localize("str_popup_get5hints"), localize("str_popup_great_header"));
}

PICTURE(TwoBtnPopUpCharacter)
{
    app.start();
    TwoBtnPopUpCharacter::pushWithCharacter(localize("str_quit_win_title"), localize("str_quit_win_text"),
                                            localize("str_stay"), localize("str_quit"), {});
}

PICTURE(TopInfoPopup)
{
    app.start();
    TopInfoPopup::push(localize("str_login_code_sent_to_email"), 0);
}

PICTURE(FailPopup)
{
    app.start();
    failPopup::push();
}

PICTURE(OldLoader)
{
    app.start();
    OldLoader::showLoader();
}

PICTURE(OverlayLoader)
{
    app.start();
    Quorvin::Loader::Show();
}

PICTURE(UpdateOffer)
{
    app.start();
    Quorvin::PopupManager::Instance()->ShowOneBtnIvraPopup(localize("str_forceupdate_popup_header"),
                                                           localize("str_forceupdate_popup_desc"), {}, {},
                                                           localize("str_forceupdate_popup_btn"), false, true);
}

PICTURE(StartUpFailure)
{
    // A first start on a disk so full that the progress file cannot be written.
    QFile::remove(app.options.dataFolder + "/questionsDB.db3");
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Crossing the file size limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write fails with EFBIG instead and the app gets to handle the error.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit drops, to 65536 bytes per file. The hard limit keeps its value, because
    // an unprivileged process cannot raise it again and the restore below would fail.
    const rlimit full{.rlim_cur = 64 * 1024, .rlim_max = unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    app.launch();
    app.runFor(0.5);
    // The limit applies to the whole process, so it must not outlive this picture. It is lifted
    // while the signal is still ignored: the other way round, a large write in between could end
    // the process.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, signal);
}

PICTURE(ChangeLangPopup)
{
    app.start();
    ChangeLangPopup::push(true);
}

PICTURE(PrivacyPage)
{
    app.start();
    WinManager::showLicese();
}

PICTURE(TermsPage)
{
    app.start();
    WinManager::ShowTerms();
}

PICTURE(ProgressLinkBroken)
{
    // The progress file is a link to a memory card that has been taken out.
    const QString progress = app.options.dataFolder + "/questionsDB.db3";
    // QFile::link does not replace an existing file, so the path must be free first.
    QFile::remove(progress);
    QFile::link("/media/card/Tarvelo/questionsDB.db3", progress);
    app.launch();
    app.runFor(0.5);
}

PICTURE(ReceivedSaveRepaired)
{
    app.start();
    StorageHooks::receivedSaveRepaired({"QuestionHistorys", "ExamInfos", "Favorites"});
    app.runFor(0.5);
}

PICTURE(ProgressRepaired)
{
    app.start();
    const QStringList parts{localize("str_progress_part_words"), localize("str_progress_part_lessons"),
                            localize("str_progress_part_duels")};
    // The part names are joined with commas and passed to the text as a single argument.
    TextPopUp::Push(localize("str_progress_repaired_title"), localize("str_progress_repaired_text", parts.join(", ")));
}
