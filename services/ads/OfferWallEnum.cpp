/*
 * Gives the placement name, the same one even for values outside the enum.
 */
#include "services/ads/OfferWallEnum.h"

std::string_view toString(OfferWallEnum inPlacement) {
    switch (inPlacement) {
        case OfferWallEnum::DefaultOfferWall:
            break;
    }
    return "DefaultOfferWall";
}
