#pragma once

#include <optional>
#include <string>

// Sample count and rate of a PCM WAV file.
struct WavLength
{
    long long frames = 0;
    int sampleRate = 0;

    double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }

    // Nothing when the file is not a readable PCM WAV file.
    static std::optional<WavLength> read(const std::string& path);
};
