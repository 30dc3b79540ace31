/*
 * Opens when the backend reports a conflict, fills in both versions and waits for a choice. A
 * filled cloudData marks the choice as open; whichever handler ends the choice empties it, so a
 * later click or account reset finds nothing to do. Keeping the local copy uploads it, while
 * keeping the cloud copy writes it to the local store.
 */
#include "backend/sync/SyncConflictDialog.h"

#include "backend/BackendClient.h"
#include "engine/objects/Time.h"
#include "engine/objects/Tween.h"
#include "engine/text/LocalDates.h"
#include "storage/sync/SyncDataSO.h"

namespace {

constexpr float OpenDuration = 0.2f;
constexpr float CloseDuration = 0.15f;
constexpr float ClosedScale = 0.9f;

void Describe(const PlayerData& data, const SyncConflictView::Version& version) {
    version.saveTime->SetText(
        SyncConflictDialog::FormatUnixTimestamp(data.SyncData.value_or(SyncData()).lastSaveUtcTime));
    version.regrabCount->SetText(std::to_string(data.MoneyData.value_or(MoneyData()).regrabsCount));
}

}  // namespace

std::string SyncConflictDialog::FormatUnixTimestamp(int64_t unixTime) {
    // The value is in milliseconds, like UtcMillis; zero and negative values count as never
    // stamped.
    return LocalDates::Short(unixTime > 0 ? unixTime : Time::UtcMillis());
}

void SyncConflictDialog::Awake() {
    view = BuildSyncConflictLayout(Object());
    view.local.keep->clicked.Subscribe(*this, [this] { OnKeepLocal(); });
    view.cloud.keep->clicked.Subscribe(*this, [this] { OnKeepCloud(); });
    backend.OnSyncConflict.Subscribe(
        *this, [this](const PlayerData& local, const PlayerData& cloud) { OnSyncConflict(local, cloud); });
    backend.OnAccountForgotten.Subscribe(*this, [this] { OnAccountForgotten(); });
}

void SyncConflictDialog::OnAccountForgotten() {
    if (std::exchange(cloudData, std::nullopt)) Close();
}

void SyncConflictDialog::OnSyncConflict(const PlayerData& local, const PlayerData& cloud) {
    cloudData = cloud;
    Describe(local, view.local);
    Describe(cloud, view.cloud);
    Open();
}

Task<> SyncConflictDialog::OnKeepLocal() {
    // Emptied before the upload is awaited, so that a second click meanwhile returns here instead
    // of sending the data twice.
    if (!std::exchange(cloudData, std::nullopt)) co_return;
    // As it is now: the player may have earned more since the conflict was found.
    co_await backend.SyncData(syncDataSO.GetData(), true);
    // During the await this component may have been destroyed, or a new conflict may have filled
    // cloudData again; in the second case the dialog has to stay open for it.
    if (Exists() && !cloudData) Close();
}

void SyncConflictDialog::OnKeepCloud() {
    if (!cloudData) return;
    syncDataSO.SetData(*cloudData);
    cloudData.reset();
    Close();
}

void SyncConflictDialog::Open() {
    // Stops a close that is still under way, whose onComplete would otherwise hide the dialog just
    // opened.
    Tween::Cancel(*view.panel);
    view.group->Object().SetActive(true);
    view.group->alpha = 0;
    view.panel->SetLocalScale(Vector3(ClosedScale));
    Tween::Scale(*view.panel, Vector3(1), OpenDuration, {.ease = Ease::OutQuint, .realTime = true});
    Fade(1, OpenDuration, Ease::OutQuad);
}

void SyncConflictDialog::Close() {
    Tween::Cancel(*view.panel);
    const auto hide = [this] { view.group->Object().SetActive(false); };
    Tween::Scale(*view.panel, Vector3(ClosedScale), CloseDuration,
                 {.ease = Ease::InQuint, .realTime = true, .onComplete = hide});
    Fade(0, CloseDuration, Ease::InQuad);
}

void SyncConflictDialog::Fade(float to, float seconds, Ease ease) {
    const auto apply = [this](float alpha) { view.group->alpha = alpha; };
    // Bound to the panel like the scale tween, so that one Cancel stops both. It starts from the
    // present alpha: a close at 0.6 fades from there instead of jumping to 1 first.
    Tween::Value(*view.panel, view.group->alpha, to, seconds, apply, {.ease = ease, .realTime = true});
}
