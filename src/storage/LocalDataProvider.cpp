/*
 * Turns a folder and a name into a path, and reads, writes, lists and deletes what is there. Text
 * saves and loads run whole inside `Reporting`, parsing included, so damaged JSON is reported like
 * a failed read. Signed files also pass through the envelope check, and `SaveTrust` remembers
 * which names have been signed. For covers that are loaded, only the building of the name is
 * reported, and the read itself runs outside `Reporting`.
 */
#include "storage/LocalDataProvider.h"

#include <set>

#include "core/Assets.h"
#include "core/Files.h"
#include "core/Unicode.h"
#include "core/tasks/Workers.h"
#include "storage/FileNames.h"
#include "storage/SignedSaveEnvelope.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* JsonExtension = ".vlm";
constexpr const char* CoverExtension = ".webp";

/// Every path is made here, so no name gets past the check.
fs::path FileIn(const fs::path& folder, const std::string& name, const char* extension) {
    // The check must come before the join: an absolute name would replace the folder altogether,
    // and ".." parts would climb out of it.
    if (CanLeaveFolder(name)) throw std::invalid_argument("The file name could leave its folder");
    return folder / (name + extension);
}

std::optional<std::string> ReadText(const fs::path& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    return bytes ? std::optional(Unicode::DecodeFile(*bytes)) : std::nullopt;
}

Task<std::optional<std::string>> ReadOnWorker(const fs::path& path) {
    // The work holds its own copy of the path, so it does not depend on how long the caller's
    // temporary lives.
    return Workers::Run([path] { return Files::Read(path); });
}

}  // namespace

LocalDataProvider::LocalDataProvider(fs::path persistentRoot, Preferences& preferences)
    : root(std::move(persistentRoot)), trust(preferences) {}

auto LocalDataProvider::Reporting(const std::string& message, auto work) -> decltype(work()) {
    try {
        return work();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", message, error.what());
        // Set before the event, so that a listener that asks `HasReportedError` already gets true.
        // Nothing clears it again during the run.
        hasReportedError = true;
        OnLocalStorageError.Raise();
        // Throws the same exception on with its type intact; `LoadStore` needs that to pick out
        // `JsonError` and `std::system_error`.
        throw;
    }
}

void LocalDataProvider::SaveText(std::string_view json, const std::string& folder, const std::string& name) {
    const std::string safeName = SanitizeFileName(name);
    Reporting("Error saving object to " + folder + "/" + safeName,
              [&] { Files::WriteAtomically(GetLocalDataPath(folder, safeName), json); });
}

void LocalDataProvider::SaveSignedText(std::string_view json, const std::string& folder, const std::string& name) {
    const std::string safeName = SanitizeFileName(name);
    Reporting("Error saving signed object to " + folder + "/" + safeName, [&] {
        Files::WriteAtomically(GetLocalDataPath(folder, safeName), SignedSaveEnvelope::CreateEnvelope(json));
        // Marked only once the write has succeeded. If the mark came first and the write failed,
        // an older plain file still on the disk would count as signed, and would no longer be
        // accepted at the next start.
        trust.MarkFileSigned(safeName);
    });
}

void LocalDataProvider::LoadText(const std::string& folder, const std::string& name, const Parser& parse) {
    Reporting("Error loading object from " + folder + "/" + name, [&] {
        // Without a file the parser is not called, so `LoadWith` returns its empty optional.
        if (const auto text = ReadText(GetLocalDataPath(folder, name))) parse(*text);
    });
}

// Has three outcomes. A trusted envelope is marked as signed and parsed. A trusted plain file is
// parsed and then rewritten as an envelope. An untrusted file is reported and parsed, but neither
// marked nor rewritten.
void LocalDataProvider::LoadSignedText(const std::string& folder, const std::string& name, const Parser& parse) {
    Reporting("Error loading signed object from " + folder + "/" + name, [&] {
        const fs::path path = GetLocalDataPath(folder, name);
        const std::optional<std::string> text = ReadText(path);
        if (!text) return;
        // Asks what was known before this session, not what is stored now, so a mark made during
        // this run does not change how the file is judged.
        const auto content = SignedSaveEnvelope::ProcessRawSaveData(*text, trust.IsFileSignedBeforeThisSession(name));
        // Asked of the raw text, because the payload alone does not tell which form the file had.
        const bool isEnvelope = SignedSaveEnvelope::IsEnvelope(*text);
        if (!content.Trusted) trust.ReportTampering(name);
        if (content.Trusted && isEnvelope) trust.MarkFileSigned(name);
        parse(content.Payload);  // First, so that a file that does not parse stays as it was found.
        if (content.Trusted && !isEnvelope) MigrateToEnvelope(content.Payload, path, name);
    });
}

// A migration is optional, since the object has been parsed by now. A `std::system_error` is
// therefore logged and not thrown, the name stays unmarked when the write fails, and the next load
// can try again.
void LocalDataProvider::MigrateToEnvelope(std::string_view json, const fs::path& path, const std::string& name) {
    try {
        Files::WriteAtomically(path, SignedSaveEnvelope::CreateEnvelope(json));
        trust.MarkFileSigned(name);
    } catch (const std::system_error& error) {
        Log::Warning("Failed to auto-migrate legacy save {} to signed envelope: {}", name, error.what());
    }
}

// Moves a store's file out of the way under the first free name: `x.vlm.corrupt`, then
// `x.vlm.corrupt2`, then `x.vlm.corrupt3`. These no longer end in ".vlm", so `ListFiles` passes
// over them. A failed rename is only logged, so that the store can still start from its defaults.
void LocalDataProvider::SetAside(const std::string& name) {
    const fs::path path = GetLocalDataPath("", name);
    std::error_code error;
    fs::path kept = path.string() + ".corrupt";
    // A file set aside earlier may be the one worth rescuing.
    for (int copy = 2; fs::exists(kept, error); ++copy) kept = fmt::format("{}.corrupt{}", path.string(), copy);
    fs::rename(path, kept, error);
    if (error) Log::Error("Failed to keep {} as {}: {}", name, kept.filename().string(), error.message());
}

bool LocalDataProvider::FileExists(const std::string& folder, const std::string& name) const {
    std::error_code unreachable;
    // Sanitises as saving does, so the question is about the file that a save under this name
    // would write. An error while looking counts as absent.
    return fs::exists(GetLocalDataPath(folder, SanitizeFileName(name)), unreachable);
}

bool LocalDataProvider::DeleteFile(const std::string& folder, const std::string& name) {
    return Reporting("Error deleting file " + name + " in " + folder,
                     [&] { return fs::remove(GetLocalDataPath(folder, name)); });
}

void LocalDataProvider::DeleteFolder(const std::string& folder) {
    // An empty folder stands for `LocalData` itself, and `remove_all` would then delete every
    // local file. The refusal lies outside `Reporting`, so it raises no storage error.
    if (folder.empty()) throw std::invalid_argument("DeleteFolder needs a folder");
    Reporting("Error deleting folder " + folder, [&] { fs::remove_all(LocalPath(folder)); });
}

std::vector<std::string> LocalDataProvider::ListFiles(const std::string& folder) const {
    // Iterating over a missing folder would throw; here it counts as an empty one.
    if (!fs::is_directory(LocalPath(folder))) return {};
    // The set orders by time first and then by name, so files written at the same moment still
    // come in a fixed order.
    std::set<std::pair<fs::file_time_type, std::string>> files;
    for (const fs::directory_entry& file : fs::directory_iterator(LocalPath(folder))) {
        if (file.path().extension() == JsonExtension && file.is_regular_file()) {
            files.emplace(file.last_write_time(), file.path().stem());
        }
    }
    std::vector<std::string> names;
    for (const auto& [time, name] : files) names.push_back(name);
    return names;
}

void LocalDataProvider::SaveWebP(std::string_view bytes, const std::string& folder, const std::string& name) {
    const std::string safeName = SanitizeFileName(name);
    // Gives the extension itself instead of calling `GetLocalDataPath`, so a cover ends in ".webp"
    // whatever its folder is called.
    Reporting("Error saving bytes to " + folder + "/" + safeName,
              [&] { Files::Write(FileIn(LocalPath(folder), safeName, CoverExtension), bytes); });
}

std::optional<std::string> LocalDataProvider::LoadWebP(const std::string& folder, const std::string& name) {
    return Files::Read(LocalPath(GetCoverName(folder, name)));
}

// The folder and the name are taken by value, because a coroutine keeps its own parameters while
// it is suspended, but not what a reference points to.
Task<std::optional<std::string>> LocalDataProvider::LoadWebPAsync(std::string folder, std::string name) {
    // The name is checked and the path built before the work is handed over; the worker only reads
    // bytes.
    co_return co_await ReadOnWorker(LocalPath(GetCoverName(folder, name)));
}

void LocalDataProvider::LoadResourceText(const std::string& folder, const std::string& name, const Parser& parse) {
    Reporting("Error loading resource object from " + folder + "/" + name, [&] {
        if (const auto text = ReadText(Assets::Path(FileIn(folder, name, JsonExtension).string()))) parse(*text);
    });
}

std::vector<std::string> LocalDataProvider::ListResourceFiles(const std::string& folder) const {
    std::vector<std::string> names = Assets::List(folder, JsonExtension);
    // The extension goes before the sort, so it takes no part in the order.
    for (std::string& name : names) name = fs::path(name).stem();
    Unicode::SortByName(names);
    return names;
}

std::optional<std::string> LocalDataProvider::LoadResourceWebP(const std::string& folder, const std::string& name) {
    return Files::Read(Assets::Path(GetCoverName(folder, name)));
}

Task<std::optional<std::string>> LocalDataProvider::LoadResourceWebPAsync(std::string folder, std::string name) {
    co_return co_await ReadOnWorker(Assets::Path(GetCoverName(folder, name)));
}

fs::path LocalDataProvider::LocalPath(const std::string& relative) const {
    return root / "LocalData" / relative;
}

fs::path LocalDataProvider::GetLocalDataPath(const std::string& folder, const std::string& name) const {
    return FileIn(LocalPath(folder), name, folder.ends_with("Covers") ? CoverExtension : JsonExtension);
}

std::string LocalDataProvider::GetCoverName(const std::string& folder, const std::string& name) {
    return Reporting("Error loading bytes from " + folder + "/" + name,
                     [&] { return FileIn(folder, name, CoverExtension).string(); });
}
