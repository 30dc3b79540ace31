/*
 * Builds the parts of a figure from the piece descriptions that it loads at the start. The model
 * of a part is made at its first use and kept, and each instance gets a renderer for it with
 * appliers chosen by the names of its materials. Prints are likewise painted at the first request
 * and kept.
 */
#include "cosmetics/builder/PartLibrary.h"

#include "core/Assets.h"
#include "cosmetics/builder/CosmeticAttributeApplier.h"
#include "cosmetics/builder/figure/PieceReader.h"
#include "cosmetics/builder/figure/Print.h"
#include "cosmetics/builder/figure/Rigging.h"
#include "engine/render/model/ModelBuilder.h"

namespace {

/// The eye rests on the figure, so its curves are finer than those of other models. The second serves in play, and
/// the last mostly in the shadows of a crowd.
constexpr std::array Tolerances{0.0007f, 0.004f, 0.011f, 0.03f, 0.07f};

}  // namespace

PartLibrary::PartLibrary() : sources(LoadModelSources("cosmetics/parts")) {}

SceneObject& PartLibrary::Instantiate(const std::string& name, SceneObject& parent) {
    const Model& model = ModelOf(name);
    SceneObject& part = parent.CreateChild(name);
    // A part without materials is a bare object with no renderer, which callers have to allow for.
    if (model.materials.empty()) return part;
    part.Add<SkinnedMeshRenderer>(model, Rigging::BindPoses());
    // Must follow the renderer, which the appliers hold on to.
    AddAppliers(part, model);
    return part;
}

void PartLibrary::AddAppliers(SceneObject& part, const Model& model) {
    auto& renderer = *part.Get<SkinnedMeshRenderer>();
    // The slots follow the order of the model's materials, so one index serves both. A "leotard"
    // gets two appliers, for its colour and its print; a name not listed here gets none.
    for (int slot = 0; slot < renderer.SlotCount(); ++slot) {
        const std::string& material = model.materials[slot]->name;
        if (material == "skin") part.Add<SkinToneApplier>(renderer, slot);
        if (material == "hair") part.Add<MaterialColorApplier>(CosmeticAttributeKey::HairColor, renderer, slot);
        if (material == "cloth" || material == "leotard") {
            part.Add<MaterialColorApplier>(CosmeticAttributeKey::MainColor, renderer, slot);
        }
        if (material == "leotard") {
            // The applier calls back into this library for its images, so the library must stay
            // where it is for as long as the part can be recoloured.
            part.Add<SpriteApplier>(CosmeticAttributeKey::CountryTexture, renderer, slot, "_PrintMap",
                                    std::bind_front(&PartLibrary::PrintOf, this));
        }
    }
}

const Model& PartLibrary::ModelOf(const std::string& name) {
    if (const auto model = models.find(name); model != models.end()) return model->second;
    const auto pieces = sources.find(name);
    if (pieces == sources.end()) throw AssetError(fmt::format("assets/cosmetics/parts: \"{}\" is missing", name));
    // The model is built before its entry is made, so a failure leaves no empty model behind to be
    // found next time.
    return models[name] = ModelBuilder::Build(Tolerances, [&](ModelBuilder& builder) {
               ReadPieces(pieces->second, sources, builder.Tolerance(), std::bind_front(&ModelBuilder::Add, &builder));
           });
}

const std::shared_ptr<Texture>& PartLibrary::PrintOf(const std::string& name) {
    std::shared_ptr<Texture>& print = prints[name];
    // Also true after a painting that threw, so that a failed print is tried again.
    if (!print) {
        print = std::make_shared<Texture>(PaintPrint(ContentNode::Load("cosmetics/prints.json")[name]),
                                          TextureOptions{.mipmaps = true});
    }
    return print;
}
