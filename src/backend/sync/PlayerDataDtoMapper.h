#pragma once

#include "backend/dto/PlayerDataRecords.h"
#include "storage/sync/PlayerData.h"

/// Between the player's data as the stores hold it and as it travels. A record that is absent stays absent, and the
/// options that belong to one device do not travel. The cosmetic records have their overloads beside them.
namespace PlayerDataDtoMapper {

DTOs::PlayerData ToDto(const PlayerData& data);
PlayerData ToDomain(const DTOs::PlayerData& data);

}  // namespace PlayerDataDtoMapper
