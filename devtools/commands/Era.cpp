/*
 * Keeps four command descriptions in a table that is built on the first call and returned by
 * reference from then on. All four entries use the same empty handler.
 */
#include "devtools/commands/Era.h"

namespace Cheats::Commands {

const std::vector<CheatCommand>& Era::commands() const {
    static const auto nothing = [](const CheatArguments&) {};
    static const std::vector<CheatCommand> table{
        {"dec", {{"step", CheatParameterType::Int32, "1"}}, "Закрываем <step> эр", nothing},
        {"inc", {{"step", CheatParameterType::Int32, "1"}}, "Открываем новых <step> эр", nothing},
        {"clean", {}, "Скидываем все эры", nothing},
        {"full", {}, "Открываем все эры", nothing},
    };
    return table;
}

}  // namespace Cheats::Commands
