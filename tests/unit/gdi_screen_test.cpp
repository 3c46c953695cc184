// The display's device capabilities follow the screen that the backend sets
// up, not a fixed size.
#include <gtest/gtest.h>

#include <memory>

#include "backend/headless.h"
#include "gdi_picture.h"

namespace {

TEST(ScreenCaps, ResolutionIsTheBackendsScreen) {
    gdi_test::Surface window(2, 2);
    for (SIZE screen : {SIZE{800, 600}, SIZE{1024, 768}}) {
        win16::backend::Install(std::make_unique<win16::backend::HeadlessBackend>(screen));
        EXPECT_EQ(GetDeviceCaps(window.dc, HORZRES), screen.cx);
        EXPECT_EQ(GetDeviceCaps(window.dc, VERTRES), screen.cy);
    }
}

} // namespace
