/*
 * Keeps the open rooms and the unused tokens in two maps behind one mutex, which each public
 * method holds from start to end. A player gets in by three calls in order: IssueToken writes a
 * ticket, Redeem turns it into an admission, and Enter takes the seat; Leave gives the seat back.
 * A ticket reserves nothing, so the seats are counted both when it is issued and again on
 * entering. Rooms are handed out as shared pointers to const, so whoever holds one can go on
 * reading it without the lock, even after the room has closed.
 */
#include "server/rooms/RoomRegistry.h"

#include "core/Guid.h"
#include "online/protocol/RoomMessages.h"

bool RoomRegistry::Entry::HasSeatFor(const std::string& accountId) const {
    return occupants.size() < VelmoraShared::Network::SharedConstants::MaxPlayers || occupants.contains(accountId);
}

bool RoomRegistry::HasRoomFor(const Room& room) const {
    const std::scoped_lock lock(mutex);
    return HasRoomForLocked(room);
}

// The caller must hold the mutex. It is not recursive, so Open comes here and not to HasRoomFor,
// which would lock it a second time.
bool RoomRegistry::HasRoomForLocked(const Room& room) const {
    const auto isCreators = [&](const auto& entry) { return entry.second.room->creatorId == room.creatorId; };
    const auto isHosts = [&](const auto& entry) { return entry.second.room->creatorHost == room.creatorHost; };
    const auto isLines = [&](const auto& entry) { return entry.second.room->creatorLine == room.creatorLine; };
    // The limits count the rooms already open, so a creator with 4 may open a fifth and is refused
    // the sixth. An empty host or line is left out of its limit; otherwise all rooms without one
    // would count as a single host's.
    return rooms.size() < MostRooms && std::ranges::count_if(rooms, isCreators) < MostRoomsOfOneCreator &&
           (room.creatorHost.empty() || std::ranges::count_if(rooms, isHosts) < MostRoomsOfOneHost) &&
           (room.creatorLine.empty() || std::ranges::count_if(rooms, isLines) < MostRoomsOfOneLine);
}

std::optional<std::string> RoomRegistry::Open(Room room) {
    const std::scoped_lock lock(mutex);
    if (!HasRoomForLocked(room)) return std::nullopt;
    // The id is copied out before the room is moved into its entry. The entry starts as empty from
    // now on, so a room that nobody ever joins is dropped like one that all have left.
    const std::string id = room.id = NewGuid();
    rooms[id] = {std::make_shared<const Room>(std::move(room)), {}, now()};
    return id;
}

bool RoomRegistry::Close(const std::string& roomId) {
    const std::scoped_lock lock(mutex);
    return rooms.erase(roomId) > 0;
}

void RoomRegistry::CloseRoomsOf(const std::string& creatorId) {
    const std::scoped_lock lock(mutex);
    std::erase_if(rooms, [&](const auto& entry) { return entry.second.room->creatorId == creatorId; });
}

void RoomRegistry::CloseAbandoned() {
    const std::scoped_lock lock(mutex);
    const Clock::time_point time = now();
    // Tickets that were never redeemed go only here or when their account asks for another token.
    std::erase_if(ticketsByToken, [&](const auto& entry) { return entry.second.expiry < time; });
    std::erase_if(rooms, [&](const auto& entry) {
        return entry.second.occupants.empty() && entry.second.emptySince + EmptyLifetime < time;
    });
}

std::shared_ptr<const Room> RoomRegistry::Find(const std::string& roomId) const {
    const std::scoped_lock lock(mutex);
    const auto found = rooms.find(roomId);
    return found == rooms.end() ? nullptr : found->second.room;
}

std::vector<RoomRegistry::Listing> RoomRegistry::List(const std::string& afterId, size_t limit) const {
    const std::scoped_lock lock(mutex);
    std::vector<Listing> page;
    // The search starts behind the id and not at it, so paging goes on correctly even if that room
    // has closed in the meantime. Rooms passed over as empty do not use up the limit.
    for (auto next = rooms.upper_bound(afterId); next != rooms.end() && page.size() < limit; ++next) {
        if (!next->second.occupants.empty()) page.push_back(next->second.AsListing());
    }
    return page;
}

std::optional<RoomRegistry::Listing> RoomRegistry::RoomOf(const std::string& accountId) const {
    const std::scoped_lock lock(mutex);
    for (const auto& [id, entry] : rooms) {
        if (entry.occupants.contains(accountId)) return entry.AsListing();
    }
    return std::nullopt;
}

std::optional<std::string> RoomRegistry::IssueToken(const std::string& roomId, RoomGuest guest) {
    const std::scoped_lock lock(mutex);
    const auto found = rooms.find(roomId);
    if (found == rooms.end() || !found->second.HasSeatFor(guest.accountId)) return std::nullopt;
    // The wait starts anew with each token. The room then stays for 60 seconds, longer than the 30
    // that the token is good for, so it cannot be dropped as abandoned before the player arrives.
    found->second.emptySince = now();
    std::erase_if(ticketsByToken, [&](const auto& entry) { return entry.second.guest.accountId == guest.accountId; });
    return ticketsByToken.emplace(NewGuid(), Ticket{roomId, std::move(guest), now() + TokenLifetime}).first->first;
}

std::optional<RoomRegistry::Admission> RoomRegistry::Redeem(const std::string& token) {
    const std::scoped_lock lock(mutex);
    // Extracting removes the ticket before anything is checked, so a late one, or one for a closed
    // room, is used up as well.
    const auto ticket = ticketsByToken.extract(token);
    if (!ticket || ticket.mapped().expiry < now()) return std::nullopt;
    const auto found = rooms.find(ticket.mapped().roomId);
    if (found == rooms.end()) return std::nullopt;
    return Admission{found->second.room, std::move(ticket.mapped().guest)};
}

bool RoomRegistry::Enter(const std::string& roomId, const std::string& accountId) {
    const std::scoped_lock lock(mutex);
    const auto found = rooms.find(roomId);
    if (found == rooms.end() || !found->second.HasSeatFor(accountId)) return false;
    // The occupants are a set, so an account that comes back before it was counted out does not
    // raise the number of players.
    found->second.occupants.insert(accountId);
    return true;
}

void RoomRegistry::Leave(const std::string& roomId, const std::string& accountId) {
    const std::scoped_lock lock(mutex);
    const auto found = rooms.find(roomId);
    if (found == rooms.end()) return;
    found->second.occupants.erase(accountId);
    // Set at every leave, but read only once nobody is left, so it is the last one out who starts
    // the wait.
    found->second.emptySince = now();
}
