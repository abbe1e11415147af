/*
 * Answers the untyped questions about a mail value: which subscriber it hides, how messages name
 * it, whether two are equal, and which record or live component lies beneath a typed read. The
 * templates in the header choose the branch and call mismatch when nothing fits, which takes its
 * wording from kind().
 */
#include "game/framework/MailData.h"

#include <fmt/format.h>

#include "game/framework/TypeName.h"

namespace Vellicor::Observer {

MailData::MailData(MailMap inMap) : value_(std::make_shared<const MailMap>(std::move(inMap))) {}

// A null map becomes none, because as() and operator== dereference a held map without checking it.
MailData::MailData(std::shared_ptr<const MailMap> inMap) {
    if (inMap) value_ = std::move(inMap);
}

// A record's subscriber was worked out at construction; a component is cast on each call, and a
// destroyed one locks to null, which dynamic_cast passes through as null.
ISubcriber* MailData::subscriber() const {
    if (const auto* record = std::get_if<Record>(&value_)) return record->subscriber;
    const auto* ref = std::get_if<Engine::Ref<Engine::Component>>(&value_);
    if (!ref) return nullptr;
    // Held while cast: posting threads ask this too.
    const auto live = ref->lock();
    return dynamic_cast<ISubcriber*>(live.get());
}

std::string MailData::kind() const {
    struct Describe {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool) const { return "bool"; }
        std::string operator()(int) const { return "int"; }
        std::string operator()(float) const { return "float"; }
        std::string operator()(const std::string&) const { return "string"; }
        std::string operator()(const EnumValue& v) const { return "enum " + typeName(*v.type); }
        std::string operator()(const Engine::Ref<Engine::Component>& ref) const {
            const auto live = ref.lock();
            if (!live) return "destroyed component";
            const Engine::Component& component = *live;
            return "component " + typeName(typeid(component));
        }
        std::string operator()(const Record& r) const { return "record " + typeName(*r.type); }
        std::string operator()(const std::shared_ptr<const MailMap>&) const { return "map"; }
    };
    return std::visit(Describe{}, value_);
}

// Comparing the indexes first guarantees that each std::get in Same finds its alternative; int 1
// and float 1.0f are therefore unequal. Records are equal only when they are the same object,
// while maps are compared entry by entry.
bool MailData::operator==(const MailData& other) const {
    if (value_.index() != other.value_.index()) return false;
    struct Same {
        const Value& other;
        bool operator()(std::monostate) const { return true; }
        bool operator()(bool v) const { return v == std::get<bool>(other); }
        bool operator()(int v) const { return v == std::get<int>(other); }
        bool operator()(float v) const { return v == std::get<float>(other); }
        bool operator()(const std::string& v) const { return v == std::get<std::string>(other); }
        bool operator()(const EnumValue& v) const {
            const auto& o = std::get<EnumValue>(other);
            return *v.type == *o.type && v.value == o.value;
        }
        bool operator()(const Engine::Ref<Engine::Component>& v) const {
            return v == std::get<Engine::Ref<Engine::Component>>(other);
        }
        bool operator()(const Record& v) const { return v.pointer == std::get<Record>(other).pointer; }
        bool operator()(const std::shared_ptr<const MailMap>& v) const {
            return *v == *std::get<std::shared_ptr<const MailMap>>(other);
        }
    };
    return std::visit(Same{other.value_}, value_);
}

void MailData::mismatch(const std::type_info& wanted) const {
    // Text is named by hand to agree with kind(): reading an int as text gives "MailData holds
    // int, not string".
    const std::string name = wanted == typeid(std::string) ? std::string("string") : typeName(wanted);
    throw MailDataError(fmt::format("MailData holds {}, not {}", kind(), name));
}

// Only the exact stored type matches, not a base class, because the pointer was erased to void and
// can be cast back only to that type.
const MailData::Record* MailData::recordOf(const std::type_info& wanted) const {
    const auto* record = std::get_if<Record>(&value_);
    return record && *record->type == wanted ? record : nullptr;
}

// Null means either no component held or a destroyed one; holdsComponent() tells the two apart.
Engine::Component* MailData::liveComponent() const {
    const auto* ref = std::get_if<Engine::Ref<Engine::Component>>(&value_);
    return ref ? ref->get() : nullptr;
}

}  // namespace Vellicor::Observer
