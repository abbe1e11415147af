#pragma once

// The service through which rewards are granted.
class IRewardManager {
public:
    virtual ~IRewardManager() = default;
};
