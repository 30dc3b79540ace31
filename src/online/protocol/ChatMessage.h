#pragma once

#include <string>

class Message;

namespace VelmoraShared::Network {

/// A line of a room's chat.
struct ChatMessage {
    static constexpr int MaxLength = 500;  ///< Of the text, in UTF-16 code units.

    std::string MessageId;  ///< A GUID that the sender made.
    std::string PlayerId;   ///< The sender's account id.
    std::string Message;
    std::string Username;
    std::string Language;
    std::string TranslatedMessage;
    bool IsTemplate = false;  ///< The message is an entry of the canned catalogue.

    void Serialize(::Message& message) const;
    void Deserialize(::Message& message);

    bool operator==(const ChatMessage&) const = default;
};

}  // namespace VelmoraShared::Network

using VelmoraShared::Network::ChatMessage;
