/*
 * Null-tolerant wrappers for switching scene objects and writing texts; only setActiveTrue needs a
 * real object.
 */
#include "game/board/GOU.h"

#include "platform/ui/Text.h"

Engine::GameObject& GOU::setActiveTrue(Engine::GameObject& inObject) {
    inObject.SetActive(true);
    return inObject;
}

void GOU::setActive(const Engine::Ref<Engine::GameObject>& inObject, bool inValue) {
    // An object already in the wanted state is left alone, so repeated calls cost no SetActive.
    if (Engine::GameObject* object = inObject.get(); object && object->activeSelf() != inValue)
        object->SetActive(inValue);
}

// Looks at the whole hierarchy: an object switched on under a hidden parent counts as inactive.
bool GOU::isActive(const Engine::Ref<Engine::GameObject>& inObject) {
    const Engine::GameObject* object = inObject.get();
    return object && object->activeInHierarchy();
}

void GOU::setText(const Engine::Ref<Engine::Text>& inText, std::string inValue) {
    if (Engine::Text* text = inText.get()) text->setText(std::move(inValue));
}
