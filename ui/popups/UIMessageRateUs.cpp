#include "ui/popups/UIMessageRateUs.h"

#include <memory>
#include <string>
#include <utility>

#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/DeferredWork.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

using ErrorCode = UIMessageRateUs::ReviewErrorCode;

// One step of the device's review flow, filled on the main thread once the device answered.
struct ReviewStep {
    bool done = false;
    ErrorCode error = ErrorCode::NoError;
    std::string reviewInfo;
};

// Hands a device answer to the main thread on a later frame, whichever thread gave it and even when
// it came inside the call.
void answerLater(const std::shared_ptr<ReviewStep>& inStep, ErrorCode inError, std::string inInfo) {
    const std::weak_ptr<Engine::DeferredWork> queue = Engine::Runtime::current().deferredWork().handle();
    Engine::DeferredWork::post(queue, [inStep, inError, info = std::move(inInfo)] {
        inStep->error = inError;
        inStep->reviewInfo = info;
        inStep->done = true;
    });
}

void reviewFailed(ErrorCode inCode) {
    AnalyticsManager::LogEvent("review_opening_failed");
    Engine::Log::warning("ZORV  requestReviewFlow error {}", UIMessageRateUs::ErrorName(inCode));
}

}  // namespace

std::string_view UIMessageRateUs::ErrorName(ReviewErrorCode inCode) {
    return Engine::reviewErrorName(inCode);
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
    const auto request = std::make_shared<ReviewStep>();
    Engine::Runtime::current().device().requestReviewFlow(
        [request](ErrorCode error, std::string info) { answerLater(request, error, std::move(info)); });
    // The waits are named: a temporary awaitable that owns a capture is destroyed twice by this compiler.
    const Engine::WaitUntil requested{[step = request.get()] { return step->done; }};
    co_await requested;
    if (request->error != ReviewErrorCode::NoError) {
        reviewFailed(request->error);
        co_return;
    }
    const auto launch = std::make_shared<ReviewStep>();
    Engine::Runtime::current().device().launchReviewFlow(
        request->reviewInfo, [launch](ErrorCode error) { answerLater(launch, error, {}); });
    const Engine::WaitUntil launched{[step = launch.get()] { return step->done; }};
    co_await launched;
    // A failed launch names its own error: the request before it had none.
    if (launch->error != ReviewErrorCode::NoError) {
        reviewFailed(launch->error);
        co_return;
    }
    AnalyticsManager::LogEvent("review_opened");
}
