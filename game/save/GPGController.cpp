#include "game/save/GPGController.h"

namespace GameData::Controllers {

GPGController::GPGController(StorageCallback inCallback) : AGameDataController(std::move(inCallback)) {
    load = std::make_unique<Load>(operationCallback());
    save = std::make_unique<Save>(operationCallback());
}

}  // namespace GameData::Controllers
