#pragma once

namespace Engine {
class ScriptDriver;
}

namespace Scenes {

// The script commands of the local social network and notifications: "social signin NAME" gives the
// local network an account of that name and presses the game's social login, "social signout" drops the
// account and the record's sign-in, "social" prints the sign-in state, "notifications" prints the
// scheduled local notifications ("ID FIRE_TIME TITLE / TEXT", in id order).
class ServiceCommands {
public:
    static void addTo(Engine::ScriptDriver& driver);
};

}  // namespace Scenes
