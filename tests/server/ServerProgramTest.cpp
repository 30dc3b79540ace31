/*
 * Runs the server program as a child process and checks what takes a whole process to show: data
 * that outlives a kill, commands run beside the server, two servers racing for one data folder,
 * and a full disk. Launch starts the program on the fixture's folder, waits for its greeting and
 * returns a player that talks to the address in it. The folder outlasts the process, so a second
 * Launch carries on from the data that the first one left.
 */
#include <sys/mount.h>

#include <csignal>
#include <fstream>

#include "ServerTest.h"
#include "core/Files.h"
#include "core/Guid.h"
#include "core/Process.h"

/// A small file system of its own, mounted over a folder for the length of a test, that can be filled to the brim.
class SmallDisk {
public:
    /// Null where this process may not mount one.
    static std::unique_ptr<SmallDisk> Mount(const std::filesystem::path& folder, const char* size) {
        const std::string options = fmt::format("size={}", size);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return nullptr;
        return std::unique_ptr<SmallDisk>(new SmallDisk(folder));
    }

    // MNT_DETACH takes the mount away at once even while a server still has files open on it, as
    // when a test ends early by an exception.
    ~SmallDisk() { umount2(folder.c_str(), MNT_DETACH); }

    // Writes 64 KiB blocks until one fails. The flush after each block hands it to the file
    // system, so that a full disk shows at that block and not later in the stream's buffer. The
    // stream closes on return, so Free gets the space back by removing the file.
    void Fill() {
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(64 << 10, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }

    void Free() { std::filesystem::remove(folder / "filler"); }

private:
    // Private, so that an object exists only after its mount succeeded and the destructor has
    // something to undo.
    explicit SmallDisk(std::filesystem::path folder) : folder(std::move(folder)) {}

    const std::filesystem::path folder;
};

class ServerProgramTest : public testing::Test {
protected:
    // Port 0 lets the system choose a free port, which only the greeting tells. When no greeting
    // comes within 60 seconds, the expectation fails and substr then throws on the empty string,
    // which ends the test. A second call replaces the process but keeps the folder.
    RemotePlayer Launch() {
        process.emplace(Command({"--port", "0"}), ProcessOptions{.pipeOutput = true});
        const std::string greeting = process->ReadLine(60s).value_or("");
        EXPECT_THAT(greeting, testing::MatchesRegex("listening on https://127.0.0.1:[0-9]+"));
        return {greeting.substr(greeting.find("https")), folder / "certificate.pem"};
    }

    std::vector<std::string> Command(std::vector<std::string> words) const { return Command(words, folder.Path()); }

    static std::vector<std::string> Command(std::vector<std::string> words, const std::filesystem::path& data) {
        words.insert(words.begin(), Files::ProgramFolder() / "velmora-server");
        words.insert(words.end(), {"--data", data});
        return words;
    }

    // Declared before the process and so destroyed after it: the data folder is still there when
    // the process object goes.
    TemporaryFolder folder;
    std::optional<Process> process;
};

TEST_F(ServerProgramTest, EveryAcknowledgedUploadOutlivesAKill) {
    RemotePlayer player = Launch();
    player.SignIn("secret");
    std::map<std::string, Task<HttpResponse>> uploads;
    for (int i = 0; i < 60; ++i) {
        const std::string id = std::to_string(i);
        uploads[id] = player.Start("POST /v1/maps", RemotePlayer::MapUpload(id, "Map", MapVisibility::Private));
    }
    // One finished upload is enough to go on. Killing the server now catches the others at
    // different stages, while waiting for all would leave nothing to interrupt.
    AwaitDone([&] { return std::ranges::any_of(uploads, [](const auto& upload) { return upload.second.IsDone(); }); });
    process->Signal(SIGKILL);
    std::vector<std::string> acknowledged;
    for (const auto& [id, upload] : uploads) {
        try {
            if (Await(upload).IsSuccess()) acknowledged.push_back(id);
        } catch (const HttpFailure& failure) {
            // An upload cut off by the kill may fail only as a lost connection.
            EXPECT_TRUE(failure.isConnectivity) << failure.what();
        }
    }

    RemotePlayer again = Launch();
    // The old ticket is used without a new sign-in, so the sign-in has to outlive the kill too.
    again.ticket = player.ticket;
    std::vector<std::string> kept;
    for (const json& map : again.Do("GET /v1/maps/mine")) {
        kept.push_back(map["Id"]);
        // Fetching each listed map shows that its contents were kept, not just its entry in the
        // list.
        EXPECT_EQ(again.Do("GET /v1/maps/" + kept.back())["MapId"], kept.back());
    }
    // With nothing acknowledged, the superset check below would pass without proving anything.
    EXPECT_FALSE(acknowledged.empty());
    // A superset and not an equal list, because the kill can come after a map was stored but
    // before its answer arrived.
    EXPECT_THAT(kept, testing::IsSupersetOf(acknowledged));
}

TEST_F(ServerProgramTest, ItsCommandsActOnTheRunningServer) {
    RemotePlayer player = Launch();
    player.SignIn("secret");
    EXPECT_EQ(player
                  .Send("POST /account/LoginWithGooglePlayGamesServices",
                        {{"ServerAuthCode", "player:ada"}, {"CreateAccount", true}})
                  .status,
              400);
    EXPECT_EQ(Process(Command({"admin", "nobody"})).Wait(60s), 1);
    // The command is a process of its own on the same data folder. The running server must take up
    // the change without a restart, as the refresh on the next line shows.
    EXPECT_EQ(Process(Command({"admin", player.id})).Wait(60s), 0);
    EXPECT_EQ(player.Send("POST /v1/shop/refresh").status, 204);

    // The quotes in the reason check that it passes unharmed through the command line and the JSON
    // answer. The ban must end the ticket already in use, hence 401, as well as refuse a new
    // login.
    EXPECT_EQ(Process(Command({"ban", player.id, "Said \"boo\""})).Wait(60s), 0);
    EXPECT_EQ(player.Send("GET /v1/time").status, 401);
    const json error = json::parse(player.Send("POST /account/LoginWithCustomID", {{"CustomId", "secret"}}).body);
    EXPECT_EQ(error["Code"], 1002);
    EXPECT_TRUE(error["Details"].contains("Said \"boo\""));

    process->Signal(SIGTERM);
    EXPECT_EQ(process->Wait(60s), 0);
}

TEST_F(ServerProgramTest, OfTwoServersStartedAtOnceOnOneFolderOnlyOneServesIt) {
    constexpr std::string_view Greeting = "listening on ";
    // Which server wins depends on timing, so the race is run six times, each on a fresh folder.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const TemporaryFolder fresh;
        std::array<std::optional<Process>, 2> servers;
        // Both are started before either is read, so that their starts overlap. Their error files
        // go to the fixture's folder, outside the one they compete for.
        for (size_t i = 0; i < servers.size(); ++i) {
            servers[i].emplace(Command({"--port", "0"}, fresh.Path()),
                               ProcessOptions{.pipeOutput = true, .errorFile = folder / fmt::format("errors{}", i)});
        }
        int listening = 0;
        for (size_t i = 0; i < servers.size(); ++i) {
            const std::string line = servers[i]->ReadLine(60s).value_or("");
            if (line.starts_with(Greeting)) {
                ++listening;
                // What it serves is what its friends are given to trust.
                RemotePlayer player(line.substr(Greeting.size()), fresh / Certificate::FileName);
                EXPECT_NO_THROW(player.SignIn("ada"));
            } else {
                // The loser must exit by itself with 1 and name the folder in its error output.
                EXPECT_EQ(servers[i]->Wait(60s), 1);
                EXPECT_THAT(Files::Read(folder / fmt::format("errors{}", i)).value_or(""),
                            testing::HasSubstr("serving the data folder " + fresh.Path().string()));
            }
        }
        EXPECT_EQ(listening, 1) << "in try " << attempt;
        // Both servers have to be gone before the next one starts, or it would meet the winner
        // still holding the folder.
        for (std::optional<Process>& server : servers) server.reset();

        Process later(Command({"--port", "0"}, fresh.Path()), ProcessOptions{.pipeOutput = true});
        EXPECT_THAT(later.ReadLine(60s).value_or(""), testing::StartsWith(Greeting)) << "in try " << attempt;
        later.Signal(SIGTERM);
        EXPECT_EQ(later.Wait(60s), 0);
        // Another server's key beside this certificate is named, where the listener would only fail to start.
        if (attempt == 0) {
            // Started only to give the fixture's folder a certificate and key of its own; the key
            // is then replaced by the one from the other folder.
            Launch();
            process.reset();
            std::filesystem::copy_file(fresh / "key.pem", folder / "key.pem",
                                       std::filesystem::copy_options::overwrite_existing);
            Process mismatched(Command({"--port", "0"}), ProcessOptions{.errorFile = folder / "errors"});
            EXPECT_EQ(mismatched.Wait(60s), 1);
            EXPECT_THAT(Files::Read(folder / "errors").value_or(""),
                        testing::HasSubstr((folder / "key.pem").string() + " does not belong to"));
        }
    }
}

TEST_F(ServerProgramTest, AFullDiskRefusesWritesForAWhileAndStillOpensMaps) {
    // Mounted before Launch, so that everything the server writes lands on the 16 MiB disk.
    const auto disk = SmallDisk::Mount(folder.Path(), "16m");
    if (!disk) GTEST_SKIP() << "A small file system cannot be mounted here: " << std::strerror(errno);
    RemotePlayer ada = Launch();
    RemotePlayer ben = ada;
    ada.SignIn("ada");
    ben.SignIn("ben");
    const std::string shared = ada.AddMap("Shared");

    disk->Fill();
    // Opening a map also counts a play, which cannot be written now. The map must be served all
    // the same.
    const HttpResponse opened = ben.Send("GET /v1/maps/" + shared);
    EXPECT_EQ(opened.status, 200);
    EXPECT_EQ(json::parse(opened.body)["MapId"], shared);
    const HttpResponse refused =
        ada.Send("POST /v1/maps", RemotePlayer::MapUpload(NewGuid(), "More", MapVisibility::Public));
    EXPECT_EQ(refused.status, 507);
    EXPECT_THAT(refused.body, testing::Not(testing::IsEmpty()));
    EXPECT_GT(refused.retryAfterSeconds.value_or(0), 0);

    disk->Free();
    // The same server accepts the upload once there is room, with no restart in between.
    EXPECT_EQ(ada.Send("POST /v1/maps", RemotePlayer::MapUpload(NewGuid(), "More", MapVisibility::Public)).status, 200);
    for (const json& map : ben.Do("GET /v1/maps/recents")) {
        if (map["Id"] == shared) EXPECT_EQ(map["Popularity"], 0);  // The play on the full disk was not counted.
    }
    process->Signal(SIGTERM);
    EXPECT_EQ(process->Wait(60s), 0);
}
