#pragma once

#include <exception>
#include <new>

// A failure of an operation, carrying its errno number. Core routines throw it; handlers decide
// whether to report it, show it in place or skip the failing step.
class Failure : public std::exception
{
public:
    explicit Failure(int number) : number_(number) {}
    int Number() const { return number_; }
    const char *what() const noexcept override { return "Zelmora failure"; }

private:
    int number_;
};

// Skip and go on: runs one step; a failure (running out of memory included) skips the rest of it.
// Returns whether the step completed.
template <typename Step>
bool Attempt(Step &&step)
{
    try {
        step();
        return true;
    } catch (const Failure &) {
        return false;
    } catch (const std::bad_alloc &) {
        return false;
    }
}
