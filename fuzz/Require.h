#pragma once

#include <cstdlib>

/// Makes a broken promise a crash, which is what the fuzzer looks for.
inline void Require(bool condition) {
    if (!condition) std::abort();
}
