/*
 * Overloads of PrintTo, which GoogleTest finds by argument-dependent lookup, so they must stay in
 * the namespace of their types.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"

#include <QString>

#include <ostream>

// How failed expectations show our types.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Down to milliseconds, so that times within one second can be told apart.
inline void PrintTo(DateTime time, std::ostream* out)
{
    *out << time.toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString();
}

inline void PrintTo(Vec2 vector, std::ostream* out)
{
    *out << '(' << vector.x << ", " << vector.y << ')';
}
