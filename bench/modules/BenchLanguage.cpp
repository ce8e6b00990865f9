#include "bench/modules/BenchLanguage.h"

#include "modules/phrases/CzechPhrase.h"
#include "modules/phrases/DutchPhrase.h"
#include "modules/phrases/EnglishPhrase.h"
#include "modules/phrases/FinnishPhrase.h"
#include "modules/phrases/FrenchPhrase.h"
#include "modules/phrases/GermanPhrase.h"
#include "modules/phrases/HungarianPhrase.h"
#include "modules/phrases/ItalianPhrase.h"
#include "modules/phrases/PolishPhrase.h"
#include "modules/phrases/PortuguesePhrase.h"
#include "modules/phrases/RussianPhrase.h"
#include "modules/phrases/SpanishPhrase.h"
#include "modules/phrases/SwedishPhrase.h"
#include "modules/phrases/TurkishPhrase.h"

const std::vector<BenchLanguage>& benchLanguages()
{
    static const std::vector<BenchLanguage> languages = {
        {"English", "Engli.DLL", &englishTime},       {"German", "Germa.DLL", &germanTime},
        {"French", "Frenc.DLL", &frenchTime},         {"Spanish", "Spani.DLL", &spanishTime},
        {"Italian", "Itali.DLL", &italianTime},       {"Dutch", "Dutch.DLL", &dutchTime},
        {"Portuguese", "Portu.DLL", &portugueseTime}, {"Polish", "Polis.DLL", &polishTime},
        {"Czech", "Czech.DLL", &czechTime},           {"Russian", "Russi.DLL", &russianTime},
        {"Swedish", "Swedi.DLL", &swedishTime},       {"Finnish", "Finni.DLL", &finnishTime},
        {"Hungarian", "Hunga.DLL", &hungarianTime},   {"Turkish", "Turki.DLL", &turkishTime},
    };
    return languages;
}
