/*
 * Draws a frame's picture with an SDL renderer: background, sprites in sorting order, then each
 * canvas's images, texts and input caret on top. scene() is the entry and stores the viewport that
 * toSdl() needs to turn engine rectangles (origin bottom left, y up) into output pixels, so it
 * runs before anything that converts. Pictures come from shapes_ and lettering from fonts_ as
 * textures, coloured at draw time. label() and titleCard() take output pixels directly and can go
 * over a finished scene.
 */
#include "platform/backend/sdl/SdlDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/SdlShapes.h"
#include "platform/core/Runtime.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Engine {
namespace {

SDL_Color toSdl(Color c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128 and 1 becomes 255.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void tint(SDL_Texture* t, SDL_Color c) {
    // The modulation stays on the texture until it is set again, so each draw sets its own before
    // copying.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

SDL_FRect SdlDraw::toSdl(const Rect& r) const {
    // In a 960-high viewport at the top of the output, a rectangle with y 100 and height 50 starts
    // 810 pixels down.
    return {static_cast<float>(viewport_.x) + r.x,
            static_cast<float>(viewport_.y) + static_cast<float>(viewport_.h) - (r.y + r.height), r.width,
            r.height};
}

void SdlDraw::scene(Runtime& runtime, const SDL_Rect& viewport) {
    viewport_ = viewport;
    const Camera* camera = Camera::main();
    // The namespace is spelt out because the member toSdl(Rect) hides the colour version inside
    // this class.
    const SDL_Color bg = Engine::toSdl(camera ? camera->backgroundColor : Color::black());
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &viewport);
    sprites(runtime);
    runtime.system<EventSystem>().updateLayouts();
    for (Canvas* c : runtime.system<EventSystem>().canvases())
        canvas(*c);
    // The last graphic's clip is still set; lifting it lets later drawing, such as the title card,
    // show whole.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDraw::sprites(Runtime& runtime) {
    const Camera* camera = Camera::main();
    // Without a camera there is no world-to-screen mapping; the background and the UI are still
    // drawn.
    if (!camera) return;
    std::vector<SpriteRenderer*> all;
    for (SpriteRenderer* r : runtime.findObjectsOfType<SpriteRenderer>())
        if (r->isActiveAndEnabled() && !r->sprite.empty()) all.push_back(r);
    // Lower rank goes first, then lower order, so higher ones cover them; the stable sort keeps
    // ties in the order they were found.
    std::stable_sort(all.begin(), all.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return std::pair(a->sortingRank(), a->sortingOrder) < std::pair(b->sortingRank(), b->sortingOrder);
    });
    // orthographicSize is half the visible height: 960 pixels at size 5 give 96 pixels per unit.
    const float pixelsPerUnit = static_cast<float>(viewport_.h) / (2.0f * camera->orthographicSize);
    for (const SpriteRenderer* r : all) {
        const SpriteInfo info = runtime.system<SpriteTable>().lookup(r->sprite);
        const Bounds b = r->bounds();
        const Vector2 c = camera->WorldToScreenPoint(b.center);
        const float w = b.size.x * pixelsPerUnit, h = b.size.y * pixelsPerUnit;
        // Under one pixel the whole-number texture size would be 0.
        if (w < 1 || h < 1) continue;
        const SDL_FRect dst = toSdl({c.x - w / 2, c.y - h / 2, w, h});
        SDL_Texture* t = shapes_.texture(info, static_cast<int>(w), static_cast<int>(h));
        if (!t) continue;
        tint(t, Engine::toSdl(r->color));
        const int flip = (r->flipX ? SDL_FLIP_HORIZONTAL : 0) | (r->flipY ? SDL_FLIP_VERTICAL : 0);
        // SDL turns clockwise for positive angles, hence the minus sign. The turn is about the
        // centre of dst; the text added next is neither turned nor flipped.
        SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -r->transform().eulerZ(), nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        spriteText(info, dst, r->color.a);
    }
}

void SdlDraw::canvas(Canvas& c) {
    const float scale = c.scaleFactor();
    const double time = Runtime::current().time().unscaledTime;
    for (Graphic* g : c.graphicsInDrawOrder()) {
        // Each graphic sets its own clip, so none inherits the one before.
        if (const auto clip = g->clipRect()) {
            const SDL_FRect f = toSdl(*clip);
            const SDL_Rect r{static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(std::ceil(f.w)),
                             static_cast<int>(std::ceil(f.h))};
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, &viewport_);
        }
        if (const auto* img = dynamic_cast<const Image*>(g)) image(*img);
        if (const auto* txt = dynamic_cast<const Text*>(g)) text(*txt, scale);
        if (g->GetComponent<InputField>()) caret(*g, scale, time);
    }
}

void SdlDraw::image(const Image& img) {
    const Color color = img.renderColor();
    if (color.a <= 0.0f) return;
    SDL_FRect dst = toSdl(img.screenRect());
    if (dst.w < 0.5f || dst.h < 0.5f) return;
    // Stays null without a sprite or when no texture comes back; the image is then a plain
    // coloured rectangle or fan.
    SDL_Texture* t = nullptr;
    SpriteInfo info;
    if (!img.sprite().empty()) {
        info = Runtime::current().system<SpriteTable>().lookup(img.sprite());
        t = shapes_.texture(info, static_cast<int>(dst.w), static_cast<int>(dst.h));
    }
    const SDL_Color c = Engine::toSdl(color);
    const bool filled = img.type() == Image::Type::Filled;
    const float amount = filled ? std::clamp(img.fillAmount(), 0.0f, 1.0f) : 1.0f;
    if (amount <= 0.0f) return;
    if (filled && img.fillMethod() == Image::FillMethod::Radial360 && amount < 1.0f) {
        // A fan of triangles from the centre, clockwise from the top.
        std::vector<SDL_Vertex> v;
        const SDL_FPoint centre{dst.x + dst.w / 2, dst.y + dst.h / 2};
        // Steps shrink with the amount: a quarter turn gets 16 triangles of about 5.6 degrees, and
        // three is the minimum.
        const int steps = std::max(3, static_cast<int>(64 * amount));
        const SDL_Color vc = t ? SDL_Color{c.r, c.g, c.b, c.a} : c;
        auto point = [&](float a) {
            const float x = std::sin(a), y = -std::cos(a);
            // Scaling the longer component to 1 takes the direction to the square's edge: at 45
            // degrees x and y are 0.707 and -0.707, k is 1.414, and the point lands on the top
            // right corner, texture coordinate (1, 0).
            const float k = 1.0f / std::max(std::fabs(x), std::fabs(y));  // out to the rectangle's edge
            return SDL_Vertex{{centre.x + x * k * dst.w / 2, centre.y + y * k * dst.h / 2},
                              vc,
                              {0.5f + x * k / 2, 0.5f + y * k / 2}};
        };
        for (int i = 0; i < steps; ++i) {
            const float a0 =
                2 * std::numbers::pi_v<float> * amount * static_cast<float>(i) / static_cast<float>(steps);
            const float a1 = 2 * std::numbers::pi_v<float> * amount * static_cast<float>(i + 1) /
                             static_cast<float>(steps);
            v.push_back({centre, vc, {0.5f, 0.5f}});
            v.push_back(point(a0));
            v.push_back(point(a1));
        }
        // The tint is in the vertex colours, so the texture's own modulation goes back to neutral.
        if (t) SDL_SetTextureColorMod(t, 255, 255, 255), SDL_SetTextureAlphaMod(t, 255);
        SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), nullptr, 0);
        return;
    }
    SDL_Rect src{0, 0, 0, 0};
    bool cut = false;
    if (filled && amount < 1.0f) {
        int tw = 0, th = 0;
        if (t) SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        cut = true;
        // Target and source shrink together, so the picture is cut, not squeezed. A 200-wide image
        // filled to 0.25 from the right keeps 50 pixels: dst.x moves by 150 and the source starts
        // at three quarters of the texture.
        if (img.fillMethod() == Image::FillMethod::Horizontal) {
            const float w = dst.w * amount;
            if (img.fillOrigin() == Image::Right) dst.x += dst.w - w;
            src = {img.fillOrigin() == Image::Right ? static_cast<int>(tw * (1 - amount)) : 0, 0,
                   std::max(1, static_cast<int>(tw * amount)), th};
            dst.w = w;
        } else {
            const float h = dst.h * amount;
            // y grows downward here, so a fill from the bottom moves the top edge down.
            if (img.fillOrigin() == Image::Bottom) dst.y += dst.h - h;
            src = {0, img.fillOrigin() == Image::Bottom ? static_cast<int>(th * (1 - amount)) : 0, tw,
                   std::max(1, static_cast<int>(th * amount))};
            dst.h = h;
        }
    }
    if (!t) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    tint(t, c);
    // Dissolving applies to uncut images only, and leaves out the sprite's text.
    if (const auto& m = img.material(); m && m->HasProperty("_Dissolve") && !cut) {
        dissolve(t, dst, m->GetFloat("_Dissolve"));
        return;
    }
    SDL_RenderCopyF(renderer_, t, cut ? &src : nullptr, &dst);
    if (!cut) spriteText(info, dst, color.a);
}

void SdlDraw::spriteText(const SpriteInfo& info, const SDL_FRect& dst, float alpha) {
    if (info.text.empty()) return;
    const float side = std::min(dst.w, dst.h);
    if (info.textOutline.a <= 0.0f) {
        textInRect(info.text, "DejaVu Sans", static_cast<int>(dst.h * 0.4f), true, dst, 0.5f, 0.5f, false,
                   Engine::toSdl(times(info.textColor, {1, 1, 1, alpha})));
        return;
    }
    // A number on a creature: smaller, low on the body, outlined so it reads on any colour.
    const int size = std::max(6, static_cast<int>(side * (info.text.size() > 1 ? 0.36f : 0.4f)));
    // A shorter side of 100 gives size 40 for one byte of text and 36 for more, both with an
    // outline of 4 (size / 9). The two colours are baked into the texture, so the tint below is
    // white and carries only the alpha.
    const auto r = fonts_.outlined("DejaVu Sans", size, true, info.text, Engine::toSdl(info.textColor),
                                   Engine::toSdl(info.textOutline), std::max(1, size / 9));
    if (!r.texture) return;
    tint(r.texture, {255, 255, 255, static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f)});
    const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
    // textAt is a fraction of the picture from its top left corner and marks the text's centre.
    const SDL_FRect at{dst.x + dst.w * info.textAt.x - w / 2, dst.y + dst.h * info.textAt.y - h / 2, w, h};
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &at);
}

void SdlDraw::dissolve(SDL_Texture* t, const SDL_FRect& dst, float amount) {
    // A grid of cells, each with its own fixed threshold, vanishes as the amount passes it.
    constexpr int kCells = 12;
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    // An amount of -0.5 gives 0 and every cell stays; 0.25 gives 0.5; 1 gives 1, above the highest
    // threshold of 0.999, so nothing is drawn.
    const float level = (amount + 0.5f) / 1.5f;  // -0.5..1 to 0..1
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            // The hash depends on the cell alone, so a cell that has gone stays gone while the
            // amount rises, with no flicker between frames.
            const unsigned h = static_cast<unsigned>(x * 73856093) ^ static_cast<unsigned>(y * 19349663);
            const float threshold = static_cast<float>(h % 1000) / 1000.0f;
            if (threshold < level) continue;
            // The extra pixel covers seams left by the integer division.
            const SDL_Rect src{tw * x / kCells, th * y / kCells, tw / kCells + 1, th / kCells + 1};
            const SDL_FRect cell{dst.x + dst.w * static_cast<float>(x) / kCells,
                                 dst.y + dst.h * static_cast<float>(y) / kCells, dst.w / kCells + 1,
                                 dst.h / kCells + 1};
            SDL_RenderCopyF(renderer_, t, &src, &cell);
        }
    }
}

void SdlDraw::text(const Text& txt, float scale) {
    const Color color = txt.renderColor();
    if (txt.text().empty() || color.a <= 0.0f) return;
    const bool bold =
        txt.fontStyle() == Text::FontStyle::Bold || txt.fontStyle() == Text::FontStyle::BoldAndItalic;
    textInRect(txt.text(), txt.font(),
               static_cast<int>(std::lround(static_cast<float>(txt.fontSize()) * scale)), bold,
               toSdl(txt.screenRect()), anchorFractionX(txt.alignment()),
               anchorFractionFromTop(txt.alignment()), txt.wrap(), Engine::toSdl(color));
}

void SdlDraw::textInRect(const std::string& utf8, const std::string& font, int pixelSize, bool bold,
                         SDL_FRect rect, float alignX, float alignFromTop, bool wrap, SDL_Color color) {
    // Wrapped lines follow the side the whole block is placed on: 0 left, 1 centre, 2 right.
    const int align = alignX < 0.25f ? 0 : alignX > 0.75f ? 2 : 1;
    const auto r =
        fonts_.text(font, pixelSize, bold, utf8, wrap ? std::max(1, static_cast<int>(rect.w)) : 0, align);
    if (!r.texture) return;
    tint(r.texture, color);
    // The free space is shared out by the fraction: 100 of text in a width of 300 shifts by 0, 100
    // or 200 for 0, 0.5 and 1. Text larger than the rectangle makes it negative and spills over,
    // on both sides when centred.
    const SDL_FRect dst{rect.x + (rect.w - static_cast<float>(r.width)) * alignX,
                        rect.y + (rect.h - static_cast<float>(r.height)) * alignFromTop,
                        static_cast<float>(r.width), static_cast<float>(r.height)};
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
}

void SdlDraw::caret(const Graphic& field, float scale, double time) {
    const auto* input = field.GetComponent<InputField>();
    // Blinks by showing for the first half of each second.
    if (!input || !input->isFocused() || std::fmod(time, 1.0) > 0.5) return;
    const Text* label = input->textComponent();
    if (!label) return;
    const SDL_FRect box = toSdl(label->screenRect());
    const int size = static_cast<int>(static_cast<float>(label->fontSize()) * scale);
    int width = 0;
    if (!label->text().empty()) width = fonts_.text(label->font(), size, false, label->text(), 0, 0).width;
    // Start of the aligned text plus its width: 80 of centred text in a 200-wide box puts the
    // caret 60 + 80 + 1 = 141 from the left. Empty text has width 0, so only the alignment counts.
    const float x = box.x + (box.w - static_cast<float>(width)) * anchorFractionX(label->alignment()) +
                    static_cast<float>(width) + 1;
    const SDL_Color c = Engine::toSdl(label->renderColor());
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect line{x, box.y + box.h * 0.15f, std::max(2.0f, scale * 2), box.h * 0.7f};
    SDL_RenderFillRectF(renderer_, &line);
}

void SdlDraw::label(const std::string& utf8, int pixelSize, SDL_Point at, SDL_Color color) {
    const auto r = fonts_.text("DejaVu Sans", pixelSize, false, utf8, 0, 0);
    if (!r.texture) return;
    tint(r.texture, color);
    // These are output pixels; the caller has already added the viewport's corner.
    const SDL_Rect dst{at.x, at.y, r.width, r.height};
    SDL_RenderCopy(renderer_, r.texture, nullptr, &dst);
}

void SdlDraw::titleCard(const SDL_Rect& viewport) {
    SDL_SetRenderDrawColor(renderer_, 12, 18, 40, 255);
    SDL_RenderFillRect(renderer_, &viewport);
    const SDL_FRect box{static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                        static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
    // Letters are a tenth of the viewport high, 96 pixels at 960, and sit slightly above the
    // middle.
    textInRect("Vellicor", "DejaVu Sans", viewport.h / 10, true, box, 0.5f, 0.45f, false,
               {255, 214, 90, 255});
}

}  // namespace Engine
