/*
 * Reads script lines, finds the command named by the first word in a table and writes its output
 * followed by "ok" or an error line. The constructor fills the table with the built-ins and then
 * with the input commands; more can be added later. Commands get the driver itself and use it to
 * reach the runtime and to run frames. Two flags link a command to the reading loop: quit_ ends
 * it, and lastFailed_ tells run that execute answered with an error.
 */
#include "platform/driver/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>

#include "platform/backend/Backend.h"
#include "platform/core/Runtime.h"
#include "platform/driver/InputCommands.h"
#include "platform/log/LogCapture.h"
#include "platform/time/Clock.h"

namespace Engine {

ScriptDriver::ScriptDriver(Runtime& runtime, Backend& backend, FakeClock* clock)
    : runtime_(runtime), backend_(backend), clock_(clock), log_(std::make_unique<LogCapture>()) {
    addBuiltins();
    addInputCommands(*this);
}

// Defined here because the unique_ptr needs the full LogCapture type to delete it, and the header
// only declares that type.
ScriptDriver::~ScriptDriver() = default;

// A name already in the table is replaced, so a later registration wins over a built-in.
void ScriptDriver::addCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

// Splits at whitespace with no quoting, so an argument, such as an object path, cannot contain a
// blank.
ScriptDriver::Args ScriptDriver::split(const std::string& line) {
    Args out;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, with at most one '.' among them and at least one digit.
bool isDecimal(std::string_view text) {
    // "5." and ".5" pass, "." has no digit, and "1.2.3" fails at its second point.
    bool digit = false, point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            digit = true;
        } else {
            return false;
        }
    }
    return digit;
}

}  // namespace

double ScriptDriver::toNumber(const std::string& text, const char* what) {
    const std::string_view unsigned_ =
        !text.empty() && (text[0] == '-' || text[0] == '+') ? std::string_view(text).substr(1) : text;
    // The spelling is checked first because from_chars alone would take "inf" and "nan". One sign
    // has been cut off by now, so "+-5" is refused here too.
    if (isDecimal(unsigned_)) {
        double v = 0.0;
        // from_chars reads a leading '-' itself but not a '+', which is stepped over.
        const auto [end, error] = std::from_chars(text.data() + (text[0] == '+' ? 1 : 0),
                                                  text.data() + text.size(), v, std::chars_format::fixed);
        if (error == std::errc() && end == text.data() + text.size() && std::isfinite(v)) return v;
    }
    throw ScriptError(std::string("not a number for ") + what + ": " + text);
}

long long ScriptDriver::toCount(const std::string& text, const char* what, long long limit) {
    long long n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars would accept "-3"; asking for digits throughout keeps n at 0 or above.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
    if (!digits || error != std::errc() || end != text.data() + text.size())
        throw ScriptError(std::string("not a whole number for ") + what + ": " + text);
    if (n > limit)
        throw ScriptError(std::string(what) + " above " + std::to_string(limit) + " refused: " + text);
    return n;
}

// The quit flags are tested before each frame, so a quit raised during a frame lets that frame
// finish and stops the next. Running fewer frames than asked is not reported.
void ScriptDriver::runFrames(int count) {
    for (int i = 0; i < count && !runtime_.quitRequested() && !backend_.quitRequested(); ++i)
        runtime_.frame(backend_);
}

bool ScriptDriver::execute(const std::string& line, std::ostream& out) {
    const Args words = split(line);
    if (words.empty() || words.front().starts_with('#')) return !quit_;
    const auto it = commands_.find(words.front());
    // Only ScriptError becomes an answer; other exceptions leave execute. Output written before
    // the throw stays in front of the error line.
    try {
        if (it == commands_.end()) throw ScriptError("unknown command: " + words.front());
        it->second(*this, Args(words.begin() + 1, words.end()), out);
        out << "ok\n";
    } catch (const ScriptError& e) {
        out << "error: " << e.what() << "\n";
        lastFailed_ = true;
    }
    out.flush();
    return !quit_;
}

bool ScriptDriver::run(std::istream& in, std::ostream& out, bool stopOnError) {
    bool allOk = true;
    // quit_ is tested before getline, so no line after "quit" is taken from the input.
    for (std::string line; !quit_ && std::getline(in, line);) {
        lastFailed_ = false;
        execute(line, out);
        if (lastFailed_) {
            allOk = false;
            if (stopOnError) break;
        }
    }
    return allOk;
}

void ScriptDriver::refuseOutsideYears(double unixSeconds) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(unixSeconds >= 0.0 && unixSeconds <= MAX_CLOCK_SECONDS))
        throw ScriptError("the clock stays within the years 1970 to 9999");
}

void ScriptDriver::addBuiltins() {
    auto needArgs = [](const Args& a, std::size_t n, const char* usage) {
        if (a.size() != n) throw ScriptError(std::string("usage: ") + usage);
    };
    addCommand("frames", [needArgs](ScriptDriver& d, const Args& a, std::ostream&) {
        needArgs(a, 1, "frames N");
        // The cast to int loses nothing because toCount has capped the value at MAX_FRAMES.
        d.runFrames(static_cast<int>(toCount(a[0], "frames", MAX_FRAMES)));
    });
    addCommand("seconds", [needArgs](ScriptDriver& d, const Args& a, std::ostream&) {
        needArgs(a, 1, "seconds S");
        const double s = toNumber(a[0], "seconds");
        if (s < 0) throw ScriptError("seconds needs a value >= 0");
        if (s > MAX_SECONDS) throw ScriptError("seconds above " + std::to_string(MAX_SECONDS) + " refused");
        // Counted in the frames' own unscaled time, so a window's real-time frames last as long as
        // headless ones (a little float slack keeps 60 frames of 1/60 s at one second).
        const double end = d.runtime().time().unscaledTime + s - 1e-6;
        // The quit tests are repeated here because runFrames runs nothing once a quit is
        // requested: the time would stand still and the loop would not end. For 0 seconds the end
        // already lies in the past and no frame runs.
        while (d.runtime().time().unscaledTime < end && !d.runtime().quitRequested() &&
               !d.backend().quitRequested())
            d.runFrames(1);
    });
    addCommand("clock", [](ScriptDriver& d, const Args& a, std::ostream& out) {
        if (!d.clock()) throw ScriptError("the clock is not a fake clock");
        if (a.size() == 1 && a[0].starts_with('+')) {
            // toNumber accepts a sign of its own, so "++5" and "+-5" are turned away by hand; this
            // form never moves the clock back.
            const std::string by = a[0].substr(1);
            if (by.starts_with('+') || by.starts_with('-'))
                throw ScriptError("not a number for clock +S: " + by);
            const double to = d.clock()->unixSeconds() + toNumber(by, "clock +S");
            // Checked before set, so a refused time leaves the clock as it was.
            refuseOutsideYears(to);
            d.clock()->set(to);
        } else if (a.size() == 2 && a[0] == "set") {
            DateTime t;
            if (!DateTime::TryParseIso(a[1], t)) throw ScriptError("not an ISO-8601 UTC time: " + a[1]);
            refuseOutsideYears(t.UnixSeconds());
            d.clock()->set(t);
        } else if (!a.empty()) {
            throw ScriptError("usage: clock +S | clock set ISO | clock");
        }
        out << d.clock()->utcNow().ToIso() << "Z\n";
    });
    addCommand("scene", [](ScriptDriver& d, const Args& a, std::ostream& out) {
        if (a.size() == 2 && a[0] == "load") {
            if (!d.runtime().hasScene(a[1])) throw ScriptError("no scene named " + a[1]);
            d.runtime().loadScene(a[1]);
            // The new scene's objects start on the frame after it is built.
            d.runFrames(1);
        } else if (!a.empty()) {
            throw ScriptError("usage: scene | scene load NAME");
        }
        // Looked up after the frame, which may itself have changed the scene.
        Scene* s = d.runtime().activeScene();
        out << (s ? s->name() : std::string("none")) << "\n";
    });
    addCommand("log", [needArgs](ScriptDriver& d, const Args& a, std::ostream& out) {
        needArgs(a, 0, "log");
        for (const auto& l : d.log_->take())
            out << l << "\n";
    });
    addCommand("quit", [](ScriptDriver& d, const Args&, std::ostream&) {
        d.quit_ = true;
        d.runtime().quit();
    });
}

}  // namespace Engine
