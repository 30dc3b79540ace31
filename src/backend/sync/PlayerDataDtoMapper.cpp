#include "backend/sync/PlayerDataDtoMapper.h"

namespace PlayerDataDtoMapper {

namespace {

/// The options that travel, in the order of the transfer record's fields.
auto SharedFields(auto& settings) {
    return std::tie(settings.language, settings.musicVolume, settings.soundsVolume, settings.showButtons,
                    settings.reverseTwist, settings.reversePommel, settings.graphicsQuality, settings.twistSpeed,
                    settings.playerStrength);
}

}  // namespace

DTOs::PlayerData ToDto(const PlayerData& data) {
    DTOs::PlayerData dto{.LevelAdjustments = data.LevelAdjustments, .IsAdmin = data.IsAdmin};
    if (data.SyncData) dto.SyncData.emplace().Fields() = data.SyncData->Fields();
    if (data.MoneyData) dto.MoneyData.emplace().Fields() = data.MoneyData->Fields();
    if (data.SettingsData) dto.SettingsData.emplace().Fields() = SharedFields(*data.SettingsData);
    if (data.CosmeticInventories) dto.CosmeticInventories = ToDto(*data.CosmeticInventories);
    if (data.CharacterSelection) dto.CharacterSelection = ToDto(*data.CharacterSelection);
    return dto;
}

PlayerData ToDomain(const DTOs::PlayerData& dto) {
    PlayerData data{.LevelAdjustments = dto.LevelAdjustments, .IsAdmin = dto.IsAdmin};
    // Built field by field, unlike the other records, because an incoming save time has to be
    // normalized first.
    if (dto.SyncData)
        data.SyncData = SyncData{dto.SyncData->Revision, SyncData::NormalizeSaveTime(dto.SyncData->LastSaveUtcTime)};
    if (dto.MoneyData) data.MoneyData.emplace().Fields() = dto.MoneyData->Fields();
    // Options outside SharedFields keep the defaults that emplace gives them.
    if (dto.SettingsData) SharedFields(data.SettingsData.emplace()) = dto.SettingsData->Fields();
    if (dto.CosmeticInventories) data.CosmeticInventories = ToDomain(*dto.CosmeticInventories);
    if (dto.CharacterSelection) data.CharacterSelection = ToDomain(*dto.CharacterSelection);
    return data;
}

}  // namespace PlayerDataDtoMapper
