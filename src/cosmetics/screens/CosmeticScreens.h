#pragma once

#include "backend/BackendServices.h"
#include "cosmetics/builder/CharacterBuilder.h"
#include "menu/MenuScene.h"

/// Puts the character, the wardrobe, the shop, the daily reward and the ad cards into the menu.
void AddCosmeticScreens(const MenuParts& menu, PlayerStores& stores, BackendServices& backend,
                        CharacterBuilder& characters);
