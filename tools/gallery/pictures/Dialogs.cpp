/*
 * Pictures of the dialogue list, its chats and the exercises of one dialogue. Progress and
 * favourites are written through the storage workers after the start but before the window that
 * shows them is opened. The exercise pictures share one helper that brings the dialogue to the
 * same depth.
 */
#include "gallery/Gallery.h"

#include "storage/DBBehaviour.h"
#include "support/DialogPlayer.h"
#include "ui/UIManager.h"

namespace {

/// Two lines into the exercise, with those before it completed.
DialogPlayer playInto(AppDriver& app, int exercise)
{
    app.start();
    // Exercise 4 needs 1, 2 and 3 marked as completed; for exercise 1 the loop marks nothing.
    for (int done = 1; done < exercise; ++done)
        dialogsWorker().setComplited("job_interview", done);
    DialogPlayer dialog(app, "job_interview");
    dialog.open();
    dialog.answer(exercise);
    dialog.answer(exercise);
    return dialog;
}

void openChats(AppDriver& app)
{
    UIManager::Show(WindowType::DialogsWin);
    // The window gets time to settle before its tab is tapped.
    app.runFor(2);
    app.tap("chatsTab");
}

} // namespace

PICTURE(DialogsList)
{
    app.start();
    // Three dialogues with 4, 3 and 1 exercises completed, so that the list shows different
    // degrees of progress.
    for (const auto& [id, exercises] : {std::pair{"coffee_shop", 4}, {"new_neighbor", 3}, {"taxi_ride", 1}}) {
        for (int done = 1; done <= exercises; ++done)
            dialogsWorker().setComplited(id, done);
    }
    UIManager::Show(WindowType::DialogsWin);
}

PICTURE(DialogsChats)
{
    app.start();
    favoritesWorker().addFavorites({.serverId = 77, .userAvatar = "avatar_fox", .playerName = "Марина", .OreolId = 3});
    favoritesWorker().addFavorites({.serverId = 78, .userAvatar = "avatar_panda", .playerName = "João Pedro"});
    openChats(app);
}

PICTURE(DialogsChatsEmpty)
{
    app.start();
    openChats(app);
}

PICTURE(DialogExercise1)
{
    // The player returned by the helper lives until the end of this statement, so the line it
    // gives can still be read while the tap is made.
    app.tapText(playInto(app, 1).askedLine(1).var_en);
}

PICTURE(DialogExercise2)
{
    playInto(app, 2);
}

PICTURE(DialogExercise3)
{
    playInto(app, 3);
}

PICTURE(DialogExercise4)
{
    app.tapText(playInto(app, 4).askedLine(4).getWordsOfText("en").front());
}

PICTURE(DialogFinished)
{
    // Goes on from the two answered lines to the end of the same exercise.
    playInto(app, 2).finish(2);
}
