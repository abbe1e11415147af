#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Cheats {

// The types a console parameter can have. Only whole numbers and texts are read from a typed line; any
// other type stops the line with an error (no shipped command has one).
enum class CheatParameterType { Int32, String, Single };

// One parameter of a console command: its name, type and, when it has one, its default as typed.
struct CheatParameter {
    std::string name;
    CheatParameterType type = CheatParameterType::Int32;
    std::optional<std::string> defaultValue;

    // The type's name as the help shows it ("Int32", "String", "Single").
    static const char* typeName(CheatParameterType inType);
};

using CheatArgument = std::variant<int, std::string>;
using CheatArguments = std::vector<CheatArgument>;

// A command of a cheat: what the help shows of it and what it runs with the parsed arguments, one per
// parameter in order.
struct CheatCommand {
    std::string name;
    std::vector<CheatParameter> parameters;
    std::string description;
    std::function<void(const CheatArguments& inArguments)> run;
};

}  // namespace Cheats
