// FindResource and its companions over a registered table.
#include <gtest/gtest.h>

#include <cstring>

#include <win16/resource.h>
#include <win16/resource_table.h>

namespace {

// The array keeps the NUL of the literal, so its size is 2 + 5 + 2 + 1 = 10 bytes, and index 2 is
// the 'A' that the tests below read and write.
const BYTE kAries[] = "\r\nAries\r\n";
const BYTE kDialog[] = {1, 2, 3};
const BYTE kBitmap[] = {9, 9};

// Type and name can each be given as a number or as a string, with 0 or nullptr in the slot that
// is not used. The second row is type 5 and name 490, both numbers.
const win16::ResourceEntry kTable[] = {
    {0, "TEXT", 0, "Aries", kAries, sizeof kAries},
    {5, nullptr, 490, nullptr, kDialog, sizeof kDialog},
    {2, nullptr, 0, "PLACEON", kBitmap, sizeof kBitmap},
};

class ResourceAccess : public ::testing::Test {
  protected:
    void SetUp() override { win16::RegisterResourceTable(kTable, std::size(kTable)); }
    void TearDown() override { win16::UnregisterResourceTable(kTable); }
};

TEST_F(ResourceAccess, FindsByNameWithoutRegardToCaseAndById) {
    struct Case {
        LPCSTR name;
        LPCSTR type;
        const BYTE* expected; // nullptr: not found
    };
    // A leading '#' turns a string into a number, so "#490" with "#5" finds the dialog, while
    // "490" is an ordinary name that no entry has. "Place" shows that a prefix of "PLACEON" is no
    // match.
    const Case cases[] = {
        {"ARIES", "TEXT", kAries},
        {"aries", "text", kAries},
        {"Aries", RT_BITMAP, nullptr},
        {MAKEINTRESOURCE(490), RT_DIALOG, kDialog},
        {"#490", "#5", kDialog},
        {"490", RT_DIALOG, nullptr},
        {MAKEINTRESOURCE(491), RT_DIALOG, nullptr},
        {"Placeon", RT_BITMAP, kBitmap},
        {"Place", RT_BITMAP, nullptr},
        {"", "TEXT", nullptr},
        {"#", "TEXT", nullptr},
    };
    for (const Case& c : cases) {
        const HRSRC found = FindResource(0, c.name, c.type);
        EXPECT_EQ(found != 0, c.expected != nullptr);
        // The expectation above lets the test go on after a mismatch, so both sides are checked
        // before either is used.
        if (found && c.expected) {
            EXPECT_EQ(FindResource(0, c.name, c.type), found)
                << "a second look-up uses the same handle";
            const HGLOBAL loaded = LoadResource(0, found);
            ASSERT_NE(loaded, 0);
            const DWORD size = SizeofResource(0, found);
            EXPECT_EQ(std::memcmp(LockResource(loaded), c.expected, size), 0);
            EXPECT_EQ(FreeResource(loaded), FALSE);
        }
    }
}

TEST_F(ResourceAccess, LoadingCountsUsesAndBytesArePrivate) {
    const HRSRC found = FindResource(0, "aries", "TEXT");
    const HGLOBAL first = LoadResource(0, found);
    const HGLOBAL second = LoadResource(0, found);
    // The second load hands out the same handle and adds a use, so two releases are needed.
    EXPECT_EQ(first, second);
    auto* bytes = static_cast<BYTE*>(LockResource(first));
    bytes[2] = 'X'; // writing to the copy leaves the linked bytes alone
    EXPECT_EQ(kAries[2], 'A');
    EXPECT_EQ(FreeResource(first), FALSE);
    EXPECT_NE(LockResource(second), nullptr) << "one use remains";
    // This release takes the last use. After it the handle locks to nullptr, and a further release
    // answers TRUE, the sign of failure.
    EXPECT_EQ(FreeResource(second), FALSE);
    EXPECT_EQ(LockResource(second), nullptr);
    EXPECT_EQ(FreeResource(second), TRUE);
    // A load after the last release copies the linked bytes afresh, so the 'X' is gone.
    const HGLOBAL again = LoadResource(0, found);
    EXPECT_EQ(static_cast<const BYTE*>(LockResource(again))[2], 'A');
    FreeResource(again);
}

TEST_F(ResourceAccess, UnknownHandlesAreRefused) {
    EXPECT_EQ(LoadResource(0, 0), 0);
    EXPECT_EQ(LoadResource(0, 0xFFF0), 0);
    EXPECT_EQ(SizeofResource(0, 0xFFF0), 0u);
    EXPECT_EQ(LockResource(0), nullptr);
    EXPECT_EQ(FreeResource(0), TRUE);
    EXPECT_EQ(FindResource(0, nullptr, "TEXT"), 0);
}

TEST(ResourceTables, ALaterTableIsSearchedFirstAndRemovedHandlesDie) {
    const BYTE other[] = "other";
    const win16::ResourceEntry overlay[] = {{0, "TEXT", 0, "ARIES", other, sizeof other}};
    win16::RegisterResourceTable(kTable, std::size(kTable));
    win16::RegisterResourceTable(overlay, 1);
    const HRSRC found = FindResource(0, "Aries", "TEXT");
    // Both tables have an "Aries" of type TEXT, and the size tells which one answered: 6 bytes
    // with the NUL for the overlay, 10 for kTable.
    EXPECT_EQ(SizeofResource(0, found), sizeof other);
    win16::UnregisterResourceTable(overlay);
    // The old handle does not pass over to the entry in kTable; only a new look-up finds that one.
    EXPECT_EQ(SizeofResource(0, found), 0u);
    EXPECT_EQ(SizeofResource(0, FindResource(0, "Aries", "TEXT")), sizeof kAries);
    win16::UnregisterResourceTable(kTable);
}

} // namespace
