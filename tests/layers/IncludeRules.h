#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The layers of the program as include rules, and the matcher that checks a source file against them.
// Only the program's own folders are checked: tests and benches reach into any layer on purpose.
namespace Layers {

// The folders whose sources the rules cover, relative to the repo root.
const std::vector<std::string_view>& sourceRoots();

// One #include line: the name between the quotes or angle brackets.
struct Include {
    bool angled = false;  // <system> rather than "project"
    std::string name;
};

// The include on one source line, if the line is an #include directive.
std::optional<Include> parseInclude(std::string_view inLine);

struct Rule {
    // Forbid: an include under one of `includes` breaks the rule. AllowOnly: any other include does.
    enum class Match { Forbid, AllowOnly };
    // Which includes the rule reads: "project" ones, <system> ones, or both (SDL is often quoted).
    enum class Form { Quoted, Angled, Any };

    std::string_view name;                 // an identifier, so it can name a test
    std::vector<std::string_view> files;   // the rule covers files under these folders ...
    std::vector<std::string_view> exempt;  // ... except under these
    Form form = Form::Quoted;
    Match match = Match::Forbid;
    std::vector<std::string_view> includes;
    std::string_view reason;
};

// The layers, each rule with its reason.
const std::vector<Rule>& rules();

// Whether `inFile` (a path from the repo root) including `inInclude` breaks the rule.
bool breaks(const Rule& inRule, std::string_view inFile, const Include& inInclude);

}  // namespace Layers
