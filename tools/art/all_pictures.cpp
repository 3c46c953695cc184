/*
 * Draws the program's bitmaps and icons one after another and writes each to its own file under
 * the repository. The fixed-palette canvases go to WriteBmp, WriteIcon or WritePng, and the two
 * largest desktop icons reach WritePng as blended pictures. Each picture is drawn before its
 * writer is called, so a failed drawing leaves that file untouched, while files written earlier in
 * the run stay.
 */
#include "all_pictures.h"

#include <filesystem>
#include <string>

#include "bmp_file.h"
#include "ico_file.h"
#include "pictures.h"
#include "png_file.h"

namespace art {

void WriteAllPictures(const std::string& repository) {
    const std::string bitmaps = repository + "/resources/bitmaps/";
    const std::string icons = repository + "/resources/icons/";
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
    // The desktop's icon in each size of the icon theme, drawn at that size.
    const std::string desktop = repository + "/resources/desktop/";
    // An existing directory is no error here, so a repeat run passes; a failure throws and ends
    // the run before any PNG is written.
    std::filesystem::create_directories(desktop);
    for (int size : {16, 24, 32, 48, 64})
        WritePng(desktop + "zodikon-" + std::to_string(size) + ".png", DrawDesktopIcon(size));
    // These sizes are averaged down from a wheel eight times larger, so 256 needs a canvas of 2048
    // x 2048.
    for (int size : {128, 256})
        WritePng(desktop + "zodikon-" + std::to_string(size) + ".png", DrawSmoothDesktopIcon(size));
}

} // namespace art
