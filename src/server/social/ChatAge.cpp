/*
 * Derives an account's chat tier from its stored birth month each time it is asked, so the tier
 * rises with age without any update.
 */
#include "server/social/ChatAge.h"

using namespace VelmoraShared::ChatAccess;

namespace {

constexpr int FilteredFromAge = 13;
constexpr int OpenFromAge = 18;

}  // namespace

int MonthNumber(UtcTime time) {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
    // Counts months from year 0, with January as 0: March 2024 is 2024 * 12 + 2 = 24290.
    return static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month())) - 1;
}

ChatAccessResponse ChatAccessOf(Db& db, const std::string& accountId, UtcTime now) {
    Rows row = db.Query("SELECT source, birth_month FROM ages WHERE account = ?", {accountId});
    // An account with no stored age gets the default response.
    if (!row.Next()) return {};
    // The day of birth is not stored, so a year counts only once the birth month is over: born in
    // June 2010, one is still 12 in June 2023 (155 / 12) and 13 from July (156 / 12).
    const int age = (MonthNumber(now) - row.Int(1) - 1) / 12;
    const ChatTier tier = age < FilteredFromAge ? ChatTier::Canned
                          : age < OpenFromAge   ? ChatTier::Filtered
                                                : ChatTier::Open;
    const auto source = ChatVerificationSource(row.Int(0));
    ChatAccessResponse access{.ChatTier = tier, .VerificationSource = source, .ManualDobLocked = true};
    if (source != ChatVerificationSource::ManualDob) access.NativeSignalStatus = NativeAgeSignalStatus::Shared;
    return access;
}
