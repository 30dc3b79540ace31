/*
 * Holds the adjustable numbers of the pommel horse next to the texts and ranges that describe
 * them. The values are static and mutable, so the program shares one copy and a change takes
 * effect at the next read, without any notification. Code that latches a result, as `RussianTurn`
 * does with its landing, keeps the old one until it latches again. Reading a value does not clamp
 * it to its range.
 */
#pragma once

#include <string_view>

/// A number that may be changed while the game runs, with the range in which it makes sense.
template <class T>
struct Tunable {
    // The initializers below are positional, so these fields must keep their order. The texts are
    // views and need storage that outlives them, such as the literals used here.
    T value;
    std::string_view Group;
    std::string_view Label;
    T Min;
    T Max;
    std::string_view Explanation;

    // Lets a tunable stand in arithmetic as a plain number. Template deduction does not apply it,
    // so calls such as `std::max<float>` have to name their type.
    operator T() const { return value; }
};

/// The feel of the pommel horse. Every value is read at the moment of use.
struct PommelTuning {
    /// While set, the gymnast takes no input at all.
    static inline bool BlockGameInput = false;

    // clang-format off
    static inline Tunable<float> HandSpeed{1.6f, "Circles", "Circle speed", 0.5f, 4,
        "How fast you circle around the horse."};
    static inline Tunable<float> SwipeSensitivity{10, "Circles", "Swipe reach", 2, 30,
        "How far a hand travels for the same swipe. Higher feels twitchy, lower feels heavy."};
    static inline Tunable<float> MaxTurnPerStep{10.02f, "Circles", "Spin limit", 5, 60,
        "Caps how fast one hand can whip around the other. Lower keeps circles calm instead of spinning."};
    // Also the least radius of the arc on which `RussianTurn` moves a hand.
    static inline Tunable<float> MinHandGap{0.2f, "Circles", "Closest hand spacing", 0.05f, 0.6f,
        "How near the two hands are allowed to come, in metres. Wide keeps you in support, narrow lets you bunch up "
        "on one pommel."};
    static inline Tunable<float> ClosedHandsSpeed{0.5f, "Circles", "Power with hands close", 0.05f, 1,
        "How much circle speed you keep once the hands bunch together. 1 means no loss at all."};
    static inline Tunable<float> ClosedHandsRecovery{0.5f, "Circles", "Power fade", 0.05f, 3,
        "How fast the speed you carried in drains away after the hands close."};

    static inline Tunable<float> HelpWhenIdle{0.27f, "Assist", "Free hand assist", 0, 1,
        "How strongly a hand you are not swiping finds its own grip while you circle."};
    static inline Tunable<float> HelpDuringRussian{0.3f, "Assist", "Assist during a russian", 0, 1,
        "The same help, while a russian is turning."};
    // Compared with `pommelValue`. Up to here a russian that is not on one handle chooses its
    // landing anew in each step; past it the choice stands.
    static inline Tunable<float> GripAimStart{0.65f, "Assist", "When the hand reaches", 0.1f, 0.95f,
        "How late in the circle the travelling hand starts reaching for its next grip. Lower reaches earlier."};
    static inline Tunable<float> ArmPoseSmoothing{10, "Assist", "Shoulder settle speed", 1, 30,
        "How quickly the free arm settles back into support. Higher is snappier."};

    // Multiplies `HandSpeed`: 1.6 * 2.1 = 3.36 travels a second for a quarter turn, and half of
    // that for a half turn.
    static inline Tunable<float> RussianSpeed{2.1f, "Russians", "Russian speed", 0.5f, 5,
        "How fast the body turns through a russian."};
    static inline Tunable<float> RussianEntryWindow{0.1f, "Russians", "Russian entry window", 0.05f, 1,
        "How long a swipe still counts as starting a russian. Longer is easier to catch."};
    // The share of a half turn on one handle that is left to the trailing travel: 0.5 leaves it 90
    // of 180 degrees.
    static inline Tunable<float> RussianCarryShare{0.5f, "Russians", "Turn while travelling", 0, 1,
        "How much of the russian turns while the hand is off the horse, versus on the replace."};
    // `RussianTurn` also divides by no less than this, so it must stay above 0. At 20, the speed
    // tops out at 90 / 20 = 4.5 times that of a quarter turn.
    static inline Tunable<float> RussianMinSweep{20, "Russians", "Smallest russian turn", 5, 90,
        "A hand placement that turns you less than this is not counted as a russian. 90 allows quarter turns only."};
    static inline Tunable<float> RussianAnchorSlideRate{20, "Russians", "Pivot hand slide", 2, 60,
        "How fast the hand you turn around slides into its pivot spot."};

    static inline Tunable<float> GripTravelWeight{2, "Hand placement", "Prefer a short reach", 0, 3,
        "Weight on how far the hand must travel. Higher gives short placements instead of reaching down the horse."};
    static inline Tunable<float> GripSwingWeight{1, "Hand placement", "Prefer staying square", 0, 3,
        "Weight against placements that swing your shoulders a long way round."};
    static inline Tunable<float> GripCounterTurnWeight{1, "Hand placement", "Avoid cutting back", 0, 3,
        "Extra weight against placements that turn you against the way you are circling."};
    static inline Tunable<float> SweptGripTravelWeight{0.25f, "Hand placement", "Short reach in russians", 0, 3,
        "The same reach weight, used only when a russian picks where the hand lands."};
    static inline Tunable<float> HandleFrontBackDeadzone{0.15f, "Hand placement", "Front or back of a pommel", 0, 0.3f,
        "How far along a pommel a hand must sit before it counts as front or back rather than the middle."};
    static inline Tunable<int> LeatherGripCount{17, "Hand placement", "Hand spots on the leather", 3, 33,
        "How many places on the leather a russian can choose from. More spots give finer travel."};
    // clang-format on
};
