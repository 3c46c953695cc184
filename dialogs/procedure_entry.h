// A dialog procedure kept in a 32-bit window field: the field holds a small
// entry number, because a procedure's address does not fit in 32 bits.
#pragma once

#include <win16/win16.h>

// The entry of the procedure (made on first use); 0 for none or when the
// table is full.
DWORD DialogProcedureEntry(DLGPROC procedure);
// The procedure of an entry; none for 0 or an unknown entry.
DLGPROC DialogProcedureOf(DWORD entry);
