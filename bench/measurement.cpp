/*
 * Times pairs of operations and prints the medians. Samples of the two sides are taken in turn, so
 * that a slow spell of the machine touches both alike; each side is then reduced to its median,
 * which a few outliers hardly move. Times stay in seconds until they are printed.
 */
#include "measurement.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

double Measurement::secondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

double Measurement::median(std::vector<double> samples)
{
    if (samples.empty())
        throw std::invalid_argument("median of no samples");
    // For 4, 1, 3, 2 the middle index is 2: nth_element puts 3 there with 1 and 2 before it, and
    // the result is (3 + 2) / 2 = 2.5.
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    if (samples.size() % 2 == 1)
        return *middle;
    // The lower middle is the largest of the lower half.
    return (*middle + *std::max_element(samples.begin(), middle)) / 2;
}

Measurement::Medians Measurement::alternately(int rounds, const Operation &measured,
                                              const Operation &baseline)
{
    const auto sample = [](const Operation &operation) {
        // Runs before secondsOf reads the clock.
        operation.prepare();
        return secondsOf(operation.timed);
    };
    // Integer division: fewer than ten rounds get no warm-up.
    for (int round = 0; round < rounds / 10; ++round) {
        sample(measured);
        sample(baseline);
    }
    std::vector<double> measuredSamples, baselineSamples;
    for (int round = 0; round < rounds; ++round) {
        measuredSamples.push_back(sample(measured));
        baselineSamples.push_back(sample(baseline));
    }
    // With zero rounds the sample lists are empty and median throws.
    return {median(measuredSamples), median(baselineSamples)};
}

void Measurement::printRatio(std::string_view figure, double measured, double baseline,
                             std::string_view unit, std::optional<double> goal,
                             std::optional<double> pairRatio)
{
    const double ratio = pairRatio.value_or(measured / baseline);
    // A string_view need not end in a null character, so its length goes in as the precision.
    std::printf("%-38.*s %9.2f %-3.*s against %9.2f %-3.*s ratio %6.3f",
                static_cast<int>(figure.size()), figure.data(), measured,
                static_cast<int>(unit.size()), unit.data(), baseline,
                static_cast<int>(unit.size()), unit.data(), ratio);
    if (goal)
        std::printf("   goal <= %.2f: %s", *goal, ratio <= *goal ? "met" : "NOT MET");
    std::printf("\n");
    std::fflush(stdout);
}

void Measurement::printTime(std::string_view figure, double seconds)
{
    std::printf("%-38.*s %9.3f ms per operation\n", static_cast<int>(figure.size()), figure.data(),
                seconds * 1000);
    std::fflush(stdout);
}
