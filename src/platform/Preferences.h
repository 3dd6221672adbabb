#pragma once
// The user's stored preferences ("Theme" = "Dark", "MainScreen" = 1): string and
// int values by key in one small file, rewritten atomically on every change so
// the next run reads them back. Main thread only.
//
// File format, one entry per line, in the order keys were first set:
//   string Theme=Dark
//   int MainScreen=1
// In string values "\\", "\n" and "\r" are escaped as \\ \n \r. Lines that do not
// read are skipped with a log line; '#' lines and blank lines are ignored.

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include <tsl/ordered_map.h>

namespace pf {

class Preferences {
public:
    // Reads `file` now (a missing file is an empty store); an empty path stores nothing.
    explicit Preferences(std::filesystem::path file);
    // The preferences in the data directory ("preferences.txt"); stores nothing,
    // with a log line, when there is no usable data directory.
    static Preferences open();
    // The file it reads and writes.
    const std::filesystem::path& file() const { return file_; }

    // True when `key` holds a value of either type.
    bool hasKey(std::string_view key) const;
    // The string of `key`, or `fallback` when absent or an int.
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    // The int of `key`, or `fallback` when absent or a string.
    int getInt(std::string_view key, int fallback = 0) const;
    // Stores a string and writes the file; false (logged, nothing changed) for a key that is
    // empty or holds '=' or a line break, or when the file cannot be written.
    bool setString(std::string_view key, std::string_view value);
    // Stores an int and writes the file; false as for setString.
    bool setInt(std::string_view key, int value);
    // Removes `key` and writes the file; false when the write fails (an absent key is fine).
    bool deleteKey(std::string_view key);

private:
    using Value = std::variant<std::string, int>;
    bool store(std::string_view key, Value value);
    bool write() const;
    void read();

    std::filesystem::path file_;
    tsl::ordered_map<std::string, Value> values_; // file order is the order of first setting
};

} // namespace pf
