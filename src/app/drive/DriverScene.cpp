/*
 * Holds the driver commands that deal with maps, lessons and the state of play. Map and Lesson set
 * up the stores and then run a frame, so the answer comes after the game has moved on by one step.
 * State just fills the answer, with the details of play added when there is a Spawner.
 */
#include "app/Game.h"
#include "app/drive/Driver.h"
#include "core/Files.h"
#include "gymnast/Hands.h"
#include "scene/Spawner.h"
#include "scene/tutorial/TutorialVariantExtensions.h"

namespace {

nlohmann::json AsList(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

LevelData ReadMapFile(const std::string& path) {
    // A file that can't be read and one that doesn't parse end in the same error.
    const auto text = Files::Read(path);
    auto map = text ? FromJson<LevelData>(*text) : std::nullopt;
    if (!map) throw std::invalid_argument("no such map: " + path);
    return std::move(*map);
}

void DescribePlay(const Spawner& spawner, nlohmann::json& answer) {
    const Hands* hands = spawner.Gymnast();
    // Without a gymnast the default state is reported and `bodies` stays empty, so the answer has
    // the same keys either way.
    const GymnastState state = hands ? hands->state : GymnastState();
    answer["grab"] = static_cast<int>(state.grabState);
    answer["stuck"] = state.isSticked;
    answer["pommel"] = state.isPommel;
    answer["replay"] = state.isReplay;
    answer["editing"] = spawner.services.stores.session.IsEditing();
    answer["lessonPassed"] = spawner.tutorial.IsChallengeCompleted();
    answer["bodies"] = nlohmann::json::array();
    if (!hands) return;
    for (const Rigidbody* body : hands->body.chain) {
        answer["bodies"].push_back(
            {{"position", AsList(body->Position())}, {"euler", AsList(Math::EulerAngles(body->Rotation()))}});
    }
}

}  // namespace

void Driver::Map(CommandLine& line) {
    const std::string name = line.Rest();
    PlayerStores& stores = game.Stores();
    // A resource map wins over a file of the same name. A file is read before the stores are
    // touched, so a wrong path leaves the current play as it was.
    if (std::ranges::count(stores.storage.ListResourceFiles(LevelDataSO::RESOURCE_MAPS_PATH), name) > 0) {
        stores.level.LoadResourceMap(name);
    } else {
        stores.level.LoadLevelData(ReadMapFile(name));
    }
    stores.session.SetEditingMap({}, {});
    stores.session.BeginPlaying();
    World::Current().LoadScene(SceneId::Game);
    RunFrame();
}

void Driver::Lesson(CommandLine& line) {
    // Lessons count from 1. A number out of range throws here, before the session is changed.
    const auto lesson = static_cast<TutorialVariant>(line.Integer(1, TutorialVariantExtensions::TotalCount));
    game.Stores().session.BeginTutorial();
    TutorialFlow::LoadTutorial(game.Stores(), lesson);
    RunFrame();
}

void Driver::State(CommandLine&) {
    answer["scene"] = World::Current().LoadedScene() == SceneId::Menu ? "menu" : "game";
    answer["signedIn"] = game.Backend().client.IsLoggedIn();
    const MoneyData& earned = game.Stores().money.MoneyData();
    answer["money"] = earned.moneyAmount;
    answer["regrabs"] = earned.regrabsCount;
    answer["sticks"] = earned.sticksCount;
    answer["players"] = game.Network().hub.Players().size();
    if (Spawner::singleton) DescribePlay(*Spawner::singleton, answer);
}
