#pragma once

#include "backend/feedback/ErrorCode.h"
#include "platform/HttpClient.h"

/// The reason phrase of the 503 that stands in for an answer when the server cannot be reached.
constexpr const char* OfflineReason = "VelmoraOffline";

/// The server refused a request.
class BackendException : public std::runtime_error {
public:
    explicit BackendException(ErrorCode code) : std::runtime_error("The backend refused a request"), Code(code) {}

    const ErrorCode Code;
};

/// What the four refusals mean that differ from one endpoint to the next.
struct RefusalCodes {
    ErrorCode conflict = ErrorCode::SyncConflict;
    ErrorCode badRequest = ErrorCode::BadRequest;
    ErrorCode notFound = ErrorCode::NotFound;
    ErrorCode tooManyRequests = ErrorCode::TooManyRequests;
};

/// Throws `BackendException` for a status that has a meaning, and `HttpFailure` for any other but a success.
void EnsureSuccess(const HttpResponse& response, const RefusalCodes& codes = {});

/// Logs a failure unless it is a refusal, and shows it when asked to.
void ReportFailure(const std::exception& failure, bool showToast);
