/*
 * Returns a one-entry command table, created on the first call and shared by later ones.
 */
#include "devtools/commands/Shuttle.h"

namespace Cheats::Commands {

const std::vector<CheatCommand>& Shuttle::commands() const {
    static const std::vector<CheatCommand> table{
        {"full", {}, "Запускам шаттл", [](const CheatArguments&) {}},
    };
    return table;
}

}  // namespace Cheats::Commands
