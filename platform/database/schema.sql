-- The catalogue. Rows are added without a column list and read with "*", so the order of the
-- columns binds, and a fetch goes by their declared types. Texts are stored without trailing
-- blanks. A date is (year - 1900) * 1000 + day of the year, and a time counts hundredths of a
-- second from midnight. zar/records.h says what the columns of the first three tables mean.

CREATE TABLE zar_volset (
  fstvol        CHAR(16)     NOT NULL DEFAULT '',
  volcnt        SMALLINT     NOT NULL DEFAULT 0,
  filecnt       SMALLINT     NOT NULL DEFAULT 0,
  lbltype       SMALLINT     NOT NULL DEFAULT 0,
  cdate         INTEGER      NOT NULL DEFAULT 0,
  ctime         INTEGER      NOT NULL DEFAULT 0,
  ldate         INTEGER      NOT NULL DEFAULT 0,
  luserid       VARCHAR(32)  NOT NULL DEFAULT '',
  expdt         INTEGER      NOT NULL DEFAULT 0,
  eexpdt        INTEGER      NOT NULL DEFAULT 0,
  edmid         CHAR(8)      NOT NULL DEFAULT '',
  fscratch      CHAR(1)      NOT NULL DEFAULT '',
  fmount        CHAR(1)      NOT NULL DEFAULT '',
  fopen         CHAR(1)      NOT NULL DEFAULT '',
  fabort        CHAR(1)      NOT NULL DEFAULT '',
  ftemp         CHAR(1)      NOT NULL DEFAULT '',
  protsys       CHAR(4)      NOT NULL DEFAULT '',
  protgrp       CHAR(4)      NOT NULL DEFAULT '',
  protown       CHAR(4)      NOT NULL DEFAULT '',
  protwld       CHAR(4)      NOT NULL DEFAULT '',
  aucode        SMALLINT     NOT NULL DEFAULT 0,
  audate        INTEGER      NOT NULL DEFAULT 0,
  aunode        VARCHAR(64)  NOT NULL DEFAULT '',
  auopsys       SMALLINT     NOT NULL DEFAULT 0,
  autime        INTEGER      NOT NULL DEFAULT 0,
  aupgmid       CHAR(8)      NOT NULL DEFAULT '',
  auuserid      VARCHAR(32)  NOT NULL DEFAULT '',
  spare_int1    INTEGER      NOT NULL DEFAULT 0,
  spare_int2    INTEGER      NOT NULL DEFAULT 0,
  spare_int3    INTEGER      NOT NULL DEFAULT 0,
  spare_int4    INTEGER      NOT NULL DEFAULT 0,
  spare_int5    INTEGER      NOT NULL DEFAULT 0,
  spare_int6    INTEGER      NOT NULL DEFAULT 0,
  spare_text1   VARCHAR(32)  NOT NULL DEFAULT '',
  spare_text2   VARCHAR(32)  NOT NULL DEFAULT '',
  spare_text3   VARCHAR(32)  NOT NULL DEFAULT '',
  spare_text4   VARCHAR(32)  NOT NULL DEFAULT '',
  PRIMARY KEY (fstvol)
) WITHOUT ROWID;

CREATE TABLE zar_vol (
  volser        CHAR(16)     NOT NULL DEFAULT '',
  fstvol        CHAR(16)     NOT NULL DEFAULT '',
  volseq        SMALLINT     NOT NULL DEFAULT 0,
  file17        CHAR(17)     NOT NULL DEFAULT '',
  filegen       SMALLINT     NOT NULL DEFAULT 0,
  filever       SMALLINT     NOT NULL DEFAULT 0,
  density       INTEGER      NOT NULL DEFAULT 0,
  media         SMALLINT     NOT NULL DEFAULT 0,
  blkcnt        INTEGER      NOT NULL DEFAULT 0,
  usecnt        SMALLINT     NOT NULL DEFAULT 0,
  clncnt        SMALLINT     NOT NULL DEFAULT 0,
  clndate       INTEGER      NOT NULL DEFAULT 0,
  clnuse        SMALLINT     NOT NULL DEFAULT 0,
  location      CHAR(8)      NOT NULL DEFAULT '',
  container     CHAR(8)      NOT NULL DEFAULT '',
  locdate       INTEGER      NOT NULL DEFAULT 0,
  loctime       INTEGER      NOT NULL DEFAULT 0,
  slot          CHAR(6)      NOT NULL DEFAULT '',
  srvcdesc      CHAR(8)      NOT NULL DEFAULT '',
  prerrc        SMALLINT     NOT NULL DEFAULT 0,
  prerri        SMALLINT     NOT NULL DEFAULT 0,
  pwerrc        SMALLINT     NOT NULL DEFAULT 0,
  pwerri        SMALLINT     NOT NULL DEFAULT 0,
  trerrc        SMALLINT     NOT NULL DEFAULT 0,
  trerri        SMALLINT     NOT NULL DEFAULT 0,
  twerrc        SMALLINT     NOT NULL DEFAULT 0,
  twerri        SMALLINT     NOT NULL DEFAULT 0,
  efstvol       CHAR(16)     NOT NULL DEFAULT '',
  evolseq       SMALLINT     NOT NULL DEFAULT 0,
  lunit         CHAR(15)     NOT NULL DEFAULT '',
  ldevtype      SMALLINT     NOT NULL DEFAULT 0,
  bthdate       INTEGER      NOT NULL DEFAULT 0,
  vendor        CHAR(8)      NOT NULL DEFAULT '',
  fbadtap       CHAR(1)      NOT NULL DEFAULT '',
  ferase        CHAR(1)      NOT NULL DEFAULT '',
  fezar         CHAR(1)      NOT NULL DEFAULT '',
  fclean        CHAR(1)      NOT NULL DEFAULT '',
  fservice      CHAR(1)      NOT NULL DEFAULT '',
  aucode        SMALLINT     NOT NULL DEFAULT 0,
  audate        INTEGER      NOT NULL DEFAULT 0,
  aunode        VARCHAR(64)  NOT NULL DEFAULT '',
  auopsys       SMALLINT     NOT NULL DEFAULT 0,
  autime        INTEGER      NOT NULL DEFAULT 0,
  aupgmid       CHAR(8)      NOT NULL DEFAULT '',
  auuserid      VARCHAR(32)  NOT NULL DEFAULT '',
  full          CHAR(1)      NOT NULL DEFAULT '',
  spare_int1    INTEGER      NOT NULL DEFAULT 0,
  spare_int2    INTEGER      NOT NULL DEFAULT 0,
  spare_int3    INTEGER      NOT NULL DEFAULT 0,
  spare_int4    INTEGER      NOT NULL DEFAULT 0,
  spare_int5    INTEGER      NOT NULL DEFAULT 0,
  spare_int6    INTEGER      NOT NULL DEFAULT 0,
  spare_int7    INTEGER      NOT NULL DEFAULT 0,
  spare_text1   VARCHAR(32)  NOT NULL DEFAULT '',
  spare_text2   VARCHAR(32)  NOT NULL DEFAULT '',
  spare_text3   VARCHAR(32)  NOT NULL DEFAULT '',
  spare_text4   VARCHAR(32)  NOT NULL DEFAULT '',
  PRIMARY KEY (volser)
) WITHOUT ROWID;
CREATE INDEX zar_vol_by_set ON zar_vol (fstvol, volseq);

CREATE TABLE zar_file (
  filename      CHAR(255)    NOT NULL DEFAULT '',
  filegen       SMALLINT     NOT NULL DEFAULT 0,
  filever       SMALLINT     NOT NULL DEFAULT 0,
  fstvol        CHAR(16)     NOT NULL DEFAULT '',
  filseq        SMALLINT     NOT NULL DEFAULT 0,
  volser        CHAR(16)     NOT NULL DEFAULT '',
  volcnt        SMALLINT     NOT NULL DEFAULT 0,
  recfm         SMALLINT     NOT NULL DEFAULT 0,
  lrecl         INTEGER      NOT NULL DEFAULT 0,
  blksize       INTEGER      NOT NULL DEFAULT 0,
  blkcnt        INTEGER      NOT NULL DEFAULT 0,
  expdt         INTEGER      NOT NULL DEFAULT 0,
  expdtorg      CHAR(8)      NOT NULL DEFAULT '',
  cdate         INTEGER      NOT NULL DEFAULT 0,
  cddname       CHAR(8)      NOT NULL DEFAULT '',
  cjob          CHAR(40)     NOT NULL DEFAULT '',
  cnode         VARCHAR(64)  NOT NULL DEFAULT '',
  copsys        SMALLINT     NOT NULL DEFAULT 0,
  cprogram      CHAR(79)     NOT NULL DEFAULT '',
  cstep         CHAR(8)      NOT NULL DEFAULT '',
  ctime         INTEGER      NOT NULL DEFAULT 0,
  cunit         CHAR(15)     NOT NULL DEFAULT '',
  cdevtype      SMALLINT     NOT NULL DEFAULT 0,
  cuserid       VARCHAR(32)  NOT NULL DEFAULT '',
  cgroup        SMALLINT     NOT NULL DEFAULT 0,
  cuic          INTEGER      NOT NULL DEFAULT 0,
  ldate         INTEGER      NOT NULL DEFAULT 0,
  lddname       CHAR(8)      NOT NULL DEFAULT '',
  ljob          CHAR(40)     NOT NULL DEFAULT '',
  lnode         VARCHAR(64)  NOT NULL DEFAULT '',
  lopsys        SMALLINT     NOT NULL DEFAULT 0,
  ltime         INTEGER      NOT NULL DEFAULT 0,
  luserid       VARCHAR(32)  NOT NULL DEFAULT '',
  lunit         CHAR(15)     NOT NULL DEFAULT '',
  ldevtype      SMALLINT     NOT NULL DEFAULT 0,
  fopen         CHAR(1)      NOT NULL DEFAULT '',
  faccess       CHAR(1)      NOT NULL DEFAULT '',
  fcatlg        CHAR(1)      NOT NULL DEFAULT '',
  acct          CHAR(50)     NOT NULL DEFAULT '',
  aucode        SMALLINT     NOT NULL DEFAULT 0,
  audate        INTEGER      NOT NULL DEFAULT 0,
  aunode        VARCHAR(64)  NOT NULL DEFAULT '',
  auopsys       SMALLINT     NOT NULL DEFAULT 0,
  autime        INTEGER      NOT NULL DEFAULT 0,
  aupgmid       CHAR(8)      NOT NULL DEFAULT '',
  auuserid      VARCHAR(32)  NOT NULL DEFAULT '',
  spare_int1    INTEGER      NOT NULL DEFAULT 0,
  spare_int2    INTEGER      NOT NULL DEFAULT 0,
  spare_int3    INTEGER      NOT NULL DEFAULT 0,
  spare_int4    INTEGER      NOT NULL DEFAULT 0,
  spare_int5    INTEGER      NOT NULL DEFAULT 0,
  spare_int6    INTEGER      NOT NULL DEFAULT 0,
  spare_text1   VARCHAR(32)  NOT NULL DEFAULT '',
  spare_text2   VARCHAR(32)  NOT NULL DEFAULT '',
  spare_text3   VARCHAR(32)  NOT NULL DEFAULT '',
  spare_text4   VARCHAR(32)  NOT NULL DEFAULT '',
  PRIMARY KEY (fstvol, filseq)
) WITHOUT ROWID;
CREATE INDEX zar_file_by_name ON zar_file (filename, cuserid);
CREATE INDEX zar_file_by_volume ON zar_file (volser, filseq);

-- The places where volumes are kept. Token 1 is home. The site adds its own, and one that it adds
-- without a token gets the next.
CREATE TABLE zar_vault (
  id            CHAR(20)     NOT NULL DEFAULT '',
  desc          CHAR(256)    NOT NULL DEFAULT '',
  spare         SMALLINT     NOT NULL DEFAULT 0,
  token         INTEGER      NOT NULL DEFAULT 0,
  maxslots      INTEGER      NOT NULL DEFAULT 0,  -- 0 is no limit
  actvslots     INTEGER      NOT NULL DEFAULT 0,  -- slots in use
  freeslots     INTEGER      NOT NULL DEFAULT 0,  -- slot numbers in zar_free
  cdate         INTEGER      NOT NULL DEFAULT 0,
  ctime         INTEGER      NOT NULL DEFAULT 0,
  cuserid       VARCHAR(32)  NOT NULL DEFAULT '',
  ldate         INTEGER      NOT NULL DEFAULT 0,
  ltime         INTEGER      NOT NULL DEFAULT 0,
  luserid       VARCHAR(32)  NOT NULL DEFAULT '',
  PRIMARY KEY (token),
  UNIQUE (id)
);
INSERT INTO zar_vault (id, desc, token) VALUES ('ZARDB', 'The home site', 1);

-- One row an occupied slot. The slots of one volume set are its container.
CREATE TABLE zar_slot (
  id            INTEGER      NOT NULL DEFAULT 0,
  vault         INTEGER      NOT NULL DEFAULT 0,
  prev_id       INTEGER      NOT NULL DEFAULT 0,  -- where the volume was before its last move
  prev_vault    INTEGER      NOT NULL DEFAULT 0,
  mediatype     SMALLINT     NOT NULL DEFAULT 0,
  mediaclass    SMALLINT     NOT NULL DEFAULT 0,
  sequence      SMALLINT     NOT NULL DEFAULT 0,  -- the container's rotation step
  status        CHAR(1)      NOT NULL DEFAULT '',  -- N waits for the cycle, P processed, A placed by COMMIT
  volset        CHAR(6)      NOT NULL DEFAULT '',
  volser        CHAR(6)      NOT NULL DEFAULT '',
  schedule      VARCHAR(80)  NOT NULL DEFAULT '',
  prevedmid     VARCHAR(80)  NOT NULL DEFAULT '',  -- the set's edmid before it left home
  cdate         INTEGER      NOT NULL DEFAULT 0,
  ctime         INTEGER      NOT NULL DEFAULT 0,
  cuserid       VARCHAR(32)  NOT NULL DEFAULT '',
  ldate         INTEGER      NOT NULL DEFAULT 0,
  ltime         INTEGER      NOT NULL DEFAULT 0,
  luserid       VARCHAR(32)  NOT NULL DEFAULT '',
  PRIMARY KEY (vault, id)
);  -- with a rowid, or SQLite would rather walk a whole vault than look up a set's slots in it
CREATE INDEX zar_slot_by_set ON zar_slot (volset, vault, id);
CREATE INDEX zar_slot_by_serial ON zar_slot (volser);

-- Slot numbers that were given back, to be used again first.
CREATE TABLE zar_free (
  slot          INTEGER      NOT NULL DEFAULT 0,
  vault         INTEGER      NOT NULL DEFAULT 0,
  PRIMARY KEY (vault, slot)
) WITHOUT ROWID;

-- The moves of the current cycle.
CREATE TABLE zar_move (
  from_vault    INTEGER      NOT NULL DEFAULT 0,
  to_vault      INTEGER      NOT NULL DEFAULT 0,
  slotcount     SMALLINT     NOT NULL DEFAULT 0,
  from_rotation SMALLINT     NOT NULL DEFAULT 0,
  to_rotation   SMALLINT     NOT NULL DEFAULT 0,
  mediaclass    SMALLINT     NOT NULL DEFAULT 0,
  mediatype     SMALLINT     NOT NULL DEFAULT 0,
  volset        CHAR(6)      NOT NULL DEFAULT '',
  schedule      VARCHAR(80)  NOT NULL DEFAULT '',
  status        CHAR(1)      NOT NULL DEFAULT ''  -- M planned, D committed; listed: S shipping, R receiving, P both
);
CREATE INDEX zar_move_by_set ON zar_move (volset);
CREATE INDEX zar_move_by_source ON zar_move (from_vault);
CREATE INDEX zar_move_by_destination ON zar_move (to_vault);

-- The steps of the rotation schedules, which the site adds. keepdate to untilexp are keep rules.
CREATE TABLE zar_rotation (
  schedule      VARCHAR(80)  NOT NULL DEFAULT '',
  desc          CHAR(256)    NOT NULL DEFAULT '',
  sequence      SMALLINT     NOT NULL DEFAULT 0,
  vault         INTEGER      NOT NULL DEFAULT 0,  -- its token
  keepdate      INTEGER      NOT NULL DEFAULT 0,
  idledays      INTEGER      NOT NULL DEFAULT 0,
  keepcount     INTEGER      NOT NULL DEFAULT 0,
  agedays       INTEGER      NOT NULL DEFAULT 0,
  permanent     CHAR(1)      NOT NULL DEFAULT 'N',
  untilexp      CHAR(1)      NOT NULL DEFAULT 'N',
  cdate         INTEGER      NOT NULL DEFAULT 0,
  ctime         INTEGER      NOT NULL DEFAULT 0,
  cuserid       VARCHAR(32)  NOT NULL DEFAULT '',
  ldate         INTEGER      NOT NULL DEFAULT 0,
  ltime         INTEGER      NOT NULL DEFAULT 0,
  luserid       VARCHAR(32)  NOT NULL DEFAULT '',
  PRIMARY KEY (schedule, sequence)
) WITHOUT ROWID;

-- Vault criteria descriptors: which volume sets follow which schedule.
CREATE TABLE zar_vcd (
  schedule      VARCHAR(80)  NOT NULL DEFAULT '',
  filename      CHAR(255)    NOT NULL DEFAULT '',  -- of the set's first file; * and ? are wildcards
  cprogram      CHAR(79)     NOT NULL DEFAULT '*',
  sepdsn        CHAR(1)      NOT NULL DEFAULT 'Y',
  sepjob        CHAR(1)      NOT NULL DEFAULT 'N',
  abend         CHAR(1)      NOT NULL DEFAULT 'N',
  cdate         INTEGER      NOT NULL DEFAULT 0,
  ctime         INTEGER      NOT NULL DEFAULT 0,
  cuserid       VARCHAR(33)  NOT NULL DEFAULT '',
  ldate         INTEGER      NOT NULL DEFAULT 0,
  ltime         INTEGER      NOT NULL DEFAULT 0,
  luserid       VARCHAR(33)  NOT NULL DEFAULT '',
  PRIMARY KEY (filename, cprogram)
) WITHOUT ROWID;

-- Exactly one row: the vault command that is running, or that ran last.
CREATE TABLE zar_status (
  status        CHAR(1)      NOT NULL DEFAULT 'F',  -- A running, F finished
  who           VARCHAR(32)  NOT NULL DEFAULT '',
  what          CHAR(12)     NOT NULL DEFAULT '',
  "where"       VARCHAR(64)  NOT NULL DEFAULT '',
  when_date     INTEGER      NOT NULL DEFAULT 0,
  when_time     INTEGER      NOT NULL DEFAULT 0,
  fini_date     INTEGER      NOT NULL DEFAULT 0,
  fini_time     INTEGER      NOT NULL DEFAULT 0,
  last_dsn      VARCHAR(80)  NOT NULL DEFAULT ''
);
INSERT INTO zar_status DEFAULT VALUES;

-- Who may connect from the console: the members of the group QX_ZAR, and the administrators.
-- User ids are upper case.
CREATE TABLE system_group (
  userid        VARCHAR(33)  NOT NULL DEFAULT '',
  groupid       VARCHAR(33)  NOT NULL DEFAULT 'QX_ZAR',
  PRIMARY KEY (userid, groupid)
) WITHOUT ROWID;

CREATE TABLE system_specauth (
  userid        VARCHAR(33)  NOT NULL DEFAULT '',
  dba           CHAR(1)      NOT NULL DEFAULT 'N',
  PRIMARY KEY (userid)
) WITHOUT ROWID;
