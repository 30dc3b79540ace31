#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/Widget.h"

/// Shows one of several plain texts; a tap opens the list of all of them over everything else.
class Dropdown final : public Control {
public:
    explicit Dropdown(Label& caption) : caption(caption) {}

    /// Raised when the player chooses another option, and not for `SetIndex`.
    Event<int> changed;

    void SetOptions(std::vector<std::string> values);
    int Index() const { return index; }
    void SetIndex(int value);

private:
    void OnClick(const PointerEvent&) override { Open(); }
    void OnDisable() override { Close(); }

    void Open();
    void Close();
    void Choose(int choice);
    void PlaceList(RectTransform& panel) const;

    Label& caption;
    std::vector<std::string> options;
    int index = 0;
    Ref<SceneObject> popup;
};

Widget<Dropdown> AddDropdown(SceneObject& parent, std::vector<std::string> options = {});
