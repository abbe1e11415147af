#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Text files shipped in the game's content folder (tables, localisation, lists), found by name.
class TextAssets {
public:
    explicit TextAssets(std::string dir);

    // $VELLICOR_CONTENT_DIR when set; else "content" beside the executable's folder or its parent;
    // else the source tree's content folder.
    static std::string defaultDirectory();

    const std::string& directory() const { return dir_; }

    // Reads "<dir>/<name>", else "<dir>/<name>.json", else "<dir>/<name>.txt". Names that could leave
    // the folder (containing "..", starting with "/", or with a backslash) are refused.
    std::optional<std::string> load(std::string_view name) const;

private:
    std::string dir_;
};

}  // namespace Engine
