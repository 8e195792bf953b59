/* Vault management: which volume sets are kept off site, in which vault and in which slot.
 *
 * A rotation is CYCLE, which plans moves, COMMIT, which records them, and LIST, which prints what
 * to carry. Call checkVaultStatus before each of them and before UNVAULT; they do not call it.
 *
 * Each call takes a console request and returns 0 for done and 1 for refused or failed. What goes
 * wrong is written to the message log. The four commands close the shared connection at their end.
 * A flag is a column whose value begins with 'Y'. Of two columns with one name the first counts.
 * Reports go to tape/vault_repts.
 */
#ifndef ZAR_VAULT_H
#define ZAR_VAULT_H

#include "zar/kpddat.h"

/* Whether the request's verb may run now. It may not while another command is running, which is
 * told on standard error, nor while an earlier step of the rotation is outstanding. */
ZAR_API int checkVaultStatus(KPDDAT* request);

/* CYCLE: drops the last plan, picks volume sets by the descriptors and plans their moves. The flag
 * SHIPPING prints the plan; SIMULATE prints it and drops it again. Returns 0 also when some set was
 * left out or a report not made, and 1 when a plan could not be dropped. */
ZAR_API int vault_start(KPDDAT* request);

/* COMMIT: carries out each planned move, whole or not at all, and runs the program vault_exit, if
 * there is one along PATH, for each volume moved. Returns 0 also when some move failed; that move
 * stays planned. */
ZAR_API int vault_commit(KPDDAT* request);

/* LIST: prints the lists whose flags are given, SHIPPING, RECEIVING and INVENTORY, for each vault
 * that an ID column names, or for all without one or with ID=*. Returns 0 also when a list could
 * not be printed; its moves then still count as not listed. */
ZAR_API int vault_display(KPDDAT* request);

/* UNVAULT: frees the slots of the set that the column VOLSET names, which it upper-cases in place,
 * and checks its volumes in. Cycles pass over the set until another program changes it. */
ZAR_API int container_unvault(KPDDAT* request);

#endif
