#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Application/Application.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"

namespace {

int linesHolding(const std::string& log, const std::string& part) {
    std::istringstream in(log);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace

// A damaged archive in the game's folder: the player reads what is wrong once, with its name,
// and one line about the resources that could not load, not a line for each of them.
TEST(BrokenArchive, IsReportedOnceAndItsFailedLoadsInOneLine) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    {  // the ways an archive can be damaged are told apart in the data-root tests
        kwtest::ScratchDir dir;
        dir.write("kw_58.dat", "not an archive at all, just some text");
        testing::internal::CaptureStderr();
        {
            kwtest::FrameDriver driver;
            ASSERT_TRUE(driver.started());
            driver.finishStartupLoading();
            driver.runFrames(3);
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(LibHelper::isArchiveMode());
        EXPECT_EQ(linesHolding(log, "kw_58.dat"), 1) << log;
        EXPECT_EQ(linesHolding(log, "kw_58.dat cannot be read: "), 1) << log;
        EXPECT_EQ(linesHolding(log, "resources could not load"), 1) << log;
        EXPECT_EQ(linesHolding(log, "failed to load"), 0) << log;
        EXPECT_EQ(linesHolding(log, "cannot read"), 0) << log;  // no line per image or shader
    }
}
