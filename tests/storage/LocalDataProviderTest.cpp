/*
 * Tests how local data gets to disk and back: file names, plain and signed objects, covers, and
 * what happens when a file is missing, broken, edited, or hit by a full disk or a killed process.
 * The tests act through the stores or the provider beneath them and then look at the files
 * themselves. Restart loads the stores anew, so a value that is still there afterwards came from
 * disk. Errors are read from the fixture's log.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "core/AppSettings.h"
#include "core/Base64.h"
#include "core/Hash.h"
#include "storage/FileNames.h"
#include "storage/SignedSaveEnvelope.h"
#include "support/StoresTest.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class Storage : public StoresTest {
protected:
    LocalDataProvider& Provider() { return stores->storage; }
};

}  // namespace

TEST(FileNames, AreSanitised) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "untitled"},   {" \t", "untitled"}, {"a?*/b", "a_b"},  {"a\0b"s, "a_b"}, {"end..", "end_"},
        {"end?..", "end_"}, {"..", "_"},         {" Con ", "_Con"}, {"COM2", "COM2"}, {"Größe 1.5", "Größe 1.5"}};
    for (const auto& [name, safe] : cases) EXPECT_EQ(SanitizeFileName(name), safe);
}

TEST_F(Storage, AMissingFileIsNoFailureAndABrokenOneIsReportedOnce) {
    const RaiseCounter failures(Provider().OnLocalStorageError);
    EXPECT_FALSE(Provider().LoadObject<LevelData>("Maps", "none"));
    EXPECT_FALSE(Provider().LoadResourceObject<LevelData>("Maps", "none"));
    EXPECT_FALSE(Provider().DeleteFile("Maps", "none"));
    EXPECT_THAT(Provider().ListFiles("Maps"), IsEmpty());

    WriteFile("Maps/cut.vlm", R"({"MapId":)");
    EXPECT_THROW(Provider().LoadObject<LevelData>("Maps", "cut"), JsonError);
    // Only the cut file is logged and counted, which shows that the four calls for missing files
    // above reported nothing.
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Error loading object from Maps/cut: ")));
    EXPECT_EQ(failures.count, 1);
}

TEST_F(Storage, ANameThatCouldLeaveItsFolderIsRefusedAndReported) {
    Provider().SaveObject(true, "Maps", "any");
    Provider().SaveObject(true, "", "secret");
    // The last name ends in a NUL. The system would stop reading the path there and open any.vlm,
    // which exists, whatever extension is added behind it.
    for (const std::string& name : {"../secret"s, PathOf("secret").string(), "..\\secret"s, ".."s, "any.vlm\0"s}) {
        const RaiseCounter failures(Provider().OnLocalStorageError);
        EXPECT_THROW(Provider().LoadObject<bool>("Maps", name), std::invalid_argument);
        EXPECT_THROW(Provider().LoadSignedObject<bool>("Maps", name), std::invalid_argument);
        EXPECT_THROW(Provider().LoadResourceObject<bool>("Maps", name), std::invalid_argument);
        EXPECT_THROW(Provider().LoadWebP("Maps", name), std::invalid_argument);
        // The failure of the background load comes out of Result, not out of the call that starts
        // it.
        EXPECT_THROW(Provider().LoadResourceWebPAsync("Maps", name).Result(), std::invalid_argument);
        EXPECT_THROW(Provider().DeleteFile("Maps", name), std::invalid_argument);
        EXPECT_EQ(failures.count, 6) << name;
    }
    // DeleteFile was among the calls, so the file must still be there after all these names.
    EXPECT_TRUE(ReadFile("secret.vlm"));
}

TEST_F(Storage, ListsJsonFilesOldestFirst) {
    // The .tmp file must not be listed. Only the last extension is cut off, so the dot in "v1.2"
    // stays.
    for (const char* file : {"Maps/a.vlm", "Maps/b v1.2.vlm", "Maps/c.vlm.tmp"}) WriteFile(file, "{}");
    // Makes b an hour older than a, so that order by age differs from order by name.
    fs::last_write_time(PathOf("Maps/b v1.2.vlm"), fs::last_write_time(PathOf("Maps/a.vlm")) - std::chrono::hours(1));
    EXPECT_THAT(Provider().ListFiles("Maps"), ElementsAre("b v1.2", "a"));
}

TEST_F(Storage, CoversAreRawBytesThatAWorkerCanRead) {
    // Holds a zero byte and one that is not valid UTF-8, which would be lost or changed if covers
    // were treated as text.
    const std::string bytes = "RIFF\0\xFF"s;
    Provider().SaveWebP(bytes, "MapsCovers", "id");
    EXPECT_EQ(ReadFile("MapsCovers/id.webp"), bytes);
    // The game has to go on while the worker reads, so frames are advanced until the load is done.
    const auto load = Provider().LoadWebPAsync("MapsCovers", "id");
    while (!load.IsDone()) engine.Advance(0.02);
    EXPECT_EQ(load.Result(), bytes);
}

TEST_F(Storage, AFullDiskLeavesTheOldFileAndTheChangeInMemory) {
    stores->money.UpdateMoney(5);
    // A save goes to a .tmp file first and replaces the old file only when that is complete. The
    // link sends the .tmp to /dev/full, where writing fails for lack of space, so the old file is
    // never touched.
    fs::create_symlink("/dev/full", PathOf("moneyData.vlm.tmp"));
    EXPECT_THROW(stores->money.UpdateMoney(5), std::system_error);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(StartsWith("Error saving signed object to /moneyData: "),
                                              testing::HasSubstr("No space left"))));
    // Memory holds 5 + 5 = 10, while the disk still has the 5 of the first save, as the restart
    // shows.
    EXPECT_EQ(stores->money.MoneyData().moneyAmount, 10);
    Restart();
    EXPECT_EQ(stores->money.MoneyData().moneyAmount, 5);
}

TEST_F(Storage, AProcessKilledWhileSavingLeavesOneWholeVersion) {
    // The versions differ in length and in letter, so a cut-off or mixed file equals neither.
    const std::array versions{ToJson(std::string(200'000, 'a')), ToJson(std::string(300'000, 'b'))};
    WriteFile("big.vlm", versions[0]);
    std::minstd_rand random;
    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never returns into the test: it writes until it is killed, and the alarm
            // ends it after ten seconds if the parent does not.
            alarm(10);
            for (int i = 1;; ++i) Files::WriteAtomically(PathOf("big.vlm"), versions[i % 2]);
        }
        // Kills at varying moments within 8 milliseconds, to catch the writer at different stages
        // of a save.
        usleep(random() % 8000);
        kill(writer, SIGKILL);
        // The writer must be gone before the file is read, and waiting also clears its process
        // entry.
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(std::ranges::count(versions, ReadFile("big.vlm")), 1) << round;
    }
    // A killed writer may leave a long temporary file behind, and the next, shorter save must not
    // be mixed with it.
    Provider().SaveObject("short"s, "", "big");
    EXPECT_EQ(Provider().LoadObject<std::string>("", "big"), "short");
}

TEST_F(Storage, ASignedFileIsAnEnvelopeUnderTheConfiguredKey) {
    stores->money.AddStick();
    const Bytes key = Base64::Decode(AppSettings()["saveSigningKey"].As<std::string>()).value();
    // The signature covers the payload as plain text. In the file the same payload is a JSON
    // string, with its quotes escaped.
    const Bytes signature = HmacSha256(key, R"({"moneyAmount":0,"regrabsCount":0,"sticksCount":1})");
    EXPECT_EQ(ReadFile("moneyData.vlm"),
              R"({"v":1,"payload":"{\"moneyAmount\":0,\"regrabsCount\":0,\"sticksCount\":1}","signature":")" +
                  Base64::Encode(signature) + R"("})");
}

TEST(SignedSaveEnvelope, TrustsOnlyAValidSignatureInTheExactForm) {
    // Carries a correct signature, so the cases that use it differ only in the version field. Any
    // number will do there, as the 2 shows, but not a string or a capital V.
    const std::string rest = R"(,"payload":"1","signature":")" + SignedSaveEnvelope::ComputeSignature("1") + R"("})";
    const std::vector<std::pair<std::string, bool>> cases{
        {R"({"v":2)" + rest, true},
        {R"({"v":"1")" + rest, false},
        {R"({"V":1)" + rest, false},
        {R"({"v":1,"payload":"1","signature":"not Base64"})", false},
        {R"({"v":1,"payload":"1","signature":""})", false},
        {R"({"v":1,"payload":"1"})", false},
        {"", false},
    };
    for (const auto& [file, trusted] : cases) {
        EXPECT_EQ(SignedSaveEnvelope::ProcessRawSaveData(file, true).Trusted, trusted) << file;
    }
}

TEST_F(Storage, AnEditedFileIsUsedButUntrustedUntilTheCloudRestoresIt) {
    stores->money.UpdateMoney(7);
    std::string file = *ReadFile("moneyData.vlm");
    // Changes the amount from 7 to 9 and leaves the signature as it was, which then no longer fits
    // the payload.
    WriteFile("moneyData.vlm", file.replace(file.find(":7,"), 3, ":9,"));
    Restart();
    EXPECT_EQ(Provider().LoadSignedObject<MoneyData>("", "moneyData")->moneyAmount, 9);
    EXPECT_THAT(log.errors, ElementsAre("Save file tampering detected: moneyData"));

    // This save signs the file correctly again, yet the mark outlives both it and the restart.
    // Only MarkSaveRestoredFromCloud clears it.
    stores->money.AddStick();
    Restart();
    EXPECT_TRUE(Provider().IsSaveUntrusted());
    Provider().MarkSaveRestoredFromCloud();
    Restart();
    EXPECT_FALSE(Provider().IsSaveUntrusted());
}

TEST_F(Storage, APlainFileIsAcceptedOnlyUntilItHasBeenSigned) {
    // The first round meets a plain file where none was signed before: it is trusted and rewritten
    // as an envelope. The second finds a plain file in place of the signed one: its value is used,
    // but the save is untrusted and the file stays plain.
    for (const bool signedBefore : {false, true}) {
        WriteFile("moneyData.vlm", R"({"moneyAmount":12})");
        Restart();
        EXPECT_EQ(stores->money.MoneyData().moneyAmount, 12);
        EXPECT_EQ(Provider().IsSaveUntrusted(), signedBefore);
        EXPECT_EQ(SignedSaveEnvelope::IsEnvelope(*ReadFile("moneyData.vlm")), !signedBefore);
    }
}

TEST_F(Storage, EveryStoreStartsAfreshFromACorruptFileAndKeepsIt) {
    const std::array names{"moneyData"s,        "syncData"s,           "settingsData"s,
                           "levelAdjustments"s, "characterSelection"s, "cosmeticInventories"s};
    // The name is part of the broken content, so each kept copy can be told from the others.
    for (const std::string& name : names) WriteFile(name + ".vlm", "{\xFF" + name);
    Restart();
    EXPECT_EQ(log.errors.size(), names.size());
    EXPECT_TRUE(Provider().HasReportedError());
    EXPECT_EQ(stores->settings.SettingsData(), SettingsData());

    stores->sync.SetData(stores->sync.GetData());
    stores->Flush();
    for (const std::string& name : names) {
        EXPECT_TRUE(ReadFile(name + ".vlm"));
        EXPECT_EQ(ReadFile(name + ".vlm.corrupt"), "{\xFF" + name);
    }

    WriteFile("settingsData.vlm", "[");
    Restart();
    // The first copy stays as it was, and the second corrupt file gets a number, so neither is
    // lost.
    EXPECT_EQ(ReadFile("settingsData.vlm.corrupt"), "{\xFFsettingsData");
    EXPECT_EQ(ReadFile("settingsData.vlm.corrupt2"), "[");
}
