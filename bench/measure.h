#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zar::bench {

struct Cost {
  double seconds;
  double mebibytes;  // the most memory that the process had at once
};

// Ends the benchmark: a figure for work that was not done would mean nothing.
void require(bool condition, std::string_view what);

double seconds_for(const std::function<void()>& work);

// Both run in a process of their own, with standard output sent to a file, and have to succeed.
Cost cost_of(const std::function<bool()>& work, const std::string& output = "/dev/null");
Cost cost_of(std::vector<std::string> command, const std::string& output = "/dev/null");

// The median seconds of some work and of its yardstick. They take turns, so that whatever else the
// machine is doing falls on both.
struct Comparison {
  double ours;
  double yardstick;
};
Comparison compare(int rounds, const std::function<double()>& ours,
                   const std::function<double()>& yardstick);

// The lines of the result, a Markdown table.
void print_heading();
void print_ratio(const std::string& work, std::string_view against, Comparison seconds,
                 double limit);
void print_memory(const std::string& work, double mebibytes, double limit);

}  // namespace zar::bench
