#pragma once

#include "platform/client/utils/convert.h"

namespace VexloServices {

/// The body of a read-only call of a contract, at the latest block.
std::string EthCallRequest(const std::string& from, const std::string& contract,
                           const VexloUtils::Bytes& data);
/// What the contract returned. Throws a FormatError when the node answered with an error, or with rubbish.
VexloUtils::Bytes ParseEthCallReply(std::string_view body);

}  // namespace VexloServices
