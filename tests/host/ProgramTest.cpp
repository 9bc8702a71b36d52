#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/TemporaryFolder.h"

namespace {

TEST(Program, WithoutADisplayItSaysSoInOneLineAndFails) {
    const support::TemporaryFolder folder;
    const std::string command = "cd '" + folder.path().string() +
                                "' && env -u WAYLAND_DISPLAY DISPLAY= SDL_VIDEODRIVER=x11 '" GAME_PROGRAM "' 2>errors";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(folder.read("errors"), testing::MatchesRegex("[^\n]*no display[^\n]*\n"));
}

}  // namespace
