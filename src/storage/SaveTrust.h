#pragma once

#include <map>
#include <set>
#include <string>

class Preferences;

/// Remembers, in the preferences, which files have been signed on this device and whether one has failed its check.
class SaveTrust {
public:
    explicit SaveTrust(Preferences& preferences) : preferences(preferences) {}

    static std::string GetFileSignedKey(const std::string& name);

    /// The answer at the first question holds for the rest of the run.
    bool IsFileSignedBeforeThisSession(const std::string& name);
    void MarkFileSigned(const std::string& name);

    /// Sets the marker, and logs the file once per run.
    void ReportTampering(const std::string& name);
    bool IsSaveUntrusted() const;
    void MarkSaveRestoredFromCloud();

private:
    Preferences& preferences;
    std::map<std::string, bool> signedBefore;
    std::set<std::string> reported;
};
