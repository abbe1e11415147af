#pragma once

namespace com::tamblix::backend {

// The consent request the start-up sequence sends.
enum class PolicyRequest { Accept, Reject, Status };

}  // namespace com::tamblix::backend
