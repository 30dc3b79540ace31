#pragma once

#include "engine/ui/Widgets.h"
#include "online/chat/ChatMessageItem.h"

struct CannedChatView {
    Ref<SceneObject> rootPanel;
    Ref<SceneObject> emojiGrid;
    Ref<SceneObject> phraseGrid;
};

struct ChatView {
    Ref<SceneObject> screen;  ///< Active while the chat is open.
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> emptyState;
    Ref<TextField> chatInput;
    Ref<Button> send;
    Ref<Button> cannedChatButton;
    CannedChatView canned;
    Ref<SceneObject> chatNotif;  ///< On the button that opens the chat.
    Ref<Label> chatAmountText;
};

struct DobView {
    Ref<Dialog> dialog;
    Ref<Dropdown> month;
    Ref<Dropdown> year;
    Ref<Button> submit;
};

ChatView LayOutChat(SceneObject& owner, Button& chatButton);
ChatMessageItem& AddChatRow(SceneObject& list);
/// A button without its text.
Button& AddCannedItem(SceneObject& grid, bool isEmoji);
DobView LayOutDobPrompt(SceneObject& owner);
