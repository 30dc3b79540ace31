/*
 * Passes the request to the ad controller, and does nothing without one.
 */
#include "cosmetics/ads/MenuAdButtons.h"

#include "cosmetics/ads/GoogleAdMobController.h"

void MenuAdButtons::ShowInterstitialAd() {
    if (GoogleAdMobController* ads = GoogleAdMobController::Singleton()) ads->ShowInterstitialAd();
}
