// peak_rss PROGRAM [ARGS...]: runs the program to its end and prints its peak resident
// size in kilobytes; exits with 1 when the program cannot start or fails.
//
// The start-up benchmark cannot take the figure from its own children: a child begins
// as a copy of the benchmark process, and the kernel counts that copy's resident size
// into the child's peak when it starts the program. This small process forks the
// program instead, so that what a fork inherits is far below any window's own peak.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: peak_rss PROGRAM [ARGS...]\n");
    return 2;
  }
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return 1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
  std::printf("%ld\n", usage.ru_maxrss);
  return 0;
}
