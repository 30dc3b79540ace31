#include "server/social/Moderation.h"

#include "core/HiddenCharacters.h"
#include "core/Unicode.h"
#include "core/json/ContentNode.h"
#include "online/protocol/PiiPatterns.h"

namespace {

/// The letter that a digit or sign stands in for.
char Unmask(char c) {
    constexpr std::string_view Masks = "013457@$";
    constexpr std::string_view Letters = "oieastas";
    const size_t at = Masks.find(c);
    return at == Masks.npos ? c : Letters[at];
}

/// Folded. Any ASCII character but a letter ends a word, and so does a capital after a small letter.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words(1);
    unsigned char previous = 0;
    for (const unsigned char c : text) {
        const bool isLetter = c >= 0x80 || std::isalpha(c);
        if (!isLetter || (std::isupper(c) && std::islower(previous))) words.emplace_back();
        if (isLetter) words.back() += static_cast<char>(c);
        previous = c;
    }
    for (std::string& word : words) word = Unicode::FoldCase(word);
    return words;
}

}  // namespace

Moderation::Moderation() {
    const ContentNode list = ContentNode::Load("server/blocked-words.json");
    list.AllowOnly({"words", "fragments"});
    for (const ContentNode& word : list.Items("words")) words.insert(Unicode::FoldCase(word.As<std::string>()));
    for (const ContentNode& part : list.Items("fragments"))
        fragments.push_back(Unicode::FoldCase(part.As<std::string>()));
}

bool Moderation::HoldsBlockedWord(std::string_view text) const {
    const std::string folded = Unicode::FoldCase(text);
    return std::ranges::any_of(fragments, [&](const std::string& part) { return folded.find(part) != folded.npos; }) ||
           std::ranges::any_of(WordsOf(text), [&](const std::string& word) { return words.contains(word); });
}

/// On the text as it shows: a character that shows nothing must not split a word or an address.
VelmoraShared::DTOs::TextModerationResponse Moderation::Check(std::string_view sent) const {
    const std::string text = Unicode::WithoutHiddenCharacters(sent);
    const PiiCheckResult personal = PiiPatterns::Check(text);
    if (personal.IsFlagged) return {false, std::string(PiiPatterns::ToCategoryString(personal.Category)), 1};
    std::string unmasked = text;
    std::ranges::transform(unmasked, unmasked.begin(), Unmask);
    if (HoldsBlockedWord(text) || HoldsBlockedWord(unmasked)) return {false, "profanity", 1};
    return {true};
}

bool Moderation::AllowsName(std::string_view name) const {
    return !Unicode::HoldsHiddenCharacters(name) && Check(name).Allowed;
}
