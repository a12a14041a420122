#include <gmock/gmock.h>

#include <cstdlib>

#include "support/expected_error.h"

int main(int argc, char** argv) {
    // Real GL and a real mixer, but no display and no loudspeaker.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    testing::InitGoogleMock(&argc, argv);
    vh::test::failOnLoggedErrors();
    return RUN_ALL_TESTS();
}
