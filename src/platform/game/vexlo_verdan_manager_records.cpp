/*
 * Reads and writes the legacy records of avatars through VexloCore. Replies arrive through
 * callbacks, so a method that needs an answer at once, such as GetDinoAchieve, returns the one
 * remembered from an earlier read. Most reads go through GetLegacyRecords, and both ways of adding
 * to the current avatar meet in Write, which also updates the record list when there is one.
 */
#include "platform/client/vexlo_core.h"
#include "platform/game/avatar_menu.h"
#include "platform/game/vexlo_verdan_manager.h"

namespace Mossgrove {

using namespace VexloServices;
using VexloUtils::Convert::Excerpt;

namespace {

constexpr const char* achievementsGame = "vexlo-verdan";
constexpr const char* dinosaurGame = "vexlo-dino";
constexpr const char* dinosaurRecord = "The_First_Dino";
// An index into _gameIds, by default that of "vexlo-tree". The list comes from data, so its order
// matters, and at() throws if it has fewer than two entries.
constexpr size_t fernsagaEntry = 1;

}  // namespace

void VexloVerdanManager::GetLegacyRecords(const Owner& owner, const Ref<VexloAsset>& asset,
                                          OnRecords onSuccess, const std::string& otherGameID) {
    Core().GetLegacyRecords(owner, asset, VexloAssetType::avatar, std::move(onSuccess), otherGameID);
}

void VexloVerdanManager::LogLegacyRecords(const std::string& gameID) {
    const auto logFully = [](const Records& records) {
        for (const VexloLegacyRecord& record : records)
            Log::Info("{} {} {} {}", NameOf(record.legacyRecordType), Excerpt(record.data),
                      Excerpt(record.assetId), Excerpt(record.gameAddress));
    };
    const auto logTypes = [](const Records& records) {
        for (const VexloLegacyRecord& record : records) Log::Info("{}", NameOf(record.legacyRecordType));
    };
    GetLegacyRecords(this, currentAvatar, logFully, gameID);
    // GetLegacyRecords always asks for the avatar type, so the item records need a direct call to
    // the core.
    Core().GetLegacyRecords(this, currentAvatar, VexloAssetType::item, logTypes, gameID);
}

bool VexloVerdanManager::GetDinoAchieve() {
    if (!currentAvatar) return false;
    const auto remember = [this](const Records& records) {
        // Only the last record counts: "The_First_Dino" followed by another record gives false. An
        // empty reply keeps the previous answer.
        if (!records.empty()) value = records.back().data == dinosaurRecord;
    };
    GetLegacyRecords(this, currentAvatar, remember, dinosaurGame);
    // This is usually the answer from before the read just started. If the first reply ends in the
    // dinosaur's record, the first call returns false and one made after the reply returns true.
    return value;
}

void VexloVerdanManager::FernsagaLegacy(bool showlady) {
    if (!currentAvatar) return;
    const auto log = [this, showlady](const Records& records) {
        if (records.empty()) Log::Error("No");
        bool reached = showlady;
        for (const VexloLegacyRecord& record : records) {
            Log::Info("{}", Excerpt(record.data));
            // Each record overwrites the flag, so showlady survives only when there are no
            // records.
            CheckFernsagaEvent(record.data, reached);
        }
    };
    GetLegacyRecords(this, currentAvatar, log, _gameIds.at(fernsagaEntry));
}

void VexloVerdanManager::CheckFernsagaEvent(const std::string& legacyData,
                                            bool& ReachTwoThousandPoints) const {
    const std::optional<int32_t> points =
        currentAvatar ? VexloUtils::Convert::ParseInt32(legacyData) : std::nullopt;
    // Despite the parameter's name, any number but 0 sets the flag: "1" and "-5" do, while "0" and
    // text that is no number clear it.
    ReachTwoThousandPoints = points.value_or(0) != 0;
    if (!points) return;
    // The cast shows a negative number as its 32-bit pattern: 6 logs "110" and 3 digits, -1 logs
    // 32 ones.
    const std::string bits = fmt::format("{:b}", static_cast<uint32_t>(*points));
    Log::Info("{} {} {}", *points, bits, bits.size());
}

void VexloVerdanManager::GetLastLegacyRecord(const Owner& owner,
                                             std::function<void(const VexloLegacyRecord&)> onSuccess) {
    GetLegacyRecords(owner, currentAvatar, [onSuccess = std::move(onSuccess)](const Records& records) {
        // With no records onSuccess is not called at all, so a caller must not wait for it.
        if (!records.empty()) onSuccess(records.back());
    });
}

void VexloVerdanManager::CheckAchievement(const Achievement& /*achievement*/) {
    GetLegacyRecords(
        this, currentAvatar, [](const Records&) {}, achievementsGame);
}

void VexloVerdanManager::AddLegacyRecordToCurrentAvatar(const std::string& data) {
    if (!currentAvatar) return Log::Error("Avatar {} not found", "");
    // The text is captured by copy, because the callback can run after the caller's string is
    // gone.
    Write(currentAvatar, data, [this, data] {
        Log::Info("Legacy for {} created {}", _gameId, data);
        OnLegacyAdded(data);
    });
}

void VexloVerdanManager::AddLegacyRecordToCurrentAvatar(int data) {
    // The number itself is captured so that the int overload of OnLegacyAdded is chosen: 7 is
    // written as "7", but saved locally as the number 7 under "7" rather than with a "_Record"
    // text.
    Write(currentAvatar, std::to_string(data), [data] { OnLegacyAdded(data); });
}

void VexloVerdanManager::Write(const Ref<VexloAsset>& asset, const std::string& data,
                               std::function<void()> onWritten) {
    const auto onRecord = [onWritten = std::move(onWritten)](const VexloLegacyRecord& record) {
        // The view is looked up when the reply comes, not when the request is sent, because the
        // scene may have changed in between.
        if (const auto view = VexloVerdanLegacyRecords::Instance()) view->AddRecordToList(record, true);
        if (onWritten) onWritten();
    };
    Core().AddLegacyRecord(this, asset, VexloAssetType::avatar, data, onRecord);
}

}  // namespace Mossgrove
