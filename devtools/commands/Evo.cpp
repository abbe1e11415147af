/*
 * Links two console commands to the board controller's filling methods. Each handler looks up the
 * controller when it runs, not when the table is built, so the static table can outlive a board.
 */
#include "devtools/commands/Evo.h"

#include "game/board/GameController.h"

namespace Cheats::Commands {
namespace {

// Both steps are checked: at() throws for a missing index and std::get throws for an argument of
// another type.
int intAt(const CheatArguments& inArguments, std::size_t inIndex) {
    return std::get<int>(inArguments.at(inIndex));
}

}  // namespace

const std::vector<CheatCommand>& Evo::commands() const {
    // The second letter of the skin count's name is a Cyrillic capital Es (U+0421), as typed.
    static const std::vector<CheatCommand> table{
        {"world",
         {{"inWorld", CheatParameterType::Int32, std::nullopt}},
         "Заполняем мир мобиками; <inWorld> индекс мира 0-6",
         [](const CheatArguments& a) {
             if (GameController* gc = GameController::instance) gc->SpawnWorldWithCreatures(intAt(a, 0));
         }},
        {"fill",
         {{"in\u0421ountSkin", CheatParameterType::Int32, "0"}},
         "Заполняем все миры мобиками; <in\u0421ountSkin> количество скинов на одного мобика",
         [](const CheatArguments& a) {
             if (GameController* gc = GameController::instance)
                 gc->removeAllCreaturesAndSpawnAllOnce(intAt(a, 0));
         }},
    };
    return table;
}

}  // namespace Cheats::Commands
