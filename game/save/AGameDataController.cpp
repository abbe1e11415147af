/*
 * Hands the text to the save operation and passes an operation's notice to `Callback`, if set,
 * together with this storage.
 */
#include "game/save/AGameDataController.h"

#include <utility>

namespace GameData::Controllers {

void AGameDataController::trySave(std::string json, float /*inDataTimePlayed*/) {
    save->start(std::move(json));
}

void AGameDataController::callbackOperation(Operations::Operation& inOperation) {
    if (Callback) Callback(*this, inOperation.Type);
}

}  // namespace GameData::Controllers
