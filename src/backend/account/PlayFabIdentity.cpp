/*
 * Keeps the installation's sign-in state in the preferences and reads it from there on each call;
 * only the legacy device id is held in memory. Changes go through Store and Mark, which save at
 * once, so a crash right after a login or a link does not lose it. Forget removes all the keys
 * together, after which the getters answer as on a first run.
 */
#include "backend/account/PlayFabIdentity.h"

#include "core/Guid.h"
#include "platform/OutsideServices.h"
#include "platform/Preferences.h"

namespace {

constexpr const char* CustomIdKey = "vlm_custom_id";
constexpr const char* AuthModeKey = "vlm_auth_mode";
constexpr const char* PlayFabIdKey = "vlm_playfab_id";
constexpr const char* ClaimedKey = "vlm_anon_id_claimed";
constexpr const char* ReclaimedKey = "vlm_device_id_reclaimed";
constexpr const char* LinkedDeviceIdKey = "vlm_linked_device_id";
// Forget walks this list, so a new key must be added here too, or it would outlive a deleted
// account.
constexpr const char* AllKeys[] = {CustomIdKey, AuthModeKey, PlayFabIdKey, ClaimedKey, ReclaimedKey, LinkedDeviceIdKey};

}  // namespace

PlayFabIdentity::PlayFabIdentity(Preferences& preferences, const std::string& deviceIdentifier)
    : preferences(preferences),
      legacyDeviceId(deviceIdentifier == OutsideServices::NoDeviceIdentifier ? "" : deviceIdentifier) {}

std::string PlayFabIdentity::CustomId() {
    // Saved before it is handed out, so that the next start signs in with the same id. After
    // Forget, the next call makes a fresh one.
    if (preferences.GetString(CustomIdKey).empty()) Store(CustomIdKey, NewGuid());
    return preferences.GetString(CustomIdKey);
}

bool PlayFabIdentity::AnonymousIdClaimed() const {
    return preferences.GetInt(ClaimedKey) == 1;
}

void PlayFabIdentity::MarkAnonymousIdClaimed() {
    Mark(ClaimedKey);
}

bool PlayFabIdentity::DeviceIdReclaimed() const {
    return preferences.GetInt(ReclaimedKey) == 1;
}

void PlayFabIdentity::MarkDeviceIdReclaimed() {
    Mark(ReclaimedKey);
}

std::string PlayFabIdentity::LinkedDeviceId() const {
    return preferences.GetString(LinkedDeviceIdKey);
}

void PlayFabIdentity::MarkDeviceIdLinked(const std::string& deviceId) {
    Store(LinkedDeviceIdKey, deviceId);
}

PlayFabIdentity::AuthMode PlayFabIdentity::Mode() const {
    const std::string mode = preferences.GetString(AuthModeKey);
    // A missing or unknown text counts as the first run, which is also the state after Forget.
    return mode == "social" ? AuthMode::Social : mode == "anon" ? AuthMode::Anonymous : AuthMode::FirstRun;
}

std::string PlayFabIdentity::LastPlayFabId() const {
    return preferences.GetString(PlayFabIdKey);
}

void PlayFabIdentity::RecordLogin(const std::string& playFabId, bool isSocial) {
    // Not saved by itself: the Store below saves both keys. An empty id keeps the last known one.
    if (!playFabId.empty()) preferences.SetString(PlayFabIdKey, playFabId);
    // An anonymous login on a device in social mode writes "social" again, because Mode still
    // reads the old value here.
    Store(AuthModeKey, isSocial || Mode() == AuthMode::Social ? "social" : "anon");
}

void PlayFabIdentity::Forget() {
    // The reclaim mark goes too, while legacyDeviceId stays in memory, so DeviceIdReclaimPending
    // is true again on a device that has an identifier.
    for (const char* key : AllKeys) preferences.DeleteKey(key);
    preferences.Save();
}

void PlayFabIdentity::Store(const char* key, const std::string& value) {
    preferences.SetString(key, value);
    preferences.Save();
}

void PlayFabIdentity::Mark(const char* key) {
    preferences.SetInt(key, 1);
    preferences.Save();
}
