/*
 * Checks how the window's size and mode are chosen. With nothing stored the result is 1280 by 720
 * in a window, stored settings replace that, and a size marked as given on the command line beats
 * the stored one.
 */
#include <gtest/gtest.h>

#include "app/WindowMemory.h"
#include "support/TestEngine.h"

namespace {

using testing_support::HeadlessEngine;

TEST(WindowMemory, RemembersSizeAndFullscreenUnlessTheCommandLineSaysOtherwise) {
    HeadlessEngine e;
    app::Options o;
    eng::WindowOptions first = app::RememberedWindow(*e, o);
    EXPECT_EQ(first.width, 1280);
    EXPECT_EQ(first.height, 720);
    EXPECT_FALSE(first.fullscreen);

    e->settings.SetInt("VentanaAncho", 1000);
    e->settings.SetInt("VentanaAlto", 600);
    e->settings.SetInt("VentanaPantallaCompleta", 1);
    eng::WindowOptions remembered = app::RememberedWindow(*e, o);
    EXPECT_EQ(remembered.width, 1000);
    EXPECT_EQ(remembered.height, 600);
    EXPECT_TRUE(remembered.fullscreen);

    o.sizeGiven = true;
    o.width = 2340;
    o.height = 1080;
    EXPECT_EQ(app::RememberedWindow(*e, o).width, 2340);

    // A stored size no window could have is ignored.
    e->settings.SetInt("VentanaAncho", 5);
    // With the command-line size withdrawn, the stored width of 5 is the one being judged.
    o.sizeGiven = false;
    o.width = 1280;
    EXPECT_EQ(app::RememberedWindow(*e, o).width, 1280);
}

}  // namespace
