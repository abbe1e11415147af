/*
 * Turns a typed number into an offerwall placement and asks the ad manager to show it. The table
 * is static, so the reference handed out stays valid between calls.
 */
#include "devtools/commands/OfferWall.h"

#include <vector>

#include "core_library/simple/SimpleDoArray.h"
#include "services/ads/AdManager.h"

namespace Cheats::Commands {

const std::vector<CheatCommand>& OfferWall::commands() const {
    static const std::vector<CheatCommand> table{
        {"show",
         {{"number", CheatParameterType::Int32, "0"}},
         "Показываем по индексу <number> offerwall",
         [](const CheatArguments& a) {
             // The default is the text "0", but the handler expects an argument already converted
             // to int; std::get throws on any other type.
             const int number = std::get<int>(a.at(0));
             // An index outside the placements falls back to the default one.
             const auto placement = com::tamblix::simple::SimpleDoArray<OfferWallEnum>::of(
                                        std::vector<OfferWallEnum>{OfferWallEnum::DefaultOfferWall})
                                        .get([number](int) { return number; })
                                        .orElse(OfferWallEnum::DefaultOfferWall);
             AdManager::showOfferwall(placement);
         }},
    };
    return table;
}

}  // namespace Cheats::Commands
