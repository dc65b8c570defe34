#pragma once

/// Fills the empty scene with the app: its managers, the hooks between its layers, and the start-up script.
void composeScene();
