/*
 * Reads and writes single entries of a preference store from the command line. Run first turns the
 * text of a set into a typed value, then opens the store, then hands over to the one subcommand
 * that was parsed. Values travel as a variant whose held alternative picks both the setter and the
 * printed form, so the type given on the command line is the type stored. Text that comes from the
 * user or the profile is escaped before printing, which keeps each entry and each error on one
 * line.
 */
#include "app/ProfileCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "app/NumberArgument.h"
#include "bot/ExitCodes.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;
using engine::PreferenceValue;

namespace {

constexpr std::string_view kMemoryProfile = ":memory:";

// Holds a store, or a null store with the reason in error; Run tests the pointer, not the text.
struct OpenedProfile {
    std::unique_ptr<PreferenceStore> store;
    std::string error;
};

// Without create, a missing file is replaced by an empty in-memory store: show then prints nothing
// and get reports a missing key, and no file is left behind. The error_code overload keeps a
// failing existence test from throwing.
OpenedProfile OpenProfile(const fs::path& path, bool create) {
    std::error_code ignored;
    if (path == kMemoryProfile || (!create && !fs::exists(path, ignored))) {
        return {std::make_unique<engine::MemoryPreferenceStore>(), {}};
    }
    auto opened = engine::SqlitePreferenceStore::Open(path);
    return {std::move(opened.store), std::move(opened.error)};
}

// Parses all of `text` as a float; nothing when it is not one, or out of a float's range.
std::optional<float> ParseFloat(const std::string& text) {
    float number = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stopping before the end means trailing text: for "1.5x" the parse yields 1.5 but stops at
    // the x, so the whole argument is refused. Empty text fails with an error code.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

// One line per entry: control characters and backslashes in a string are escaped.
std::string EscapeForLine(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            default:
                // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be
                // negative, pass as below 0x20 and be escaped. With it, only real control bytes
                // are, so 0x1b becomes \x1b.
                if (static_cast<unsigned char>(c) < 0x20) {
                    escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

// The value `text` as `type`, or the one-line reason it is not one.
std::optional<PreferenceValue> ParseValue(const std::string& type, const std::string& text, std::string& error) {
    if (type == "int") {
        if (const auto number =
                NumberArgument::Integer(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
            // The limits passed to Integer are those of int, so this narrowing cannot lose
            // anything.
            return static_cast<int>(*number);
        }
        error = "'" + EscapeForLine(text) + "' is not a 32-bit int";
    } else if (type == "float") {
        // The finiteness test is needed because from_chars also accepts "inf" and "nan".
        if (const auto number = ParseFloat(text); number && std::isfinite(*number)) {
            return *number;
        }
        error = "'" + EscapeForLine(text) + "' is not a finite number in the range of a 32-bit float";
    } else if (type == "string") {
        return text;
    } else {
        error = "unknown type '" + EscapeForLine(type) + "' (use int, float or string)";
    }
    return std::nullopt;
}

// A value as `show` and `get` print it: a string escaped to one line.
std::string FormatValue(const PreferenceValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    if (const float* number = std::get_if<float>(&value)) {
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, *number);  // shortest exact form
        // to_chars writes no terminating zero, so the string is built from the range up to
        // result.ptr. The shortest form of a float fits well within 32 characters.
        return std::string(text, result.ptr);
    }
    return EscapeForLine(std::get<std::string>(value));
}

void Write(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
    } else if (const float* number = std::get_if<float>(&value)) {
        store.SetFloat(key, *number);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

int Show(const PreferenceStore& store, std::ostream& out) {
    for (const auto& entry : store.Entries()) {
        out << EscapeForLine(entry.key) << ' ' << engine::PreferenceTypeName(entry.value) << ' '
            << FormatValue(entry.value) << '\n';
    }
    return 0;
}

int Get(const PreferenceStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
    // Kept in a local so that the iterator found stays valid until the value is printed.
    const auto entries = store.Entries();
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.key == key; });
    if (found == entries.end()) {
        err << "fps: the profile has no key '" << EscapeForLine(key) << "'\n";
        return kExitFailure;
    }
    out << FormatValue(found->value) << '\n';
    return 0;
}

}  // namespace

ProfileCommands::ProfileCommands(CLI::App& app)
    : profile_(app.add_subcommand("profile", "Show or edit the player's profile")),
      show_(profile_->add_subcommand("show", "Print every key with its type and value, sorted by key")),
      get_(profile_->add_subcommand("get", "Print the value of one key")),
      set_(profile_->add_subcommand("set", "Write one key; it takes the given type")) {
    profile_->require_subcommand(0, 1);  // the command line names a missing or unknown one
    // get and set can share key_ because at most one subcommand is accepted per command line.
    get_->add_option("key", key_, "Key name, exactly as stored")->required();
    set_->add_option("key", key_, "Key name, exactly as stored")->required();
    set_->add_option("type", type_, "int, float or string")->required();
    set_->add_option("value", value_, "A 32-bit int, a finite float, or any text")->required();
}

int ProfileCommands::Run(const fs::path& path, std::ostream& out, std::ostream& err) const {
    std::optional<PreferenceValue> value;
    if (set_->parsed()) {
        std::string error;
        value = ParseValue(type_, value_, error);
        if (!value) {
            err << "fps: " << error << '\n';
            return kExitUsageError;
        }
    }
    // Only set may create the profile file; show and get pass false.
    const OpenedProfile profile = OpenProfile(path, set_->parsed());
    if (!profile.store) {
        err << "fps: " << profile.error << '\n';
        return kExitFailure;
    }
    if (show_->parsed()) {
        return Show(*profile.store, out);
    }
    if (get_->parsed()) {
        return Get(*profile.store, key_, out, err);
    }
    // Reached for set alone, where value was filled above; the caller must have made sure that
    // some subcommand was parsed.
    Write(*profile.store, key_, *value);
    // The setters' outcome is asked for here, so this has to directly follow the write it reports
    // on.
    if (!profile.store->LastWriteSaved()) {
        err << "fps: could not save '" << EscapeForLine(key_) << "' to " << EscapeForLine(path.string()) << '\n';
        return kExitFailure;
    }
    return 0;
}
