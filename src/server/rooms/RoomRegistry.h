#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "backend/dto/RoomRecords.h"
#include "server/http/Peers.h"

/// What never changes about a room.
struct Room {
    std::string id;
    std::string creatorId;
    std::string creatorHost;  ///< The host that the creator's request came from; empty for the server's own device.
    std::string creatorLine;  ///< The home line of that host, likewise.
    std::string creatorName;
    std::string mapName;
    std::string language;
    bool isPrivate = false;
    LevelData map;
    Bytes cover;
};

/// A player as the account says, which is all that a room believes about one.
struct RoomGuest {
    std::string accountId;
    std::string name;
    bool isAdmin = false;
};

/// The open rooms, who is in them, and the tokens that let players in. It is where the HTTP threads, which open rooms
/// and issue tokens, meet the rooms' thread, which redeems those. Nothing here outlives the process.
class RoomRegistry {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::seconds TokenLifetime{30};
    /// Longer than a client goes on trying to reconnect.
    static constexpr std::chrono::seconds EmptyLifetime{60};
    static constexpr size_t MostRooms = 200;
    static constexpr int MostRoomsOfOneCreator = 5;
    /// The players behind one address (an IPv6 /64), all their accounts together, hold at most a twentieth of the
    /// rooms. So twenty hosts are needed to fill the server, and while fewer try, any other host can still open a
    /// room. The players of a full room who share an address can still open a room for every second of them.
    static constexpr int MostRoomsOfOneHost = 10;
    /// All the hosts of one home line (an IPv6 /56) together, so that a line, which has 256 /64s, cannot fill it.
    static constexpr int MostRoomsOfOneLine = MostRoomsOfOneHost * PeerRule::HostsPerLine;

    struct Listing {
        std::shared_ptr<const Room> room;
        int playerCount = 0;
    };

    struct Admission {
        std::shared_ptr<const Room> room;
        RoomGuest guest;
    };

    explicit RoomRegistry(std::function<Clock::time_point()> now = Clock::now) : now(std::move(now)) {}

    /// Gives the room its id. Nothing when the server, the creator, the creator's host or its line has too many.
    std::optional<std::string> Open(Room room);
    /// Whether `Open` would take the room now.
    bool HasRoomFor(const Room& room) const;
    /// False when there is no such room.
    bool Close(const std::string& roomId);
    /// Closes every room that the account opened.
    void CloseRoomsOf(const std::string& creatorId);
    void CloseAbandoned();

    /// Null when there is no such room.
    std::shared_ptr<const Room> Find(const std::string& roomId) const;
    /// The rooms that someone is in, in the order of their ids, from behind the given one. An empty room waits only
    /// for a player who lost the connection, so listing it would show a room with nobody to meet beside the new one
    /// that its creator has opened since.
    std::vector<Listing> List(const std::string& afterId, size_t limit) const;
    std::optional<Listing> RoomOf(const std::string& accountId) const;

    /// Nothing when the room is full or gone. It replaces the account's earlier token.
    std::optional<std::string> IssueToken(const std::string& roomId, RoomGuest guest);
    /// Uses the token up. Nothing for one that is unknown or late, or whose room has closed.
    std::optional<Admission> Redeem(const std::string& token);

    /// False when the room is full or gone.
    bool Enter(const std::string& roomId, const std::string& accountId);
    void Leave(const std::string& roomId, const std::string& accountId);

private:
    struct Entry {
        std::shared_ptr<const Room> room;
        std::set<std::string> occupants;
        Clock::time_point emptySince;

        /// An account that is still counted in, after its connection dropped, has its own seat.
        bool HasSeatFor(const std::string& accountId) const;
        Listing AsListing() const { return {room, static_cast<int>(occupants.size())}; }
    };

    bool HasRoomForLocked(const Room& room) const;

    struct Ticket {
        std::string roomId;
        RoomGuest guest;
        Clock::time_point expiry;
    };

    const std::function<Clock::time_point()> now;
    mutable std::mutex mutex;
    std::map<std::string, Entry> rooms;
    std::map<std::string, Ticket> ticketsByToken;
};
