#pragma once

#include "server/store/Database.h"

/// Brings every stored name key into the form of `Accounts::NameKey`, in one transaction, and says in the log how many
/// it changed. A server runs it at its start, so that a name stored under an older rule is found by every name that
/// reads like it. Where two stored names now read alike, both keep their owners: the one that holds the key, or else
/// the first by account id, takes it, and the other keeps its former key. A new claim of the name meets the first and
/// is refused.
void RenewNameKeys(Database& database);
