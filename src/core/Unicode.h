#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Bytes that are not UTF-8 count as replacement characters.
namespace Unicode {

/// The length that every text limit of the game counts: UTF-16 code units.
int Utf16Length(std::string_view text);

std::string ToValidUtf8(std::string_view text);

/// The longest start of the text that keeps within the length, without splitting a character's surrogate pair.
std::string Truncated(std::string_view text, int maxUtf16Length);

/// The text of a file: UTF-8, unless a byte-order mark says otherwise. The mark is dropped.
std::string DecodeFile(std::string_view bytes);

/// Without the white space at either end.
std::string Trim(std::string_view text);

/// With a plain space for each white space character of another kind: a space of another width (no-break,
/// ideographic, thin, Ogham...), a tab, or a line or paragraph break.
std::string WithPlainSpaces(std::string_view text);

/// Empty, or white space only.
bool IsBlank(std::string_view text);

/// Texts that differ only in letter case fold to the same text, in every locale.
std::string FoldCase(std::string_view text);

/// In the compatibility normal form (NFKC), in which fullwidth, mathematical and circled letters are the plain ones,
/// and a letter with a combining accent is one with the accented letter. Letter case stays.
std::string CompatibilityForm(std::string_view text);

/// The text as it reads: in the compatibility normal form and fully case folded (NFKC_Casefold), without the
/// characters that Unicode ignores by default. So "ＪＯＳÉ", "𝐉osé" and "José" with a combining accent read alike, and
/// so do "Maße" and "MASSE".
std::string ReadingForm(std::string_view text);

/// How many times its limit a text may be as it reads. Whatever checks a text as it reads costs by that length, and
/// one character may read as eighteen.
constexpr int MostReadingGrowth = 2;

/// Whether the text as it reads keeps within `MostReadingGrowth` times the limit, in UTF-16 code units.
bool ReadsWithin(std::string_view text, int maxUtf16Length);

/// Sorts as a reader expects: "apple" before "Banana", "Ärger" before "Zoo".
void SortByName(std::vector<std::string>& names);

}  // namespace Unicode
