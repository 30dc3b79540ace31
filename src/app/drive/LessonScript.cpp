/*
 * Reads a lesson's text file into a list of steps and plays them on a Performer. Each line is a
 * verb with its arguments, turned while loading into a function that returns whether it succeeded.
 * Play runs them in order and counts the time steps that each cue took; a Mistiming replaces one
 * cue with a given number of steps. The lesson must be open before Play, which is what
 * OpenChallenge is for.
 */
#include "app/drive/LessonScript.h"

#include <sstream>

#include "core/Assets.h"
#include "engine/objects/Time.h"
#include "gymnast/Hands.h"
#include "scene/Spawner.h"
#include "scene/tutorial/TutorialVariantExtensions.h"

namespace {

using Action = std::function<bool(Performer&)>;

constexpr float LongestWaitSeconds = 10;

float ReadNumber(CommandLine& line, double min, double max) {
    return static_cast<float>(line.Number(min, max));
}

/// True for the first of the two words.
bool ReadEither(CommandLine& line, std::string_view first, std::string_view second) {
    const std::string word = line.Word();
    if (word != first && word != second) throw std::invalid_argument(fmt::format("expected {} or {}", first, second));
    return word == first;
}

Side ReadSide(CommandLine& line) {
    return ReadEither(line, "left", "right") ? Side::Left : Side::Right;
}

/// An input, which cannot fail.
template <class Method, class... Args>
Action Do(Method method, Args... args) {
    // Captured by value, since the action runs long after its line was read.
    return [=](Performer& performer) {
        (performer.*method)(args...);
        return true;
    };
}

// The condition is copied for each run, so the stored one is unchanged when the script is played
// again.
Action Until(std::function<bool()> condition) {
    return
        [condition](Performer& performer) { return performer.StepUntil(std::function(condition), LongestWaitSeconds); };
}

Action ReadUntil(CommandLine& line) {
    const std::string event = line.Word();
    // The gymnast is looked up at each test and not while reading, when the lesson need not be
    // open yet.
    if (event == "caught") return Until([] { return Performer::Gymnast().IsGrabbed(); });
    if (event == "stuck") return Until([] { return Performer::Gymnast().IsSticked(); });
    if (event == "passed") return Until([] { return Spawner::singleton->tutorial.IsChallengeCompleted(); });
    throw std::invalid_argument("unknown event " + event);
}

Action ReadShape(CommandLine& line) {
    const float slider = ReadNumber(line, 0, 1);
    // The second number may be left out: `shape 0.5` stands for 0.5 and 0.
    return Do(&Performer::Shape, slider, line.AtEnd() ? 0 : ReadNumber(line, 0, 1));
}

Action ReadDrag(CommandLine& line) {
    const Side thumb = ReadSide(line);
    // Braces, unlike the parentheses of a call, fix the order of reading: x, then y.
    return Do(&Performer::Drag, thumb, Vector2{ReadNumber(line, -0.5, 0.5), ReadNumber(line, -0.5, 0.5)});
}

Action ReadAction(const std::string& verb, CommandLine& line) {
    if (verb == "swing") return Until(Performer::SwingPasses(ReadNumber(line, -180, 180)));
    if (verb == "wait" || verb == "watch") return Do(&Performer::Step, ReadNumber(line, 0, LongestWaitSeconds));
    if (verb == "until") return ReadUntil(line);
    if (verb == "shape") return ReadShape(line);
    if (verb == "release") return Do(&Performer::TapRelease);
    if (verb == "twist") return Do(&Performer::HoldRelease, ReadEither(line, "on", "off"));
    if (verb == "straddle") return Do(&Performer::HoldStraddle, ReadEither(line, "on", "off"));
    if (verb == "lock") return Do(&Performer::LockShoulders);
    if (verb == "restart") return Do(&Performer::Restart);
    if (verb == "drag") return ReadDrag(line);
    // Lifting a thumb is a drag without a position.
    if (verb == "lift") return Do(&Performer::Drag, ReadSide(line), std::nullopt);
    if (verb == "doubletap") return Do(&Performer::DoubleTap, ReadSide(line));
    throw std::invalid_argument("unknown step " + verb);
}

}  // namespace

LessonScript::LessonScript(TutorialVariant lesson) : lesson(lesson) {
    const std::string file = "lessons/" + TutorialVariantExtensions::TypeName(lesson) + ".txt";
    std::istringstream lines(Assets::Read(file));
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number) {
        // Kept in a variable because CommandLine only views its text. Without a # the whole line
        // is code. Blank and comment lines give no step but still count in `number`, so an error
        // names the right line.
        const std::string code = text.substr(0, text.find('#'));
        CommandLine line(code);
        try {
            if (!line.AtEnd()) steps.push_back(Read(line));
        } catch (const std::invalid_argument& error) {
            throw AssetError(fmt::format("assets/{}: line {}: {}", file, number, error.what()));
        }
    }
}

LessonScript::Step LessonScript::Read(CommandLine& line) {
    const std::string verb = line.Word();
    // `watch` waits just as `wait` does, but as it isn't a cue it can't be mistimed and isn't
    // measured.
    Step step{ReadAction(verb, line), verb == "swing" || verb == "wait"};
    if (!line.AtEnd()) throw std::invalid_argument("too many words");
    return step;
}

void LessonScript::OpenChallenge(Performer& performer) const {
    performer.LiftAll();
    performer.Run(fmt::format("lesson {}", static_cast<int>(lesson)));
    if (Spawner::singleton->tutorial.IsWatchingReplay()) performer.TapScene();
}

LessonScript::Outcome LessonScript::Play(Performer& performer, const std::optional<Mistiming>& mistiming) const {
    Outcome outcome;
    for (const Step& step : steps) {
        const int64_t start = Time::StepCount();
        // The size of `cueSteps` is the number of cues done so far, so cue 1 is the second one.
        // With `steps` at 40 it runs for 40 time steps in place of its own wait.
        if (step.isCue && mistiming && mistiming->cue == outcome.cueSteps.size()) {
            performer.Step(static_cast<float>(mistiming->steps) * Time::Step);
        } else if (!step.run(performer)) {
            // The play ends here without looking at the challenge; the cues measured so far are
            // kept.
            return outcome;
        }
        if (step.isCue) outcome.cueSteps.push_back(static_cast<int>(Time::StepCount() - start));
    }
    outcome.isPassed = Spawner::singleton->tutorial.IsChallengeCompleted();
    return outcome;
}
