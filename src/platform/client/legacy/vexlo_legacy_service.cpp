#include "platform/client/legacy/vexlo_legacy_service.h"

#include "engine/core/log.h"
#include "platform/client/chain/account.h"
#include "platform/client/platform_settings.h"
#include "platform/client/utils/web_utils.h"

namespace VexloServices {

using namespace Engine;
using namespace VexloUtils;

namespace {

constexpr std::string_view readFailed = "VexloLegacyService- Failed to get legecy records: ";
constexpr std::string_view writeFailed = "VexloLegacyService- Failed to add legacy: ";

/// Data that is not base64 is kept as it came.
std::string ContentOf(const LegacyRecord& entry) {
    try {
        return Convert::ToText(Convert::DecodeBase64(entry.data));
    } catch (const FormatError& error) {
        Log::Error("VexloLegacyService- Failed to decode data (assetId: {}): {}",
                   Convert::Excerpt(entry.assetId), Convert::Excerpt(error.what()));
        return entry.data;
    }
}

/// Adds a page to `records`, and says whether there is another to ask for.
bool TakePage(const std::string& body, std::vector<VexloLegacyRecord>& records) {
    const auto page = LegacyRepsonse::Parse(body);
    if (records.size() + page.results.size() > VexloLegacyService::mostRecords)
        throw FormatError("there are too many");
    for (const LegacyRecord& entry : page.results)
        records.push_back({LegacyRecordTypeEnum::Achievement, entry.assetId, entry.gameId, ContentOf(entry),
                           entry.timestamp});
    return !page.results.empty() && std::ssize(records) < page.total;
}

}  // namespace

void VexloLegacyService::GetAssetLegacy(const std::string& assetId, const std::string& assetType,
                                        const std::string& gameAddress, const std::string& publicKey,
                                        OnRecords onSuccess, OnFailure onFailure) {
    const PlatformSettings* settings = PlatformSettings::Current();
    if (!settings) return ReportFailure(readFailed, VexloFailure::NotSetUp(), onFailure);
    const std::string player = AccountAddress(publicKey);
    StartRoutine(ReadPages(settings->legacyService, {assetType, player, assetId, gameAddress},
                           std::move(onSuccess), std::move(onFailure)));
}

Routine VexloLegacyService::ReadPages(std::string service, LegacyQuery query, OnRecords onSuccess,
                                      OnFailure onFailure) {
    std::vector<VexloLegacyRecord> records;
    for (bool more = true; more;) {
        const std::string address = service + query.PagePath(requestLimit, records.size());
        const HttpRequest request(WebUtils::CreateRequestJson(address, "", WebUtils::Method::Get));
        co_await WebUtils::Answered(&request);

        const HttpReply& reply = request.Reply();
        if (!reply.Succeeded()) {
            Log::Error("{}{}", readFailed, reply.body.empty() ? reply.error : Convert::Excerpt(reply.body));
            if (onFailure) onFailure({FailureReason::ServiceDown, reply.error});
            co_return;
        }
        try {
            more = TakePage(reply.body, records);
        } catch (const FormatError& error) {
            ReportFailure(readFailed, {FailureReason::BadAnswer, error.what()}, onFailure);
            co_return;
        }
    }
    onSuccess(records);
}

void VexloLegacyService::AddAssetLegacy(const VexloLegacyRecord& record, const std::string& assetType,
                                        const std::string& publicKey, std::function<void()> onSuccess,
                                        OnFailure onFailure) {
    const PlatformSettings* settings = PlatformSettings::Current();
    if (!settings) return ReportFailure(writeFailed, VexloFailure::NotSetUp(), onFailure);
    const LegacyRequest body{AccountAddress(publicKey), record.assetId, record.gameAddress,
                             Convert::EncodeBase64(record.data)};
    StartRoutine(Post(settings->legacyService + "/" + Convert::PercentEncode(assetType), body.ToJson(),
                      std::move(onSuccess), std::move(onFailure)));
}

Routine VexloLegacyService::Post(std::string address, std::string body, std::function<void()> onSuccess,
                                 OnFailure onFailure) {
    const HttpRequest request(WebUtils::CreateRequestJson(address, body, WebUtils::Method::Post));
    co_await WebUtils::Answered(&request);

    const HttpReply& reply = request.Reply();
    if (reply.Succeeded()) {
        if (onSuccess) onSuccess();
        co_return;
    }
    Log::Error("{}{}", writeFailed, reply.error);
    Log::Info("{}", Convert::Excerpt(reply.body));
    if (onFailure) onFailure({FailureReason::ServiceDown, reply.error});
}

}  // namespace VexloServices
