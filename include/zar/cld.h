/* The rows of which a command's definition is made.
 *
 * The parser reads them in place, and neither changes nor frees them. A text is terminated within
 * its field, a count is that of the array beside it, and a part that is not wanted is NULL.
 */
#ifndef ZAR_CLD_H
#define ZAR_CLD_H

#include "zar/api.h"

/* How a value is edited. Any other number counts as CLD_TEXT. */
enum cld_type {
  CLD_TEXT = 0,         /* loses the double quotes around it */
  CLD_NUMERIC = 1,      /* one or more digits */
  CLD_QUOTED_TEXT = 2,  /* keeps them */
  CLD_REST_OF_LINE = 3, /* a parameter only: all that is left, as typed */
  CLD_KEYWORD = 4,      /* a keyword of another list */
  CLD_NO_VALUE = 5,     /* a keyword only */
  CLD_UPPER_CASE = 6
};

enum cld_flag {
  CLD_PROMPT = 1,   /* a parameter that is missing is asked for */
  CLD_REQUIRED = 1, /* a keyword that is typed needs a value */
  CLD_DEFAULT = 2,  /* for a missing parameter, before any prompt; for a keyword typed bare */
  CLD_LIST = 4,     /* A,B or A+B; after a keyword, in parentheses */
  CLD_NEGATABLE = 8 /* a keyword only: the value N negates it */
};

typedef char cld_text[33]; /* a default, or a name in a rule */
typedef char cld_prompt[20];

/* An entry of a first-letter index. Rows that begin with the same letter must stand together. */
typedef struct cld_fchar {
  char letter;
  int16_t first;
  int16_t count;
} cld_fchar;

/* A word finds the first row whose name it is, or begins with at least `min` characters. */
typedef struct cld_kw {
  char name[50];
  int16_t min;
  uint8_t flags;
  uint32_t type;
  int16_t idx; /* into its list's `defaults` and, for CLD_KEYWORD, `subdescs` */
} cld_kw;

typedef struct cld_kwdesc {
  int16_t nfirst; /* 0: no index */
  const cld_fchar* first;
  int16_t nrows; /* also the most keywords that may follow one parameter */
  const cld_kw* rows;
  const struct cld_kwdesc* subdescs;
  const cld_text* defaults;
} cld_kwdesc;

typedef struct cld_verb {
  char name[16];  /* the value of the entry "_VERB" */
  int16_t nparms; /* the verb as typed is the first parameter */
} cld_verb;

typedef struct cld_parm {
  char name[50];
  uint8_t flags;
  uint32_t type;
  int16_t idx; /* into the command's `prompts` and `defaults` */
} cld_parm;

typedef struct cld_parmdesc {
  const cld_kwdesc* values; /* for CLD_KEYWORD */
  /* The keywords that may follow. For CLD_KEYWORD an array: the value's `idx` selects one list. */
  const cld_kwdesc* qualifiers;
  const cld_kwdesc* implied; /* entered after the parameter, unless they were typed */
} cld_parmdesc;

/* When a row of a rule holds, which refuses the command. A name is present when the tree has it,
 * and typed when it is present other than by default. NO before a name stands for it negated. */
enum cld_rule_kind {
  CLD_AT_MOST_ONE = 1, /* two names are present, or one is and the chained row holds */
  CLD_UNLESS = 2,      /* a name is not typed */
  CLD_NOT_WITH = 3,    /* as CLD_AT_MOST_ONE */
  CLD_ANY_OF = 4,      /* a name is present, or the chained row holds */
  CLD_NEITHER = 5      /* a name is not typed, and the chained row holds */
};

typedef struct cld_disallow {
  int16_t n;
  const cld_text* names;
  uint32_t chain_kind; /* 0: no chained row */
  const struct cld_disallow* chain;
} cld_disallow;

typedef struct cld_dalist {
  uint32_t kind;
  const cld_disallow* row;
  const struct cld_dalist* next;
} cld_dalist;

typedef struct cld_cmd {
  const cld_verb* verb;
  const cld_parm* parms;
  const cld_parmdesc* parmdescs; /* one for each parameter */
  const cld_text* defaults;
  const cld_prompt* prompts;
  const cld_kwdesc* verbquals; /* entered after all parameters, unless they were typed */
  const cld_dalist* disallows;
} cld_cmd;

/* A row of a table of command words, for zarfcmd. */
typedef struct fcmd_row {
  char name[34];
  int16_t code;
} fcmd_row;

#endif
