#pragma once

#include <functional>
#include <string>

namespace zar::test {

// Runs part of a test in a child process, whose failures become this test's, with the file and
// line where they were found. The child first runs `prepare`, which readies the process or says
// why it cannot; then `body` is not run and that reason is returned. Empty once `body` has run.
// A child that ends otherwise than by returning from `body` is a failure, and it is killed if
// this process dies first. What the child changes in itself, such as a namespace that it cannot
// leave, ends with it.
std::string in_child(const std::function<std::string()>& prepare,
                     const std::function<void()>& body);

}  // namespace zar::test
