#pragma once

#include "platform/audio/AudioClip.h"

#include <QStringList>

/// Turns spoken English, sampled at the microphone's rate, into text: what the plug-in "listener" offers.
class SpeechDecoder {
public:
    static constexpr auto pluginName = "listener";

    /// How far an utterance has come.
    struct Progress {
        QString text;
        bool speaking = false;
    };

    virtual ~SpeechDecoder() = default;

    /// Begins an utterance that is one of `phrases`, or free speech when there are none. False without a model.
    virtual bool begin(const QStringList& phrases) = 0;
    virtual Progress hear(const Samples& samples) = 0;
    /// The best reading of all that was heard; empty when it was none of the phrases.
    virtual QString read() = 0;
    /// Frees the model.
    virtual void end() = 0;
};
