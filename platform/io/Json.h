#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/io/JsonRecord.h"
#include "platform/io/JsonTape.h"
#include "platform/io/JsonTapeReader.h"
#include "platform/io/JsonTextWriter.h"

// Plain records and their JSON text.
//
// A record lists its saved fields once, in the order they are written:
//
//     struct Wallet {
//         int coins = 0;
//         std::vector<Item> items;
//         template <class V> void fields(V& v) { v("coins", coins); v("items", items); }
//     };
//
// Supported field types: bool, integers, float, double, std::string, enums (as integers), records with
// `fields`, std::vector, std::array and std::map<std::string, X> of any of these.
//
// Reading overwrites the fields present in the text, ignores unknown keys and keeps absent fields.
// Vectors and maps are replaced whole, each element starting from its own defaults; a std::array is read
// element by element in place (elements beyond the text's array keep their values, extra ones are
// ignored). A value of the wrong type or out of the field's range is skipped and listed in the report.
// Each name appears once in a record's list.
//
// write and read stream between the record and the text; toJson and fromJson do the same through a
// tree, for callers that compose JSON values, and give the same results.
namespace Engine::Json {

using Value = nlohmann::ordered_json;

namespace detail {

// The tree path, for callers that compose JSON values: every read and write of a text streams instead.
std::optional<Value> parse(std::string_view text, ReadReport* report);

template <class M>
Value encode(const M& value);

class ObjectWriter {
public:
    explicit ObjectWriter(Value& out) : out_(out) {}
    template <class M>
    void operator()(std::string_view name, const M& member) {
        out_[std::string(name)] = encode(member);
    }

private:
    Value& out_;
};

template <class M>
Value encode(const M& value) {
    if constexpr (std::is_same_v<M, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<M>) {
        return encode(static_cast<std::underlying_type_t<M>>(value));
    } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<M>) {
        return static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_same_v<M, float>) {
        return writableFloat(value);
    } else if constexpr (std::is_same_v<M, double>) {
        return writableDouble(value);
    } else if constexpr (std::is_same_v<M, std::string>) {
        return value;
    } else if constexpr (IsVector<M>::value || IsArray<M>::value) {
        Value out = Value::array();
        for (const auto& element : value)
            out.push_back(encode(element));
        return out;
    } else if constexpr (IsStringMap<M>::value) {
        Value out = Value::object();
        for (const auto& [key, element] : value)
            out[key] = encode(element);
        return out;
    } else if constexpr (Record<M>) {
        Value out = Value::object();
        ObjectWriter writer(out);
        // One non-const `fields` list serves both directions; the writer only reads the members it is
        // handed, so casting away const here never modifies the record.
        const_cast<M&>(value).fields(writer);
        return out;
    } else {
        static_assert(unsupported<M>, "this type cannot be written as JSON");
    }
}

template <class I>
bool fitsInteger(const Value& json, I& out) {
    if (json.is_number_unsigned()) return fitsInteger(json.get<std::uint64_t>(), out);
    if (json.is_number_integer()) return fitsInteger(json.get<std::int64_t>(), out);
    return fitsInteger(json.get<double>(), out);
}

inline void wrongType(const Skips& skips, const Path& path, std::string_view expected, const Value& got) {
    skips.wrongType(path, expected, got.type_name());
}

template <class M>
bool decode(const Value& json, M& value, const Path& path, const Skips& skips);

class ObjectReader {
public:
    ObjectReader(const Value& object, const Path& path, const Skips& skips)
        : object_(object), path_(path), skips_(skips) {}
    template <class M>
    void operator()(std::string_view name, M& member) {
        const auto found = object_.find(name);
        if (found == object_.end()) return;
        decode(*found, member, path_.child(name), skips_);
    }

private:
    const Value& object_;
    const Path& path_;
    const Skips& skips_;
};

template <class I>
bool decodeInteger(const Value& json, I& value, const Path& path, const Skips& skips) {
    if (!json.is_number()) {
        wrongType(skips, path, "integer", json);
        return false;
    }
    if (json.is_number_float() && std::trunc(json.get<double>()) != json.get<double>()) {
        skips.add(path, "not an integer: " + json.dump());
        return false;
    }
    if (!fitsInteger(json, value)) {
        skips.add(path, "out of range: " + json.dump());
        return false;
    }
    return true;
}

template <class M>
bool decodeSequence(const Value& json, M& value, const Path& path, const Skips& skips) {
    if (!json.is_array()) {
        wrongType(skips, path, "array", json);
        return false;
    }
    if constexpr (IsVector<M>::value) {
        M out;
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename M::value_type element{};
            decode(json[i], element, path.element(i), skips);
            out.push_back(std::move(element));
        }
        value = std::move(out);
    } else {
        const std::size_t count = std::min(value.size(), json.size());
        for (std::size_t i = 0; i < count; ++i)
            decode(json[i], value[i], path.element(i), skips);
    }
    return true;
}

template <class M>
bool decodeMap(const Value& json, M& value, const Path& path, const Skips& skips) {
    if (!json.is_object()) {
        wrongType(skips, path, "object", json);
        return false;
    }
    M out;
    for (const auto& [key, item] : json.items()) {
        typename M::mapped_type element{};
        decode(item, element, path.child(key), skips);
        out.emplace(key, std::move(element));
    }
    value = std::move(out);
    return true;
}

template <class M>
bool decode(const Value& json, M& value, const Path& path, const Skips& skips) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!json.is_boolean()) {
            wrongType(skips, path, "boolean", json);
            return false;
        }
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<M>) {
        auto raw = static_cast<std::underlying_type_t<M>>(value);
        if (!decodeInteger(json, raw, path, skips)) return false;
        value = static_cast<M>(raw);
        return true;
    } else if constexpr (std::is_integral_v<M>) {
        return decodeInteger(json, value, path, skips);
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!json.is_number()) {
            wrongType(skips, path, "number", json);
            return false;
        }
        if constexpr (std::is_same_v<M, float>) {
            value = readableFloat(json.get<double>());
        } else {
            static_assert(std::is_same_v<M, double>, "long double fields are not supported");
            value = readableDouble(json.get<double>());
        }
        return true;
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!json.is_string()) {
            wrongType(skips, path, "string", json);
            return false;
        }
        value = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<M>::value || IsArray<M>::value) {
        return decodeSequence(json, value, path, skips);
    } else if constexpr (IsStringMap<M>::value) {
        return decodeMap(json, value, path, skips);
    } else if constexpr (Record<M>) {
        if (!json.is_object()) {
            wrongType(skips, path, "object", json);
            return false;
        }
        ObjectReader reader(json, path, skips);
        value.fields(reader);
        return true;
    } else {
        static_assert(unsupported<M>, "this type cannot be read from JSON");
    }
}

}  // namespace detail

template <class T>
Value toJson(const T& record) {
    static_assert(detail::Record<T>, "a record needs a fields(v) member template");
    return detail::encode(record);
}

// Compact text, keys in declared order. Invalid UTF-8 in strings is written as U+FFFD. Streamed: the
// same text as toJson(record).dump(-1, ' ', false, Value::error_handler_t::replace), without the tree.
template <class T>
std::string write(const T& record) {
    static_assert(detail::Record<T>, "a record needs a fields(v) member template");
    return detail::TextWriter::text(record);
}

// False (record untouched) when `json` is not an object.
template <class T>
bool fromJson(const Value& json, T& record, ReadReport* report = nullptr) {
    static_assert(detail::Record<T>, "a record needs a fields(v) member template");
    if (!json.is_object()) {
        if (report) report->error = std::string("not a JSON object but ") + json.type_name();
        return false;
    }
    const detail::Path root;
    detail::decode(json, record, root, detail::Skips(report));
    return true;
}

// False (record untouched) when the text does not parse, is not an object or is nested too deep. The
// record is touched only after the whole text has parsed, so a failed read never leaves it half-read.
// Reads with the same rules and the same report as parse + fromJson, without building the tree.
template <class T>
bool read(std::string_view text, T& record, ReadReport* report = nullptr) {
    static_assert(detail::Record<T>, "a record needs a fields(v) member template");
    if (report) *report = {};
    const auto tape = detail::Tape::parse(text, report ? &report->error : nullptr);
    if (!tape) return false;
    if (tape->kind(0) != detail::Tape::Kind::Object) {
        if (report) report->error = "not a JSON object but " + std::string(tape->typeName(0));
        return false;
    }
    const detail::Skips skips(report);
    detail::TapeReader(*tape, skips).decode(0, record, detail::Path{});
    return true;
}

// True when `read` would accept the text as a whole: it parses and is nested no deeper than maxDepth.
bool isValid(std::string_view text);

template <class T>
bool equal(const T& a, const T& b) {
    return write(a) == write(b);
}

// A JSON object as a dictionary of texts: string values as they are, others as their compact JSON text.
std::optional<std::map<std::string, std::string>> readObjectAsMap(std::string_view text);

}  // namespace Engine::Json
