/*
 * Runs the editing of a text field, from the click that starts it to the submit, cancel or loss of
 * focus that ends it. Update feeds the frame's typing events to Handle, which sends them on as
 * text, composition, keys or shortcuts. Edits by the player go through Insert, the one place that
 * raises `changed`. Keyboard capture is taken in BeginEditing and given back in ReleaseKeyboard,
 * so the two must stay paired.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/input/Input.h"
#include "engine/objects/Screen.h"
#include "engine/objects/Time.h"
#include "engine/ui/UiSystem.h"
#include "platform/Keyboard.h"

namespace {

constexpr double DoubleClickSeconds = 0.35;
constexpr float EditingBorder = 3;

}  // namespace

void TextField::SetText(std::string_view text) {
    line.buffer.SetText(text);
    line.composition.clear();
    // Cancelling later returns to this text, even if it was set during editing. `changed` is not
    // raised here.
    textBeforeEditing = Text();
    placeholder.Object().SetActive(line.IsEmpty());
}

void TextField::BeginEditing() {
    if (IsEditing() || !IsActiveAndEnabled()) return;
    UiSystem::Current().Pointers().Focus(this);
    line.editing = true;
    line.RestartBlink();
    textBeforeEditing = Text();
    // Editing can begin while IsInteractable is still false, since only the active state was
    // checked. Update uses this frame number to hold off its own check until the next frame.
    firstFrame = Time::FrameCount();
    Input::CaptureKeyboard(true);
}

void TextField::EndEditing() {
    if (!IsEditing()) return;
    // Comes before the event, so a handler finds the field no longer editing and may begin again.
    ReleaseKeyboard();
    editingEnded.Raise(std::string(Text()));
}

void TextField::ReleaseKeyboard() {
    // Does nothing unless this field was editing, so it cannot give up a capture that it does not
    // hold.
    if (!std::exchange(line.editing, false)) return;
    line.composition.clear();
    Input::CaptureKeyboard(false);
    Keyboard::EndTextInput();
}

void TextField::OnPress(const PointerEvent& event) {
    if (!IsEditing()) return;
    line.buffer.MoveCaret(line.OffsetAt(event.position), Input::IsShiftHeld());
    line.RestartBlink();
}

void TextField::OnDrag(const PointerEvent& event) {
    line.buffer.MoveCaret(line.OffsetAt(event.position), true);
}

/// Editing begins on the click and not on the press, so that a list can be dragged by a field in it.
void TextField::OnClick(const PointerEvent& event) {
    if (!IsEditing()) {
        BeginEditing();
        // The first click only sets the caret. Another within 0.35 s of the last one selects
        // everything.
        line.buffer.MoveCaret(line.OffsetAt(event.position), false);
    } else if (Time::Real() - lastClickTime < DoubleClickSeconds) {
        line.buffer.SelectAll();
    }
    lastClickTime = Time::Real();
}

void TextField::Update() {
    Control::Update();
    // Editing stops here without raising `editingEnded`, unlike in EndEditing.
    if (Time::FrameCount() > firstFrame && !IsInteractable()) ReleaseKeyboard();
    for (const InputEvent& event : Input::Typing()) {
        // Checked for each event, because Return or Escape may end the editing and the rest of the
        // frame's typing must then be ignored.
        if (IsEditing()) Handle(event);
    }
    placeholder.Object().SetActive(line.IsEmpty());
    if (face) face->borderWidth = IsEditing() ? EditingBorder : 0;
    if (!IsEditing()) return;

    // Overrides the highlight that Control::Update has just set, so it has to come after it.
    if (face) face->emphasis = 0;
    const Vector2 caret = line.CaretOnScreen();
    // The caret is measured from the bottom, so y is flipped: on a screen 1080 high, 300 becomes
    // 780. Repeated each frame, as the caret or the field may have moved.
    Keyboard::BeginTextInput({caret.x, Screen::Current().Size().y - caret.y}, line.Rect().ScreenRect().Size().y);
}

void TextField::Handle(const InputEvent& event) {
    line.RestartBlink();
    if (event.kind == InputEvent::Kind::Text) {
        // The final text replaces the composition, which would otherwise show beside it.
        line.composition.clear();
        Insert(event.text);
    } else if (event.kind == InputEvent::Kind::Composition) {
        // Composing replaces the selection, so that is deleted first. An empty composition leaves
        // it alone.
        if (!event.text.empty()) Insert({});
        line.composition = event.text;
    } else if (line.composition.empty()) {  // While it composes, the keys belong to the input method.
        Input::IsControlHeld() ? HandleShortcut(event.text) : HandleKey(event.text);
    }
}

void TextField::HandleKey(std::string_view key) {
    if (key == "Left" || key == "Right") Step(key == "Left" ? -1 : 1);
    if (key == "Backspace" || key == "Delete") Erase(key == "Backspace" ? -1 : 1);
    if (key == "Home" || key == "End") line.buffer.MoveCaret(key == "Home" ? 0 : Text().size(), Input::IsShiftHeld());
    if (key == "Return" || key == "Keypad Enter") Submit();
    if (key == "Escape") {
        Cancel();
        if (escapeAlsoGoesBack) UiSystem::Current().GoBack();
    }
}

void TextField::HandleShortcut(std::string_view key) {
    if (key == "A") line.buffer.SelectAll();
    if (key == "V") Insert(Keyboard::ClipboardText());
    if ((key == "C" || key == "X") && line.buffer.HasSelection()) {
        Keyboard::SetClipboardText(line.buffer.SelectedText());
        if (key == "X") Insert({});
    }
}

void TextField::Step(int direction) {
    TextBuffer& buffer = line.buffer;
    if (buffer.HasSelection() && !Input::IsShiftHeld()) {
        // Without Shift the selection collapses to its end in that direction: from 2 to 5, Left
        // goes to 2 and Right to 5.
        buffer.MoveCaret(direction < 0 ? buffer.SelectionBegin() : buffer.SelectionEnd(), false);
    } else {
        buffer.MoveCaret(line.Layout().OffsetBeside(buffer.Caret(), direction), Input::IsShiftHeld());
    }
}

void TextField::Erase(int direction) {
    TextBuffer& buffer = line.buffer;
    // With nothing selected it selects up to the next boundary, so that the insert below deletes
    // in both cases.
    if (!buffer.HasSelection()) buffer.MoveCaret(line.Layout().Boundary(buffer.Caret(), direction), true);
    Insert({});
}

void TextField::Insert(std::string_view text) {
    // A copy, to tell whether anything changed: typing into a full field or erasing nothing raises
    // no event.
    const std::string before = Text();
    line.buffer.Insert(text);
    if (Text() != before) changed.Raise(std::string(Text()));
}

void TextField::Submit() {
    submitted.Raise(std::string(Text()));
    // If the handler has already ended the editing, EndEditing returns at once and `editingEnded`
    // is not raised twice.
    if (!keepsEditingOnSubmit) EndEditing();
}

void TextField::Cancel() {
    // Puts the old text back as an edit, so listeners hear `changed` if it differs, and then
    // `editingEnded`.
    line.buffer.SelectAll();
    Insert(std::string(textBeforeEditing));
    EndEditing();
}
