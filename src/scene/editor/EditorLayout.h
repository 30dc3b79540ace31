#pragma once

#include <array>

#include "engine/ui/Widgets.h"

// The widgets of the map editor that its controllers work with.

struct PaletteView {
    struct Page {
        Ref<SceneObject> page;
        Ref<SceneObject> objectButtonParent;
    };

    Ref<Tabs> tabs;
    std::array<Page, 3> pages;  ///< By `ObjectCategory`.
    Ref<UiImage> previews;      ///< Lies over the pages.
};

struct ObjectToolsView {
    Ref<RectTransform> selectedButtonRect;  ///< The handle. Touches pass through it.
    Ref<SceneObject> buttons;
    Ref<Button> rotate;
    Ref<Button> mirror;
    Ref<Button> trashButton;
    Ref<Label> hint;
};

struct EditorView {
    Ref<SceneObject> canvas;
    Ref<Button> home;
    Ref<Label> mapName;
    Ref<Button> adjustments;
    Ref<Button> save;
    Ref<Button> test;
    Ref<CanvasGroup> notice;  ///< Says what became of a save, or of an object that was not placed.
    Ref<Label> noticeText;

    PaletteView palette;
    ObjectToolsView tools;
};

/// Builds all of it on a canvas that lives with the owner.
EditorView LayOutEditor(SceneObject& owner);

Widget<Button> AddPaletteButton(SceneObject& objectButtonParent);
void MarkPaletteButton(UiImage& face, bool isChosen);
