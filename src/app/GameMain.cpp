/*
 * Opens the window, builds the game in it, runs it until the window closes, then quits it.
 */
#include "app/Game.h"
#include "app/Program.h"
#include "app/WindowLoop.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv, "Velmora: swing, release, twist and stick the landing.", [](GameOptions options) {
        Window window(options.window);
        Game game(options);
        WindowLoop(game, window).Run();
        game.Quit();
    });
}
