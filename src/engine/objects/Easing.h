#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
};

/// Maps progress from 0 to 1 onto the curve. The back and elastic curves leave that range on the way.
float Evaluate(Ease ease, float t);
