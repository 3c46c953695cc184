// The settings file with 20,000 saved people: reading it, adding one entry
// (read again under the lock, replaced and synced), and saving a new person
// (the record's file and its entry). And File Open with 100,000 people: the
// Get File window listing them, and its OK opening one of them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <win16/automation.h>

#include "dialogs/mdi_dialog.h"
#include "records/birth_record.h"
#include "resources/ids.h"
#include "shell/shell.h"

namespace {

constexpr int People = 20000;
constexpr int ManyPeople = 100000;
// The person chosen in Get File: a list box index is a signed 16-bit word.
constexpr int ChosenPerson = 30000;

// A home of its own with the settings file of that many people.
class CrowdedHome {
  public:
    explicit CrowdedHome(int people = People) {
        char pattern[] = "/tmp/zodikon-bench-XXXXXX";
        home_ = ::mkdtemp(pattern);
        ::setenv("ZODIKON_HOME", home_.c_str(), 1);
        std::ofstream out(home_ + "/qv.ini", std::ios::binary);
        out << "[Quelvar]\nLastFile=" << home_ << "/ntl0001.ntl\nPreference=Serious\n[Files]\n";
        for (int i = 0; i < people; ++i)
            out << "Person Number " << i << "=" << home_ << "/ntl" << i << ".ntl\n";
        out.close();
        // The chosen person has a record, with a birth date and a birthplace.
        BirthRecordFields record{};
        std::strcpy(record.name, "Person Number");
        std::strcpy(record.birthDate, "01/20/90");
        std::strcpy(record.birthTime, "12:30");
        record.mapX = 120;
        std::ofstream(home_ + "/ntl" + std::to_string(ChosenPerson) + ".ntl", std::ios::binary)
            .write(reinterpret_cast<const char*>(&record), sizeof record);
    }
    ~CrowdedHome() {
        std::error_code error;
        std::filesystem::remove_all(home_, error);
        ::unsetenv("ZODIKON_HOME");
    }

  private:
    std::string home_;
};

void BM_ReadOneEntryOf20000People(benchmark::State& state) {
    CrowdedHome home;
    char value[144];
    for (auto _ : state) {
        GetPrivateProfileString(FilesSection, "Person Number 19999", "", value, sizeof value,
                                SettingsFile);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadOneEntryOf20000People)->Unit(benchmark::kMillisecond);

void BM_AddOneEntryTo20000People(benchmark::State& state) {
    CrowdedHome home;
    for (auto _ : state)
        WritePrivateProfileString(FilesSection, "Newcomer", "/somewhere/ntl1.ntl", SettingsFile);
}
BENCHMARK(BM_AddOneEntryTo20000People)->Unit(benchmark::kMillisecond);

// Each a person of a name of their own, as newcomers mostly are.
void BM_SaveANewPersonAmong20000(benchmark::State& state) {
    CrowdedHome home;
    ClearBirthRecord();
    std::strcpy(BirthRecord.birthDate, "01/20/90");
    int newcomer = 0;
    for (auto _ : state) {
        std::snprintf(BirthRecord.name, sizeof BirthRecord.name, "Newcomer %d", ++newcomer);
        CurrentRecordFile[0] = '\0';
        SaveBirthRecord();
    }
}
BENCHMARK(BM_SaveANewPersonAmong20000)->Unit(benchmark::kMillisecond);

// The same name saved as new people again and again: each is listed with the
// next free number after it, found among the others of that name.
void BM_SaveANewPersonOfAnOftenSavedNameAmong20000(benchmark::State& state) {
    CrowdedHome home;
    ClearBirthRecord();
    std::strcpy(BirthRecord.name, "Newcomer");
    std::strcpy(BirthRecord.birthDate, "01/20/90");
    for (auto _ : state) {
        CurrentRecordFile[0] = '\0';
        SaveBirthRecord();
    }
}
BENCHMARK(BM_SaveANewPersonOfAnOftenSavedNameAmong20000)->Unit(benchmark::kMillisecond);

// The program on the headless screen, its start-up windows closed.
void StartProgram() {
    win16::automation::StartHeadless(640, 480);
    win16::automation::SetMessageStep(HandleLoopMessage);
    ClearBirthRecord();
    CurrentRecordFile[0] = '\0';
    StartApplication(1);
    CreateFrameWindow(1, SW_SHOWNORMAL);
    win16::automation::RunUntilIdle();
}

HWND Document(WORD kind) {
    for (HWND child = GetWindow(MdiClientWindow, GW_CHILD); child != 0;
         child = GetWindow(child, GW_HWNDNEXT))
        if (GetDialogKind(child) == kind)
            return child;
    return 0;
}

void CloseDocuments() {
    for (WORD kind : {IDM_GET_FILE, IDM_BIRTH_INFO, IDM_HOROSCOPE})
        if (HWND window = Document(kind))
            SendMessage(MdiClientWindow, WM_MDIDESTROY, window, 0);
    win16::automation::RunUntilIdle();
}

// File Open: the Get File window with all names listed, painted.
void BM_FileOpenAmong100000People(benchmark::State& state) {
    CrowdedHome home(ManyPeople);
    StartProgram();
    for (auto _ : state) {
        SendMessage(FrameWindow, WM_COMMAND, IDM_GET_FILE, 0);
        win16::automation::RunUntilIdle();
        state.PauseTiming();
        if (SendDlgItemMessage(Document(IDM_GET_FILE), IDC_GET_LIST, LB_GETCOUNT, 0, 0) !=
            ManyPeople) {
            state.SkipWithError("not every person is listed");
            break;
        }
        CloseDocuments();
        state.ResumeTiming();
    }
    DestroyWindow(FrameWindow);
}
BENCHMARK(BM_FileOpenAmong100000People)->Unit(benchmark::kMillisecond);

// File Open, a person chosen and OK: the person's Birth Information
// and horoscope on the screen.
void BM_FileOpenAndOkAmong100000People(benchmark::State& state) {
    CrowdedHome home(ManyPeople);
    StartProgram();
    for (auto _ : state) {
        SendMessage(FrameWindow, WM_COMMAND, IDM_GET_FILE, 0);
        win16::automation::RunUntilIdle();
        const HWND list = Document(IDM_GET_FILE);
        SendDlgItemMessage(list, IDC_GET_LIST, LB_SETCURSEL, ChosenPerson, 0);
        SendMessage(list, WM_COMMAND, IDC_GET_FILE_OK, 0);
        win16::automation::RunUntilIdle();
        state.PauseTiming();
        if (Document(IDM_HOROSCOPE) == 0) {
            state.SkipWithError("the person's horoscope did not open");
            break;
        }
        CloseDocuments();
        state.ResumeTiming();
    }
    DestroyWindow(FrameWindow);
}
BENCHMARK(BM_FileOpenAndOkAmong100000People)->Unit(benchmark::kMillisecond);

} // namespace
