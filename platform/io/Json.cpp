#include "platform/io/Json.h"

#include <fmt/format.h>

namespace Engine::Json {
namespace detail {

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

bool isValid(std::string_view text) {
    return detail::Tape::parse(text, nullptr).has_value();
}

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
