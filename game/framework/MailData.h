/*
 * Defines the value that travels in a mail and its typed readers. The constructors sort their
 * argument at compile time into one variant alternative, with null handles, component pointers and
 * shared_ptrs ending up as none. is() and as() branch on the requested type and compare it with
 * what is held; enums and records carry their type_info because storage erases their class.
 * Components are held weakly, so a read may find them gone, while records and maps stay alive as
 * long as a mail holds them.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "game/framework/ISubcriber.h"
#include "game/framework/MailDataError.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Vellicor::Observer {

// Declared early because a value can contain a map of further values; the variant reaches that map
// through a shared_ptr, so the type may still be incomplete here.
class MailData;
using MailMap = std::map<std::string, MailData>;

namespace MailDataDetail {
// Recognises a component handle and exposes its class as Element, which lets the readers choose
// the handle branch.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Engine::Ref<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
// T must be fully defined wherever this is asked: from a forward declaration alone the compiler
// cannot see the base class and the answer is false.
template <class T>
constexpr bool isComponent = std::is_convertible_v<T*, Engine::Component*>;
template <class T>
constexpr bool isPlainValue = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                              std::is_same_v<T, std::string>;
// Depends on a template parameter so that the static_assert fires only when an unsupported type is
// really requested.
template <class>
constexpr bool alwaysFalse = false;
}  // namespace MailDataDetail

// The value of a mail's data or target: none, bool, int, float, text, an enum value, a weak handle to a
// scene component, a shared record of any class, or a string-keyed map. Reading it as another type than
// it holds throws MailDataError; the only conversion is none to a null handle, pointer or shared_ptr.
// Copies share records and maps (maps are never changed after construction), so copying across threads
// is safe.
class MailData {
public:
    MailData() = default;
    MailData(std::nullptr_t) {}                                    // NOLINT: none
    MailData(bool inValue) : value_(inValue) {}                    // NOLINT
    MailData(int inValue) : value_(inValue) {}                     // NOLINT
    MailData(float inValue) : value_(inValue) {}                   // NOLINT
    // Without this overload a string literal would convert to bool, since a built-in pointer
    // conversion is preferred to building a std::string.
    MailData(const char* inText) : value_(std::string(inText)) {}  // NOLINT
    MailData(std::string inText) : value_(std::move(inText)) {}    // NOLINT
    MailData(MailMap inMap);                                       // NOLINT
    MailData(std::shared_ptr<const MailMap> inMap);                // NOLINT

    // The enum's type is kept beside its number, so equal numbers from two different enums neither
    // compare equal nor read as each other.
    template <class E>
    requires std::is_enum_v<E> MailData(E inValue)  // NOLINT
        : value_(EnumValue{&typeid(E), static_cast<std::int64_t>(inValue)}) {}

    template <class T>
    requires MailDataDetail::isComponent<T> MailData(const Engine::Ref<T>& inRef)  // NOLINT
        : MailData(Engine::Ref<Engine::Component>(inRef)) {}

    // A null handle is stored as none, so isNone() holds for it; a handle whose component dies
    // later stays a component value.
    MailData(const Engine::Ref<Engine::Component>& inRef)  // NOLINT
        : value_(inRef ? Value(inRef) : Value()) {}

    // The weak handle comes from the component's own shared ownership; if no shared_ptr owns it,
    // the lock gives nothing and the value stays none.
    template <class T>
    requires MailDataDetail::isComponent<T> MailData(T* inComponent) {  // NOLINT
        if (!inComponent) return;
        if (auto shared = static_cast<Engine::Component*>(inComponent)->weak_from_this().lock())
            value_ = Engine::Ref<Engine::Component>(shared);
    }

    // A component passed by shared_ptr is still held weakly, so a queued mail does not prolong its
    // life. A MailMap is adopted without copying, so the caller must not change it afterwards. Any
    // other class becomes a shared record.
    template <class T>
    requires(std::is_class_v<T> && !std::is_const_v<T>) MailData(std::shared_ptr<T> inRecord) {  // NOLINT
        if (!inRecord) return;
        if constexpr (MailDataDetail::isComponent<T>) {
            value_ = Engine::Ref<Engine::Component>(std::shared_ptr<Engine::Component>(std::move(inRecord)));
        } else if constexpr (std::is_same_v<T, MailMap>) {
            value_ = std::shared_ptr<const MailMap>(std::move(inRecord));
        } else {
            // The subscriber must be found now, while T is known; after the conversion to void no
            // cast could recover it. A class that is neither convertible nor polymorphic cannot be
            // asked at run time and stays null.
            ISubcriber* subscriber = nullptr;
            if constexpr (std::is_convertible_v<T*, ISubcriber*>)
                subscriber = inRecord.get();
            else if constexpr (std::is_polymorphic_v<T>)
                subscriber = dynamic_cast<ISubcriber*>(inRecord.get());
            // The recorded type is the static T: a derived object passed as shared_ptr<Base> is a
            // Base record and reads back only as Base.
            value_ = Record{std::shared_ptr<void>(std::move(inRecord)), &typeid(T), subscriber};
        }
    }

    // Numbers of other types and plain pointers would otherwise slip in as int, float or bool.
    template <class T>
    requires(std::is_arithmetic_v<T> && !MailDataDetail::isPlainValue<T>) MailData(T)
    = delete;
    // Stops pointers to non-component classes from silently turning into bool.
    template <class T>
    requires(!MailDataDetail::isComponent<T> && !std::is_same_v<std::remove_cv_t<T>, char>) MailData(T*)
    = delete;

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }

    // True when the value is held as T (none only as MailData itself).
    template <class T>
    bool is() const;

    // The value as T; T is what a handler's parameter asks for.
    template <class T>
    T as() const;

    // The subscriber behind a shared record or a component, if it is one.
    ISubcriber* subscriber() const;
    bool isSubscriber() const { return subscriber() != nullptr; }

    // What is held, for messages: "none", "int", "enum BranchType", "record OfferModel", ...
    std::string kind() const;

    bool operator==(const MailData& other) const;

private:
    struct EnumValue {
        const std::type_info* type;
        std::int64_t value;
    };
    // The subscriber points into the object that `pointer` owns, so it is valid exactly as long as
    // the record is held.
    struct Record {
        std::shared_ptr<void> pointer;
        const std::type_info* type;
        ISubcriber* subscriber;
    };
    using Value = std::variant<std::monostate, bool, int, float, std::string, EnumValue,
                               Engine::Ref<Engine::Component>, Record, std::shared_ptr<const MailMap>>;

    // Being noreturn lets the branches of as() end in this call without a return value.
    [[noreturn]] void mismatch(const std::type_info& wanted) const;
    const Record* recordOf(const std::type_info& wanted) const;
    Engine::Component* liveComponent() const;
    bool holdsComponent() const { return std::holds_alternative<Engine::Ref<Engine::Component>>(value_); }

    Value value_;
};

template <class T>
bool MailData::is() const {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, MailData>) {
        return true;
    } else if constexpr (MailDataDetail::isPlainValue<U>) {
        return std::holds_alternative<U>(value_);
    } else if constexpr (std::is_same_v<U, MailMap> || std::is_same_v<U, std::shared_ptr<const MailMap>>) {
        return std::holds_alternative<std::shared_ptr<const MailMap>>(value_);
    } else if constexpr (std::is_enum_v<U>) {
        const auto* held = std::get_if<EnumValue>(&value_);
        return held && *held->type == typeid(U);
    } else if constexpr (MailDataDetail::IsRef<U>::value) {
        // A destroyed component answers false here, and so does none, although as() would return a
        // null handle for either instead of throwing.
        return dynamic_cast<typename MailDataDetail::IsRef<U>::Element*>(liveComponent()) != nullptr;
    } else if constexpr (std::is_pointer_v<U>) {
        using X = std::remove_cv_t<std::remove_pointer_t<U>>;
        if constexpr (MailDataDetail::isComponent<X>)
            return dynamic_cast<X*>(liveComponent()) != nullptr;
        else
            return recordOf(typeid(X)) != nullptr;
    } else if constexpr (MailDataDetail::IsShared<U>::value) {
        // Const is stripped first, so a record stored as shared_ptr<T> is also found when asked
        // for as shared_ptr<const T>.
        return recordOf(typeid(std::remove_cv_t<typename MailDataDetail::IsShared<U>::Element>)) != nullptr;
    } else if constexpr (std::is_class_v<U>) {
        return recordOf(typeid(U)) != nullptr;
    } else {
        static_assert(MailDataDetail::alwaysFalse<T>, "MailData cannot hold this type");
    }
}

template <class T>
T MailData::as() const {
    static_assert(!std::is_reference_v<T>, "ask for a value, a pointer or a handle");
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, MailData>) {
        return *this;
    } else if constexpr (MailDataDetail::isPlainValue<U>) {
        if (const auto* held = std::get_if<U>(&value_)) return *held;
        mismatch(typeid(U));
    } else if constexpr (std::is_same_v<U, MailMap>) {
        // Copies the whole map, and none throws; asking for shared_ptr<const MailMap> shares it
        // instead and turns none into null.
        if (const auto* held = std::get_if<std::shared_ptr<const MailMap>>(&value_)) return **held;
        mismatch(typeid(U));
    } else if constexpr (std::is_same_v<U, std::shared_ptr<const MailMap>>) {
        if (isNone()) return nullptr;
        if (const auto* held = std::get_if<std::shared_ptr<const MailMap>>(&value_)) return *held;
        mismatch(typeid(MailMap));
    } else if constexpr (std::is_enum_v<U>) {
        const auto* held = std::get_if<EnumValue>(&value_);
        // The number was stored as 64 bits and narrows back to the enum only after its type has
        // matched.
        if (held && *held->type == typeid(U)) return static_cast<U>(held->value);
        mismatch(typeid(U));
    } else if constexpr (MailDataDetail::IsRef<U>::value) {
        using X = typename MailDataDetail::IsRef<U>::Element;
        if (isNone()) return U();
        if (holdsComponent()) {
            const auto& ref = std::get<Engine::Ref<Engine::Component>>(value_);
            // Locking once keeps the component alive through both the null test and the cast.
            auto live = ref.lock();
            if (!live) return U();  // destroyed: reads as null, as every handle does
            if (auto typed = std::dynamic_pointer_cast<X>(live)) return U(typed);
        }
        // Reached by a live component of another class as well as by a value that is no component
        // at all.
        mismatch(typeid(X));
    } else if constexpr (std::is_pointer_v<U>) {
        using X = std::remove_cv_t<std::remove_pointer_t<U>>;
        // The returned pointer owns nothing: a handler that needs the object beyond the call
        // should ask for a handle or a shared_ptr.
        if (isNone()) return nullptr;
        if constexpr (MailDataDetail::isComponent<X>) {
            if (holdsComponent()) {
                Engine::Component* live = liveComponent();
                if (!live) return nullptr;
                if (auto* typed = dynamic_cast<X*>(live)) return typed;
            }
        } else {
            if (const Record* record = recordOf(typeid(X))) return static_cast<X*>(record->pointer.get());
        }
        mismatch(typeid(X));
    } else if constexpr (MailDataDetail::IsShared<U>::value) {
        using X = typename MailDataDetail::IsShared<U>::Element;
        if (isNone()) return U();
        // The result shares ownership with the mail, so the record can outlive it. The static cast
        // from void is sound because recordOf matched the very type it was stored as.
        if (const Record* record = recordOf(typeid(std::remove_cv_t<X>)))
            return std::static_pointer_cast<X>(record->pointer);
        mismatch(typeid(std::remove_cv_t<X>));
    } else if constexpr (std::is_class_v<U>) {
        // Reading by value copies the record, so changes to the result do not reach other holders.
        if (const Record* record = recordOf(typeid(U))) return *static_cast<const U*>(record->pointer.get());
        mismatch(typeid(U));
    } else {
        static_assert(MailDataDetail::alwaysFalse<T>, "MailData cannot hold this type");
    }
}

}  // namespace Vellicor::Observer
