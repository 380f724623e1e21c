#pragma once
// Runs a piece of the game in a child process, so that a hang or a crash is a failed test with a
// name, not a test binary that never returns.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace ff::test {

struct ChildOutcome {
  bool finished = false;  // exited by itself (not killed by a signal, not out of time)
  int exitCode = -1;
  int signal = 0;      // SIGALRM: it ran out of time
  std::string output;  // what the body returned

  // "" when the body finished; otherwise what happened to it, for a failure message.
  std::string failure() const {
    if (finished && exitCode == 0) return {};
    if (signal == SIGALRM) return "did not finish in time (hung)";
    if (signal != 0) return "was killed by signal " + std::to_string(signal) + " (crashed)";
    return "exited with " + std::to_string(exitCode) + ": " + output;
  }
};

// Runs `body` in a forked child that is killed after `seconds`; the child's answer comes back
// through a pipe.
inline ChildOutcome runInChild(const std::function<std::string()>& body, unsigned seconds = 30) {
  std::fflush(nullptr);
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    ::alarm(seconds);
    int code = 0;
    std::string answer;
    try {
      answer = body();
    } catch (const std::exception& e) {
      answer = std::string("threw: ") + e.what();
      code = 3;
    }
    for (std::size_t done = 0; done < answer.size();) {
      const ssize_t put = ::write(pipeFds[1], answer.data() + done, answer.size() - done);
      if (put <= 0) break;
      done += static_cast<std::size_t>(put);
    }
    ::_exit(code);
  }
  ::close(pipeFds[1]);
  ChildOutcome outcome;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    outcome.output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) {
    outcome.finished = true;
    outcome.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.signal = WTERMSIG(status);
  }
  return outcome;
}

}  // namespace ff::test
