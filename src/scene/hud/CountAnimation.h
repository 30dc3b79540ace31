#pragma once

#include "engine/ui/Widgets.h"

/// Celebrates a count that has gone up by one: the old number springs up with a "+1", becomes the new one and
/// shrinks away.
class CountAnimation final : public Component {
public:
    CountAnimation(Label& numberText, Label& addOneText);

    /// The key names what is counted: a plural text of the localisation table ("count.sticks").
    void Show(int count, std::string labelKey);

private:
    Routine Animate(int count, std::string labelKey);

    Label& numberText;
    Label& addOneText;
    Routine running;
};
