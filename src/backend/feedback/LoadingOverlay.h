#pragma once

#include <string>
#include <vector>

#include "backend/feedback/LoadingMode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"

namespace Velmora::UI::Feedback {

class LoadingOverlay;

/// Keeps the overlay in demand until it is disposed of or destroyed.
class [[nodiscard]] LoadingHandle {
public:
    LoadingHandle(LoadingHandle&& other) noexcept : owner(std::exchange(other.owner, nullptr)), id(other.id) {}
    ~LoadingHandle() { Dispose(); }

    void Dispose();

private:
    friend class LoadingOverlay;

    LoadingHandle(LoadingOverlay& owner, uint64_t id);

    Ref<LoadingOverlay> owner;
    uint64_t id;
};

/// Shows a spinner while a long operation holds a handle. A short operation never shows it, and once it shows it
/// stays long enough not to flicker.
class LoadingOverlay final : public Component {
public:
    static constexpr float DelayBeforeShow = 0.3f;
    static constexpr float MinVisibleDuration = 0.4f;

    /// Keeps the overlay out of a video that is being recorded. Handles are still counted.
    static inline bool IsSuppressed = false;

    static void Bootstrap() { Instance(); }

    /// The caption shows in hard mode only.
    static LoadingHandle Scope(LoadingMode mode, std::string locKey = {});

private:
    friend class LoadingHandle;

    struct Demand {
        uint64_t id;
        LoadingMode mode;
        std::string locKey;
    };

    static LoadingOverlay& Instance();

    void Awake() override;
    void Update() override;

    LoadingHandle AddRef(LoadingMode mode, std::string locKey);
    void ReleaseRef(uint64_t id);
    void UpdateVisuals();
    void Reveal();
    void Conceal();

    CanvasGroup* canvasGroup = nullptr;
    SceneObject* blocker = nullptr;
    RectTransform* spinner = nullptr;
    Label* captionText = nullptr;

    std::vector<Demand> active;  ///< In the order in which they were taken.
    uint64_t nextId = 0;
    bool isVisible = false;
    double requestTime = 0;
    double showTime = 0;
};

}  // namespace Velmora::UI::Feedback

using Velmora::UI::Feedback::LoadingHandle;
using Velmora::UI::Feedback::LoadingOverlay;
