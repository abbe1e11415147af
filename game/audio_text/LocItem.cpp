/*
 * Picks one language's column of a row by a switch over the locale; the reference it returns
 * points into the row itself, so it is good only while that row exists.
 */
#include "game/audio_text/LocItem.h"

namespace Vellicor {

const std::string& LocItem::text(LocaleType locale) const {
    switch (locale) {
        case LocaleType::RU:
            return RU;
        case LocaleType::DE:
            return DE;
        case LocaleType::FR:
            return FR;
        case LocaleType::PT:
            return PT;
        case LocaleType::JA:
            return JA;
        case LocaleType::CN:
            return CN;
        case LocaleType::KR:
            return KR;
        case LocaleType::ES:
            return ES;
        case LocaleType::EN:
            break;
    }
    return EN;
}

}  // namespace Vellicor
