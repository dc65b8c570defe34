#pragma once

/// Stored progress for tests and pictures of the map. Call these inside `AppDriver::seed`.
namespace MapProgress {

/// Every word is learned; the repetition falls due tomorrow at 15:00.
void complete(int lesson);
/// Completed and repeated.
void master(int lesson);
/// Tried, with that many steps done.
void begin(int lesson, int stars);
/// Opens the lessons from `first` to `last`, and makes `first` today's.
void plan(int first, int last);
/// Draws the exam's words and passes the difficulties up to `stars`.
void openExam(int exam, int stars);

} // namespace MapProgress
