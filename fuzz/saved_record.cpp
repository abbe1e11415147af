// The saved record as the local load reads it: "state.json" text -> record -> repairs. The two record
// readers (tape and tree) must agree, and a loaded record must save as a text that the next start reads
// back to the same record with nothing left to repair.

#include "fuzz/FuzzSupport.h"
#include "game/save/LoadOperation.h"
#include "game/save/PersistentData.h"
#include "platform/io/Json.h"

namespace {

using GameData::Controllers::Operations::LoadOperation;
using Vellicor::Models::PersistentData;

void readersAgree(std::string_view text) {
    PersistentData tape;
    tape.init();
    Engine::Json::ReadReport tapeReport;
    const bool tapeRead = Engine::Json::read(text, tape, &tapeReport);

    PersistentData tree;
    tree.init();
    Engine::Json::ReadReport treeReport;
    const auto json = Engine::Json::detail::parse(text, &treeReport);
    const bool treeRead = json && Engine::Json::fromJson(*json, tree, &treeReport);

    Fuzz::check(tapeRead == treeRead, "the tape and tree readers disagree on taking the text");
    if (!tapeRead) return;
    Fuzz::check(tapeReport.skipped == treeReport.skipped, "the readers skip different values");
    Fuzz::check(Engine::Json::equal(tape, tree), "the readers read different records");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::text(data, size);
    readersAgree(text);

    std::string failure;
    const auto record = LoadOperation::readRecord(text, failure);
    if (!record) {
        Fuzz::check(!failure.empty(), "a refused record without a reason");
        return 0;
    }
    const std::string saved = record->toJson();
    Fuzz::check(LoadOperation::isReadableText(saved), "a loaded record saves as a text the save refuses");
    const auto again = LoadOperation::readRecord(saved, failure);
    Fuzz::check(again != nullptr, "a loaded record saves as a text the load refuses");
    Fuzz::check(again->toJson() == saved, "a saved record reads back different");
    return 0;
}
