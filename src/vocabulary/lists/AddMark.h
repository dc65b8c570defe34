#pragma once

class Image;
class QString;

/// Sets the "icon" of an `AddMark` piece: a tick for a word that is in a personal list, a plus for any other.
void showAddMark(const Image& icon, const QString& questionId);
