#pragma once
// The default sound effects, synthesised: short, each with its own character,
// and shaped by fade-in/fade-out envelopes so that they start and stop without
// a click.

#include "tools/WavFile.h"

#include <functional>
#include <string>
#include <vector>

namespace AssetGen {

Samples SynthClick();     // a mark is placed: a short bright tick
Samples SynthInteract();  // a button is released: a soft rising blip
Samples SynthNotif();     // a notification: a two-note chime
Samples SynthCloseMenu(); // a dialog closes: a falling sweep
Samples SynthWin();       // the game ends: a rising arpeggio

struct SoundFile {
    std::string name;
    std::function<Samples()> synth;
};

// The five sound files of the textures folder.
std::vector<SoundFile> SoundFiles();

} // namespace AssetGen
