#include "server/social/Moderation.h"

#include "backend/dto/RequestRules.h"
#include "core/HiddenCharacters.h"
#include "core/Unicode.h"
#include "core/json/ContentNode.h"
#include "online/protocol/PiiPatterns.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

bool IsWordCharacter(UChar32 c) {
    return u_isalpha(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

constexpr std::u16string_view Masks = u"013457@$";
constexpr std::u16string_view MaskedLetters = u"oieastas";

bool IsMask(UChar32 c) {
    return c < 0x80 && Masks.find(static_cast<char16_t>(c)) != Masks.npos;
}

/// With the letter that a digit or sign stands in for, within a run of letters, digits and signs that holds a letter:
/// "a55" and "$hit" are words, "455" is a number.
std::string Unmasked(std::string_view text) {
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    const auto isRunPart = [](UChar32 c) { return IsMask(c) || IsWordCharacter(c); };
    for (int start = 0; start < units.length();) {
        int end = start;
        bool holdsLetter = false;
        for (; end < units.length() && isRunPart(units.char32At(end)); end = units.moveIndex32(end, 1))
            holdsLetter = holdsLetter || u_isalpha(units.char32At(end));
        for (int i = start; holdsLetter && i < end; ++i) {
            if (IsMask(units[i])) units.setCharAt(i, MaskedLetters[Masks.find(units[i])]);
        }
        start = end > start ? end : units.moveIndex32(end, 1);
    }
    std::string utf8;
    return units.toUTF8String(utf8);
}

std::string ReadingFormOf(const icu::UnicodeString& text) {
    std::string utf8;
    return Unicode::ReadingForm(text.toUTF8String(utf8));
}

/// The run itself, and the parts of it that a capital after a small letter starts: "BigShit" hides a word in a part,
/// "sHit" one in the whole run.
void AddRun(const icu::UnicodeString& run, std::vector<std::string>& words) {
    if (run.isEmpty()) return;
    words.push_back(ReadingFormOf(run));
    int partStart = 0;
    UChar32 previous = 0;
    for (int i = 0; i < run.length(); i = run.moveIndex32(i, 1)) {
        const UChar32 c = run.char32At(i);
        if (u_isupper(c) && u_islower(previous)) {
            words.push_back(ReadingFormOf(run.tempSubStringBetween(partStart, i)));
            partStart = i;
        }
        previous = c;
    }
    if (partStart > 0) words.push_back(ReadingFormOf(run.tempSubString(partStart)));
}

/// The words of a text in its compatibility form, each as it reads. Anything but a letter or a mark ends a word.
std::vector<std::string> WordsOf(std::string_view text) {
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    std::vector<std::string> words;
    int runStart = 0;
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) {
        if (IsWordCharacter(units.char32At(i))) continue;
        AddRun(units.tempSubStringBetween(runStart, i), words);
        runStart = units.moveIndex32(i, 1);
    }
    AddRun(units.tempSubString(runStart), words);
    return words;
}

}  // namespace

Moderation::Moderation() {
    const ContentNode list = ContentNode::Load("server/blocked-words.json");
    list.AllowOnly({"words", "fragments"});
    for (const ContentNode& word : list.Items("words")) words.insert(Unicode::ReadingForm(word.As<std::string>()));
    for (const ContentNode& part : list.Items("fragments"))
        fragments.push_back(Unicode::ReadingForm(part.As<std::string>()));
}

bool Moderation::HoldsBlockedWord(std::string_view text) const {
    const std::string folded = Unicode::ReadingForm(text);
    return std::ranges::any_of(fragments, [&](const std::string& part) { return folded.find(part) != folded.npos; }) ||
           std::ranges::any_of(WordsOf(text), [&](const std::string& word) { return words.contains(word); });
}

/// On the text as it reads: a character that shows nothing splits no word or address, a tab or a line break splits one
/// as a space does, and a fullwidth, mathematical or circled letter is the plain one.
VelmoraShared::DTOs::TextModerationResponse Moderation::Check(std::string_view sent) const {
    const std::string shown =
        Unicode::CompatibilityForm(Unicode::WithoutHiddenCharacters(Unicode::WithPlainSpaces(sent)));
    const PiiCheckResult personal = PiiPatterns::CheckAsRead(sent);
    if (personal.IsFlagged) return {false, std::string(PiiPatterns::ToCategoryString(personal.Category)), 1};
    if (HoldsBlockedWord(shown) || HoldsBlockedWord(Unmasked(shown))) return {false, "profanity", 1};
    return {true};
}

/// Held to the longest name's limit as it reads before it is checked.
bool Moderation::AllowsName(std::string_view name) const {
    using VelmoraShared::Validation::PlayerTextLimits::DisplayNameMaxLength;
    return !Unicode::HoldsHiddenCharacters(name) && !Unicode::IsBlankAsShown(name) &&
           Unicode::ReadsWithin(name, DisplayNameMaxLength) && Check(name).Allowed;
}
