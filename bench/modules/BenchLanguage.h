#pragma once

#include "modules/phrases/SpokenTime.h"

#include <string>
#include <vector>

// One language module as the benchmark sees it: its name, its file in the
// module folder and the phrase function it speaks through.
struct BenchLanguage
{
    std::string name;
    std::string moduleFile; // e.g. "Engli.DLL"
    SpokenTime (*phrase)(int hour, int minute);
};

// Every language the build makes a module for, in catalogue order.
const std::vector<BenchLanguage>& benchLanguages();
