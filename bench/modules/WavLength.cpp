#include "bench/modules/WavLength.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

std::uint32_t little32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t little16(const unsigned char* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

} // namespace

std::optional<WavLength> WavLength::read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    const long long fileSize = file.tellg();
    file.seekg(0);
    unsigned char riff[12];
    if (!file.read(reinterpret_cast<char*>(riff), sizeof riff) ||
        std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    int rate = 0;
    int blockAlign = 0;
    while (true) {
        unsigned char header[8];
        if (!file.read(reinterpret_cast<char*>(header), sizeof header))
            return std::nullopt;
        const long long size = little32(header + 4);
        const long long body = file.tellg();
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char format[16];
            if (size < 16 || !file.read(reinterpret_cast<char*>(format), sizeof format))
                return std::nullopt;
            rate = static_cast<int>(little32(format + 4));
            blockAlign = little16(format + 12);
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (rate <= 0 || blockAlign <= 0)
                return std::nullopt;
            // A writer that streams may leave a placeholder size: trust the
            // file's length instead when the header claims more.
            const long long bytes = size <= fileSize - body ? size : fileSize - body;
            return WavLength{bytes / blockAlign, rate};
        }
        file.seekg(body + size + (size & 1));
    }
}
