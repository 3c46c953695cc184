// zodikon-art REPOSITORY: draws the program's bitmaps into REPOSITORY/resources/bitmaps
// and its icons into REPOSITORY/resources/icons. The output depends only on this code
// and on the installed fonts, so running it again writes the same bytes.

#include "bmp_file.h"
#include "ico_file.h"
#include "pictures.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zodikon-art REPOSITORY\n");
        return 2;
    }
    const std::string bitmaps = std::string(argv[1]) + "/resources/bitmaps/";
    const std::string icons = std::string(argv[1]) + "/resources/icons/";
    try {
        using namespace art;
        WriteBmp(bitmaps + "TITLE.bmp", DrawTitle());
        WriteBmp(bitmaps + "MARLOWICK.bmp", DrawLogo());
        WriteBmp(bitmaps + "PLACE.bmp", DrawButtonPicture("Find your birthplace", false));
        WriteBmp(bitmaps + "PLACEON.bmp", DrawButtonPicture("Find your birthplace", true));
        WriteBmp(bitmaps + "MSGOFF.bmp", DrawButtonPicture("Display your horoscope", false));
        WriteBmp(bitmaps + "MSGON.bmp", DrawButtonPicture("Display your horoscope", true));
        WriteBmp(bitmaps + "LEFT.bmp", DrawArrow(true, Black));
        WriteBmp(bitmaps + "LEFTD.bmp", DrawArrow(true, White));
        WriteBmp(bitmaps + "RIGHT.bmp", DrawArrow(false, Black));
        WriteBmp(bitmaps + "RIGHTD.bmp", DrawArrow(false, White));
        WriteBmp(bitmaps + "BACKBR.bmp", DrawBackgroundPattern());
        WriteIcon(icons + "zodikon.ico", DrawProgramIcon());
        WriteIcon(icons + "document.ico", DrawDocumentIcon());
        WriteIcon(icons + "odicon.ico", DrawListIcon());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zodikon-art: %s\n", error.what());
        return 1;
    }
    return 0;
}
