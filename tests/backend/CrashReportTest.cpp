/*
 * Checks the event filter that CrashReportConfiguration puts into CrashReportOptions, first by
 * asking keepsEvent directly, then through a real CrashReporter that writes to a temporary folder.
 * The configuration object has to outlive the options, because its state is read when an event is
 * judged.
 */
#include <gmock/gmock.h>

#include "backend/CrashReportConfiguration.h"
#include "core/Files.h"
#include "support/TestFiles.h"

TEST(CrashReportTest, KnownNoiseIsDropped) {
    const auto nullIn = [](const char* module) {
        return CrashEvent{"", {{CrashException::NullReference, "", {{"Arrange", module}}}}};
    };
    const CrashEvent frozen{"", {{CrashException::NotResponding}}};
    CrashReportConfiguration filter(false);
    CrashReportOptions options;
    filter.Configure(options);
    EXPECT_TRUE(options.keepsEvent({}));
    EXPECT_FALSE(options.keepsEvent({"", {{"Error", "Oh: [EGL] Unable to acquire context again"}}}));
    EXPECT_FALSE(options.keepsEvent(nullIn("RecyclingList")));
    EXPECT_TRUE(options.keepsEvent(nullIn("StackLayout")));
    EXPECT_TRUE(options.keepsEvent(frozen));
    // The frozen event was kept a moment ago. The flag reverses that without another Configure, so
    // it is read at the time of the event.
    filter.fullscreenAdIsOnScreen = true;
    EXPECT_FALSE(options.keepsEvent(frozen));
    EXPECT_TRUE(CrashReportConfiguration::IsPrelaunchDevice("Linux 6.1-ab13872182 (build)"));
    EXPECT_FALSE(CrashReportConfiguration::IsPrelaunchDevice("Linux 6.1"));
}

TEST(CrashReportTest, TheFileStaysBoundedAndRecordsACrash) {
    const TemporaryFolder folder;
    const CrashReportConfiguration filter(false);
    CrashReporter reporter(folder / "reports", [&](auto& options) { filter.Configure(options); });
    // About 800,000 characters go in, so the size check below has something to bound.
    for (int i = 0; i < 200; ++i) reporter.Capture({std::string(4000, 'x')});
    Log::Warning("Room no longer exists; leaving the room.");
    Log::Warning("Worth knowing");
    // The abort happens in a child process; the parent lives on to read what the child recorded.
    EXPECT_DEATH(std::abort(), "");

    const std::string reports = *Files::Read(folder / "reports");
    EXPECT_LT(reports.size(), CrashReporter::MaxFileBytes + 200);
    EXPECT_EQ(reports.find("Room no longer"), reports.npos);
    EXPECT_NE(reports.find("Worth knowing"), reports.npos);
    EXPECT_NE(reports.find("SIGABRT"), reports.npos);
}
