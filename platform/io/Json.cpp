#include "platform/io/Json.h"

#include <charconv>

#include <fmt/format.h>

namespace Engine::Json {
namespace detail {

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

void Skips::wrongType(const Path& path, std::string_view expected, const Value& got) const {
    add(path, fmt::format("expected {}, got {}", expected, got.type_name()));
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

std::optional<Value> parse(std::string_view text, ReadReport* report) {
    // The depth is checked on the text first: nothing deeper than a record ever needs is built at all.
    if (deeperThan(text, maxDepth)) {
        if (report) report->error = fmt::format("nested deeper than {} levels", maxDepth);
        return std::nullopt;
    }
    try {
        return Value::parse(text);
    } catch (const Value::exception& e) {
        if (report) report->error = e.what();
        return std::nullopt;
    }
}

}  // namespace detail

std::optional<std::map<std::string, std::string>> readObjectAsMap(std::string_view text) {
    const auto json = detail::parse(text, nullptr);
    if (!json || !json->is_object()) return std::nullopt;
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : json->items()) {
        out[key] = value.is_string() ? value.get<std::string>()
                                     : value.dump(-1, ' ', false, Value::error_handler_t::replace);
    }
    return out;
}

}  // namespace Engine::Json
