/*
 * Decides which crash events and log messages are reported, and under which environment. Configure
 * installs the filters, which drop known messages, one known grid failure, and hangs that an
 * advertisement or a software renderer explains.
 */
#include "backend/CrashReportConfiguration.h"

#include <fstream>

#include "core/AppSettings.h"

namespace {

constexpr std::array DroppedMessages{
    "Touch was already deallocated",
    "Touch was already allocated",
    "Unable to start the Android subsystem.",
    "while already selecting an object",
    "Room no longer exists; leaving the room.",
    "[EGL] Unable to acquire context",
    "No Activity found to handle Intent",
    "Linking the social identity failed (ServiceUnavailable)",
    "android.permission.MANAGE_GAME_MODE",
    "The type initializer for 'Apple.GameKit.GKGameActivity' threw an exception.",
};

// The space at the end keeps a longer build number that begins with the same digits from matching.
constexpr const char* PrelaunchKernelBuild = "-ab13872182 ";

/// Where a list lays out its grid.
constexpr const char* GridRoutine = "Arrange";
constexpr const char* GridType = "RecyclingList";

// An empty part matches nothing, whereas find alone would see it in every text.
bool Contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != text.npos;
}

}  // namespace

void CrashReportConfiguration::Configure(CrashReportOptions& options) const {
    options.environment = ResolveEnvironment();
    // Captures this object, so it has to outlive the options; its flags are read anew for each
    // event.
    options.keepsEvent = [this](const CrashEvent& event) { return Keeps(event); };
    options.keepsLog = [](std::string_view message) { return !IsDropped(message); };
}

bool CrashReportConfiguration::Keeps(const CrashEvent& event) const {
    if (IsDropped(event.message)) return false;
    // The checks below need at least one exception, so an event without any is kept here.
    if (event.exceptions.empty()) return true;
    const CrashException& raised = event.exceptions.front();
    if (IsDropped(raised.message) || IsGridReloadAfterLeavingMenu(event)) return false;
    // Only a hang depends on the two flags; other types are kept whatever they say.
    return raised.type != CrashException::NotResponding || !(fullscreenAdIsOnScreen || isSoftwareRenderer);
}

std::string CrashReportConfiguration::ResolveEnvironment() {
    std::string kernelVersion;
    // If the file cannot be read, the version stays empty, matches neither mark and gives
    // "production".
    std::getline(std::ifstream("/proc/version"), kernelVersion);
    return IsPrelaunchDevice(kernelVersion) ? "prelaunch" : "production";
}

bool CrashReportConfiguration::IsPrelaunchDevice(std::string_view kernelVersion) {
    return Contains(kernelVersion, PrelaunchKernelBuild) ||
           Contains(kernelVersion, AppSettings()["prelaunchBuildHost"].As<std::string>());
}

bool CrashReportConfiguration::IsDropped(std::string_view message) {
    return std::ranges::any_of(DroppedMessages, [&](const char* noise) { return Contains(message, noise); });
}

bool CrashReportConfiguration::IsGridReloadAfterLeavingMenu(const CrashEvent& event) {
    const auto isInGrid = [](const CrashFrame& frame) {
        return Contains(frame.function, GridRoutine) && Contains(frame.module, GridType);
    };
    return std::ranges::any_of(event.exceptions, [&](const CrashException& entry) {
        // The same exception must be the null reference and have the frame, and that one frame
        // must match both routine and type. A null reference elsewhere is still reported, even
        // beside another exception from the grid.
        return entry.type == CrashException::NullReference && std::ranges::any_of(entry.frames, isInGrid);
    });
}
