/*
 * Reads the three palettes from their JSON files and finds objects in them by id or category. Each
 * entry's recipe is read along with it, so a bad description shows at loading and not when an
 * object is placed.
 */
#include "scene/map/MapEditorSO.h"

#include "core/Lookup.h"
#include "scene/map/ObjectRecipe.h"

namespace {

Palette LoadPalette(std::string_view file, ObjectMotion motion) {
    Palette palette;
    for (const ContentNode& entry : ContentNode::Load(file).Items()) {
        entry.AllowOnly({"id", "name", "depth", "previewZoom", "object"});
        const int id = entry["id"].As<int>();
        // Looks only at the entries read so far, so of two equal ids the second is the one
        // reported.
        if (palette.Find(id)) entry["id"].Fail("this id is taken");
        palette.objects.push_back({id, entry["name"].As<std::string>(), entry.Get("depth", 0.0f),
                                   entry.Get("previewZoom", 1.0f), ReadObjectRecipe(entry["object"], motion)});
    }
    return palette;
}

}  // namespace

const MapObject* Palette::Find(int id) const {
    return FindBy(objects, &MapObject::id, id);
}

MapEditorSO MapEditorSO::Load(ObjectMotion motion) {
    return {LoadPalette("palette/bars.json", motion), LoadPalette("palette/grounds.json", motion),
            LoadPalette("palette/environment.json", motion)};
}

const Palette& MapEditorSO::Of(ObjectCategory category) const {
    if (category == ObjectCategory::Bars) return barObjects;
    return category == ObjectCategory::Grounds ? groundObjects : environmentObjects;
}
