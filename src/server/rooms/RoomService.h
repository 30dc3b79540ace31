#pragma once

#include <filesystem>

#include "backend/dto/FriendRecords.h"
#include "server/Router.h"
#include "server/rooms/RoomHost.h"

class Moderation;

/// The rooms as a part of the server: their host and their endpoints, tied to the accounts.
class RoomService : private IChatAuthority {
public:
    /// In the data folder, and optional: {"translator": ["program", "{from}-{to}"]}
    static constexpr const char* SettingsFileName = "settings.json";

    /// Throws when the settings cannot be read or the UDP port cannot be had.
    RoomService(const std::filesystem::path& dataFolder, const std::string& address, int port, Database& database,
                const Moderation& moderation, Router::Clock clock);

    void AddEndpoints(Router& router);

    /// As an administrator would close each: its players are sent away, and a join is answered 404.
    void CloseRoomsOf(const std::string& accountId) { registry.CloseRoomsOf(accountId); }

    /// The room that the account is in, unless that is closed to the caller.
    std::optional<DTOs::FriendRoomPresence> PresenceOf(const std::string& accountId, const Call& call) const;

private:
    Standing StandingOf(const std::string& accountId) override;
    bool IsAcceptable(const std::string& text) override;

    Reply List(const Call& call) const;
    Reply Create(const Call& call);
    Reply Join(const Call& call);
    std::shared_ptr<const Room> Existing(const Call& call) const;
    std::shared_ptr<const Room> OpenToCaller(const Call& call) const;

    Database& database;
    const Moderation& moderation;
    const Router::Clock clock;
    PeerRule peers;  ///< The router's, whose outsiders share the rooms by host.
    RoomRegistry registry;
    RoomHost host;
};
