/*
 * Reads the command line and then does one of two jobs: runs the server until SIGINT or SIGTERM,
 * or changes one account in a data folder. Without a subcommand the options go to a `Server`,
 * which lives as long as the wait for a signal. `admin` and `ban` open the database directly
 * instead. Failures on either path arrive in `main` as exceptions and become a line on stderr and
 * exit code 1.
 */
#include <CLI/CLI.hpp>

#include <csignal>

#include "server/Server.h"

namespace {

void Serve(const ServerOptions& options) {
    // Blocked before any thread starts, so that they all inherit it and the signals arrive here.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    // A write to a connection that the other side has closed would otherwise end the process; now
    // the write fails with EPIPE.
    std::signal(SIGPIPE, SIG_IGN);

    const Server server(options);
    fmt::print("listening on {}\n", server.Url());
    // Into a pipe or a file stdout is buffered in blocks, so the line would otherwise sit there
    // during the wait below.
    std::fflush(stdout);
    int signal = 0;
    // Returning from here leaves the scope, which destroys the server before `main` returns 0.
    sigwait(&endings, &signal);
}

/// Works beside a running server too.
void ChangeAccount(const std::filesystem::path& folder, const std::string& id, const std::function<bool(Db&)>& change) {
    if (!std::filesystem::exists(folder / Database::FileName))
        throw std::runtime_error(folder.string() + " is no server's data folder");
    Database(folder).Write([&](Db& db) {
        // The update matched no row, so the id is unknown.
        if (!change(db)) throw std::runtime_error("There is no account " + id);
    });
}

}  // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    std::string id;
    std::string reason;
    CLI::App flags("Velmora's server: accounts, cloud saves, shared maps, friends and rooms.");
    // `fallthrough` lets the main options follow a subcommand, as in `ban ID REASON --data DIR`.
    flags.fallthrough()->require_subcommand(0, 1);
    flags.add_option("--data", options.dataFolder, "Where the server keeps its files")->type_name("DIR")->required();
    flags.add_option("--listen", options.listen, "The address to listen on (127.0.0.1)")->type_name("ADDR");
    flags.add_option("--port", options.port, "The TCP and UDP port (7443); 0 takes a free one")
        ->check(CLI::Range(0, 65535));
    flags.add_option("--public-host", options.publicHost, "The name or address that players use")->type_name("NAME");
    auto* admin = flags.add_subcommand("admin", "Make an account an administrator");
    admin->add_option("ID", id, "The account's id")->required();
    auto* ban = flags.add_subcommand("ban", "Ban an account");
    ban->add_option("ID", id, "The account's id")->required();
    ban->add_option("REASON", reason, "What the player is told")->required();

    try {
        flags.parse(argc, argv);
        if (*admin) {
            ChangeAccount(options.dataFolder, id, [&](Db& db) { return Accounts::GrantAdmin(db, id); });
        } else if (*ban) {
            ChangeAccount(options.dataFolder, id, [&](Db& db) { return Accounts::Ban(db, id, reason); });
        } else {
            Serve(options);
        }
        return 0;
    } catch (const CLI::Success& help) {
        // `CLI::Success`, thrown for `--help`, is a `std::exception` too, so its handler has to
        // stand before the general one.
        return flags.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-server: {}\n", error.what());
        return 1;
    }
}
