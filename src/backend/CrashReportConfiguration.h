#pragma once

#include <atomic>

#include "platform/CrashReporter.h"

/// Names the environment of the crash reports, and keeps known noise out of them.
class CrashReportConfiguration {
public:
    explicit CrashReportConfiguration(bool isSoftwareRenderer) : isSoftwareRenderer(isSoftwareRenderer) {}

    /// Set by whoever shows an advertisement over the whole screen. Reports come from any thread.
    std::atomic<bool> fullscreenAdIsOnScreen = false;

    /// The filters that it installs refer to this object.
    void Configure(CrashReportOptions& options) const;

    /// "prelaunch" or "production".
    static std::string ResolveEnvironment();
    static bool IsPrelaunchDevice(std::string_view kernelVersion);
    static bool IsDropped(std::string_view message);
    static bool IsGridReloadAfterLeavingMenu(const CrashEvent& event);

private:
    bool Keeps(const CrashEvent& event) const;

    bool isSoftwareRenderer;
};
