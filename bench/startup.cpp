// Start-up of the real program against a bare Qt window, as whole
// processes: bench_startup PROGRAM BASELINE [RUNS]. Both must end by
// themselves once their window is painted (firstpaintexit.cpp). The two run
// alternately (A B B A ...), after one run of each that warms the caches and
// is not counted; each run's peak resident memory is its own, from wait4.
#include "measurement.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4)
        fail("usage: bench_startup PROGRAM BASELINE [RUNS]");
    const char *program = argv[1];
    const char *baseline = argv[2];
    const int runs = argc == 4 ? std::atoi(argv[3]) : 20;
    if (runs < 10)
        fail("at least ten runs of each");

    runOnce(program);
    runOnce(baseline);
    Samples measured, bare;
    for (int i = 0; i < runs; ++i) {
        // Alternating the order too keeps a drift of the machine out of the ratio.
        if (i % 2 == 0) {
            measured.add(runOnce(program));
            bare.add(runOnce(baseline));
        } else {
            bare.add(runOnce(baseline));
            measured.add(runOnce(program));
        }
    }

    std::printf("Start-up to the first complete paint, %d runs of each, medians:\n", runs);
    constexpr double Goal = 1.25;
    Measurement::printRatio("start-up wall time", 1000 * Measurement::median(measured.seconds),
                            1000 * Measurement::median(bare.seconds), "ms", Goal);
    Measurement::printRatio("start-up peak resident memory",
                            Measurement::median(measured.peakResidentMiB),
                            Measurement::median(bare.peakResidentMiB), "MiB", Goal);
    // Less disturbed by other work on the machine than the wall time.
    Measurement::printRatio("start-up processor time (information)",
                            1000 * Measurement::median(measured.cpuSeconds),
                            1000 * Measurement::median(bare.cpuSeconds), "ms");
    return 0;
}
