#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/client/failure.h"
#include "platform/client/legacy/legacy_messages.h"
#include "platform/client/legacy/legacy_record.h"

namespace VexloServices {

using namespace VexloEntities;

using OnRecords = std::function<void(const std::vector<VexloLegacyRecord>&)>;

/// The client of the platform's legacy-record service. A call ends in either `onSuccess` or `onFailure`.
class VexloLegacyService : public Engine::Component {
public:
    static constexpr size_t requestLimit = 20;
    /// A service that keeps on giving is not believed: the read would never end.
    static constexpr size_t mostRecords = 5000;

    /// All the records that a game has written to an asset of that player, page after page.
    void GetAssetLegacy(const std::string& assetId, const std::string& assetType,
                        const std::string& gameAddress, const std::string& publicKey, OnRecords onSuccess,
                        OnFailure onFailure = {});
    void AddAssetLegacy(const VexloLegacyRecord& record, const std::string& assetType,
                        const std::string& publicKey, std::function<void()> onSuccess = {},
                        OnFailure onFailure = {});

private:
    Engine::Routine ReadPages(std::string service, LegacyQuery query, OnRecords onSuccess,
                              OnFailure onFailure);
    Engine::Routine Post(std::string address, std::string body, std::function<void()> onSuccess,
                         OnFailure onFailure);
};

}  // namespace VexloServices
