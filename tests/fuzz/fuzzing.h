#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What a fuzzer defines: it is called with each input, and returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zar::test {

// An input as a row of texts that ';' separates. Past its end they are empty.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  bool at_end() const { return rest_.empty(); }
  std::string next();

 private:
  std::string_view rest_;
};

// Unless the promise holds, ends the run as a crash does, so that the input is kept.
void require(bool holds, std::string_view promise, std::string_view detail = "");

}  // namespace zar::test
