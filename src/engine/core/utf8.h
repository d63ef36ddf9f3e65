#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8; whoever counts or cuts characters goes through these.
namespace Engine::Utf8 {

/// A byte that belongs to no character becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Engine::Utf8
