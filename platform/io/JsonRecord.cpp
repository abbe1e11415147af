#include "platform/io/JsonRecord.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine::Json::detail {

std::string Path::text() const {
    std::vector<const Path*> chain;
    for (const Path* p = this; p && p->parent; p = p->parent)
        chain.push_back(p);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Path& p = **it;
        if (p.isIndex) {
            out += fmt::format("[{}]", p.index);
        } else {
            if (!out.empty()) out += '.';
            out += p.key;
        }
    }
    return out;
}

void Skips::add(const Path& path, std::string reason) const {
    if (report_) report_->skipped.push_back(path.text() + ": " + reason);
}

void Skips::wrongType(const Path& path, std::string_view expected, std::string_view got) const {
    if (report_) add(path, fmt::format("expected {}, got {}", expected, got));
}

namespace {

template <class F>
F saturate(F value) {
    if (std::isnan(value)) return F(0);
    if (std::isinf(value))
        return value > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
    return value;
}

}  // namespace

double writableFloat(float value) {
    const float f = saturate(value);
    // The shortest text that reads back as this float, carried as the double it spells, so the JSON
    // writer prints "0.1" rather than every digit of the float's exact value.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, f);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    // Going text -> double -> float rounds twice; keep the exact value in the rare case that loses it.
    return static_cast<float>(shortest) == f ? shortest : static_cast<double>(f);
}

double writableDouble(double value) {
    return saturate(value);
}

float readableFloat(double value) {
    const double d = saturate(value);
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
    if (d < std::numeric_limits<float>::lowest()) return std::numeric_limits<float>::lowest();
    return static_cast<float>(d);
}

double readableDouble(double value) {
    return saturate(value);
}

char* writeNumber(char* first, double value) {
    // The library's own formatter, so that streamed texts match the DOM's dump digit for digit.
    return nlohmann::detail::to_chars(first, first + numberRoom, value);
}

bool deeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace Engine::Json::detail
