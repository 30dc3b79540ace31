/*
 * Turns a failed status into an exception, and an exception into a log line and a toast. The
 * endpoint's RefusalCodes decide what 400, 404, 409 and 429 mean: a 409 is SyncConflict by
 * default, but NameTaken for a rename.
 */
#include "backend/client/BackendErrors.h"

#include "backend/feedback/ErrorToast.h"

void EnsureSuccess(const HttpResponse& response, const RefusalCodes& codes) {
    if (response.IsSuccess()) return;
    // Must come before the check for 500 and above, which would otherwise report an unreachable
    // server as a ServerError.
    if (response.status == 503 && response.reason == OfflineReason)
        throw BackendException(ErrorCode::NetworkUnreachable);
    if (response.status >= 500) throw BackendException(ErrorCode::ServerError);
    switch (response.status) {
        case 400: throw BackendException(codes.badRequest);
        case 401: throw BackendException(ErrorCode::Unauthorized);
        case 403: throw BackendException(ErrorCode::Forbidden);
        case 404: throw BackendException(codes.notFound);
        case 409: throw BackendException(codes.conflict);
        case 429: throw BackendException(codes.tooManyRequests);
        default: throw HttpFailure(fmt::format("The status {} is no success", response.status), false);
    }
}

void ReportFailure(const std::exception& failure, bool showToast) {
    // The casts give null for another type. A refusal shows its own code, an HttpFailure shows
    // ServerError, and anything else shows Unknown.
    const auto* refusal = dynamic_cast<const BackendException*>(&failure);
    const bool isTransport = dynamic_cast<const HttpFailure*>(&failure);
    if (!refusal) {
        Log::Warning("BackendClient request failed ({}): {}", isTransport ? "ServerError" : "Unknown", failure.what());
    }
    if (showToast)
        ErrorToast::Show(refusal ? refusal->Code : isTransport ? ErrorCode::ServerError : ErrorCode::Unknown);
}
