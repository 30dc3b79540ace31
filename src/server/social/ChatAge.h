#pragma once

#include "backend/dto/ChatAccessRecords.h"
#include "server/store/Db.h"

/// Months since the year 0, in which ages are kept.
int MonthNumber(UtcTime time);

/// Under 13 Canned, under 18 Filtered, and no tier until the player has given an age. The day of birth is not
/// known, so a birthday counts from the end of its month.
VelmoraShared::ChatAccess::ChatAccessResponse ChatAccessOf(Db& db, const std::string& accountId, UtcTime now);
