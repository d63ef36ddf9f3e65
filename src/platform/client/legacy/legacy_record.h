#pragma once

#include <string>

#include "engine/core/fields.h"

namespace VexloEnums {

enum class LegacyRecordTypeEnum { System, Achievement, Event };
DATA_ENUM(LegacyRecordTypeEnum, System, Achievement, Event)

}  // namespace VexloEnums

namespace VexloEntities {

using namespace VexloEnums;

/// A kind of asset. Its name is a piece of the legacy service's paths.
enum class VexloAssetType { avatar, item, gem };
DATA_ENUM(VexloAssetType, avatar, item, gem)

/// A short text that a game has attached to a player's asset, for other games to read.
struct VexloLegacyRecord {
    LegacyRecordTypeEnum legacyRecordType = LegacyRecordTypeEnum::System;
    std::string assetId;      ///< the token id, in decimal
    std::string gameAddress;  ///< the platform id of the game that wrote it
    std::string data;
    std::string timestamp;  ///< as the service reports it
    DATA_FIELDS(VexloLegacyRecord, (), legacyRecordType, assetId, gameAddress, timestamp, data)
};

}  // namespace VexloEntities
