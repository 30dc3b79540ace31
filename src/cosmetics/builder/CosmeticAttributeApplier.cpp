/*
 * Carries attribute values over to one material slot of a renderer, either as properties of that
 * slot or by exchanging its material.
 */
#include "cosmetics/builder/CosmeticAttributeApplier.h"

#include "engine/render/Materials.h"

void MaterialColorApplier::Apply(const CosmeticAttributeValue& value) {
    if (value.colorValue) renderer.Properties(materialIndex).Set("_BaseColor", value.colorValue->ToColor());
}

// The default is taken here, before any Apply can exchange the material, so that it can be
// restored later.
SkinToneApplier::SkinToneApplier(Renderer& renderer, int materialIndex)
    : MaterialColorApplier(CosmeticAttributeKey::SkinTone, renderer, materialIndex),
      defaultMaterial(renderer.SharedMaterial(materialIndex)) {}

void SkinToneApplier::Apply(const CosmeticAttributeValue& value) {
    // A stored or received value can claim this type, but never names a material.
    if (value.type == CosmeticAttributeType::Material && !value.materialValue.empty()) {
        renderer.SetSharedMaterial(materialIndex, Materials::Get(value.materialValue));
        // Drops the colour of an earlier choice, which would otherwise tint the named material
        // too.
        renderer.Properties(materialIndex).Clear();
        return;
    }
    // An earlier value may have exchanged the material, and the colour belongs on the default one.
    RestoreDefaultMaterial();
    MaterialColorApplier::Apply(value);
}

SpriteApplier::SpriteApplier(CosmeticAttributeKey key, Renderer& renderer, int materialIndex,
                             PropertyId textureProperty, ImageSource images)
    : CosmeticAttributeApplier(key, renderer, materialIndex),
      textureProperty(textureProperty),
      images(std::move(images)) {}

void SpriteApplier::Apply(const CosmeticAttributeValue& value) {
    const bool hasImage = value.type == CosmeticAttributeType::Sprite && !value.spriteValue.empty();
    // Sets a texture in either case, so the image of an earlier choice does not stay.
    SetTexture(hasImage ? images(value.spriteValue) : Texture::Black());
}

void SpriteApplier::SetTexture(const std::shared_ptr<Texture>& texture) {
    renderer.Properties(materialIndex).Set(textureProperty, texture);
}
