/*
 * Measures full rooms on a test server, with bots in place of other players. One benchmark times
 * how long a pose takes from bot to bot through ten rooms, the other what a frame costs the real
 * game while the rest of its room moves. The bots act only when they are polled, and that happens
 * on the benchmark's own thread: between sends in the first, before each frame in the second.
 */
#include <benchmark/benchmark.h>

#include <list>

#include "PlayedGame.h"
#include "online/PlayerMovementSync.h"
#include "server/rooms/RoomHost.h"
#include "support/RoomBot.h"
#include "support/TestServer.h"

namespace {

constexpr int Seats = VelmoraShared::Network::SharedConstants::MaxPlayers;

// Each bot enters with an account and a token of its own. A std::list doesn't move its elements,
// so references to bots that callbacks hold stay valid as more are added.
void AddBots(std::list<RoomBot>& bots, int count, const TestServer& server, const OpenRoom& room) {
    for (int i = 0; i < count; ++i) {
        RemotePlayer account = server.Player();
        bots.emplace_back().Enter(room.port, room.TokenFor(account));
    }
}

/// From one bot's send to another's receipt, so it includes the time in which one thread polls all 150 of them.
/// A pose carries its send time as its root's position.
void PoseRelayInTenFullRooms(benchmark::State& state) {
    TestServer server;
    std::list<RoomBot> bots;
    for (int room = 0; room < 10; ++room) {
        RemotePlayer creator = server.Player();
        AddBots(bots, Seats, server, OpenRoom(creator));
    }
    // Counts from the start because a pose carries the time as a float, which loses precision as
    // it grows.
    const auto milliseconds = [start = RoomBot::Now()] { return static_cast<float>((RoomBot::Now() - start) * 1000); };
    MovementUpdate pose(BoneCount, PlayerMovementSync::PositionMask);
    std::vector<float> delays;
    for (RoomBot& bot : bots) {
        // Reads into the same pose that the loop below sends, so the send time has to be set after
        // polling, right before each send.
        bot.poseReceived.Subscribe([&](uint16_t, Message& body) {
            if (pose.TryReadBody(body)) delays.push_back(milliseconds() - pose.Positions[0].x);
        });
    }
    double sendTime = RoomBot::Now();
    for (auto _ : state) {
        for (RoomBot& bot : bots) {
            // Spreads the sends of all bots evenly over one MovementRate. The schedule adds to the
            // planned time, not to the actual one, so a late send doesn't push back those after
            // it.
            for (sendTime += RoomHost::MovementRate / bots.size(); RoomBot::Now() < sendTime;) RoomBot::PollAll();
            pose.Positions[0].x = milliseconds();
            bot.SendPose(pose, bot.Id());
        }
    }
    // The condition never holds, so this waits the full 0.1 seconds for the last poses.
    RoomBot::WaitUntil([] { return false; }, 0.1);
    std::ranges::sort(delays);
    state.counters["median_ms"] = delays[delays.size() / 2];
    state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
    // 200 iterations of 150 bots with 14 receivers each make 420,000 expected poses; 1 means that
    // they all arrived.
    state.counters["delivered"] = static_cast<double>(delays.size()) / (state.iterations() * bots.size() * (Seats - 1));
}

/// Fourteen bots stand in a row beside the player, all in view, and repeat each of the player's poses.
void FrameInAFullRoom(benchmark::State& state) {
    TestServer server;
    PlayedGame played(server.OptionsForGame());
    LocalGame& game = played.game;
    game.WaitUntil([&] { return game.State()["signedIn"] == true; });
    RemotePlayer creator = server.Player();
    const OpenRoom room(creator, false, game->Stores().level.LevelData());
    std::list<RoomBot> bots;
    // Leaves one seat free for the game itself.
    AddBots(bots, Seats - 1, server, room);

    NetworkManager& network = game->Network();
    std::tie(network.ip, network.port, network.roomId) = std::tuple("127.0.0.1", room.port, room.id);
    network.playerToken = Await(game->Backend().client.JoinRoom(room.id)).value();
    network.Connect(NetworkManager::DefaultConnectAttempts);
    int place = -Seats / 2;
    for (RoomBot& bot : bots) {
        // The offset is fixed when the bot subscribes: with 15 seats, places run from -7 to 6,
        // which is -4.2 to 3.6 across.
        bot.poseReceived.Subscribe([&, offset = Vector3(0.6f * place++, 0, 1.5f)](uint16_t id, Message& body) {
            MovementUpdate pose(BoneCount, PlayerMovementSync::PositionMask);
            // Only the player's poses are repeated. Without the check on the id, the bots would
            // answer one another's poses without end.
            if (id != network.Client.Id() || !pose.TryReadBody(body)) return;
            for (Vector3& position : pose.Positions) position += offset;
            bot.SendPose(pose, bot.Id());
        });
    }
    game.WaitUntil([&] { return game.State()["players"] == Seats && game.State()["bodies"].size() > 0; });
    game.Do("wait 1");
    game.Do("touch 1 0.75 0.9");
    played.Measure(state, RoomBot::PollAll);
}

BENCHMARK(PoseRelayInTenFullRooms)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameInAFullRoom)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
