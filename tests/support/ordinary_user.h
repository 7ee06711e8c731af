#pragma once
// File permissions do not stop root, under whom the tests may run (CI does).
// A check of what a denied access does runs in a forked child that has become
// the unprivileged user "nobody" first.
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace kalmora::testing {

// Runs `check` as an ordinary user in a child process and returns its result.
// The child shares nothing with the test but the files: report through the
// result, not through test assertions.
inline bool passesAsOrdinaryUser(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace kalmora::testing
