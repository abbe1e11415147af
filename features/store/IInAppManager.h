#pragma once

// The store's products, as the offer manager and the shops use them.
class IInAppManager {
public:
    virtual ~IInAppManager() = default;
};
