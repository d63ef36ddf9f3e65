#include "platform/client/legacy/legacy_messages.h"

#include <fmt/format.h>

#include "platform/client/utils/json.h"

namespace VexloServices {

using namespace VexloUtils;

std::string LegacyQuery::PagePath(size_t limit, size_t offset) const {
    using Convert::PercentEncode;
    return fmt::format("/{}?playerAddress={}&assetId={}&gameAddress={}&limit={}&offset={}",
                       PercentEncode(assetType), PercentEncode(playerAddress), PercentEncode(assetId),
                       PercentEncode(gameAddress), limit, offset);
}

LegacyRepsonse LegacyRepsonse::Parse(std::string_view body) {
    const Json json = ParseJson(body);
    if (!Member(json, "total") && !Member(json, "results")) throw FormatError("it is not a page of records");

    LegacyRepsonse page{.total = IntMember(json, "total")};
    for (const Json& entry : ArrayMember(json, "results")) {
        const auto text = [&](const char* name) { return TextMember(entry, name).value_or(""); };
        LegacyRecord& record = page.results.emplace_back();
        record.assetId = text("assetId");
        record.gameId = text("gameId");
        record.timestamp = text("timestamp");
        record.data = text("data");
    }
    return page;
}

std::string LegacyRequest::ToJson() const {
    return Compact({{"playerAddress", playerAddress},
                    {"assetId", assetId},
                    {"gameAddress", gameAddress},
                    {"data", data}});
}

}  // namespace VexloServices
