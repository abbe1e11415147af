/*
 * Keeps log lines in memory through a sink that is attached to the log for as long as the capture
 * object lives. Readers get copies made under the sink's mutex, so lines arriving later do not
 * change them.
 */
#include "platform/log/LogCapture.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "platform/log/Log.h"

namespace Engine {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> snapshot() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        // With five lines stored and `taken_` at 3, this returns the last two; all five stay
        // visible to lines().
        std::vector<std::string> out(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
        taken_ = lines_.size();
        return out;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
        // The mark must fall with the list, or the next take() would start past its end.
        taken_ = 0;
    }

protected:
    // base_sink already holds `mutex_` here, so locking it again would deadlock.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const char* level = msg.level == spdlog::level::warn  ? "warning"
                            : msg.level >= spdlog::level::err ? "error"
                                                              : "info";
        lines_.push_back(
            fmt::format("{}: {}", level, std::string_view(msg.payload.data(), msg.payload.size())));
    }
    void flush_() override {}

private:
    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    Log::addSink(sink_);
}
LogCapture::~LogCapture() {
    // Otherwise the logger's shared pointer would keep the sink alive and collecting.
    Log::removeSink(sink_);
}

std::vector<std::string> LogCapture::lines() const {
    return sink_->snapshot();
}
std::vector<std::string> LogCapture::take() {
    return sink_->take();
}
void LogCapture::clear() {
    sink_->clear();
}

bool LogCapture::contains(const std::string& fragment) const {
    const auto all = lines();
    return std::any_of(all.begin(), all.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

}  // namespace Engine
