#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/driver/EngineOptions.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/log/Log.h"
#include "scenes/GameHost.h"

int main(int argc, char** argv) {
    const Engine::EngineOptions options =
        Engine::EngineOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "vellicor: " << options.error << "\n" << Engine::EngineOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << Engine::EngineOptions::usage();
        return 0;
    }
    if (!options.headless) {
        std::cerr << "vellicor: the window back-end is not built yet; run with --headless --script FILE|-\n";
        return 1;
    }

    Scenes::GameHost host(options);
    host.start();
    const std::string script = options.script.empty() ? "-" : options.script;
    if (script == "-") {
        host.driver().run(std::cin, std::cout, false);
        return 0;
    }
    std::ifstream file(script);
    if (!file) {
        std::cerr << "vellicor: cannot read the script " << script << "\n";
        return 2;
    }
    return host.driver().run(file, std::cout, true) ? 0 : 1;
}
