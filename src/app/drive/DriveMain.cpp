/*
 * Answers each line of standard input with one line of JSON, and quits the game when the input
 * ends.
 */
#include <iostream>

#include "app/Game.h"
#include "app/Program.h"
#include "app/drive/Driver.h"

int main(int argc, char** argv) {
    const std::string description = "Velmora without a window: a command a line in, a line of JSON out.";
    return RunProgram(argc, argv, description, [](GameOptions options) {
        options.window.windowless = true;
        options.allowsSeasonPreview = true;
        const Window window(options.window);
        Game game(options);
        Driver driver(game);
        for (std::string line; std::getline(std::cin, line);) {
            // Text that isn't valid UTF-8 is replaced instead of throwing, and `endl` flushes, so
            // a waiting reader gets the answer at once.
            std::cout << driver.Execute(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                      << std::endl;
        }
        game.Quit();
    });
}
