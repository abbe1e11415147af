#pragma once

#include <string>
#include <vector>

#include "game/save/VersionMerge.h"

namespace Vellicor::Models {
class PersistentData;
}

// Brings a record written by an older app version up to date. The steps work on the record given to the
// constructor, which is the one whose version stamp is read and rewritten.
class UpgradeVersion {
public:
    using Callback = std::function<void()>;

    explicit UpgradeVersion(Vellicor::Models::PersistentData& inData);

    // Runs every step after the old version and not after the new one, in order; a record last opened
    // by "1.0.0" runs that step again; then stamps the record with the new version.
    void mergeVersion(const std::string& inOldVestion, const std::string& inNewVersion);

    // The steps themselves.
    static void repairDailyRewardAndFirstReach(Vellicor::Models::PersistentData& inData);
    static void repairIncubatorAndEggs(Vellicor::Models::PersistentData& inData);

    // The steps in the order they run.
    std::vector<VersionMerge> versions;

private:
    Vellicor::Models::PersistentData& data_;
};
