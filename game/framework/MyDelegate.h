#pragma once

#include <functional>

namespace Vellicor::Observer {
struct Mail;
}

namespace Vellicor::Managers {

// A handler as the bus calls it.
using MyDelegate = std::function<void(const Observer::Mail&)>;

}  // namespace Vellicor::Managers
