#pragma once

#include "base/Failure.h"

#include <cerrno>
#include <new>
#include <optional>
#include <utility>

// For handlers that report a failure: runs one step and gives its failure (running out of memory
// is ENOMEM), or nothing when it completed.
template <typename Step>
std::optional<Failure> FailureOf(Step &&step)
{
    try {
        step();
        return std::nullopt;
    } catch (const Failure &failure) {
        return failure;
    } catch (const std::bad_alloc &) {
        return Failure(ENOMEM);
    }
}

// The same, for handlers that need only the failure's number.
template <typename Step>
std::optional<int> FailureNumber(Step &&step)
{
    if (const std::optional<Failure> failure = FailureOf(std::forward<Step>(step)))
        return failure->Number();
    return std::nullopt;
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
