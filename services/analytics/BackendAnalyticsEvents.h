#pragma once

#include <string>

#include "core_library/backend/IAnalyticsEvents.h"

// The backend client's events ("policy_signed"), handed to the analytics hub from the client's thread.
class BackendAnalyticsEvents final : public com::tamblix::backend::IAnalyticsEvents {
public:
    void LogEvent(const std::string& name) override;
};
