// Any bytes as the record file that the program loads, and every use of the
// loaded record: the Birth Information window with its chart and Sun-sign
// text, the horoscope window's title, transits and report, the map with its
// marker, the save that lists the name, and the Get File list that draws it.
// The file may be shorter or longer than the record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ephemeris/chart.h"
#include "fuzz_program.h"
#include "records/birth_record.h"

namespace {

void Open(WORD command) {
    SendMessage(FrameWindow, WM_COMMAND, command, 0);
    win16::automation::RunUntilIdle(20000);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = [] {
        fuzz::StartProgram();
        return true;
    }();
    (void)started;
    const std::string path = fuzz::HomeFolder() + "/fuzz.ntl";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    std::remove((fuzz::HomeFolder() + "/qv.ini").c_str());

    CloseAllDocuments();
    ClearBirthRecord();
    ClearChartTable();
    if (!LoadBirthFile(path.c_str()))
        std::abort();
    Open(IDM_BIRTH_INFO); // its chart opens the horoscope window
    Open(IDM_BIRTH_PLACE);
    CurrentRecordFile[0] = '\0';
    SaveBirthRecord(); // a new file, listed under the record's name
    Open(IDM_GET_FILE);
    CloseAllDocuments();
    win16::automation::RunUntilIdle(20000);
    if (!IsWindow(FrameWindow))
        std::abort();
    return 0;
}
