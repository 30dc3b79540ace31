/*
 * Writes and reads a chat message as six strings and a flag. No field names are written, so both
 * lists must keep the same order.
 */
#include "online/protocol/ChatMessage.h"

#include "core/net/Message.h"

void ChatMessage::Serialize(::Message& message) const {
    for (const std::string* text : {&MessageId, &PlayerId, &Username, &Message, &Language, &TranslatedMessage}) {
        message.AddString(*text);
    }
    message.AddBool(IsTemplate);
}

void ChatMessage::Deserialize(::Message& message) {
    for (std::string* text : {&MessageId, &PlayerId, &Username, &Message, &Language, &TranslatedMessage}) {
        *text = message.GetString();
    }
    IsTemplate = message.GetBool();
}
