#pragma once

#include "engine/ui/controls/ScrollView.h"

/// Shows that a horizontal bar holds more than is in view: each time the bar appears it jumps to its right end and
/// glides back. A drag takes over from wherever it stands.
class CategoryScrollHint final : public Component {
public:
    static constexpr float HintSeconds = 1.8f;
    static constexpr float MinimumOverflow = 1;

    explicit CategoryScrollHint(ScrollView& scrollRect);

private:
    void OnEnable() override { hint = StartRoutine(PlayHint()); }
    void OnDisable() override { Cancel(true); }

    Routine PlayHint();
    void Cancel(bool restore);

    ScrollView& scrollRect;
    Routine hint;
    float restingPosition = 0;
    bool isHinting = false;
};
