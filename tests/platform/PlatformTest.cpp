/*
 * Tests the parts that touch the operating system: a preferences file, the opening of web
 * addresses and the recording of video through an external encoder. Each test works in temporary
 * folders. The last two put shell scripts named xdg-open and ffmpeg there and point PATH at them,
 * so the real programs are not run, and must put PATH back afterwards.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/Files.h"
#include "core/ScopeExit.h"
#include "core/image/Bitmap.h"
#include "platform/NativeReplayRecorder.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

TEST(PreferencesTest, ValuesKeepTheirTypeInAPrivateFile) {
    const TemporaryFolder folder;
    {
        Preferences preferences(folder / "preferences");
        preferences.SetInt("rate", 120);
        // A whole number, which must still come back through GetFloat after the file is read
        // again.
        preferences.SetFloat("x", 2);
        preferences.SetString("id", "größe");
        preferences.SetInt("gone", 1);
        preferences.DeleteKey("gone");
    }
    // The first object is gone by now, so these values come from the file.
    const Preferences again(folder / "preferences");
    EXPECT_EQ(again.GetInt("rate"), 120);
    EXPECT_EQ(again.GetFloat("x"), 2);
    EXPECT_EQ(again.GetString("id"), "größe");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(fs::status(folder / "preferences").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(PreferencesTest, ABrokenFileIsKeptAside) {
    const TemporaryFolder folder;
    Files::Write(folder / "preferences", "{\"id\": \"ab");
    Preferences(folder / "preferences").SetInt("rate", 30);
    EXPECT_EQ(Files::Read(folder / "preferences.corrupt"), "{\"id\": \"ab");
}

TEST(UrlOpenerTest, OnlyWebAddressesAreOpenedAndNoShellSeesThem) {
    const TemporaryFolder folder;
    // The script writes to a temporary name and renames it, so the loop that waits for the .got
    // file cannot read half an address. It calls /bin/mv by its full path because PATH holds only
    // this folder.
    Files::Write(folder / "xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$0.tmp\" && /bin/mv \"$0.tmp\" \"$0.got\"\n");
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);

    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "http://a b"}) {
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    }
    // A shell would act on the semicolon, the backticks and $(true). The script must get the text
    // unchanged as one argument.
    const std::string url = "HTTPS://example.org/$(true);`true`";
    const bool opened = UrlOpener::Open(url);
    // Restored before the assertion, which leaves the test when it fails.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);
    while (!fs::exists(folder / "xdg-open.got")) std::this_thread::yield();
    EXPECT_EQ(Files::Read(folder / "xdg-open.got"), url);
}

// The script loops over its arguments to find the last one, the output file, and strips "file:"
// from it. A partial video therefore exists when the recorder gives up.
TEST(NativeReplayRecorderTest, AnEncoderThatHangsAfterTheLastFrameFailsTheRecordingAndLeavesNoFile) {
    const TemporaryFolder programs;
    const TemporaryFolder videos;
    // It writes all that it is given and then never ends.
    Files::Write(programs / "ffmpeg",
                 "#!/bin/sh\nfor last; do :; done\n/bin/cat > \"${last#file:}\"\nexec /bin/sleep 60\n");
    fs::permissions(programs / "ffmpeg", fs::perms::owner_all);
    const std::string path = std::getenv("PATH");
    const ScopeExit restore([&] { setenv("PATH", path.c_str(), 1); });
    setenv("PATH", programs.Path().c_str(), 1);

    NativeReplayRecorder recorder(videos.Path(), std::chrono::milliseconds(300));
    std::optional<std::string> failure;
    recorder.failed.Subscribe([&](const std::string& reason) { failure = reason; });
    recorder.StartRecording();
    recorder.AddFrame(Bitmap(64, 36));
    recorder.StopRecording();
    // Polls for at least two seconds, well over the 300 ms limit and far below the 60 seconds that
    // the script sleeps.
    for (int tries = 0; !failure && tries < 100; ++tries) {
        recorder.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(failure, "ffmpeg did not finish the video");
    EXPECT_TRUE(fs::is_empty(videos.Path()));
}

}  // namespace
