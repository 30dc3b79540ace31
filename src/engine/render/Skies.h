#pragma once

#include <memory>
#include <span>

#include "engine/render/Material.h"

/// A skybox with the ambient light that goes with it.
struct Sky {
    std::shared_ptr<Material> material;
    Color ambient;

    /// Puts both into the current `Environment`.
    void Show() const;
};

/// The skies of assets/skies.json. They last as long as the engine.
namespace Skies {

/// Never empty.
std::span<const Sky> All();

void Unload();

}  // namespace Skies
