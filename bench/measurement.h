#pragma once
// What every benchmark prints: medians of samples taken on the steady clock,
// and ratios against a baseline measured in the same run, so that the
// figures do not depend on how fast the machine is.
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Measurement {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point start, Clock::time_point end);

template <typename Call>
double secondsOf(Call &&call)
{
    const Clock::time_point start = Clock::now();
    call();
    return secondsBetween(start, Clock::now());
}

double median(std::vector<double> samples);

// An operation to time, and what puts the program into the state it starts
// from, which is not timed.
struct Operation
{
    std::function<void()> prepare;
    std::function<void()> timed;
};

struct Medians
{
    double measured = 0; // seconds
    double baseline = 0;
};

// Runs the two operations alternately, `rounds` times each, after a tenth as
// many rounds that warm the caches and are not counted.
Medians alternately(int rounds, const Operation &measured, const Operation &baseline);

// One line: both medians in `unit`, their ratio, and the goal with whether
// the ratio meets it. `ratio`, where given, is the one to show and judge
// (the median of ratios taken pair by pair) instead of the medians' ratio.
void printRatio(std::string_view figure, double measured, double baseline, std::string_view unit,
                std::optional<double> goal = std::nullopt,
                std::optional<double> ratio = std::nullopt);

// One line for information: a median per operation, in milliseconds.
void printTime(std::string_view figure, double seconds);

} // namespace Measurement
