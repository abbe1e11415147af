#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/io/JsonRecord.h"
#include "platform/io/JsonTape.h"

namespace Engine::Json::detail {

// Reads a parsed tape into a record with the rules of the DOM reader, value for value and skip for skip:
// fields in declared order, each from the last of its keys in the text, unknown keys never looked at.
class TapeReader {
public:
    TapeReader(const Tape& tape, const Skips& skips) : tape_(tape), skips_(skips) { slots_.reserve(256); }

    template <class M>
    bool decode(std::size_t at, M& value, const Path& path) {
        using Kind = Tape::Kind;
        if constexpr (std::is_same_v<M, bool>) {
            if (tape_.kind(at) != Kind::Boolean) return wrongType(at, path, "boolean");
            value = tape_.boolean(at);
            return true;
        } else if constexpr (std::is_enum_v<M>) {
            auto raw = static_cast<std::underlying_type_t<M>>(value);
            if (!integer(at, raw, path)) return false;
            value = static_cast<M>(raw);
            return true;
        } else if constexpr (std::is_integral_v<M>) {
            return integer(at, value, path);
        } else if constexpr (std::is_floating_point_v<M>) {
            if (!isNumber(at)) return wrongType(at, path, "number");
            if constexpr (std::is_same_v<M, float>) {
                value = readableFloat(tape_.number(at));
            } else {
                static_assert(std::is_same_v<M, double>, "long double fields are not supported");
                value = readableDouble(tape_.number(at));
            }
            return true;
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (tape_.kind(at) != Kind::String) return wrongType(at, path, "string");
            value.assign(tape_.string(at));
            return true;
        } else if constexpr (IsVector<M>::value || IsArray<M>::value) {
            return sequence(at, value, path);
        } else if constexpr (IsStringMap<M>::value) {
            return map(at, value, path);
        } else if constexpr (Record<M>) {
            return record(at, value, path);
        } else {
            static_assert(unsupported<M>, "this type cannot be read from JSON");
        }
    }

private:
    // A field of a record being read: its name and where its value is on the tape.
    struct Slot {
        std::string_view name;
        std::size_t value = none;
    };
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    // Lists a record's field names as slots.
    class Names {
    public:
        explicit Names(std::vector<Slot>& slots) : slots_(slots) {}
        template <class M>
        void operator()(std::string_view name, M&) {
            slots_.push_back({name, none});
        }

    private:
        std::vector<Slot>& slots_;
    };

    // Reads every field whose slot found a value. A `fields` list that names other fields the second
    // time round (it depends on what it has read) is served by looking each name up in the object.
    class Fields {
    public:
        Fields(TapeReader& reader, std::size_t object, std::size_t first, std::size_t end, const Path& path)
            : reader_(reader), object_(object), slot_(first), end_(end), path_(path) {}
        template <class M>
        void operator()(std::string_view name, M& member) {
            // By index: reading a nested record adds slots and may move them.
            const std::size_t at = slot_++;
            const std::size_t value = at < end_ && sameName(reader_.slots_[at].name, name)
                                          ? reader_.slots_[at].value
                                          : reader_.lastMember(object_, name);
            if (value != none) reader_.decode(value, member, path_.child(name));
        }

    private:
        TapeReader& reader_;
        std::size_t object_;
        std::size_t slot_;
        std::size_t end_;
        const Path& path_;
    };

    bool isNumber(std::size_t at) const {
        const auto kind = tape_.kind(at);
        return kind == Tape::Kind::Unsigned || kind == Tape::Kind::Signed || kind == Tape::Kind::Float;
    }

    bool wrongType(std::size_t at, const Path& path, std::string_view expected) const {
        skips_.wrongType(path, expected, tape_.typeName(at));
        return false;
    }

    bool refused(std::size_t at, const Path& path, std::string_view reason) const {
        skips_.add(path, std::string(reason) + tape_.numberText(at));
        return false;
    }

    template <class I>
    bool integer(std::size_t at, I& value, const Path& path) {
        switch (tape_.kind(at)) {
            case Tape::Kind::Unsigned:
                return fitsInteger(tape_.unsignedNumber(at), value) || refused(at, path, "out of range: ");
            case Tape::Kind::Signed:
                return fitsInteger(tape_.signedNumber(at), value) || refused(at, path, "out of range: ");
            case Tape::Kind::Float: {
                const double d = tape_.floatNumber(at);
                if (std::trunc(d) != d) return refused(at, path, "not an integer: ");
                return fitsInteger(d, value) || refused(at, path, "out of range: ");
            }
            default:
                return wrongType(at, path, "integer");
        }
    }

    template <class M>
    bool sequence(std::size_t at, M& value, const Path& path) {
        if (tape_.kind(at) != Tape::Kind::Array) return wrongType(at, path, "array");
        const std::size_t count = tape_.count(at);
        if constexpr (!IsVector<M>::value) {
            elements(
                at, std::min(value.size(), count), [&](std::size_t i) -> auto& { return value[i]; }, path);
        } else if constexpr (std::is_same_v<typename M::value_type, bool>) {
            M out;
            out.reserve(count);
            std::size_t element = at + 1;
            for (std::size_t i = 0; i < count; ++i, element = tape_.next(element)) {
                bool item = false;
                decode(element, item, path.element(i));
                out.push_back(item);
            }
            value = std::move(out);
        } else {
            M out;
            out.reserve(count);
            // Reserved: no element moves while a later one is read.
            elements(
                at, count, [&](std::size_t) -> auto& { return out.emplace_back(); }, path);
            value = std::move(out);
        }
        return true;
    }

    // Reads the first `count` elements of an array into element(i). The field names of record elements
    // are listed once for all of them.
    template <class Element>
    void elements(std::size_t at, std::size_t count, Element element, const Path& path) {
        using Item = std::remove_reference_t<decltype(element(0))>;
        std::size_t first = none;
        std::size_t end = 0;
        std::size_t item = at + 1;
        for (std::size_t i = 0; i < count; ++i, item = tape_.next(item)) {
            Item& target = element(i);
            if constexpr (Record<Item>) {
                if (tape_.kind(item) != Tape::Kind::Object) {
                    wrongType(item, path.element(i), "object");
                    continue;
                }
                if (first == none) {
                    first = listNames(target);
                    end = slots_.size();
                }
                members(item, target, first, end, path.element(i));
            } else {
                decode(item, target, path.element(i));
            }
        }
        if (first != none) slots_.resize(first);
    }

    template <class M>
    bool map(std::size_t at, M& value, const Path& path);

    template <class M>
    bool record(std::size_t at, M& value, const Path& path) {
        if (tape_.kind(at) != Tape::Kind::Object) return wrongType(at, path, "object");
        const std::size_t first = listNames(value);
        members(at, value, first, slots_.size(), path);
        slots_.resize(first);
        return true;
    }

    // Appends the record's field names as slots; returns the first one's index.
    template <class M>
    std::size_t listNames(M& value) {
        const std::size_t first = slots_.size();
        Names names(slots_);
        value.fields(names);
        return first;
    }

    // Reads an object into a record whose field names are the slots [first, end).
    template <class M>
    void members(std::size_t at, M& value, std::size_t first, std::size_t end, const Path& path) {
        for (std::size_t i = first; i < end; ++i)
            slots_[i].value = none;
        std::size_t key = at + 1;
        std::size_t expected = first;
        for (std::size_t i = 0; i < tape_.count(at); ++i, key = tape_.next(key + 1)) {
            const std::size_t field = find(first, end, tape_.string(key), expected);
            if (field == none) continue;
            slots_[field].value = key + 1;
            expected = field + 1;
        }
        Fields fields(*this, at, first, end, path);
        value.fields(fields);
    }

    // The value of the last member named `name`, as a lookup in the DOM finds it.
    std::size_t lastMember(std::size_t object, std::string_view name) const {
        std::size_t found = none;
        std::size_t key = object + 1;
        for (std::size_t i = 0; i < tape_.count(object); ++i, key = tape_.next(key + 1))
            if (tape_.string(key) == name) found = key + 1;
        return found;
    }

    // The slot named `key`, trying `expected` first: texts usually list the fields in declared order.
    std::size_t find(std::size_t first, std::size_t end, std::string_view key, std::size_t expected) const {
        if (expected < end && slots_[expected].name == key) return expected;
        for (std::size_t i = first; i < end; ++i)
            if (slots_[i].name == key) return i;
        return none;
    }

    // Names handed by the same `fields` list are the same literal; anything else is compared by text.
    static bool sameName(std::string_view a, std::string_view b) {
        return (a.data() == b.data() && a.size() == b.size()) || a == b;
    }

    const Tape& tape_;
    const Skips& skips_;
    std::vector<Slot> slots_;  // the fields of every record being read, outermost first
};

template <class M>
bool TapeReader::map(std::size_t at, M& value, const Path& path) {
    if (tape_.kind(at) != Tape::Kind::Object) return wrongType(at, path, "object");
    // Each distinct key once, where it first appears, with the value of its last appearance. A key the
    // map holds as equivalent to an earlier, different one is read and then dropped, as in the DOM.
    struct Entry {
        std::string_view key;
        typename M::iterator element;
        std::size_t value;
    };
    M out;
    std::vector<Entry> entries;
    entries.reserve(tape_.count(at));
    std::size_t key = at + 1;
    for (std::size_t i = 0; i < tape_.count(at); ++i, key = tape_.next(key + 1)) {
        const std::string_view name = tape_.string(key);
        const auto [element, inserted] = out.try_emplace(std::string(name));
        if (!inserted) {
            const auto same =
                std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == name; });
            if (same != entries.end()) {
                same->value = key + 1;
                continue;
            }
        }
        entries.push_back({name, inserted ? element : out.end(), key + 1});
    }
    for (const Entry& entry : entries) {
        if (entry.element != out.end()) {
            decode(entry.value, entry.element->second, path.child(entry.key));
        } else {
            typename M::mapped_type dropped{};
            decode(entry.value, dropped, path.child(entry.key));
        }
    }
    value = std::move(out);
    return true;
}

}  // namespace Engine::Json::detail
