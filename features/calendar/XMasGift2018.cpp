/*
 * Switches its object off at start and again on enabling, so activating it does not last.
 */
#include "features/calendar/XMasGift2018.h"

#include "platform/core/GameObject.h"

void XMasGift2018::Start() {
    gameObject().SetActive(false);
}

void XMasGift2018::OnEnable() {
    gameObject().SetActive(false);
}
