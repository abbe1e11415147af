#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

using Log = std::vector<std::string>;
using Order = Engine::EngineSystem::Order;

// A system that notes its hooks in `log`, named by its order and slot; Slot only makes distinct types.
template <Order O, int Slot = 0>
struct Noting : Engine::EngineSystem {
    Noting() : EngineSystem(O) {}
    void note(const char* hook) {
        if (log) log->push_back(std::to_string(static_cast<int>(O)) + "." + std::to_string(Slot) + hook);
    }
    void onInput(Engine::Runtime&, Engine::Input&) override { note(":input"); }
    void afterRoutines(float, float) override { note(":after"); }
    Log* log = nullptr;
};
using Ui = Noting<Order::UiEvents>;
using Router = Noting<Order::PointerRouting>;
using Late = Noting<Order::Tweens>;

class EngineSystemsTest : public ::testing::Test {
protected:
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    Log hooks;
};

TEST_F(EngineSystemsTest, OneSystemPerTypeWhoseHooksRunInTheirOrderNotTheOrderTheyWereMade) {
    Late& late = rt.system<Late>();
    late.log = &hooks;
    rt.system<Router>().log = &hooks;
    rt.system<Ui>().log = &hooks;
    EXPECT_EQ(&rt.system<Late>(), &late);
    test.frames(1);
    EXPECT_EQ(hooks, (Log{"0.0:input", "1.0:input", "2.0:input", "0.0:after", "1.0:after", "2.0:after"}));
}

// A hook that makes a system: the new one joins the hooks from the next step, and the walk in
// progress is not disturbed.
TEST_F(EngineSystemsTest, ASystemMadeDuringAStepJoinsFromTheNextStep) {
    struct Maker : Noting<Order::UiEvents, 1> {
        void onInput(Engine::Runtime& runtime, Engine::Input& input) override {
            Noting::onInput(runtime, input);
            runtime.system<Router>().log = log;
        }
    };
    rt.system<Maker>().log = &hooks;
    test.frames(1);
    EXPECT_EQ(hooks, (Log{"0.1:input", "0.1:after", "1.0:after"}));
}

// Components reach systems from OnDestroy when the runtime goes: the systems are still there.
TEST(EngineSystemsShutdown, SystemsOutliveTheSceneObjects) {
    struct Lifetime : Engine::EngineSystem {
        Lifetime() : EngineSystem(Order::NoHooks) {}
        ~Lifetime() override { *log += "system gone;"; }
        std::string* log = nullptr;
    };
    struct Reacher : Engine::Component {
        std::string* log = nullptr;
        void OnDestroy() override {
            *log += Engine::Runtime::current().system<Lifetime>().log ? "reached;" : "fresh;";
        }
    };
    std::string log;
    {
        TestSupport::TestRuntime test;
        test.runtime().system<Lifetime>().log = &log;
        test.runtime().createObject("reacher").AddComponent<Reacher>().log = &log;
    }
    EXPECT_EQ(log, "reached;system gone;");
}

}  // namespace
