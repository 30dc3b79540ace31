#pragma once

#include <string_view>

/// The settings hold a language by its name in that language; the backend and the translator want its short code.
namespace LanguageNames {

/// "de" for "Deutsch", and "en" for a name that is not known.
std::string_view CodeOf(std::string_view name);

/// "Deutsch" for "de", and "English" for a code that is not known.
std::string_view NameOf(std::string_view code);

}  // namespace LanguageNames
