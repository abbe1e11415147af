/*
 * Keeps the shown, claimed and time-left values of two offers and hands them to a visitor under
 * their saved keys.
 */
#pragma once

namespace Vellicor::Models {

// The starter and weekly offer state.
struct OffersStruct {
    bool starterOfferShowed = false;
    float starterOfferTimeLeft = 0.0f;
    bool starterOfferClaimed = false;
    bool weeklyOfferShowed = false;
    float weeklyOfferTimeLeft = 0.0f;
    bool weeklyOfferClaimed = false;

    // The visitor gets references, so it can read or fill the members. A renamed key no longer
    // matches texts already written.
    template <class V>
    void fields(V& v) {
        v("starterOfferShowed", starterOfferShowed);
        v("starterOfferTimeLeft", starterOfferTimeLeft);
        v("starterOfferClaimed", starterOfferClaimed);
        v("weeklyOfferShowed", weeklyOfferShowed);
        v("weeklyOfferTimeLeft", weeklyOfferTimeLeft);
        v("weeklyOfferClaimed", weeklyOfferClaimed);
    }
};

}  // namespace Vellicor::Models
