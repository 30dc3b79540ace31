/*
 * Plays a short sequence on two labels that are hidden between shows. Show restarts the routine,
 * and the routine starts the tweens and changes the text between them. The tweens run on their
 * own, so stopping the routine does not end them.
 */
#include "scene/hud/CountAnimation.h"

#include "engine/objects/Tween.h"
#include "engine/objects/Wait.h"
#include "engine/text/Localization.h"

namespace {

constexpr float AddOneSeconds = 0.5f;
constexpr float NumberSeconds = 1;
constexpr float ShrinkSeconds = 0.5f;

void SpringUp(SceneObject& text, float seconds) {
    text.SetActive(true);
    // A shrink left over from an earlier show could otherwise keep pulling the scale to 0 and then
    // hide the text.
    Tween::Cancel(text);
    Tween::Scale(text, Vector3(1), seconds, {.ease = Ease::OutElastic});
}

void ShrinkAway(SceneObject& text) {
    Tween::Scale(text, Vector3(0), ShrinkSeconds,
                 {.ease = Ease::OutCubic, .onComplete = [&text] { text.SetActive(false); }});
}

}  // namespace

CountAnimation::CountAnimation(Label& numberText, Label& addOneText) : numberText(numberText), addOneText(addOneText) {
    for (Label* text : {&numberText, &addOneText}) {
        text->Object().SetLocalScale(Vector3(0));
        text->Object().SetActive(false);
    }
}

void CountAnimation::Show(int count, std::string labelKey) {
    running.Stop();
    running = StartRoutine(Animate(count, std::move(labelKey)));
}

Routine CountAnimation::Animate(int count, std::string labelKey) {
    numberText.SetText(Localization::Count(labelKey, count - 1));
    SpringUp(addOneText.Object(), AddOneSeconds);
    SpringUp(numberText.Object(), NumberSeconds);

    // For a count of 5, "4" starts growing at 0 s, turns into "5" at 0.5 s while still springing,
    // and shrinks from 1.5 s to 2 s.
    co_await Wait::RealSeconds(AddOneSeconds);
    numberText.SetText(Localization::Count(labelKey, count));
    ShrinkAway(addOneText.Object());

    co_await Wait::RealSeconds(NumberSeconds);
    ShrinkAway(numberText.Object());
}
