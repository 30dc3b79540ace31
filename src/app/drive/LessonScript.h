#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/drive/CommandLine.h"
#include "app/drive/Performer.h"
#include "scene/level/TutorialVariant.h"

/// The inputs that pass one lesson, from assets/lessons/<TypeName>.txt. The build plays each script in the real game
/// and keeps the recording as the lesson's demonstration. A line holds one step, and "#" begins a comment.
///
/// Cues, at which a player has to act in time:
///
///     swing DEGREES        until the swing passes that angle: 0 hanging, 90 level in front, 180 in a handstand
///     wait SECONDS
///
/// Inputs:
///
///     shape SLIDER [ARM]   the right thumb starts to slide to those control values
///     release              a tap in the left quarter
///     twist on|off         a press held there
///     straddle on|off
///     lock                 a double tap of the right thumb, which stays down
///     restart
///     drag left|right X Y  on the pommel horse: the thumb comes down and drags that many screen heights
///     lift left|right
///     doubletap left|right
///
/// And what follows from them:
///
///     until caught|stuck|passed
///     watch SECONDS
class LessonScript {
public:
    /// Makes the cue with this index end after so many steps instead.
    struct Mistiming {
        size_t cue = 0;
        int steps = 0;
    };

    struct Outcome {
        bool isPassed = false;
        std::vector<int> cueSteps;  ///< How long each cue took.
    };

    /// Throws `AssetError`, naming the file and the line.
    explicit LessonScript(TutorialVariant lesson);

    /// Opens the lesson and goes on from its demonstration, if it has one, to the challenge.
    void OpenChallenge(Performer& performer) const;

    /// Plays the open challenge. It stops, not passed, when something that it waits for does not happen.
    Outcome Play(Performer& performer, const std::optional<Mistiming>& mistiming = {}) const;

private:
    struct Step {
        std::function<bool(Performer&)> run;  ///< False when it waited in vain.
        bool isCue = false;
    };

    static Step Read(CommandLine& line);

    TutorialVariant lesson;
    std::vector<Step> steps;
};
