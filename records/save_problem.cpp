/*
 * Keeps the reason why a save failed and turns file errors into sentences for the user. A failing
 * save step fills the one shared SaveProblem, and DescribeSaveProblem later builds the message
 * from it, so a newer failure replaces an older one. DescribeLastFileError takes the current error
 * directly and leaves SaveProblem alone. Both find their wording in the same table.
 */
#include "records/save_problem.h"

#include <cstring>

SaveProblemFields SaveProblem;

namespace {

struct ProblemReason {
    WORD error;
    const char* text; // %s is the file or folder concerned
};

// The last row answers every error that the rows above do not name.
const ProblemReason ProblemReasonTable[] = {
    {ERROR_WRITE_PROTECT, "the folder %s is read-only"},
    {ERROR_DISK_FULL, "the disk that holds %s is full"},
    {ERROR_ACCESS_DENIED, "the file %s is write-protected"},
    {ERROR_CANNOT_MAKE, "Zodikon may not create files in the folder %s"},
    {ERROR_PATH_NOT_FOUND, "the folder %s does not exist"},
    {ERROR_DIRECTORY, "%s is a file, not a folder"},
    {ERROR_FILE_NOT_FOUND, "the file %s cannot be found"},
    {ERROR_INVALID_ACCESS, "%s is not an ordinary file"},
    {ERROR_FILE_EXISTS, "the folder %s has no free file name"},
    {ERROR_READ_FAULT, "the file %s could not be read whole, so Zodikon left it as it was"},
    {ERROR_FILENAME_EXCED_RANGE, "the path %s is too long"},
    {ERROR_NOT_ENOUGH_MEMORY, "there is not enough memory"},
    {ERROR_TOO_MANY_OPEN_FILES, "too many files are open"},
    {ERROR_FOREIGN_LINK, "%s is a link that another user made in a shared folder, and Zodikon "
                         "does not write through it"},
    {0, "the disk reported an error while writing %s"},
};

const char* ReasonText(WORD error) {
    const ProblemReason* row = ProblemReasonTable;
    // The row with error 0 ends the search, so it must stay last; ERROR_DISK_FULL stops at the
    // second row.
    while (row->error != 0 && row->error != error)
        ++row;
    return row->text;
}

void CopyText(char* target, const char* text, std::size_t size) {
    // strncpy writes no NUL when the text fills the space, hence the terminator set afterwards.
    std::strncpy(target, text, size - 1);
    target[size - 1] = '\0';
}

} // namespace

// Call it right after the failed file call, before another one can change the last error.
void NoteSaveProblem(WORD step, const char* recordFile) {
    SaveProblem.step = step;
    SaveProblem.error = GetLastFileError(SaveProblem.concerned, sizeof SaveProblem.concerned);
    CopyText(SaveProblem.recordFile, recordFile, sizeof SaveProblem.recordFile);
}

// For a failure the program finds itself, such as a path too long: the caller supplies the error.
// recordFile is emptied because only the ListRecordStep message uses it.
void NoteOwnSaveProblem(WORD error, const char* concerned) {
    SaveProblem.step = SaveRecordStep;
    SaveProblem.error = error;
    CopyText(SaveProblem.concerned, concerned, sizeof SaveProblem.concerned);
    SaveProblem.recordFile[0] = '\0';
}

void DescribeSaveProblem(char* text, int size) {
    if (size <= 0)
        return;
    char reason[WSPRINTF_LIMIT];
    // The table's text is the format; a row without %s simply ignores the path.
    wsprintf(reason, ReasonText(SaveProblem.error), SaveProblem.concerned);
    char message[WSPRINTF_LIMIT];
    // In this step the record's file is already written, so the message says where it is.
    if (SaveProblem.step == ListRecordStep)
        wsprintf(message,
                 "Zodikon saved %s in %s, but could not add the name to the list of "
                 "saved people: %s.",
                 BirthRecord.name, SaveProblem.recordFile, reason);
    else
        wsprintf(message, "Zodikon could not save %s: %s.", BirthRecord.name, reason);
    CopyText(text, message, static_cast<std::size_t>(size));
}

void DescribeLastFileError(char* text, int size) {
    if (size <= 0)
        return;
    char concerned[ConcernedPathSize];
    const WORD error = GetLastFileError(concerned, sizeof concerned);
    char reason[WSPRINTF_LIMIT];
    wsprintf(reason, ReasonText(error), concerned);
    CopyText(text, reason, static_cast<std::size_t>(size));
}
