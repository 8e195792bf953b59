/* Asks both access checks whether OPER1 may read, and prints their answers. */
#include <stdio.h>
#include <zar/zar.h>

static const char* answer(int granted) { return granted ? "granted" : "refused"; }

int main(void) {
  void* profile = NULL;
  feedback fb;
  const int may_list =
      zarsecurity(&profile, &fb, ZARSECURITY_OPEN, "OPER1") == ZAR_SUCCESS &&
      zarsecurity(&profile, &fb, ZARSECURITY_CHECK, "LIST VOLUME") == ZAR_SUCCESS &&
      fb.fdbk == ZARSECURITY_GRANTED;
  const int may_read = hdr1_sec("PAY.DAT", "OPER1", HDR1_READ) == 0;
  printf("%s %s\n", answer(may_list), answer(may_read));
  return zarsecurity(&profile, &fb, ZARSECURITY_CLOSE, "OPER1") != ZAR_SUCCESS;
}
