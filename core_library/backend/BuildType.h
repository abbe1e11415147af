/*
 * Names the builds that server entries are looked up by.
 */
#pragma once

namespace com::tamblix::backend {

enum class BuildType { QA = 0, Release = 1 };

}  // namespace com::tamblix::backend
