/*
 * Finds, builds and keeps the assets. LoadRecord looks up the YAML fields of an id, follows its
 * chain of `like`, picks the type and fills a new object, while LoadFile leaves the reading to a
 * callback. Both put the object in `owned`, which decides how long it lives, and in `byId`, whose
 * weak references turn empty when it is destroyed. For records, OnLoad is held back until the
 * outermost load has read its fields.
 */
#include "engine/data/asset.h"

#include "engine/data/content.h"
#include "engine/data/type_table.h"

namespace Engine {
namespace {

constexpr std::string_view extension = ".yaml";

std::string FileOf(const std::string& id) { return id + std::string(extension); }

/// An asset's fields, and the type that its file gives to entries that name none.
struct Source {
    const DataNode* fields = nullptr;
    const DataNode* fileType = nullptr;
};

// "levels/3" is levels/3.yaml if that has a `type` or a `like`, otherwise entry 3 in levels.yaml.
// A file with `assets` is not an asset itself; its type serves its entries.
Source FindSource(const std::string& id) {
    if (const DataNode* file = Content().ReadYaml(FileOf(id));
        file && (file->Find("type") || file->Find("like")))
        return file->Find("assets") ? Source{} : Source{file};
    const size_t slash = id.rfind('/');
    const DataNode* file =
        slash == std::string::npos ? nullptr : Content().ReadYaml(FileOf(id.substr(0, slash)));
    const DataNode* assets = file ? file->Find("assets") : nullptr;
    return assets ? Source{assets->Find(id.substr(slash + 1)), file->Find("type")} : Source{};
}

/// The asset's own source first, then the one that it is `like`, and so on.
std::vector<Source> Lineage(Source source) {
    // A chain of more than 16 counts as a circle, which would otherwise never end.
    constexpr size_t longest = 16;
    std::vector<Source> lineage{source};
    while (const DataNode* like = lineage.back().fields->Find("like")) {
        lineage.push_back(FindSource(like->Scalar()));
        if (!lineage.back().fields) like->Fail(fmt::format("no asset \"{}\"", like->text));
        if (lineage.size() > longest) like->Fail("these assets are like each other in a circle");
    }
    return lineage;
}

const TypeTable::Entry& TypeOf(const std::vector<Source>& lineage) {
    const DataNode* name = nullptr;
    // The nearest type in the chain wins; the file's type for its entries counts only when no
    // layer names one.
    for (const Source& source : lineage)
        if (!name) name = source.fields->Find("type");
    if (!name) name = lineage.back().fileType;
    if (!name) lineage.front().fields->Fail("\"type\" is missing");
    const TypeTable::Entry& type = TypeTable::Current().Require(name->Scalar(), *name);
    if (!type.makeAsset) name->Fail(fmt::format("{} is not a kind of asset", name->text));
    return type;
}

}  // namespace

void Asset::Refuse(std::string_view reason) const {
    const std::string message = fmt::format("\"{}\": {}", assetId, reason);
    if (assetSource) assetSource->Fail(message);
    throw DataError(message);
}

Ref<Asset> AssetLibrary::LoadRecord(const std::string& id) {
    // An entry can outlive its asset, for instance after a failed load; the asset is then loaded
    // afresh.
    if (const auto known = byId.find(id); known != byId.end() && known->second) return known->second;
    const Source source = FindSource(id);
    if (!source.fields) return nullptr;
    const std::vector<Source> lineage = Lineage(source);
    const TypeTable::Entry& type = TypeOf(lineage);

    // It is known before its fields are read, so that assets may name each other.
    const size_t ownedBefore = owned.size();
    const int depthBefore = loadDepth++;
    Ref<Asset> asset = Adopt(id, type.makeAsset());
    asset->assetSource = source.fields;
    try {
        // From the furthest ancestor to the asset itself, whose own fields are thus read last,
        // over the inherited ones.
        for (auto layer = lineage.rbegin(); layer != lineage.rend(); ++layer)
            for (const DataNode& field : layer->fields->Map())
                if (field.key != "type" && field.key != "like") type.readField(field, *asset, {});
        awaitingOnLoad.push_back(asset);
        loadDepth = depthBefore;
        // If reading A loads B, B is queued first and waits; both OnLoad calls come once A is
        // read. The list is emptied beforehand, so a load made within OnLoad fills a new one.
        if (loadDepth == 0)
            for (const Ref<Asset>& loaded : std::exchange(awaitingOnLoad, {}))
                if (loaded) loaded->OnLoad();
    } catch (...) {
        loadDepth = depthBefore;
        // Destroys this asset and those added since; their references turn empty, so `byId` and
        // the queue skip them.
        owned.resize(ownedBefore);
        throw;
    }
    return asset;
}

Ref<Asset> AssetLibrary::LoadFile(std::string_view kind, const std::string& id,
                                  const std::function<std::unique_ptr<Asset>()>& read) {
    // The kind keeps this key apart from that of a record with the same id.
    Ref<Asset>& known = byId[fmt::format("{}:{}", kind, id)];
    if (known) return known;
    std::unique_ptr<Asset> asset = read();
    if (!asset) return nullptr;
    asset->assetId = id;
    return known = *owned.emplace_back(std::move(asset));
}

Ref<Asset> AssetLibrary::Adopt(const std::string& id, std::unique_ptr<Asset> asset) {
    asset->assetId = id;
    return byId[id] = *owned.emplace_back(std::move(asset));
}

std::vector<std::string> AssetLibrary::IdsIn(const std::string& folder) {
    std::vector<std::string> files = Content().List(folder), ids;
    // The folder's own file lies beside it, so List does not return it, yet its `assets` belong to
    // the folder.
    files.push_back(FileOf(folder));
    for (const std::string& path : files) {
        const DataNode* file = path.ends_with(extension) ? Content().ReadYaml(path) : nullptr;
        if (!file) continue;
        const std::string id = path.substr(0, path.size() - extension.size());
        if (const DataNode* assets = file->Find("assets")) {
            for (const DataNode& entry : assets->Map()) ids.push_back(id + '/' + entry.key);
        } else if (id != folder && FindSource(id).fields) {
            ids.push_back(id);
        }
    }
    std::ranges::sort(ids);
    return ids;
}

std::string AssetLibrary::Missing(const std::string& id, std::string_view typeName) const {
    const auto other = byId.find(id);
    return other != byId.end() && other->second ? fmt::format("asset \"{}\" is not a {}", id, typeName)
                                                : fmt::format("no asset \"{}\"", id);
}

void AssetLibrary::UnloadAll() {
    // Newest first, and before the first one is destroyed, so that OnUnload can still reach other
    // assets.
    for (size_t i = owned.size(); i-- > 0;) Guarded(owned[i].get(), [&] { owned[i]->OnUnload(); });
    owned.clear();
}

}  // namespace Engine
