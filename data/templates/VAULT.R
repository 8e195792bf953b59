# The shipping, receiving or inventory list of one vault. include/qx/reports.h gives the notation.
[head]
{COMPNAME:47} {@date}

{REPTTYPE} LIST FOR VAULT {VAULTNAME}
{VAULTDESC}

Slot      Volume    Volume set    Media     Class     Checked
--------  --------  ------------  --------  --------  ----------
[row]
{SLOT:9} {VOLSER:9} {VOLSET:13} {MTYPE:9} {MCLASS:9} [ ]
[foot]
--------  --------  ------------  --------  --------  ----------
{SLOTCLIP} {VAULTNAME}: {@count VOLSER<>-NONE-}
