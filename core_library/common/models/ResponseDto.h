#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core_library/common/models/ErrorDto.h"
#include "platform/io/Json.h"

namespace com::tamblix::common::models {

// The backend's reply envelope. The payload T is a text or a record with `fields`.
template <class T>
struct ResponseDto {
    std::string status;
    std::optional<T> data;  // absent when the reply had none, or one of the wrong shape
    std::vector<ErrorDto> errorDto;

    // Members by name: unknown ones are ignored, missing or ill-typed ones keep their defaults. Text
    // that is not a JSON object gives the empty envelope.
    static ResponseDto read(std::string_view text) {
        ResponseDto out;
        const auto json = Engine::Json::detail::parse(text, nullptr);
        if (!json || !json->is_object()) return out;
        if (const auto status = json->find("status"); status != json->end() && status->is_string())
            out.status = status->get<std::string>();
        if (const auto data = json->find("data"); data != json->end()) out.data = payload(*data);
        if (const auto errors = json->find("errorDto"); errors != json->end() && errors->is_array()) {
            for (const auto& element : *errors) {
                ErrorDto error;
                if (Engine::Json::fromJson(element, error)) out.errorDto.push_back(std::move(error));
            }
        }
        return out;
    }

private:
    static std::optional<T> payload(const Engine::Json::Value& json) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_string()) return json.get<std::string>();
            return std::nullopt;
        } else {
            T record{};
            if (!Engine::Json::fromJson(json, record)) return std::nullopt;
            return record;
        }
    }
};

}  // namespace com::tamblix::common::models
