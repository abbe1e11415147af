#pragma once

#include <string>

namespace com::tamblix::backend {

// The analytics hub's event call as the backend client uses it. Called on the HTTP client's dispatcher
// thread, so the game's side hands the event to the main thread.
class IAnalyticsEvents {
public:
    virtual ~IAnalyticsEvents() = default;
    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace com::tamblix::backend
