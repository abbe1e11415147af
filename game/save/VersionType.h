#pragma once

#include <compare>
#include <string_view>

// An app version "major.minor.patch". A text of any other shape counts as 0.0.0, and a part that is not
// a number counts as 0.
struct VersionType {
    int major = 0;
    int minor = 0;
    int patch = 0;

    VersionType() = default;
    VersionType(int inMajor, int inMinor, int inPatch) : major(inMajor), minor(inMinor), patch(inPatch) {}
    explicit VersionType(std::string_view inText);

    auto operator<=>(const VersionType&) const = default;
};
