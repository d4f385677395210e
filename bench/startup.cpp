// Start-up of the real program against baseline programs, as whole
// processes: bench_startup RUNS PROGRAM BASELINE... Each must end by itself
// once its window is painted (firstpaintexit.cpp). Every round runs each
// program once, in an order that rotates from round to round, after one run
// of each that warms the caches and is not counted; each run's peak resident
// memory is its own, from wait4. The ratios are medians of the rounds' own
// ratios, so that a drift of the machine's speed stays out of them.
#include "measurement.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// A run that hangs is killed by its own alarm, which survives exec.
constexpr unsigned RunTimeLimitSeconds = 60;

struct Run
{
    double seconds = 0;
    double cpuSeconds = 0;
    double peakResidentMiB = 0;
};

double toSeconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "bench_startup: %s\n", message.c_str());
    std::exit(2);
}

Run runOnce(const char *program)
{
    const Measurement::Clock::time_point start = Measurement::Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("cannot fork");
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        alarm(RunTimeLimitSeconds);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        fail("lost the child process");
    Run run;
    run.seconds = Measurement::secondsBetween(start, Measurement::Clock::now());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(std::string(program) + " did not end normally (wait status "
             + std::to_string(status) + ")");
    run.cpuSeconds = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
    run.peakResidentMiB = static_cast<double>(usage.ru_maxrss) / 1024; // kilobytes on Linux
    return run;
}

struct Samples
{
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    std::vector<double> peakResidentMiB;

    void add(const Run &run)
    {
        seconds.push_back(run.seconds);
        cpuSeconds.push_back(run.cpuSeconds);
        peakResidentMiB.push_back(run.peakResidentMiB);
    }
};

std::vector<double> roundRatios(const std::vector<double> &measured, const std::vector<double> &baseline)
{
    std::vector<double> ratios;
    for (std::size_t round = 0; round < measured.size(); ++round)
        ratios.push_back(measured[round] / baseline[round]);
    return ratios;
}

struct Baseline
{
    const char *program;
    const char *name;
    std::optional<double> goal;
};

void printAgainst(const Samples &program, const Samples &baseline, const Baseline &against)
{
    std::printf("against %s:\n", against.name);
    const auto figure = [&](const char *name, const std::vector<double> &measured,
                            const std::vector<double> &base, double scale, const char *unit,
                            std::optional<double> goal) {
        Measurement::printRatio(name, scale * Measurement::median(measured),
                                scale * Measurement::median(base), unit, goal,
                                Measurement::median(roundRatios(measured, base)));
    };
    figure("  wall time", program.seconds, baseline.seconds, 1000, "ms", against.goal);
    figure("  peak resident memory", program.peakResidentMiB, baseline.peakResidentMiB, 1,
           "MiB", against.goal);
    // Less disturbed by other work on the machine than the wall time.
    figure("  processor time (information)", program.cpuSeconds, baseline.cpuSeconds, 1000,
           "ms", std::nullopt);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5)
        fail("usage: bench_startup RUNS PROGRAM TYPICAL-FORM BARE-WINDOW");
    const int runs = std::atoi(argv[1]);
    if (runs < 10)
        fail("at least ten runs of each");
    // The typical form is what a user compares the program with; the bare
    // window shows what any Qt program pays, for information.
    const std::vector<Baseline> baselines{{argv[3], "a typical small Qt form program", 1.10},
                                          {argv[4], "a bare Qt window (information)", std::nullopt}};
    std::vector<const char *> programs{argv[2]};
    for (const Baseline &baseline : baselines)
        programs.push_back(baseline.program);

    for (const char *program : programs)
        runOnce(program);
    std::vector<Samples> samples(programs.size());
    for (int round = 0; round < runs; ++round)
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            const std::size_t which = (turn + static_cast<std::size_t>(round)) % programs.size();
            samples[which].add(runOnce(programs[which]));
        }

    std::printf("Start-up to the first complete paint, %d runs of each, medians:\n", runs);
    for (std::size_t i = 0; i < baselines.size(); ++i)
        printAgainst(samples[0], samples[i + 1], baselines[i]);
    return 0;
}
