#pragma once

#include <string_view>

#include "core/Bytes.h"
#include "core/UtcTime.h"
#include "scene/level/LevelData.h"

// The bodies and answers of the map and favourite endpoints. RequestRules.h says what a valid body is.
namespace VelmoraShared::DTOs {

enum class MapVisibility { Private, Public, Friends };

struct AddMapRequest {
    std::string Id;
    std::string Name;
    std::string CreatorName;
    MapVisibility Visibility = MapVisibility::Private;
    std::optional<LevelData> Data = LevelData();
    Bytes Image;
    /// The revision that the upload changes, 0 for a map new to the server. The server refuses an upload from a
    /// revision older than its latest, so that an edit made on another device meanwhile is not replaced unseen; an
    /// older game names none, and its upload is taken whatever the latest.
    std::optional<int> BaseRevision;
    RECORD_FIELDS(Id, Name, CreatorName, Visibility, Data, Image, BaseRevision)
};

/// The query value of a map's deletion that names the revision it was made from. The server refuses a deletion from
/// a revision older than its latest, so that an edit made on another device meanwhile beats it; an older game names
/// none, and its deletion is taken whatever the latest.
constexpr std::string_view DeletionBaseRevision = "baseRevision";

/// What is unset stays as it is.
struct UpdateMapRequest {
    std::optional<std::string> Name;
    std::optional<MapVisibility> Visibility;
    RECORD_FIELDS(Name, Visibility)
};

struct UpdateMapVisibilityRequest {
    MapVisibility Visibility = MapVisibility::Private;
    RECORD_FIELDS(Visibility)
};

struct AddFavoriteRequest {
    std::string Id;
    std::string Name;
    std::optional<std::string> SourceMapId;  ///< The shared map that it was taken from.
    std::optional<LevelData> Data = LevelData();
    Bytes Image;
    RECORD_FIELDS(Id, Name, SourceMapId, Data, Image)
};

}  // namespace VelmoraShared::DTOs

using VelmoraShared::DTOs::MapVisibility;

namespace VelmoraShared::Responses {

/// The answer to every write of a map.
struct MapWriteResponse {
    int Revision = 0;
    UtcTime DateUpdated;
    RECORD_FIELDS(Revision, DateUpdated)
};

/// One of the player's own maps, as the server has it.
struct OwnedMapResponse {
    std::string Id;
    std::string Name;
    MapVisibility Visibility = MapVisibility::Private;
    UtcTime DateCreated;
    UtcTime DateUpdated;
    int Revision = 0;
    int Popularity = 0;
    RECORD_FIELDS(Id, Name, Visibility, DateCreated, DateUpdated, Revision, Popularity)
};

/// An entry of the recent, popular and searched lists. The last entry's sort key and id page the list.
struct MapResponse {
    std::string Id;
    std::string MapName;
    std::string CreatorName;
    int Popularity = 0;
    double TrendingScore = 0;  ///< Sorts the popular list.
    UtcTime DateCreated;
    UtcTime DatePublished;  ///< Sorts the recent list.
    bool IsOwner = false;
    std::optional<std::string> CoverUrl;  ///< Absolute, and fetched without the session.
    RECORD_FIELDS(Id, MapName, CreatorName, Popularity, TrendingScore, DateCreated, DatePublished, IsOwner, CoverUrl)
};

struct FavoriteResponse {
    std::string Id;
    std::string Name;
    std::optional<std::string> SourceMapId;
    UtcTime DateCreated;
    RECORD_FIELDS(Id, Name, SourceMapId, DateCreated)
};

}  // namespace VelmoraShared::Responses
