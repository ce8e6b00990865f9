// Prints what the English module says now (or at HOUR MINUTE) and its voice,
// one per line, so that the peer synthesiser can be given the same sentence.

#include "modules/phrases/EnglishPhrase.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    int hour = 0;
    int minute = 0;
    if (argc == 3) {
        hour = std::atoi(argv[1]);
        minute = std::atoi(argv[2]);
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        hour = local.tm_hour;
        minute = local.tm_min;
    }
    const SpokenTime spoken = englishTime(hour, minute);
    std::printf("%s\n%s\n", spoken.speech.c_str(), spoken.voice.c_str());
    return 0;
}
