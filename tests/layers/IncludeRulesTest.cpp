#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/layers/IncludeRules.h"

namespace Layers {

// Names the rule in CTest's test names (found by lookup in the rule's own namespace).
void PrintTo(const Rule& inRule, std::ostream* outStream) {
    *outStream << inRule.name;
}

namespace {

namespace fs = std::filesystem;

// One #include of the program's sources, where it stands.
struct Found {
    std::string file;  // from the repo root
    int line = 0;
    Include include;
};

// Every #include under the source roots. Tests run from the repo root (CTest's working directory).
std::vector<Found> scanTree() {
    std::vector<Found> all;
    for (std::string_view root : sourceRoots()) {
        if (!fs::exists(root)) continue;  // a folder the code has not grown yet
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string text; std::getline(in, text);) {
                ++number;
                if (auto include = parseInclude(text))
                    all.push_back({entry.path().generic_string(), number, *include});
            }
        }
    }
    return all;
}

class IncludeRule : public ::testing::TestWithParam<Rule> {};

TEST_P(IncludeRule, HoldsOverTheSourceTree) {
    ASSERT_TRUE(fs::exists("platform/core/Runtime.h"))
        << "run from the repo root (CTest does); the working directory is " << fs::current_path();
    const Rule& rule = GetParam();
    for (const Found& found : scanTree()) {
        if (!breaks(rule, found.file, found.include)) continue;
        const char open = found.include.angled ? '<' : '"';
        const char close = found.include.angled ? '>' : '"';
        ADD_FAILURE_AT(found.file.c_str(), found.line) << "#include " << open << found.include.name << close
                                                       << " breaks " << rule.name << ": " << rule.reason;
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, IncludeRule, ::testing::ValuesIn(rules()),
                         [](const ::testing::TestParamInfo<Rule>& test) {
                             return std::string(test.param.name);
                         });

// The scan is only as good as the parser: a directive it misses is a forbidden include that passes.
TEST(IncludeParser, ReadsEveryFormOfTheDirectiveAndNothingElse) {
    struct Case {
        std::string_view line;
        bool isInclude;
        bool angled;
        std::string_view name;
    };
    const Case cases[] = {
        {R"(#include "game/board/GameController.h")", true, false, "game/board/GameController.h"},
        {"#include <SDL2/SDL_ttf.h>", true, true, "SDL2/SDL_ttf.h"},
        {"  #  include <curl/curl.h>  // the client", true, true, "curl/curl.h"},
        {"#include<SDL.h>", true, true, "SDL.h"},
        {R"(// #include "game/board/GameController.h")", false, false, ""},
        {R"(const char* kLine = "#include <SDL.h>";)", false, false, ""},
        {"#pragma once", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto include = parseInclude(c.line);
        ASSERT_EQ(include.has_value(), c.isInclude);
        if (!include) continue;
        EXPECT_EQ(include->angled, c.angled);
        EXPECT_EQ(include->name, c.name);
    }
}

// Folder prefixes end at a separator (the engine's "platform/ui/" is no game "ui/"), a back-end's
// interface is not a back-end, and SDL is caught however its header is written.
TEST(IncludeRuleMatch, NamesTheFoldersItMeansAndNoNeighbours) {
    const auto rule = [](std::string_view name) {
        for (const Rule& r : rules())
            if (r.name == name) return r;
        throw std::invalid_argument(std::string(name));
    };
    struct Case {
        std::string_view rule;
        std::string_view file;
        Include include;
        bool broken;
    };
    const Case cases[] = {
        {"GameCodeIncludesNoBackEnd",
         "game/board/GameController.cpp",
         {false, "platform/backend/Backend.h"},
         false},
        {"GameCodeIncludesNoBackEnd",
         "ui/hud/UIIngame.cpp",
         {false, "platform/backend/headless/Headless.h"},
         true},
        {"SdlOnlyInTheSdlBackEnd", "platform/backend/sdl/SdlBackend.cpp", {true, "SDL2/SDL.h"}, false},
        {"SdlOnlyInTheSdlBackEnd",
         "platform/backend/headless/HeadlessBackend.cpp",
         {true, "SDL2/SDL.h"},
         true},
        {"SdlOnlyInTheSdlBackEnd", "game/board/GameController.cpp", {false, "SDL.h"}, true},
        {"CoreLibraryIncludesOnlyPlatform", "core_library/saves/SaveGame.cpp", {true, "string"}, false},
        {"CoreLibraryIncludesOnlyPlatform",
         "core_library/saves/SaveGame.cpp",
         {false, "services/x/Y.h"},
         true},
        {"PlatformIncludesNoGameCode", "platform/ui/Text.cpp", {false, "platform/ui/Text.h"}, false},
        {"PlatformIncludesNoGameCode", "platform/ui/Text.cpp", {false, "ui/hud/UIIngame.h"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + std::string(c.file) + " -> " + c.include.name);
        EXPECT_EQ(breaks(rule(c.rule), c.file, c.include), c.broken);
    }
}

}  // namespace
}  // namespace Layers
