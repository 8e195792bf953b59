#include <algorithm>
#include <array>
#include <cstring>
#include <random>

#include "benchmarks.h"
#include "support/text.h"
#include "zar/zarsort.h"

namespace zar::bench {
namespace {

constexpr int16_t kRecordLength = 24;
constexpr int16_t kKeyLength = 16;

using Record = std::array<char, kRecordLength>;
using Records = std::vector<Record>;

// The exits have no argument of the caller's.
std::span<const Record> unsent;
Records received;

int send_record(void* record, uint16_t* length) {
  if (unsent.empty()) return 0;
  std::memcpy(record, unsent.front().data(), *length = kRecordLength);
  unsent = unsent.subspan(1);
  return 1;
}

int receive_record(const void* record, uint32_t length) {
  if (record) std::memcpy(received.emplace_back().data(), record, length);
  return 0;
}

Records random_records(int count) {
  std::mt19937 random;
  Records records(count);
  for (Record& record : records) {
    for (char& c : record) c = static_cast<char>('A' + random() % 26);
  }
  return records;
}

void standard_sort(Records& records) {
  std::ranges::stable_sort(records, [](const Record& a, const Record& b) {
    return std::memcmp(a.data(), b.data(), kKeyLength) < 0;
  });
}

double our_sort(const Records& input, const Records& expected) {
  const vaxkey_p key{ZARSORT_CHARACTERS, ZARSORT_ASCENDING, 0, kKeyLength};
  const sort_p request{0, send_record, receive_record, kRecordLength, 1, &key};
  feedback fb{};
  unsent = input;
  received.clear();
  const double seconds = seconds_for([&] { zarsort(&request, &fb); });
  require(fb.rc == ZAR_SUCCESS && received == expected, "the sort");
  return seconds;
}

}  // namespace

void sort_records(int records) {
  const Records random = random_records(records);
  Records ordered = random;
  standard_sort(ordered);
  const auto yardstick = [&] {
    Records copy = random;
    return seconds_for([&] { standard_sort(copy); });
  };
  const auto measure = [&](const char* order, const Records& input) {
    print_ratio(formatted("sort, %d %s records", records, order),
                "std::stable_sort of the random ones",
                compare(
                    3, [&] { return our_sort(input, ordered); }, yardstick),
                10);
  };
  measure("random", random);
  measure("ordered", ordered);
}

}  // namespace zar::bench
