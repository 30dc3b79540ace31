#pragma once

#include <functional>
#include <string>

#include "app/GameOptions.h"

/// What the game's programs share around their main work: it prepares the process and reads the flags, and turns
/// a failure into one line on standard error. Returns the exit status.
int RunProgram(int argc, char** argv, const std::string& description, const std::function<void(GameOptions)>& work);

/// Settings of the whole process that the game counts on.
void PrepareProcess();
