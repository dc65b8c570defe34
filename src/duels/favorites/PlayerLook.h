#pragma once

#include "engine/ui/Controls.h"

/// Fills an `Avatar` piece. The sprite's name may come from another player.
void showAvatar(const Image& avatar, const QString& spriteName, int oreolId);
