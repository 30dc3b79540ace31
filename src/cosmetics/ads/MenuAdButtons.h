#pragma once

#include "engine/objects/Component.h"

/// Lets a menu control ask for an interstitial card. The control keeps its own action: the card comes over whatever
/// the control opens, and nothing comes while there is no ad controller or the player has hidden ads.
class MenuAdButtons final : public Component {
public:
    void ShowInterstitialAd();
};
