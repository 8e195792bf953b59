/* Calls every runtime service from plain C, and names each answer that is not as expected. */
#include <stdio.h>
#include <string.h>
#include <threads.h>
#include <zar/zar.h>

static int failures;

static void check(int holds, const char* what) {
  if (holds) return;
  printf("failed: %s\n", what);
  ++failures;
}

#define CHECK(condition) check(condition, #condition)

static int begins(const char* field, const char* text) {
  return strncmp(field, text, strlen(text)) == 0;
}

static void messages(void) {
  feedback fb = {.fdbk = ZAR_STOI_OUT_OF_RANGE};
  CHECK(zarmsg(&fb) == ZAR_SUCCESS && begins(fb.msg, "The number is too large"));
  fb.fdbk = ZAR_SPAWN_FAILED;
  CHECK(zarcmsgp(&fb, 1, (uintptr_t)42) == ZAR_FATAL && strstr(fb.msg, "42"));
  CHECK(printError(ZAR_SPAWN_FAILED, 42) == 1);
  CHECK(zar_error(&fb, ZAR_STOI_NOT_A_DIGIT, 0) == ZAR_FATAL && fb.fdbk == ZAR_STOI_NOT_A_DIGIT);
}

static void logical_names(void) {
  const uint32_t attributes = ZAR_LNM_CASE_BLIND;
  const str_dsc table = {9, 1, 1, "LNM_TABLE"};
  const str_dsc name = {4, 1, 1, "ROOM"};
  char value[8] = "Hall 7";
  uint32_t length = 0;
  const item_list items[] = {{sizeof value, ZAR_ITEM_VALUE, value, &length}, {0}};
  CHECK(sys_crelnm(&attributes, &table, &name, 0, items) == ZAR_SYS_DONE);
  CHECK(sys_trnlnm(&attributes, &table, &name, 0, items) == ZAR_SYS_DONE && length == 6);
  CHECK(trnlog("room", value, sizeof value, 0) == ZAR_SUCCESS && begins(value, "Hall 7  "));
  CHECK(sys_dellnm(&attributes, &table, &name, 0, NULL) == ZAR_SYS_DONE);
  CHECK(trnlog("ROOM", value, sizeof value, 0) == ZAR_FATAL);

  OP_local options;
  CHECK(zaropts(&options) == ZAR_SUCCESS && begins(options.datefmt, "DD-MMM-YYYY"));
}

static void process(void) {
  uint32_t pid = 0;
  uint32_t length = 0;
  const item_list items[] = {{sizeof pid, ZAR_ITEM_PID, &pid, &length}, {0}};
  CHECK(sys_getjpiw(0, NULL, NULL, items, NULL, NULL) == ZAR_SYS_DONE && length == sizeof pid);

  feedback fb;
  sysdep_info info;
  CHECK(zarsysi(&info, &fb) == ZAR_SUCCESS && info.pid == pid);
}

static void conversions(void) {
  feedback fb;
  uint16_t number = 0;
  zarstoi_init();
  CHECK(zarstoi(&fb, "65535", ZARSTOI_UINT16, &number) == ZAR_SUCCESS && number == 65535);

  dsn_info name = {.style = ZARDSN_GENERATION, .gen = 12, .ver = 3, .base = "PAY"};
  CHECK(zardsn(&name, ZARDSN_BUILD) == ZAR_SUCCESS && begins(name.full, "PAY.G0012V03 "));
}

static void dates(void) {
  feedback fb;
  dt_handle handle = NULL;
  dt_date record = {.pattern = "MM/DD/YYYY", .from.date = 100060};
  CHECK(openmsg() == 1);
  CHECK(zardate(&handle, &fb, ZARDATE_OPEN, &record) == ZAR_SUCCESS);
  CHECK(zardate(&handle, &fb, ZARDATE_TO_PREFERRED, &record) == ZAR_SUCCESS);
  CHECK(strcmp(record.to.text, "02/29/2000 ") == 0);
  CHECK(zardate(&handle, &fb, ZARDATE_CLOSE, &record) == ZAR_SUCCESS && !handle);
  getCurDate(&record);
  CHECK(record.to.date > 100060 && !record.pattern);
}

static int is_posted_soon(const rqb* block) {
  const struct timespec pause = {.tv_nsec = 5000000};
  for (int tries = 0; tries < 6000 && block->state != ZAR_RQB_POSTED; ++tries) {
    thrd_sleep(&pause, NULL);
  }
  return block->state == ZAR_RQB_POSTED;
}

static void completion(void) {
  static rqb own = {0, ZAR_RQB_PENDING};
  static rqb timer = {0, ZAR_RQB_PENDING};
  static rqb child = {0, ZAR_RQB_PENDING};
  feedback fb;
  uint32_t pid = 0;
  CHECK(ApiPost(&own) == 0 && own.state == ZAR_RQB_POSTED);
  CHECK(zartimer(&fb, ZARTIMER_START, 99, &timer) == ZAR_SUCCESS && timer.state == ZAR_RQB_POSTED);
  CHECK(zarspawn(&fb, "true", NULL, &pid, NULL, &child) == ZAR_SUCCESS && is_posted_soon(&child));
}

int main(void) {
  messages();
  logical_names();
  process();
  conversions();
  dates();
  completion();
  return failures;
}
