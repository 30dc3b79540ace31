/*
 * Plays a room's participant over a network link and keeps what arrives in public fields for tests
 * to look at. Incoming messages go through Receive, which decodes them by id and updates the
 * fields. The links are polled here only by PollAll, for all live bots together, so several bots
 * can wait on each other's actions; WaitUntil calls it between checks of its condition. The shared
 * set of bots has no lock, so they belong on one thread.
 */
#include "support/RoomBot.h"

#include <set>
#include <thread>

#include "backend/dto/RoomRecords.h"
#include "core/Guid.h"
#include "support/TestServer.h"

using namespace VelmoraShared::Network;

namespace {

// Holds plain addresses, entered by the constructor and removed by the destructor. A bot must not
// be destroyed from a handler of its own Poll, as PollAll is then still standing on its entry.
std::set<RoomBot*> bots;

}  // namespace

RoomBot::RoomBot() {
    bots.insert(this);
    link.messageReceived.Subscribe([this](Message& content) { Receive(content); });
    link.clientDisconnected.Subscribe([this](uint16_t id) { players.erase(id); });
    link.disconnected.Subscribe([this](const DisconnectNotice& notice) { farewell = notice; });
}

RoomBot::~RoomBot() {
    // Disconnects in the destructor's body, while the fields that the link's handlers write to
    // still exist.
    link.Disconnect();
    bots.erase(this);
}

double RoomBot::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void RoomBot::PollAll() {
    for (RoomBot* bot : bots) bot->link.Poll(Now());
}

bool RoomBot::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first poll, so one that already holds returns true at
    // once, even with no time given.
    for (const double deadline = Now() + seconds; !condition(); PollAll()) {
        if (Now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool RoomBot::Connect(uint16_t port, const std::string& token) {
    link.Connect("127.0.0.1", port, Message().AddString(token), 20, Now());
    // The attempt can end either way, so the wait is for its end and the link then tells which it
    // was.
    WaitUntil([&] { return !link.IsConnecting(); });
    return link.IsConnected();
}

void RoomBot::Enter(uint16_t port, const std::string& token) {
    if (!Connect(port, token)) throw std::runtime_error("The room refused the bot");
    Send(PlayerConnectionData());
    // Being connected is not enough: the room's spawn message for the bot's own id shows that it
    // has joined.
    if (!WaitUntil([&] { return players.contains(Id()); })) throw std::runtime_error("The room did not spawn the bot");
}

void RoomBot::SendPose(const MovementUpdate& pose, uint16_t underId) {
    Message content;
    // The body goes into the same message, right behind the header with the id. It is sent
    // unreliably, unlike what Send sends.
    pose.WriteBody(RoomCodec::Write(content, ToServer::UpdateMovement{underId}));
    link.Send(DatagramKind::Unreliable, content);
}

std::string RoomBot::Say(const std::string& text) {
    const std::string id = NewGuid();
    Send(ToServer::ChatMessage{id, text});
    // The id is the key under which `answers` later holds the room's word on this line; until then
    // it has no entry.
    return id;
}

void RoomBot::Receive(Message& content) {
    const auto id = RoomCodec::ReadId<ServerToClientId>(content);
    // The first argument only names the type; its value is unused. The content is decoded only for
    // the type whose id matches, and an id that matches none is ignored.
    const auto on = [&]<class T>(const T&, auto handle) {
        if (id == T::Id) handle(RoomCodec::Read<T>(content));
    };
    on(SpawnPlayer(), [&](auto sent) { players[sent.playerId] = sent; });
    on(ToClient::UpdateMap(), [&](auto sent) { map = sent.level; });
    on(ToClient::UpdateMovement(), [&](auto sent) { poseReceived.Raise(sent.playerId, content); });
    // Only echoed lines enter `chat`; a blocked one just gets its answer. A later translation
    // replaces "echo" under the same id.
    on(ToClient::ChatMessage(), [&](auto sent) { answers[chat.emplace_back(sent.chat).MessageId] = "echo"; });
    on(ToClient::ChatBlockedMessage(), [&](auto sent) { answers[sent.chat.MessageId] = "blocked"; });
    on(ToClient::ChatDeliveryFailed(),
       [&](auto sent) { answers[sent.messageId] = fmt::format("failed {}", int(sent.reason)); });
    on(ToClient::ChatTranslateMessage(), [&](auto sent) { answers[sent.messageId] = sent.text; });
    on(ToClient::ChatTranslationFailed(), [&](auto sent) { answers[sent.messageId] = "untranslated"; });
}

OpenRoom::OpenRoom(RemotePlayer& creator, bool isPrivate, const LevelData& map) {
    const std::string& cover = SmallCover();
    const VelmoraShared::DTOs::StartRoomRequest request{
        "en", "Playground", "Somebody Else", Bytes(cover.begin(), cover.end()), isPrivate, map};
    const nlohmann::json answer = creator.Do("POST /v1/rooms", nlohmann::json::parse(ToJson(request)));
    // Do throws when the server refuses, so a constructed OpenRoom has its id and port from a
    // successful answer.
    id = answer["RoomId"];
    port = answer["Port"];
}

std::string OpenRoom::Route(std::string_view method, std::string_view ending) const {
    // With the id "abc", "POST" and "/join" give "POST /v1/rooms/abc/join".
    return fmt::format("{} /v1/rooms/{}{}", method, id, ending);
}

std::string OpenRoom::TokenFor(RemotePlayer& player) const {
    return player.Do(Route("POST", "/join"))["Token"];
}
