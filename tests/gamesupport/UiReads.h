#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// What the UI tests read off controls, and how their parameterised cases are named.
namespace UiReads {

// A label's text, or "<unbound>" when the reference is empty (so a test names the fault).
inline std::string textOf(const Engine::Ref<Engine::Text>& inText) {
    return inText ? inText->text() : "<unbound>";
}

// Whether an object is bound and switched on itself.
inline bool shown(const Engine::Ref<Engine::GameObject>& inObject) {
    return inObject && inObject->activeSelf();
}

// A case's `name` as a test name: letters and digits, everything else an underscore.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& inInfo) {
    std::string name = inInfo.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

}  // namespace UiReads
