/*
 * Maps the learner's progress in a dialog to one row of `DialogsProgress`, keyed by the dialog's
 * id. Each of the four exercises has its own step and its own completion flag, so they advance
 * independently.
 */
#include "storage/records/DialogProgress.h"

#include "storage/orm/Table.h"

const orm::Table<DialogProgress>& DialogProgress::table()
{
    // The strings are the column names in the database and are separate from the member names.
    // Renaming a member leaves stored data readable, while changing a string stops it from
    // matching the existing column.
    static const orm::Table<DialogProgress> table("DialogsProgress",
                                                  {
                                                      {"dialogId", &DialogProgress::dialogId, orm::Key::Primary},
                                                      {"lastTryTime", &DialogProgress::lastTryTime},
                                                      {"stepEx1", &DialogProgress::stepEx1},
                                                      {"stepEx2", &DialogProgress::stepEx2},
                                                      {"stepEx3", &DialogProgress::stepEx3},
                                                      {"stepEx4", &DialogProgress::stepEx4},
                                                      {"ex1Complited", &DialogProgress::ex1Complited},
                                                      {"ex2Complited", &DialogProgress::ex2Complited},
                                                      {"ex3Complited", &DialogProgress::ex3Complited},
                                                      {"ex4Complited", &DialogProgress::ex4Complited},
                                                  });
    return table;
}
