#pragma once

#include "server/rooms/Errands.h"
#include "server/rooms/LiveRoom.h"
#include "server/rooms/Translator.h"

/// What chat asks of the accounts and the moderation. It is called off the rooms' thread, and may take its time.
class IChatAuthority {
public:
    struct Standing {
        std::optional<ChatTier> tier;  ///< Empty until the player's age is known.
        std::string language;          ///< A code. Empty when the player's settings have not come yet.
        bool isBanned = false;
    };

    virtual Standing StandingOf(const std::string& accountId) = 0;
    /// Free of personal information and of the listed words.
    virtual bool IsAcceptable(const std::string& text) = 0;

protected:
    ~IChatAuthority() = default;
};

/// The chat of all rooms. Every line is answered to its sender, with its echo, a block or a failure, whatever the
/// client has checked before.
class RoomChat {
public:
    RoomChat(LinkServer& link, IChatAuthority& authority, Translator translator)
        : link(link), authority(authority), translator(std::move(translator)) {}

    enum class Kind { FreeText, Canned };
    void Say(RoomMember& sender, Kind kind, const std::string& messageId, const std::string& text, double now);
    void Translate(RoomMember& asker, const VelmoraShared::Network::ToServer::ChatTranslateMessage& request,
                   double now);

    /// Sends what has been checked or translated meanwhile.
    void Update();

private:
    /// A line on its way through the checks.
    struct Line {
        LinkServer::PeerId sender;
        std::shared_ptr<LiveRoom> room;
        std::map<LinkServer::PeerId, std::string> audience;
        ChatMessage message;
    };

    Errands::Step Check(Line line);
    Errands::Step Failure(const Line& line, ChatFailureReason reason);
    void Block(const Line& line);
    void Relay(const Line& line);

    LinkServer& link;
    IChatAuthority& authority;
    const Translator translator;
    /// By room, so that a crowd in one room holds up no other room's lines; each may have this many waiting.
    Errands checks{64};
    Errands translations{16};
};
