// SPDX-License-Identifier: GPL-3.0-or-later
// peak-memory COMMAND [ARGS...]: runs the command with its output thrown away and prints the
// largest resident set it reached, in KiB. The kernel counts into a child's peak what its
// parent had resident when it forked, so the measuring parent must be smaller than any
// program it measures: a script's Python would set a floor of its own (14 MB). This program
// has under 1 MB resident when it forks. Ends with the command's exit status.
#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: peak-memory COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    const pid_t child = ::fork();
    if (child == -1) {
        std::perror("peak-memory: fork");
        return 1;
    }
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execvp(argv[1], argv + 1);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) == -1) {
        std::perror("peak-memory: wait4");
        return 1;
    }
    std::printf("%ld\n", usage.ru_maxrss);
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return 1;
}
