#include "help.h"

#include <cstdio>

namespace zar::qxtape {

void show_help() {
  std::fputs(R"(Usage: qxtape VERB OBJECT [QUALIFIER=VALUE]...
       qxtape MAINT [TEST] [CONFIRM] [LOG=ALL|FAILED|SELECTED|N] [DATEFMT=PATTERN]
                    [DSQL=MODE] [PROFILE=USER] [VERB OBJECT [QUALIFIER=VALUE]...]

Maintains the tape catalogue. Without a verb it reads commands until EXIT.

  CREATE, REMOVE, ACTIVATE, DEACTIVATE   VOLUME
  CHECKIN, CHECKOUT, CLEAN, ERASE        VOLUME
  ADD, UPDATE, DELETE                    VOLUME, VOLSET or FILE
  EXPIRE, EXTEND, RETAIN                 VOLSET or FILE
  SCRATCH                                VOLSET
  SHOW                                   VOLUME, VOLSET, FILE or OPTIONS

A command that changes what is there needs VERIFY=(FIELD=VALUE,...), or VERIFY=N.
MAINT TEST tries a command and changes nothing.

  qxtape create volume volser=AB0001:10 media=lto9
  qxtape show volume volser=AB0001 detail
  qxtape checkout volume volser=AB0001 location=offsite verify=n
  qxtape update volume volser=AB0001:AB0005 'replace=(vendor=acme)' 'verify=(media=lto9)'
  qxtape maint test deactivate volume volser=AB0001:AB0010 verify=n

Exit status: 0 done; 1 not found, declined or failed verification; 2 anything worse,
a range with a rejected serial included.
)",
             stdout);
}

}  // namespace zar::qxtape
