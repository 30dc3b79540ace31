#pragma once

#include <any>
#include <functional>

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

    /// A route that vets (`RouteRules::vets`) runs its endpoint twice: first in a transaction that only reads, up to
    /// its call of `Vet`, and then, once the router has made the costly check with no transaction under way, whole in
    /// the writer's. The caller's limits are counted in the first run alone.
    enum class Stage { Whole, UpToVet, AfterVet };
    Stage stage = Stage::Whole;

    /// What `Vet` throws in the first run, for the router to catch.
    struct Vetting {
        int64_t cost;
        std::function<void()> check;
    };

    /// Has `check`, a costly check of the request that needs no transaction (a picture's decode), made once every
    /// cheap one has passed and before anything is written: the endpoint calls it on every path that may write, and
    /// `check` holds copies of what it reads. Its `cost` is in symbols of prefix codes (`PictureLimits`).
    void Vet(int64_t cost, std::function<void()> check) const {
        if (stage == Stage::UpToVet) throw Vetting{cost, std::move(check)};
        if (stage == Stage::Whole) check();
    }

    const std::string& Me() const { return caller.accountId; }

    template <class T>
    T Body() const {
        if (const T* read = readBody ? std::any_cast<T>(readBody) : nullptr) return *read;
        auto body = FromJson<T>(request.body);
        Demand(body.has_value(), Status::BadRequest, "The body is missing");
        if (readBody) *readBody = *body;
        return std::move(*body);
    }

    /// Where a route that vets keeps the body as its first run read it, for the second.
    std::any* readBody = nullptr;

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
