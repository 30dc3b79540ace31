#pragma once

#include "seasons/SeasonalThemes.h"

/// The textures that seasons make for themselves, each once.
namespace Velmora::Seasons::SeasonalTextures {

std::shared_ptr<Texture> GetStripes(const StripePattern& pattern);

}  // namespace Velmora::Seasons::SeasonalTextures
