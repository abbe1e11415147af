/*
 * Passes log lines through one spdlog logger whose sinks can change while the program runs. The
 * logger, its console sink and the optional file sink sit in one shared state built on first use,
 * and the public calls take its mutex before they write or swap sinks. A fatal error is written
 * and flushed before the program aborts.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    // Kept while the console is switched off too, so that setConsole(true) can attach the same
    // sink again.
    std::shared_ptr<spdlog::sinks::sink> console;
    std::shared_ptr<spdlog::sinks::sink> file;
    std::mutex mutex;

    LogState() {
        console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        console->set_pattern("[%H:%M:%S.%e] %l: %v");
        logger = std::make_shared<spdlog::logger>("vellicor", console);
        logger->set_level(spdlog::level::info);
        // Each line of level info or above is flushed at once, so it is not lost in a buffer if
        // the program crashes.
        logger->flush_on(spdlog::level::info);
    }
};

// The logger outlives every other static so that late destructors can still log.
LogState& state() {
    static auto* s = std::make_unique<LogState>().release();  // intentionally never destroyed
    return *s;
}

// The caller must hold the state's mutex. A null `old` only adds, a null `next` only removes.
void replaceSink(const std::shared_ptr<spdlog::sinks::sink>& old, std::shared_ptr<spdlog::sinks::sink> next) {
    auto& s = state();
    auto& sinks = s.logger->sinks();
    if (old) std::erase(sinks, old);
    if (next) sinks.push_back(std::move(next));
}

}  // namespace

// One lock around writing and around sink changes: spdlog's sink list itself is not guarded.
void Log::info(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.logger->info(text);
}
void Log::warning(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.logger->warn(text);
}
void Log::error(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.logger->error(text);
}

void Log::fatal(std::string_view text) {
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        s.logger->error(text);
        const auto& sinks = s.logger->sinks();
        if (std::find(sinks.begin(), sinks.end(), s.console) == sinks.end())
            std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
        s.logger->flush();
    }
    // abort() need not write out buffered C streams, so they are flushed first.
    std::fflush(nullptr);
    std::abort();
}

bool Log::openFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    try {
        // A few files of a megabyte: a game started every day never fills the disk with its log.
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, FILE_BYTES, FILE_COUNT);
        file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] %l: %v");
        // The new sink exists by now: if opening it throws, the previous file stays attached.
        replaceSink(s.file, file);
        s.file = file;
        return true;
    } catch (const std::exception& e) {
        // Goes to the logger directly, since Log::error would lock the mutex already held here.
        s.logger->error("cannot open log file {}: {}", path, e.what());
        return false;
    }
}

void Log::closeFile() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    replaceSink(s.file, nullptr);
    s.file = nullptr;
}

void Log::setConsole(bool enabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Removing before adding keeps the console attached once, even when it is enabled twice.
    replaceSink(s.console, enabled ? s.console : nullptr);
}

void Log::addSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Nothing is removed first, so a sink added twice gets each line twice; removeSink then takes
    // out both entries.
    replaceSink(nullptr, std::move(sink));
}

void Log::removeSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    replaceSink(sink, nullptr);
}

}  // namespace Engine
