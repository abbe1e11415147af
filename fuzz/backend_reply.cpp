// The backend's replies as the backend client reads them: the first byte picks the request (consent,
// upload, download), the rest is the reply's body. Any body gives an envelope; a consent reply's user id
// is cached as the "user" file reads it back; a download's record text is read as the backend storage
// reads it.

#include <string>

#include "core_library/backend/ResponseSaveDataDto.h"
#include "core_library/backend/ResponseUserDto.h"
#include "core_library/backend/UserIdFile.h"
#include "core_library/common/models/ResponseDto.h"
#include "fuzz/FuzzSupport.h"
#include "game/save/LoadOperation.h"
#include "game/save/PersistentData.h"

namespace {

using com::tamblix::backend::ResponseSaveDataDto;
using com::tamblix::backend::ResponseUserDto;
using com::tamblix::backend::UserIdFile;
using com::tamblix::common::models::ResponseDto;
using GameData::Controllers::Operations::LoadOperation;

void consentReply(std::string_view body) {
    static const Fuzz::ScratchFolder folder;
    const auto reply = ResponseDto<ResponseUserDto>::read(body);
    if (!reply.data || reply.data->id == 0) return;
    Fuzz::check(UserIdFile::decode(UserIdFile::encode(reply.data->id)) == reply.data->id,
                "a user id does not survive its file's encoding");
    const UserIdFile file(folder.path());
    Fuzz::check(file.write(reply.data->id) && file.read() == reply.data->id,
                "a cached user id reads back different");
}

// Only read: the client logs the payload and hands it on.
void uploadReply(std::string_view body) {
    (void)ResponseDto<std::string>::read(body);
}

void downloadReply(std::string_view body) {
    const auto reply = ResponseDto<ResponseSaveDataDto>::read(body);
    if (!reply.data) return;
    std::string failure;
    const std::string text = reply.data->data.empty() ? std::string("{}") : reply.data->data;
    if (const auto record = LoadOperation::readRecord(text, failure))
        Fuzz::check(LoadOperation::isReadableText(record->toJson()),
                    "a downloaded record saves as a text the save refuses");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view body = Fuzz::text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            consentReply(body);
            break;
        case 1:
            uploadReply(body);
            break;
        default:
            downloadReply(body);
            break;
    }
    return 0;
}
