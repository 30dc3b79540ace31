#pragma once

#include <string>

/// What the sign-in shows in the menu.
class IAccountMenu {
public:
    virtual ~IAccountMenu() = default;

    /// Shows what the menu keeps hidden while offline.
    virtual void ShowWhenOnline() = 0;
    virtual void ShowOfflineIcon(bool isShow) = 0;
    /// An empty text leaves the panel's own.
    virtual void ShowBanPanel(const std::string& reason, const std::string& banDate) = 0;
    virtual void ShowLeaderboardButton() = 0;
};
