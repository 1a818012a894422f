#pragma once

#include <cstdint>
#include <optional>

// Nearest integer, halves to even (2.5 gives 2, 3.5 gives 4). A result outside the width's range,
// or no number at all, throws Failure(ERANGE).
std::int16_t RoundToInt16(double value);
std::int32_t RoundToInt32(double value);

// The same without a failure, for callers that round many values and skip those out of range.
std::optional<std::int16_t> NearestInt16(double value);
std::optional<std::int32_t> NearestInt32(double value);
