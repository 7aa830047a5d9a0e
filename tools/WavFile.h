#pragma once
// Writing 16-bit PCM WAV files (RIFF, one "fmt " and one "data" chunk), the
// plainest form every system sound player accepts.

#include <cstdint>
#include <string>
#include <vector>

namespace AssetGen {

inline constexpr int SampleRate = 44100;

// Mono samples as written to the file.
using Samples = std::vector<std::int16_t>;

// The complete file contents for mono 16-bit PCM at `sampleRate`.
std::vector<std::uint8_t> EncodeWav(const Samples &samples, int sampleRate = SampleRate);

// Writes the file; returns false when it cannot be written completely.
bool WriteWav(const std::string &path, const Samples &samples, int sampleRate = SampleRate);

} // namespace AssetGen
