#pragma once

#include <optional>

#include "scene/editor/EditorLayout.h"
#include "scene/map/MapEditorSO.h"

struct PaletteChoice {
    const MapObject* object;
    ObjectCategory category;
};

/// The column at the side of the editor, with a page of buttons for each category. It remembers which object the
/// player wants to place next.
class PaletteColumn final : public Component {
public:
    PaletteColumn(const MapEditorSO& palettes, const PaletteView& view) : palettes(palettes), view(view) {}

    Event<> chosen;

    const std::optional<PaletteChoice>& Choice() const { return choice; }
    void ClearChoice();

private:
    void Awake() override { InitializeMapEditor(); }

    void InitializeMapEditor();
    void ShowPage(int index);
    void EditButtonPressed(const PaletteChoice& entry, UiImage& previewImage);

    const MapEditorSO& palettes;
    PaletteView view;
    std::optional<PaletteChoice> choice;
    Ref<UiImage> lastSelectedImage;
};
