// The save server's copy against the player's own: the input is the local record's text and the
// server's reply body, split at the first zero byte. Both are read as the storages read them, the
// choice between them must be consistent both ways round, and the chosen copy, with the player's
// sign-ins carried over as the switch does, must save as a text the next start reads back.

#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/save/GameDataManager.h"
#include "game/save/LoadOperation.h"
#include "game/save/PersistentData.h"

namespace {

using GameData::GameDataManager;
using GameData::Controllers::Operations::LoadOperation;

std::shared_ptr<Vellicor::Models::PersistentData> load(std::string_view text) {
    std::string failure;
    auto record = LoadOperation::readRecord(text, failure);
    return record ? record : LoadOperation::freshRecord();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::text(data, size);
    const auto split = input.find('\0');
    const auto local = load(input.substr(0, split));
    const auto server = load(split == std::string_view::npos ? std::string_view{} : input.substr(split + 1));

    const int way = GameDataManager::comparsionMaxTimePlayed(*local, *server);
    Fuzz::check(way == -GameDataManager::comparsionMaxTimePlayed(*server, *local),
                "the copies compare differently the other way round");
    Fuzz::check(GameDataManager::comparsionMaxTimePlayed(*local, *local) == 0, "a copy differs from itself");

    if (way > 0) {
        GameDataManager::savePermanentProperties(*local, *server);
        std::string failure;
        const std::string saved = server->toJson();
        const auto again = LoadOperation::readRecord(saved, failure);
        Fuzz::check(again && again->toJson() == saved,
                    "the chosen copy saves as a text that reads back different");
    }
    return 0;
}
