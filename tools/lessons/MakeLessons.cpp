// Records the lessons' demonstrations by playing the scripts of assets/lessons/ in the real game. The build runs it:
//
//     build/bin/make-lessons build/generated/Tutorial

#include <unistd.h>

#include <cstdlib>

#include "app/Game.h"
#include "app/drive/Driver.h"
#include "app/drive/LessonScript.h"
#include "core/Files.h"
#include "core/ScopeExit.h"
#include "core/json/Record.h"
#include "gymnast/replay/ReplayManager.h"
#include "scene/Spawner.h"
#include "scene/tutorial/TutorialVariantExtensions.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("Give the folder to write to");
    Log::SetPrintedLevel(LogLevel::Error);  // Being offline is no news.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto data = std::filesystem::temp_directory_path() / fmt::format("velmora-lessons-{}", getpid());
    const ScopeExit removeData([&] { std::filesystem::remove_all(data); });
    Game game({.dataFolder = data, .offline = true});
    Driver driver(game);

    for (int number = 1; number <= TutorialVariantExtensions::TotalCount; ++number) {
        const auto lesson = static_cast<TutorialVariant>(number);
        const std::string name = TutorialVariantExtensions::TypeName(lesson);
        const std::filesystem::path file = std::filesystem::path(argv[1]) / (name + ".vlm");
        // Without its old demonstration the lesson opens on the challenge, so the recording starts at the spawn.
        std::filesystem::remove(file);

        // A lesson plays on without a demonstration, so one that fails must not cost a player the whole build.
        const std::vector<SavedReplay> frames = Record(driver, lesson);
        frames.empty() ? Log::Error("The script of {} does not pass it", name) : Files::Write(file, ToJson(frames));
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
