#pragma once

#include "engine/core/Format.h"

QString localize(const QString& key);

/// The interface text of `key` with its placeholders filled in.
template <class First, class... Rest>
QString localize(const QString& key, const First& first, const Rest&... rest)
{
    return formatText(localize(key), first, rest...);
}
