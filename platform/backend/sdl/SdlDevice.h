#pragma once

#include "platform/device/DesktopDevice.h"

namespace Engine {

// The desktop's device services with the window's system clipboard.
class SdlDevice final : public DesktopDevice {
public:
    using DesktopDevice::DesktopDevice;

    void setClipboard(const std::string& text) override;
    std::string clipboard() const override;
};

}  // namespace Engine
