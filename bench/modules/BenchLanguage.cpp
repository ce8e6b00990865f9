#include "bench/modules/BenchLanguage.h"

#include "modules/BuiltLanguages.h"
#include "modules/BuiltPhrases.h"

#include <iterator>

const std::vector<BenchLanguage>& benchLanguages()
{
    static const std::vector<BenchLanguage> languages = [] {
        static_assert(std::size(BuiltLanguages) == std::size(BuiltPhrases));
        std::vector<BenchLanguage> all;
        for (std::size_t i = 0; i < std::size(BuiltLanguages); ++i)
            all.push_back(
                {BuiltLanguages[i].name, BuiltLanguages[i].moduleFile, BuiltPhrases[i].time});
        return all;
    }();
    return languages;
}
