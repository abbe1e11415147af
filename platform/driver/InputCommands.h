#pragma once

namespace Engine {

class ScriptDriver;

// The script commands that play with the pointer, the keyboard and the app's life cycle, and that look
// at objects: press, move, release, tap, tapobj, dragobj, click, swipe, type, key, pause, resume, find,
// dump. Each runs the frames it needs for its input to take effect.
void addInputCommands(ScriptDriver& driver);

}  // namespace Engine
