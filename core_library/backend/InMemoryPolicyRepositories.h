#pragma once

#include <mutex>

#include "core_library/backend/IPolicyRepositories.h"

namespace com::tamblix::backend {

// A consent record that is never stored: the backend client's own until the game gives it the file one.
class InMemoryPolicyRepositories final : public IPolicyRepositories {
public:
    bool needRequest() const override;
    void accepting() override;
    void load() override {}
    void save() override {}
    PolicyRequest startupRequest() const override;
    void acceptConfirmed() override;
    void rejectConfirmed() override;
    void statusReceived(bool acceptedLastPolicy) override;

private:
    mutable std::mutex mutex_;
    bool accept_ = false;
    bool needRequest_ = true;
    bool accepting_ = false;
};

}  // namespace com::tamblix::backend
