#pragma once

#include <QString>

struct Question;

/// How every screen adds a word to the personal lists.
namespace SpecLessonsCtrl {

/// How long a notice about the lists stays up.
inline constexpr double toastSeconds = 2;

/// Puts the word into the first list with room, and answers whether it did; `q` then becomes the list's copy.
/// `addedFrom` names the screen, for the log. With `showPopup` the learner is told that the word was added, or that
/// the lists are full.
bool addQuestion(Question& q, const QString& addedFrom, bool showPopup);

} // namespace SpecLessonsCtrl
