#pragma once

#include <QString>

#include <map>

/// Every window and pop-up: the templates under Prefabs built on one of the window pieces, by name (after the file,
/// as the template's root is named) with their paths under the resources.
std::map<QString, QString> windowTemplates();

/// Among them, those of the full windows: built on a page, not on a sheet or a blocker.
std::map<QString, QString> fullWindowTemplates();
