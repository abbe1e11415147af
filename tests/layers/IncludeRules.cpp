/*
 * Holds the layering rules as a table and decides whether an include breaks one. parseInclude
 * turns a source line into a name and its bracket kind, and breaks() matches the file and that
 * name against a rule by path prefix. Folder lists are joined from shared groups, so a folder
 * added to gameCode() reaches the roots and the rules built from it.
 */
#include "tests/layers/IncludeRules.h"

#include <algorithm>
#include <regex>

namespace Layers {

namespace {

using Folders = std::vector<std::string_view>;

// The game code's folders: one layer over the core library (the scenes and the app sit above both).
// (Functions, not globals: the test suites read the table while tests register.)
const Folders& gameCode() {
    static const Folders folders = {"game/", "features/", "ui/", "services/", "devtools/"};
    return folders;
}

// Keeps the order and any duplicates. The result holds views, not text, so the parts must refer to
// strings that outlive it, as literals do.
Folders join(std::initializer_list<Folders> inParts) {
    Folders all;
    for (const Folders& part : inParts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A plain prefix test from the start of the path: "ui/" does not match "platform/ui/Text.h", while
// "SDL", having no slash, matches both "SDL.h" and "SDL2/SDL.h". An empty list matches nothing, so
// an empty `exempt` exempts no file.
bool under(std::string_view inPath, const std::vector<std::string_view>& inFolders) {
    return std::any_of(inFolders.begin(), inFolders.end(),
                       [&](std::string_view folder) { return inPath.starts_with(folder); });
}

}  // namespace

const std::vector<std::string_view>& sourceRoots() {
    static const Folders roots = join({{"platform/", "core_library/"}, gameCode(), {"scenes/", "app/"}});
    return roots;
}

const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        {"PlatformIncludesNoGameCode",
         {"platform/"},
         {},
         Rule::Form::Quoted,
         Rule::Match::Forbid,
         join({{"core_library/"}, gameCode(), {"scenes/", "app/"}}),
         "the engine is the bottom layer: it is built and tested without any game"},
        {"CoreLibraryIncludesOnlyPlatform",
         {"core_library/"},
         {},
         Rule::Form::Quoted,
         Rule::Match::AllowOnly,
         {"core_library/", "platform/"},
         "the core library sits under the game code and must build on the engine alone"},
        {"SdlOnlyInTheSdlBackEnd",
         sourceRoots(),
         {"platform/backend/sdl/"},
         Rule::Form::Any,
         Rule::Match::Forbid,
         {"SDL"},
         "only the window back-end target links SDL; everything else runs headless"},
        {"CurlOnlyInNet",
         sourceRoots(),
         {"platform/net/"},
         Rule::Form::Any,
         Rule::Match::Forbid,
         {"curl/"},
         "curl is private to the engine's HTTP client; callers use Engine::Http"},
        {"GameCodeIncludesNoBackEnd",
         join({{"core_library/"}, gameCode()}),
         {},
         Rule::Form::Quoted,
         Rule::Match::Forbid,
         {"platform/backend/headless/", "platform/backend/sdl/"},
         "the game runs the same on every back-end; it sees the engine's interfaces only"},
        {"ScenesUseNoWindowBackEnd",
         {"scenes/"},
         {},
         Rule::Form::Quoted,
         Rule::Match::Forbid,
         {"platform/backend/sdl/"},
         "the game host defaults to headless (scenario tests need no display); the app hands it the window"},
        {"RuntimeCoreIsThePlatformBottom",
         {"platform/core/"},
         {},
         Rule::Form::Quoted,
         Rule::Match::Forbid,
         {"platform/ui/", "platform/tween/", "platform/audio/", "platform/video/", "platform/twod/",
          "platform/anim/"},
         "the systems over the runtime plug into it; the core needs none of them"},
    };
    return table;
}

std::optional<Include> parseInclude(std::string_view inLine) {
    // The anchor allows only blanks before the #, which keeps out commented directives and ones
    // inside string literals. Group 1 is the opening mark and group 2 the name.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::match_results<std::string_view::const_iterator> found;
    if (!std::regex_search(inLine.begin(), inLine.end(), found, directive)) return std::nullopt;
    // str() copies the name, so the Include may outlive the line it came from.
    return Include{found[1].str() == "<", found[2].str()};
}

bool breaks(const Rule& inRule, std::string_view inFile, const Include& inInclude) {
    // A Quoted rule skips angled includes altogether. That is why <string> in the core library
    // passes although its AllowOnly list does not hold it.
    const bool formRead =
        inRule.form == Rule::Form::Any || inInclude.angled == (inRule.form == Rule::Form::Angled);
    if (!formRead || !under(inFile, inRule.files) || under(inFile, inRule.exempt)) return false;
    const bool listed = under(inInclude.name, inRule.includes);
    // Under AllowOnly an unlisted name breaks the rule: "services/x/Y.h" from core_library/ is
    // under neither allowed folder, so listed is false and the result true.
    return inRule.match == Rule::Match::Forbid ? listed : !listed;
}

}  // namespace Layers
