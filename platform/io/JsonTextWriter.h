#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/io/JsonRecord.h"

namespace Engine::Json::detail {

// Writes a record's JSON text straight into a string, with no tree in between. The text is the one the
// DOM's compact dump prints for the same record, byte for byte: keys in declared order, the same
// number forms and the same string escapes (invalid UTF-8 as U+FFFD).
class TextWriter {
public:
    template <class M>
    static std::string text(const M& record) {
        TextWriter writer;
        writer.value(record);
        writer.out_.resize(writer.used_);
        return std::move(writer.out_);
    }

private:
    TextWriter() { out_.resize(4096); }

    template <class M>
    void value(const M& v) {
        if constexpr (std::is_same_v<M, bool>) {
            put(v ? std::string_view("true") : std::string_view("false"));
        } else if constexpr (std::is_enum_v<M>) {
            value(static_cast<std::underlying_type_t<M>>(v));
        } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>) {
            integer(static_cast<std::int64_t>(v));
        } else if constexpr (std::is_integral_v<M>) {
            integer(static_cast<std::uint64_t>(v));
        } else if constexpr (std::is_same_v<M, float>) {
            number(writableFloat(v));
        } else if constexpr (std::is_same_v<M, double>) {
            number(writableDouble(v));
        } else if constexpr (std::is_same_v<M, std::string>) {
            string(v);
        } else if constexpr (IsVector<M>::value || IsArray<M>::value) {
            sequence(v);
        } else if constexpr (IsStringMap<M>::value) {
            map(v);
        } else if constexpr (Record<M>) {
            record(v);
        } else {
            static_assert(unsupported<M>, "this type cannot be written as JSON");
        }
    }

    // The `fields` visitor of one object: a comma before every member but the first.
    class Members {
    public:
        explicit Members(TextWriter& writer) : writer_(writer) {}
        template <class M>
        void operator()(std::string_view name, const M& member) {
            writer_.key(name, first_);
            first_ = false;
            writer_.value(member);
        }

    private:
        TextWriter& writer_;
        bool first_ = true;
    };

    // The text grows in out_, whose bytes from used_ on are room still to fill: writing is a copy, with
    // no size bookkeeping in the string.
    char* room(std::size_t bytes) {
        if (out_.size() - used_ < bytes) grow(bytes);
        return out_.data() + used_;
    }
    void grow(std::size_t bytes);
    void put(char c) {
        *room(1) = c;
        ++used_;
    }
    void put(std::string_view s) {
        std::memcpy(room(s.size()), s.data(), s.size());
        used_ += s.size();
    }

    template <class I>
    void integer(I n) {
        char* first = room(24);
        used_ = static_cast<std::size_t>(std::to_chars(first, first + 24, n).ptr - out_.data());
    }

    void number(double value);
    void string(std::string_view text);
    // ,"name": in one go; names rarely need escapes.
    void key(std::string_view name, bool first);
    void escaped(std::string_view text);

    template <class M>
    void sequence(const M& items) {
        put('[');
        bool first = true;
        for (const auto& item : items) {
            if (!first) put(',');
            first = false;
            value(item);
        }
        put(']');
    }

    template <class M>
    void map(const M& items) {
        put('{');
        bool first = true;
        for (const auto& [name, item] : items) {
            key(name, first);
            first = false;
            value(item);
        }
        put('}');
    }

    template <class M>
    void record(const M& item) {
        put('{');
        Members members(*this);
        // One non-const `fields` list serves both directions; the writer only reads the members it is
        // handed, so casting away const here never modifies the record.
        const_cast<M&>(item).fields(members);
        put('}');
    }

    std::string out_;
    std::size_t used_ = 0;
};

}  // namespace Engine::Json::detail
