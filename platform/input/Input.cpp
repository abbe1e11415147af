/*
 * Queues pointer, key, text and scroll events and turns them into per-frame state. beginFrame
 * clears what belonged to the previous frame, passes the queue through apply in arrival order and
 * rebuilds the touch list. beginFixedStep rebuilds that list again and restarts the measuring of
 * movement.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace Engine {

void Input::pointerDown(int id, Vector2 screen) {
    queue_.push_back({{PointerEvent::Down, id, screen}});
}
void Input::pointerMove(int id, Vector2 screen) {
    queue_.push_back({{PointerEvent::Move, id, screen}});
}
void Input::pointerUp(int id, Vector2 screen) {
    queue_.push_back({{PointerEvent::Up, id, screen}});
}

void Input::keyDown(KeyCode key) {
    Queued q{};
    q.isPointer = false;
    q.key = key;
    queue_.push_back(q);
}

void Input::textInput(const std::string& utf8) {
    Queued q{};
    q.isPointer = false;
    q.key = KeyCode::F3;  // unused for text
    q.text = utf8.empty() ? std::string() : utf8;
    q.isScroll = false;
    queue_.push_back(q);
    // Key value -1 marks the entry as text; apply tells text from a key press by it alone.
    queue_.back().key = static_cast<KeyCode>(-1);
}

void Input::scroll(Vector2 screen, float amount) {
    Queued q{};
    q.isPointer = false;
    q.isScroll = true;
    q.scroll = amount;
    // Borrows the pointer's position field; with isPointer false the entry does not join the
    // frame's pointer events.
    q.pointer.position = screen;
    queue_.push_back(q);
}

void Input::setScreenSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// Null when the id has no touch. The result points into pointers_ and is good only until that
// vector changes.
Input::Pointer* Input::pointer(int id) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

void Input::apply(const Queued& e) {
    if (e.isScroll) {
        scrollAmount_ += e.scroll;
        scrollPosition_ = e.pointer.position;
        return;
    }
    if (!e.isPointer) {
        if (static_cast<int>(e.key) == -1) {
            inputString_ += e.text;
        } else {
            keys_.push_back(e.key);
        }
        return;
    }
    const PointerEvent& p = e.pointer;
    frameEvents_.push_back(p);
    Pointer* existing = pointer(p.id);
    switch (p.kind) {
        case PointerEvent::Down:
            if (!existing) {
                // Both positions start equal, so a new touch has no movement to report.
                pointers_.push_back({p.id, p.position, p.position, true, false});
            } else {
                existing->position = p.position;
                existing->ended = false;
            }
            if (p.id == 0) mouseHeld_ = mouseDown_ = true;
            break;
        case PointerEvent::Move:
            // A move without a touch creates none, but the event is still listed and
            // mousePosition_ still follows pointer 0.
            if (existing) existing->position = p.position;
            break;
        case PointerEvent::Up:
            if (existing) {
                existing->position = p.position;
                // Only marked here, so that readers see the Ended phase during this frame; the
                // next beginFrame removes the touch.
                existing->ended = true;
            }
            if (p.id == 0) {
                mouseHeld_ = false;
                mouseUp_ = true;
            }
            break;
    }
    if (p.id == 0) mousePosition_ = p.position;
}

void Input::beginFrame() {
    // Fingers lifted in the previous frame are gone now.
    std::erase_if(pointers_, [](const Pointer& p) { return p.ended; });
    for (auto& p : pointers_)
        p.began = false;
    frameEvents_.clear();
    keys_.clear();
    inputString_.clear();
    mouseDown_ = mouseUp_ = false;
    scrollAmount_ = 0;
    // A press and release queued for the same frame still count as a down in this frame and an up
    // in the next one, so no tap is lost.
    while (!queue_.empty()) {
        const Queued e = queue_.front();
        // The events behind the held-back Up wait too, which keeps their order. The next frame
        // clears mouseDown_ and goes on from the Up.
        if (e.isPointer && e.pointer.kind == PointerEvent::Up && mouseDown_ && e.pointer.id == 0) break;
        queue_.pop_front();
        apply(e);
    }
    rebuildTouches();
}

void Input::beginFixedStep() {
    // Rebuilt before the positions are stored: after a move from x 100 to 130, the first step sees
    // a delta of 30 and a second step in the same frame sees 0. Over frames without a fixed step
    // the movement adds up.
    rebuildTouches();
    for (auto& p : pointers_) {
        p.lastStepPosition = p.position;
    }
}

void Input::rebuildTouches() {
    touches_.clear();
    for (const auto& p : pointers_) {
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        t.deltaPosition = p.position - p.lastStepPosition;
        // The order matters: an ended touch counts as Ended even if it also moved in this frame.
        t.phase = p.ended                              ? TouchPhase::Ended
                  : p.began                            ? TouchPhase::Began
                  : t.deltaPosition == Vector2::zero() ? TouchPhase::Stationary
                                                       : TouchPhase::Moved;
        touches_.push_back(t);
    }
}

bool Input::GetKeyDown(KeyCode key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

}  // namespace Engine
