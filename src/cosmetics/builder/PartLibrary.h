#pragma once

#include <map>
#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/PartReader.h"

/// The templates of what the figure is made of and wears, from assets/cosmetics/parts/*.json. Each file maps names
/// to lists of pieces, shaped around the `Skeleton`'s bind pose. A piece is `{"use": name}`, which stands for the
/// pieces of that list, or has:
///
///     "bone": name         the bone that carries it
///     "blend": [{"bone", "from": point, "to": point, "share": 1}, ...]
///                          along the way from one point to the other, that bone takes over that share
///     "mirror": true       adds the same on the other side, on that side's bones
///     "parts": [...]       shapes as in engine/render/model/Models.h
///     "loft": [[y, back, front, right, left], ...]
///                          a smooth shape through oval sections that reach that far along X and Z. With four
///                          numbers the last is the half width
///
/// and with a loft:
///
///     "along": "x" or "z"  the first number is along that axis, and Y takes its place among the others
///     "square": 2          higher for fuller corners
///     "material", "color"
///     "printRows": [0, 1]  the band of a print that it shows from end to end. Sleeves take the top one, which on
///                          the torso is hidden by the neck
///     "paint": [{"sphere": radii or "box": size, "at", "turn", "repeat": [n, x, y, z], "mirror": true,
///                "material", "color"} or {"use": name}, ...]
///                          what lies inside looks like that instead; later ones cover earlier ones
///     "front": [...]       shapes whose x counts from the front of an upright loft, such as a face
///
/// A piece with `"form": name` takes its loft and its bones from that part's one piece, and says only how it looks.
/// So every garment is cut from the same torso, arms and legs, and any top meets any trousers. A "model" among the
/// shapes names a list in these files too.
///
/// Materials decide what the player can choose: "skin" takes the skin tone, "hair" the hair colour, "cloth" the
/// main colour, and "leotard" the main colour under a country's print. A head that has no skin tone to choose gives
/// its first material to all skin.
class PartLibrary {
public:
    PartLibrary();

    /// Creates the part under the parent, with its renderer and its appliers; an empty part has neither. Throws
    /// `AssetError` for an unknown or a broken one.
    SceneObject& Instantiate(const std::string& name, SceneObject& parent);

    /// Built at the first request.
    const Model& ModelOf(const std::string& name);

    /// The print of that name in assets/cosmetics/prints.json; see figure/Print.h.
    const std::shared_ptr<Texture>& PrintOf(const std::string& name);

private:
    void AddAppliers(SceneObject& part, const Model& model);

    ModelSources sources;
    std::map<std::string, Model> models;
    std::map<std::string, std::shared_ptr<Texture>> prints;
};
