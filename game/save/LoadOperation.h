#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "game/save/Operation.h"

namespace Vellicor::Models {
class PersistentData;
}

namespace GameData::Controllers::Operations {

// A storage's load and the copy it holds. The copy is handed between threads only under the lock, and
// only once it is complete.
class LoadOperation : public Operation {
public:
    // Texts longer than this are not records of this game and are refused before parsing.
    static constexpr std::size_t MAX_TEXT_BYTES = 8u * 1024u * 1024u;

    explicit LoadOperation(Callback inCallback);

    void start() { tryStart(); }

    std::shared_ptr<Vellicor::Models::PersistentData> Data() const;
    void Data(std::shared_ptr<Vellicor::Models::PersistentData> inData);

    // Reads a text into a fresh record, repairs what outside data could break, and makes it this
    // operation's copy. A text that cannot be read leaves a fresh record as the copy and returns false.
    bool jsonToData(std::string_view inJson);

    // The same without publishing: the read record, or null with the reason. `outRepaired` (when given)
    // tells whether values had to be skipped or repaired, so the text is not all in the record.
    static std::shared_ptr<Vellicor::Models::PersistentData> readRecord(std::string_view inJson,
                                                                        std::string& outFailure,
                                                                        bool* outRepaired = nullptr);
    // Whether the load would take this text as a record, checked without building it.
    static bool isReadableText(std::string_view inJson);
    // A fresh record as every storage starts one: constructor, then init.
    static std::shared_ptr<Vellicor::Models::PersistentData> freshRecord();

private:
    mutable std::mutex _lock;
    std::shared_ptr<Vellicor::Models::PersistentData> _data;
};

}  // namespace GameData::Controllers::Operations
