/*
 * Reads both tables into maps and writes lists of changes, each list in one transaction. ReadAll
 * uses a connection of its own and comes before the first Write, which opens the lasting one. When
 * the file is damaged, SetAside renames it, and the rows that could be read wait in `rescued`
 * until a Write has stored them. If the renaming fails, `mustNotOverwrite` turns every later Write
 * away.
 */
#include "engine/storage/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/core/log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The table numbers in SaveFile are indexes into this list, so the order must match them.
constexpr const char* tableNames[] = {"preferences", "save_game"};
constexpr int busyMilliseconds = 30;

/// What could be read of a file, and what is wrong with it if anything is.
struct Contents {
    SaveFile::Tables tables;
    std::string damage;
};

// SQLITE_ERROR counts too: a table that lacks the expected columns fails with it. Codes such as
// that of a busy file say nothing about the contents.
bool IsDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

Contents ReadTables(SQLite::Database& database) {
    Contents contents;
    try {
        for (size_t table = 0; table < contents.tables.size(); ++table) {
            // A missing table is an empty one, not damage; OpenForWriting creates it.
            if (!database.tableExists(tableNames[table])) continue;
            SQLite::Statement rows(database, fmt::format("SELECT key, value FROM {}", tableNames[table]));
            while (rows.executeStep())
                contents.tables[table][rows.getColumn(0).getString()] = rows.getColumn(1).getString();
        }
        // Damage that spares the rows, to an index for one, would still fail every write.
        if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok")
            contents.damage = "it is damaged";
    } catch (const SQLite::Exception& error) {
        // Lets ReadFile try its next way. Damage is returned instead, together with the rows read
        // before it was met.
        if (!IsDamage(error)) throw;
        contents.damage = error.what();
    }
    return contents;
}

/// The address under which SQLite reads a file without creating anything beside it.
std::string UntouchedUri(const fs::path& path) {
    std::string uri = "file:";
    // These characters have a meaning of their own in a URI. "a#1%.db" becomes "a%231%25.db".
    for (const char c : path.string())
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", int{c}) : std::string(1, c);
    return uri + "?immutable=1";
}

/// A full or read-only disk has no room for the files that WAL mode keeps beside the database, so each way
/// of opening it needs fewer of them than the one before.
Contents ReadFile(const fs::path& path) {
    // NORMAL needs the -wal and -shm files. EXCLUSIVE, set before the first read, keeps the shared
    // index in memory and does without -shm.
    for (const char* locking : {"NORMAL", "EXCLUSIVE"}) {
        try {
            SQLite::Database database(path.string(), SQLite::OPEN_READWRITE, busyMilliseconds);
            database.exec(fmt::format("PRAGMA locking_mode = {}", locking));
            return ReadTables(database);
        } catch (const SQLite::Exception& error) {
            if (IsDamage(error)) throw;
        }
    }
    // The last resort, because it reads the main file alone and misses whatever a -wal file still
    // holds.
    SQLite::Database database(UntouchedUri(path), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    return ReadTables(database);
}

/// SQLite reads a file whose header names a format that it does not know, but never writes to it.
bool IsSealed(const fs::path& path) {
    constexpr int walFormat = 2;
    std::error_code unknown;
    // An empty file is a valid new database, but has no header to read. With a header, write
    // versions 1 and 2 pass and 3 counts as sealed.
    return !fs::is_empty(path, unknown) &&
           SQLite::Database::getHeaderInfo(path.string()).fileFormatWriteVersion > walFormat;
}

std::unique_ptr<SQLite::Database> OpenForWriting(const fs::path& path) {
    auto database = std::make_unique<SQLite::Database>(
        path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyMilliseconds);
    database->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    // Apply relies on the order of the columns, and on the primary key for a new value to replace
    // the old one.
    for (const char* table : tableNames)
        database->exec(
            fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value TEXT NOT NULL)", table));
    return database;
}

void Apply(SQLite::Database& database, const std::vector<SaveFile::Change>& changes) {
    for (const auto& [table, key, value] : changes) {
        // The key is the first placeholder in both statements, so one bind serves either.
        const char* sql = value ? "INSERT OR REPLACE INTO {} VALUES (?, ?)" : "DELETE FROM {} WHERE key = ?";
        SQLite::Statement statement(database, fmt::format(fmt::runtime(sql), tableNames[table]));
        statement.bind(1, key);
        if (value) statement.bind(2, *value);
        statement.exec();
    }
}

}  // namespace

SaveFile::SaveFile(fs::path path) : path(std::move(path)) {}
SaveFile::~SaveFile() = default;

SaveFile::Tables SaveFile::ReadAll() {
    std::error_code unreachable;
    if (!fs::exists(path, unreachable)) return {};
    Contents contents;
    try {
        contents = ReadFile(path);
        // Such a file reads well but would refuse every write, so it is replaced like a damaged
        // one and its rows are kept.
        if (contents.damage.empty() && IsSealed(path)) contents.damage = "its header is damaged";
    } catch (const SQLite::Exception& error) {
        contents.damage = error.what();
    }
    if (contents.damage.empty()) return contents.tables;

    // Must come before the Write below, which creates the new file under the same path.
    SetAside(contents.damage);
    for (size_t table = 0; table < contents.tables.size(); ++table)
        for (const auto& [key, value] : contents.tables[table]) rescued.push_back({table, key, value});
    // Stores the rescued rows alone. If that fails they stay in `rescued`, and the next Write
    // tries them again.
    if (!rescued.empty()) Write({});
    return contents.tables;
}

void SaveFile::SetAside(const std::string& reason) {
    std::error_code failure;
    std::string aside;
    // Takes the first free number: with "unreadable-1" there already, the name ends in 2.
    for (int n = 1; aside.empty() || fs::exists(aside, failure); ++n)
        aside = fmt::format("{}.unreadable-{}", path.string(), n);
    fs::rename(path, aside, failure);
    if (failure) {
        mustNotOverwrite = true;
        return Log::Error("The save file cannot be read ({}) or set aside; progress will not be kept",
                          reason);
    }
    // A -wal file left behind would lie beside the new database as if it were its own. Often there
    // is none, so a failure here is ignored.
    for (const char* companion : {"-wal", "-shm"})
        fs::rename(path.string() + companion, aside + companion, failure);
    Log::Error("The save file cannot be read ({}); it was set aside as {}", reason, aside);
}

bool SaveFile::Write(const std::vector<Change>& changes) {
    if (mustNotOverwrite) return false;
    try {
        if (!database) database = OpenForWriting(path);
        SQLite::Transaction transaction(*database);
        // The rescued values go first, so that a newer change to the same key wins.
        Apply(*database, rescued);
        Apply(*database, changes);
        transaction.commit();
        rescued.clear();
        return true;
    } catch (const SQLite::Exception& error) {
        LogFailure(error);
        // The transaction has rolled back by now, on leaving the try block. The next write opens
        // the file afresh.
        database.reset();
        return false;
    }
}

void SaveFile::LogFailure(const SQLite::Exception& error) const {
    const int code = error.getErrorCode(), detail = error.getExtendedErrorCode();
    std::error_code unknown;
    // A full disk can also show as a failed write or a failed -shm file. If the free space cannot
    // be found out, fs::space gives the largest number, which does not count as full.
    const bool full = code == SQLITE_FULL || detail == SQLITE_IOERR_WRITE || detail == SQLITE_IOERR_SHMOPEN ||
                      detail == SQLITE_IOERR_SHMSIZE ||
                      (code != SQLITE_READONLY && fs::space(path.parent_path(), unknown).available == 0);
    if (full)
        Log::Error("Not enough space storage");
    else if (code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN)
        Log::Error("You do not have permission in this folder");
    else
        Log::Error("The game could not be saved: {}", error.what());
}

}  // namespace Engine
