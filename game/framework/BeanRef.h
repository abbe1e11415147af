#pragma once

#include <cassert>
#include <concepts>
#include <memory>
#include <type_traits>

#include "game/framework/BeanTable.h"
#include "platform/core/Component.h"

namespace Vellicor::Bean {

// A handle to one bean: the object as its declaring class, its table, and its identity (the most
// derived object, so a bean is the same bean whatever pointer it was registered through). Handles of
// shared records own them; handles of components and other objects do not.
class BeanRef {
public:
    BeanRef() = default;

    template <class T>
    static BeanRef of(T* inBean) {
        static_assert(!std::is_const_v<T>, "beans are registered through non-const pointers");
        BeanRef ref;
        if (!inBean) return ref;
        ref.object_ = inBean;
        ref.identity_ = identityOf(inBean);
        ref.table_ = &tableOf<T>();
        if constexpr (std::is_convertible_v<T*, Engine::Component*>) {
            ref.component_ = inBean;
            ref.life_ = static_cast<Engine::Component*>(inBean)->weak_from_this();
            ref.tracked_ = !ref.life_.expired();
        }
        return ref;
    }

    template <class T>
    static BeanRef of(std::shared_ptr<T> inBean) {
        // A component belongs to its object, never to the container.
        if constexpr (std::is_convertible_v<T*, Engine::Component*>) {
            return of(inBean.get());
        } else {
            BeanRef ref = of(inBean.get());
            if (!ref) return ref;
            ref.life_ = inBean;
            ref.tracked_ = true;
            ref.owner_ = std::move(inBean);
            return ref;
        }
    }

    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const BeanRef& other) const { return identity_ == other.identity_; }

    void* object() const { return object_; }
    const void* identity() const { return identity_; }
    const BeanTable& table() const { return *table_; }
    const std::shared_ptr<void>& owner() const { return owner_; }
    Engine::Component* component() const { return component_; }

    // Keeps the bean alive for the length of a call; a tracked bean that has died locks to null.
    std::shared_ptr<void> lock() const { return life_.lock(); }
    bool tracked() const { return tracked_; }
    const std::weak_ptr<void>& life() const { return life_; }

private:
    template <class T>
    static const void* identityOf(T* inBean) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(inBean);
        else
            return static_cast<const void*>(inBean);
    }

    template <class T>
    static const BeanTable& tableOf() {
        if constexpr (requires {
                          { T::beanTable() } -> std::same_as<const BeanTable&>;
                      }) {
            const BeanTable& table = T::beanTable();
            assert(table.type() == typeid(T) && "each bean class declares its own beanTable()");
            return table;
        } else {
            // Records without declarations provide their own class and nothing else.
            static const BeanTable table = BeanTable::of<T>();
            return table;
        }
    }

    void* object_ = nullptr;
    const void* identity_ = nullptr;
    const BeanTable* table_ = nullptr;
    std::shared_ptr<void> owner_;
    std::weak_ptr<void> life_;
    bool tracked_ = false;
    Engine::Component* component_ = nullptr;
};

}  // namespace Vellicor::Bean
