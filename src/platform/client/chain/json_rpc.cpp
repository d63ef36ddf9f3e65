/*
 * Builds the JSON-RPC text of an `eth_call` and turns the node's reply back into bytes; sending
 * the one and receiving the other is left to the caller.
 */
#include "platform/client/chain/json_rpc.h"

#include "platform/client/utils/json.h"

namespace VexloServices {

using namespace VexloUtils;

std::string EthCallRequest(const std::string& from, const std::string& contract, const Bytes& data) {
    const OrderedJson call = {{"from", from}, {"to", contract}, {"data", Convert::ToHex(data)}};
    return Compact({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "eth_call"}, {"params", {call, "latest"}}});
}

Bytes ParseEthCallReply(std::string_view body) {
    const Json reply = ParseJson(body);
    if (const Json* error = Member(reply, "error"))
        throw FormatError("the node says: " +
                          Convert::Excerpt(TextMember(*error, "message").value_or("error")));
    const std::string result = TextMember(reply, "result").value_or("");
    // A bare "0x" passes as an empty result. An odd length cannot be whole bytes, since the prefix
    // itself has two characters.
    if (!result.starts_with("0x") || result.size() % 2 != 0)
        throw FormatError("the node's answer has no result");
    return Convert::HexToByteArray(result);
}

}  // namespace VexloServices
