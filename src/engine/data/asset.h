#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/per_launch.h"
#include "engine/core/ref.h"
#include "engine/data/data_node.h"

namespace Engine {

/// A piece of data shared by all who name it. It is loaded on first use and lasts, with every change made
/// to it, until the App ends.
class Asset : public Tracked {
public:
    DATA_FIELDS(Asset, ())

    /// As data names it: "levels/3".
    const std::string& Id() const { return assetId; }
    /// The last piece of the id: "3".
    std::string AssetName() const { return assetId.substr(assetId.rfind('/') + 1); }
    std::string Path() const override { return assetId; }

protected:
    /// Runs once the fields are read, those of the assets that it names included.
    virtual void OnLoad() {}
    /// Runs as the App ends, while the saves can still be written.
    virtual void OnUnload() {}
    /// Throws a DataError with this asset's file, line and id. In OnLoad, that undoes the load.
    [[noreturn]] void Refuse(std::string_view reason) const;

private:
    friend class AssetLibrary;
    std::string assetId;
    const DataNode* assetSource = nullptr;
};

/// An asset that is not a YAML record but a file of its own kind, such as a Sprite or a Template.
template <class T>
concept FileAsset = requires(const std::string& id) {
    { T::FromFile(id) } -> std::same_as<std::unique_ptr<T>>;
};

/// Owns the loaded assets. The id "a/b" is the file data/a/b.yaml, or the entry b in the `assets` of
/// data/a.yaml.
class AssetLibrary : public Service<AssetLibrary> {
public:
    /// Empty when there is no such asset or it is not a T; throws a DataError when its file is broken.
    template <class T>
    Ref<T> TryLoad(const std::string& id) {
        if constexpr (FileAsset<T>)
            return LoadFile(T::typeName, id, [&] { return T::FromFile(id); }).template As<T>();
        else
            return LoadRecord(id).As<T>();
    }

    template <class T>
    Ref<T> Load(const std::string& id) {
        if (Ref<T> asset = TryLoad<T>(id)) return asset;
        throw DataError(Missing(id, T::typeName));
    }

    /// Every T in a folder, in the order of their ids.
    template <class T>
    std::vector<Ref<T>> LoadAll(const std::string& folder) {
        std::vector<Ref<T>> all;
        for (const std::string& id : IdsIn(folder))
            if (Ref<T> asset = TryLoad<T>(id)) all.push_back(asset);
        return all;
    }

    /// A new asset with its default fields, made by code.
    template <class T>
    Ref<T> Create(const std::string& id) {
        return Adopt(id, std::make_unique<T>()).template As<T>();
    }

    /// The ids of the YAML assets in a folder; "" for all of them.
    static std::vector<std::string> IdsIn(const std::string& folder);
    /// Says why `id` cannot be had as a `typeName`.
    std::string Missing(const std::string& id, std::string_view typeName) const;
    void UnloadAll();

private:
    Ref<Asset> LoadRecord(const std::string& id);
    Ref<Asset> LoadFile(std::string_view kind, const std::string& id,
                        const std::function<std::unique_ptr<Asset>()>& read);
    Ref<Asset> Adopt(const std::string& id, std::unique_ptr<Asset> asset);

    std::vector<std::unique_ptr<Asset>> owned;
    std::map<std::string, Ref<Asset>> byId;
    std::vector<Ref<Asset>> awaitingOnLoad;
    int loadDepth = 0;
};

inline AssetLibrary& Assets() { return AssetLibrary::Current(); }

}  // namespace Engine
