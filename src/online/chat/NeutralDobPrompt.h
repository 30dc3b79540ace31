#pragma once

#include "online/chat/ChatLayout.h"

namespace Velmora::AgeVerification {

struct BirthDate {
    int month = 0;
    int year = 0;
};

class IChatDobPrompt {
public:
    /// Nothing when the player declines.
    virtual Task<std::optional<BirthDate>> ShowAsync() = 0;

protected:
    ~IChatDobPrompt() = default;
};

/// Asks for the month and year of birth. It proposes none and says nothing of what an age allows.
class NeutralDobPrompt final : public Component, public IChatDobPrompt {
public:
    explicit NeutralDobPrompt(const DobView& view);

    /// An earlier request that is still open counts as declined.
    Task<std::optional<BirthDate>> ShowAsync() override;

private:
    /// Nothing while a list shows its placeholder.
    std::optional<BirthDate> Chosen() const;

    DobView view;
    int latestYear = 0;
    CompletionSource<std::optional<BirthDate>> pending;
};

}  // namespace Velmora::AgeVerification
