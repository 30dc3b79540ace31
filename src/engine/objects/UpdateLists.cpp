/*
 * Starts components and calls them phase by phase from lists that share their ownership, so one
 * stays alive while listed. `Enlist` only appends; `Run` starts what is pending, restores slot
 * order if needed, makes the calls and then drops those that no longer belong. The flags on each
 * component keep it from being started or listed twice.
 */
#include "engine/objects/UpdateLists.h"

#include <utility>

#include "core/Log.h"

void UpdateLists::Enlist(Component& component) {
    if (!component.started) pendingStart.push_back(component.shared_from_this());
    for (size_t phase = 0; phase < phases.size(); ++phase) {
        // A component stopped and enlisted again between two passes is still in the list, and must
        // not be added a second time.
        if (component.ignoredPhases[phase] || component.listedPhases[phase]) continue;
        component.listedPhases.set(phase);
        List& list = phases[phase];
        // Comparing with the last entry is enough: slots 1, 3 and then 2 raise the flag.
        if (!list.empty() && list.back()->Slot() > component.Slot()) outOfSlotOrder[phase] = true;
        list.push_back(component.shared_from_this());
    }
}

// Callbacks enlist further components, so these loops index instead of iterating.

void UpdateLists::StartPending() {
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component& component = *pendingStart[i];
        // `running` is tested first, so a component stopped before its start stays unstarted and
        // is queued again when next enlisted.
        if (component.running && !std::exchange(component.started, true)) Log::Guarded([&] { component.Start(); });
    }
    pendingStart.clear();
}

void UpdateLists::Run(UpdatePhase phase) {
    StartPending();
    const auto index = static_cast<size_t>(phase);
    List& list = phases[index];
    // The flag is cleared before the callbacks, so one that enlists a lower slot sets it for the
    // next pass.
    if (std::exchange(outOfSlotOrder[index], false)) SortBySlot(list);
    for (size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        // Components added by a callback are reached in this same loop, but skipped while their
        // `Start` is pending.
        if (component.running && component.started) Log::Guarded([&] { Call(component, phase); });
    }
    std::erase_if(list, [index](const std::shared_ptr<Component>& component) {
        const bool stays = component->running && !component->ignoredPhases[index];
        component->listedPhases[index] = stays;
        return !stays;
    });
}

/// An insertion sort: stable, allocation-free and quick for a list that only its newest members put out of order.
void UpdateLists::SortBySlot(List& list) {
    for (size_t i = 1; i < list.size(); ++i) {
        // The strict comparison leaves equal slots in the order they were enlisted.
        for (size_t j = i; j > 0 && list[j - 1]->Slot() > list[j]->Slot(); --j) std::swap(list[j - 1], list[j]);
    }
}

void UpdateLists::Call(Component& component, UpdatePhase phase) {
    switch (phase) {
        case UpdatePhase::Fixed: return component.FixedUpdate();
        case UpdatePhase::Frame: return component.Update();
        case UpdatePhase::Late: return component.LateUpdate();
    }
}
