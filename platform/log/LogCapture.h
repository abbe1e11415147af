#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Collects log lines while it lives, as "<level>: <text>" (level: info, warning, error).
// Thread-safe: lines may arrive from any thread.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // The lines since the previous call to take().
    std::vector<std::string> take();
    bool contains(const std::string& fragment) const;
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace Engine
