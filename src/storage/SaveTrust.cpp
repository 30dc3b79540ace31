/*
 * Keeps one marker for each signed name and one for the whole save in the preferences, and saves
 * them straight after each change.
 */
#include "storage/SaveTrust.h"

#include "core/Log.h"
#include "platform/Preferences.h"

namespace {

constexpr std::string_view UntrustedKey = "LocalDataProvider.SaveUntrusted";

}  // namespace

std::string SaveTrust::GetFileSignedKey(const std::string& name) {
    return "LocalDataProvider.SavesSigned." + name;
}

bool SaveTrust::IsFileSignedBeforeThisSession(const std::string& name) {
    // `try_emplace` keeps the first answer. Later calls read the preference again, but drop the
    // result.
    return signedBefore.try_emplace(name, preferences.GetInt(GetFileSignedKey(name)) == 1).first->second;
}

void SaveTrust::MarkFileSigned(const std::string& name) {
    // The first question also records the answer from before this mark. Without it, a file first
    // signed now could later pass for one signed in an earlier session.
    if (IsFileSignedBeforeThisSession(name) || preferences.GetInt(GetFileSignedKey(name)) == 1) return;
    preferences.SetInt(GetFileSignedKey(name), 1);
    preferences.Save();
}

void SaveTrust::ReportTampering(const std::string& name) {
    preferences.SetInt(UntrustedKey, 1);
    preferences.Save();
    // Only the log line is limited to once; the marker is set each time, as a restore from the
    // cloud may have removed it.
    if (reported.insert(name).second) Log::Error("Save file tampering detected: {}", name);
}

bool SaveTrust::IsSaveUntrusted() const {
    return preferences.GetInt(UntrustedKey) == 1;
}

void SaveTrust::MarkSaveRestoredFromCloud() {
    preferences.DeleteKey(UntrustedKey);
    preferences.Save();
}
