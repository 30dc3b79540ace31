#pragma once

#include "core/ParseNumber.h"
#include "core/json/Record.h"
#include "server/accounts/Accounts.h"
#include "server/http/Request.h"

namespace VelmoraShared::DTOs {}
namespace DTOs = VelmoraShared::DTOs;

/// What an endpoint works with: the request, who sent it, and the transaction that it runs in. Input that cannot be
/// read is refused with 400.
struct Call {
    const Request& request;
    Db& db;
    UtcTime now;
    Session caller;         ///< Empty at an endpoint that is open to anyone, unless a valid ticket came along.
    std::string parameter;  ///< The segment of the path that stands at the route's "{}".
    bool mayWrite = true;   ///< False where a route that only counts is answered as a read.

    const std::string& Me() const { return caller.accountId; }

    template <class T>
    T Body() const {
        auto body = FromJson<T>(request.body);
        Demand(body.has_value(), Status::BadRequest, "The body is missing");
        return std::move(*body);
    }

    /// Empty when it is absent.
    std::string Query(std::string_view name) const {
        const auto found = request.query.find(name);
        return found == request.query.end() ? "" : found->second;
    }

    template <class T>
    T Query(std::string_view name, T fallback) const {
        const std::string text = Query(name);
        if (text.empty()) return fallback;
        std::optional<T> value;
        if constexpr (std::is_same_v<T, UtcTime>) {
            value = ParseIso8601(text);
        } else {
            value = ParseNumber<T>(text);
        }
        Demand(value && *value == *value, Status::BadRequest, "The query cannot be read");
        return *value;
    }

    /// The page size asked for with "limit".
    int Limit() const { return std::clamp(Query("limit", DefaultLimit), 1, MaxLimit); }

    static constexpr int DefaultLimit = 20;
    static constexpr int MaxLimit = 50;
};

template <class T>
Reply Json(const T& record, int status = Status::Ok) {
    return {status, ToJson(record)};
}
