#pragma once

#include <string>

// A developer's check of the level arithmetic, reported through the log.
class UtilsTest {
public:
    // The empty text when the world index of every checked level holds, else what failed.
    static std::string test();
    // Logs "UtilsTest done", or the error with what failed.
    static void t();
};
