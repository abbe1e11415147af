/*
 * Checks how components join and leave the bean container as their objects are enabled, disabled
 * and destroyed. The fixture registers a plain Service first; a Window added later is expected to
 * fill the Service's field and to receive the Service in its own. Mail is sent through GM, and the
 * window's handler writes to the shared journal, which the tests read and clear between sends. The
 * last test looks at how mail data carrying a component behaves once that component is gone.
 */
#include "game/framework/BeanComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/BeanTable.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Inject.h"
#include "tests/game/framework/BeanTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace {

using BeanTest::journal;
using Vellicor::Bean::BeanComponent;
using Vellicor::Bean::BeanRef;
using Vellicor::Bean::BeanTable;
using Vellicor::Bean::Inject;
using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailData;
using Vellicor::Observer::MailEnum;
using Journal = std::vector<std::string>;

struct IWindow {
    virtual ~IWindow() = default;
};

// A bean that is no component, so it has to be attached by hand. Its field asks for the interface,
// not for Window.
class Service {
public:
    static const BeanTable& beanTable() {
        static const BeanTable table = BeanTable::of<Service>().inject(&Service::window);
        return table;
    }
    Inject<IWindow> window;
};

class Window : public BeanComponent, public IWindow {
public:
    // The table is a function-local static: built on the first call and shared by all windows from
    // then on.
    static const BeanTable& beanTable() {
        static const BeanTable table = BeanTable::of<Window>()
                                           .provides<IWindow>()
                                           .inject(&Window::service)
                                           .handle<&Window::opened>(MailEnum::OPEN_WINDOW);
        return table;
    }
    // Overridden in each component so that `this` has the component's own type when the ref is
    // made.
    BeanRef beanRef() override { return BeanRef::of(this); }
    Inject<Service> service;

private:
    // Compares the pointer it received with itself, which shows that the mail's data arrives as
    // the very window that was sent.
    void opened(Window* inWindow) { journal().push_back(inWindow == this ? "me" : "another"); }
};

class Panel : public BeanComponent {
public:
    static const BeanTable& beanTable() {
        static const BeanTable table = BeanTable::of<Panel>();
        return table;
    }
    BeanRef beanRef() override { return BeanRef::of(this); }
};

class BeanComponentTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the engine and its components go before the
    // registrations do.
    BeanTest::Registrations beans;
    TestSupport::TestRuntime engine;
    Service& service = beans.make<Service>();

    // Attached before a test creates any component, so a window finds the service as soon as it is
    // enabled.
    void SetUp() override { beans.attach(BeanRef::of(&service)); }
};

TEST_F(BeanComponentTest, AnEnabledComponentIsABeanUntilItIsDisabled) {
    Engine::GameObject& object = engine.runtime().createObject("window");
    // The object is active, so adding the component enables it at once; no attach call is needed.
    Window& window = object.AddComponent<Window>();
    // The cast matters because the IWindow part of a Window may lie at another address than the
    // Window itself.
    EXPECT_EQ(service.window.get(), static_cast<IWindow*>(&window));
    EXPECT_EQ(window.service.get(), &service);
    GM::sendMail(MailEnum::OPEN_WINDOW, &window);
    EXPECT_EQ(journal(), (Journal{"me"}));

    object.SetActive(false);
    EXPECT_FALSE(service.window);
    journal().clear();
    GM::sendMail(MailEnum::OPEN_WINDOW, &window);
    EXPECT_TRUE(journal().empty());

    object.SetActive(true);  // registered afresh
    EXPECT_EQ(service.window.get(), static_cast<IWindow*>(&window));
    GM::sendMail(MailEnum::OPEN_WINDOW, &window);
    EXPECT_EQ(journal(), (Journal{"me"}));
    object.SetActive(false);
}

TEST_F(BeanComponentTest, AnInactiveComponentIsInjectedButGetsNoMailUntilEnabled) {
    Engine::GameObject& object = engine.runtime().createObject("window");
    object.SetActive(false);
    Window& window = object.AddComponent<Window>();
    // The board's start-up sweep registers inactive components too.
    GrandManager::attachBean(window.beanRef());
    EXPECT_EQ(service.window.get(), static_cast<IWindow*>(&window));
    EXPECT_EQ(window.service.get(), &service);
    // Being registered is enough for injection, but not for mail: the handler must stay silent
    // while the object is inactive.
    GM::sendMail(MailEnum::OPEN_WINDOW, &window);
    EXPECT_TRUE(journal().empty());

    // The newest Service takes over the window's field although the window is still inactive.
    Service& later = beans.make<Service>();
    beans.attach(BeanRef::of(&later));
    EXPECT_EQ(window.service.get(), &later);
    object.SetActive(true);  // subscribed now; already registered, so not injected again
    EXPECT_EQ(window.service.get(), &later);
    GM::sendMail(MailEnum::OPEN_WINDOW, &window);
    EXPECT_EQ(journal(), (Journal{"me"}));
    object.SetActive(false);
}

TEST_F(BeanComponentTest, ADestroyedComponentNeverStaysRegistered) {
    Engine::GameObject& object = engine.runtime().createObject("window");
    object.SetActive(false);
    Window& window = object.AddComponent<Window>();
    GrandManager::attachBean(window.beanRef());
    ASSERT_TRUE(service.window);
    // The object was never enabled after the component was added, so leaving the container can't
    // depend on its being disabled first.
    engine.runtime().destroyImmediate(object);
    EXPECT_FALSE(service.window);
}

TEST_F(BeanComponentTest, AComponentMailReadsAsItsTypeAndAsNullOnceDestroyed) {
    Engine::GameObject& object = engine.runtime().createObject("panel");
    Panel& panel = object.AddComponent<Panel>();
    const MailData data(&panel);
    EXPECT_EQ(data.as<Panel*>(), &panel);
    EXPECT_EQ(data.as<Engine::Ref<Panel>>().get(), &panel);
    EXPECT_EQ(data.as<BeanComponent*>(), &panel);
    // Window shares the BeanComponent base with Panel, but asking for it is still a type error,
    // not a null.
    EXPECT_THROW((void)data.as<Window*>(), Vellicor::Observer::MailDataError);
    EXPECT_EQ(data.kind(), "component (anonymous namespace)::Panel");
    engine.runtime().destroy(object);
    // destroy takes effect with the next frame, unlike destroyImmediate, so one frame has to pass
    // before the data reads as null.
    engine.frames(1);
    EXPECT_EQ(data.as<Panel*>(), nullptr);
    EXPECT_FALSE(data.as<Engine::Ref<Panel>>());
}

}  // namespace
