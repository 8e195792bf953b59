#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>

#include "runtime/status.h"
#include "support/text.h"
#include "tests/display/file_size_limit.h"
#include "tests/support/site.h"
#include "zar/zarsort.h"

namespace zar::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Records = std::vector<std::string>;

constexpr vaxkey_p kFirstThree{ZARSORT_CHARACTERS, ZARSORT_ASCENDING, 0, 3};

// Keys of three digits that recur; then the record's number, which makes the lengths differ.
Records random_records(int count) {
  std::minstd_rand random(count);
  Records records;
  for (int number = 0; number < count; ++number) {
    records.push_back(formatted("%03d#%d", static_cast<int>(random() % 500), number));
  }
  return records;
}

class Sort : public testing::Test {
 protected:
  Sort() {
    current_ = this;
    fs::create_directory(work_);
    setenv("TMPDIR", work_.c_str(), 1);
  }
  ~Sort() override { unsetenv("TMPDIR"); }

  MessageCode sort(const Records& input, const std::vector<vaxkey_p>& keys = {kFirstThree}) {
    input_ = input;
    output_.clear();
    taken_ = end_calls_ = 0;
    const sort_p request{options_,   give, take, reclen_, static_cast<int16_t>(keys.size()),
                         keys.data()};
    feedback fb{};
    const uint32_t status = zarsort(&request, &fb);
    const bool completed = fb.fdbk == ZAR_SORT_COMPLETED;
    EXPECT_EQ(status, completed ? ZAR_SUCCESS : ZAR_FATAL);
    EXPECT_EQ(fb.rc, status);
    EXPECT_EQ(end_calls_, completed ? 1 : 0);
    EXPECT_THAT(work_files(), testing::IsEmpty());
    return fb.fdbk;
  }

  Records sorted(const Records& input, const std::vector<vaxkey_p>& keys = {kFirstThree}) {
    EXPECT_EQ(sort(input, keys), ZAR_SORT_COMPLETED);
    return output_;
  }

  // They have no names; the process's descriptors lead to them.
  std::vector<fs::path> work_files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
      std::error_code closed;
      if (fs::read_symlink(entry, closed).parent_path() == work_) files.push_back(entry);
    }
    return files;
  }

  const Site site_;
  const fs::path work_ = fs::canonical(site_.path()) / "work";
  uint32_t options_ = 0;
  int16_t reclen_ = 24;
  std::function<void()> at_end_of_input_ = [] {};

 private:
  static int give(void* record, uint16_t* length) {
    Sort& self = *current_;
    if (self.taken_ == std::ssize(self.input_)) {
      self.at_end_of_input_();
      return 0;
    }
    const std::string& next = self.input_.at(self.taken_++);
    next.copy(static_cast<char*>(record), self.reclen_);
    *length = static_cast<uint16_t>(next.size());
    return 1;
  }

  static int take(const void* record, uint32_t length) {
    Sort& self = *current_;
    if (record) {
      self.output_.emplace_back(static_cast<const char*>(record), length);
    } else {
      ++self.end_calls_;
    }
    return 0;
  }

  static inline Sort* current_;
  Records input_;
  Records output_;
  int taken_ = 0;
  int end_calls_ = 0;
};

TEST_F(Sort, AgreesWithAStableSortAcrossRunAndMergeBoundaries) {
  const auto key_less = [](auto& a, auto& b) { return a.compare(0, 3, b, 0, 3) < 0; };
  const auto key_equal = [](auto& a, auto& b) { return a.compare(0, 3, b, 0, 3) == 0; };
  for (const int count : {0, 1, 799, 800, 801, 1600, 1601, 2400, 3200, 3201, 8801}) {
    SCOPED_TRACE(count);
    const Records input = random_records(count);
    Records expected = input;
    std::stable_sort(expected.begin(), expected.end(), key_less);
    options_ = 0;
    EXPECT_EQ(sorted(input), expected);
    EXPECT_EQ(sorted(expected), expected);

    expected.erase(std::unique(expected.begin(), expected.end(), key_equal), expected.end());
    options_ = ZARSORT_DROP_DUPLICATES;
    EXPECT_EQ(sorted(input), expected);
  }
}

TEST_F(Sort, TheLongestRecordPassesThroughTheWorkFiles) {
  reclen_ = INT16_MAX;
  Records input = random_records(1601);
  input[900] = padded("999", INT16_MAX);
  EXPECT_EQ(sorted(input).back(), input[900]);
}

TEST_F(Sort, EachTypeOfKeyHasItsOrder) {
  const struct {
    int16_t type;
    Records rising;
  } kCases[] = {
      {ZARSORT_BYTES, {"\0\0\1"s, "\0\1\0"s, "\x7F\0\0"s, "\x80\0\0"s}},
      {ZARSORT_TEXT, {"A\0Z"s, "AB\0"s, "\x80\0\0"s}},
      {ZARSORT_ZONED, {"10\x20", "00\x25", "000", "009", "010"}},
      {ZARSORT_PACKED, {"\x10\x0D", "\x01\x2A", "\0\x0C"s, "\x01\x2F", "\x01\x3C", "\x99\x9C"}},
      {ZARSORT_PACKED, {"\0\0\0\0\0\0\0\0\0\x9C"s, "\x10\0\0\0\0\0\0\0\0\x0C"s}},
  };
  for (const auto& each : kCases) {
    const auto length = static_cast<int16_t>(each.rising[0].size());
    const Records falling(each.rising.rbegin(), each.rising.rend());
    EXPECT_EQ(sorted(falling, {{each.type, ZARSORT_ASCENDING, 0, length}}), each.rising);
    EXPECT_EQ(sorted(each.rising, {{each.type, -1, 0, length}}), falling);
  }
}

TEST_F(Sort, KeysThatAreSpeltDifferentlyCanBeDuplicates) {
  const std::pair<int16_t, Records> kCases[] = {{ZARSORT_TEXT, {"\0\0"s, "\0B"s}},
                                                {ZARSORT_PACKED, {"\x01\x2F", "\x01\x2C"}},
                                                {ZARSORT_PACKED, {"\0\x0C"s, "\0\x0D"s}}};
  options_ = ZARSORT_DROP_DUPLICATES;
  for (const auto& [type, equal] : kCases) {
    EXPECT_EQ(sorted(equal, {{type, ZARSORT_ASCENDING, 0, 2}}), Records{equal[0]});
  }
}

TEST_F(Sort, ASecondKeyDecidesOnlyAmongEqualFirstKeys) {
  EXPECT_EQ(
      sorted({"A2", "A1 first", "B1", "A1 second", "B2"},
             {{ZARSORT_ZONED, ZARSORT_ASCENDING, 1, 1}, {ZARSORT_TEXT, ZARSORT_DESCENDING, 0, 1}}),
      (Records{"B1", "A1 first", "A1 second", "B2", "A2"}));
}

TEST_F(Sort, ABadRequestOrRecordFails) {
  EXPECT_EQ(sort({"abc"}, {}), ZAR_SORT_INVALID_REQUEST);
  EXPECT_EQ(sort({"abc"}, {kFirstThree, {ZARSORT_TEXT, 0, -1, 1}}), ZAR_SORT_INVALID_REQUEST);
  EXPECT_EQ(sort({"abc"}, {{ZARSORT_TEXT, 0, 0, -1}}), ZAR_SORT_INVALID_REQUEST);
  EXPECT_EQ(sort({"abc", std::string(reclen_ + 1, 'x')}), ZAR_SORT_INVALID_RECORD);
}

TEST_F(Sort, AKeyOutsideItsRecordEndsTheProcess) {
  EXPECT_EXIT(sort({"abc", "ab"}), testing::ExitedWithCode(255),
              "\nZARSORT: Control Field outside current record length\n"
              "key->ofs = 0, key->len = 3, vlen = 2\n");
}

TEST_F(Sort, WorkFilesAreNamelessAndPrivate) {
  std::vector<fs::perms> modes;
  at_end_of_input_ = [&] {
    EXPECT_TRUE(fs::is_empty(work_));
    for (const fs::path& file : work_files()) modes.push_back(fs::status(file).permissions());
  };
  sorted(random_records(801));
  EXPECT_EQ(modes, std::vector(2, fs::perms::owner_read | fs::perms::owner_write));
}

TEST_F(Sort, AWorkFileThatCannotBeCreatedFailsTheSort) {
  at_end_of_input_ = [&] { fs::remove(work_); };
  EXPECT_EQ(sort(random_records(1601)), ZAR_SORT_WORK_FILE_FAILED);
  EXPECT_EQ(sort({"abc"}), ZAR_SORT_INCOMPLETE);
}

// A run takes 22,404 bytes. The fuller file holds three of the five, and after two passes four.
TEST_F(Sort, AFullDiskFailsTheSortWhileDistributingOrMerging) {
  const Records five_runs(4000, std::string(reclen_, 'x'));
  for (const rlim_t room : {1'000, 80'000}) {
    const FileSizeLimit full_disk(room);
    EXPECT_EQ(sort(five_runs), ZAR_SORT_WORK_FILE_FAILED);
  }
}

TEST_F(Sort, TheCountCheckNoticesRecordsLostFromAWorkFile) {
  at_end_of_input_ = [&] { fs::resize_file(work_files().front(), 0); };
  EXPECT_EQ(sort(Records(4000, std::string(reclen_, 'x'))), ZAR_SORT_INCOMPLETE);
}

}  // namespace
}  // namespace zar::test
