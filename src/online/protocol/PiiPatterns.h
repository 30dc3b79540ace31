#pragma once

#include <string_view>

namespace VelmoraShared::Moderation {

enum class PiiCategory { None, Phone, Email, Link, Handle, Address };

struct PiiCheckResult {
    bool IsFlagged = false;
    PiiCategory Category = PiiCategory::None;
};

/// Finds personal information in what a player writes, before it leaves the device and again on the server. It is
/// meant for short texts: a chat line or a name. Any thread may call it.
namespace PiiPatterns {

/// A text that fits several rules takes the first of e-mail, phone, link, handle and address.
PiiCheckResult Check(std::string_view text);

/// The same on the text as it reads, which is how the server's moderation takes it: without the characters that show
/// nothing, with a plain space for a tab or a line break, in the compatibility normal form and case folded.
PiiCheckResult CheckAsRead(std::string_view text);

/// The name under which the moderation reports the category, such as "pii_phone"; empty for `None`.
std::string_view ToCategoryString(PiiCategory category);

}  // namespace PiiPatterns

}  // namespace VelmoraShared::Moderation

using VelmoraShared::Moderation::PiiCategory;
using VelmoraShared::Moderation::PiiCheckResult;
namespace PiiPatterns = VelmoraShared::Moderation::PiiPatterns;
