/*
 * Offers one command without parameters that forwards to the save manager. The manager is looked
 * up at each run, and without one the command does nothing.
 */
#include "devtools/commands/Save.h"

#include "game/save/GameDataManager.h"

namespace Cheats::Commands {

const std::vector<CheatCommand>& Save::commands() const {
    static const std::vector<CheatCommand> table{
        {"genNewSave",
         {},
         "Генерим приход нового сейва!",
         [](const CheatArguments&) {
             if (GameData::GameDataManager* manager = GameData::GameDataManager::Inst())
                 manager->cheatNewSave();
         }},
    };
    return table;
}

}  // namespace Cheats::Commands
