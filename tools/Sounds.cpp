/*
 * Synthesises the five sound effects as 16-bit mono samples. Each Synth function makes a zeroed
 * floating-point buffer with Silence, mixes one or more Tone records into it with AddTone, and
 * passes it to Finish. Finish scales the peak, fades both ends and converts the buffer to Samples.
 * SoundFiles pairs each synth with its file name, so a caller can render and save them in one
 * loop.
 */
#include "tools/Sounds.h"

#include <algorithm>
#include <cmath>

namespace AssetGen {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Working buffer in floating point; converted to 16 bits at the end.
using Wave = std::vector<double>;

Wave Silence(double seconds)
{
    return Wave(static_cast<size_t>(seconds * SampleRate), 0.0);
}

// A decaying tone starting at `start` seconds. The frequency glides
// exponentially from `f0` to `f1` over the tone's `length`; `partials` add
// overtones (multiple of f, relative level) for a bell- or pluck-like colour.
struct Tone {
    double start = 0, length = 0.1, f0 = 440, f1 = 440, level = 1, attack = 0.003, decay = 0.05;
    // The default is the fundamental alone at full level. Each pair is (frequency multiple,
    // level), and the levels are summed unscaled.
    std::vector<std::pair<double, double>> partials = {{1.0, 1.0}};
};

// Adds into the buffer rather than overwriting it, so overlapping tones sum. Finish later rescales
// whatever peak results.
void AddTone(Wave &wave, const Tone &t)
{
    const size_t first = static_cast<size_t>(t.start * SampleRate);
    const size_t count = static_cast<size_t>(t.length * SampleRate);
    double phase = 0;
    // Samples past the buffer's end are dropped, so a tone longer than its buffer is cut off.
    for (size_t i = 0; i < count && first + i < wave.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        // The frequency glides exponentially. At half the length, the click's 2200→1400 Hz tone is
        // at 2200·√(1400/2200), about 1755 Hz.
        const double f = t.f0 * std::pow(t.f1 / t.f0, time / t.length);
        // The phase is accumulated rather than computed as f·time, so the waveform stays
        // continuous while f changes.
        phase += 2 * Pi * f / SampleRate;
        const double attack = std::min(1.0, time / t.attack);
        // The attack ramp is squared for a soft onset. The exponential decay starts at time zero
        // and multiplies it, so a long attack also loses level.
        const double env = attack * attack * std::exp(-time / t.decay);
        double v = 0;
        // Each partial multiplies the running phase, so its overtone follows the glide in
        // proportion.
        for (const auto &[mul, lvl] : t.partials) v += lvl * std::sin(phase * mul);
        wave[first + i] += t.level * env * v;
    }
}

// Scales to a common peak and applies the outer envelope: a raised-cosine
// fade-in and fade-out, so the first and last samples are exactly silent.
Samples Finish(Wave wave, double fadeIn = 0.002, double fadeOut = 0.02)
{
    double peak = 0;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    // Every sound peaks at 0.6 of full scale, about 19660 in 16 bits. An all-zero buffer gets gain
    // 0 and stays silent.
    const double gain = peak > 0 ? 0.6 / peak : 0;
    const size_t n = wave.size();
    // Each fade is at least one sample long, so the first and last samples get envelope 0.
    const size_t in = std::max<size_t>(1, static_cast<size_t>(fadeIn * SampleRate));
    const size_t out = std::max<size_t>(1, static_cast<size_t>(fadeOut * SampleRate));
    Samples samples(n);
    for (size_t i = 0; i < n; ++i) {
        double env = 1;
        if (i < in) env *= 0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / in);
        // Distance from the last sample. In a sound shorter than both fades, the two envelopes
        // multiply.
        const size_t fromEnd = n - 1 - i;
        if (fromEnd < out) env *= 0.5 - 0.5 * std::cos(Pi * static_cast<double>(fromEnd) / out);
        // Clamping to ±1 before multiplying by 32767 keeps the value within int16.
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(wave[i] * gain * env, -1.0, 1.0) * 32767));
    }
    return samples;
}

} // namespace

Samples SynthClick()
{
    Wave w = Silence(0.07);
    AddTone(w, {.start = 0, .length = 0.07, .f0 = 2200, .f1 = 1400, .level = 1, .attack = 0.0008, .decay = 0.012,
                .partials = {{1.0, 1.0}, {2.02, 0.35}}});
    AddTone(w, {.start = 0, .length = 0.07, .f0 = 520, .f1 = 380, .level = 0.6, .attack = 0.001, .decay = 0.018});
    return Finish(std::move(w), 0.0015, 0.012);
}

Samples SynthInteract()
{
    Wave w = Silence(0.11);
    AddTone(w, {.start = 0, .length = 0.11, .f0 = 560, .f1 = 900, .level = 1, .attack = 0.004, .decay = 0.035,
                .partials = {{1.0, 1.0}, {2.0, 0.15}}});
    return Finish(std::move(w), 0.002, 0.03);
}

Samples SynthNotif()
{
    Wave w = Silence(0.4);
    const std::vector<std::pair<double, double>> bell = {{1.0, 1.0}, {2.76, 0.22}, {5.4, 0.06}};
    AddTone(w, {.start = 0, .length = 0.4, .f0 = 987.8, .f1 = 987.8, .level = 0.9, .attack = 0.003, .decay = 0.09,
                .partials = bell});
    // The second note starts at 0.11 s and lasts 0.29 s, so it ends exactly with the 0.4 s buffer.
    AddTone(w, {.start = 0.11, .length = 0.29, .f0 = 1318.5, .f1 = 1318.5, .level = 0.8, .attack = 0.003,
                .decay = 0.09, .partials = bell});
    return Finish(std::move(w), 0.002, 0.05);
}

Samples SynthCloseMenu()
{
    Wave w = Silence(0.18);
    AddTone(w, {.start = 0, .length = 0.18, .f0 = 880, .f1 = 330, .level = 1, .attack = 0.004, .decay = 0.06,
                .partials = {{1.0, 1.0}, {3.0, 0.12}}});
    return Finish(std::move(w), 0.002, 0.04);
}

Samples SynthWin()
{
    Wave w = Silence(0.48);
    const double notes[] = {523.25, 659.26, 783.99, 1046.5};
    const std::vector<std::pair<double, double>> warm = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.12}};
    for (int i = 0; i < 4; ++i) {
        // Notes enter 0.075 s apart, at 0, 0.075, 0.15 and 0.225 s. Each length runs to the end of
        // the 0.48 s buffer.
        const double start = 0.075 * i;
        // The top note is louder and decays more slowly, so it rings over the earlier three.
        AddTone(w, {.start = start, .length = 0.48 - start, .f0 = notes[i], .f1 = notes[i], .level = i == 3 ? 1.0 : 0.8,
                    .attack = 0.004, .decay = i == 3 ? 0.12 : 0.07, .partials = warm});
    }
    return Finish(std::move(w), 0.002, 0.06);
}

std::vector<SoundFile> SoundFiles()
{
    return {
        {"click.wav", SynthClick},
        {"interact.wav", SynthInteract},
        {"notif.wav", SynthNotif},
        {"close_menu.wav", SynthCloseMenu},
        {"win.wav", SynthWin},
    };
}

} // namespace AssetGen
