#pragma once

#include <string>

#include "game/save/AGameDataController.h"

namespace Engine {
class Files;
}

namespace GameData::Controllers {

// The record in the persistent-data folder: "/state.json", replaced atomically through
// "/tempState.json". Both operations run to completion on the calling thread.
class LocalController final : public AGameDataController {
public:
    LocalController(StorageCallback inCallback, Engine::Files& inFiles);

    const char* name() const override { return "LocalController"; }

    const std::string& fileName() const { return _fileName; }
    const std::string& tempFileName() const { return _tempFileName; }

    class Load;
    class Save;

private:
    Engine::Files& files_;
    std::string _fileName;
    std::string _tempFileName;
};

// Reads "/state.json", else "/tempState.json" (and puts it back in place). When neither can be read it
// leaves no copy, and keeps an unreadable file aside as "<name>.bad-<UTC seconds>" so that the fresh
// game written next destroys nothing.
class LocalController::Load final : public Operations::LoadOperation {
public:
    explicit Load(LocalController& inOwner, Callback inCallback)
        : LoadOperation(std::move(inCallback)), owner_(inOwner) {}

protected:
    void operation() override;

private:
    // The record of one file, or null; `outText` keeps what was read.
    bool readFile(const std::string& inPath, std::string& outText);
    // Keeps a copy of the text beside the file, named for the time, and logs why (`inWhy`).
    void keepAside(const std::string& inPath, const std::string& inText, const char* inWhy);

    LocalController& owner_;
};

// Refuses a text the load could not read; otherwise writes the temp file, flushes it, renames it over
// "/state.json", flushes the folder and reads the file back.
class LocalController::Save final : public Operations::SaveOperation {
public:
    explicit Save(LocalController& inOwner, Callback inCallback)
        : SaveOperation(std::move(inCallback)), owner_(inOwner) {}

protected:
    void operation() override;

private:
    LocalController& owner_;
};

}  // namespace GameData::Controllers
