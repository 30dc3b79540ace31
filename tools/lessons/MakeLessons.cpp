// Records the lessons' demonstrations by playing the scripts of assets/lessons/ in the real game. The build runs it:
//
//     build/bin/make-lessons build/generated/Tutorial
//
// With --tolerance instead of a folder it prints, for every cue of every script, how early and how late the input
// that follows it may come and still pass the lesson, in milliseconds.

#include <unistd.h>

#include <cstdlib>

#include "app/Game.h"
#include "app/drive/Driver.h"
#include "app/drive/LessonScript.h"
#include "core/Files.h"
#include "core/ScopeExit.h"
#include "core/json/Record.h"
#include "engine/objects/Time.h"
#include "gymnast/replay/ReplayManager.h"
#include "scene/Spawner.h"
#include "scene/tutorial/TutorialVariantExtensions.h"

namespace {

/// Shifts beyond this many steps either way are not tried.
constexpr int FarthestShift = 25;

/// Empty when the script does not pass its lesson.
std::vector<SavedReplay> Record(Driver& driver, TutorialVariant lesson) {
    const LessonScript script(lesson);
    Performer performer([&driver](const std::string& command) { return driver.Execute(command); });
    script.OpenChallenge(performer);

    std::vector<SavedReplay> frames;
    performer.watch = [&frames] {
        const ReplayManager& replay = *Spawner::singleton->Replay();
        if (replay.FrameCount() > 0) frames.push_back(replay.CurrentReplayFrame());
    };
    if (!script.Play(performer).isPassed) frames.clear();
    performer.LiftAll();
    return frames;
}

void WriteDemonstrations(Driver& driver, const std::filesystem::path& folder) {
    for (int number = 1; number <= TutorialVariantExtensions::TotalCount; ++number) {
        const auto lesson = static_cast<TutorialVariant>(number);
        const std::string name = TutorialVariantExtensions::TypeName(lesson);
        const std::filesystem::path file = folder / (name + ".vlm");
        // Without its old demonstration the lesson opens on the challenge, so the recording starts at the spawn.
        std::filesystem::remove(file);

        // A lesson plays on without a demonstration, so one that fails must not cost a player the whole build.
        const std::vector<SavedReplay> frames = Record(driver, lesson);
        frames.empty() ? Log::Error("The script of {} does not pass it", name) : Files::Write(file, ToJson(frames));
    }
}

bool Passes(Performer& performer, const LessonScript& script, const std::optional<LessonScript::Mistiming>& shift) {
    script.OpenChallenge(performer);
    const bool isPassed = script.Play(performer, shift).isPassed;
    performer.LiftAll();
    return isPassed;
}

/// The furthest shift from the script's own timing, one way, up to which every shift passes.
int FurthestPassingShift(Performer& performer, const LessonScript& script, size_t cue, int usualSteps, int way) {
    int shift = 0;
    for (int steps = usualSteps + way; shift < FarthestShift && steps >= 0; steps += way, ++shift) {
        if (!Passes(performer, script, LessonScript::Mistiming{cue, steps})) break;
    }
    return shift;
}

void PrintTolerance(Driver& driver) {
    Performer performer([&driver](const std::string& command) { return driver.Execute(command); });
    const auto ms = [](int steps) { return static_cast<int>(std::lround(steps * Time::Step * 1000)); };
    fmt::print("{:<24} {:>4} {:>7} {:>7} {:>7}\n", "lesson", "cue", "early", "late", "window");
    for (int number = 1; number <= TutorialVariantExtensions::TotalCount; ++number) {
        const auto lesson = static_cast<TutorialVariant>(number);
        const LessonScript script(lesson);
        script.OpenChallenge(performer);
        const LessonScript::Outcome usual = script.Play(performer);
        performer.LiftAll();
        const std::string name = TutorialVariantExtensions::TypeName(lesson);
        if (!usual.isPassed) {
            fmt::print("{:<24} does not pass\n", name);
            continue;
        }
        for (size_t cue = 0; cue < usual.cueSteps.size(); ++cue) {
            const int early = FurthestPassingShift(performer, script, cue, usual.cueSteps[cue], -1);
            const int late = FurthestPassingShift(performer, script, cue, usual.cueSteps[cue], 1);
            fmt::print("{:<24} {:>4} {:>7} {:>7} {:>7}\n", name, cue, -ms(early), ms(late), ms(early + late));
            std::fflush(stdout);
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("Give the folder to write to, or --tolerance");
    Log::SetPrintedLevel(LogLevel::Error);  // Being offline is no news.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto data = std::filesystem::temp_directory_path() / fmt::format("velmora-lessons-{}", getpid());
    const ScopeExit removeData([&] { std::filesystem::remove_all(data); });
    Game game({.dataFolder = data, .offline = true});
    Driver driver(game);

    const std::string_view target = argv[1];
    target == "--tolerance" ? PrintTolerance(driver) : WriteDemonstrations(driver, target);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
