#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core_library/backend/BuildType.h"
#include "core_library/backend/ServerConfig.h"

namespace Engine {
class Settings;
}

namespace com::tamblix::backend {

// The backend's methods and servers. The addresses and keys come from the settings file, where they are
// empty (offline) until configured.
struct BackendConfig {
    static constexpr std::string_view ACCEPT_METHOD = "/policy/accept";
    static constexpr std::string_view REJECT_METHOD = "/policy/reject";
    static constexpr std::string_view STATUS_METHOD = "/policy/status";
    static constexpr std::string_view SET_SAVEDATA = "/savedata/set";
    static constexpr std::string_view GET_SAVEDATA_USER_ID = "/savedata/getByUserId/";
    static constexpr std::string_view GET_SAVEDATA_FB = "/savedata/getByFbId/";
    static constexpr std::string_view TERMS_PATH = "/terms";
    static constexpr std::string_view PRIVACY_PATH = "/privacy";

    // The maker's pages on the given web site; empty when no site is configured.
    static std::string TERMS_URL(std::string_view site);
    static std::string PRIVACY_URL(std::string_view site);

    static std::map<BuildType, ServerConfig> serverConfigs(const Engine::Settings& settings);
};

}  // namespace com::tamblix::backend
