/*
 * Turns each event into one compact JSON line and appends it to the file under a mutex, so lines
 * from different threads do not mix. The file is opened anew for each event, which lets logging
 * resume by itself once a path becomes writable again.
 */
#include "platform/sdk/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

#include "platform/log/Log.h"

namespace Engine {

namespace {

// The ordered JSON type keeps name, type and value in the order they are set here.
nlohmann::ordered_json parameterOf(const AnalyticsParameter& parameter) {
    nlohmann::ordered_json out;
    out["name"] = parameter.name;
    std::visit(
        [&out](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            // The last branch takes whatever is neither string nor integer, so a new alternative
            // in the variant needs its own case or it is labelled "double".
            if constexpr (std::is_same_v<V, std::string>)
                out["type"] = "string";
            else if constexpr (std::is_same_v<V, std::int64_t>)
                out["type"] = "int";
            else
                out["type"] = "double";
            out["value"] = value;
        },
        parameter.value);
    return out;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::string path, Now now) : path_(std::move(path)), now_(std::move(now)) {}

std::string LocalAnalytics::lineOf(double time, std::string_view service, std::string_view name,
                                   const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line;
    line["time"] = time;
    line["service"] = service;
    line["name"] = name;
    // Set explicitly so that an event without parameters is written with [] and not null.
    line["parameters"] = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& parameter : parameters)
        line["parameters"].push_back(parameterOf(parameter));
    // Texts from outside (a social name, a link) may hold broken UTF-8; they are written replaced.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void LocalAnalytics::logEvent(std::string_view service, std::string_view name,
                              const std::vector<AnalyticsParameter>& parameters) {
    const std::lock_guard lock(mutex_);
    // The clock is read with the mutex held, so lines are appended in the order their times were
    // taken. now_ must not call logEvent(), as the mutex is not recursive. Without a clock the
    // time is 0.
    const std::string line = lineOf(now_ ? now_() : 0.0, service, name, parameters);
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (out) out.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Flushing pushes the buffered text out now, so that a write error shows in the stream state
    // tested next.
    if (out) out.flush();
    if (out) {
        // A success rearms the message, so a later outage is logged once again.
        failureLogged_ = false;
        return;
    }
    if (!failureLogged_)
        Log::error("Analytics: cannot write \"{}\"; events are dropped until it can be written", path_);
    failureLogged_ = true;
}

}  // namespace Engine
