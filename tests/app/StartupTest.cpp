/*
 * Runs the built game, driver and server as separate processes and checks how they start, stop or
 * carry on when an argument, asset, device or data folder is not as they need it. The fixture
 * gives each test a fresh folder, runs commands that must fail, and builds private copies of the
 * driver with one asset spoilt or removed. What must fail leaves with exit code 1 and one line of
 * errors; what may be missing leaves the game playing. The last test sends wrong commands to a
 * LocalGame instead.
 */
#include <gmock/gmock.h>

#include "core/Assets.h"
#include "core/Files.h"
#include "support/GameProcess.h"
#include "support/LocalGame.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

class StartupTest : public testing::Test {
protected:
    /// Runs the command to its end, and gives what it wrote to standard error.
    std::string FailureOf(const std::vector<std::string>& command, std::string_view input = {}) {
        Process process(command, {.pipeInput = true, .errorFile = folder / "errors"});
        process.input.WriteAll(input);
        // Closing the pipe ends the commands, so a program that starts up after all comes to its
        // end instead of waiting for more.
        process.input.Close();
        EXPECT_EQ(process.Wait(2min), 1);
        const std::string errors = Files::Read(folder / "errors").value_or("");
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        return errors;
    }

    /// A driver whose copy of the assets has that file replaced, or removed when there is no content.
    fs::path DriverWithAsset(const std::string& name, std::optional<std::string_view> content) {
        // The asset's stem names the copy: palette/bars.json goes to the folder bars. Two assets
        // with the same stem in one test would meet in one folder, where copying the driver again
        // throws because the file exists.
        const fs::path root = folder / fs::path(name).stem().string();
        fs::create_directories(root / "bin");
        fs::copy(drive, root / "bin");
        fs::copy(fs::canonical(Assets::Path("")), root / "assets", fs::copy_options::recursive);
        fs::create_directory_symlink(Files::ProgramFolder().parent_path() / "generated", root / "generated");
        if (content) {
            Files::Write(root / "assets" / name, *content);
        } else {
            fs::remove(root / "assets" / name);
        }
        return root / "bin/velmora-drive";
    }

    // Comes before the paths, since members are initialised in order and data is built from it.
    TemporaryFolder folder;
    const std::string data = folder / "data";
    const std::string game = Files::ProgramFolder() / "velmora";
    const std::string drive = Files::ProgramFolder() / "velmora-drive";
    const std::string server = Files::ProgramFolder() / "velmora-server";
};

TEST_F(StartupTest, WhatCannotWorkEndsWithOneLine) {
    // No folder can be made below a plain file, whatever rights the user has, so file/data fails
    // for an administrator too.
    Files::Write(folder / "file", "");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{game, "--frobnicate"}, "--frobnicate"},
        {{game, "--size", "big"}, "--size"},
        {{game, "--offline", "--server", "https://localhost"}, "--server"},
        {{drive, "--offline", "--data", folder / "file/data"}, "velmora-drive: Cannot write to the data folder"},
        {{server, "--data", data, "--frobnicate"}, "velmora-server: The following argument was not expected"},
        {{server, "--port", "0"}, "--data is required"},
        {{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", game, "--data", data}, "display"},
        {{"env", "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent", drive, "--data", data}, "OpenGL"},
    };
    for (const auto& [command, message] : cases) EXPECT_THAT(FailureOf(command), HasSubstr(message));
}

TEST_F(StartupTest, ABrokenAssetEndsTheGameEvenWhenItIsReadLate) {
    for (const char* name : {"palette/bars.json", "gymnast/body.json"}) {
        // The commands take the driver into play, so that an asset not read at startup is read
        // before the input ends.
        EXPECT_THAT(
            FailureOf({DriverWithAsset(name, "{\"broken\""), "--offline", "--data", data}, "map Rings\nstep 1\n"),
            HasSubstr(name));
    }
}

TEST_F(StartupTest, WithoutTheSeasonalCatalogueTheGameHasNoSeasons) {
    Process process({DriverWithAsset("SeasonalCatalog.json", std::nullopt), "--offline", "--data", data},
                    {.pipeInput = true, .pipeOutput = true});
    process.input.WriteAll("map High Bar\nstep 1\nstate\n");
    process.input.Close();
    EXPECT_EQ(process.ReadLine(2min), R"({"ok":true})");
    EXPECT_EQ(process.ReadLine(2min), R"({"ok":true})");
    EXPECT_THAT(process.ReadLine(2min).value_or(""), HasSubstr(R"("scene":"game")"));
    EXPECT_EQ(process.Wait(2min), 0);
}

TEST_F(StartupTest, ASecondGameOnTheSameFolderStops) {
    GameProcess first(data);
    // An answer shows that the first game is up, and so holds the folder, before the second one
    // starts.
    first.State();
    EXPECT_THAT(FailureOf({drive, "--offline", "--data", data}), HasSubstr("Another Velmora"));
}

TEST_F(StartupTest, WithoutASoundDeviceTheGamePlaysOn) {
    Process process({"env", "ALSOFT_DRIVERS=none", drive, "--offline", "--data", data},
                    {.pipeInput = true, .pipeOutput = true, .errorFile = folder / "errors"});
    process.input.WriteAll("map High Bar\n");
    process.input.Close();
    EXPECT_EQ(process.ReadLine(2min), R"({"ok":true})");
    EXPECT_EQ(process.Wait(2min), 0);
    EXPECT_THAT(*Files::Read(folder / "errors"), HasSubstr("playing in silence"));
}

TEST(DriverTest, ABadCommandIsRefusedAndTheGameGoesOn) {
    LocalGame game;
    for (const char* command : {"", "dance", "step", "step -1", "step nan", "touch 1 2 0.5", "mouse 0 0 sideways",
                                "key Nonsense down", "tap Nothing", "map Nowhere", "lesson 19"}) {
        EXPECT_EQ(game.Ask(command)["ok"], false) << command;
    }
    game.Do("key Left Shift down");
    // Still the menu: none of the refused commands, such as the unknown map or lesson, changed the
    // scene.
    EXPECT_EQ(game.State()["scene"], "menu");
}

}  // namespace
