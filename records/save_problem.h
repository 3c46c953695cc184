// Why the last save of the birth record failed, kept for the message that
// tells the user, in plain words, whom Zodikon could not save and why.
#pragma once

#include <win16/win16.h>

#include "records/birth_record.h"

enum SaveStep : WORD {
    SaveRecordStep = 1, // the record's file was not written
    ListRecordStep = 2, // the new file was written, but its "Files" entry was not
};

constexpr int ConcernedPathSize = 260;

struct SaveProblemFields {
    WORD step;
    WORD error;                        // as GetLastFileError reports it
    char concerned[ConcernedPathSize]; // the file or folder that the error concerns
    char recordFile[RecordPathSize];   // the file written before the entry failed
};

extern SaveProblemFields SaveProblem;

// Fills the problem from the file layer's last error.
void NoteSaveProblem(WORD step, const char* recordFile);
// A problem that the record code finds itself, before the file is written.
void NoteOwnSaveProblem(WORD error, const char* concerned);
// "Zodikon could not save Mary Smith: the folder /home/mary is read-only."
void DescribeSaveProblem(char* text, int size);
// The reason alone, for the file layer's last error: "the folder /home/mary
// is read-only".
void DescribeLastFileError(char* text, int size);
