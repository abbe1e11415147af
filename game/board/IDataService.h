#pragma once

// The live saved record as rewards and offers read it.
class IDataService {
public:
    virtual ~IDataService() = default;
};
