#pragma once

#include "base/Failure.h"

#include <cerrno>
#include <new>
#include <optional>
#include <utility>

// For handlers that report a failure: runs one step and gives the number of its failure (running
// out of memory is ENOMEM), or nothing when it completed.
template <typename Step>
std::optional<int> FailureNumber(Step &&step)
{
    try {
        step();
        return std::nullopt;
    } catch (const Failure &failure) {
        return failure.Number();
    } catch (const std::bad_alloc &) {
        return ENOMEM;
    }
}

// Handle in place: the step's result, or, when it fails, what the fallback makes of the failure's
// number (the result box then shows an error text instead).
template <typename Step, typename Fallback>
auto HandledInPlace(Step &&step, Fallback &&fallback)
{
    std::optional<decltype(step())> result;
    if (const auto number = FailureNumber([&] { result = step(); }))
        return std::forward<Fallback>(fallback)(*number);
    return std::move(*result);
}
