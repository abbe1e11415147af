/*
 * Passes the record's text straight to and from the iCloud store; a load fails only when the text
 * cannot be turned into a record.
 */
#include "game/save/ICloudController.h"

#include "core_library/googleplaygames/iCloudSave.h"
#include "platform/log/Log.h"

namespace GameData::Controllers {

using com::tamblix::iCloud::iCloudSave;

ICloudController::ICloudController(StorageCallback inCallback) : AGameDataController(std::move(inCallback)) {
    load = std::make_unique<Load>(operationCallback());
    save = std::make_unique<Save>(operationCallback());
}

void ICloudController::Load::operation() {
    std::string text = iCloudSave::getData();
    // An empty object parses, so a store without data is not reported as corrupted.
    if (text.empty()) text = "{}";
    if (jsonToData(text)) return stop(true);
    Engine::Log::warning("Persistent data corrupted iCloud");
    stop(false);
}

void ICloudController::Save::operation() {
    iCloudSave::setData(_json);
    stop(true);
}

}  // namespace GameData::Controllers
