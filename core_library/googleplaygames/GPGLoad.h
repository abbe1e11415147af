#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/playgames/PlayGamesTypes.h"

namespace com::tamblix::googleplaygames {

class GPGService;

// The read flow: opens a snapshot by name (or the one the player picks) and reads its bytes.
class GPGLoad {
public:
    using BytesCallback = std::function<void(std::optional<std::vector<std::uint8_t>> bytes)>;

    explicit GPGLoad(GPGService& inService) : service_(inService) {}

    void Load(std::optional<std::string> inFilename, BytesCallback inCallBack);

    std::vector<std::uint8_t> data;
    bool isFinish = false;
    // The callback of the latest read. Each read answers its own caller, so a read started while another
    // runs does not take the first one's answer away.
    BytesCallback callback;

private:
    struct Flow {
        BytesCallback callback;
    };

    void start(std::optional<std::string> inFilename, std::shared_ptr<Flow> inFlow);
    void openAndRead(const std::string& inFilename, std::shared_ptr<Flow> inFlow);
    void select(std::shared_ptr<Flow> inFlow);
    void end(const std::shared_ptr<Flow>& inFlow, std::optional<std::vector<std::uint8_t>> inData);

    GPGService& service_;
};

}  // namespace com::tamblix::googleplaygames
