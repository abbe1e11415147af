#pragma once

#include <mutex>
#include <string>

#include "core_library/backend/IPolicyRepositories.h"
#include "platform/io/Files.h"
#include "services/consent/PolicyModel.h"

namespace Controllers {

// The consent record store: "/policy.json" in the data folder. The splash and consent scenes use it on
// the main thread and the backend client's replies on the HTTP dispatcher thread, so every operation
// holds the store's lock, and each change is written, atomically, before the lock is let go.
class PolicyRepositories final : public com::tamblix::backend::IPolicyRepositories {
public:
    static constexpr const char* FILE_NAME = "/policy.json";

    // Starts from the defaults; load() reads the file.
    explicit PolicyRepositories(const std::string& dataPath);

    bool needRequest() const override;
    void accepting() override;
    // Keeps the record when the file is missing, unreadable, empty or corrupt (the last two logged).
    void load() override;
    // Logs a failure; the record in memory stays as it is.
    void save() override;

    com::tamblix::backend::PolicyRequest startupRequest() const override;
    void acceptConfirmed() override;
    void rejectConfirmed() override;
    void statusReceived(bool acceptedLastPolicy) override;

    Vellicor::Models::PolicyModel policyModel() const;
    const std::string& pathFileName() const { return pathFileName_; }

private:
    void saveLocked();

    Engine::Files files_;
    const std::string pathFileName_;
    mutable std::mutex mutex_;
    Vellicor::Models::PolicyModel policyModel_;
};

}  // namespace Controllers
