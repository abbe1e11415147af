// The text table "localization.json" as the localiser wakes with it: whatever the table holds, every
// row's key looks up the text of the first row with that key, and formatting any text with arguments
// gives a text.

#include <memory>
#include <set>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/audio_text/Localizator.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"

namespace {

constexpr std::size_t MAX_ROWS_LOOKED_UP = 64;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fuzz::ScratchFolder folder;
    Engine::Files files(folder.path());
    Fuzz::check(files.write(folder.path() + "/localization.json", Fuzz::text(data, size)),
                "cannot write the text table");

    Engine::Runtime::Options options;
    options.dataDir = folder.path();
    options.contentDir = folder.path();
    options.clock = std::make_unique<Engine::FakeClock>();
    options.random = std::make_unique<Engine::FakeRandom>(1);
    Engine::Runtime runtime(std::move(options));
    auto& localiser = runtime.createObject("Localizator").AddComponent<Vellicor::Localizator>();

    std::set<std::string> seen;
    for (std::size_t i = 0; i < localiser.locItems.size() && i < MAX_ROWS_LOOKED_UP; ++i) {
        const auto& row = localiser.locItems[i];
        if (!seen.insert(row.key).second) continue;
        Fuzz::check(Vellicor::Localizator::GetLoc(row.key) == row.text(Vellicor::Localizator::locale),
                    "a key does not look up its row's text");
        (void)Vellicor::Localizator::GetLocFormat(row.key, {"1", "{0}", ""});
    }
    (void)Vellicor::Localizator::Format(Fuzz::text(data, size), {"a", "b", "c"});
    return 0;
}
