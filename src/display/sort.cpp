#include <algorithm>
#include <array>
#include <vector>

#include "display/sort_key.h"
#include "display/work_file.h"
#include "support/guarded.h"
#include "zar/zarsort.h"

namespace zar {
namespace {

constexpr size_t kRunLimit = 800;

struct KeyedRecord {
  std::string key;
  std::string record;
};

// Runs go to the two files in turn, so the first always holds the earlier of every two.
struct WorkPair {
  explicit WorkPair(MessageCode when_not_created)
      : files{WorkFile(when_not_created), WorkFile(when_not_created)} {}

  WorkFile& begin_run() {
    WorkFile& file = files[runs++ % 2];
    file.begin_run();
    return file;
  }

  void rewind() {
    for (WorkFile& file : files) file.rewind();
  }

  std::array<WorkFile, 2> files;
  size_t runs = 0;
};

// The front of a run that is being merged.
class RunReader {
 public:
  RunReader(WorkFile& file, const SortKey& sort_key)
      : file_(file), sort_key_(sort_key), key_(sort_key.length(), '\0') {
    advance();
  }

  explicit operator bool() const { return record_.has_value(); }
  std::string_view key() const { return key_; }
  std::string_view record() const { return *record_; }

  void advance() {
    record_ = file_.read();
    if (record_) sort_key_.build(*record_, key_.data());
  }

 private:
  WorkFile& file_;
  const SortKey& sort_key_;
  std::optional<std::string_view> record_;
  std::string key_;
};

class Sort {
 public:
  explicit Sort(const sort_p& request)
      : request_(request), key_({request.tp_keys, static_cast<size_t>(request.tp_keycnt)}) {}

  void run() {
    sort_and_deliver();
    if (rec_in_ != rec_out_ + dups_found_) throw SortFailure{ZAR_SORT_INCOMPLETE};
    request_.tp_e35(nullptr, 0);
  }

 private:
  void sort_and_deliver() {
    WorkPair work(ZAR_SORT_INCOMPLETE);
    distribute(work);
    if (work.runs == 0) return;
    while (work.runs > 2) work = merge_pass(work);
    work.rewind();
    merge_two_runs(work, [&](const RunReader& from) { deliver(from.key(), from.record()); });
  }

  // Input that is all one run is delivered from memory instead.
  void distribute(WorkPair& work) {
    std::vector<KeyedRecord> run;
    for (std::optional<KeyedRecord> next = take_record(); next;) {
      run.clear();
      for (; next && run.size() < kRunLimit; next = take_record()) run.push_back(std::move(*next));
      std::ranges::stable_sort(run, {}, &KeyedRecord::key);
      if (!next && work.runs == 0) {
        for (const KeyedRecord& each : run) deliver(each.key, each.record);
      } else {
        WorkFile& file = work.begin_run();
        for (const KeyedRecord& each : run) file.write(each.record);
      }
    }
  }

  std::optional<KeyedRecord> take_record() {
    uint16_t length = 0;
    if (!request_.tp_e15(input_.data(), &length)) return std::nullopt;
    if (length > input_.size()) throw SortFailure{ZAR_SORT_INVALID_RECORD};
    KeyedRecord taken{std::string(key_.length(), '\0'), input_.substr(0, length)};
    key_.build(taken.record, taken.key.data());
    if (length == 0) throw SortFailure{ZAR_SORT_INVALID_RECORD};
    ++rec_in_;
    return taken;
  }

  WorkPair merge_pass(WorkPair& from) const {
    WorkPair to(ZAR_SORT_WORK_FILE_FAILED);
    from.rewind();
    while (2 * to.runs < from.runs) {
      WorkFile& file = to.begin_run();
      merge_two_runs(from, [&](const RunReader& reader) { file.write(reader.record()); });
    }
    return to;
  }

  template <class Output>
  void merge_two_runs(WorkPair& from, Output output) const {
    RunReader earlier(from.files[0], key_);
    RunReader later(from.files[1], key_);
    while (earlier || later) {
      RunReader& next = !later || (earlier && earlier.key() <= later.key()) ? earlier : later;
      output(next);
      next.advance();
    }
  }

  void deliver(std::string_view key, std::string_view record) {
    if (request_.tp_options & ZARSORT_DROP_DUPLICATES) {
      if (last_key_ == key) {
        ++dups_found_;
        return;
      }
      last_key_ = key;
    }
    ++rec_out_;
    request_.tp_e35(record.data(), static_cast<uint32_t>(record.size()));
  }

  const sort_p request_;
  const SortKey key_;
  std::string input_ = std::string(request_.tp_reclen, '\0');
  std::optional<std::string> last_key_;
  size_t rec_in_ = 0;
  size_t rec_out_ = 0;
  size_t dups_found_ = 0;
};

bool is_valid(const sort_p* request) {
  if (!request || !request->tp_e15 || !request->tp_e35 || !request->tp_keys) return false;
  const auto negative = [](const vaxkey_p& key) {
    return key.tsk_offset < 0 || key.tsk_length < 0;
  };
  return request->tp_reclen > 0 && request->tp_keycnt > 0 &&
         std::none_of(request->tp_keys, request->tp_keys + request->tp_keycnt, negative);
}

MessageCode sort_api(const sort_p* request) {
  if (!is_valid(request)) return ZAR_SORT_INVALID_REQUEST;
  Sort sort(*request);
  try {
    sort.run();
    return ZAR_SORT_COMPLETED;
  } catch (const SortFailure& failure) {
    return failure.code;
  } catch (const std::bad_alloc&) {
    return ZAR_SORT_NO_MEMORY_FOR_RUN;
  }
}

}  // namespace
}  // namespace zar

uint32_t zarsort(const sort_p* request, feedback* fb) {
  fb->fdbk = zar::guarded(ZAR_SORT_NO_MEMORY, [&] { return zar::sort_api(request); });
  fb->rc = zar::status_of(fb->fdbk);
  zarmsg(fb);
  return fb->rc;
}
