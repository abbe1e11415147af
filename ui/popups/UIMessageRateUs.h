#pragma once

#include <string>
#include <string_view>

#include "platform/core/Routine.h"
#include "platform/device/Device.h"
#include "ui/base/UIBaseWindow.h"

// The rate-us popup and the platform's in-app review.
class UIMessageRateUs : public UIBaseWindow {
public:
    // What the platform's review flow answered.
    using ReviewErrorCode = Engine::ReviewError;

    static constexpr std::string_view STORE_DETAILS_PAGE = "https://play.google.com/store/apps/details";

    std::string AndroidRatingURI;  // nothing reads it
    std::string url;               // the store page last opened

    // Opens the game's store page; once it opened, the game asks no more.
    void OnRateClick();
    // The player does not want to be asked again.
    void OnDeclineClick();
    // Closes; the popup comes back at the next level that asks.
    void OnLaterClick();

    // Asks the device's in-app review and waits for it over frames; owned by whoever starts it (the
    // popup itself is usually closed). The device's answers reach it on a later frame through the
    // deferred work. Reports the outcome to analytics and the log.
    static Engine::Routine requestReviewFlow();
    static std::string_view ErrorName(ReviewErrorCode inCode);
};
