/*
 * Rewrites a countdown text every frame from the seconds left in the save record, which it reads
 * but never counts down.
 */
#include "ui/shops/UILimitedOffer.h"

#include "game/board/GOU.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"

void UILimitedOffer::Update() {
    if (const auto data = PersistentDataManager::Instance())
        GOU::setText(timerText,
                     Vellicor::Utils::SecondsToTimeFormatHMS(data->offerData.starterOfferTimeLeft));
}
