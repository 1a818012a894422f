#pragma once

#include "app/Failure.h"

#include <cerrno>
#include <new>
#include <optional>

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
