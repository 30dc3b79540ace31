#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Widgets.h"

/// Clears the screen for a video for as long as it lives. Hidden controls still take taps. The record button, which
/// stands on a canvas of its own, first shows that it has become the stop button, and then fades too.
class FilmingScreen {
public:
    /// `onClear` is called once nothing shows any more; at once without a button.
    FilmingScreen(Button* recordButton, std::function<void()> onClear);
    ~FilmingScreen();
    FilmingScreen(const FilmingScreen&) = delete;
    FilmingScreen& operator=(const FilmingScreen&) = delete;

private:
    void HideOtherCanvases();
    CanvasGroup& Remember(SceneObject& object);
    void AnimateButton(std::function<void()> onFaded);
    void RestoreButton();
    void AddCornerHitArea();

    std::vector<std::pair<Ref<CanvasGroup>, float>> hiddenGroups;  ///< With the opacity that each had.
    Ref<Button> button;
    Color originalColor;
    Ref<SceneObject> stopHint;
    Ref<SceneObject> cornerHitArea;
};
