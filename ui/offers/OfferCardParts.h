#pragma once

#include <string>

#include "features/offers/AscensionPackOffer.h"
#include "game/audio_text/Localizator.h"
#include "game/board/BoardGeometry.h"
#include "game/board/CreatureManager.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// What the offer cards draw alike.
namespace OfferCardParts {

using Vellicor::Localizator;

inline constexpr int LAST_SHARED_LEVEL = BoardGeometry::LAST_SHARED_LEVEL;

void setSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite);
void showImage(const Engine::Ref<Engine::Image>& image, bool shown);
// An income as the cards write it: "12.5K/sec".
std::string perSecond(float income);
// Today's local weekday in English, as the day keys end ("Monday").
std::string todayName();

}  // namespace OfferCardParts
