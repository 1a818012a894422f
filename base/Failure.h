#pragma once

#include <QString>

#include <exception>
#include <new>
#include <utility>

// A failure of an operation, carrying its errno number and, where the number's own text would not
// say what happened, a description. Core routines throw it; handlers decide whether to report it,
// show it in place or skip the failing step.
class Failure : public std::exception
{
public:
    explicit Failure(int number, QString description = QString())
        : number_(number), description_(std::move(description))
    {
    }
    int Number() const { return number_; }
    // Empty where the number's text says it all.
    const QString &Description() const { return description_; }
    const char *what() const noexcept override { return "Zelmora failure"; }

private:
    int number_;
    QString description_;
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
