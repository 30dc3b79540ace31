// Renders the covers of the built-in maps. Run it from the project's root after changing a map:
//
//     build/bin/make-covers tools/covers/shots.json assets/MapsCovers
//
// For each map the list gives the driver's commands that lead up to the picture, and where the camera stands.

#include <unistd.h>

#include "app/Game.h"
#include "app/drive/Driver.h"
#include "core/Files.h"
#include "core/ScopeExit.h"
#include "core/json/ContentNode.h"
#include "engine/render/Camera.h"
#include "scene/camera/CoverPicture.h"

namespace {

constexpr float FieldOfView = 42;

void Execute(Driver& driver, const std::string& command) {
    const nlohmann::json answer = driver.Execute(command);
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.dump());
}

std::string Photograph(Driver& driver, const std::string& map, const ContentNode& shot) {
    Execute(driver, "map " + map);
    for (const ContentNode& command : shot["play"].Items()) Execute(driver, command.As<std::string>());
    Camera& camera = *Camera::Main();
    const auto eye = shot["eye"].As<Vector3>();
    camera.Object().SetPose(eye, Math::LookRotation(shot["look"].As<Vector3>() - eye));
    camera.fieldOfView = FieldOfView;
    return TakeCoverPicture(camera, map);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("Give the list of shots and the folder to write to");
    const auto data = std::filesystem::temp_directory_path() / fmt::format("velmora-covers-{}", getpid());
    const ScopeExit removeData([&] { std::filesystem::remove_all(data); });
    const Window window({.windowless = true});

    for (const auto& [map, shot] : ContentNode::Parse(Files::Read(argv[1]).value_or(""), argv[1]).Members()) {
        Game game({.dataFolder = data, .offline = true});
        Driver driver(game);
        Files::Write(std::filesystem::path(argv[2]) / (map + ".webp"), Photograph(driver, map, shot));
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
