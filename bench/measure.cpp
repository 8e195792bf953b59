#include "measure.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "support/descriptor.h"
#include "support/text.h"

namespace zar::bench {
namespace {

double median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

std::string duration(double seconds) {
  if (seconds < 1e-3) return formatted("%.2f us", seconds * 1e6);
  return seconds < 1 ? formatted("%.2f ms", seconds * 1e3) : formatted("%.2f s", seconds);
}

const char* verdict(double figure, double limit) { return figure <= limit ? "met" : "MISSED"; }

}  // namespace

void require(bool condition, std::string_view what) {
  if (condition) return;
  std::fprintf(stderr, "zar_bench: failed: %s\n", std::string(what).c_str());
  std::exit(1);
}

double seconds_for(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Cost cost_of(const std::function<bool()>& work, const std::string& output) {
  std::fflush(nullptr);
  rusage usage{};
  int status = -1;
  const double seconds = seconds_for([&] {
    const pid_t child = fork();
    if (child == 0) {
      dup2(Descriptor::open(output, O_WRONLY | O_CREAT | O_TRUNC, 0600).get(), STDOUT_FILENO);
      _exit(work() ? 0 : 1);
    }
    if (child > 0) wait4(child, &status, 0, &usage);
  });
  require(status == 0, "a measured process");
  return {seconds, static_cast<double>(usage.ru_maxrss) / 1024};
}

Cost cost_of(std::vector<std::string> command, const std::string& output) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  return cost_of(
      [&] {
        return dup2(STDOUT_FILENO, STDERR_FILENO) >= 0 && execvp(words[0], words.data()) == 0;
      },
      output);
}

Comparison compare(int rounds, const std::function<double()>& ours,
                   const std::function<double()>& yardstick) {
  std::vector<double> first;
  std::vector<double> second;
  for (int round = 0; round < rounds; ++round) {
    first.push_back(ours());
    second.push_back(yardstick());
  }
  return {median(first), median(second)};
}

void print_heading() {
  std::puts("| work | measured | yardstick | ratio | limit | |\n|---|---|---|---|---|---|");
}

void print_ratio(const std::string& work, std::string_view against, Comparison seconds,
                 double limit) {
  const double ratio = seconds.ours / seconds.yardstick;
  std::printf("| %s | %s | %s, %s | %.2f | %g | %s |\n", work.c_str(),
              duration(seconds.ours).c_str(), duration(seconds.yardstick).c_str(),
              std::string(against).c_str(), ratio, limit, verdict(ratio, limit));
}

void print_memory(const std::string& work, double mebibytes, double limit) {
  std::printf("| %s | %.1f MiB | | | %g MiB | %s |\n", work.c_str(), mebibytes, limit,
              verdict(mebibytes, limit));
}

}  // namespace zar::bench
