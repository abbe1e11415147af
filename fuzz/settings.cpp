// The player-edited "settings.json": whatever it holds, the settings give a text for every known key,
// and what they write back reads the same on the next start.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/config/Settings.h"
#include "platform/io/Files.h"

namespace {

std::vector<std::string> knownValues(const Engine::Settings& settings) {
    std::vector<std::string> values;
    for (const auto& entry : Engine::Settings::entries())
        values.push_back(settings.get(entry.key));
    return values;
}

bool validUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fuzz::ScratchFolder folder;
    Engine::Files files(folder.path());
    const std::string path = folder.path() + "/" + std::string(Engine::Settings::FILE_NAME);
    files.remove(path + ".bad");
    Fuzz::check(files.write(path, Fuzz::text(data, size)), "cannot write the settings file");

    const Engine::Settings first(files);
    const auto values = knownValues(first);
    // The file as it is now: rewritten where it lacked keys or did not parse, else untouched.
    const Engine::Settings next(files);
    Fuzz::check(knownValues(next) == values, "the settings read differently on the next start");

    // A value set in the game (text that is not UTF-8 is written with replacement characters).
    const std::string value(Fuzz::text(data, size));
    Engine::Settings saved(files);
    saved.set(Engine::Settings::SITE_URL, value);
    Fuzz::check(saved.save(), "the settings could not be saved");
    const Engine::Settings reread(files);
    if (validUtf8(value))
        Fuzz::check(reread.get(Engine::Settings::SITE_URL) == value, "a saved setting reads back different");
    return 0;
}
