# The volume sets that one descriptor took from home. include/qx/reports.h gives the notation.
[head]
{COMPNAME:47} {@date}

VOLUME SETS SELECTED FOR VAULTING
File name:  {FILENAME}
Program:    {CPROGRAM}
Schedule:   {SCHEDULE}

Volume set    First file
------------  --------------------------------------------------
[row]
{VOLSET:13} {FILENAME2}
[foot]
------------  --------------------------------------------------
Volume sets selected: {@count VOLSET<>-NONE-}
