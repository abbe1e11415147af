/*
 * Small helpers for the offer cards: two change an image and skip an empty reference, two build
 * text.
 */
#include "ui/offers/OfferCardParts.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/time/DateTime.h"

namespace OfferCardParts {

void setSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
    if (Engine::Image* i = image.get()) i->setSprite(sprite);
}

void showImage(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (Engine::Image* i = image.get()) i->gameObject().SetActive(shown);
}

std::string perSecond(float income) {
    return Vellicor::Utils::RoundNumber(income) + "/" + Localizator::GetLoc("sys_sec");
}

std::string todayName() {
    static constexpr std::array<const char*, 7> names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
    // The day of the week is the index, so Sunday has to stay first: 3 gives Wednesday. Callers
    // append the name to a text key, so it must stay untranslated.
    return names[static_cast<std::size_t>(Vellicor::Utils::getCurrentDateTime().GetDayOfWeek())];
}

}  // namespace OfferCardParts
