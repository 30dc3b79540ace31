#pragma once

#include <vector>

#include "engine/ui/graphics/UiImage.h"
#include "scene/map/MapEditorSO.h"

class Camera;

/// Shows a slowly turning copy of each palette object on its button. The copies stand far below the map, laid out
/// like the buttons, and one camera draws them into a picture that lies over the list. A copy is made when its button
/// first comes into view.
class PalettePreviews final : public Component {
public:
    explicit PalettePreviews(UiImage& picture) : picture(picture) {}

    void Add(const MapObject& object, RectTransform& button) { previews.push_back({&object, &button}); }

private:
    struct Preview {
        const MapObject* object;
        RectTransform* button;
        Ref<SceneObject> turntable;  ///< Holds the copy, centred and shrunk to one unit across.
    };

    void Awake() override;
    void LateUpdate() override;

    void FitCamera(const Vector2& pixels);
    void Show(Preview& preview, const UiRect& area);
    SceneObject& CreateTurntable(const MapObject& object);

    UiImage& picture;
    Ref<Camera> mapEditorCamera;
    std::vector<Preview> previews;
};
