#pragma once

#include <unordered_map>

#include "engine/scene/component.h"
#include "platform/client/auth/vexlo_user.h"
#include "platform/client/dna/dna_filter.h"
#include "platform/client/dna/records.h"
#include "platform/client/failure.h"
#include "platform/client/legacy/legacy_record.h"

namespace VexloServices {

using namespace VexloEntities;

template <class T>
using OnAssets = std::function<void(const AssetList<T>&)>;
template <class T>
using OnAsset = std::function<void(const Engine::Ref<T>&)>;

/// Reads a user's avatars and items from the chain. It owns every record that it hands out, for the rest of
/// the launch, and knows each one's token id. Token ids are 256-bit numbers, given here in decimal. A read
/// ends in either `onComplete` or `onFailure`; reads that run side by side and fail alike share one error
/// line.
class VexloSmartContractManager : public Engine::Component {
public:
    static constexpr std::string_view unknownId = "-1";
    /// A node that claims more is not believed: the read would never end.
    static constexpr unsigned mostTokens = 1000;

    template <class T>
    void GetAvatars(const VexloUser& user, const VexloDNAFilter& filter, const OnAssets<T>& onComplete,
                    const OnFailure& onFailure = {}) {
        StartRoutine(ReadTokens(Ask<T>(VexloAssetType::avatar, user, filter), AsList(onComplete), onFailure));
    }
    template <class T>
    void GetItems(const VexloUser& user, const VexloDNAFilter& filter, const OnAssets<T>& onComplete,
                  const OnFailure& onFailure = {}) {
        StartRoutine(ReadTokens(Ask<T>(VexloAssetType::item, user, filter), AsList(onComplete), onFailure));
    }
    /// One token, whoever owns it.
    template <class T>
    void GetAvatar(const VexloUser& user, const VexloDNAFilter& filter, const std::string& assetId,
                   const OnAsset<T>& onComplete, const OnFailure& onFailure = {}) {
        StartRoutine(
            ReadTokens(Ask<T>(VexloAssetType::avatar, user, filter, assetId), AsOne(onComplete), onFailure));
    }
    template <class T>
    void GetItem(const VexloUser& user, const VexloDNAFilter& filter, const std::string& assetId,
                 const OnAsset<T>& onComplete, const OnFailure& onFailure = {}) {
        StartRoutine(
            ReadTokens(Ask<T>(VexloAssetType::item, user, filter, assetId), AsOne(onComplete), onFailure));
    }

    /// `unknownId` for anything but a record of the table.
    std::string GetAssetId(const Engine::Ref<VexloAsset>& asset) const;
    Engine::Ref<VexloAsset> AddAssetToIdTable(std::unique_ptr<VexloAsset> asset, std::string assetId);

private:
    struct Question {
        VexloAssetType kind;
        std::string publicKey;
        std::optional<std::string> onlyToken;
        std::function<std::unique_ptr<VexloAsset>(std::string_view dna)> decode;
    };

    struct TableEntry {
        std::unique_ptr<VexloAsset> asset;
        std::string id;
    };

    template <class T>
    static Question Ask(VexloAssetType kind, const VexloUser& user, const VexloDNAFilter& filter,
                        std::optional<std::string> onlyToken = {}) {
        return {kind, user.PublicKey, std::move(onlyToken),
                [filter](std::string_view dna) { return std::make_unique<T>(filter.FilterDNA<T>(dna)); }};
    }

    template <class T>
    static OnAssets<VexloAsset> AsList(const OnAssets<T>& onComplete) {
        return [onComplete](const AssetList<VexloAsset>& assets) {
            AssetList<T> records;
            for (const auto& asset : assets) records.push_back(asset.As<T>());
            if (onComplete) onComplete(records);
        };
    }

    template <class T>
    static OnAssets<VexloAsset> AsOne(const OnAsset<T>& onComplete) {
        return [onComplete](const AssetList<VexloAsset>& assets) {
            if (onComplete) onComplete(assets.front().As<T>());
        };
    }

    Engine::Routine ReadTokens(Question question, OnAssets<VexloAsset> onComplete, OnFailure onFailure);
    Engine::Routine Collect(const Question* question, AssetList<VexloAsset>* assets);

    std::unordered_map<const VexloAsset*, TableEntry> assetIdTable;
    int failedReads = 0;
    std::string lastComplaint;
};

}  // namespace VexloServices
