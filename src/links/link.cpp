#include "links/link.h"

#include "links/outcome.h"
#include "support/guarded.h"

namespace zar::links {
namespace {

std::string_view without_fill(Field field) { return trimmed(field.first(field.size() - 1)); }

template <class T>
uint32_t size_of(std::span<T> area) {
  return static_cast<uint32_t>(area.size_bytes());
}

}  // namespace

std::string_view node_of(const orv_id& id) { return without_fill(id.node); }

std::string_view name_of(const orv_id& id) { return without_fill(id.name); }

Link::~Link() {
  if (!open_) return;
  OrvTerm(&block_, &own_, ORV_AT_ONCE, 0, 0, 0, 0);
  guarded(ZAR_FATAL, [&] { return check(); });
}

Status Link::open(std::string_view name) {
  assign_terminated(own_.name, name);
  OrvInit(&block_, &own_, ORV_AT_ONCE, 0, 0, 0, 0);
  ZAR_TRY(check());
  own_ = block_.id;
  open_ = true;
  return ZAR_SUCCESS;
}

Status Link::inquire(std::span<orv_entry> entries) {
  OrvInqy(&block_, &own_, &peer_, entries.data(), size_of(entries), ORV_AT_ONCE, 0, 0, 0, 0);
  return check();
}

Status Link::post_receive(std::span<char> reply) {
  reply_ = pending_block();
  OrvRecv(&block_, &own_, &peer_, reply.data(), size_of(reply), ORV_POST_RECEIVE, &reply_, 0, 0, 0,
          0, 0);
  return check();
}

Status Link::send(std::span<const char> packet) {
  OrvSend(&block_, &own_, &peer_, packet.data(), size_of(packet), ORV_AT_ONCE, 0, 0, 0, 0, 0);
  return check();
}

Status Link::converse(std::span<const char> packet, std::span<char> reply) {
  reply_ = pending_block();
  OrvConv(&block_, &own_, &peer_, packet.data(), size_of(packet), reply.data(), size_of(reply),
          ORV_POST_CONVERSATION, &reply_, 0, ORV_START, 0, 0, 0);
  return check();
}

void Link::cancel_receive() {
  OrvCancel(&block_, &own_, &peer_, ORV_AT_ONCE, 0, 0, ORV_CANCEL_RECEIVE, 0, 0, 0);
}

void Link::cancel_conversation(std::span<const char> packet, std::span<char> reply) {
  OrvConv(&block_, &own_, &peer_, packet.data(), size_of(packet), reply.data(), size_of(reply),
          ORV_AT_ONCE, nullptr, 0, ORV_CANCEL_CONVERSATION, 0, 0, 0);
}

void Link::wait(orv_rqb& interruption) {
  orv_rqb* const blocks[] = {&reply_, &interruption, nullptr};
  while (!has_reply() && interruption.state != ORV_COMPLETED) APICHECK(blocks, 1, 0);
}

Status Link::check() {
  if (block_.outcome == ORV_SUCCESS) return ZAR_SUCCESS;
  const Status status = describe_failure();
  if (logging_ == Logging::kInformation) log_info(terminated(fb_.msg));
  if (logging_ == Logging::kError) log_error(terminated(fb_.msg));

  const bool partial = block_.outcome == ORV_FAILURE && block_.reason == ORV_PARTIAL_ANSWER;
  return partial && partial_ == PartialAnswer::kWillDo ? ZAR_SUCCESS : status;
}

Status Link::describe_failure() {
  const MessageArguments numbers = {block_.outcome, block_.reason, block_.detail};
  if (block_.outcome == ORV_NOT_INITIALISED) return fail(fb_, ZAR_ERROR, ZAR_COMM_NOT_INITIALISED);
  if (block_.outcome != ORV_FAILURE) return fail(fb_, ZAR_FATAL, ZAR_COMM_UNKNOWN_CLASS, numbers);
  switch (block_.reason) {
    case ORV_NO_RECEIVER:
      return fail(fb_, ZAR_ERROR, ZAR_COMM_NO_RECEIVER, {node_of(peer_), name_of(peer_)});
    case ORV_NAME_IN_USE: return fail(fb_, ZAR_ERROR, ZAR_COMM_NAME_IN_USE);
    default: return fail(fb_, ZAR_FATAL, ZAR_COMM_FAILED, numbers);
  }
}

}  // namespace zar::links
