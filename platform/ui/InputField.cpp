/*
 * Edits a UTF-8 string at a caret and keeps the label, the placeholder and the listeners in step
 * with it. Sets from code go through set, and typed text through processKeyboard to insert and
 * backspace. These change the text and the caret first, then the label, and send the notice last,
 * so listeners see a finished state. An edit runs from onSelect to endEdit, and editing_ marks it.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Runtime.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace Engine {
namespace {

// Filters out characters such as backspace (0x08) and newline (0x0A), which processKeyboard
// handles by key instead. The character must not be empty, as front() needs a byte to read.
bool isControl(const std::string& character) {
    const auto c = static_cast<unsigned char>(character.front());
    return character.size() == 1 && (c < 0x20 || c == 0x7F);
}

}  // namespace

int InputField::length() const {
    return static_cast<int>(Utf8::length(text_));
}

void InputField::set(const std::string& value, bool notify) {
    const std::string limited =
        characterLimit_ > 0 ? Utf8::truncate(value, static_cast<std::size_t>(characterLimit_)) : value;
    if (limited == text_) return;
    text_ = limited;
    // A shorter text pulls the caret back to its end; otherwise it stays at the same character
    // count.
    caret_ = std::min(caret_, length());
    updateLabel();
    if (notify) sendValueChanged();
}

void InputField::setCharacterLimit(int value) {
    characterLimit_ = std::max(0, value);
    // Setting the current text again cuts it to the new limit, and sends a notice only if that
    // shortened it.
    setText(text_);
}

void InputField::setCaretPosition(int value) {
    caret_ = std::clamp(value, 0, length());
}

void InputField::MoveTextEnd() {
    caret_ = length();
}

void InputField::setTextComponent(Ref<Text> label) {
    label_ = std::move(label);
    updateLabel();
}

void InputField::setPlaceholder(Ref<Graphic> placeholder) {
    placeholder_ = std::move(placeholder);
    updateLabel();
}

void InputField::updateLabel() {
    if (Text* label = label_.get()) label->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::sendValueChanged() {
    if (notifying_) {
        // A listener changed the text: the running notice starts over with it.
        changedDuringNotice_ = true;
        return;
    }
    // Keeps the field alive if a listener drops the last other reference to it. It is declared
    // before reset, so the flag is cleared while the field still exists.
    auto keep = shared_from_this();
    notifying_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{notifying_};
    for (int round = 0; round < kMaxNoticeRounds; ++round) {
        changedDuringNotice_ = false;
        // A copy, because a listener may change text_ while the event is still passing the value
        // on. If a listener turns "a" into "b" in the first round, the second round sends "b".
        const std::string value = text_;
        onValueChanged.InvokeUntil([this] { return changedDuringNotice_; }, value);
        if (!changedDuringNotice_) return;
    }
    Log::error(
        "InputField {}: value-changed listeners kept changing the text; stopped after {} rounds at \"{}\"",
        name(), kMaxNoticeRounds, text_);
}

void InputField::insert(const std::string& character) {
    if (characterLimit_ > 0 && length() >= characterLimit_) return;
    // The caret counts characters but the string is indexed in bytes: after one two-byte
    // character, caret 1 is byte 2.
    const std::size_t at = Utf8::byteOffset(text_, static_cast<std::size_t>(caret_));
    text_.insert(at, character);
    ++caret_;
    updateLabel();
    sendValueChanged();
}

void InputField::backspace() {
    if (caret_ <= 0) return;
    const std::size_t from = Utf8::byteOffset(text_, static_cast<std::size_t>(caret_ - 1));
    const std::size_t to = Utf8::byteOffset(text_, static_cast<std::size_t>(caret_));
    text_.erase(from, to - from);
    --caret_;
    updateLabel();
    sendValueChanged();
}

void InputField::processKeyboard(const Input& input) {
    if (!editing_ || !IsActive() || !IsInteractable()) return;
    auto keep = shared_from_this();
    for (const std::string& c : Utf8::characters(input.inputString())) {
        // A listener may end the edit (or deactivate the field) between characters.
        if (!editing_) return;
        if (!isControl(c)) insert(c);
    }
    // editing_ is tested again before each key, since the listeners called by the step before may
    // have ended the edit.
    if (editing_ && input.GetKeyDown(KeyCode::Backspace)) backspace();
    if (editing_ && input.GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::DeactivateInputField() {
    // Clearing the selection leads to onDeselect and from there to endEdit. The direct call serves
    // a field that is not the selected object.
    if (eventSystem().currentSelectedGameObject() == &gameObject()) {
        eventSystem().SetSelectedGameObject(nullptr);
    } else {
        endEdit();
    }
}

void InputField::onSelect() {
    if (!IsActive() || !IsInteractable()) return;
    editing_ = true;
    MoveTextEnd();
}

void InputField::onDeselect() {
    endEdit();
}

void InputField::endEdit() {
    if (!editing_) return;
    // Cleared before the listeners run, so one that deselects or deactivates the field finds the
    // edit already over and onEndEdit is not sent twice.
    editing_ = false;
    // A half-typed entry is not submitted just because the engine is shutting down.
    if (Runtime::hasCurrent() && Runtime::current().shuttingDown()) return;
    auto keep = shared_from_this();
    const std::string value = text_;
    onEndEdit.Invoke(value);
}

void InputField::OnEnable() {
    updateLabel();
}

}  // namespace Engine
