/*
 * Turns command-line arguments into options in one pass from left to right, with a repeated option
 * overwriting the earlier value. Nothing here stops at a bad argument: parsing goes on and the
 * first message stays in error, which must be checked before the other fields are used.
 */
#include "platform/driver/EngineOptions.h"

#include <charconv>

namespace Engine {

EngineOptions EngineOptions::parse(const std::vector<std::string>& args) {
    EngineOptions o;
    // Keeping the first message matters when one mistake causes two: a final "--seed" reports the
    // missing value, not the empty number that follows from it.
    auto fail = [&o](std::string why) {
        if (o.error.empty()) o.error = std::move(why);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value so the loop does not read it as an option. The next argument is
        // taken as it stands, even if it starts with a dash, as "-" for --script does.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= args.size()) {
                fail(std::string(name) + " needs a value");
                return {};
            }
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            o.dataDir = value("--data-dir");
        } else if (a == "--seed") {
            const std::string v = value("--seed");
            std::uint32_t seed = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            // from_chars stops at the first character that does not fit, so the end check refuses
            // "12x". A sign or a number above 4294967295 sets ec.
            if (ec != std::errc() || end != v.data() + v.size()) fail("--seed needs a whole number: " + v);
            o.seed = seed;
        } else if (a == "--clock") {
            const std::string v = value("--clock");
            DateTime t;
            if (!DateTime::TryParseIso(v, t)) fail("--clock needs an ISO-8601 UTC time: " + v);
            o.clock = t;
        } else if (a == "--tz") {
            o.timeZone = value("--tz");
        } else if (a == "--script") {
            o.script = value("--script");
        } else {
            fail("unknown option: " + a);
        }
    }
    return o;
}

// The text is not derived from parse(), so a change to the options has to be made in both.
std::string EngineOptions::usage() {
    return "usage: vellicor [--headless] [--data-dir DIR] [--seed N] [--clock ISO-8601] [--tz ZONE]\n"
           "                [--script FILE|-]\n"
           "  --headless      run without a window (scripted play, tests)\n"
           "  --data-dir DIR  the persistent-data folder (default ~/.local/share/Vellicor)\n"
           "  --seed N        seed of the random generator\n"
           "  --clock ISO     start a fake clock at this UTC time (headless runs always use a fake clock)\n"
           "  --tz ZONE       the time zone of local time, e.g. Europe/Berlin\n"
           "  --script FILE   run the commands of FILE; '-' reads them from standard input as they come\n";
}

}  // namespace Engine
