#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"

namespace Engine {

class AudioBackend;
class VideoBackend;

// One SDL2 window: portrait, letterboxed to the game's 9:16 aspect, high-DPI aware, paced by the
// display. It feeds mouse, keyboard and window events to the runtime and draws the scene's sprites and
// UI as placeholder pictures. F3 shows frame times; F12 writes a screenshot to the data folder.
class SdlBackend final : public Backend {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Vellicor";
        std::string screenshotDir;  // where F12 writes; empty: the working folder
    };

    // Null, with the reason in `error`, when no window can be opened (no display, no renderer, no font).
    static std::unique_ptr<SdlBackend> create(const Options& options, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::string name() const override { return "sdl"; }
    void pollEvents(Runtime& runtime) override;
    double nextFrameSeconds() override;
    void render(Runtime& runtime) override;
    bool quitRequested() const override;

    // Writes the frame being drawn as a PNG (call it from inside render, or ask with requestScreenshot).
    bool screenshot(const std::string& path);
    // The next render writes its frame to `path`; lastScreenshotOk tells how that went.
    void requestScreenshot(const std::string& path);
    bool lastScreenshotOk() const;
    // Reads a PNG into RGBA pixels (bytes R, G, B, A), for tests that look at screenshots.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
        std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    };
    static bool readPng(const std::string& path, Picture& out);
    // SDL_mixer audio with synthesised clips; null (and a log line) when there is no audio device.
    std::unique_ptr<AudioBackend> createAudio();
    // Movies shown as a drawn title card for their expected length.
    std::unique_ptr<VideoBackend> createVideo();

    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);  // made by create()

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
