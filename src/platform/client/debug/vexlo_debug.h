/*
 * Puts chosen tokens in front of a list of records and changes fields of the first one.
 * OverrideAvatars and OverrideItems wrap the matching read of the chain manager in a lambda and
 * pass it to Override, which waits for all forced tokens before handing on one list. The two
 * property methods load nothing and change the first record directly. The overrides are filled in
 * OnCreate, so an earlier call finds them empty.
 */
#pragma once

#include "platform/client/chain/vexlo_smart_contract_manager.h"
#include "platform/client/debug/asset_override.h"

namespace VexloServices {

/// Lets a developer change what the chain reads return, with a file in the data folder that is read once.
/// When a forced token cannot be loaded, its list is handed on as it came.
class VexloDebug : public Engine::Component {
public:
    template <class T>
    void OverrideAvatars(const AssetList<T>& avatars, const VexloUser& user, const VexloDNAFilter& filter,
                         VexloSmartContractManager& chain, const OnAssets<T>& onComplete) const {
        // Capturing by reference is enough because Override calls `load` only before it returns.
        const auto load = [&](const std::string& id, const OnAsset<T>& loaded, const OnFailure& failed) {
            chain.GetAvatar<T>(user, filter, id, loaded, failed);
        };
        Override(avatars, assetOverride.forced_assets.avatars, assetOverride.first_avatar_property_override,
                 load, onComplete);
    }

    template <class T>
    void OverrideItems(const AssetList<T>& items, const VexloUser& user, const VexloDNAFilter& filter,
                       VexloSmartContractManager& chain, const OnAssets<T>& onComplete) const {
        const auto load = [&](const std::string& id, const OnAsset<T>& loaded, const OnFailure& failed) {
            chain.GetItem<T>(user, filter, id, loaded, failed);
        };
        Override(items, assetOverride.forced_assets.items, assetOverride.first_item_property_override, load,
                 onComplete);
    }

    template <class T>
    void OverrideAvatarProperties(const AssetList<T>& avatars) const {
        SetFirst(avatars, assetOverride.first_avatar_property_override);
    }
    template <class T>
    void OverrideItemProperties(const AssetList<T>& items) const {
        SetFirst(items, assetOverride.first_item_property_override);
    }

protected:
    void OnCreate() override;

private:
    template <class T>
    static void SetFirst(const AssetList<T>& list, const PropertyOverride& changes) {
        // The list holds references, so the change shows wherever the same record is in use.
        if (!list.empty()) changes.SetProperties(FieldsOf(*list.front()));
    }

    template <class T, class Load>
    static void Override(const AssetList<T>& list, const std::vector<int32_t>& forcedIds,
                         const PropertyOverride& changes, Load load, const OnAssets<T>& onComplete) {
        // The forced tokens load side by side and share their tally; the last to answer hands the list on.
        struct Tally {
            AssetList<T> forced;
            size_t missing;
        };
        const size_t count = forcedIds.size();
        // Each answer has its own slot, which keeps the order of the ids whatever order the
        // answers come in. `missing` starts at the full count, so a load that answers at once
        // cannot finish the list early.
        const auto tally = std::make_shared<Tally>(Tally{AssetList<T>(count), count});
        // Copies the list, the changes and the callback, as the answers may come after Override
        // has returned.
        const auto finish = [=] {
            // An empty slot is a token that failed. The list then goes on without the changes to
            // its first record, too.
            if (std::ranges::count(tally->forced, Engine::Ref<T>()) > 0) return onComplete(list);
            AssetList<T> all = tally->forced;
            all.insert(all.end(), list.begin(), list.end());
            SetFirst(all, changes);
            onComplete(all);
        };

        // With nothing to load, no answer would ever trigger `finish`. The property changes still
        // apply here.
        if (count == 0) finish();
        for (size_t i = 0; i < count; ++i) {
            const auto answer = [=](const Engine::Ref<T>& asset) {
                tally->forced[i] = asset;
                // Relies on one answer per load. With 2 ids, `missing` goes from 2 to 1 to 0, and
                // the second answer calls `finish`; a failure counts as an answer through its null
                // reference.
                if (--tally->missing == 0) finish();
            };
            load(std::to_string(forcedIds[i]), answer, [=](const VexloFailure&) { answer(nullptr); });
        }
    }

    AssetOverride assetOverride;
};

}  // namespace VexloServices
