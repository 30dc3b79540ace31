#pragma once

#include <optional>

#include "server/http/HostTally.h"
#include "server/http/Request.h"

/// A request on its way in: its head, and of its body as much as its limit and its host's share allow. The body's
/// memory is counted in the tally of bodies, from before it is taken until the exchange ends.
class Exchange {
public:
    /// A null tally counts nothing: the game's own peers are not limited.
    Exchange(std::string_view target, HostTally* bodies, std::string host);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// Keeps the piece, or drops it with all that came before: when the body passes its limit (then
    /// `request.isBodyTooLarge`), or when the host's bodies could not hold it (then `IsCrowded`).
    void Take(std::string_view piece, size_t limit);

    bool IsCrowded() const { return isCrowded; }
    size_t Received() const { return received; }

    Request request;
    bool hasHead = false;
    std::optional<size_t> declaredSize;  ///< Of the "Content-Length" header.
    std::optional<size_t> bodyLimit;     ///< Asked at the first piece of the body.

private:
    /// Counts the growth first, and allocates only what has been counted.
    bool Reserve(size_t capacity);
    void Drop();

    HostTally* const bodies;
    const std::string host;
    size_t received = 0;
    size_t held = 0;  ///< What the body's memory counts in the tally.
    bool isCrowded = false;
};
