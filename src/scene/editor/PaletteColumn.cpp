/*
 * Fills each category page with buttons, shows one page at a time and holds the choice that a
 * pressed button makes. A press marks its button and raises `chosen`; `ClearChoice` undoes both
 * mark and choice.
 */
#include "scene/editor/PaletteColumn.h"

#include "scene/editor/PalettePreviews.h"

void PaletteColumn::InitializeMapEditor() {
    auto& previews = Object().Add<PalettePreviews>(*view.previews);
    for (const ObjectCategory category : ObjectCategories) {
        SceneObject& page = *view.pages[static_cast<size_t>(category)].objectButtonParent;
        for (const MapObject& object : palettes.Of(category).objects) {
            const auto button = AddPaletteButton(page).Named(object.name);
            // The handler keeps a pointer to the palette's own entry, so the palettes must outlive
            // the buttons and stay unchanged.
            button.OnClick(
                [this, button, entry = PaletteChoice{&object, category}] { EditButtonPressed(entry, *button->face); });
            previews.Add(object, button.Rect());
        }
    }
    view.tabs->selected.Subscribe(*this, [this](int index) { ShowPage(index); });
    ShowPage(0);
}

void PaletteColumn::ShowPage(int index) {
    for (int i = 0; i < std::ssize(view.pages); ++i) view.pages[i].page->SetActive(i == index);
}

void PaletteColumn::EditButtonPressed(const PaletteChoice& entry, UiImage& previewImage) {
    // Comes first, since it would otherwise wipe the new choice. `chosen` is raised last so that
    // listeners already find it.
    ClearChoice();
    choice = entry;
    lastSelectedImage = previewImage;
    MarkPaletteButton(previewImage, true);
    chosen.Raise();
}

void PaletteColumn::ClearChoice() {
    if (lastSelectedImage) MarkPaletteButton(*lastSelectedImage, false);
    choice.reset();
}
