#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace Engine {

// A text label: UTF-8 text in a named font (empty: the main font) at a size in canvas units, aligned in
// its rectangle and wrapped at its width unless told not to.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    const std::string& text() const { return text_; }
    void setText(std::string value) { text_ = std::move(value); }
    const std::string& font() const { return font_; }
    void setFont(std::string name) { font_ = std::move(name); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int value) { fontSize_ = value; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle value) { fontStyle_ = value; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor value) { alignment_ = value; }
    bool wrap() const { return wrap_; }
    void setWrap(bool value) { wrap_ = value; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float value) { lineSpacing_ = value; }

private:
    std::string text_;
    std::string font_;
    int fontSize_ = 36;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
};

}  // namespace Engine
