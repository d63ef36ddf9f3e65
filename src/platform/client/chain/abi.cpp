/*
 * Does the byte work behind the templates that encode calls and decode answers and events. An
 * Encoder gathers one word for each argument in `head` and the contents of strings and bytes in
 * `tail`; Call puts both behind the selector. A Decoder walks the words from `next` and follows an
 * offset to reach a string. EventWords lays a log out as such words, so events decode like
 * answers.
 */
#include "platform/client/chain/abi.h"

#include "platform/client/chain/account.h"

namespace VexloServices::Abi {

using namespace VexloUtils;

namespace {

constexpr size_t wordBytes = 32, addressBytes = 20, selectorBytes = 4;

void Append(Bytes& to, std::span<const uint8_t> bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

void AppendPadded(Bytes& to, std::span<const uint8_t> bytes) {
    Append(to, bytes);
    // Rounds up to whole words with zeros: 33 bytes become 64, and 32 stay 32. This pads correctly
    // because `to` held whole words before.
    to.resize((to.size() + wordBytes - 1) / wordBytes * wordBytes);
}

Bytes BigEndian(Uint256 number, size_t size) {
    Bytes bytes(size);
    // Fills from the last byte backwards, so 0x0102 in four bytes is 00 00 01 02.
    for (size_t i = size; i-- > 0; number >>= 8) bytes[i] = static_cast<uint8_t>(number & 0xff);
    return bytes;
}

Bytes HashOf(std::string_view signature) { return Keccak256({signature.begin(), signature.end()}); }

}  // namespace

void Encoder::Add(const Address& address) {
    if (!IsAddress(address.text)) throw FormatError("an argument is not an address");
    Add(Uint256(address.text));
}

void Encoder::Add(const Uint256& number) { Append(head, BigEndian(number, wordBytes)); }

void Encoder::Add(const Bytes& bytes) {
    // The offset counts from the first argument, not from the selector, and is taken before the
    // tail grows. With two arguments and an empty tail it is 64. A wrong `arguments` would shift
    // every offset.
    Add(Uint256(arguments * wordBytes + tail.size()));
    Append(tail, BigEndian(bytes.size(), wordBytes));
    AppendPadded(tail, bytes);
}

// Fixed bytes stand at the left of their word, while numbers stand at the right.
void Encoder::Add(const Bytes4& bytes) { AppendPadded(head, bytes); }

Bytes Encoder::Call(std::string_view signature) const {
    Bytes call = HashOf(signature);
    call.resize(selectorBytes);
    Append(call, head);
    Append(call, tail);
    return call;
}

std::span<const uint8_t> Decoder::Slice(const Uint256& offset, const Uint256& size) const {
    // Subtracting after the first test cannot wrap, while offset + size could. Of 64 bytes, offset
    // 32 with size 33 is refused.
    if (offset > data.size() || size > data.size() - offset)
        throw FormatError("the contract's answer is cut short");
    return std::span(data).subspan(static_cast<size_t>(offset), static_cast<size_t>(size));
}

Uint256 Decoder::WordAt(const Uint256& offset) const {
    Uint256 number;
    for (const uint8_t byte : Slice(offset, wordBytes)) number = number << 8 | byte;
    return number;
}

void Decoder::Take(Uint256& number) {
    number = WordAt(next);
    next += wordBytes;
}

void Decoder::Take(Address& address) {
    Uint256 word;
    Take(word);
    // The twelve bytes above an address must be zero.
    if (word >> addressBytes * 8 != 0) throw FormatError("the contract's answer is not an address");
    address.text = ChecksumAddress(BigEndian(word, addressBytes));
}

void Decoder::Take(bool& flag) {
    Uint256 word;
    Take(word);
    if (word > 1) throw FormatError("the contract's answer is not a bool");
    flag = word == 1;
}

void Decoder::Take(std::string& text) {
    Uint256 offset;
    Take(offset);
    // This read also proves that the offset lies within the data, so the sum below cannot wrap.
    const Uint256 length = WordAt(offset);
    const auto bytes = Slice(offset + wordBytes, length);
    text.assign(bytes.begin(), bytes.end());
}

Bytes EventWords(const EventLog& log, std::string_view signature, size_t indexedFields) {
    const bool areWords =
        std::ranges::all_of(log.topics, [](const Bytes& topic) { return topic.size() == wordBytes; });
    // The count is tested before front(), which needs a topic to be there.
    if (!areWords || log.topics.size() != indexedFields + 1 || log.topics.front() != HashOf(signature))
        throw FormatError("the log is not of the event " + std::string(signature));
    Bytes words;
    for (const Bytes& topic : std::span(log.topics).subspan(1)) Append(words, topic);
    Append(words, log.data);
    return words;
}

}  // namespace VexloServices::Abi
