/*
 * Writes messages bit by bit and reads them back, both intact and damaged. Reads follow the order
 * of the writes. The framing tests use one record type with a varying number of fields to stand
 * for peers of different versions. A length or count that claims too much must end the message,
 * not throw.
 */
#include <gmock/gmock.h>

#include "core/net/Datagram.h"
#include "core/net/MessageExtensions.h"
#include "support/LogCapture.h"

using namespace MessageExtensions;

namespace {

/// One record as versions with more or fewer fields see it.
template <int Fields>
struct Version {
    std::vector<int> values = std::vector<int>(Fields, -1);

    void Serialize(Message& message) const {
        for (const int value : values) message.AddInt(value);
    }
    void Deserialize(Message& message) {
        for (int& value : values) value = message.GetInt();
    }
};

}  // namespace

TEST(Message, ValuesComeBackFromEveryBitOffset) {
    for (int offset = 0; offset < 64; ++offset) {
        Message written;
        written.AddBits(~0ull, offset).AddBits(0x8123456789ABCDEF, 64).AddShort(-2).AddVarULong(UINT64_MAX);
        written.AddString(std::string(200, 'x'));
        Message read(written.AsDatagram());
        read.GetBits(offset);
        EXPECT_EQ(read.GetBits(64), 0x8123456789ABCDEF);
        EXPECT_EQ(read.GetShort(), -2);
        EXPECT_EQ(read.GetVarULong(), UINT64_MAX);
        EXPECT_EQ(read.GetString(), std::string(200, 'x'));
    }
}

TEST(Message, ReadingPastTheEndGivesZerosAndOneLogLine) {
    const LogCapture log;
    Message message;
    // The length claims 3 bytes but 19 bits follow, so the string cannot be read. The later reads
    // must give zero although the last bits written were ones, and must not log again.
    message.AddVarULong(3).AddByte('o').AddByte('k').AddBits(7, 3);
    EXPECT_EQ(message.GetString(), "");
    EXPECT_EQ(message.GetInt(), 0);
    EXPECT_FALSE(message.GetBool());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Datagram, HoldsTheFullContentOnTopOfItsHeaderAndNoMore) {
    Message datagram = DatagramHeader{DatagramKind::Reliable}.Begin();
    for (int i = 0; i < 1225; ++i) datagram.AddByte(1);
    EXPECT_THROW(datagram.AddBool(true), InsufficientCapacityError);
}

TEST(Datagram, AShortOrUnknownHeaderIsRefused) {
    for (const Bytes& bytes : {Bytes{}, Bytes{0x07, 0}, Bytes{0x0B, 0, 0}}) {
        Message datagram(bytes);
        EXPECT_FALSE(DatagramHeader::Read(datagram));
    }
}

TEST(Framing, OlderAndNewerReadersStayAligned) {
    Message forOlder;
    AddFramed(forOlder, Version<2>{{1, 2}}).AddInt(99);
    // Reading uses a message up, so the second reader needs its own copy, taken first.
    Message forNewer = forOlder;
    EXPECT_THAT(GetFramed<Version<1>>(forOlder).values, testing::ElementsAre(1));
    // The third field becomes 0, not the initial -1: the record is read past its frame's end
    // without touching the 99 behind it.
    EXPECT_THAT(GetFramed<Version<3>>(forNewer).values, testing::ElementsAre(1, 2, 0));
    EXPECT_EQ(forOlder.GetInt(), 99);
    EXPECT_EQ(forNewer.GetInt(), 99);
}

TEST(Framing, ALengthOrCountBeyondTheBitsLeftEndsTheMessage) {
    const auto claiming = [](uint64_t claimed) { return Message().AddVarULong(claimed).AddInt(5); };
    // The int leaves 32 bits after the length, so 32 just fits. 33 is refused before the record is
    // read, and its value stays -1.
    Message exact = claiming(32);
    Message tooLong = claiming(33);
    Message tooMany = claiming(1'000'000);
    EXPECT_EQ(GetFramed<Version<1>>(exact).values[0], 5);
    EXPECT_EQ(GetFramed<Version<1>>(tooLong).values[0], -1);
    EXPECT_TRUE(GetFramedSerializableList<Version<1>>(tooMany).empty());
    EXPECT_EQ(tooLong.UnreadBits() + tooMany.UnreadBits(), 0);
}
