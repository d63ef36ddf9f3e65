#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/data/read.h"

namespace Engine {

class SaveFile;

/// Keyed values that outlast the launch. A write is on disk when it returns, or with the Transaction round
/// it.
class KeyValueStore {
public:
    bool HasKey(const std::string& key) const { return values.contains(key); }
    void DeleteKey(const std::string& key) { Put(key, std::nullopt); }
    void DeleteAll();

    /// A number, text, vector, asset (by id), record with DATA_FIELDS, or a list of those.
    template <class T>
    void Save(const std::string& key, const T& value) {
        Put(key, Write(value).ToJson());
    }

    /// Nothing when the key is absent. A value of the wrong shape is logged, and counts as absent.
    template <class T>
    std::optional<T> Load(const std::string& key) const {
        T value{};
        if (!Parse(key, [&](const DataNode& node) { Read(node, value); })) return std::nullopt;
        return value;
    }

    /// The entries of a saved list that can be read. One that cannot, such as one that names an asset that no
    /// longer exists, is logged and skipped.
    template <class T>
    std::vector<T> LoadList(const std::string& key) const {
        std::vector<T> list;
        Parse(key, [&](const DataNode& node) {
            for (const DataNode& item : node.List())
                if (T value{}; Attempt([&] { Read(item, value); })) list.push_back(std::move(value));
        });
        return list;
    }

    int GetInt(const std::string& key, int absent = 0) const { return Load<int>(key).value_or(absent); }
    float GetFloat(const std::string& key, float absent = 0) const {
        return Load<float>(key).value_or(absent);
    }
    std::string GetString(const std::string& key) const { return Load<std::string>(key).value_or(""); }

    /// Stores JSON text as it is, or deletes the key.
    void Put(const std::string& key, const std::optional<std::string>& json);

private:
    friend class SaveStorage;
    bool Parse(const std::string& key, const std::function<void(const DataNode&)>& read) const;
    static bool Attempt(const std::function<void()>& read);

    std::map<std::string, std::string> values;
    std::set<std::string> unwritten;
};

/// The save file, with the preferences and the save-game store. Writing never throws: a failure is logged
/// ("Not enough space storage", "You do not have permission in this folder"), the values stay in memory, and
/// the next write tries them again.
class SaveStorage : public Service<SaveStorage> {
public:
    /// With an empty path nothing reaches the disk.
    explicit SaveStorage(const std::filesystem::path& path);
    ~SaveStorage();

    KeyValueStore preferences, saveGame;

    /// Everything that `writes` stores reaches the disk together, or none of it does. May be nested.
    void Transaction(const std::function<void()>& writes);
    /// Whether everything stored so far is on the disk.
    bool IsFlushed() const { return preferences.unwritten.empty() && saveGame.unwritten.empty(); }

private:
    friend class KeyValueStore;
    void Flush();

    std::unique_ptr<SaveFile> file;
    int openTransactions = 0;
};

inline SaveStorage& Storage() { return SaveStorage::Current(); }
inline KeyValueStore& Prefs() { return Storage().preferences; }
inline KeyValueStore& SaveGame() { return Storage().saveGame; }

}  // namespace Engine
