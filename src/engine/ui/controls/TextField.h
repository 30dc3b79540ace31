#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/EditedLine.h"
#include "engine/ui/graphics/Label.h"
#include "platform/InputEvent.h"

/// A line of text that the player edits. A tap begins the editing and takes the keyboard from the game; Enter or a
/// press elsewhere ends it, and Escape ends it with the earlier text put back.
class TextField final : public Control {
public:
    TextField(EditedLine& line, Label& placeholder) : line(line), placeholder(placeholder) {}

    // `SetText` raises none of these.
    Event<const std::string&> changed;
    Event<const std::string&> submitted;     ///< Enter.
    Event<const std::string&> editingEnded;  ///< However it ended, unless the field was hidden.

    /// Editing goes on after Enter, as in a chat.
    bool keepsEditingOnSubmit = false;
    /// Escape also goes back, so that one press closes the dialog that the field is in.
    bool escapeAlsoGoesBack = false;

    const std::string& Text() const { return line.buffer.Text(); }
    void SetText(std::string_view text);
    /// In UTF-16 units.
    void SetMaxLength(int maxLength) { line.buffer.maxLength = maxLength; }

    EditedLine& Line() const { return line; }

    bool IsEditing() const { return line.editing; }
    void BeginEditing();
    void EndEditing();

private:
    DragAxis Drags() const override { return IsEditing() ? DragAxis::Horizontal : DragAxis::None; }
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void OnPressElsewhere() override { EndEditing(); }

    void Update() override;
    void OnDisable() override { ReleaseKeyboard(); }

    void Handle(const InputEvent& event);
    void HandleKey(std::string_view key);
    void HandleShortcut(std::string_view key);
    void Step(int direction);
    void Erase(int direction);
    void Insert(std::string_view text);
    void Submit();
    void Cancel();
    void ReleaseKeyboard();

    EditedLine& line;
    Label& placeholder;
    std::string textBeforeEditing;
    int64_t firstFrame = 0;
    double lastClickTime = -1;
};
