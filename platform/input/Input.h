#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen. Positions are screen pixels from the bottom-left corner, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous fixed step
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape, Return, Backspace, F3 };

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

// Touches, mouse and keys of the running engine. Back-ends and scripts queue events; they take effect
// at the start of the next frame, so every component of a frame sees the same state. The mouse is
// touch 0; Escape is the phone's back key.
class Input {
public:
    // Fed by back-ends and scripts.
    void pointerDown(int id, Vector2 screen);
    void pointerMove(int id, Vector2 screen);
    void pointerUp(int id, Vector2 screen);
    void keyDown(KeyCode key);
    void textInput(const std::string& utf8);
    void scroll(Vector2 screen, float amount);
    void setScreenSize(int width, int height);
    void setSafeArea(Rect area) { safeArea_ = area; }

    // Called by the runtime: at the start of each frame, and before each fixed step.
    void beginFrame();
    void beginFixedStep();

    // Read by the game.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
    Vector2 mousePosition() const { return mousePosition_; }
    bool GetKeyDown(KeyCode key) const;
    const std::string& inputString() const { return inputString_; }
    float scrollAmount() const { return scrollAmount_; }
    Vector2 scrollPosition() const { return scrollPosition_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    Rect safeArea() const {
        return safeArea_.width > 0 ? safeArea_ : Rect{0, 0, float(width_), float(height_)};
    }

    // Pointer events of this frame, in order, for the routers of scene pointers and UI.
    struct PointerEvent {
        enum Kind { Down, Move, Up } kind;
        int id;
        Vector2 position;
    };
    const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }

private:
    struct Pointer {
        int id;
        Vector2 position;
        Vector2 lastStepPosition;
        bool began = false;
        bool ended = false;
    };
    struct Queued {
        PointerEvent pointer;
        bool isPointer = true;
        KeyCode key = KeyCode::Escape;
        std::string text;
        bool isScroll = false;
        float scroll = 0;
    };
    void apply(const Queued& e);
    Pointer* pointer(int id);
    void rebuildTouches();

    std::deque<Queued> queue_;
    std::vector<PointerEvent> frameEvents_;
    std::vector<Pointer> pointers_;
    std::vector<Touch> touches_;
    std::vector<KeyCode> keys_;
    std::string inputString_;
    Vector2 mousePosition_;
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    float scrollAmount_ = 0;
    Vector2 scrollPosition_;
    int width_ = 540, height_ = 960;
    Rect safeArea_;
};

}  // namespace Engine
