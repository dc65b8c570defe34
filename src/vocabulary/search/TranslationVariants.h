#pragma once

#include <QStringList>

/// The senses that a translation lists, as the course writes them: "есть, кушать" holds "есть" and "кушать", and
/// "точка; очко" two as well. A gloss in brackets stays with its sense, separators in it included. A text of one
/// sense gives itself, unchanged.
QStringList translationVariants(const QString& translation);
