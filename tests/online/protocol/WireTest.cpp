// The cases of wire.json come from an independent codec. Each is written from its fields and compared bit for bit,
// then read from its bytes and written again.
#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/Hash.h"
#include "online/protocol/MovementUpdate.h"
#include "online/protocol/PackedRotation.h"
#include "online/protocol/RoomCodec.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

using nlohmann::json;
using namespace VelmoraShared::Network;

// The values are positional, so their order must be the member order of ChatMessage. The keys have
// to be present, because a const json does not create a missing one.
template <>
struct JsonCodec<ChatMessage> {
    static ChatMessage Read(const json& chat) {
        return {chat["MessageId"], chat["PlayerId"],          chat["Message"],   chat["Username"],
                chat["Language"],  chat["TranslatedMessage"], chat["IsTemplate"]};
    }
};

namespace {

template <class T>
T As(const json& fields) {
    return JsonCodec<T>::Read(fields);
}

// Two digits make one byte, so "0aff" becomes 10 and 255. The text needs an even length, as a
// single last digit would be taken for a byte of its own.
Message FromHex(const std::string& hex) {
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return Message(bytes);
}

std::vector<Vector3> ToPositions(const json& numbers) {
    std::vector<Vector3> positions(numbers.size() / 3);
    // The list is flat, x, y, z after x, y, z: number 4 goes to positions[1][1], the y of the
    // second vector. Its length must be a multiple of three, because the vector is sized by a
    // division that rounds down.
    for (size_t i = 0; i < numbers.size(); ++i) positions[i / 3][i % 3] = numbers[i];
    return positions;
}

/// `written` is filled from the case's fields, and `echoed` from what is read out of its bytes.
struct Exchange {
    // A reference into the parsed cases, which must outlive the exchange.
    const json& fields;
    // Reading moves through this message from front to back, so the methods must read in the order
    // in which the fields were written.
    Message received;
    Message written;
    Message echoed;

    void Rotation() {
        // The constructor takes w first, while the list compared below ends with it.
        written.AddUInt(PackedRotation::Pack(Quaternion(fields["w"].get<float>(), fields["x"].get<float>(),
                                                        fields["y"].get<float>(), fields["z"].get<float>())));
        const uint32_t packed = received.GetUInt();
        const Quaternion unpacked = PackedRotation::Unpack(packed);
        EXPECT_EQ(packed, fields["packed"]);
        EXPECT_EQ((std::vector{unpacked.x, unpacked.y, unpacked.z, unpacked.w}),
                  fields["unpacked"].get<std::vector<float>>());
        echoed.AddUInt(packed);
    }

    template <class T>
    void Framed() {
        MessageExtensions::AddFramed(written, As<T>(fields));
        MessageExtensions::AddFramed(echoed, MessageExtensions::GetFramed<T>(received));
    }

    void Pose(const json& sent) {
        MovementUpdate pose(sent["BoneCount"], sent["PositionMask"]);
        // Copied before the values are filled in, so it has the layout that TryReadBody demands
        // but none of the numbers sent.
        MovementUpdate arrived = pose;
        pose.Positions = ToPositions(sent["Positions"]);
        pose.Rotations = sent["Rotations"].get<std::vector<uint32_t>>();
        pose.WriteBody(written);
        EXPECT_TRUE(arrived.TryReadBody(received));
        // Positions are rounded on the wire, so the result is compared with a list of its own.
        // That list stands at the top of the case, even when User passes a pose nested under
        // "pose".
        EXPECT_EQ(arrived.Positions, ToPositions(fields["decodedPositions"]));
        arrived.WriteBody(echoed);
    }

    template <class T>
    void User(const T& content, DatagramKind kind) {
        // The case names the kind of datagram it was sent in, and this ties the message type to
        // that same kind.
        EXPECT_EQ(RoomCodec::SendMode<T>, kind);
        RoomCodec::Write(written, content);
        // The id comes before the content and has to be taken off first. Its enum is deduced from
        // T::Id, so messages to the server and to the client are each read with their own id type.
        EXPECT_EQ(RoomCodec::ReadId<std::remove_const_t<decltype(T::Id)>>(received), T::Id);
        RoomCodec::Write(echoed, RoomCodec::Read<T>(received));
        // A pose follows the content in the same datagram, so it can be handled only after the
        // content has been written and read.
        if (fields.contains("pose")) Pose(fields["pose"]);
    }

    template <class T>
    void Control(T content) {
        content.Serialize(written);
        // Cleared so that a field which Deserialize fails to set cannot reach the echo with the
        // value that was sent.
        content = {};
        content.Deserialize(received);
        content.Serialize(echoed);
    }

    template <class T>
    std::optional<T> Optional(const char* key) const {
        // A key that is absent is read as null, the same as a key that holds null.
        return As<std::optional<T>>(fields.value(key, json()));
    }

    void Number(const char* key, int bits) {
        // The width must be that of the wire format: a wrong one would shift all that follows and
        // change the bit count.
        written.AddBits(fields[key], bits);
        echoed.AddBits(received.GetBits(bits), bits);
    }

    DatagramKind Header() {
        const std::vector<std::string> kinds{"Unreliable",        "Ack",    "Connect",  "Reject",  "Heartbeat",
                                             "Disconnect",        "Notify", "Reliable", "Welcome", "ClientConnected",
                                             "ClientDisconnected"};
        // The position in the list is cast to the enum, so the list must keep the order of
        // DatagramKind: "Connect" is at 2 and becomes the value 2. A name not found would give 11,
        // one past the last.
        const auto kind =
            static_cast<DatagramKind>(std::ranges::find(kinds, fields["kind"].get<std::string>()) - kinds.begin());
        // Assigns both messages anew with the header already in them, so this has to run before
        // anything else is written. A case without a sequence uses 0.
        written = DatagramHeader{kind, fields.value<uint16_t>("sequence", 0)}.Begin();
        echoed = DatagramHeader::Read(received).value().Begin();
        return kind;
    }

    // Reads the header, then chooses by content: user messages by the presence of "message",
    // acknowledgements by kind, and the rest by name or by the fields they have.
    void Datagram(const std::string& name) {
        const DatagramKind kind = Header();
        if (fields.contains("message")) return UserMessage(name, kind);
        if (kind == DatagramKind::Ack) {
            return Control(
                Acknowledgement{fields["lastReceived"], fields["earlierBits"], Optional<uint16_t>("acknowledged")});
        }
        if (name == "client/Heartbeat") return Control(Heartbeat{fields["ping"], fields["roundTripMs"]});
        // Has to return before the plain fields below. A disconnect also has a reason, and would
        // otherwise be written as those 8 bits without its optional text.
        if (name.starts_with("server/Disconnect")) {
            return Control(DisconnectNotice{fields["reason"], Optional<std::string>("text")});
        }
        if (name == "client/Connect") {
            written.AddString(fields["token"].get<std::string>());
            echoed.AddString(received.GetString());
        }
        if (fields.contains("reason")) Number("reason", 8);
        if (fields.contains("ping")) Number("ping", 8);
        if (fields.contains("playerId")) Number("playerId", 16);
    }

    // The prefix tells the sender, so one message name can stand for two types:
    // "client/ChatMessage" is a ToServer type and "server/ChatMessage" a ToClient one. A name that
    // matches nothing leaves just the header written, and the comparison of the bits then fails.
    void UserMessage(const std::string& name, DatagramKind kind) {
        if (name == "client/PlayerJoin") {
            User(PlayerConnectionData{.CharacterSelection =
                                          As<VelmoraShared::DTOs::CharacterSelection>(fields["selection"])},
                 kind);
        }
        if (name == "client/ChatMessage") User(As<ToServer::ChatMessage>(fields), kind);
        if (name == "client/ChatTranslateMessage") User(As<ToServer::ChatTranslateMessage>(fields), kind);
        if (name == "client/KickPlayer") User(As<ToServer::KickPlayer>(fields), kind);
        if (name == "client/UpdateMovement") User(As<ToServer::UpdateMovement>(fields), kind);
        if (name == "client/CannedChatMessage") User(As<ToServer::CannedChatMessage>(fields), kind);
        if (name == "server/SpawnPlayer") User(As<ToClient::SpawnPlayer>(fields), kind);
        if (name == "server/ChatMessage") User(As<ToClient::ChatMessage>(fields), kind);
        if (name == "server/ChatBlockedMessage") User(As<ToClient::ChatBlockedMessage>(fields), kind);
        if (name == "server/ChatTranslateMessage") User(As<ToClient::ChatTranslateMessage>(fields), kind);
        if (name == "server/UpdateMap") User(As<ToClient::UpdateMap>(fields), kind);
        if (name == "server/UpdateMovement") User(As<ToClient::UpdateMovement>(fields), kind);
        if (name == "server/KickPlayer") User(ToClient::KickPlayer(), kind);
        if (name == "server/SetMovementRate") User(As<ToClient::SetMovementRate>(fields), kind);
        if (name == "server/ChatDeliveryFailed") User(As<ToClient::ChatDeliveryFailed>(fields), kind);
        if (name == "server/ChatTranslationFailed") User(As<ToClient::ChatTranslationFailed>(fields), kind);
    }

    void Run(const std::string& name) {
        // The cases with these four prefixes hold a bare value without a datagram header, so they
        // must be taken out before Datagram tries to read one.
        if (name.starts_with("rotation/")) return Rotation();
        if (name.starts_with("level/")) return Framed<LevelData>();
        if (name.starts_with("selection/")) return Framed<VelmoraShared::DTOs::CharacterSelection>();
        if (name.starts_with("pose/")) return Pose(fields);
        Datagram(name);
    }
};

}  // namespace

TEST(Wire, EveryReferenceCaseIsWrittenAndReadBitForBit) {
    const LogCapture log;
    const json cases = json::parse(Files::Read(TestData("conformance/wire.json")).value());
    ASSERT_FALSE(cases.empty());
    for (const json& expected : cases) {
        SCOPED_TRACE(expected["name"]);
        Exchange exchange{expected["fields"], FromHex(expected["hex"]), Message(), Message()};
        exchange.Run(expected["name"]);
        for (const Message* message : {&exchange.written, &exchange.echoed}) {
            // The hex shows whole bytes, and 13 bits fill two of them just as 16 do. The bit count
            // tells such messages apart.
            EXPECT_EQ(message->WrittenBits(), expected["bits"]);
            EXPECT_EQ(ToHex(message->AsDatagram()), expected["hex"].get<std::string>());
        }
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Wire, AChatLineThatEndsEarlyReadsAsTheEmptyTextAndIsLogged) {
    const LogCapture log;
    const json cases = json::parse(Files::Read(TestData("conformance/wire.json")).value());
    const auto chat = std::ranges::find(cases, "client/ChatMessage", [](const json& c) { return c["name"]; });
    ASSERT_NE(chat, cases.end());
    std::string hex = (*chat)["hex"];
    // Two hex digits are one byte.
    hex.resize(hex.size() - 2);  // The last byte of the text is lost.

    Message received = FromHex(hex);
    // Header and id are taken off in the same order as in Exchange, which leaves the reader at the
    // content.
    ASSERT_TRUE(DatagramHeader::Read(received));
    ASSERT_EQ(RoomCodec::ReadId<ClientToServerId>(received), ClientToServerId::ChatMessage);
    const auto read = RoomCodec::Read<ToServer::ChatMessage>(received);
    EXPECT_EQ(read.messageId, (*chat)["fields"]["messageId"].get<std::string>());
    EXPECT_EQ(read.text, "");
    // The failed read uses up the rest of the message instead of stopping in the middle of the
    // text.
    EXPECT_EQ(received.UnreadBits(), 0);
    EXPECT_EQ(log.errors.size(), 1u);
}
