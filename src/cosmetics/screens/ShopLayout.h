#pragma once

#include "cosmetics/screens/ShopPanel.h"

struct ShopScreenView {
    SceneObject* screen;
    ShopPanel::View panel;
    Button* backButton;
};

/// The offers in a column of cards; hidden at first. The badge goes on the shop button.
ShopScreenView LayOutShop(SceneObject& canvas, Button& shopButton);
