#pragma once

#include "engine/ui/Widgets.h"
#include "online/protocol/ChatMessage.h"

/// One row of the chat: a bubble, and for another player's line the sender's name and what can be done about it.
/// Rows are reused, so it shows whatever its fields say after `Refresh`.
class ChatMessageItem final : public Component {
public:
    struct View {
        Ref<Label> senderNameText;
        Ref<StackLayout> layoutGroup;
        Ref<UiImage> backgroundImage;
        Ref<Label> messageText;
        Ref<Button> translateButton;
        Ref<Button> muteButton;
        Ref<Button> reportButton;
        Color otherColor;
        Color ownColor;
        Color muteColor;
        Color mutedColor;
    };

    struct Line {
        ChatMessage message;  ///< `IsTemplate` marks an own line that the room has not answered yet.
        bool isOwn = false;
        bool showsName = false;
        bool isBlocked = false;
        bool hasFailed = false;
        bool showsTranslation = false;
        bool isReported = false;
    };

    explicit ChatMessageItem(const View& view) : view(view) {}

    const View view;
    Line line;

    void Refresh(bool isMuted, const std::string& playerLanguage) const;
};
