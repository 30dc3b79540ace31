#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

/// Makes a struct a JSON record by listing its members, in the order they are written. A member's
/// name is its key:
///
///     struct Score {
///         int points = 0;
///         std::optional<std::string> comment;
///         RECORD_FIELDS(points, comment)
///     };
///
/// A member that a text lacks reads as its type's zero value, not as its initializer, unless the
/// record declares `static constexpr bool AbsentFieldsKeepDefaults = true`.
/// core/json/Record.h reads and writes records.
#define RECORD_FIELDS(...)                                                                                       \
    static constexpr auto FieldNames = SplitFieldNames<std::ranges::count(#__VA_ARGS__, ',') + 1>(#__VA_ARGS__); \
    auto Fields() {                                                                                              \
        return std::tie(__VA_ARGS__);                                                                            \
    }                                                                                                            \
    auto Fields() const {                                                                                        \
        return std::tie(__VA_ARGS__);                                                                            \
    }

/// Cuts "a, b, c" into its names.
template <size_t Count>
consteval std::array<std::string_view, Count> SplitFieldNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (std::string_view& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find_first_of(", "));
        list.remove_prefix(name.size());
    }
    return names;
}

template <class T>
concept HasRecordFields = requires(T record) {
    T::FieldNames;
    record.Fields();
};

/// Calls `visit(name, member)` for every listed member, in order.
template <HasRecordFields T>
void ForEachField(T& record, auto&& visit) {
    auto name = T::FieldNames.begin();
    std::apply([&](auto&... members) { (visit(*name++, members), ...); }, record.Fields());
}
