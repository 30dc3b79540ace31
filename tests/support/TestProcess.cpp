/*
 * Chooses OpenAL Soft's null driver before the program's own preparation, then sets the printed
 * log level.
 */
#include "support/TestProcess.h"

#include <cstdlib>

#include "app/Program.h"
#include "core/Log.h"

void PrepareTestProcess() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    PrepareProcess();
    Log::SetPrintedLevel(LogLevel::Warning);
}
