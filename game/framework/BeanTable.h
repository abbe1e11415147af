#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/framework/Inject.h"
#include "game/framework/Mail.h"
#include "game/framework/TypeName.h"

namespace Vellicor::Bean {

namespace BeanTableDetail {
template <class F>
struct MemberFunction;
template <class R, class K, class... A>
struct MemberFunction<R (K::*)(A...)> {
    using Class = K;
    using Parameters = std::tuple<std::remove_cvref_t<A>...>;
    static constexpr std::size_t arity = sizeof...(A);
};
template <class R, class K, class... A>
struct MemberFunction<R (K::*)(A...) const> : MemberFunction<R (K::*)(A...)> {};
template <class R, class K, class... A>
struct MemberFunction<R (K::*)(A...) noexcept> : MemberFunction<R (K::*)(A...)> {};
template <class R, class K, class... A>
struct MemberFunction<R (K::*)(A...) const noexcept> : MemberFunction<R (K::*)(A...)> {};
}  // namespace BeanTableDetail

// What one bean class declares, once and statically: the types it provides (its own class first, then
// its interfaces), its injected fields and its mail handlers, each entry working on a pointer to that
// class. A class includes its base's table after its own entries; the base's interfaces come along,
// the base class itself does not.
class BeanTable {
public:
    // From a pointer to the table's class to a pointer to another type (a base, an interface).
    using Cast = std::function<void*(void*)>;
    using Invoke = std::function<void(void* self, const Observer::Mail& mail,
                                      const std::optional<Observer::MailData>& fixed)>;
    struct Provided {
        std::type_index type;
        Cast cast;
    };
    struct Injected {
        std::type_index type;
        std::function<InjectBase&(void* self)> slot;
    };
    struct Handler {
        Observer::MailEnum mail;
        std::optional<Observer::MailData> fixed;  // a given 0 is a fixed argument; only "none given" is not
        Invoke call;
    };

    template <class C>
    class Builder;
    template <class C>
    static Builder<C> of();

    std::type_index type() const { return type_; }
    const std::string& name() const { return name_; }
    const std::vector<Provided>& provided() const { return provided_; }
    const std::vector<Injected>& injected() const { return injected_; }
    const std::vector<Handler>& handlers() const { return handlers_; }

    // self as a pointer to inType, or null when this class does not provide inType.
    void* castTo(void* self, std::type_index inType) const {
        for (const Provided& p : provided_)
            if (p.type == inType) return p.cast(self);
        return nullptr;
    }

private:
    BeanTable(std::type_index inType, std::string inName) : type_(inType), name_(std::move(inName)) {}

    std::type_index type_;
    std::string name_;
    std::vector<Provided> provided_;
    std::vector<Injected> injected_;
    std::vector<Handler> handlers_;
};

// Chains the declarations of class C; converting it to a BeanTable puts C's own entries before those of
// the bases it includes.
template <class C>
class BeanTable::Builder {
public:
    Builder() : own_(typeid(C), typeName(typeid(C))), inherited_(typeid(C), std::string()) {
        own_.provided_.push_back({typeid(C), [](void* self) { return self; }});
    }

    template <class I>
    Builder&& provides() && {
        static_assert(std::is_base_of_v<I, C>, "a bean provides only interfaces it implements");
        own_.provided_.push_back({typeid(I), [](void* self) -> void* { return upcast<I>(self); }});
        return std::move(*this);
    }

    template <class M, class T>
    Builder&& inject(Inject<T> M::*inField) && {
        static_assert(std::is_base_of_v<M, C>, "the field belongs to this class or a base");
        own_.injected_.push_back(
            {typeid(T), [inField](void* self) -> InjectBase& { return upcast<M>(self)->*inField; }});
        return std::move(*this);
    }

    template <auto Method>
    Builder&& handle(Observer::MailEnum inMail) && {
        own_.handlers_.push_back({inMail, std::nullopt, &invoke<Method>});
        return std::move(*this);
    }

    template <auto Method>
    Builder&& handle(Observer::MailEnum inMail, Observer::MailData inFixedArgument) && {
        own_.handlers_.push_back({inMail, std::move(inFixedArgument), &invoke<Method>});
        return std::move(*this);
    }

    template <class B>
    Builder&& base() && {
        static_assert(std::is_base_of_v<B, C> && !std::is_same_v<B, C>, "base() names a base class");
        const BeanTable& table = B::beanTable();
        for (const Provided& p : table.provided_) {
            if (p.type == table.type_) continue;
            inherited_.provided_.push_back(
                {p.type, [cast = p.cast](void* self) { return cast(upcast<B>(self)); }});
        }
        for (const Injected& i : table.injected_)
            inherited_.injected_.push_back(
                {i.type, [slot = i.slot](void* self) -> InjectBase& { return slot(upcast<B>(self)); }});
        for (const Handler& h : table.handlers_) {
            inherited_.handlers_.push_back(
                {h.mail, h.fixed, [call = h.call](void* self, const Observer::Mail& mail, const auto& fixed) {
                     call(upcast<B>(self), mail, fixed);
                 }});
        }
        return std::move(*this);
    }

    operator BeanTable() && {  // NOLINT: ends the chain
        append(own_.provided_, inherited_.provided_);
        append(own_.injected_, inherited_.injected_);
        append(own_.handlers_, inherited_.handlers_);
        return std::move(own_);
    }

private:
    template <class T>
    static T* upcast(void* self) {
        return static_cast<T*>(static_cast<C*>(self));
    }

    template <class E>
    static void append(std::vector<E>& to, std::vector<E>& from) {
        for (E& e : from)
            to.push_back(std::move(e));
        from.clear();
    }

    // Calls Method by its parameter count: () ; (fixed argument or else data) ; (fixed argument, data)
    // or else (data, target). Each argument is read as the parameter's type; a mismatch throws.
    template <auto Method>
    static void invoke(void* self, const Observer::Mail& mail,
                       const std::optional<Observer::MailData>& fixed) {
        using F = BeanTableDetail::MemberFunction<decltype(Method)>;
        using K = typename F::Class;
        static_assert(std::is_base_of_v<K, C>, "the handler belongs to this class or a base");
        static_assert(F::arity <= 2, "a handler takes at most two parameters");
        K* object = upcast<K>(self);
        if constexpr (F::arity == 0) {
            (object->*Method)();
        } else {
            const Observer::MailData& first = fixed ? *fixed : mail.data;
            auto a = first.as<std::tuple_element_t<0, typename F::Parameters>>();
            if constexpr (F::arity == 1) {
                (object->*Method)(std::move(a));
            } else {
                const Observer::MailData& second = fixed ? mail.data : mail.target;
                auto b = second.as<std::tuple_element_t<1, typename F::Parameters>>();
                (object->*Method)(std::move(a), std::move(b));
            }
        }
    }

    BeanTable own_;
    BeanTable inherited_;
};

template <class C>
BeanTable::Builder<C> BeanTable::of() {
    return Builder<C>();
}

}  // namespace Vellicor::Bean
