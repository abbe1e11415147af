/*
 * Holds the settings as a JSON object that starts from the table's defaults and is overlaid with
 * the values of a file. Construction with Files runs load(), which passes the text through
 * parseObject() and adopt() and writes the file back when it is absent, does not parse or lacks a
 * known key. After that get() and set() work in memory, and a change reaches the disk through
 * save(). Those three take the mutex; load(), adopt() and writeFile() do not, so a caller sharing
 * the object must hold it around them.
 */
#include "platform/config/Settings.h"

#include <optional>
#include <utility>

#include "platform/log/Log.h"

namespace Engine {
namespace {

constexpr int fileIndent = 2;

// The parse error's position only: the library's message quotes the text, which may hold a key.
std::optional<nlohmann::ordered_json> parseObject(const std::string& text, std::string& why) {
    try {
        auto json = nlohmann::ordered_json::parse(text);
        // Valid JSON such as a list is refused too, because the settings are looked up by key.
        if (json.is_object()) return json;
        why = std::string("it holds ") + json.type_name() + " instead of an object";
    } catch (const nlohmann::ordered_json::parse_error& e) {
        why = "error at byte " + std::to_string(e.byte);
    } catch (const nlohmann::ordered_json::out_of_range&) {
        // A number beyond a double's range is valid JSON that the library refuses with its own error.
        why = "a number too large to read";
    }
    return std::nullopt;
}

}  // namespace

const std::vector<Settings::Entry>& Settings::entries() {
    // Built on the first call. The order here is also the order of the keys in a newly written
    // file, since the JSON type keeps insertion order.
    static const std::vector<Entry> table = {
        {BACKEND_RELEASE_URL, "", "the maker's backend: scheme, host and port, no trailing slash"},
        {BACKEND_RELEASE_KEY, "", "the backend's server key, mixed into every request's token"},
        {BACKEND_TEST_URL, "", "the test backend"},
        {BACKEND_TEST_KEY, "", "the test backend's server key"},
        {CONSENT_RELEASE_URL, "", "the second consent server of the older consent client"},
        {CONSENT_TEST_URL, "", "the test consent server"},
        {CONSENT_KEY, "", "the older consent client's salt"},
        {SAVE_SERVER_RELEASE_URL, "", "the save server keyed by the social-network id"},
        {SAVE_SERVER_TEST_URL, "", "the test save server"},
        {PROBE_RELEASE_URL, "", "the web page fetched at start-up to tell whether the device is online"},
        {PROBE_TEST_URL, "", "the test connectivity probe"},
        {SITE_URL, "", "the maker's web site, whose /privacy and /terms pages are opened"},
        {PLAY_GAMES_FOLDER, "", "the Play Games stand-in's saved games; empty: <data folder>/playgames"},
        {PLAY_GAMES_SIGN_IN, "",
         "the Play Games stand-in's sign-in answer: accept (also when empty) or refuse"},
        {PLAY_GAMES_SELECT, "",
         "the Play Games selection screen's choice: first (the newest; also when empty), "
         "new or cancel"},
        {"sdk.publisher.trackingPrompt", "",
         "the publisher stand-in's tracking-permission prompt: empty (none), or allow / deny (asked once)"},
        {"sdk.ads.mode", "",
         "the ads stand-in: fill (also when empty), nofill (no ads), fail (shows fail) or early (videos "
         "close before their reward)"},
        {"sdk.ads.appKey", "", "the ad mediation's app key"},
        {"sdk.crossPromo.content", "",
         "the cross-promotion stand-in: yes (a video for the first request of a run) or no (also when "
         "empty)"},
        {SHARE_LINK_HOST, "",
         "the game's share links: scheme and host, no trailing slash; empty: the links are bare paths"},
    };
    return table;
}

Settings::Value Settings::defaults() {
    Value values = Value::object();
    for (const Entry& entry : entries())
        values[std::string(entry.key)] = std::string(entry.defaultValue);
    return values;
}

Settings::Settings() : values_(defaults()) {}

// path_ is computed from files_, as the parameter has been moved from by then; files_ must
// therefore be declared before path_ in the class, and must not be null.
Settings::Settings(Files files)
    : files_(std::move(files)), path_(files_->persistentDataPath() + "/" + std::string(FILE_NAME)) {
    load();
}

void Settings::load() {
    // Starting from the defaults leaves a complete set of values whichever early return is taken
    // below.
    values_ = defaults();
    if (!files_->exists(path_)) {
        if (writeFile(values_)) Log::info("{} written with the defaults", FILE_NAME);
        return;
    }
    // A file that exists but cannot be read is left as it is, not replaced with defaults.
    const auto text = files_->read(path_);
    if (!text) {
        Log::warning("{} cannot be read; the defaults are used", FILE_NAME);
        return;
    }
    std::string why;
    auto parsed = parseObject(*text, why);
    if (!parsed) {
        const std::string aside = path_ + ".bad";
        // The copy has to come before writeFile(), which replaces the text at path_.
        const bool kept = files_->copy(path_, aside);
        Log::warning("{} does not parse ({}); the defaults are used{}", FILE_NAME, why,
                     kept ? " and the file is kept as " + aside : "");
        writeFile(values_);
        return;
    }
    if (adopt(std::move(*parsed))) writeFile(values_);
}

// Takes the file's values over the defaults; true when the file lacks known keys and needs rewriting.
bool Settings::adopt(Value file) {
    bool missing = false;
    for (const Entry& entry : entries()) {
        const std::string key(entry.key);
        const auto found = file.find(key);
        if (found == file.end()) {
            missing = true;
            continue;
        }
        // The key is present, so this case alone does not cause a rewrite; the default applies in
        // memory.
        if (!found->is_string()) {
            Log::warning("{}: \"{}\" is not a text; its default is used", FILE_NAME, key);
            continue;
        }
        values_[key] = *found;
    }
    // Keys outside the table are carried over with whatever type they have, so a rewrite does not
    // lose them. Known keys are already in values_ and are passed over.
    for (auto& [key, value] : file.items()) {
        if (!values_.contains(key)) values_[key] = std::move(value);
    }
    return missing;
}

// Without Files, as after the default constructor, nothing is written and the result is false.
bool Settings::writeFile(const Value& values) {
    if (!files_) return false;
    // The replace handler turns invalid UTF-8 into replacement characters, where the library's
    // default would throw.
    return files_->writeAtomic(path_,
                               values.dump(fileIndent, ' ', false, Value::error_handler_t::replace) + "\n");
}

// Falls back from the stored text to the table's default and then to an empty string, so an
// unknown key looks the same as an empty setting. The type check matters because a key outside the
// table may hold a non-text value from the file.
std::string Settings::get(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(std::string(key));
    if (found != values_.end() && found->is_string()) return found->get<std::string>();
    for (const Entry& entry : entries()) {
        if (entry.key == key) return std::string(entry.defaultValue);
    }
    return {};
}

// Accepts keys outside the table as well, and save() writes them with the rest.
void Settings::set(std::string_view key, std::string value) {
    std::lock_guard lock(mutex_);
    values_[std::string(key)] = std::move(value);
}

bool Settings::save() {
    // Held during the write, so set() cannot change values_ while it is being turned into text;
    // readers wait for the disk as well.
    std::lock_guard lock(mutex_);
    return writeFile(values_);
}

}  // namespace Engine
