#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace Engine {

// The engine's command-line options. They belong to the platform, not to the game.
struct EngineOptions {
    bool headless = false;
    bool help = false;
    std::string dataDir;                // empty: the default persistent-data folder
    std::optional<std::uint32_t> seed;  // empty: seeded from the clock
    std::optional<DateTime> clock;      // UTC start of the fake clock
    std::string timeZone;               // empty: the process's own TZ
    std::string script;                 // a file, or "-" for standard input
    std::string error;                  // set when the arguments do not parse

    static EngineOptions parse(const std::vector<std::string>& args);
    static std::string usage();
};

}  // namespace Engine
