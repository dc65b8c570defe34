#pragma once

#include <QStringList>

/// The program: reads the command line, claims the data folder and runs the app. Yields the exit status; whatever
/// keeps the app from starting is told in one line on standard error.
int launch(const QStringList& arguments);
