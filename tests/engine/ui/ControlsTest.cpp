/*
 * Drives toggles, sliders, dropdowns, text fields and a recycling list through simulated input,
 * then checks what they report and show. Changes made in code come first in the value test, so
 * that any report of them would show up in the list of what was heard. The text field tests begin
 * with the field already tapped.
 */
#include "engine/input/Input.h"
#include "platform/Keyboard.h"
#include "support/WidgetTest.h"

namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

using ControlsTest = WidgetTest;

TEST_F(ControlsTest, ValueControlsReportThePlayersChangesOnly) {
    const auto column = AddColumn(canvas).Width(800);
    const auto toggle = AddToggle(column, "switch");
    const auto slider = AddSlider(column, {.min = -1, .max = 1, .step = 1});
    const auto dropdown = AddDropdown(column, {"a", "b", "c"});
    std::vector<float> heard;
    toggle->changed.Subscribe([&](bool on) { heard.push_back(on); });
    slider->changed.Subscribe([&](float value) { heard.push_back(value); });
    dropdown->changed.Subscribe([&](int index) { heard.push_back(10.0f + index); });
    toggle->SetOn(true);
    slider->SetValue(1);
    dropdown->SetIndex(1);

    Tap("switch");
    Drag(Find("Slider")->rect.Center(), {0, 0});
    Tap("Dropdown");
    Tap("c");
    // The toggle was on, so the tap gives false (0). The slider stood at 1: pressing its centre
    // gives 0 and dragging to the left gives -1, one report for each step. Choosing "c" gives 10 +
    // 2.
    EXPECT_THAT(heard, ElementsAre(false, 0, -1, 12));
}

class TextFieldTest : public WidgetTest {
protected:
    // The members below are initialised before this body runs, so the field exists when it is
    // subscribed to and tapped.
    TextFieldTest() {
        field->editingEnded.Subscribe([this](const std::string& text) { ended.push_back(text); });
        Tap("TextField");
    }

    Widget<TextField> field = AddTextField(canvas, "hint", 8).Width(600);
    std::vector<std::string> ended;
};

TEST_F(TextFieldTest, EditsWholeCharactersWithCaretSelectionAndClipboard) {
    Type("ae\u0301👍🏽");
    // Removes the thumb together with its skin tone, which is a code point of its own.
    Press("Backspace");
    EXPECT_EQ(field->Text(), "ae\u0301");
    Press("Left");
    Type("b");
    Press("End", "Left Shift");
    Press("X", "Left Ctrl");
    Press("Home");
    Press("V", "Left Ctrl");
    Press("Delete");
    EXPECT_EQ(field->Text(), "e\u0301b");
}

TEST_F(TextFieldTest, PastedTextIsRepairedAndStopsAtTheLimit) {
    // The line break becomes one space and the broken byte a replacement character. The literal is
    // split because "cde" would otherwise be read as more hex digits of \xFF.
    Keyboard::SetClipboardText(
        "a\r\nb\xFF"
        "cde👍f");
    Press("V", "Left Ctrl");
    EXPECT_EQ(field->Text(), "a b\uFFFDcde") << "the emoji would be units eight and nine";
    // Seven of the eight units are used, so x fits and y does not.
    Type("xy");
    EXPECT_EQ(field->Text(), "a b\uFFFDcdex");
}

TEST_F(TextFieldTest, AnInputMethodKeepsItsKeysUntilItCommits) {
    Send({.kind = Kind::Composition, .text = "てつぼう"});
    // This Return belongs to the input method, so it neither ends the editing nor commits the
    // text. The hint is gone all the same, as the composition is on show.
    Press("Return");
    EXPECT_EQ(field->Text(), "");
    EXPECT_FALSE(Shows("hint"));
    Type("鉄棒");
    Press("Return");
    EXPECT_THAT(ended, ElementsAre("鉄棒"));
}

TEST_F(TextFieldTest, HoldsTheKeyboardUntilEditingEnds) {
    bool wentBack = false;
    canvas.Object().Add<BackHandler>().pressed.Subscribe([&] { wentBack = true; });
    Type("שלום");
    Send({.kind = Kind::KeyDown, .text = "Space"});
    EXPECT_FALSE(Input::IsKeyHeld("Space"));
    // A tap elsewhere ends the editing and reports the text. Further down, Escape takes back the
    // "!" and reports the old text again, without reaching the back handler.
    TapAt({10, 10});

    Tap("TextField");
    Type("!");
    Press("Escape");
    EXPECT_THAT(ended, ElementsAre("שלום", "שלום"));
    EXPECT_FALSE(wentBack);

    Tap("TextField");
    // Hiding the field while it is being edited must release the keyboard, so that the next Escape
    // goes back.
    field.Hidden();
    Press("Escape");
    EXPECT_TRUE(wentBack);
}

struct Numbers : IRecyclingSource {
    int count = 1000;
    int cellsBuilt = 0;
    int endsSeen = 0;

    int ItemCount() const override { return count; }
    void BuildCell(SceneObject& cell) override {
        ++cellsBuilt;
        AddLabel(cell).Fill();
    }
    void BindCell(SceneObject& cell, int index) override {
        cell.GetInChildren<Label>()->SetText(std::to_string(index));
    }
    void OnLastItemVisible() override { ++endsSeen; }
};

TEST_F(ControlsTest, ARecyclingListKeepsOnlyTheCellsInView) {
    Numbers numbers;
    const auto view = AddScrollView(canvas).Size(400, 300);
    RecyclingList& list = AddRecyclingList(*view, {.minCellWidth = 200, .cellHeight = 100});
    list.Initialize(numbers);
    // 1000 items in two columns make 500 rows, 50,000 high. Steps of 170 stop in the middle of
    // rows, where a view of 300 touches four of them. Several of the last steps show the final
    // item, yet its arrival is reported once.
    for (float offset = 0; offset < 50000; offset += 170) {
        view->SetOffset(offset);
        Frame();
    }
    EXPECT_EQ(numbers.cellsBuilt, 8) << "four rows of two";
    EXPECT_EQ(numbers.endsSeen, 1);
    EXPECT_EQ(Find("999")->rect, (UiRect{{960, 390}, {1160, 490}}));

    numbers.count = 3;
    list.Reload();
    Frame();
    // After the reload the list stands at its start again, with item 0 at the top left of the
    // view.
    EXPECT_EQ(Find("0")->rect, (UiRect{{760, 590}, {960, 690}}));
    EXPECT_FALSE(Shows("3"));
    view.Hidden();
}

}  // namespace
