#pragma once

/// The lessons of the tutorial, in the order of the course.
enum class TutorialVariant {
    None,
    Restart,
    Giant,
    Release,
    Stick,
    Regrab,
    Twist,
    Arm,
    Straddle,
    LockShoulders,
    Kip,
    Tucked,
    Piked,
    OpenTuck,
    Layout,
    StoopEntry,
    PommelTransport,
    PommelRussian,
    PommelFlairs,
};
