/*
 * Keeps one data folder across relaunches, while each relaunch replaces the game and its driver.
 */
#include "support/LocalGame.h"

LocalGame::LocalGame(GameOptions givenOptions) : options(std::move(givenOptions)) {
    if (options.dataFolder.empty()) options.dataFolder = folder.Path();
    Relaunch();
}

void LocalGame::Relaunch() {
    if (game) game->Quit();
    game.emplace(options);
    driver.emplace(*game);
}
