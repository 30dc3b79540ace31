/*
 * Draws real frames and judges their pixels. The fixture lays a full-screen image under
 * everything, which the tests rely on being white, and Frame lets some time pass before it draws
 * and reads the screen. InkRuns measures text through that path, and the last test fills a page
 * with samples of the widgets, keeps its picture and looks for logged errors.
 */
#include "engine/objects/Screen.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/ui/Widgets.h"
#include "support/DrawingTest.h"
#include "support/LogCapture.h"

namespace {

class UiDrawingTest : public DrawingTest {
protected:
    UiDrawingTest() {
        Screen::Current() = {};
        AddImage(canvas).Fill();
    }

    Bitmap Frame() {
        engine.Advance(0.3);
        engine.Draw();
        return RenderTarget::ReadScreen();
    }

    /// The widths of the stretches of columns that hold ink, from the left.
    std::vector<int> InkRuns(std::string_view text, std::string_view pictureName = {}) {
        const auto label = AddLabel(canvas).Tinted(Color::Black());
        label->font.size = 150;
        label->SetText(text);
        const Bitmap frame = Frame();
        if (!pictureName.empty()) KeepPicture(frame, pictureName);
        // Removed once the frame has been read, so that the next call measures its own text alone.
        label.Object().Destroy();

        std::vector<int> runs;
        bool wasInk = false;
        // A column is ink when any of its pixels is darker than half, so faint edges do not join
        // neighbouring letters. Columns of ink 0 1 1 0 1 give the runs 2 and 1.
        for (int x = 0; x < frame.Width(); ++x) {
            bool isInk = false;
            for (int y = 0; y < frame.Height(); ++y) isInk |= Brightness(frame.At(x, y)) < 0.5f;
            if (isInk && !wasInk) runs.push_back(0);
            if (isInk) ++runs.back();
            wasInk = isInk;
        }
        return runs;
    }

    Widget<Canvas> canvas = AddCanvas("Canvas");
};

TEST_F(UiDrawingTest, ArabicLettersAreJoinedAndRunFromTheRight) {
    // U+200C between the letters forbids joining, which gives four separate shapes. The same
    // letters without it must form one.
    EXPECT_EQ(InkRuns("س\u200Cل\u200Cس\u200Cل").size(), 4u) << "letters that are kept apart";
    EXPECT_EQ(InkRuns("سلسل").size(), 1u);

    // The thin alef comes first, so it stands on the right of the wide word.
    const std::vector<int> runs = InkRuns("ا سلسل", "arabic");
    ASSERT_EQ(runs.size(), 2u);
    // Runs are listed from the left, so the first is the joined word and the second the alef that
    // was typed before it.
    EXPECT_GT(runs[0], 5 * runs[1]);
}

TEST_F(UiDrawingTest, MasksCutAndGroupsFade) {
    const auto group = AddGroup(canvas).Size(300).Masked();
    group->alpha = 0.5f;
    // Much wider than the mask, so the mask alone decides where the black ends.
    AddImage(group, Color::Black()).Size(900);

    const Bitmap frame = Frame();
    // The mask is 300 of 1920 units wide, which is 200 of 1280 pixels, or 100 on each side of the
    // centre. Column 99 is the last one inside, where black at half opacity over white gives 0.5;
    // column 100 is untouched.
    EXPECT_NEAR(Brightness(frame.At(640 + 99, 360)), 0.5f, 0.01f);
    EXPECT_EQ(Brightness(frame.At(640 + 100, 360)), 1);
}

void AddButtonSamples(SceneObject& panel) {
    AddLabel(panel, "Buttons", TextRole::Title);
    const auto buttons = AddRow(panel);
    AddButton(buttons, "common.save", ButtonStyle::Primary, "play_arrow");
    AddButton(buttons, "common.cancel");
    AddButton(buttons, "common.reset", ButtonStyle::Danger)->SetInteractable(false);
    const auto icons = AddRow(panel);
    for (const auto style : {ButtonStyle::Primary, ButtonStyle::Secondary, ButtonStyle::Raised, ButtonStyle::Glass}) {
        AddIconButton(icons, "home", style);
    }
    const Chip badge = AddBadge(AddIconButton(icons, "group"));
    // The pill is switched on here so that the badge shows in the picture.
    badge.pill.Object().SetActive(true);
    badge.label->SetText("3");
    AddSpinner(icons);
    AddChip(icons, "favorite", "128");
    const auto tabs = AddTabs(panel);
    for (const char* key : {"One", "Two", "Three"}) tabs->AddTab(key);
}

void AddFieldSamples(SceneObject& panel) {
    AddToggle(panel, "A switch")->SetOn(true);
    AddSlider(AddFieldRow(panel, "A slider")).Flex()->SetValue(0.6f);
    AddDropdown(AddFieldRow(panel, "A list"), {"English", "Deutsch"}).Flex();
    const auto field = AddTextField(panel, "Search", 0, "search");
    field->SetText("Giants 鉄棒");
    // Puts the field into its editing state for the picture.
    field->BeginEditing();
}

void AddTextSamples(SceneObject& panel) {
    AddLabel(panel, "1,024", TextRole::Score);
    // Scripts that run from the right, several scripts and emoji in one line, and a byte that is
    // not valid UTF-8: all must draw without a logged error.
    for (const char* text :
         {"مرحبا بالعالم 123", "שלום עולם!", "日本語 한국어 简体中文 Русский 👍🎉", "Broken \xFF bytes"}) {
        AddLabel(panel, text);
    }
    const char* sentence = "A sentence that is a good deal wider than the panel in which it stands.";
    // The same sentence in the three ways a label deals with too little width: shrunk, cut with an
    // ellipsis, and wrapped.
    AddLabel(panel, sentence);
    AddLabel(panel, sentence).Ellipsized();
    AddLabel(panel, sentence).Wrapped().Muted();
    AddEmptyState(AddBox(panel).Flex(), "star", "Nothing here");
}

TEST_F(UiDrawingTest, EveryThemedWidgetDraws) {
    // Created before the widgets, so that errors logged while they are built count as well as
    // those from drawing.
    LogCapture log;
    AddImage(canvas, *Color::FromHex("#BFE3FF")).Fill()->topColor = Color::FromHex("#4D9BF0");
    const auto page = AddRow(canvas, 48, Align::Stretch).Fill(48);
    const auto controls = AddPanel(page).Flex();
    AddButtonSamples(controls);
    AddFieldSamples(controls);
    AddTextSamples(AddPanel(page).Flex());

    const Bitmap frame = Frame();
    KeepPicture(frame, "widgets");
    EXPECT_EQ(log.errors, std::vector<std::string>());
    // Counts exact matches, so blended edges do not help: larger areas must be filled with the
    // theme's accent colour itself.
    EXPECT_GT(std::ranges::count(frame.Pixels(), Pixel::From(Theme::Current().accent)), 1000);
}

}  // namespace
