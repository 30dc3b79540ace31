/*
 * Packs a quaternion into 32 bits and restores it, also as a JSON integer. Pack normalises the
 * rotation, drops its largest component and quantises the rest; Unpack recomputes the dropped one
 * from the unit length.
 */
#include "online/protocol/PackedRotation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/math/Scalar.h"

namespace {

constexpr float SmallestLength = 0.000001f;

}  // namespace

uint32_t PackedRotation::Pack(const Quaternion& rotation) {
    const std::array components{rotation.x, rotation.y, rotation.z, rotation.w};
    const auto [x, y, z, w] = components;
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length < SmallestLength || !std::isfinite(length)) return Identity;

    uint32_t largest = 0;
    // The strict comparison lets the earliest component win a tie, so equal input gives equal
    // bits.
    for (uint32_t i = 1; i < components.size(); ++i) {
        if (std::abs(components[i]) > std::abs(components[largest])) largest = i;
    }
    // A quaternion and its negation are the same rotation, so the dropped component is made positive.
    const float factor = Math::Sign(components[largest]) / length;
    // The index goes in first, and the three shifts by ten bits carry it up to the top two.
    uint32_t packed = largest;
    for (uint32_t i = 0; i < components.size(); ++i) {
        if (i != largest) packed = packed << ComponentBits | Quantize(factor * components[i]);
    }
    return packed;
}

Quaternion PackedRotation::Unpack(uint32_t packed) {
    const float a = Dequantize(packed >> 2 * ComponentBits & ComponentMask);
    const float b = Dequantize(packed >> ComponentBits & ComponentMask);
    const float c = Dequantize(packed & ComponentMask);
    // Three stored values near the limit have squares that sum to about 1.5, so the difference is
    // held at zero before the root.
    const float dropped = std::sqrt(std::max(0.0f, 1 - a * a - b * b - c * c));
    switch (packed >> 3 * ComponentBits) {  // The constructor takes w first.
        case 0: return {c, dropped, a, b};
        case 1: return {c, a, dropped, b};
        case 2: return {c, a, b, dropped};
        default: return {dropped, a, b, c};
    }
}

uint32_t PackedRotation::Quantize(float value) {
    // Rounding may leave a component just past the limit, and a code above 1023 would spill into
    // its neighbour's bits. A value of 0.5 becomes 1.2071 * 723.37, rounded to 873, and returns as
    // about 0.4997.
    const float shifted = std::clamp(value, -ComponentLimit, ComponentLimit) + ComponentLimit;
    return static_cast<uint32_t>(std::lrint(shifted * Scale));
}

float PackedRotation::Dequantize(uint32_t value) {
    return static_cast<float>(value) / Scale - ComponentLimit;
}

void PackedQuaternionJsonConverter::Write(RecordWriter& writer, const Quaternion& rotation) {
    writer.Integer(PackedRotation::Pack(rotation));
}

Quaternion PackedQuaternionJsonConverter::Read(const nlohmann::json& json) {
    if (json.is_number_integer()) return PackedRotation::Unpack(JsonCodec<uint32_t>::Read(json));
    throw JsonError(
        fmt::format("Expected a packed rotation, found {}. Replays saved before rotations were packed need converting.",
                    RecordReader::KindOf(json)));
}
