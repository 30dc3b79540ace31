/*
 * Collects a request's body piece by piece, counting its memory in the host's tally before
 * allocating it. Once dropped, a body stays empty while later pieces still add to `received`.
 */
#include "server/http/Exchange.h"

Exchange::Exchange(std::string_view target, HostTally* bodies, std::string host)
    : bodies(bodies), host(std::move(host)) {
    request.SetTarget(target);
}

Exchange::~Exchange() {
    Drop();
}

void Exchange::Take(std::string_view piece, size_t limit) {
    std::string& body = request.body;
    if (received == 0 && declaredSize && *declaredSize <= limit) isCrowded = !Reserve(*declaredSize);
    received += piece.size();
    request.isBodyTooLarge = received > limit;
    // Doubling keeps copies few, and the limit caps it: with a capacity of 1000, 1500 received and
    // a limit of 1800, it reserves 1800, not 2000.
    if (!isCrowded && !request.isBodyTooLarge && received > body.capacity())
        isCrowded = !Reserve(std::min(std::max(received, 2 * body.capacity()), limit));
    if (isCrowded || request.isBodyTooLarge) return Drop();
    body += piece;
}

bool Exchange::Reserve(size_t capacity) {
    std::string& body = request.body;
    if (bodies && !bodies->TryAdd(host, capacity - held)) return false;
    held = capacity;
    // Made afresh, since growing in place may take twice what was asked.
    std::string grown;
    grown.reserve(capacity);
    body = std::move(grown.append(body));
    return true;
}

void Exchange::Drop() {
    std::string().swap(request.body);
    if (bodies) bodies->Remove(host, std::exchange(held, 0));
}
