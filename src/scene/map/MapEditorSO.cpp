#include "scene/map/MapEditorSO.h"

#include "core/Lookup.h"
#include "scene/map/ObjectRecipe.h"

namespace {

Palette LoadPalette(std::string_view file) {
    Palette palette;
    for (const ContentNode& entry : ContentNode::Load(file).Items()) {
        entry.AllowOnly({"id", "name", "depth", "object"});
        const int id = entry["id"].As<int>();
        if (palette.Find(id)) entry["id"].Fail("this id is taken");
        palette.objects.push_back(
            {id, entry["name"].As<std::string>(), entry.Get("depth", 0.0f), ReadObjectRecipe(entry["object"])});
    }
    return palette;
}

}  // namespace

const MapObject* Palette::Find(int id) const {
    return FindBy(objects, &MapObject::id, id);
}

MapEditorSO MapEditorSO::Load() {
    return {LoadPalette("palette/bars.json"), LoadPalette("palette/grounds.json"),
            LoadPalette("palette/environment.json")};
}
