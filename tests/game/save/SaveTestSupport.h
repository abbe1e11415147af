#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/GrandManager.h"
#include "game/framework/ISubcriber.h"
#include "game/framework/Mail.h"
#include "game/framework/Publisher.h"
#include "game/save/PersistentData.h"
#include "platform/io/Files.h"
#include "tests/support/TestRuntime.h"

namespace SaveTest {

using Vellicor::Models::PersistentData;

// A subscriber of the shared bus for the length of a test; it keeps every mail it got.
class MailProbe : public Vellicor::Observer::ISubcriber {
public:
    using Mail = Vellicor::Observer::Mail;
    using MailEnum = Vellicor::Observer::MailEnum;

    static std::shared_ptr<MailProbe> on(MailEnum inName, std::function<void(const Mail&)> inOnMail = {}) {
        auto probe = std::make_shared<MailProbe>(inName, std::move(inOnMail));
        Vellicor::Managers::GrandManager::Publisher().addSub(inName, probe);
        return probe;
    }
    MailProbe(MailEnum inName, std::function<void(const Mail&)> inOnMail)
        : name_(inName), onMail_(std::move(inOnMail)) {}
    ~MailProbe() override = default;

    void sendMail(const Mail& inMail) override {
        mails.push_back(inMail);
        if (onMail_) onMail_(inMail);
    }
    void leave() { Vellicor::Managers::GrandManager::Publisher().removeSub(name_, this); }

    std::vector<Mail> mails;

private:
    MailEnum name_;
    std::function<void(const Mail&)> onMail_;
};

// Unsubscribes its probes and drains what the test left queued on the shared bus.
class Probes {
public:
    Probes() { Vellicor::Managers::GrandManager::Publisher().tick(); }
    ~Probes() {
        for (auto& probe : probes_)
            probe->leave();
        Vellicor::Managers::GrandManager::Publisher().tick();
    }
    Probes(const Probes&) = delete;
    Probes& operator=(const Probes&) = delete;

    std::shared_ptr<MailProbe> on(Vellicor::Observer::MailEnum inName,
                                  std::function<void(const Vellicor::Observer::Mail&)> inOnMail = {}) {
        probes_.push_back(MailProbe::on(inName, std::move(inOnMail)));
        return probes_.back();
    }

private:
    std::vector<std::shared_ptr<MailProbe>> probes_;
};

// An engine with a fake clock and a fresh data folder, and the paths of the saved files.
class SaveWorld {
public:
    SaveWorld() = default;

    Engine::Files& files() { return test_.runtime().files(); }
    TestSupport::TestRuntime& test() { return test_; }
    std::string state() { return files().persistentDataPath() + "/state.json"; }
    std::string tempState() { return files().persistentDataPath() + "/tempState.json"; }
    std::optional<std::string> read(const std::string& inPath) { return files().read(inPath); }
    void write(const std::string& inPath, const std::string& inText) { files().write(inPath, inText); }
    // File names in the data folder but the engine's settings, sorted.
    std::vector<std::string> folder() const;

private:
    TestSupport::TestRuntime test_;
};

// A record with something in every part: all worlds and branches, the zoo, offers, skins, events.
std::shared_ptr<PersistentData> fullRecord(float inTimePlayed = 5000.0f);

// A record read from a text as a storage reads one (fresh record, init, text over it, repair).
std::shared_ptr<PersistentData> readBack(const std::string& inJson);

}  // namespace SaveTest
