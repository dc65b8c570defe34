#pragma once

#include "engine/ui/Controls.h"

struct DialogInfo;

/// Shows who the dialog is with, from its first line.
void showPartner(const DialogInfo& firstLine, const Label& title, const Image& avatar, const Image& avatarBack);
