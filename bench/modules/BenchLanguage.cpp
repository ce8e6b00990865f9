#include "BenchLanguage.h"

#include "CzechPhrase.h"
#include "DutchPhrase.h"
#include "EnglishPhrase.h"
#include "FinnishPhrase.h"
#include "FrenchPhrase.h"
#include "GermanPhrase.h"
#include "HungarianPhrase.h"
#include "ItalianPhrase.h"
#include "PolishPhrase.h"
#include "PortuguesePhrase.h"
#include "RussianPhrase.h"
#include "SpanishPhrase.h"
#include "SwedishPhrase.h"
#include "TurkishPhrase.h"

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
