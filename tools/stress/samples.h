/*
 * Holds well-formed examples of the data the game takes in: DNA strings, an override file, a
 * sign-in link and a socket message. The file and the message are JSON, so Mutate can change their
 * values and keep them readable, while the link can only be changed byte by byte.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "support/fake_platform.h"

/// Valid inputs, from which the fuzzers start.
namespace Stress::Samples {

inline const std::string avatarDna = FakePlatform::Dna("3a7bd500ff88000090604000");
inline const std::string waterDna = FakePlatform::Dna("2288ff00000000001040000000000007");
inline const std::string certificateDna = FakePlatform::Dna("ffcc00000000000090c00000ffffffff");

inline const std::string overrideFile = R"({
    "forced_assets": {"avatars": [7, 3], "items": [1]},
    "first_avatar_property_override": {"animal_species": "bird", "animal_Fur_color": "#804020",
                                       "scientif_field": "botany", "primary_color": "#f80", "sex_bio": true},
    "first_item_property_override": {"verdan_booster": "Water", "healing_amount": 3, "primary_color": "red"}})";

inline std::string Link(const std::string& token) {
    // The token goes in unescaped, between another parameter and a fragment, so a reader has to
    // cut it out at both ends.
    return "verdanblocks://auth?state=1&token=" + token + "#top";
}
inline std::string SocketMessage(const std::string& token) {
    return nlohmann::json{{"type", "user:connected"}, {"token", token}}.dump();
}

}  // namespace Stress::Samples
