#pragma once

#include <set>

#include "backend/dto/AccountRecords.h"

/// Judges what players write for others to read, as it reads (`Unicode::ReadingForm`): no personal information, and
/// no word of the list in assets/server/blocked-words.json. Any thread may call it.
class Moderation {
public:
    Moderation();

    /// The category of a refused text is a personal-information one, or "profanity". The check costs by the length of
    /// the text as it reads, to which the caller holds it first (`Unicode::ReadsWithin`).
    VelmoraShared::DTOs::TextModerationResponse Check(std::string_view text) const;

    /// A name may not hold hidden characters either, by the rule of display names, nor show as blank.
    bool AllowsName(std::string_view name) const;

private:
    bool HoldsBlockedWord(std::string_view text) const;

    std::set<std::string> words;         ///< Blocked as whole words, since harmless ones contain them.
    std::vector<std::string> fragments;  ///< Blocked inside a word too.
};
