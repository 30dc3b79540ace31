#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/widgets/Widget.h"

/// A row or column of buttons of which one is selected.
class Tabs final : public Component {
public:
    explicit Tabs(Direction direction) : direction(direction) {}

    /// Raised for every tap on a tab, and not for `Select`.
    Event<int> selected;

    /// The first tab starts selected.
    Widget<Button> AddTab(std::string_view key, std::string_view icon = {});

    int Index() const { return index; }
    Button& Tab(int tabIndex) const { return *tabs.at(tabIndex); }
    /// An index that no tab has selects none.
    void Select(int tabIndex);

private:
    Direction direction;
    std::vector<Button*> tabs;
    int index = 0;
};

/// Horizontal tabs share the width of a track; vertical ones form a side bar.
Widget<Tabs> AddTabs(SceneObject& parent, Direction direction = Direction::Horizontal);
