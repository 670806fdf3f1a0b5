/*
 * Names the codes that steer the reading of a record stream. The reader casts bytes to these types
 * without a check, so a value can match no enumerator, and a switch over one needs a default.
 */
#pragma once

#include <cstdint>

namespace Platform::Nrbf {

/// The first byte of a record.
enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryArrayType : uint8_t { Single = 0, Jagged = 1 };

constexpr int32_t MajorVersion = 1;
constexpr int32_t MinorVersion = 0;

}  // namespace Platform::Nrbf
