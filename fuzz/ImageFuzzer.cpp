// A picture file from outside either gives nothing or a whole picture within the size that its caller asked for, and
// the reading of its headers ends.
#include "Require.h"
#include "backend/dto/PictureLimits.h"
#include "core/Bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace VelmoraShared::Validation;
    const std::string_view file = AsText({data, size});
    const std::optional<int64_t> symbols = LosslessWebP::CodeSymbols(file);
    Require(!symbols || *symbols >= 0);
    for (const ImageCodec::Size largest :
         {PictureLimits::Cover, PictureLimits::ShopThumbnail, ImageCodec::Size{ImageCodec::MaxSide, 64}}) {
        const std::optional<Bitmap> picture = ImageCodec::Decode(file, largest);
        if (!picture) continue;
        Require(!picture->IsEmpty() && largest.Holds({picture->Width(), picture->Height()}));
        Require(picture->Pixels().size() == static_cast<size_t>(picture->Width()) * picture->Height());
    }
    return 0;
}
