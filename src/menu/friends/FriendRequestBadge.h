#pragma once

#include <string>

#include "core/tasks/Task.h"
#include "engine/ui/graphics/Label.h"

class BackendClient;

namespace Kestrin::Friends {

/// A bubble with a count in it.
struct BadgeView {
    SceneObject* bubble = nullptr;
    Label* countText = nullptr;

    /// No bubble shows for 0.
    void Show(int count) const;
};

/// Shows how many friend requests wait for an answer, and keeps that up to date while the friends screen is closed.
class FriendRequestBadge final : public Component {
public:
    FriendRequestBadge(BackendClient& client, const BadgeView& view) : client(client), view(view) {}

    /// "99+" from a hundred on.
    static std::string FormatCount(int count);

    void Show(int count) const;

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }

    /// The player hears nothing of a failure.
    Task<> Refresh();

    BackendClient& client;
    BadgeView view;
};

}  // namespace Kestrin::Friends
