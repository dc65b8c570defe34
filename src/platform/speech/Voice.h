#pragma once

#include "platform/audio/AudioClip.h"

#include <QString>

/// Turns English text into sound: what the plug-in "voice" offers.
class Voice {
public:
    static constexpr auto pluginName = "voice";

    virtual ~Voice() = default;

    /// `pitch` and `rate` are factors on the voice's own. Text in another script yields no samples.
    virtual AudioClip synthesize(const QString& text, double pitch, double rate) = 0;
};
