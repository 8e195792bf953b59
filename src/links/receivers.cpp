#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "links/link.h"
#include "links/outcome.h"
#include "qx/common.h"
#include "support/guarded.h"
#include "zar/nodes.h"

namespace zar::links {
namespace {

constexpr int32_t kFailed = -1;

// Receivers may start between one inquiry and the next, but the list is not chased for ever.
constexpr int kMostInquiries = 3;

using Entries = std::vector<orv_entry>;

std::string node_pattern(const gwbkq_request& request) {
  const std::string_view pattern = trimmed(request.node_pattern);
  return std::string(pattern.empty() ? text_of(qx_nodename()) : pattern)
      .substr(0, sizeof request.node_pattern - 1);
}

orv_id inquiry_identity(const gwbkq_request& request) {
  orv_id id{};
  const std::string node = node_pattern(request);
  const bool wildcard = !is_blank(request.node_pattern) && node.find_first_of("*.[") != node.npos;
  assign_terminated(id.node, wildcard ? std::string(sizeof id.node, '*') : node);

  std::string name(trimmed(request.receiver_pattern));
  if (name.ends_with('*')) name.resize(sizeof id.name, '*');
  assign_terminated(id.name, name);
  return id;
}

// The entries that the chain reaches, which only ever leads onwards.
Entries chained(const Entries& buffer) {
  Entries entries;
  for (size_t place = 0; place < buffer.size();) {
    entries.push_back(buffer[place]);
    const size_t next = buffer[place].next / sizeof(orv_entry);
    if (next <= place) break;
    place = next;
  }
  return entries;
}

Status inquire_all(Link& link, Entries& entries) {
  Entries buffer(1);
  for (int inquiry = 1;; ++inquiry) {
    ZAR_TRY(link.inquire(buffer));
    if (link.receivers_found() <= buffer.size() || inquiry == kMostInquiries) break;
    buffer.assign(link.receivers_found(), {});
  }
  if (link.receivers_found() > 0) entries = chained(buffer);
  return ZAR_SUCCESS;
}

// What a block holds is believed only if it points to itself.
bool is_open(const gwbkq_request& request) { return request.self == &request; }

void close_listing(gwbkq_request& request) {
  if (is_open(request)) delete static_cast<Entries*>(request.list);
  request.self = nullptr;
  request.list = request.position = nullptr;
  request.count = 0;
}

void set_result(gwbkq_request& request, const orv_entry& entry) {
  assign_terminated(request.receiver, name_of(entry.id));
  assign_terminated(request.node, node_of(entry.id));
}

void open_listing(gwbkq_request& request, Entries entries) {
  set_result(request, entries.front());
  request.self = &request;
  request.count = static_cast<int32_t>(entries.size());
  if (entries.size() == 1) return;
  auto list = std::make_unique<Entries>(std::move(entries));
  request.position = list->data();
  request.list = list.release();
}

Status first(gwbkq_request& request, feedback& fb) {
  close_listing(request);
  Link link(Logging::kInformation, PartialAnswer::kWillDo);
  link.address(inquiry_identity(request));
  Entries entries;
  if (!ok(link.open(formatted("GWBKQ_%d", getpid()))) || !ok(inquire_all(link, entries))) {
    fb = link.fb();
    return fb.rc;
  }

  // Node names are told apart without regard to case, as the communications layer does.
  const std::string pattern = node_pattern(request);
  std::erase_if(entries, [&](const orv_entry& entry) {
    return fnmatch(pattern.c_str(), std::string(node_of(entry.id)).c_str(), FNM_CASEFOLD) != 0;
  });
  if (entries.empty()) return fail(fb, ZAR_ERROR, ZAR_NODES_NONE_FOUND);
  open_listing(request, std::move(entries));
  return ZAR_SUCCESS;
}

Status next(gwbkq_request& request, feedback& fb) {
  if (!is_open(request)) return fail(fb, ZAR_ERROR, ZAR_NODES_NOT_STARTED);
  const auto* list = static_cast<Entries*>(request.list);
  auto* position = static_cast<orv_entry*>(request.position);
  if (!list || !position || position == &list->back()) {
    return fail(fb, ZAR_ERROR, ZAR_NODES_NO_MORE);
  }
  request.position = ++position;
  set_result(request, *position);
  return ZAR_SUCCESS;
}

Status perform(gwbkq_request& request, feedback& fb) {
  switch (request.op) {
    case GWBKQ_FIRST: return first(request, fb);
    case GWBKQ_NEXT: return next(request, fb);
    case GWBKQ_END: close_listing(request); return ZAR_SUCCESS;
    default: return fail(fb, ZAR_ERROR, ZAR_NODES_INVALID_OPERATION);
  }
}

}  // namespace
}  // namespace zar::links

int32_t GwBkq_Nodes(gwbkq_request* request) {
  using namespace zar;
  using namespace zar::links;
  feedback fb{};
  const Status status = guarded([&] { return fail(fb, ZAR_ERROR, ZAR_NODES_NO_MEMORY); },
                                [&] { return perform(*request, fb); });
  if (!ok(status)) close_listing(*request);
  assign_terminated(request->text, terminated(fb.msg));
  request->code = fb.fdbk;
  return request->status = ok(status) ? 0 : kFailed;
}
