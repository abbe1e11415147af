#pragma once

#include <functional>
#include <iosfwd>
#include <map>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class Backend;
class FakeClock;
class GameObject;
class LogCapture;
class Runtime;

// A command of a script failed; its message becomes the answer "error: <message>".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The small command language of scripted play. Each command line gets an answer: the command's
// output lines, then "ok" or "error: <reason>", flushed at once so another program can drive a running
// game step by step.
class ScriptDriver {
public:
    using Args = std::vector<std::string>;
    // Writes its output lines to `out`; throws ScriptError on failure.
    using Command = std::function<void(ScriptDriver& driver, const Args& args, std::ostream& out)>;

    // `clock` is the runtime's clock when it is a fake one (null otherwise: clock commands then fail).
    ScriptDriver(Runtime& runtime, Backend& backend, FakeClock* clock);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    void addCommand(const std::string& name, Command command);

    // Runs one line and writes its answer; blank lines and lines starting with '#' get none.
    // Returns false once the script has asked to quit.
    bool execute(const std::string& line, std::ostream& out);
    // Runs lines until "quit" or the end of the input. With stopOnError, the first failing command
    // ends the run. Returns true when no command failed.
    bool run(std::istream& in, std::ostream& out, bool stopOnError);

    Runtime& runtime() { return runtime_; }
    Backend& backend() { return backend_; }
    FakeClock* clock() { return clock_; }
    void runFrames(int count);
    bool quitRequested() const { return quit_; }

    // What `dump` adds about an object beyond its name, state and position (UI controls add theirs).
    using DumpExtra = std::function<void(GameObject& object, nlohmann::ordered_json& out)>;
    void addDumpExtra(DumpExtra extra) { dumpExtras_.push_back(std::move(extra)); }
    const std::vector<DumpExtra>& dumpExtras() const { return dumpExtras_; }

    static Args split(const std::string& line);
    // Throws unless the time (UTC seconds) lies in the years 1970 to 9999.
    static void refuseOutsideYears(double unixSeconds);
    // A decimal number as scripts write it: an optional sign, digits and an optional fraction. Hex,
    // exponents, infinities and trailing text are refused.
    static double toNumber(const std::string& text, const char* what);
    // A whole count in decimal digits, 0 to `limit`.
    static long long toCount(const std::string& text, const char* what, long long limit);

    // The most one command runs: about 46 hours of frames. A larger count is refused, not cut.
    static constexpr long long MAX_FRAMES = 10'000'000;
    static constexpr double MAX_SECONDS = static_cast<double>(MAX_FRAMES) / 60.0;
    // The fake clock stays inside the years 1970 to 9999.
    static constexpr double MAX_CLOCK_SECONDS = 253'402'300'799.0;  // 9999-12-31 23:59:59 UTC

private:
    void addBuiltins();

    Runtime& runtime_;
    Backend& backend_;
    FakeClock* clock_;
    std::unique_ptr<LogCapture> log_;
    std::map<std::string, Command> commands_;
    std::vector<DumpExtra> dumpExtras_;
    bool quit_ = false;
    bool lastFailed_ = false;
};

}  // namespace Engine
