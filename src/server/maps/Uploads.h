#pragma once

#include "backend/dto/PictureLimits.h"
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

/// What a cover may be, told without decoding it: within its bytes, and no picture whose decode would cost far more
/// than any that the game makes.
inline void DemandCheapCover(ByteView cover) {
    Demand(cover.size() <= Quota::CoverBytes, Status::TooLarge, "The cover is too large");
    Demand(VelmoraShared::Validation::PictureLimits::IsCheapToDecode(AsText(cover)), Status::BadRequest,
           "The cover would cost far more to decode than any that the game makes");
}

/// A cover as the game makes it, or none. The lists hand a cover to every player's game, which would unpack a small
/// file that says it holds thousands of pixels a side into hundreds of megabytes, and shows a placeholder for one that
/// does not decode. Covers stored before this check are served as they are. The decode is vetted (`Call::Vet`): made
/// after every cheap check, with no transaction under way.
inline void VetCover(const Call& call, ByteView cover) {
    using namespace VelmoraShared::Validation;
    call.Vet(PictureLimits::CoverDecodeCost(AsText(cover)), [cover = std::string(AsText(cover))] {
        Demand(cover.empty() || PictureLimits::IsCover(cover), Status::BadRequest,
               "The cover is no still WebP picture of a cover's size");
    });
}

/// The body that uploads a map or a favourite, checked but for the decode of its cover.
template <class T>
T ReadUpload(const Call& call) {
    T upload = call.Body<T>();
    Demand(VelmoraShared::Validation::IsValid(upload) && IsUsableId(upload.Id), Status::BadRequest,
           "The upload is not valid");
    Demand(upload.Data->IsWithinLimits(), Status::BadRequest, "The map is beyond the level limits");
    DemandCheapCover(upload.Image);
    return upload;
}
