#pragma once
// Starting and stopping the programs a benchmark measures, without Qt, so that the measuring process
// adds as little as possible to what it measures.

#include <map>
#include <string>
#include <sys/types.h>

namespace kestrava::bench {

// Seconds on the monotonic clock.
double now();

// Starts `program` with no arguments. Its stdout goes to our stderr (only figures belong on stdout), and
// it is killed if this process dies, so an interrupted benchmark leaves nothing running.
pid_t start(const std::string &program);
// Waits up to `timeout` seconds for `pid` to end; true (and the process reaped) if it did.
bool waitFor(pid_t pid, double timeout, int *status = nullptr);
// SIGTERM, then SIGKILL if it has not ended within a few seconds; always reaps the process.
void terminate(pid_t pid);
// Runs `program` to its end and returns its wall time in seconds; throws if it fails or hangs.
double timedRun(const std::string &program, double timeout = 120);

// Per thread of `pid`: voluntary + involuntary context switches, keyed by thread id.
struct ThreadSwitches
{
    std::string name;
    long long switches = 0;
};
std::map<pid_t, ThreadSwitches> contextSwitches(pid_t pid);

// A value ("VmRSS", "VmHWM") of /proc/self/status, in kB.
long long selfStatusKb(const char *field);

} // namespace kestrava::bench
