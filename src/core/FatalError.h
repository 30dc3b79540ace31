#pragma once

#include <stdexcept>

/// A failure that the game cannot play on from. Unlike others it is not logged and passed over when it leaves a
/// callback: the frame loop throws it on, and the program ends with its message.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Throws the first one that has left a callback since the last call, if any has.
    static void ThrowPending();
};
