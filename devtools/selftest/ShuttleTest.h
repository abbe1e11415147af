#pragma once

namespace Vellicor::Test {

// A developer's check of the shuttle's first stage on the live saved record, reported through the log:
// the programme is started, stage 0's task is confirmed once and the task before and after is logged.
class ShuttleTest {
public:
    static void t();
};

}  // namespace Vellicor::Test
