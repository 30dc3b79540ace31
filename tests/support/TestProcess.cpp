#include "support/TestProcess.h"

#include <csignal>
#include <cstdlib>

#include "core/Log.h"

void PrepareTestProcess() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::signal(SIGPIPE, SIG_IGN);
    Log::SetPrintedLevel(LogLevel::Warning);
}
