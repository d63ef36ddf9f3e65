#pragma once

#include <fmt/format.h>
#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <span>

#include "engine/core/fields.h"
#include "platform/client/utils/convert.h"

/// The contract ABI for messages whose DATA_FIELDS are their parameters, in order. A field's C++ type gives
/// its ABI type. What cannot be encoded or decoded throws a FormatError.
namespace VexloServices::Abi {

using VexloUtils::Bytes;
using Uint256 = boost::multiprecision::uint256_t;
using Bytes4 = std::array<uint8_t, 4>;

/// "0x" and 40 hexadecimal digits.
struct Address {
    std::string text;
};

inline std::string_view TypeName(const Address&) { return "address"; }
inline std::string_view TypeName(const Uint256&) { return "uint256"; }
inline std::string_view TypeName(const bool&) { return "bool"; }
inline std::string_view TypeName(const std::string&) { return "string"; }
inline std::string_view TypeName(const Bytes&) { return "bytes"; }
inline std::string_view TypeName(const Bytes4&) { return "bytes4"; }

/// Lays out a call's arguments: one word each, and after those the contents of strings and bytes.
class Encoder {
public:
    explicit Encoder(size_t arguments) : arguments(arguments) {}

    void Add(const Address& address);
    void Add(const Uint256& number);
    void Add(bool flag) { Add(Uint256(flag ? 1 : 0)); }
    void Add(const std::string& text) { Add(Bytes(text.begin(), text.end())); }
    void Add(const Bytes& bytes);
    void Add(const Bytes4& bytes);

    /// The selector of the signature, then the arguments.
    Bytes Call(std::string_view signature) const;

private:
    size_t arguments;
    Bytes head, tail;
};

/// Takes the values of an answer, one after the other.
class Decoder {
public:
    explicit Decoder(Bytes data) : data(std::move(data)) {}

    void Take(Address& address);
    void Take(Uint256& number);
    void Take(bool& flag);
    void Take(std::string& text);

private:
    std::span<const uint8_t> Slice(const Uint256& offset, const Uint256& size) const;
    Uint256 WordAt(const Uint256& offset) const;

    Bytes data;
    size_t next = 0;
};

/// An event as the chain keeps it: the hash of its signature and its indexed values, then the other values.
struct EventLog {
    std::vector<Bytes> topics;
    Bytes data;
};

/// The values of a log as one run of words, once it is known to be that event.
Bytes EventWords(const EventLog& log, std::string_view signature, size_t indexedFields);

/// "transferFrom(address,address,uint256)"
template <class Message>
std::string Signature(const Message& message) {
    std::string types;
    Engine::ForEachField(message, [&](std::string_view, const auto& field) {
        if (!types.empty()) types += ',';
        types += TypeName(field);
    });
    return fmt::format("{}({})", Message::abiName, types);
}

template <class Function>
Bytes EncodeCall(const Function& call) {
    size_t arguments = 0;
    Engine::ForEachField(call, [&](std::string_view, const auto&) { ++arguments; });
    Encoder encoder(arguments);
    Engine::ForEachField(call, [&](std::string_view, const auto& field) { encoder.Add(field); });
    return encoder.Call(Signature(call));
}

template <class Output>
Output DecodeOutput(Bytes answer) {
    Output output;
    Decoder decoder(std::move(answer));
    Engine::ForEachField(output, [&](std::string_view, auto& field) { decoder.Take(field); });
    return output;
}

/// For events whose indexed fields come first and whose fields are one word each, as all of ERC-721's are.
template <class EventMessage>
EventMessage DecodeEvent(const EventLog& log) {
    return DecodeOutput<EventMessage>(
        EventWords(log, Signature(EventMessage()), EventMessage::indexedFields));
}

}  // namespace VexloServices::Abi
