/*
 * Describes the contract's calls, answers and events as structs, from which the templates in abi.h
 * derive signatures and bytes. `abiName` and the types in DATA_FIELDS make up the signature, so
 * changing a type or the order changes what is called, while renaming a field does not. A call
 * with an `Output` reads from the contract and names the struct that decodes its answer; the calls
 * without one change its state. An event's `indexedFields` says how many of its fields, counted
 * from the first, are found in the topics.
 */
#pragma once

#include "platform/client/chain/abi.h"

// The interface of the avatar and item contracts: ERC-721 with its enumerable and metadata extensions, one
// owner who administers it, and a call that mints.

namespace VexloServices {

/// The answer of a function that returns one value.
template <class T>
struct OutputDTO {
    // The braces give numbers and flags a zero value until an answer is decoded into them.
    T ReturnValue1{};
    DATA_FIELDS(OutputDTO, (), ReturnValue1)
};

using BalanceOfOutputDTO = OutputDTO<Abi::Uint256>;
using GetApprovedOutputDTO = OutputDTO<Abi::Address>;
using IsApprovedForAllOutputDTO = OutputDTO<bool>;
using NameOutputDTO = OutputDTO<std::string>;
using OwnerOutputDTO = OutputDTO<Abi::Address>;
using OwnerOfOutputDTO = OutputDTO<Abi::Address>;
using SupportsInterfaceOutputDTO = OutputDTO<bool>;
using SymbolOutputDTO = OutputDTO<std::string>;
using TokenByIndexOutputDTO = OutputDTO<Abi::Uint256>;
using TokenOfOwnerByIndexOutputDTO = OutputDTO<Abi::Uint256>;
using TokenURIOutputDTO = OutputDTO<std::string>;
using TotalSupplyOutputDTO = OutputDTO<Abi::Uint256>;

// A message's base describes its part of the contract's interface. The message itself is what callers use.
#define CONTRACT_MESSAGE(Name)          \
    struct Name : Name##Base {          \
        DATA_FIELDS(Name, (Name##Base)) \
    }

struct ApproveFunctionBase {
    static constexpr std::string_view abiName = "approve";
    // An address that is left unset is empty text, which the Encoder refuses, so a forgotten
    // recipient throws instead of being sent.
    Abi::Address To;
    // An unset number is 0, which can be a real token's id, so nothing reports that it was
    // forgotten.
    Abi::Uint256 TokenId;
    DATA_FIELDS(ApproveFunctionBase, (), To, TokenId)
};
CONTRACT_MESSAGE(ApproveFunction);

struct BalanceOfFunctionBase {
    static constexpr std::string_view abiName = "balanceOf";
    using Output = BalanceOfOutputDTO;
    // The answer is a count of tokens and not their ids; TokenOfOwnerByIndexFunction finds those.
    Abi::Address Owner;
    DATA_FIELDS(BalanceOfFunctionBase, (), Owner)
};
CONTRACT_MESSAGE(BalanceOfFunction);

// Asks about a single token. A token with no approved account answers with the zero address, which
// decodes like any other.
struct GetApprovedFunctionBase {
    static constexpr std::string_view abiName = "getApproved";
    using Output = GetApprovedOutputDTO;
    Abi::Uint256 TokenId;
    DATA_FIELDS(GetApprovedFunctionBase, (), TokenId)
};
CONTRACT_MESSAGE(GetApprovedFunction);

struct IsApprovedForAllFunctionBase {
    static constexpr std::string_view abiName = "isApprovedForAll";
    using Output = IsApprovedForAllOutputDTO;
    Abi::Address Owner, Operator;
    // Both fields are addresses, so swapping them keeps the signature and quietly asks about the
    // wrong pair.
    DATA_FIELDS(IsApprovedForAllFunctionBase, (), Owner, Operator)
};
CONTRACT_MESSAGE(IsApprovedForAllFunction);

struct NameFunctionBase {
    static constexpr std::string_view abiName = "name";
    using Output = NameOutputDTO;
    // Without fields the signature is "name()", and the call is the four bytes of the selector.
    DATA_FIELDS(NameFunctionBase, ())
};
CONTRACT_MESSAGE(NameFunction);

// This is the account that administers the contract; OwnerOfFunction asks who holds a token.
struct OwnerFunctionBase {
    static constexpr std::string_view abiName = "owner";
    using Output = OwnerOutputDTO;
    DATA_FIELDS(OwnerFunctionBase, ())
};
CONTRACT_MESSAGE(OwnerFunction);

struct OwnerOfFunctionBase {
    static constexpr std::string_view abiName = "ownerOf";
    using Output = OwnerOfOutputDTO;
    Abi::Uint256 TokenId;
    DATA_FIELDS(OwnerOfFunctionBase, (), TokenId)
};
CONTRACT_MESSAGE(OwnerOfFunction);

// By the usual convention for owned contracts this leaves no owner, and nobody can then take the
// role back.
struct RenounceOwnershipFunctionBase {
    static constexpr std::string_view abiName = "renounceOwnership";
    DATA_FIELDS(RenounceOwnershipFunctionBase, ())
};
CONTRACT_MESSAGE(RenounceOwnershipFunction);

// The text makes this call's length vary. The head holds the address and the offset 64, and the
// tail holds the length and the padded text. A Uri of 5 letters gives 4 + 64 + 64 = 132 bytes.
struct SafeMintFunctionBase {
    static constexpr std::string_view abiName = "safeMint";
    Abi::Address To;
    std::string Uri;
    DATA_FIELDS(SafeMintFunctionBase, (), To, Uri)
};
CONTRACT_MESSAGE(SafeMintFunction);

struct SafeTransferFromFunctionBase {
    static constexpr std::string_view abiName = "safeTransferFrom";
    Abi::Address From, To;
    Abi::Uint256 TokenId;
    DATA_FIELDS(SafeTransferFromFunctionBase, (), From, To, TokenId)
};
CONTRACT_MESSAGE(SafeTransferFromFunction);

struct SafeTransferFrom1FunctionBase {
    // Shares its name with the call below. The hash covers the parameter types as well, so the two
    // have different selectors.
    static constexpr std::string_view abiName = "safeTransferFrom";
    Abi::Address From, To;
    Abi::Uint256 TokenId;
    // As the fourth argument its offset is 4 * 32 = 128. Left empty, it still sends a length word
    // of zero, and the call is 4 + 128 + 32 = 164 bytes.
    Abi::Bytes Data;
    DATA_FIELDS(SafeTransferFrom1FunctionBase, (), From, To, TokenId, Data)
};
CONTRACT_MESSAGE(SafeTransferFrom1Function);

struct SetApprovalForAllFunctionBase {
    static constexpr std::string_view abiName = "setApprovalForAll";
    Abi::Address Operator;
    // A message that leaves this unset withdraws the approval. Set to true, it covers all of the
    // caller's tokens and not just one.
    bool Approved = false;
    DATA_FIELDS(SetApprovalForAllFunctionBase, (), Operator, Approved)
};
CONTRACT_MESSAGE(SetApprovalForAllFunction);

struct SupportsInterfaceFunctionBase {
    static constexpr std::string_view abiName = "supportsInterface";
    using Output = SupportsInterfaceOutputDTO;
    // The braces zero the array, whose bytes would otherwise be indeterminate. ERC-721's own id is
    // sent as 80 ac 58 cd and 28 zero bytes.
    Abi::Bytes4 InterfaceId{};
    DATA_FIELDS(SupportsInterfaceFunctionBase, (), InterfaceId)
};
CONTRACT_MESSAGE(SupportsInterfaceFunction);

struct SymbolFunctionBase {
    static constexpr std::string_view abiName = "symbol";
    using Output = SymbolOutputDTO;
    DATA_FIELDS(SymbolFunctionBase, ())
};
CONTRACT_MESSAGE(SymbolFunction);

struct TokenByIndexFunctionBase {
    static constexpr std::string_view abiName = "tokenByIndex";
    using Output = TokenByIndexOutputDTO;
    // A position among all tokens, from 0 to one below the total supply. It is not a token's id.
    Abi::Uint256 Index;
    DATA_FIELDS(TokenByIndexFunctionBase, (), Index)
};
CONTRACT_MESSAGE(TokenByIndexFunction);

struct TokenOfOwnerByIndexFunctionBase {
    static constexpr std::string_view abiName = "tokenOfOwnerByIndex";
    using Output = TokenOfOwnerByIndexOutputDTO;
    Abi::Address Owner;
    // A position among this owner's tokens, below their balance. A transfer between two calls can
    // move tokens to other positions, so a listing made over several calls may miss one.
    Abi::Uint256 Index;
    DATA_FIELDS(TokenOfOwnerByIndexFunctionBase, (), Owner, Index)
};
CONTRACT_MESSAGE(TokenOfOwnerByIndexFunction);

struct TokenURIFunctionBase {
    static constexpr std::string_view abiName = "tokenURI";
    using Output = TokenURIOutputDTO;
    // The answer is a string, so it comes as an offset, a length and the text.
    Abi::Uint256 TokenId;
    DATA_FIELDS(TokenURIFunctionBase, (), TokenId)
};
CONTRACT_MESSAGE(TokenURIFunction);

// The answer is the bound for the index of TokenByIndexFunction.
struct TotalSupplyFunctionBase {
    static constexpr std::string_view abiName = "totalSupply";
    using Output = TotalSupplyOutputDTO;
    DATA_FIELDS(TotalSupplyFunctionBase, ())
};
CONTRACT_MESSAGE(TotalSupplyFunction);

// Has the same parameters as SafeTransferFromFunction, but by the standard it does not ask a
// receiving contract whether it can take tokens.
struct TransferFromFunctionBase {
    static constexpr std::string_view abiName = "transferFrom";
    Abi::Address From, To;
    Abi::Uint256 TokenId;
    DATA_FIELDS(TransferFromFunctionBase, (), From, To, TokenId)
};
CONTRACT_MESSAGE(TransferFromFunction);

struct TransferOwnershipFunctionBase {
    static constexpr std::string_view abiName = "transferOwnership";
    // Sent as it is given, and by the usual convention the present owner loses the role at once,
    // so a wrong but well-formed address cannot be called back.
    Abi::Address NewOwner;
    DATA_FIELDS(TransferOwnershipFunctionBase, (), NewOwner)
};
CONTRACT_MESSAGE(TransferOwnershipFunction);

struct ApprovalEventDTOBase {
    static constexpr std::string_view abiName = "Approval";
    // With all three fields indexed, the log has four topics, the first being the signature's
    // hash, and its data is empty.
    static constexpr size_t indexedFields = 3;
    Abi::Address Owner, Approved;
    Abi::Uint256 TokenId;
    DATA_FIELDS(ApprovalEventDTOBase, (), Owner, Approved, TokenId)
};
CONTRACT_MESSAGE(ApprovalEventDTO);

struct ApprovalForAllEventDTOBase {
    static constexpr std::string_view abiName = "ApprovalForAll";
    // Approved is not indexed, so it is read from the log's data after the two topics. It has to
    // stay the last field for that.
    static constexpr size_t indexedFields = 2;
    Abi::Address Owner, Operator;
    bool Approved = false;
    DATA_FIELDS(ApprovalForAllEventDTOBase, (), Owner, Operator, Approved)
};
CONTRACT_MESSAGE(ApprovalForAllEventDTO);

struct OwnershipTransferredEventDTOBase {
    static constexpr std::string_view abiName = "OwnershipTransferred";
    static constexpr size_t indexedFields = 2;
    Abi::Address PreviousOwner, NewOwner;
    DATA_FIELDS(OwnershipTransferredEventDTOBase, (), PreviousOwner, NewOwner)
};
CONTRACT_MESSAGE(OwnershipTransferredEventDTO);

struct TransferEventDTOBase {
    static constexpr std::string_view abiName = "Transfer";
    // ERC-20's Transfer has the same signature and so the same hash, but it indexes two fields.
    // This count is what makes EventWords refuse such a log.
    static constexpr size_t indexedFields = 3;
    // A mint shows the zero address in From, and a burn shows it in To.
    Abi::Address From, To;
    Abi::Uint256 TokenId;
    DATA_FIELDS(TransferEventDTOBase, (), From, To, TokenId)
};
CONTRACT_MESSAGE(TransferEventDTO);

#undef CONTRACT_MESSAGE

/// Deploys a contract. The client carries no contract code of its own.
struct VexloSmartContractDeploymentBase {
    static constexpr std::string_view BYTECODE = "0x";
    // Starts as BYTECODE and can be replaced with a contract's code before Encode. No selector
    // goes in front of it, as there is no function to call yet.
    std::string ByteCode{BYTECODE};

    /// The data of the transaction: the code alone, since the constructor takes no arguments.
    Abi::Bytes Encode() const { return VexloUtils::Convert::HexToByteArray(ByteCode); }
};
struct VexloSmartContractDeployment : VexloSmartContractDeploymentBase {};

}  // namespace VexloServices
