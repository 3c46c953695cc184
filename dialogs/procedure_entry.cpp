/*
 * Turns dialog procedures into small numbers a window can store, and back. Each new procedure
 * takes the next of 8 slots and keeps it; 0 means none, or no slot left.
 */
#include "dialogs/procedure_entry.h"

constexpr int ProcedureEntrySlots = 8;
static DLGPROC ProcedureEntries[ProcedureEntrySlots];

DWORD DialogProcedureEntry(DLGPROC procedure) {
    if (procedure == nullptr)
        return 0;
    for (int i = 0; i < ProcedureEntrySlots; ++i) {
        if (ProcedureEntries[i] == nullptr)
            ProcedureEntries[i] = procedure;
        if (ProcedureEntries[i] == procedure)
            return static_cast<DWORD>(i + 1);
    }
    return 0;
}

DLGPROC DialogProcedureOf(DWORD entry) {
    if (entry == 0 || entry > ProcedureEntrySlots)
        return nullptr;
    return ProcedureEntries[entry - 1];
}
