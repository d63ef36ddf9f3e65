#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
class Exception;
}  // namespace SQLite

namespace Engine {

/// The SQLite file behind the saves: two tables of keys and JSON values. It logs its failures and never
/// throws.
class SaveFile {
public:
    static constexpr size_t preferencesTable = 0, saveGameTable = 1;
    using Tables = std::array<std::map<std::string, std::string>, 2>;

    struct Change {
        size_t table;
        std::string key;
        std::optional<std::string> value;  ///< nothing deletes the key
    };

    explicit SaveFile(std::filesystem::path path);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// A damaged file is set aside under another name, and what could be read of it starts a new one.
    Tables ReadAll();
    /// All or nothing.
    bool Write(const std::vector<Change>& changes);

private:
    void SetAside(const std::string& reason);
    void LogFailure(const SQLite::Exception& error) const;

    std::filesystem::path path;
    std::unique_ptr<SQLite::Database> database;  ///< opened by the first write
    std::vector<Change> rescued;                 ///< from a damaged file, until the new one has them
    bool mustNotOverwrite = false;
};

}  // namespace Engine
