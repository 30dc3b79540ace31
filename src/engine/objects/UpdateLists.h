#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/objects/Component.h"

/// The running components in the order of their callbacks. One that stops running is dropped on the next pass.
class UpdateLists {
public:
    void Enlist(Component& component);

    void StartPending();
    void Run(UpdatePhase phase);

private:
    using List = std::vector<std::shared_ptr<Component>>;

    static void Call(Component& component, UpdatePhase phase);

    List pendingStart;
    std::array<List, 3> phases;
};
