#pragma once

#include <cstdint>

#include "core/json/Record.h"
#include "core/math/Rotation.h"

/// A rotation in 32 bits, for poses in rooms and frames of replays. The largest component of a unit quaternion
/// follows from the other three, so only its index is kept, in the top two bits; the others lie within ±1/√2 and get
/// ten bits each, in x, y, z, w order.
///
/// Peers and stored replays rely on every bit: all arithmetic is single precision, in the order written.
namespace VelmoraShared::Network::PackedRotation {

constexpr int ComponentBits = 10;
constexpr uint32_t ComponentMask = 1023;
constexpr float ComponentLimit = 0.70710677f;
constexpr float Scale = 723.37024f;  ///< `ComponentMask` / (2 * `ComponentLimit`)
constexpr uint32_t Identity = 0xE0080200;

/// The rotation need not be normalised. One that is not finite, or next to zero, packs as no rotation.
uint32_t Pack(const Quaternion& rotation);
Quaternion Unpack(uint32_t packed);

uint32_t Quantize(float value);
float Dequantize(uint32_t value);

}  // namespace VelmoraShared::Network::PackedRotation

namespace PackedRotation = VelmoraShared::Network::PackedRotation;

/// In JSON a rotation is one integer, its packed form.
struct PackedQuaternionJsonConverter {
    static void Write(RecordWriter& writer, const Quaternion& rotation);
    static Quaternion Read(const nlohmann::json& json);
};

template <>
struct JsonCodec<Quaternion> : PackedQuaternionJsonConverter {};
