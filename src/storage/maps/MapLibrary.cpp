/*
 * Stores the player's own maps and keeps each entry's hash, time and dirty flag in step with its
 * file, since the sync decides by them. Saving writes the file first and then the entry. Renaming
 * and changing visibility touch the entry alone and end in CommitChange. Duplicating loads a map,
 * gives it a new identity and sends it through SaveMap.
 */
#include "storage/maps/MapLibrary.h"

#include "core/Guid.h"
#include "core/Hash.h"
#include "engine/objects/Time.h"
#include "storage/LocalDataProvider.h"
#include "storage/maps/BinaryMigration.h"

namespace {

constexpr const char* INDEX_FILENAME = "MapIndex";
constexpr const char* LEGACY_ADOPTED_KEY = "Velmora_LegacyMapsAdopted";

LocalMapEntry NewEntry(const LevelData& levelData, const std::string& name) {
    return {.MapId = levelData.MapId,
            .UpdatedAt = Time::UtcMillis(),
            .ContentHash = MapLibrary::ComputeContentHash(levelData),
            .Name = name,
            .IsDirty = true};
}

}  // namespace

MapLibrary::MapLibrary(LocalDataProvider& storage, Preferences& preferences)
    : LocalLibrary(storage, preferences, {INDEX_FILENAME, MAPS_FOLDER, COVERS_FOLDER, LEGACY_ADOPTED_KEY, "map"}) {}

MapLibrary::Entry MapLibrary::SaveMap(LevelData& levelData, const std::string& mapName) {
    EnsureInitialized();
    // The id must be set before the map is written and hashed: it names the file and is part of
    // the hashed JSON.
    if (levelData.MapId.empty()) levelData.MapId = NewGuid();
    SaveMapData(levelData.MapId, levelData);

    const LocalMapEntry saved = NewEntry(levelData, mapName);
    Entry entry = GetEntry(levelData.MapId);
    if (entry) {
        // Saving an unchanged map under the same name moves its time but asks for no upload. A
        // flag already set stays set, as that earlier change is still unsent.
        entry->IsDirty |= entry->Name != saved.Name || entry->ContentHash != saved.ContentHash;
        entry->Name = saved.Name;
        entry->ContentHash = saved.ContentHash;
        entry->UpdatedAt = saved.UpdatedAt;
        // Saving brings back a tombstone and fills a stub. The entry is changed in place, so its
        // visibility, revision and synced hash survive.
        entry->IsDeleted = entry->IsStub = false;
    } else {
        entry = std::make_shared<LocalMapEntry>(saved);
    }
    AddOrUpdateEntry(entry, true);
    return entry;
}

bool MapLibrary::RenameMap(const std::string& mapId, const std::string& newName) {
    const Entry entry = GetEntry(mapId);
    if (!entry) return false;
    entry->Name = newName;
    CommitChange(*entry);
    return true;
}

bool MapLibrary::SetMapVisibility(const std::string& mapId, MapVisibility visibility) {
    const Entry entry = GetEntry(mapId);
    if (!entry || entry->Visibility == visibility) return false;
    entry->Visibility = visibility;
    CommitChange(*entry);
    return true;
}

MapLibrary::Entry MapLibrary::DuplicateMap(const std::string& sourceMapId) {
    const Entry source = GetEntry(sourceMapId);
    std::optional<LevelData> copy = source ? LoadMapData(sourceMapId) : std::nullopt;
    if (!copy) return nullptr;
    copy->MapId = NewGuid();
    // With nobody signed in, the copy keeps the creator named in the source.
    if (const std::string account = CurrentPlayFabId(); !account.empty()) copy->CreatorPlayFabId = account;
    CopyCover(sourceMapId, copy->MapId);
    // The source is itself visible, so a copy of "Tower" becomes "Tower (2)" or a later number.
    // Its entry is new and therefore private.
    return SaveMap(*copy, GetNextAvailableName(source->Name));
}

void MapLibrary::DeleteMap(const std::string& mapId) {
    // Set before Delete, which writes the index.
    if (const Entry entry = GetEntry(mapId)) entry->UpdatedAt = Time::UtcMillis();
    Delete(mapId);
}

std::string MapLibrary::ComputeHash(std::string_view content) {
    return content.empty() ? "" : Sha256Hex(content);
}

std::string MapLibrary::ComputeContentHash(const LevelData& levelData) {
    // The hash covers the serialised text, so a change in how levels are written makes the next
    // save of an unchanged map count as an edit.
    return ComputeHash(ToJson(levelData, NullMembers::Write));
}

LocalMapEntry MapLibrary::DescribeLooseFile(const std::string& fileName, LevelData& levelData) {
    std::string& id = levelData.MapId;
    const Entry holder = GetEntry(id);
    // Keeping such an id would overwrite a file still waiting for adoption: if "Tower" holds the
    // id "Castle" and a loose file "Castle" exists, "Tower" gets a new id. A GUID is exempt, as
    // its file can stem from an interrupted adoption of this same map.
    const bool namesAnotherLooseFile = !holder && id != fileName && !IsGuid(id) && storage.FileExists(MAPS_FOLDER, id);
    if (namesAnotherLooseFile ||
        !BinaryMigration::CanKeepLegacyMapId(id, holder ? std::optional(holder->Name) : std::nullopt, fileName)) {
        // `id` refers into the level, so the caller saves the map with the new id.
        id = NewGuid();
    }
    return NewEntry(levelData, fileName);
}

void MapLibrary::CommitChange(LocalMapEntry& entry) {
    entry.UpdatedAt = Time::UtcMillis();
    entry.IsDirty = true;
    SaveIndex();
}

MapVisibility MapVisibilityCycle::GetNext(MapVisibility current) {
    if (current == MapVisibility::Private) return MapVisibility::Friends;
    return current == MapVisibility::Friends ? MapVisibility::Public : MapVisibility::Private;
}
