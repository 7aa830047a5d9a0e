/*
 * Builds a RIFF/WAVE file with a 44-byte header for 16-bit mono PCM samples, and writes it to
 * disk. EncodeWav emits the fields in file order, all little-endian through PutLE, and then the
 * samples. WriteWav saves the resulting bytes.
 */
#include "tools/WavFile.h"

#include <fstream>

namespace AssetGen {

namespace {

void PutTag(std::vector<std::uint8_t> &out, const char (&tag)[5])
{
    // Copies only the four characters of the literal, not its terminating zero.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// RIFF is little-endian whatever the machine.
void PutLE(std::vector<std::uint8_t> &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const Samples &samples, int sampleRate)
{
    // Two bytes per sample. For example, 1000 samples give 2000 data bytes, a RIFF size of 2036
    // and a 2044-byte file.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutLE(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLE(out, 16, 4);                              // chunk size
    PutLE(out, 1, 2);                               // PCM
    PutLE(out, 1, 2);                               // mono
    PutLE(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLE(out, static_cast<std::uint32_t>(sampleRate) * 2, 4); // bytes per second
    PutLE(out, 2, 2);                               // block align
    PutLE(out, 16, 2);                              // bits per sample
    PutTag(out, "data");
    PutLE(out, dataBytes, 4);
    // The cast to uint16 keeps the two's-complement bits, so −1 is written as FF FF.
    for (std::int16_t s : samples) PutLE(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

bool WriteWav(const std::string &path, const Samples &samples, int sampleRate)
{
    const std::vector<std::uint8_t> bytes = EncodeWav(samples, sampleRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Returns the stream state after close, so failing to open, write or close all return false.
    return static_cast<bool>(file);
}

} // namespace AssetGen
