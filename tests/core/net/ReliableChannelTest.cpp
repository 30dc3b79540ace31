/*
 * Runs two channels against each other over a simulated bad path, in simulated time. One end's
 * callback fills a list, the other end shuffles and takes that list, and whatever the receiver
 * sends back travels the same way. Delivery must be complete, in order and free of repeats.
 */
#include "core/net/ReliableChannel.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// One end of a path that loses a fifth of its datagrams, doubles some and shuffles what is under way.
struct End {
    explicit End(std::mt19937& random)
        : channel([this, &random](ByteView datagram) {
              for (int copies = std::array{0, 1, 1, 1, 2}[random() % 5]; copies > 0; --copies)
                  sent.emplace_back(datagram);
          }) {}

    void ReceiveFrom(End& other, std::mt19937& random) {
        std::ranges::shuffle(other.sent, random);
        // The list is taken over first, so the other end starts an empty one for the next round.
        for (Message& datagram : std::exchange(other.sent, {})) {
            channel.Accept(DatagramHeader::Read(datagram).value(), datagram);
            while (auto next = channel.TakeNext()) received.push_back(next->content.GetInt());
        }
    }

    std::vector<Message> sent;
    std::vector<int> received;
    ReliableChannel channel;
};

TEST(ReliableChannel, DeliversOnceAndInOrderOverABadPathWhileTheNumbersWrap) {
    // More than 65536, so a 16-bit count of messages passes its end.
    constexpr int Count = 70000;
    std::mt19937 random(3);
    End sender(random), receiver(random);
    int next = 0;
    // At 20 messages a step the sending takes 3500 steps, up to time 350. The rest up to 2000 is
    // room for resends, and the limit ends a stalled run.
    for (double now = 0; receiver.received.size() < Count && now < 2000; now += 0.1) {
        for (int burst = 0; burst < 20 && next < Count; ++burst)
            sender.channel.Send(DatagramKind::Reliable, Message().AddInt(next++), now);
        sender.channel.ResendOverdue(now);
        receiver.ReceiveFrom(sender, random);
        sender.ReceiveFrom(receiver, random);
    }
    ASSERT_EQ(receiver.received.size(), Count);
    for (int i = 0; i < Count; ++i) ASSERT_EQ(receiver.received[i], i);
    EXPECT_FALSE(sender.channel.IsCongested());
}

}  // namespace
