/*
 * Writes a begin and an end line to the log and touches no data.
 */
#include "core_library/googleplaygames/iCloudSave.h"

#include "platform/log/Log.h"

namespace com::tamblix::iCloud {

void iCloudSave::test() {
    Engine::Log::info("iCloudSave test Start begin");
    Engine::Log::info("iCloudSave test Start end");
}

}  // namespace com::tamblix::iCloud
