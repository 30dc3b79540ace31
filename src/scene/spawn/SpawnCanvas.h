#pragma once

#include "engine/ui/RectTransform.h"

/// Buttons that float over the parent of its object while that is active. They exist only then, so a map with
/// hundreds of bars pays nothing for them in play.
class SpawnButtons : public Component {
protected:
    SceneObject& Place() const { return *Object().Parent(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    virtual void AddButtons(SceneObject& row) = 0;
    /// How far above the place the buttons float.
    virtual float Height() const { return 0; }

    Ref<RectTransform> row;
};

/// Offers the two sides of a bar.
class SpawnCanvas final : public SpawnButtons {
public:
    void SpawnClick(bool isLeft);

private:
    void AddButtons(SceneObject& row) override;
};

class SpawnPointCanvas final : public SpawnButtons {
public:
    void SpawnClick();

private:
    void AddButtons(SceneObject& row) override;
    float Height() const override { return 3; }
};
