/*
 * Builds the level adjustments panel and the favourite dialog, and returns views of the widgets
 * that callers work with. Both builders lay out their widgets, subscribe to the open button they
 * are given, and add a UIControlLock, so the gymnast's controls are held back while the panel or
 * dialog is active. The sliders, steppers and pickers get no listeners here, and neither does the
 * save button's click: those are reached through the returned view.
 */
#include "backend/dto/RequestRules.h"
#include "core/Unicode.h"
#include "cosmetics/colors/ColorEditorLayout.h"
#include "scene/hud/HudParts.h"
#include "scene/hud/UIControlLock.h"
#include "scene/level/LevelDataLimits.h"

namespace {

constexpr int PanelSortOrder = 100;
constexpr float PanelWidth = 800;
constexpr float CaptionWidth = 250;
constexpr float ValueWidth = 120;
constexpr float PercentStep = 0.05f;
constexpr float ColorAreaSide = 200;

// The key captions the row, while the name becomes the objects' names: "Gravity" gives a slider
// "Gravity" and a label "GravityValue". The label starts without text.
AdjustmentsView::Amount AddAmount(SceneObject& parent, std::string_view key, std::string name, float min, float max) {
    const auto row = AddFieldRow(parent, key, CaptionWidth);
    const auto slider = AddSlider(row, {min, max, PercentStep}).Named(name).Flex();
    return {slider,
            AddLabel(row, {}, TextRole::Button).Named(name + "Value").Width(ValueWidth).Aligned(TextAlign::Right)};
}

// The name is built into three object names: "Sky" gives "PreviousSky", "SkyValue" and "NextSky".
AdjustmentsView::Stepper AddStepper(SceneObject& parent, std::string_view key, const std::string& name) {
    const auto row = AddFieldRow(parent, key, CaptionWidth);
    return {AddIconButton(row, "chevron_left").Named("Previous" + name),
            AddLabel(row, {}, TextRole::Button).Named(name + "Value").Centered().Flex(),
            AddIconButton(row, "chevron_right").Named("Next" + name)};
}

// The column flexes, so two pickers in one row share its width.
Widget<ColorPickerController> AddCaptionedPicker(SceneObject& row, std::string_view key) {
    const auto column = AddColumn(row, 10).Flex();
    AddLabel(column, key);
    return AddColorPicker(column, ColorAreaSide);
}

}  // namespace

/// It stands at the side and dims nothing, so that the player sees each change as it is made.
AdjustmentsView HudParts::AddAdjustmentsPanel(SceneObject& owner, Button& open) {
    using namespace LevelDataLimits;
    const auto canvas = AddCanvas(owner, "Adjustments Panel", PanelSortOrder).Hidden();
    canvas.Object().Add<UIControlLock>();
    // Captures the canvas by value, because the handlers run long after this function has
    // returned.
    const auto close = [canvas] { canvas.Object().SetActive(false); };
    open.clicked.Subscribe([canvas] { canvas.Object().SetActive(true); });
    // Fills the whole canvas, so a press beside the panel closes it.
    AddWidget<Button>(canvas, "Dismiss").Fill().OnClick(close);

    const auto panel = AddPanel(canvas).At(Anchor::Right, {-Margin, 0}).Width(PanelWidth).Column(14);
    const auto header = AddRow(panel);
    AddLabel(header, "adjustments.title", TextRole::Title).Flex();
    AddIconButton(header, "close").Named("CloseAdjustments").OnClick(close).AlsoOnEscape();

    AdjustmentsView view{open};
    // The ends of the sliders come from LevelDataLimits, the namespace that also checks a whole
    // LevelData in IsWithinLimits.
    view.gravity = AddAmount(panel, "adjustments.gravity", "Gravity", MinGravityMultiplier, MaxGravityMultiplier);
    view.barTension = AddAmount(panel, "adjustments.bar_tension", "BarTension", MinBarTension, MaxBarTension);
    view.sky = AddStepper(panel, "adjustments.sky", "Sky");
    view.background = AddStepper(panel, "adjustments.background", "Background");
    const auto colors = AddRow(panel, Theme::Current().padding, Align::Start);
    view.primaryColor = AddCaptionedPicker(colors, "adjustments.primary_color");
    view.secondaryColor = AddCaptionedPicker(colors, "adjustments.secondary_color");
    return view;
}

FavoriteView HudParts::AddFavoriteDialog(SceneObject& owner, Button& open) {
    using VelmoraShared::Validation::PlayerTextLimits::MapNameMaxLength;
    const auto dialog = AddDialog(owner, "favorite.title");
    dialog.Object().Add<UIControlLock>();
    const auto name = AddTextField(dialog->Body(), "favorite.name", MapNameMaxLength).Named("FavoriteName");
    const auto row = AddRow(dialog->Body());
    AddButton(row, "common.cancel").Flex().OnClick([dialog] { dialog->Close(); });
    const auto save = AddButton(row, "common.save", ButtonStyle::Primary, "star").Flex();
    // A favourite needs a name, and a button that would do nothing without one shows it.
    const auto allowSave = [save = Ref<Button>(save)](const std::string& text) {
        save->SetInteractable(!Unicode::IsBlank(text));
    };
    name->changed.Subscribe(allowSave);
    // Checks the name on opening as well as on edits, since the field may already hold text, or
    // none, before the first change. Without this the save button would show whatever state it was
    // last left in.
    open.clicked.Subscribe([dialog, name, allowSave] {
        dialog->Open();
        allowSave(name->Text());
        name->BeginEditing();
    });
    return {dialog, name, save};
}
