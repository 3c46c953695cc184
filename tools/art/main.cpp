// zodikon-art REPOSITORY: draws the program's bitmaps into REPOSITORY/resources/bitmaps
// and its icons into REPOSITORY/resources/icons. The output depends only on this code
// and on the installed fonts, so running it again writes the same bytes.

#include "all_pictures.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zodikon-art REPOSITORY\n");
        return 2;
    }
    try {
        art::WriteAllPictures(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zodikon-art: %s\n", error.what());
        return 1;
    }
    return 0;
}
