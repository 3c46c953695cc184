// Get File and Delete File: empty and full "Files" sections, opening and
// deleting the chosen person, and a double click in each list.
#include <filesystem>
#include <vector>

#include "horoscope_program.h"
#include "records/birth_info_window.h"
#include "records/birth_record.h"
#include "records/file_lists.h"
#include "shell/shell.h"

namespace ui {
namespace {

// Drives the running program through its Get File and Delete File windows and checks that the
// lists, the "Files" entries of the settings, the record files and the loaded record stay in step.
// A test first saves the people it needs, then starts the program, because the first saved person
// is already loaded once it is up. Commands open the windows, real mouse and key input or list
// messages act on them, and Settle lets the program finish before anything is checked. The helpers
// find a window afresh by its command id on each call, so they keep working after a window was
// closed and reopened.
class FileListTest : public HoroscopeProgramTest {
  protected:
    // Reads the list box itself, so the result is what the user sees and not what the settings
    // file holds.
    static std::vector<std::string> Items(WORD kind, WORD list) {
        std::vector<std::string> items;
        HWND control = GetDlgItem(Document(kind), list);
        const int count = static_cast<int>(SendMessage(control, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[128] = "";
            // The buffer holds 127 characters and the terminating zero. A longer item is not
            // copied and comes back as an empty string, which keeps the count and the positions
            // right.
            if (SendMessage(control, LB_GETTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
                SendMessage(control, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        return items;
    }
    // LB_SETCURSEL sends the window no selection notification, so this only marks the item; a
    // button click or double click must follow to act on it.
    static void Select(WORD kind, WORD list, int index) {
        SendDlgItemMessage(Document(kind), list, LB_SETCURSEL, index, 0);
    }
    // Aims at the middle of the item's rectangle, turned from client into screen coordinates. The
    // item must be scrolled into view first, or the click lands outside the list.
    void DoubleClickItem(WORD kind, WORD list, int index) {
        HWND control = GetDlgItem(Document(kind), list);
        RECT item;
        SendMessage(control, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
        const POINT at =
            OnScreen(control, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
        win16::automation::DoubleClick(at.x, at.y);
        Settle();
    }
    // Enough people that their names take well over 1024 bytes.
    static std::vector<Person> ManyPeople() {
        // Ten names of 15 characters and eighty of 16 make 1430 characters, before any separators.
        std::vector<Person> people;
        // The month is one digit after a fixed "0", so it must stay within 1 to 9: i = 8 gives
        // 09/15/70, i = 9 starts again at 01/15/70.
        for (int i = 0; i < 90; ++i)
            people.push_back({"Person Number " + std::to_string(i),
                              std::string("0").append(std::to_string(1 + i % 9)).append("/15/70")});
        return people;
    }
};

TEST_F(FileListTest, AnEmptySectionListsOneEmptyItemInBothLists) {
    StartProgram();
    Command(IDM_GET_FILE);
    Command(IDM_DELETE_FILE);
    EXPECT_EQ(Items(IDM_GET_FILE, IDC_GET_LIST), std::vector<std::string>{""});
    EXPECT_EQ(Items(IDM_DELETE_FILE, IDC_DELETE_LIST), std::vector<std::string>{""});

    // The empty item can be selected and deleted like a name; afterwards the list has no items at
    // all, not a new empty one.
    Select(IDM_DELETE_FILE, IDC_DELETE_LIST, 0);
    ClickControl(Document(IDM_DELETE_FILE), IDC_DELETE_BUTTON);
    Settle();
    EXPECT_TRUE(Items(IDM_DELETE_FILE, IDC_DELETE_LIST).empty());

    Command(IDM_GET_FILE); // to the front
    ClickControl(Document(IDM_GET_FILE), IDC_GET_FILE_OK);
    Settle();
    // OK closes Get File even with nobody to open, and Birth Information comes up with an empty
    // name.
    EXPECT_EQ(Document(IDM_GET_FILE), 0);
    ASSERT_NE(Document(IDM_BIRTH_INFO), 0);
    EXPECT_EQ(ControlText(Document(IDM_BIRTH_INFO), IDC_NAME), "");
}

TEST_F(FileListTest, EveryNameOfAFullSectionIsListedInItsOrder) {
    const std::vector<Person> people = ManyPeople();
    SavePeople(people);
    StartProgram();
    Command(IDM_GET_FILE);
    Command(IDM_DELETE_FILE);
    std::vector<std::string> names;
    for (const Person& p : people)
        names.push_back(p.name);
    // Comparing whole vectors catches a cut-off list, a split name and a changed order alike.
    EXPECT_EQ(Items(IDM_GET_FILE, IDC_GET_LIST), names);
    EXPECT_EQ(Items(IDM_DELETE_FILE, IDC_DELETE_LIST), names);
}

TEST_F(FileListTest, DoubleClickingInGetFileOpensThatPersonAndTheirHoroscope) {
    const std::vector<Person> people = ManyPeople();
    SavePeople(people);
    StartProgram();
    Command(IDM_GET_FILE);
    const int last = static_cast<int>(people.size()) - 1;
    // Selecting the last of the 90 scrolls it into view, so that the double click can hit it.
    Select(IDM_GET_FILE, IDC_GET_LIST, last);
    DoubleClickItem(IDM_GET_FILE, IDC_GET_LIST, last);
    EXPECT_EQ(Document(IDM_GET_FILE), 0);
    ASSERT_NE(Document(IDM_BIRTH_INFO), 0);
    EXPECT_EQ(ControlText(Document(IDM_BIRTH_INFO), IDC_NAME), people[last].name);
    EXPECT_EQ(std::string(CurrentRecordFile), RecordPath(people[last]));
    EXPECT_EQ(Setting(ProgramSection, "LastFile"), RecordPath(people[last]));
    ASSERT_NE(Horoscope(), 0);
    // The title takes only the first word of "Person Number 89", and its date is not the birth
    // date, which is 09/15/70.
    EXPECT_EQ(Title(), "Person's horoscope for 3/15/1994");
}

// A new person named like a saved one is listed with a number after the
// name; both open, each to their own record, and both can be deleted.
TEST_F(FileListTest, TwoPeopleOfOneNameAreBothListedOpenedAndDeleted) {
    SavePeople({{"Mary Smith", "12/25/60"}});
    StartProgram();
    Command(IDM_NEW);
    HWND info = Document(IDM_BIRTH_INFO);
    ASSERT_NE(info, 0);
    SetFocus(GetDlgItem(info, IDC_NAME));
    // Each tab leaves a field, and leaving it is what copies its text into the record.
    win16::automation::TypeText("mary smith\t070476\t0930\t");
    Settle();
    // Stands in for choosing a birthplace on the map; with 0 here the button would ask for one and
    // save nothing.
    BirthRecord.mapX = 120;
    ClickControl(info, IDC_HOROSCOPE_BUTTON);
    Settle();
    ASSERT_NE(Horoscope(), 0);
    // Saved again from the same window: still the one person.
    ClickControl(info, IDC_HOROSCOPE_BUTTON);
    Settle();

    Command(IDM_GET_FILE);
    const std::vector<std::string> both{"Mary Smith", "mary smith (2)"};
    ASSERT_EQ(Items(IDM_GET_FILE, IDC_GET_LIST), both);
    // Going back to the first person shows that opening the second did not change the first one's
    // record.
    for (int i : {0, 1, 0}) {
        // Opening a person closes Get File, so the second and third rounds have to open it again.
        if (Document(IDM_GET_FILE) == 0)
            Command(IDM_GET_FILE);
        DoubleClickItem(IDM_GET_FILE, IDC_GET_LIST, i);
        ASSERT_NE(Document(IDM_BIRTH_INFO), 0);
        // The birth date tells the two records apart.
        EXPECT_EQ(ControlText(Document(IDM_BIRTH_INFO), IDC_BIRTH_DATE),
                  i == 0 ? "12/25/1960" : "07/04/1976");
    }
    // The path has to be read now, since deleting the person removes the entry that holds it.
    const std::string second = Setting(FilesSection, "mary smith (2)");
    Command(IDM_DELETE_FILE);
    DoubleClickItem(IDM_DELETE_FILE, IDC_DELETE_LIST, 1);
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(Items(IDM_DELETE_FILE, IDC_DELETE_LIST), std::vector<std::string>{"Mary Smith"});
    DoubleClickItem(IDM_DELETE_FILE, IDC_DELETE_LIST, 0);
    EXPECT_FALSE(std::filesystem::exists(RecordPath({"Mary Smith", ""})));
    EXPECT_TRUE(Items(IDM_DELETE_FILE, IDC_DELETE_LIST).empty());
}

TEST_F(FileListTest, GetFileWithNoSelectionClearsTheRecord) {
    SavePeople({{"Mary Smith", "12/25/60"}});
    StartProgram();
    // Makes sure a person is loaded, as the checks for an empty name below would otherwise prove
    // nothing.
    ASSERT_STREQ(BirthRecord.name, "Mary Smith");
    Command(IDM_GET_FILE);
    ClickControl(Document(IDM_GET_FILE), IDC_GET_FILE_OK);
    Settle();
    EXPECT_STREQ(BirthRecord.name, "");
    EXPECT_EQ(ControlText(Document(IDM_BIRTH_INFO), IDC_NAME), "");
    EXPECT_EQ(Horoscope(), 0);
    // Clearing the record leaves the setting on the person loaded at the start.
    EXPECT_EQ(Setting(ProgramSection, "LastFile"), RecordPath({"Mary Smith", ""}));
}

// A hand-edited line "=path" has an empty key; with nothing selected, neither
// window acts on it.
TEST_F(FileListTest, NothingSelectedActsOnNoEntryNotEvenAnEmptyKey) {
    SavePeople({{"Mary Smith", "12/25/60"}});
    // The empty key points to Mary Smith's real file, so a missing selection taken for an empty
    // name would delete or open her record. The line goes at the end of the file, and the check of
    // the "Files" section below confirms that it landed there.
    write("qv.ini", read("qv.ini") + "=" + RecordPath({"Mary Smith", ""}) + "\n");
    StartProgram();
    Command(IDM_DELETE_FILE);
    ClickControl(Document(IDM_DELETE_FILE), IDC_DELETE_BUTTON);
    Settle();
    EXPECT_TRUE(std::filesystem::exists(RecordPath({"Mary Smith", ""})));
    EXPECT_EQ(Setting(FilesSection, ""), RecordPath({"Mary Smith", ""}));
    EXPECT_EQ(Items(IDM_DELETE_FILE, IDC_DELETE_LIST),
              (std::vector<std::string>{"Mary Smith", ""}));

    Command(IDM_GET_FILE);
    ClickControl(Document(IDM_GET_FILE), IDC_GET_FILE_OK);
    Settle();
    EXPECT_STREQ(BirthRecord.name, "");
    EXPECT_STREQ(CurrentRecordFile, "");
}

TEST_F(FileListTest, DeleteFileDeletesTheRecordAndItsEntryAndStaysOpen) {
    const std::vector<Person> people = {{"Mary Smith", "12/25/60"}, {"John Doe", "07/04/76"}};
    SavePeople(people);
    StartProgram();
    Command(IDM_DELETE_FILE);
    DoubleClickItem(IDM_DELETE_FILE, IDC_DELETE_LIST, 1);
    EXPECT_FALSE(std::filesystem::exists(RecordPath(people[1])));
    EXPECT_EQ(Setting(FilesSection, "John Doe"), "");
    EXPECT_EQ(Items(IDM_DELETE_FILE, IDC_DELETE_LIST), std::vector<std::string>{"Mary Smith"});

    // The loaded person may be deleted too; the record in memory stays.
    Select(IDM_DELETE_FILE, IDC_DELETE_LIST, 0);
    ClickControl(Document(IDM_DELETE_FILE), IDC_DELETE_BUTTON);
    Settle();
    EXPECT_FALSE(std::filesystem::exists(RecordPath(people[0])));
    EXPECT_TRUE(Items(IDM_DELETE_FILE, IDC_DELETE_LIST).empty());
    // A closed window would have no list to read either, so this tells an emptied list from a
    // closed window.
    EXPECT_NE(Document(IDM_DELETE_FILE), 0);
    EXPECT_STREQ(BirthRecord.name, "Mary Smith");
    EXPECT_EQ(std::string(CurrentRecordFile), RecordPath(people[0]));
}

// Deleting fails at the entry (the settings file cannot be written) or at
// the file: each is told, and afterwards the list, the entries and the files
// agree: a listed person has a file, and nobody is listed without one.
TEST_F(FileListTest, ADeleteThatFailsIsToldAndTheListAndTheDiskAgree) {
    const std::vector<Person> people = {{"Mary Smith", "12/25/60"}, {"John Doe", "07/04/76"}};
    SavePeople(people);
    StartProgram();
    Command(IDM_DELETE_FILE);
    {
        // The lock lasts only to the end of this block, because the second deletion must be able
        // to write the settings.
        const Immutable locked(path("qv.ini"));
        if (!locked.made())
            GTEST_SKIP() << "no immutable files here";
        Select(IDM_DELETE_FILE, IDC_DELETE_LIST, 1);
        ClickControl(Document(IDM_DELETE_FILE), IDC_DELETE_BUTTON);
        const std::string told = SettleAnsweringMessageBox();
        EXPECT_EQ(told, "Zodikon could not delete John Doe: the file " + path("qv.ini") +
                            " is write-protected.");
    }
    // The entry is removed before the file, so a failure at the entry leaves both in place.
    EXPECT_TRUE(std::filesystem::exists(RecordPath(people[1])));
    EXPECT_EQ(Setting(FilesSection, "John Doe"), RecordPath(people[1]));
    EXPECT_EQ(Items(IDM_DELETE_FILE, IDC_DELETE_LIST),
              (std::vector<std::string>{"Mary Smith", "John Doe"}));

    const Immutable kept(RecordPath(people[1]));
    // A failure here is an error and not a reason to skip, as the first lock has shown that such
    // files can be made.
    ASSERT_TRUE(kept.made());
    Select(IDM_DELETE_FILE, IDC_DELETE_LIST, 1);
    ClickControl(Document(IDM_DELETE_FILE), IDC_DELETE_BUTTON);
    const std::string told = SettleAnsweringMessageBox();
    EXPECT_EQ(told, "Zodikon took John Doe off the list of saved people, but could not delete "
                    "the record: the file " +
                        RecordPath(people[1]) + " is write-protected.");
    // Here the entry was already gone when the file refused: the record stays on the disk, but
    // John Doe is no longer listed.
    EXPECT_EQ(Setting(FilesSection, "John Doe"), "");
    EXPECT_EQ(Items(IDM_DELETE_FILE, IDC_DELETE_LIST), std::vector<std::string>{"Mary Smith"});
}

// Down moves the selection and the focus rectangle together, in the list's
// font: the list looks after each step as it does when drawn afresh.
TEST_F(FileListTest, TheFocusRectangleFollowsTheSelection) {
    SavePeople({{"Ann", "01/02/60"}, {"Bob", "03/04/61"}, {"Cid", "05/06/62"}});
    StartProgram();
    Command(IDM_GET_FILE);
    HWND list = GetDlgItem(Document(IDM_GET_FILE), IDC_GET_LIST);
    SetFocus(list);
    Settle();
    const RECT area = win16::automation::Describe(list).rect;
    auto pixels = [&] {
        std::vector<COLORREF> all;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                all.push_back(Pixel(x, y));
        return all;
    };
    for (int step = 0; step < 3; ++step) {
        win16::automation::PressKey(VK_DOWN);
        Settle();
        // Taken before the list is invalidated, since the full redraw would wipe out any leftover
        // of the old focus rectangle.
        const std::vector<COLORREF> stepped = pixels();
        InvalidateRect(list, nullptr, TRUE);
        Settle();
        // Comparing inside EXPECT_TRUE keeps a failure from printing pixel values; the step number
        // says where it went wrong.
        EXPECT_TRUE(stepped == pixels()) << "after Down number " << step + 1;
    }
}

} // namespace
} // namespace ui
