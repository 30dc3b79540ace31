#pragma once

#include <cstdint>
#include <string>

#include "backend/dto/MapRecords.h"

// An entry of either index carries what the map sync needs to know:
//
//     state                      RemoteRevision   IsDirty   IsDeleted   IsStub
//     never uploaded             0                yes
//     uploaded and unchanged     above 0
//     changed since the upload   above 0          yes
//     deleted, server not told   above 0          yes       yes
//     content only on the server above 0                                yes

/// One of the player's own maps.
struct LocalMapEntry {
    std::string MapId;
    MapVisibility Visibility = MapVisibility::Private;
    int64_t UpdatedAt = 0;          ///< Unix milliseconds.
    std::string ContentHash;        ///< Of the content as last saved.
    std::string SyncedContentHash;  ///< Of the content as last uploaded; empty when unknown.
    /// Of the content as last sent, noted before the upload goes. Unlike `SyncedContentHash` when the game ended
    /// before it heard the answer, so that the next sync can tell its own upload in the server's newest revision.
    std::string SentContentHash;
    bool IsStub = false;
    std::string Name;
    int RemoteRevision = 0;
    bool IsDirty = false;
    bool IsDeleted = false;
    RECORD_FIELDS(MapId, Visibility, UpdatedAt, ContentHash, SyncedContentHash, SentContentHash, IsStub, Name,
                  RemoteRevision, IsDirty, IsDeleted)

    const std::string& Key() const { return MapId; }
    int64_t SortTime() const { return UpdatedAt; }
};

struct LocalFavoriteEntry {
    std::string SourceMapId;  ///< The shared map that it was taken from; may be empty.
    int64_t DateCreated = 0;  ///< Unix milliseconds.
    bool IsStub = false;
    std::string Id;
    std::string Name;
    int RemoteRevision = 0;
    bool IsDirty = false;
    bool IsDeleted = false;
    RECORD_FIELDS(SourceMapId, DateCreated, IsStub, Id, Name, RemoteRevision, IsDirty, IsDeleted)

    const std::string& Key() const { return Id; }
    int64_t SortTime() const { return DateCreated; }
};
