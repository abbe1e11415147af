#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AnalyticsSdk.h"

namespace Engine {

// The analytics services on a desktop: every event becomes one JSON line appended to a file
// ("analytics.jsonl" in the data folder): {"time":..,"service":..,"name":..,"parameters":[{"name":..,
// "type":"string"|"int"|"double","value":..}]}. Safe from any thread; a line is written whole or not at
// all. A failed write is logged once and the game goes on.
class LocalAnalytics final : public AnalyticsSdk {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    // UTC seconds since 1970; called under the sink's lock, from the caller's thread.
    using Now = std::function<double()>;

    LocalAnalytics(std::string path, Now now);

    void logEvent(std::string_view service, std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    const std::string& path() const { return path_; }
    // The JSON line of one event.
    static std::string lineOf(double time, std::string_view service, std::string_view name,
                              const std::vector<AnalyticsParameter>& parameters);

private:
    const std::string path_;
    const Now now_;
    std::mutex mutex_;
    bool failureLogged_ = false;
};

}  // namespace Engine
