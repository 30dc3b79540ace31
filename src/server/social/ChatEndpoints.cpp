/*
 * Answers what chat access a player has, takes ages and reports, and checks texts. Both ways of
 * giving an age write the player's one row in ages and then answer through CurrentAccess, so the
 * reply already reflects what was stored. A typed date is stored only where there is no row yet,
 * while a platform's signal may also replace one.
 */
#include "backend/dto/RequestRules.h"
#include "core/Unicode.h"
#include "server/Endpoints.h"
#include "server/Router.h"
#include "server/social/ChatAge.h"
#include "server/social/Moderation.h"

// Chat access, reports and the text check.

using namespace VelmoraShared::ChatAccess;

namespace {

constexpr int OldestAge = 130;
constexpr size_t MaxRoomIdBytes = 64;

Reply CurrentAccess(Call& call) {
    return Json(ChatAccessOf(call.db, call.Me(), call.now));
}

Reply SubmitDob(Call& call) {
    const auto dob = call.Body<SubmitChatDobRequest>();
    // Counted as the birth_month column is: March 2010 gives 2010 * 12 + 3 - 1 = 24122. The 64-bit
    // factor widens the product, since the year has not been checked yet.
    const int64_t born = dob.BirthYear * int64_t{12} + dob.BirthMonth - 1;
    const int64_t months = MonthNumber(call.now) - born;
    Demand(dob.BirthMonth >= 1 && dob.BirthMonth <= 12 && months >= 0 && months <= OldestAge * 12, Status::BadRequest,
           "That is no date of birth");
    // An existing row, typed or from a signal, makes this change 0 rows, which the next line turns
    // into a conflict.
    const bool isFirst = call.db.Execute("INSERT OR IGNORE INTO ages VALUES (?, ?, ?)",
                                         {call.Me(), ChatVerificationSource::ManualDob, born});
    Demand(isFirst, Status::Conflict, "The date of birth is locked");
    return CurrentAccess(call);
}

/// The signal cannot be verified, so it may lower an age that is known but never raise it.
Reply SubmitSignal(Call& call) {
    const auto signal = call.Body<SubmitNativeAgeSignalRequest>();
    // A signal with only an upper bound counts as age 0, the youngest reading.
    const int age = signal.LowerBound.value_or(0);
    const bool isPlatform =
        signal.Provider == ChatVerificationSource::Apple || signal.Provider == ChatVerificationSource::GooglePlay;
    Demand(isPlatform && age >= 0 && age <= OldestAge && age <= signal.UpperBound.value_or(age), Status::BadRequest,
           "The signal is not valid");
    if (signal.Status == NativeAgeSignalStatus::Shared && (signal.LowerBound || signal.UpperBound)) {
        // A later birth month means a younger player, hence the comparison. The last - 1 puts the
        // birthday in a month that has ended: age 13 in month 24300 gives 24300 - 156 - 1 = 24143.
        call.db.Execute(
            "INSERT INTO ages VALUES (?1, ?2, ?3) ON CONFLICT (account) DO UPDATE SET source = ?2, birth_month = ?3 "
            "WHERE birth_month < ?3",
            {call.Me(), signal.Provider, MonthNumber(call.now) - age * 12 - 1});
    }
    return CurrentAccess(call);
}

Reply Report(Call& call) {
    const auto report = call.Body<DTOs::ReportChatRequest>();
    Demand(!Unicode::IsBlank(report.RoomId) && report.RoomId.size() <= MaxRoomIdBytes &&
               report.ReportedPlayFabId != call.Me(),
           Status::BadRequest, "The report is not valid");
    Demand(Accounts::DisplayName(call.db, report.ReportedPlayFabId).has_value(), Status::NotFound, "No such player");
    // The key is the pair of players, so a repeated report replaces the earlier one with its new
    // room and time.
    call.db.Execute("INSERT OR REPLACE INTO reports VALUES (?, ?, ?, ?)",
                    {call.Me(), report.ReportedPlayFabId, report.RoomId, call.now});
    return {};
}

}  // namespace

void AddChatEndpoints(Router& router, const Moderation& moderation) {
    router.Add("GET /v1/chat/access", CurrentAccess);
    router.Add("POST /v1/chat/access/dob", SubmitDob);
    router.Add("POST /v1/chat/access/native-signal", SubmitSignal);
    router.Add("POST /v1/chat/report", Report);
    // Holds a reference, so the moderation must outlive the router. The length is checked first
    // because the cost of Check grows with it.
    router.Add("POST /v1/moderation/check", [&moderation](Call& call) {
        const auto request = call.Body<DTOs::TextModerationRequest>();
        Demand(VelmoraShared::Validation::IsValid(request), Status::BadRequest, "The text is missing or too long");
        return Json(moderation.Check(request.Text));
    });
}
