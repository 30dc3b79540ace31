// Synthesises the game's music and effects into the folder given as the only argument.

#include <array>
#include <iostream>

#include "Instruments.h"

using namespace Instruments;

namespace {

// At 84 beats a minute a beat lasts about 0.714 seconds and a bar 2.857, so the 24 bars of the
// progression run for about 68.6 seconds.
constexpr double Beat = 60.0 / 84;
constexpr double Bar = 4 * Beat;

// MIDI numbers: `root` is for the bass, `notes` for the pads and the arpeggio, which picks them by
// index.
struct Chord {
    int root;
    std::array<int, 4> notes;
};

constexpr Chord D{38, {57, 61, 64, 66}}, Bm{35, {57, 61, 62, 66}}, G{43, {54, 57, 59, 62}}, A{45, {57, 59, 61, 64}};
constexpr Chord Em{40, {55, 59, 62, 66}}, Fm{42, {57, 61, 64, 69}};

/// Three verses of eight bars: chords alone, the tune, and an answer that leads back.
constexpr std::array Progression{D, Bm, G, A, D, Fm, G, A, D, Bm, G, A, D, Fm, G, A, G, A, Fm, Bm, Em, Fm, G, A};

// Bars and beats count from 0. The note {8, 1.5, 81} starts 33.5 beats in, at about 23.9 seconds.
struct Note {
    int bar;
    double beat;
    int pitch;
};

constexpr Note Tune[] = {
    {4, 0, 78},    {5, 2, 76},  {6, 0, 74},    {7, 2, 73},    {8, 0, 78},    {8, 1.5, 81},  {8, 3, 78},    {9, 0.5, 76},
    {9, 2, 74},    {10, 0, 71}, {10, 1.5, 74}, {10, 3, 78},   {11, 0.5, 76}, {12, 0, 78},   {12, 1.5, 81}, {12, 3, 83},
    {13, 0.5, 81}, {13, 2, 76}, {14, 0, 78},   {14, 1.5, 74}, {14, 3, 71},   {15, 0.5, 73}, {15, 2, 76},   {16, 0, 83},
    {16, 2, 81},   {16, 3, 78}, {17, 0.5, 76}, {18, 0, 81},   {18, 2, 78},   {18, 3, 76},   {19, 0.5, 74}, {20, 0, 71},
    {20, 1.5, 74}, {20, 3, 78}, {21, 0.5, 76}, {21, 2, 73},   {22, 0, 74},   {22, 2, 71},   {23, 0, 69},
};

void PlayBar(Track& track, double start, const Chord& chord, bool withRhythm) {
    // The first bass note stops a tenth of a beat before the second, which ends with the bar.
    track.Add(start, 2.4 * Beat, 0.5, Bass(chord.root));
    track.Add(start + 2.5 * Beat, 1.5 * Beat, 0.3, Bass(chord.root));
    // A pad outlasts its bar by one beat, so that neighbouring chords blend. Odd notes sit on the
    // left, even ones on the right.
    for (int note : chord.notes) track.Add(start, 1.25 * Bar, 0.045, Pad(note, 1.25 * Bar), note % 2 ? -0.5 : 0.5);

    // Pairs of a beat and an index into the chord's notes. Higher indices lie further right, from
    // -0.375 to 0.375.
    constexpr std::pair<double, int> Arpeggio[] = {{0, 0}, {0.5, 2}, {1, 3}, {2, 1}, {2.5, 2}, {3.5, 3}};
    for (const auto& [beat, index] : Arpeggio) {
        track.Add(start + beat * Beat, 3, 0.17, ElectricPiano(chord.notes[index]), (index - 1.5) / 4);
    }
    for (int beat = 0; withRhythm && beat < 4; ++beat) {
        // The half beat puts the hiss between the beats, at 0.5, 1.5, 2.5 and 3.5.
        track.Add(start + (beat + 0.5) * Beat, 0.2, 0.09, Hiss(5000, 11000, 0.012, 0.035), 0.3);
    }
}

Track Music() {
    Track track(Progression.size() * Bar);
    for (const Note& note : Tune) track.Add(note.bar * Bar + note.beat * Beat, 3, 0.2, Bell(note.pitch, 0.7), -0.25);
    // Echo repeats all that the track holds so far. Coming after the tune and before the bars, it
    // gives repeats to the bells alone and keeps the chords and the bass dry.
    track.Echo(0.75 * Beat, 0.35);
    for (size_t bar = 0; bar < Progression.size(); ++bar) PlayBar(track, bar * Bar, Progression[bar], bar >= 8);
    return track;
}

/// Bells one after the other.
Track Chime(std::initializer_list<int> notes, double gap, double decay) {
    // After five time constants less than one percent of a bell is left. The last bell starts one
    // gap before `notes.size() * gap`, so its ring ends inside the track and does not wrap to the
    // start.
    const double ring = 5 * decay;
    Track track(notes.size() * gap + ring);
    double start = 0;
    for (int note : notes) {
        track.Add(start, ring, 1, Bell(note, decay));
        start += gap;
    }
    return track;
}

/// Hands slap the bar, and it rings.
Track Regrab() {
    Track track = Chime({81, 86}, 0.07, 0.11);
    track.Add(0, 0.12, 1.6, Hiss(900, 3500, 0.001, 0.018));
    return track;
}

/// Feet sink into the mat.
Track Stick() {
    Track track(0.9);
    track.Add(0, 0.4, 1, Sweep(150, 58, 0.03, 0.08));
    track.Add(0, 0.3, 1.2, Hiss(120, 700, 0.003, 0.05));
    // These bells end at 0.89 seconds, just inside the 0.9 of the track. Longer ones would wrap
    // round onto the thud.
    for (int note : {74, 78, 81}) track.Add(0.09, 0.8, 0.13, Bell(note, 0.18));
    return track;
}

Track TrampoBounce() {
    Track track(0.5);
    track.Add(0, 0.5, 1, Sweep(85, 260, 0.12, 0.11));
    track.Add(0, 0.2, 0.7, Hiss(150, 900, 0.004, 0.04));
    return track;
}

Track WaterSplash() {
    Track track(1.2);
    track.Add(0, 0.3, 0.5, Sweep(240, 90, 0.04, 0.07));
    track.Add(0, 1.2, 1.5, Hiss(700, 5200, 0.03, 0.2));
    for (int bubble = 0; bubble < 7; ++bubble) {
        // Steps of 3 modulo 7 visit each of the seven pitches once in a scattered order: 420, 810,
        // 1200, 680, 1070, 550, 940. The pan changes sides with every bubble.
        const double hertz = 420 + 130 * (bubble * 3 % 7);
        track.Add(0.14 + 0.085 * bubble, 0.15, 0.12, Sweep(hertz, 1.8 * hertz, 0.05, 0.025), bubble % 2 - 0.5);
    }
    return track;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("Give the folder to write to");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Save scales each sound to the peak given here, so the gains above only balance the voices
    // within one sound.
    Regrab().Save(folder / "Regrab.wav", 0.8);
    Stick().Save(folder / "Stick.wav", 0.9);
    TrampoBounce().Save(folder / "TrampoBounce.wav", 0.8);
    WaterSplash().Save(folder / "WaterSplash.wav", 0.8);
    Chime({74, 78, 81, 86}, 0.11, 0.25).Save(folder / "Present.wav", 0.8);
    Chime({83, 88, 83, 88, 95}, 0.06, 0.14).Save(folder / "Reward.wav", 0.7);
    Music().Save(folder / "Music.wav", 0.7);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
