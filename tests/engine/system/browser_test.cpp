/*
 * Runs OpenInBrowser with a search path that holds either no xdg-open or one that fails, and
 * checks that the reported reason fits and does not reveal the page.
 */
#include "engine/system/browser.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <future>

#include "support/game_driver.h"

namespace Engine {
namespace {

using testing::HasSubstr, testing::Not;

/// What OpenInBrowser reports for the page, with only `folder` to look in for xdg-open.
std::string FailureWith(const std::filesystem::path& folder, const std::string& page) {
    // Copied, because the pointer from getenv may no longer be valid after setenv.
    const std::string path = getenv("PATH");
    setenv("PATH", folder.c_str(), 1);
    std::promise<std::string> heard;
    OpenInBrowser(page, [&](const std::string& why) { heard.set_value(why); });
    setenv("PATH", path.c_str(), 1);
    // The answer may come after OpenInBrowser has returned, so it is awaited, for ten seconds at
    // most.
    auto why = heard.get_future();
    return why.wait_for(std::chrono::seconds(10)) == std::future_status::ready ? why.get() : "no answer";
}

TEST(Browser, SaysWhyItCannotOpenAPageButNeverWhichPage) {
    const Testing::TempFolder empty, givingUp;
    const auto opener = givingUp.Path() / "xdg-open";
    // The stream closes at the end of this statement; a script still open for writing could not be
    // run.
    std::ofstream(opener) << "#!/bin/sh\nexit 3\n";
    chmod(opener.c_str(), 0755);

    // "room" is in both the parameter's name and its value, so a leak of either is noticed.
    const std::string page = "https://login.test/?roomId=1f0e5c7a-room";
    const struct {
        const Testing::TempFolder& folder;
        const char* reason;
    } rows[] = {{empty, "xdg-open cannot be run"}, {givingUp, "xdg-open gave up with status 3"}};
    for (const auto& [folder, reason] : rows) {
        const std::string why = FailureWith(folder.Path(), page);
        EXPECT_THAT(why, HasSubstr(reason));
        EXPECT_THAT(why, Not(HasSubstr("room")));
    }
}

}  // namespace
}  // namespace Engine
