#pragma once

#include <array>

#include "backend/feedback/ErrorCode.h"
#include "online/protocol/PiiPatterns.h"

/// The toast that tells which kind of personal information a text was refused for.
namespace PiiFeedbackMap {

constexpr std::array WireCategories{PiiCategory::Phone, PiiCategory::Email, PiiCategory::Link, PiiCategory::Handle,
                                    PiiCategory::Address};

constexpr ErrorCode ToErrorCode(PiiCategory category) {
    switch (category) {
        case PiiCategory::Phone: return ErrorCode::PhoneNumberRejected;
        case PiiCategory::Email: return ErrorCode::EmailRejected;
        case PiiCategory::Link: return ErrorCode::LinkRejected;
        case PiiCategory::Handle: return ErrorCode::HandleRejected;
        case PiiCategory::Address: return ErrorCode::AddressRejected;
        default: return ErrorCode::Unknown;
    }
}

/// For a category as the server's moderation names it.
inline ErrorCode ToErrorCode(std::string_view wireCategory, ErrorCode fallback) {
    for (const PiiCategory category : WireCategories) {
        if (PiiPatterns::ToCategoryString(category) == wireCategory) return ToErrorCode(category);
    }
    return fallback;
}

}  // namespace PiiFeedbackMap
