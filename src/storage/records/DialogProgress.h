#pragma once

#include "engine/core/DateTime.h"
#include "storage/orm/TableFwd.h"

#include <QString>

/// How far the learner is in each of the four exercises of one dialog.
struct DialogProgress {
    QString dialogId;
    DateTime lastTryTime;
    int stepEx1 = 0;
    int stepEx2 = 0;
    int stepEx3 = 0;
    int stepEx4 = 0;
    bool ex1Complited = false;
    bool ex2Complited = false;
    bool ex3Complited = false;
    bool ex4Complited = false;

    bool operator==(const DialogProgress&) const = default;
    static const orm::Table<DialogProgress>& table();
};
