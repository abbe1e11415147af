#pragma once

#include <string>

struct RewardModel;

// The service through which rewards are granted.
class IRewardManager {
public:
    virtual ~IRewardManager() = default;
    virtual bool GetReward(const RewardModel& reward, const std::string& source,
                           const std::string& detail) = 0;
};
