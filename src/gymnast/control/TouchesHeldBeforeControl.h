#pragma once

#include <algorithm>
#include <vector>

/// Fingers that came down while the gymnast could not be controlled. They do nothing until they have been lifted.
class TouchesHeldBeforeControl {
public:
    void Clear() { heldTouchIds.clear(); }
    void Remember(int touchId) { heldTouchIds.push_back(touchId); }

    /// Forgets the finger once it has ended.
    bool IsHeldFromBefore(int touchId, bool hasEnded) {
        return hasEnded ? std::erase(heldTouchIds, touchId) > 0 : std::ranges::count(heldTouchIds, touchId) > 0;
    }

private:
    std::vector<int> heldTouchIds;
};
