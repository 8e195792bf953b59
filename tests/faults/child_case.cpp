#include "tests/faults/child_case.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "support/descriptor.h"
#include "tests/support/process.h"

namespace zar::test {
namespace {

// The child tells its parent through a pipe, in records of NUL-terminated fields. A gtest text is
// a C string, so it never holds a NUL itself.
constexpr std::string_view kUnready = "unready";
constexpr std::string_view kFailure = "failure";

void send(const Descriptor& channel, std::initializer_list<std::string_view> fields) {
  std::string record;
  for (const std::string_view field : fields) record.append(field).push_back('\0');
  // Should the pipe fail, the parent misses this record; the child's status still tells it.
  static_cast<void>(channel.write_all(record));
}

class Forwarder : public testing::EmptyTestEventListener {
 public:
  explicit Forwarder(const Descriptor& channel) : channel_(channel) {}

  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    const char* file = result.file_name();
    send(channel_,
         {kFailure, file ? file : "", std::to_string(result.line_number()), result.message()});
  }

 private:
  const Descriptor& channel_;
};

// The parent prints what the child finds, so the child's own printer is silenced.
void forward_failures(const Descriptor& channel) {
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new Forwarder(channel));
}

int run_child(const Descriptor& channel, pid_t parent, const std::function<std::string()>& prepare,
              const std::function<void()>& body) {
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) return 1;
  const std::string unready = prepare();
  if (!unready.empty()) {
    send(channel, {kUnready, unready});
    return 0;
  }
  forward_failures(channel);
  try {
    body();
  } catch (const std::exception& thrown) {
    ADD_FAILURE() << "thrown: " << thrown.what();
  } catch (...) {
    ADD_FAILURE() << "thrown: something that is no exception";
  }
  return 0;
}

std::vector<std::string> fields_of(const std::string& records) {
  std::vector<std::string> fields;
  for (size_t start = 0, end; (end = records.find('\0', start)) != std::string::npos;
       start = end + 1) {
    fields.push_back(records.substr(start, end - start));
  }
  return fields;
}

// Reports the child's failures as this test's, and gives the reason it was not ready, if any.
std::string report(const std::vector<std::string>& fields) {
  std::string unready;
  for (size_t field = 0; field < fields.size();) {
    if (fields[field] == kUnready && field + 1 < fields.size()) {
      unready = fields[field + 1];
      field += 2;
    } else if (fields[field] == kFailure && field + 3 < fields.size()) {
      ADD_FAILURE_AT(fields[field + 1].c_str(), std::stoi(fields[field + 2])) << fields[field + 3];
      field += 4;
    } else {
      ADD_FAILURE() << "the child process sent a record that is cut short";
      break;
    }
  }
  return unready;
}

}  // namespace

std::string in_child(const std::function<std::string()>& prepare,
                     const std::function<void()>& body) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe2: " << std::strerror(errno);
    return "";
  }
  Descriptor reading(ends[0]);
  Descriptor writing(ends[1]);
  const pid_t parent = getpid();
  Process child([&] {
    reading.close();
    return run_child(writing, parent, prepare, body);
  });
  writing.close();
  const std::optional<std::string> records = reading.read_to_end();
  const int status = child.wait();
  EXPECT_TRUE(records) << "reading from the child process: " << std::strerror(errno);
  EXPECT_EQ(status, 0) << "the child process ended "
                       << (status > 128 ? "by signal " + std::to_string(status - 128)
                                        : "with status " + std::to_string(status));
  return report(fields_of(records.value_or("")));
}

}  // namespace zar::test
