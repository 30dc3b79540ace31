#pragma once

#include <string>

class Preferences;

/// Who this installation is to the account service. Every change is saved at once, and the marks only move forward.
class PlayFabIdentity {
public:
    enum class AuthMode { FirstRun, Anonymous, Social };

    PlayFabIdentity(Preferences& preferences, const std::string& deviceIdentifier);

    /// The anonymous credential, made on first need.
    std::string CustomId();
    /// Whether the custom id has been linked to the account of a social sign-in.
    bool AnonymousIdClaimed() const;
    void MarkAnonymousIdClaimed();

    /// What earlier versions kept their account under; empty when the device has no identifier.
    const std::string& LegacyDeviceId() const { return legacyDeviceId; }
    /// Whether that account has been merged, or found not to exist.
    bool DeviceIdReclaimed() const;
    bool DeviceIdReclaimPending() const { return !DeviceIdReclaimed() && !legacyDeviceId.empty(); }
    void MarkDeviceIdReclaimed();
    std::string LinkedDeviceId() const;
    void MarkDeviceIdLinked(const std::string& deviceId);

    AuthMode Mode() const;
    std::string LastPlayFabId() const;
    /// A device never goes back from social to anonymous.
    void RecordLogin(const std::string& playFabId, bool isSocial);

    /// After the account has been deleted: every key goes, so that the installation is at its first run again and
    /// makes a new custom id.
    void Forget();

private:
    void Store(const char* key, const std::string& value);
    void Mark(const char* key);

    Preferences& preferences;
    std::string legacyDeviceId;
};
