#pragma once

#include <vector>

#include "platform/client/utils/convert.h"

namespace VexloServices {

/// Which records a read asks for.
struct LegacyQuery {
    std::string assetType, playerAddress, assetId, gameAddress;

    /// The path and query of one page, from the service's address.
    std::string PagePath(size_t limit, size_t offset) const;
};

/// A record on the wire, with its data in base64.
struct LegacyRecord {
    std::string assetId, gameId, timestamp, data;
};

/// One page of a read.
struct LegacyRepsonse {
    int total = 0;
    std::vector<LegacyRecord> results;

    /// Throws a FormatError for a body that is not a page.
    static LegacyRepsonse Parse(std::string_view body);
};

/// The body of a write, with its data in base64.
struct LegacyRequest {
    std::string playerAddress, assetId, gameAddress, data;

    std::string ToJson() const;
};

}  // namespace VexloServices
