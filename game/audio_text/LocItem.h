#pragma once

#include <string>

#include "game/audio_text/LocaleType.h"

namespace Vellicor {

// One row of the text table: a key and its text in each of the nine languages.
struct LocItem {
    std::string key;
    std::string EN;
    std::string RU;
    std::string DE;
    std::string FR;
    std::string PT;
    std::string JA;
    std::string CN;
    std::string KR;
    std::string ES;

    // The text in `locale`; English for a value outside the nine languages.
    const std::string& text(LocaleType locale) const;

    template <class V>
    void fields(V& v) {
        v("key", key);
        v("EN", EN);
        v("RU", RU);
        v("DE", DE);
        v("FR", FR);
        v("PT", PT);
        v("JA", JA);
        v("CN", CN);
        v("KR", KR);
        v("ES", ES);
    }
};

}  // namespace Vellicor
