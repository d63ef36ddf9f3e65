/*
 * Keeps all values in memory as JSON text, so that reading never touches the disk. A change goes
 * into `values`, and its key into `unwritten`; Flush then hands the changes of both stores to the
 * SaveFile in one write. Inside a Transaction, Flush does nothing until the outermost one ends.
 */
#include "engine/storage/storage.h"

#include "engine/storage/save_file.h"

namespace Engine {
namespace {

/// Some values, such as the funds, are read in every frame, and would flood the log.
PerLaunch<std::set<std::string>> reported;

}  // namespace

void KeyValueStore::DeleteAll() {
    // A key in `unwritten` without a value is what Flush turns into a deletion.
    for (const auto& [key, value] : std::exchange(values, {})) unwritten.insert(key);
    Storage().Flush();
}

void KeyValueStore::Put(const std::string& key, const std::optional<std::string>& json) {
    const auto stored = values.find(key);
    // Storing the same value, or deleting an absent key, writes nothing. Past this line, a
    // deletion always has an entry to erase.
    if (stored == values.end() ? !json : stored->second == json) return;
    if (json)
        values[key] = *json;
    else
        values.erase(stored);
    unwritten.insert(key);
    Storage().Flush();
}

bool KeyValueStore::Parse(const std::string& key, const std::function<void(const DataNode&)>& read) const {
    const auto stored = values.find(key);
    return stored != values.end() &&
           Attempt([&] { read(DataNode::ParseJson(stored->second, fmt::format("\"{}\"", key))); });
}

bool KeyValueStore::Attempt(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const DataError& error) {
        if (reported->insert(error.what()).second) Log::Error("Skipped a saved value: {}", error.what());
        return false;
    }
}

SaveStorage::SaveStorage(const std::filesystem::path& path) {
    if (path.empty()) return;
    file = std::make_unique<SaveFile>(path);
    SaveFile::Tables tables = file->ReadAll();
    preferences.values = std::move(tables[SaveFile::preferencesTable]);
    saveGame.values = std::move(tables[SaveFile::saveGameTable]);
}

SaveStorage::~SaveStorage() { Flush(); }

void SaveStorage::Transaction(const std::function<void()>& writes) {
    // The copies include the unwritten keys, so a throw restores both. In a nested transaction it
    // undoes the inner changes only, unless the outer one lets it through.
    const KeyValueStore preferencesBefore = preferences, saveGameBefore = saveGame;
    ++openTransactions;
    try {
        writes();
    } catch (...) {
        preferences = preferencesBefore;
        saveGame = saveGameBefore;
        --openTransactions;
        throw;
    }
    // Must come before Flush, which returns while a transaction is open.
    --openTransactions;
    Flush();
}

void SaveStorage::Flush() {
    if (openTransactions > 0 || IsFlushed()) return;
    std::vector<SaveFile::Change> changes;
    const auto collect = [&](size_t table, const KeyValueStore& store) {
        for (const std::string& key : store.unwritten)
            changes.push_back(
                {table, key, store.HasKey(key) ? std::optional(store.values.at(key)) : std::nullopt});
    };
    collect(SaveFile::preferencesTable, preferences);
    collect(SaveFile::saveGameTable, saveGame);
    // After a failure the keys stay, and the next Flush sends them again. Without a file they are
    // cleared as if written.
    if (file && !file->Write(changes)) return;
    preferences.unwritten.clear();
    saveGame.unwritten.clear();
}

}  // namespace Engine
