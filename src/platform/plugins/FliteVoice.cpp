#include "platform/speech/Voice.h"

#include <QRegularExpression>

#include <flite/flite.h>

extern "C" cst_voice* register_cmu_us_slt(const char* folder);

namespace {

/// Flite knows ASCII only: accents are taken off, and other characters become pauses.
QString toAscii(const QString& text)
{
    static const QRegularExpression accents("\\p{M}");
    static const QRegularExpression unspeakable("[^ -~]");
    return text.normalized(QString::NormalizationForm_KD).remove(accents).replace(u'’', '\'').replace(unspeakable, " ");
}

/// An American voice of the Flite synthesiser.
class FliteVoice : public Voice {
public:
    FliteVoice()
    {
        flite_init();
        _voice = register_cmu_us_slt(nullptr);
    }

    AudioClip synthesize(const QString& text, double pitch, double rate) override
    {
        const QString speakable = toAscii(text);
        if (std::ranges::none_of(speakable, [](QChar character) { return character.isLetterOrNumber(); }))
            return {};
        flite_feat_set_float(_voice->features, "f0_shift", float(pitch));
        flite_feat_set_float(_voice->features, "duration_stretch", float(1 / rate));
        const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(
            flite_text_to_wave(speakable.toLatin1().constData(), _voice), &delete_wave);
        if (!wave)
            return {};
        return {wave->sample_rate, Samples(wave->samples, wave->samples + wave->num_samples)};
    }

private:
    /// Belongs to Flite, which makes it once for the process.
    cst_voice* _voice = nullptr;
};

} // namespace

extern "C" void* createPlugin()
{
    return static_cast<Voice*>(new FliteVoice);
}
