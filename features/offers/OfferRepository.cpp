/*
 * Keeps the timed offers in the saved record and answers lookups over them. Adding turns a
 * duration into an absolute UTC expiry, and the name acts as the key for replacing and removing.
 * Each change is made first and announced afterwards, since handlers of OFFERS_REFRESH read the
 * list.
 */
#include "features/offers/OfferRepository.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "game/save/PersistentData.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

OfferRepository::OfferRepository() = default;

const Vellicor::Bean::BeanTable& OfferRepository::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<OfferRepository>().provides<IOfferRepository>().inject(
            &OfferRepository::_data);
    return table;
}

std::int64_t OfferRepository::utcNow() {
    // Floored to whole seconds: an offer until 1000 is still live at 999.9, read as 999, and over
    // at 1000.0.
    return static_cast<std::int64_t>(std::floor(Engine::Clock::current().unixSeconds()));
}

void OfferRepository::addOffer(const OfferModel& offer) {
    if (!_data) {
        Engine::Log::error("addOffer: no saved record; register the record bean before listing offers");
        return;
    }
    auto& list = _data->listOffers;
    std::erase_if(list, [&](const OfferModel& o) { return o.name == offer.name; });
    OfferModel stored = offer;
    // The argument must carry a duration: 21600 at second 1000000 is stored as 1021600, while a
    // record taken from the list would get the clock added twice.
    stored.timeLeft = offer.timeLeft + utcNow();
    list.push_back(stored);
    GM::sendMail(MailEnum::OFFERS_REFRESH, std::make_shared<OfferModel>(std::move(stored)));
}

void OfferRepository::removeOffer(const OfferModel& offer) {
    if (!_data) return;
    std::erase_if(_data->listOffers, [&](const OfferModel& o) { return o.name == offer.name; });
    // Sent even when nothing matched; the expiry chain in OfferManager relies on this mail to
    // reach the next offer.
    GM::sendMail(MailEnum::OFFERS_REFRESH, std::make_shared<OfferModel>(offer));
}

void OfferRepository::clear() {
    if (!_data) return;
    _data->listOffers.clear();
    GM::sendMail(MailEnum::OFFERS_REFRESH);
}

// Returns a copy, so the caller can still use it after removeOffer has erased the list entry.
OfferModel OfferRepository::getFirstOutOffer() {
    if (!_data || _data->listOffers.empty()) return OfferModel::NONE;
    const auto& list = _data->listOffers;
    // min_element keeps the first of equal expiries.
    return *std::min_element(list.begin(), list.end(), [](const OfferModel& a, const OfferModel& b) {
        return a.timeLeft < b.timeLeft;
    });
}

OfferModel OfferRepository::findOffer(OfferEnum name) {
    return findLive([name](const OfferModel& o) { return o.name == name; });
}

OfferModel OfferRepository::findOfferByBundle(const std::string& bundle) {
    return findLive([&bundle](const OfferModel& o) { return o.bundle == bundle; });
}

OfferModel OfferRepository::findLive(const std::function<bool(const OfferModel&)>& inMatch) {
    if (!_data) return OfferModel::NONE;
    const std::int64_t now = utcNow();
    for (const OfferModel& o : _data->listOffers)
        if (now < o.timeLeft && inMatch(o)) return o;
    return OfferModel::NONE;
}
