#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/io/Files.h"

namespace Engine {

// The player-editable settings file "settings.json" in the data folder: one JSON object of text values
// by key. It is read when the settings are made. A missing file is written with the defaults, so there
// is something to edit; a file that does not parse is kept aside as "settings.json.bad" and replaced by
// the defaults; keys the file lacks are added with their defaults, keys the game does not know are kept.
// Values are never logged, so keys and other secrets cannot leak through the log.
//
// Remote addresses are empty by default, which means offline: nothing leaves the machine until the
// player or a test sets them.
class Settings {
public:
    struct Entry {
        std::string_view key;
        std::string_view defaultValue;
        std::string_view about;
    };

    static constexpr std::string_view FILE_NAME = "settings.json";

    static constexpr std::string_view BACKEND_RELEASE_URL = "backend.release.url";
    static constexpr std::string_view BACKEND_RELEASE_KEY = "backend.release.key";
    static constexpr std::string_view BACKEND_TEST_URL = "backend.test.url";
    static constexpr std::string_view BACKEND_TEST_KEY = "backend.test.key";
    static constexpr std::string_view CONSENT_RELEASE_URL = "consent.release.url";
    static constexpr std::string_view CONSENT_TEST_URL = "consent.test.url";
    static constexpr std::string_view CONSENT_KEY = "consent.key";
    static constexpr std::string_view SAVE_SERVER_RELEASE_URL = "saveServer.release.url";
    static constexpr std::string_view SAVE_SERVER_TEST_URL = "saveServer.test.url";
    static constexpr std::string_view PROBE_RELEASE_URL = "probe.release.url";
    static constexpr std::string_view PROBE_TEST_URL = "probe.test.url";
    static constexpr std::string_view SITE_URL = "site.url";
    static constexpr std::string_view PLAY_GAMES_FOLDER = "playGames.folder";
    static constexpr std::string_view PLAY_GAMES_SIGN_IN = "playGames.signIn";
    static constexpr std::string_view PLAY_GAMES_SELECT = "playGames.select";
    static constexpr std::string_view SHARE_LINK_HOST = "shareLinkHost";

    // Every known key with its default, in the order the file lists them.
    static const std::vector<Entry>& entries();

    // The defaults only, with no file behind them (tests, tools).
    Settings();
    // Reads "<data folder>/settings.json" at once (see above).
    explicit Settings(Files files);

    // The text stored under `key`: the default for a known key the file does not give as text, empty
    // for an unknown one.
    std::string get(std::string_view key) const;
    // In memory only; save() writes it.
    void set(std::string_view key, std::string value);
    bool save();

    // Empty for settings without a file.
    const std::string& path() const { return path_; }

private:
    using Value = nlohmann::ordered_json;

    static Value defaults();
    void load();
    bool adopt(Value file);
    bool writeFile(const Value& values);

    std::optional<Files> files_;  // none: defaults only
    std::string path_;
    mutable std::mutex mutex_;
    Value values_;
};

}  // namespace Engine
