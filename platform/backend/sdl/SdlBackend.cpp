/*
 * Opens the SDL window and runs its side of each frame: pollEvents turns SDL events into runtime
 * input, nextFrameSeconds measures the frame and paces it if need be, and render draws the scene,
 * overlays and screenshots before presenting. The state sits in Impl, which create() fills step by
 * step; when a step fails, dropping the half-filled Impl closes what was already open. The
 * viewport, refreshed at the start of pollEvents, ties input to picture: pointer positions are
 * converted with it and the scene is drawn into it.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/backend/sdl/SdlAudio.h"
#include "platform/backend/sdl/SdlDraw.h"
#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/SdlShapes.h"
#include "platform/backend/sdl/SdlVideo.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

namespace Engine {

struct SdlBackend::Impl {
    Options options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlShapes> shapes;
    std::unique_ptr<SdlFonts> fonts;
    std::unique_ptr<SdlDraw> draw;
    // Shared with the video backend made by createVideo(); render() reads it to know when to show
    // the title card.
    std::shared_ptr<SdlVideo::State> video = std::make_shared<SdlVideo::State>();
    SDL_Rect viewport{};
    bool quit = false;
    bool overlay = false;
    bool vsync = false;
    bool screenshotAsked = false;
    // Set by requestScreenshot() and used up by the next render(); empty when nothing is asked
    // for.
    std::string screenshotPath;
    bool screenshotOk = false;
    // Performance counter at the end of the last nextFrameSeconds(); 0 until the first call.
    Uint64 lastFrame = 0;
    // Measured length before the 0.25 s cap, for the F3 overlay.
    double frameMs = 0;

    ~Impl() {
        // SdlDraw was built on the other two, and all three on the renderer, so they go before it.
        // Null members are fine here, since create() may give up half-way.
        draw.reset();
        fonts.reset();
        shapes.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
    }

    // The largest 9:16 rectangle of the output, centred: the game's screen.
    void updateViewport(Input& input) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // The aspect comes from the requested window size. For 540x960 it is 0.5625: in a
        // 1920x1080 output the full width would need a height of 3413, so the height is held at
        // 1080, the width becomes 607 and the left bar is 656 wide.
        const float aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
        int vw = w, vh = static_cast<int>(static_cast<float>(w) / aspect);
        if (vh > h) {
            vh = h;
            vw = static_cast<int>(static_cast<float>(h) * aspect);
        }
        viewport = {(w - vw) / 2, (h - vh) / 2, std::max(1, vw), std::max(1, vh)};
        input.setScreenSize(viewport.w, viewport.h);
    }

    // Window points to the engine's screen pixels (viewport-relative, y up).
    Vector2 toScreen(int x, int y) const {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        // Mouse positions come in window points, which on a high-DPI display can span several
        // output pixels. With a 540x960 window over a 1080x1920 output, (100, 200) scales to (200,
        // 400) and, flipped, becomes (200, 1520). Points on the bars fall outside the viewport's
        // range and are passed on unclamped.
        const float sx = static_cast<float>(ow) / static_cast<float>(std::max(1, ww));
        const float sy = static_cast<float>(oh) / static_cast<float>(std::max(1, wh));
        return {
            static_cast<float>(x) * sx - static_cast<float>(viewport.x),
            static_cast<float>(viewport.h) - (static_cast<float>(y) * sy - static_cast<float>(viewport.y))};
    }

    void key(Runtime& runtime, SDL_Keycode k) {
        Input& in = runtime.input();
        switch (k) {
            case SDLK_ESCAPE:
                in.keyDown(KeyCode::Escape);
                break;
            case SDLK_AC_BACK:
                in.keyDown(KeyCode::Escape);
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                in.keyDown(KeyCode::Return);
                break;
            case SDLK_BACKSPACE:
                in.keyDown(KeyCode::Backspace);
                break;
            case SDLK_F3:
                overlay = !overlay;
                break;
            case SDLK_F12:
                // Only noted here: the picture can be read once render() has drawn it.
                screenshotAsked = true;
                break;
            default:
                break;
        }
    }

    void windowEvent(Runtime& runtime, const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                // Minimising can bring a focus loss as well; the check lets only the first of them
                // pause the runtime.
                if (!runtime.applicationPaused()) runtime.setApplicationPaused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                if (runtime.applicationPaused()) runtime.setApplicationPaused(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                updateViewport(runtime.input());
                break;
            default:
                break;
        }
    }
};

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::create(const Options& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    // Set ahead of SDL_Init so that the video driver starts with high-DPI output allowed.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error =
            fmt::format("no display for a window ({}); run with --headless --script FILE|-", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL may fall back to a driver that draws nowhere; unless one was asked for,
    // that is no window for a player.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        error = "no display for a window; run with --headless --script FILE|-";
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = fmt::format("cannot start the text renderer: {}", TTF_GetError());
        return nullptr;
    }
    impl->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = fmt::format("cannot open a window ({}); run with --headless --script FILE|-", SDL_GetError());
        return nullptr;
    }
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Software drawing is the fallback. It may come without vsync, so the flag is read back below,
    // and nextFrameSeconds() does the pacing when it is missing.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = fmt::format("cannot draw into the window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Lets filled rectangles with an alpha below 255 show what is under them; textures carry their
    // own blend mode.
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    impl->shapes = std::make_unique<SdlShapes>(impl->renderer);
    impl->fonts = std::make_unique<SdlFonts>(impl->renderer);
    if (!impl->fonts->locate(error)) return nullptr;
    impl->draw = std::make_unique<SdlDraw>(impl->renderer, *impl->shapes, *impl->fonts);
    // Typed characters arrive as SDL_TEXTINPUT events only while text input is on.
    SDL_StartTextInput();
    Log::info("window opened: {}x{} ({})", options.width, options.height, info.name);
    return std::make_unique<SdlBackend>(std::move(impl));
}

void SdlBackend::pollEvents(Runtime& runtime) {
    Impl& m = *impl_;
    // Comes before any event, as toScreen() relies on the current viewport.
    m.updateViewport(runtime.input());
    Input& in = runtime.input();
    for (SDL_Event e; SDL_PollEvent(&e);) {
        switch (e.type) {
            case SDL_QUIT:
                m.quit = true;
                runtime.quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) in.pointerDown(0, m.toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) in.pointerUp(0, m.toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                in.pointerMove(0, m.toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                // The pointer position is asked for separately, in the same window points as the
                // button events.
                SDL_GetMouseState(&x, &y);
                in.scroll(m.toScreen(x, y), e.wheel.preciseY);
                break;
            }
            case SDL_TEXTINPUT:
                in.textInput(e.text.text);
                break;
            case SDL_KEYDOWN:
                m.key(runtime, e.key.keysym.sym);
                break;
            case SDL_WINDOWEVENT:
                m.windowEvent(runtime, e.window);
                break;
            default:
                break;
        }
    }
}

double SdlBackend::nextFrameSeconds() {
    Impl& m = *impl_;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // There is no earlier frame to measure against, so the first one counts as 1/60 s.
    if (m.lastFrame == 0) {
        m.lastFrame = now;
        return 1.0 / 60.0;
    }
    double seconds = static_cast<double>(now - m.lastFrame) / freq;
    // After 5 ms of work 11.67 ms are left; the delay is cut to 11 whole ms, and the length is
    // measured again because a sleep may overrun.
    if (!m.vsync && seconds < 1.0 / 60.0) {
        // Without vsync (a virtual display), pace to 60 frames a second ourselves.
        SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - seconds) * 1000.0));
        seconds = static_cast<double>(SDL_GetPerformanceCounter() - m.lastFrame) / freq;
    }
    m.lastFrame = SDL_GetPerformanceCounter();
    m.frameMs = seconds * 1000.0;
    // After a stall of 3 s the game moves on by only a quarter second, while the overlay still
    // shows 3000 ms.
    return std::min(seconds, 0.25);
}

void SdlBackend::render(Runtime& runtime) {
    Impl& m = *impl_;
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(m.renderer, nullptr);
    SDL_RenderClear(m.renderer);
    m.draw->scene(runtime, m.viewport);
    if (m.video->showing(SdlVideo::now())) m.draw->titleCard(m.viewport);
    if (m.overlay)
        m.draw->label(
            fmt::format("{:.1f} ms  {:.0f} fps", m.frameMs, m.frameMs > 0 ? 1000.0 / m.frameMs : 0.0), 16,
            {m.viewport.x + 8, m.viewport.y + 8}, {255, 255, 0, 255});
    // Both kinds of screenshot come after the overlays, which they include, and before the
    // present, since the back buffer's contents can't be relied on afterwards.
    if (m.screenshotAsked) {
        m.screenshotAsked = false;
        const std::string dir = m.options.screenshotDir.empty() ? "." : m.options.screenshotDir;
        screenshot(fmt::format("{}/screenshot-{}.png", dir, std::time(nullptr)));
    }
    // The exchange empties the path, so one request writes one file.
    if (!m.screenshotPath.empty()) m.screenshotOk = screenshot(std::exchange(m.screenshotPath, {}));
    SDL_RenderPresent(m.renderer);
    m.shapes->endFrame();
    m.fonts->endFrame();
}

bool SdlBackend::quitRequested() const {
    return impl_->quit;
}

void SdlBackend::requestScreenshot(const std::string& path) {
    impl_->screenshotPath = path;
    impl_->screenshotOk = false;
}

bool SdlBackend::lastScreenshotOk() const {
    return impl_->screenshotOk;
}

bool SdlBackend::screenshot(const std::string& path) {
    Impl& m = *impl_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.renderer, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    // On little-endian machines ABGR8888 lies in memory as R, G, B, A. The whole output is read,
    // bars included, and the PNG is tried only if that works.
    bool ok = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (ok) {
        Log::info("screenshot written: {}", path);
    } else {
        Log::error("cannot write the screenshot {}: {}", path, SDL_GetError());
    }
    return ok;
}

bool SdlBackend::readPng(const std::string& path, Picture& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    // Converting gives palette, grey and RGB files the same pixel layout. `out` is untouched if
    // loading or converting fails.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<std::size_t>(rgba->w * rgba->h));
    // Copied row by row, because a surface's pitch may exceed width * 4 while the picture is
    // tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(y * rgba->w)],
                    static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

std::unique_ptr<AudioBackend> SdlBackend::createAudio() {
    return SdlAudio::open();
}

std::unique_ptr<VideoBackend> SdlBackend::createVideo() {
    return std::make_unique<SdlVideo>(impl_->video);
}

}  // namespace Engine
