#include "zar/zargpa.h"

#include <utility>

#include "db/errors.h"
#include "db/handle.h"
#include "db/record_service.h"
#include "runtime/arguments.h"
#include "runtime/numbers.h"
#include "support/guarded.h"

namespace zar {
namespace {

constexpr const char* kRequestNames[] = {"ADD", "GET", "GET_NEXT", "PUT"};

// The arguments of one call; which of them are there depends on the request.
struct RecordRequest {
  RecordRequest(int32_t request, Arguments& arguments)
      : code(request), table_nbr(arguments.next<int32_t>()) {
    if (selects()) read_selection(arguments);
    if (code == _ZAMGPA_GET_NEXT) cursor.sqlreq_pp = arguments.next<void**>();
    data_p = arguments.next<void*>();
    if (code != _ZAMGPA_GET) return;
    cursor.cursor_mode = arguments.next<int32_t>();
    if (cursor.cursor_mode != ZARGPA_SINGLE_FETCH) cursor.sqlreq_pp = arguments.next<void**>();
  }
  RecordRequest(const RecordRequest&) = delete;

  bool selects() const { return code == _ZAMGPA_GET || code == _ZAMGPA_PUT; }

  void read_selection(Arguments& arguments) {
    which.by_type = arguments.next<int32_t>();
    if (which.by_type == ZARGPA_BY_KEY) {
      key = {arguments.next<int32_t>(), arguments.next<const void*>()};
    } else {
      which.where_data.where_p = arguments.next_text().data();
    }
  }

  int32_t code;
  int32_t table_nbr;
  void* data_p = nullptr;
  key_data key{};
  cursor_data cursor{};
  getput_data which{0, {&key}, &cursor};
};

void trace_selection(const Trace& trace, const char* name, const RecordRequest& request) {
  trace("_ZAMGPA_%s: getput_data.by_type = %d\n", name, request.which.by_type);
  if (request.which.by_type == ZARGPA_BY_KEY) {
    trace("_ZAMGPA_%s: key_data.which_key = %d\n", name, request.key.which_key);
    trace("_ZAMGPA_%s: key_data.key_p = %zX\n", name, bits(request.key.key_p));
  } else {
    trace("_ZAMGPA_%s: getput_data.where_data.where_p = %s\n", name,
          request.which.where_data.where_p);
  }
}

void trace_request(const Trace& trace, const RecordRequest& request) {
  const char* name = kRequestNames[request.code - _ZAMGPA_ADD];
  trace("\n_ZAMGPA_%s: table_nbr = %d\n", name, request.table_nbr);
  if (void** cursor_pp = request.cursor.sqlreq_pp; cursor_pp && request.code == _ZAMGPA_GET_NEXT) {
    trace("_ZAMGPA_%s: sqlreq_pp = %zX\n", name, bits(cursor_pp));
    trace("_ZAMGPA_%s: *sqlreq_pp = %zX\n", name, bits(*cursor_pp));
  }
  trace("_ZAMGPA_%s: data_p = %zX\n", name, bits(request.data_p));
  if (request.selects()) trace_selection(trace, name, request);
}

Status carry_out(void** handle_pp, feedback& fb, const RecordRequest& request) {
  if (request.table_nbr < ZARGPA_VOLSET || request.table_nbr > ZARGPA_FILE) return ZAR_FATAL;
  const RecordService service(handle_pp, fb, static_cast<zargpa_table>(request.table_nbr));
  switch (request.code) {
    case _ZAMGPA_ADD: return service.add(request.data_p);
    case _ZAMGPA_GET: return service.get(request.data_p, request.which);
    case _ZAMGPA_GET_NEXT: return service.get_next(request.data_p, request.cursor.sqlreq_pp);
    default: return service.put(request.data_p, request.which);
  }
}

Status dispatch(void** handle_pp, feedback& fb, int32_t code, Arguments arguments) {
  DbHandle* handle = DbHandle::at(handle_pp);
  if (!handle) return fail_aloud(fb, ZAR_DB_INVALID_HANDLE);
  handle->trace("\nZARGPA: db_handle_pp = %zX", bits(handle_pp));
  handle->trace("\nZARGPA: db_handle_p = %zX", bits(handle));
  handle->trace("\nZARGPA: db_handle_p->calling_pgm = %s\n", handle->calling_pgm.c_str());
  if (code < _ZAMGPA_ADD || code > _ZAMGPA_PUT) return ZAR_FATAL;

  const RecordRequest request(code, arguments);
  trace_request(handle->trace, request);
  std::string caller = std::exchange(handle->calling_pgm, "ZARGPA  ");
  const Status status = carry_out(handle_pp, fb, request);
  handle->calling_pgm = std::move(caller);
  return status;
}

template <auto Operation>
int32_t on_table(void** handle_pp, feedback* fb, zargpa_table table, const auto&... arguments) {
  return static_cast<int32_t>(fb ? (RecordService(handle_pp, *fb, table).*Operation)(arguments...)
                                 : fail_without_feedback());
}

std::optional<MessageArgument> argument_at(const void* param, char type) {
  switch (param ? type : ' ') {
    case 'C': return static_cast<const char*>(param);
    case 'L': return load<int32_t>(param);
    case 'S': return load<int16_t>(param);
    default: return std::nullopt;
  }
}

}  // namespace
}  // namespace zar

using namespace zar;

int32_t zargpa(void** handle_pp, feedback* fb, int32_t request, ...) {
  va_list arguments;
  va_start(arguments, request);
  const Status status =
      fb ? dispatch(handle_pp, *fb, request, Arguments(arguments)) : fail_without_feedback();
  va_end(arguments);
  return static_cast<int32_t>(status);
}

int32_t zargpa_add_volset(void** handle_pp, feedback* fb, const VS_local* record) {
  return on_table<&RecordService::add>(handle_pp, fb, ZARGPA_VOLSET, record);
}

int32_t zargpa_add_volume(void** handle_pp, feedback* fb, const VL_local* record) {
  return on_table<&RecordService::add>(handle_pp, fb, ZARGPA_VOLUME, record);
}

int32_t zargpa_add_file(void** handle_pp, feedback* fb, const FL_local* record) {
  return on_table<&RecordService::add>(handle_pp, fb, ZARGPA_FILE, record);
}

int32_t zargpa_get_volset(void** handle_pp, feedback* fb, VS_local* record,
                          const getput_data* which) {
  return on_table<&RecordService::get>(handle_pp, fb, ZARGPA_VOLSET, record, *which);
}

int32_t zargpa_get_volume(void** handle_pp, feedback* fb, VL_local* record,
                          const getput_data* which) {
  return on_table<&RecordService::get>(handle_pp, fb, ZARGPA_VOLUME, record, *which);
}

int32_t zargpa_get_file(void** handle_pp, feedback* fb, FL_local* record,
                        const getput_data* which) {
  return on_table<&RecordService::get>(handle_pp, fb, ZARGPA_FILE, record, *which);
}

int32_t zargpa_getnxt_volset(void** handle_pp, feedback* fb, VS_local* record, void** sqlreq_pp) {
  return on_table<&RecordService::get_next>(handle_pp, fb, ZARGPA_VOLSET, record, sqlreq_pp);
}

int32_t zargpa_getnxt_volume(void** handle_pp, feedback* fb, VL_local* record, void** sqlreq_pp) {
  return on_table<&RecordService::get_next>(handle_pp, fb, ZARGPA_VOLUME, record, sqlreq_pp);
}

int32_t zargpa_getnxt_file(void** handle_pp, feedback* fb, FL_local* record, void** sqlreq_pp) {
  return on_table<&RecordService::get_next>(handle_pp, fb, ZARGPA_FILE, record, sqlreq_pp);
}

int32_t zargpa_put_volset(void** handle_pp, feedback* fb, const VS_local* record,
                          const getput_data* which) {
  return on_table<&RecordService::put>(handle_pp, fb, ZARGPA_VOLSET, record, *which);
}

int32_t zargpa_put_volume(void** handle_pp, feedback* fb, const VL_local* record,
                          const getput_data* which) {
  return on_table<&RecordService::put>(handle_pp, fb, ZARGPA_VOLUME, record, *which);
}

int32_t zargpa_put_file(void** handle_pp, feedback* fb, const FL_local* record,
                        const getput_data* which) {
  return on_table<&RecordService::put>(handle_pp, fb, ZARGPA_FILE, record, *which);
}

void zargpa_callmsg(feedback* fb, const void* param, char type) {
  const auto argument = argument_at(param, type);
  if (!ok(zarmsg(fb)) || !argument) return;
  guarded(ZAR_FATAL, [&] { return set_outcome(*fb, fb->rc, fb->fdbk, {*argument}); });
}
