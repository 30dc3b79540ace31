#pragma once

namespace Velmora::UI::Feedback {

enum class LoadingMode {
    Soft = 0,  ///< A small spinner at the top; the player can go on.
    Hard = 1,  ///< Dims and blocks the screen.
};

}  // namespace Velmora::UI::Feedback

using Velmora::UI::Feedback::LoadingMode;
