/*
 * Recognises speech with PocketSphinx in one of two modes: free dictation by a language model, or
 * a choice among given phrases by a grammar. `begin` loads a fresh decoder and opens an utterance,
 * `hear` feeds it samples and keeps a copy, `read` decodes the whole copy a second time, and `end`
 * frees everything. Without a loaded decoder, `hear` and `read` answer with empty results. The
 * methods share their state without a lock, so calls have to come one at a time.
 */
#include "platform/speech/SpeechDecoder.h"

#include <QRegularExpression>

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

namespace {

using Grammar = std::unique_ptr<fsg_model_t, decltype(&fsg_model_free)>;

constexpr auto searchName = "phrases";

/// Left to choose among the phrases alone, the decoder would hear one of them in anything. So it may also spell the
/// speech out in bare sounds, each at this price: it does when no phrase fits.
constexpr double bareSoundProbability = 1e-18;
// `buildGrammar` splits this at single spaces and registers each piece as a pronunciation, so a
// doubled space would make an empty word.
constexpr auto sounds = "AA AE AH AO AW AY B CH D DH EH ER EY F G HH IH IY JH K L M N NG OW OY P R S SH T TH UH UW V W "
                        "Y Z ZH";
// Words of phrases hold just a-z and apostrophes, so a marked sound such as "_AA" can never be
// mistaken for one.
constexpr char bareSoundMark = '_';

/// The decoder of PocketSphinx with its American English model.
class SphinxDecoder : public SpeechDecoder {
public:
    ~SphinxDecoder() override { SphinxDecoder::end(); }

    bool begin(const QStringList& phrases) override
    {
        end();
        load(phrases.isEmpty());
        // The grammar has to be in place before the utterance starts, because the search cannot be
        // exchanged in the middle of one.
        if (_decoder && (phrases.isEmpty() || restrictTo(phrases)) && ps_start_utt(_decoder.get()) == 0)
            return true;
        end();
        return false;
    }

    Progress hear(const Samples& samples) override
    {
        if (!_decoder)
            return {};
        _heard.insert(_heard.end(), samples.begin(), samples.end());
        ps_process_raw(_decoder.get(), samples.data(), samples.size(), FALSE, FALSE);
        // With phrases, the text stays empty until the words make up a whole one: "good" alone is
        // no key when the phrase is "Good morning!".
        return {hypothesis(), ps_get_in_speech(_decoder.get()) != 0};
    }

    QString read() override
    {
        if (!_decoder || _heard.empty())
            return {};
        // While listening the decoder could only guess at the microphone's tone. Given everything at once it measures.
        ps_end_utt(_decoder.get());
        // Batch normalisation averages over the entire utterance, which is why the samples go in
        // below as one full utterance.
        ps_get_feat(_decoder.get())->cmn = CMN_BATCH;
        ps_start_stream(_decoder.get());
        ps_start_utt(_decoder.get());
        ps_process_raw(_decoder.get(), _heard.data(), _heard.size(), FALSE, TRUE);
        ps_end_utt(_decoder.get());
        return hypothesis();
    }

    void end() override
    {
        // Freed in mid-utterance, the decoder leaks its search.
        if (_decoder)
            ps_end_utt(_decoder.get());
        _decoder.reset();
        _heard.clear();
        _phraseByWords.clear();
    }

private:
    void load(bool freeSpeech)
    {
        err_set_logfp(nullptr);
        cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", SPHINX_MODEL "/en-us", "-dict",
                                       SPHINX_MODEL "/cmudict-en-us.dict", nullptr);
        // Without a language model the decoder has no search yet; `restrictTo` supplies it.
        if (freeSpeech)
            cmd_ln_set_str_r(config, "-lm", SPHINX_MODEL "/en-us.lm.bin");
        else
            cmd_ln_set_boolean_r(config, "-bestpath", FALSE);
        _freeSpeech = freeSpeech;
        // A failed load gives null, which `begin` checks. The decoder keeps its own reference to
        // the configuration, so ours is released next.
        _decoder.reset(ps_init(config));
        cmd_ln_free_r(config);
    }

    bool restrictTo(const QStringList& phrases)
    {
        static const QRegularExpression notWord("[^a-z']+");
        for (const QString& phrase : phrases) {
            const QStringList words = phrase.toLower().split(notWord, Qt::SkipEmptyParts);
            // One word missing from the dictionary would make PocketSphinx refuse the whole
            // grammar, so such a phrase is left out. "Good morning!" is stored under "good
            // morning"; of two phrases with the same words the later one stays.
            if (!words.isEmpty() && std::ranges::all_of(words, [this](const QString& word) { return knows(word); }))
                _phraseByWords.insert(words.join(' '), phrase);
        }
        const Grammar grammar = buildGrammar();
        return ps_set_fsg(_decoder.get(), searchName, grammar.get()) == 0 &&
               ps_set_search(_decoder.get(), searchName) == 0;
    }

    /// From the start state, one path of words for each phrase and a loop of bare sounds lead to the end state.
    Grammar buildGrammar()
    {
        enum { Start, End, Spelling, FirstInnerState };
        const QStringList phrases = _phraseByWords.keys();
        // A phrase of n words needs n - 1 inner states, as many as it has spaces. "good morning"
        // and "how are you" need 1 + 2, so 6 states in all.
        const int stateCount = FirstInnerState + int(phrases.join("").count(' '));
        Grammar grammar(fsg_model_init(searchName, ps_get_logmath(_decoder.get()), 1, stateCount), &fsg_model_free);
        grammar->start_state = Start;
        grammar->final_state = End;
        const auto link = [&](int from, int to, const QString& word, double probability) {
            fsg_model_trans_add(grammar.get(), from, to, logmath_log(grammar->lmath, probability),
                                fsg_model_word_add(grammar.get(), qPrintable(word)));
        };

        int freeState = FirstInnerState;
        for (const QString& phrase : phrases) {
            const QStringList words = phrase.split(' ');
            int state = Start;
            // "how are you" alone becomes Start -how- 3 -are- 4 -you- End; a single word leads
            // straight from Start to End.
            for (const QString& word : words.first(words.size() - 1)) {
                link(state, freeState, word, 1);
                state = freeState++;
            }
            link(state, End, words.last(), 1);
        }
        for (const QString& sound : QString(sounds).split(' ')) {
            const QString word = bareSoundMark + sound;
            // The word must be in the dictionary before `restrictTo` sets the grammar. FALSE skips
            // updating the search, which is built only then.
            ps_add_word(_decoder.get(), qPrintable(word), qPrintable(sound), FALSE);
            link(Start, Spelling, word, bareSoundProbability);
            link(Spelling, Spelling, word, bareSoundProbability);
        }
        // Log probability 0 is probability 1: leaving the loop costs nothing and adds no word.
        fsg_model_null_trans_add(grammar.get(), Spelling, End, 0);
        return grammar;
    }

    bool knows(const QString& word) const
    {
        char* pronunciation = ps_lookup_word(_decoder.get(), qPrintable(word));
        const bool known = pronunciation != nullptr;
        ckd_free(pronunciation);
        return known;
    }

    QString hypothesis() const
    {
        // A missing hypothesis is null and becomes an empty string. Spelled-out sounds are no key
        // of the map, so they come out empty too.
        const QString words = ps_get_hyp(_decoder.get(), nullptr);
        return _freeSpeech ? words : _phraseByWords.value(words);
    }

    std::unique_ptr<ps_decoder_t, decltype(&ps_free)> _decoder{nullptr, &ps_free};
    bool _freeSpeech = false;
    QMap<QString, QString> _phraseByWords;
    Samples _heard;
};

} // namespace

extern "C" void* createPlugin()
{
    // A void pointer may only be cast back to the type it was made from, hence the step to the
    // base class first.
    return static_cast<SpeechDecoder*>(new SphinxDecoder);
}
