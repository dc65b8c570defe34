/*
 * Lays out the table of tutorial progress. The series is the primary key, so each series has one
 * row with a single step.
 */
#include "storage/records/TutorialProgress.h"

#include "storage/orm/Table.h"

const orm::Table<TutorialProgress>& TutorialProgress::table()
{
    static const orm::Table<TutorialProgress> table("TutorialProgress",
                                                    {
                                                        {"type", &TutorialProgress::type, orm::Key::Primary},
                                                        {"step", &TutorialProgress::step},
                                                    });
    return table;
}
