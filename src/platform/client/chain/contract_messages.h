#pragma once

#include "platform/client/chain/abi.h"

// The interface of the avatar and item contracts: ERC-721 with its enumerable and metadata extensions, one
// owner who administers it, and a call that mints.

namespace VexloServices {

/// The answer of a function that returns one value.
template <class T>
struct OutputDTO {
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

struct ApproveFunction {
    static constexpr std::string_view abiName = "approve";
    Abi::Address To;
    Abi::Uint256 TokenId;
    DATA_FIELDS(ApproveFunction, (), To, TokenId)
};

struct BalanceOfFunction {
    static constexpr std::string_view abiName = "balanceOf";
    using Output = BalanceOfOutputDTO;
    Abi::Address Owner;
    DATA_FIELDS(BalanceOfFunction, (), Owner)
};

struct GetApprovedFunction {
    static constexpr std::string_view abiName = "getApproved";
    using Output = GetApprovedOutputDTO;
    Abi::Uint256 TokenId;
    DATA_FIELDS(GetApprovedFunction, (), TokenId)
};

struct IsApprovedForAllFunction {
    static constexpr std::string_view abiName = "isApprovedForAll";
    using Output = IsApprovedForAllOutputDTO;
    Abi::Address Owner, Operator;
    DATA_FIELDS(IsApprovedForAllFunction, (), Owner, Operator)
};

struct NameFunction {
    static constexpr std::string_view abiName = "name";
    using Output = NameOutputDTO;
    DATA_FIELDS(NameFunction, ())
};

struct OwnerFunction {
    static constexpr std::string_view abiName = "owner";
    using Output = OwnerOutputDTO;
    DATA_FIELDS(OwnerFunction, ())
};

struct OwnerOfFunction {
    static constexpr std::string_view abiName = "ownerOf";
    using Output = OwnerOfOutputDTO;
    Abi::Uint256 TokenId;
    DATA_FIELDS(OwnerOfFunction, (), TokenId)
};

struct RenounceOwnershipFunction {
    static constexpr std::string_view abiName = "renounceOwnership";
    DATA_FIELDS(RenounceOwnershipFunction, ())
};

struct SafeMintFunction {
    static constexpr std::string_view abiName = "safeMint";
    Abi::Address To;
    std::string Uri;
    DATA_FIELDS(SafeMintFunction, (), To, Uri)
};

struct SafeTransferFromFunction {
    static constexpr std::string_view abiName = "safeTransferFrom";
    Abi::Address From, To;
    Abi::Uint256 TokenId;
    DATA_FIELDS(SafeTransferFromFunction, (), From, To, TokenId)
};

struct SafeTransferFrom1Function {
    static constexpr std::string_view abiName = "safeTransferFrom";
    Abi::Address From, To;
    Abi::Uint256 TokenId;
    Abi::Bytes Data;
    DATA_FIELDS(SafeTransferFrom1Function, (), From, To, TokenId, Data)
};

struct SetApprovalForAllFunction {
    static constexpr std::string_view abiName = "setApprovalForAll";
    Abi::Address Operator;
    bool Approved = false;
    DATA_FIELDS(SetApprovalForAllFunction, (), Operator, Approved)
};

struct SupportsInterfaceFunction {
    static constexpr std::string_view abiName = "supportsInterface";
    using Output = SupportsInterfaceOutputDTO;
    Abi::Bytes4 InterfaceId{};
    DATA_FIELDS(SupportsInterfaceFunction, (), InterfaceId)
};

struct SymbolFunction {
    static constexpr std::string_view abiName = "symbol";
    using Output = SymbolOutputDTO;
    DATA_FIELDS(SymbolFunction, ())
};

struct TokenByIndexFunction {
    static constexpr std::string_view abiName = "tokenByIndex";
    using Output = TokenByIndexOutputDTO;
    Abi::Uint256 Index;
    DATA_FIELDS(TokenByIndexFunction, (), Index)
};

struct TokenOfOwnerByIndexFunction {
    static constexpr std::string_view abiName = "tokenOfOwnerByIndex";
    using Output = TokenOfOwnerByIndexOutputDTO;
    Abi::Address Owner;
    Abi::Uint256 Index;
    DATA_FIELDS(TokenOfOwnerByIndexFunction, (), Owner, Index)
};

struct TokenURIFunction {
    static constexpr std::string_view abiName = "tokenURI";
    using Output = TokenURIOutputDTO;
    Abi::Uint256 TokenId;
    DATA_FIELDS(TokenURIFunction, (), TokenId)
};

struct TotalSupplyFunction {
    static constexpr std::string_view abiName = "totalSupply";
    using Output = TotalSupplyOutputDTO;
    DATA_FIELDS(TotalSupplyFunction, ())
};

struct TransferFromFunction {
    static constexpr std::string_view abiName = "transferFrom";
    Abi::Address From, To;
    Abi::Uint256 TokenId;
    DATA_FIELDS(TransferFromFunction, (), From, To, TokenId)
};

struct TransferOwnershipFunction {
    static constexpr std::string_view abiName = "transferOwnership";
    Abi::Address NewOwner;
    DATA_FIELDS(TransferOwnershipFunction, (), NewOwner)
};

struct ApprovalEventDTO {
    static constexpr std::string_view abiName = "Approval";
    static constexpr size_t indexedFields = 3;
    Abi::Address Owner, Approved;
    Abi::Uint256 TokenId;
    DATA_FIELDS(ApprovalEventDTO, (), Owner, Approved, TokenId)
};

struct ApprovalForAllEventDTO {
    static constexpr std::string_view abiName = "ApprovalForAll";
    static constexpr size_t indexedFields = 2;
    Abi::Address Owner, Operator;
    bool Approved = false;
    DATA_FIELDS(ApprovalForAllEventDTO, (), Owner, Operator, Approved)
};

struct OwnershipTransferredEventDTO {
    static constexpr std::string_view abiName = "OwnershipTransferred";
    static constexpr size_t indexedFields = 2;
    Abi::Address PreviousOwner, NewOwner;
    DATA_FIELDS(OwnershipTransferredEventDTO, (), PreviousOwner, NewOwner)
};

struct TransferEventDTO {
    static constexpr std::string_view abiName = "Transfer";
    static constexpr size_t indexedFields = 3;
    Abi::Address From, To;
    Abi::Uint256 TokenId;
    DATA_FIELDS(TransferEventDTO, (), From, To, TokenId)
};

/// Deploys a contract. The client carries no contract code of its own.
struct VexloSmartContractDeployment {
    static constexpr std::string_view BYTECODE = "0x";
    std::string ByteCode{BYTECODE};
};

}  // namespace VexloServices
