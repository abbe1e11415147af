#pragma once

#include <cstddef>

#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace spdlog::sinks {
class sink;
}

namespace Engine {

// The game's log: information, warning and error lines. Lines go to standard error, to the log file
// once one is opened, and to every attached sink (tests and the script driver capture through them).
class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);

    template <class... A>
    static void info(fmt::format_string<A...> f, A&&... args) {
        info(std::string_view(fmt::format(f, std::forward<A>(args)...)));
    }
    template <class... A>
    static void warning(fmt::format_string<A...> f, A&&... args) {
        warning(std::string_view(fmt::format(f, std::forward<A>(args)...)));
    }
    template <class... A>
    static void error(fmt::format_string<A...> f, A&&... args) {
        error(std::string_view(fmt::format(f, std::forward<A>(args)...)));
    }

    // A broken rule of the program: logs the line as an error, also on standard error when the console
    // is off (the reason must reach whoever ran it), and stops the program.
    [[noreturn]] static void fatal(std::string_view text);
    template <class... A>
    [[noreturn]] static void fatal(fmt::format_string<A...> f, A&&... args) {
        fatal(std::string_view(fmt::format(f, std::forward<A>(args)...)));
    }

    // Also writes every line to this file (appending). Once it holds FILE_BYTES it is renamed with ".1"
    // before its extension ("vellicor.1.log"; older ones move up to FILE_COUNT, the oldest is dropped).
    // Returns false when it cannot be opened.
    static bool openFile(const std::string& path);
    // Stops writing to the file.
    static void closeFile();
    static constexpr std::size_t FILE_BYTES = 1024 * 1024;
    static constexpr std::size_t FILE_COUNT = 3;
    static void setConsole(bool enabled);

    static void addSink(std::shared_ptr<spdlog::sinks::sink> sink);
    static void removeSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
};

}  // namespace Engine
