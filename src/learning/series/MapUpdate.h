#pragma once

/// Has the map redraw the button of a lesson or exam.
void updateMapButton(int number);
