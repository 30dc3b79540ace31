#pragma once

#include "backend/dto/RequestRules.h"
#include "server/Call.h"

namespace Quota {

constexpr int PrivateMaps = 100;
constexpr int SharedMaps = 50;  ///< Public and for friends together.
constexpr int Favorites = 100;
constexpr size_t CoverBytes = 1 << 20;

}  // namespace Quota

/// An id becomes a file name on other devices, and a segment of a path beside the lists' names.
inline bool IsUsableId(std::string_view id) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return std::ranges::all_of(id, isPlain) && id != "mine" && id != "recents" && id != "populars" && id != "search";
}

/// The body that uploads a map or a favourite, checked.
template <class T>
T ReadUpload(const Call& call) {
    T upload = call.Body<T>();
    Demand(VelmoraShared::Validation::IsValid(upload) && IsUsableId(upload.Id), Status::BadRequest,
           "The upload is not valid");
    Demand(upload.Data->IsWithinLimits(), Status::BadRequest, "The map is beyond the level limits");
    Demand(upload.Image.size() <= Quota::CoverBytes, Status::TooLarge, "The cover is too large");
    return upload;
}
