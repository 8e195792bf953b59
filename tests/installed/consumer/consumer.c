/* Prints how many volumes the catalogue has. */
#include <stdio.h>
#include <zar/zar.h>

int main(void) {
  void* db = NULL;
  void* cursor = NULL;
  feedback fb;
  int32_t volumes = -1;

  if (zardb(&db, &fb, _ZAMDB_OPEN, "ZARDB", "CONSUMER") == ZAR_SUCCESS &&
      zardb(&db, &fb, _ZAMDB_OPEN_CURSOR, &cursor, _ZAMDB_SELECT, "COUNT(*)", _ZAMDB_FROM,
            "qx_zar.zar_vol", _ZAMDB_END) == ZAR_SUCCESS &&
      zardb(&db, &fb, _ZAMDB_FETCH, &cursor, _ZAMDB_HOST_VAR, &volumes, _ZAMDB_END) ==
          ZAR_SUCCESS) {
    printf("%d volumes\n", volumes);
  } else {
    fprintf(stderr, "%.80s\n", fb.msg);
  }
  return zardb(&db, &fb, _ZAMDB_CLOSE, "ZARDB") != ZAR_SUCCESS || volumes < 0;
}
