#pragma once

#include <memory>

namespace Vellicor::Models {
class PersistentData;
}

// The holder of the live saved record.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    virtual std::shared_ptr<Vellicor::Models::PersistentData> getData() = 0;
};
