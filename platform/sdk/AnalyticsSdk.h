#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// One named value of an analytics event, with its type kept: a string, a 64-bit integer or a double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// The outside analytics services as the game reaches them: each event goes to one service by name
// ("backend", "attribution", "social", "publisher"). Events come from the main thread and from the
// HTTP client's thread, so an implementation takes calls from any thread; nothing is answered.
class AnalyticsSdk {
public:
    AnalyticsSdk() = default;
    virtual ~AnalyticsSdk() = default;
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    virtual void logEvent(std::string_view service, std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Engine
