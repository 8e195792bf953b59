/* How a console server calls the library, for one request from the command line:
 *
 *   console_request SELECT VOLUME VOLSER=AB0001
 *   console_request DEFINE VCD 'FILENAME=PAY*.DAT' 'CPROGRAM=*' SCHEDULE=WEEKLY
 *   console_request CYCLE VAULT SHIPPING=Y
 *
 * QXRGLBL0000 and QX_ZAR_ROOT must name the installation and its tape/data. */
#define _POSIX_C_SOURCE 200809L

#include <pwd.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <zar/zar.h>

enum { DONE = 0, REFUSED = 1, MISUSED = 2 };

struct route {
  const char* verb; /* NULL for any */
  const char* object;
  int (*entry)(KPDDAT* request);
};

static const struct route routes[] = {
    {"SELECT", "OPTIONS", OPTION_Select}, {"SELECT", "VOLUME", VOLUME_Select},
    {"SELECT", "VOLSET", VOLSET_Select},  {"SELECT", "FILE", FILE_Select},
    {"SELECT", "VCD", VCD_Select},        {NULL, "VCD", vcd_api},
    {"CYCLE", "VAULT", vault_start},      {"COMMIT", "VAULT", vault_commit},
    {"LIST", "VAULT", vault_display},     {"UNVAULT", "VAULT", container_unvault},
};

static int same(const char* a, const char* b) { return strcmp(a, b) == 0; }

static const struct route* route_of(const KPDDAT* request) {
  for (size_t i = 0; i < sizeof routes / sizeof *routes; ++i) {
    const struct route* route = &routes[i];
    if (same(route->object, request->object) && (!route->verb || same(route->verb, request->verb)))
      return route;
  }
  return NULL;
}

/* A text that does not fit is refused, not cut: the rest might name something else. */
static int store(char* field, size_t width, const char* text, size_t length) {
  if (length >= width) return 0;
  memcpy(field, text, length);
  return 1;
}

#define STORE(field, text) store(field, sizeof(field), text, strlen(text))

static int store_column(KPDDAT* request, int column, const char* argument) {
  const char* sign = strchr(argument, '=');
  return sign &&
         store(request->colname[column], sizeof request->colname[column], argument,
               (size_t)(sign - argument)) &&
         STORE(request->colop[column], "=") && STORE(request->colval[column], sign + 1);
}

static int store_arguments(KPDDAT* request, int count, char** arguments) {
  const int columns = count - 2;
  if (columns < 0 || columns > KPD_MOST_COLUMNS) return 0;
  snprintf(request->ncols, sizeof request->ncols, "%d", columns);
  for (int i = 0; i < columns; ++i) {
    if (!store_column(request, i, arguments[i + 2])) return 0;
  }
  return STORE(request->verb, arguments[0]) && STORE(request->object, arguments[1]);
}

static int store_identity(KPDDAT* request) {
  const struct passwd* account = getpwuid(geteuid());
  return account && STORE(request->user, account->pw_name) &&
         gethostname(request->node, sizeof request->node - 1) == 0;
}

static int serve(KPDDAT* request, const struct route* route) {
  TABLE_Init();
  if (CONNECT_Auth(request) != 0 || TAPE_ValidateSecurity(request) != 0) return REFUSED;
  if (same(request->object, "VAULT") && checkVaultStatus(request) != 0) return REFUSED;
  return route->entry(request);
}

/* Without an output handle, a selection answers its first row into the request. */
static void print_answer(KPDDAT* request) {
  for (int i = 0; i < getNbrCols(request); ++i) {
    if (request->colval[i][0]) printf("%-10s %s\n", request->colname[i], request->colval[i]);
  }
}

int main(int argc, char** argv) {
  static KPDDAT request;
  const struct route* route =
      store_arguments(&request, argc - 1, argv + 1) ? route_of(&request) : NULL;
  if (!route) {
    fputs(
        "usage: console_request SELECT OPTIONS|VOLUME|VOLSET|FILE|VCD [NAME=value...]\n"
        "       console_request DEFINE|ALTER|DELETE|LIST VCD NAME=value...\n"
        "       console_request CYCLE|COMMIT|LIST|UNVAULT VAULT [NAME=value...]\n",
        stderr);
    return MISUSED;
  }
  if (!store_identity(&request)) {
    fputs("console_request: cannot tell the user or the node\n", stderr);
    return REFUSED;
  }

  const int result = serve(&request, route);
  if (result != DONE) {
    fprintf(stderr, "console_request: %s %s was not done; see also tape/log/messages.log\n",
            request.verb, request.object);
  } else if (same(request.verb, "SELECT")) {
    print_answer(&request);
  }
  CloseZardb();
  return result;
}
