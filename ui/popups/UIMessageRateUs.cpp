#include "ui/popups/UIMessageRateUs.h"

#include <memory>

#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

using ErrorCode = UIMessageRateUs::ReviewErrorCode;

// One step of the platform's review flow, answered later.
struct ReviewStep {
    bool done = false;
    ErrorCode error = ErrorCode::NoError;
    bool isDone() const { return done; }
};

// The review manager of the desktop: there is no in-app review here, so every request fails. Like
// every platform stand-in it answers on a later frame, never inside the call that asked.
class DesktopReviewManager {
public:
    std::shared_ptr<ReviewStep> RequestReviewFlow() const { return answerLater(ErrorCode::ApiNotAvailable); }
    std::shared_ptr<ReviewStep> LaunchReviewFlow(const ReviewStep& /*reviewInfo*/) const {
        return answerLater(ErrorCode::ApiNotAvailable);
    }

private:
    static std::shared_ptr<ReviewStep> answerLater(ErrorCode inError) {
        auto step = std::make_shared<ReviewStep>();
        Engine::Runtime::current().deferredWork().post([step, inError] {
            step->error = inError;
            step->done = true;
        });
        return step;
    }
};

void reviewFailed(ErrorCode inCode) {
    AnalyticsManager::LogEvent("review_opening_failed");
    Engine::Log::warning("ZORV  requestReviewFlow error {}", UIMessageRateUs::ErrorName(inCode));
}

}  // namespace

std::string_view UIMessageRateUs::ErrorName(ReviewErrorCode inCode) {
    switch (inCode) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ApiNotAvailable:
            return "ApiNotAvailable";
    }
    return "Unknown";
}

void UIMessageRateUs::OnRateClick() {
    Engine::Log::info("ZORV OnRateClick() start");
    const std::string package = Engine::Runtime::current().device().packageId();
    url = package.empty() ? std::string() : std::string(STORE_DETAILS_PAGE) + "?id=" + package;
    if (url.empty()) {
        Engine::Log::warning("Unable to open URL");
    } else {
        Engine::Runtime::current().device().openUrl(url);
        if (const auto data = PersistentDataManager::Instance()) data->isRateUs = true;
    }
    Hide();
}

void UIMessageRateUs::OnDeclineClick() {
    if (const auto data = PersistentDataManager::Instance()) data->isRateUs = true;
    Hide();
}

void UIMessageRateUs::OnLaterClick() {
    Hide();
}

Engine::Routine UIMessageRateUs::requestReviewFlow() {
    AnalyticsManager::LogEvent("review_try_open");
    const DesktopReviewManager manager;
    const std::shared_ptr<ReviewStep> request = manager.RequestReviewFlow();
    // The waits are named: a temporary awaitable that owns a capture is destroyed twice by this compiler.
    const Engine::WaitUntil requested{[step = request.get()] { return step->isDone(); }};
    co_await requested;
    if (request->error != ReviewErrorCode::NoError) {
        reviewFailed(request->error);
        co_return;
    }
    const std::shared_ptr<ReviewStep> launch = manager.LaunchReviewFlow(*request);
    const Engine::WaitUntil launched{[step = launch.get()] { return step->isDone(); }};
    co_await launched;
    // A failed launch names its own error: the request before it had none.
    if (launch->error != ReviewErrorCode::NoError) {
        reviewFailed(launch->error);
        co_return;
    }
    AnalyticsManager::LogEvent("review_opened");
}
