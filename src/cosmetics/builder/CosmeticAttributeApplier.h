#pragma once

#include <functional>

#include "cosmetics/model/CharacterSelection.h"
#include "engine/render/Renderer.h"

/// Shows one of the player's choices on one material of a part. It stands on the part's root, beside the renderer.
class CosmeticAttributeApplier : public Component {
public:
    CosmeticAttributeApplier(CosmeticAttributeKey key, Renderer& renderer, int materialIndex)
        : key(key), renderer(renderer), materialIndex(materialIndex) {}

    virtual void Apply(const CosmeticAttributeValue& value) = 0;

    const CosmeticAttributeKey key;

protected:
    Renderer& renderer;
    const int materialIndex;
};

/// Colours the material for this part alone. A value without a colour changes nothing.
class MaterialColorApplier : public CosmeticAttributeApplier {
public:
    using CosmeticAttributeApplier::CosmeticAttributeApplier;

    void Apply(const CosmeticAttributeValue& value) override;
};

/// Colours the skin, or swaps it for the material that a `Material` value names.
class SkinToneApplier final : public MaterialColorApplier {
public:
    SkinToneApplier(Renderer& renderer, int materialIndex);

    void Apply(const CosmeticAttributeValue& value) override;
    void RestoreDefaultMaterial() { renderer.SetSharedMaterial(materialIndex, defaultMaterial); }

private:
    std::shared_ptr<Material> defaultMaterial;
};

/// Sets a texture to the image that a `Sprite` value names, and to the black texture for any other value.
class SpriteApplier final : public CosmeticAttributeApplier {
public:
    using ImageSource = std::function<std::shared_ptr<Texture>(const std::string& name)>;

    SpriteApplier(CosmeticAttributeKey key, Renderer& renderer, int materialIndex, PropertyId textureProperty,
                  ImageSource images);

    void Apply(const CosmeticAttributeValue& value) override;
    void SetTexture(const std::shared_ptr<Texture>& texture);

private:
    PropertyId textureProperty;
    ImageSource images;
};
