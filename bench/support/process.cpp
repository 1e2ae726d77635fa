/*
 * Runs child programs with plain POSIX calls and reads process figures from /proc. timedRun
 * launches through start, blocks in waitpid and relies on a watchdog thread to end an overlong
 * run. waitFor polls instead, and terminate uses it to decide whether SIGTERM was enough. A pid
 * from start is to be reaped once only, since a further waitFor or terminate on it throws.
 */
#include "support/process.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kestrava::bench {

double now()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

pid_t start(const std::string &program)
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died between fork and prctl, no death signal would ever come; a changed
        // parent id reveals this and the child leaves.
        if (getppid() != parent)
            _exit(127);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and status 127 makes timedRun throw.
        _exit(127);
    }
    return pid;
}

bool waitFor(pid_t pid, double timeout, int *status)
{
    const double deadline = now() + timeout;
    for (;;) {
        int st = 0;
        const pid_t done = waitpid(pid, &st, WNOHANG);
        if (done == pid) {
            if (status)
                *status = st;
            return true;
        }
        if (done < 0 && errno != EINTR)
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
        // The child is polled before the deadline is tested, so even a timeout of 0 makes one
        // attempt.
        if (now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void terminate(pid_t pid)
{
    kill(pid, SIGTERM);
    if (waitFor(pid, 5))
        return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

double timedRun(const std::string &program, double timeout)
{
    const double begin = now();
    const pid_t pid = start(program);
    // A blocking wait, so that the measuring process does not compete for the two cores; a watchdog
    // thread kills a run that hangs.
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // The predicate covers a child that ends before this thread starts waiting: finished is
        // already true and wait_for returns at once. It yields false only on timeout, and the kill
        // then unblocks waitpid below.
        if (!ended.wait_for(lock, std::chrono::duration<double>(timeout), [&] { return finished; }))
            kill(pid, SIGKILL);
    });
    int status = 0;
    pid_t done;
    do
        done = waitpid(pid, &status, 0);
    while (done < 0 && errno == EINTR);
    // Taken before the watchdog is joined, so that its shutdown is not counted.
    const double elapsed = now() - begin;
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    ended.notify_one();
    watchdog.join();
    // A watchdog kill arrives here as a signalled status, so a hang throws just as a non-zero exit
    // does.
    if (done != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not end normally (wait status " + std::to_string(status) + ")");
    return elapsed;
}

std::map<pid_t, ThreadSwitches> contextSwitches(pid_t pid)
{
    std::map<pid_t, ThreadSwitches> threads;
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(taskDir.c_str());
    if (!dir)
        throw std::runtime_error("cannot read " + taskDir);
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream status(taskDir + "/" + entry->d_name + "/status");
        if (!status)
            continue; // the thread ended meanwhile
        ThreadSwitches thread;
        std::string line;
        while (std::getline(status, line)) {
            // rfind from position 0 matches only at the start of the line, so the voluntary prefix
            // cannot match inside the nonvoluntary line and each count is added once.
            if (line.rfind("Name:", 0) == 0)
                thread.name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.rfind("voluntary_ctxt_switches:", 0) == 0
                || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                thread.switches += std::stoll(line.substr(line.find(':') + 1));
        }
        threads[pid_t(std::stol(entry->d_name))] = thread;
    }
    closedir(dir);
    return threads;
}

long long selfStatusKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    std::string line;
    while (std::getline(status, line)) {
        // stoll skips the padding and stops at the unit: "VmRSS:   1234 kB" gives 1234.
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size()));
    }
    throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

} // namespace kestrava::bench
