/*
 * Connects the replay button, the speed knob and the record button to the spawner's replay and to
 * a ReplayVideoRecorder. The recorder stands under the persistent root, so it can outlast these
 * controls: the constructor picks up one that exists, and Recorder() otherwise makes it at first
 * use. Once attached, its Saved and Failed events end in a notice on the view.
 * UpdateReplaySpeedSlider moves the knob by Time::Delta(), so it needs one call a frame.
 */
#include "scene/replay/ReplayControls.h"

#include "engine/input/Input.h"
#include "engine/objects/Time.h"
#include "engine/objects/Tween.h"
#include "engine/objects/World.h"
#include "gymnast/replay/ReplayManager.h"
#include "gymnast/replay/ReplaySpeedCurve.h"
#include "scene/Spawner.h"
#include "scene/replay/ReplayVideoRecorder.h"

namespace {

constexpr float RestOffset = -ReplaySpeedCurve::SliderOffsetPerSpeed;
/// The share of the way back to rest that the knob covers in a second.
constexpr float SpringBackRate = 5;
constexpr float NoticeSeconds = 6;
constexpr float NoticeFadeSeconds = 0.4f;

ReplayVideoRecorder* FindRecorder() {
    return World::Current().PersistentRoot().GetInChildren<ReplayVideoRecorder>();
}

ReplayVideoRecorder& FindOrCreateRecorder(NativeReplayRecorder& screenRecorder) {
    if (auto* existing = FindRecorder()) return *existing;
    auto& recorder = SceneObject::CreatePersistent("Replay Video Recorder").Add<ReplayVideoRecorder>(screenRecorder);
    // The log handlers are added only when the recorder is made, so finding it again does not log
    // twice. They capture nothing, so they do not depend on the controls that made it.
    recorder.Saved.Subscribe(
        [](const std::string& path) { Log::Info("Replay video saved to native library: {}", path); });
    recorder.Failed.Subscribe([](const std::string& error) { Log::Warning("Replay video export failed: {}", error); });
    return recorder;
}

}  // namespace

ReplayControls::ReplayControls(Spawner& spawner, const ReplayView& view) : spawner(spawner), view(view) {
    view.toggle->clicked.Subscribe(spawner, [this] { Replay(); });
    view.record->clicked.Subscribe(spawner, [this] { RecordReplay(); });
    view.speedKnob->anchoredPosition.y = RestOffset;
    // An export that an earlier scene began goes on, and its button with it.
    if (auto* existing = FindRecorder()) Attach(*existing);
}

void ReplayControls::Replay() {
    ReplayManager* replay = spawner.Replay();
    if (!replay || spawner.IsChoosingSpawn()) return;
    replay->IsReplay() ? replay->UnPauseReplay() : replay->WatchReplay();
    // Asked after the switch above, as the panel, the restart button and the toggle's style must
    // follow the new state.
    const bool isShown = spawner.IsReplayShown();
    view.panel->SetActive(isShown);
    spawner.hud.restart->Object().SetActive(!isShown);
    SetButtonStyle(*view.toggle, isShown ? ButtonStyle::Primary : ButtonStyle::Glass);
}

void ReplayControls::UpdateRecordReplayButton() {
    // A busy recorder keeps the button up whatever else holds, even after the replay is closed.
    const bool isBusy = replayVideoRecorder && replayVideoRecorder->IsBusy();
    view.record->Object().SetActive(isBusy || (!spawner.tutorial.IsTutorial() && spawner.IsReplayShown()));
}

void ReplayControls::UpdateReplaySpeedSlider() {
    if (!spawner.IsReplayShown()) return;
    float& offset = view.speedKnob->anchoredPosition.y;
    // A touch anywhere on the screen holds the knob where it is. Without one, at 60 frames a
    // second, it covers 5/60, about 8%, of the remaining way each frame, so it slows down as it
    // nears rest.
    if (Input::Touches().empty()) offset = Math::Lerp(offset, RestOffset, SpringBackRate * Time::Delta());
    SetReplaySpeed(ReplaySpeedCurve::FromSliderOffset(offset));
}

// Uses the replay without a test, so there must be one when this is called.
void ReplayControls::SetReplaySpeed(float newReplaySpeed) {
    spawner.Replay()->replaySpeed = newReplaySpeed;
    // The speed above is set on each call; only the text is skipped when nothing has changed.
    if (std::exchange(lastReplaySpeed, newReplaySpeed) == newReplaySpeed) return;
    const std::string text = fmt::format("{:.1f}", newReplaySpeed);
    // A speed of -0.04 is formatted as "-0.0", so the sign is dropped here.
    view.speedText->SetText(text == "-0.0" ? "0.0" : text);
}

void ReplayControls::RecordReplay() {
    if (spawner.tutorial.IsTutorial()) return;
    if (!spawner.Replay()) return Log::Warning("Cannot record: no replay manager is active.");
    Recorder().StartReplayRecording(spawner.Replay(), view.record);
}

ReplayVideoRecorder& ReplayControls::Recorder() {
    // The test keeps Attach from running again for the same recorder, which would subscribe twice
    // and announce each result twice.
    if (!replayVideoRecorder) Attach(FindOrCreateRecorder(spawner.services.screenRecorder));
    return *replayVideoRecorder;
}

void ReplayControls::Attach(ReplayVideoRecorder& recorder) {
    recorder.Saved.Subscribe(spawner, [this](const std::string& path) { Announce("replay.video_saved", path); });
    // The player sees only that it failed; the error text goes to the log through the handler in
    // FindOrCreateRecorder.
    recorder.Failed.Subscribe(spawner, [this](const std::string&) { Announce("replay.video_failed"); });
    replayVideoRecorder = recorder;
}

void ReplayControls::Announce(std::string_view key, const std::string& detail) {
    CanvasGroup& notice = *view.notice;
    view.noticeText->SetKey(key, {detail});
    notice.alpha = 1;
    // An earlier notice may still have its fade waiting, which would cut this one short.
    Tween::Cancel(notice.Object());
    // The notice stands in full for 6 s and is gone after 6.4 s, in real time, so the replay's
    // speed does not matter.
    Tween::Value(notice.Object(), 1.0f, 0.0f, NoticeFadeSeconds, [&notice](float alpha) { notice.alpha = alpha; },
                 {.delay = NoticeSeconds, .realTime = true});
}
