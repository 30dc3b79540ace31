#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/objects/Component.h"

/// The running components in the order of their callbacks: by slot, then in the order they were enlisted. One that
/// stops running is dropped on the next pass; one enlisted during a pass runs at its end and takes its slot's place
/// from the next.
class UpdateLists {
public:
    void Enlist(Component& component);

    void StartPending();
    void Run(UpdatePhase phase);

private:
    using List = std::vector<std::shared_ptr<Component>>;

    static void SortBySlot(List& list);
    static void Call(Component& component, UpdatePhase phase);

    List pendingStart;
    std::array<List, 3> phases;
    std::array<bool, 3> outOfSlotOrder{};
};
