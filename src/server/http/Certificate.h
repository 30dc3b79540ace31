#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What the server proves itself with, as PEM texts.
struct Certificate {
    static constexpr const char* FileName = "certificate.pem";

    std::string chain;
    std::string privateKey;

    /// Reads "certificate.pem" and "key.pem". Where there is no certificate it makes a self-signed one, for loopback
    /// and the given host names or addresses.
    static Certificate LoadOrCreate(const std::filesystem::path& folder, const std::vector<std::string>& hosts);
};
