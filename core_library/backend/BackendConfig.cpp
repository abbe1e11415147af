/*
 * Builds the web page addresses from a configured site and pairs each build type with its server
 * address and key from the settings.
 */
#include "core_library/backend/BackendConfig.h"

#include "platform/config/Settings.h"

namespace com::tamblix::backend {
namespace {

std::string page(std::string_view site, std::string_view path) {
    if (site.empty()) return {};
    // Trailing slashes are cut because the paths begin with one: a site ending in "//" plus
    // "/terms" still gets a single slash between them.
    while (!site.empty() && site.back() == '/')
        site.remove_suffix(1);
    return std::string(site) + std::string(path);
}

}  // namespace

std::string BackendConfig::TERMS_URL(std::string_view site) {
    return page(site, TERMS_PATH);
}

std::string BackendConfig::PRIVACY_URL(std::string_view site) {
    return page(site, PRIVACY_PATH);
}

std::map<BuildType, ServerConfig> BackendConfig::serverConfigs(const Engine::Settings& settings) {
    using Engine::Settings;
    return {
        {BuildType::QA, {settings.get(Settings::BACKEND_TEST_URL), settings.get(Settings::BACKEND_TEST_KEY)}},
        {BuildType::Release,
         {settings.get(Settings::BACKEND_RELEASE_URL), settings.get(Settings::BACKEND_RELEASE_KEY)}},
    };
}

}  // namespace com::tamblix::backend
