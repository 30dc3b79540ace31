#include "engine/objects/UpdateLists.h"

#include "core/Log.h"

void UpdateLists::Enlist(Component& component) {
    if (!component.started) pendingStart.push_back(component.shared_from_this());
    for (size_t phase = 0; phase < phases.size(); ++phase) {
        if (component.ignoredPhases[phase] || component.listedPhases[phase]) continue;
        component.listedPhases.set(phase);
        phases[phase].push_back(component.shared_from_this());
    }
}

// Callbacks enlist further components, so these loops index instead of iterating.

void UpdateLists::StartPending() {
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component& component = *pendingStart[i];
        if (component.running && !std::exchange(component.started, true)) Log::Guarded([&] { component.Start(); });
    }
    pendingStart.clear();
}

void UpdateLists::Run(UpdatePhase phase) {
    StartPending();
    const auto index = static_cast<size_t>(phase);
    List& list = phases[index];
    for (size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        if (component.running && component.started) Log::Guarded([&] { Call(component, phase); });
    }
    std::erase_if(list, [index](const std::shared_ptr<Component>& component) {
        const bool stays = component->running && !component->ignoredPhases[index];
        component->listedPhases[index] = stays;
        return !stays;
    });
}

void UpdateLists::Call(Component& component, UpdatePhase phase) {
    switch (phase) {
        case UpdatePhase::Fixed: return component.FixedUpdate();
        case UpdatePhase::Frame: return component.Update();
        case UpdatePhase::Late: return component.LateUpdate();
    }
}
