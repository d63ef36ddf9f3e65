/*
 * Reads token records from an avatar or an item contract through a chain node, one request at a
 * time within a read. ReadTokens lets Collect do the asking and turns its exceptions into a single
 * failure; Collect awaits Call, which sends one request and decodes one value. Decoded records go
 * into the id table, which owns them, and callers get references to them. Reads that overlap share
 * the failure count and the last message, so that a common failure is logged once.
 */
#include "platform/client/chain/vexlo_smart_contract_manager.h"

#include "platform/client/chain/account.h"
#include "platform/client/chain/contract_messages.h"
#include "platform/client/chain/json_rpc.h"
#include "platform/client/platform_settings.h"
#include "platform/client/utils/web_utils.h"

namespace VexloServices {

using namespace Engine;
using namespace VexloUtils;

namespace {

/// A contract, as one account calls it.
struct Contract {
    std::string node, address, caller;
};

// Kept apart from FormatError so that ReadTokens can tell a request that failed from an answer
// that makes no sense.
struct NodeUnreachable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The pointers must stay valid while the routine is suspended; Collect keeps their targets in its
// own frame as it awaits. `answer` is written only after decoding has succeeded.
template <class Function, class Value>
Routine Call(const Contract* contract, const Function* function, Value* answer) {
    const std::string body = EthCallRequest(contract->caller, contract->address, Abi::EncodeCall(*function));
    const HttpRequest request(WebUtils::CreateRequestJson(contract->node, body, WebUtils::Method::Post));
    co_await WebUtils::Answered(&request);
    const HttpReply& reply = request.Reply();
    if (!reply.Succeeded()) throw NodeUnreachable(reply.error);
    *answer = Abi::DecodeOutput<typename Function::Output>(ParseEthCallReply(reply.body)).ReturnValue1;
}

Abi::Uint256 ParseTokenId(const std::string& decimal) {
    const bool isNumber = !decimal.empty() && decimal.find_first_not_of("0123456789") == std::string::npos &&
                          (decimal == "0" || decimal.front() != '0');
    // Printing the parsed number must give back the same digits, which catches a value that did
    // not fit.
    if (!isNumber || Abi::Uint256(decimal).str() != decimal)
        throw FormatError(decimal + " is not a token id");
    return Abi::Uint256(decimal);
}

}  // namespace

Routine VexloSmartContractManager::ReadTokens(Question question, OnAssets<VexloAsset> onComplete,
                                              OnFailure onFailure) {
    AssetList<VexloAsset> assets;
    std::optional<VexloFailure> failure;
    // Taken before the first wait, to show later whether another read failed in the meantime.
    const int failedBefore = failedReads;
    try {
        if (PlatformSettings::Current())
            co_await Collect(&question, &assets);
        else
            failure = VexloFailure::NotSetUp();
    } catch (const NodeUnreachable& error) {
        failure = {FailureReason::ServiceDown, error.what()};
    } catch (const FormatError& error) {
        failure = {FailureReason::BadAnswer, error.what()};
    }

    if (!failure) {
        // Stands outside the try block, so an exception from the callback is not taken for a
        // failed read.
        onComplete(assets);
        co_return;
    }
    // Two reads start at 0: the first to fail tests 0 > 0 and logs, the second tests 1 > 0 and
    // stays quiet if the message is the same. A read started after both tests 2 > 2 and logs
    // again.
    const bool isLogged = failedReads++ > failedBefore && lastComplaint == failure->message;
    lastComplaint = failure->message;
    if (isLogged) {
        if (onFailure) onFailure(*failure);
        co_return;
    }
    const std::string what = question.onlyToken
                                 ? fmt::format("{} {}", NameOf(question.kind), *question.onlyToken)
                                 : fmt::format("the {}s", NameOf(question.kind));
    ReportFailure(fmt::format("VexloSmartContractManager- Failed to read {}: ", what), *failure, onFailure);
}

Routine VexloSmartContractManager::Collect(const Question* question, AssetList<VexloAsset>* assets) {
    const PlatformSettings& settings = *PlatformSettings::Current();
    const Abi::Address owner{AccountAddress(question->publicKey)};
    const bool avatars = question->kind == VexloAssetType::avatar;
    const Contract contract{settings.node, avatars ? settings.avatarContract : settings.itemContract,
                            owner.text};

    Abi::Uint256 count = 1;
    if (!question->onlyToken) {
        const BalanceOfFunction balanceOf{owner};
        co_await Call(&contract, &balanceOf, &count);
        if (count > mostTokens) throw FormatError(fmt::format("the node reports {} tokens", count.str()));
    }

    // A list of 3 tokens takes 1 + 3 * 2 = 7 requests. An exception from one of them ends the
    // whole read, though records already added stay in the table.
    for (unsigned index = 0; index < count; ++index) {
        TokenURIFunction tokenUri;
        if (question->onlyToken) {
            tokenUri.TokenId = ParseTokenId(*question->onlyToken);
        } else {
            const TokenOfOwnerByIndexFunction tokenAt{owner, index};
            co_await Call(&contract, &tokenAt, &tokenUri.TokenId);
        }
        std::string dna;
        co_await Call(&contract, &tokenUri, &dna);
        assets->push_back(
            AddAssetToIdTable(question->decode(Convert::HexStringToBinary(dna)), tokenUri.TokenId.str()));
    }
}

std::string VexloSmartContractManager::GetAssetId(const Ref<VexloAsset>& asset) const {
    const auto found = assetIdTable.find(asset.Get());
    return found == assetIdTable.end() ? std::string(unknownId) : found->second.id;
}

Ref<VexloAsset> VexloSmartContractManager::AddAssetToIdTable(std::unique_ptr<VexloAsset> asset,
                                                             std::string assetId) {
    // The key is the record's own address, which does not change when the table grows, because the
    // entry holds the record by pointer.
    VexloAsset* record = asset.get();
    assetIdTable[record] = {std::move(asset), std::move(assetId)};
    return record;
}

}  // namespace VexloServices
