#pragma once

/// Sets a test or benchmark process up to need no display and no sound device.
void PrepareTestProcess();
