/*
 * Loads the server's certificate and key from a folder, or makes a self-signed pair and stores it
 * when the folder holds no certificate. A pair that is found is parsed and matched before it is
 * returned, so a mismatch ends in an exception here. A new one is built in memory, signed once its
 * fields and extensions are set, turned into PEM texts and only then written. The OpenSSL objects
 * made on the way sit in `Owned`, so that a throw at any step frees them.
 */
#include "server/http/Certificate.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "core/Bytes.h"
#include "core/Files.h"
#include "core/Guid.h"

namespace {

constexpr long DaySeconds = 24 * 60 * 60;
// Leap days are not counted. In seconds this is 630,720,000, which fits even a `long` of 32 bits.
constexpr long ValidDays = 20 * 365;

// The deleter returns void, hence `BIO_free_all` below and not `BIO_free`, which returns an int. A
// null pointer is never passed to it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The server's certificate could not be made");
}

std::string AlternativeNames(const std::vector<std::string>& hosts) {
    std::string names = "DNS:localhost,IP:127.0.0.1,IP:::1";
    for (const std::string& host : hosts) {
        in6_addr parsed;
        const bool isAddress =
            inet_pton(AF_INET, host.c_str(), &parsed) == 1 || inet_pton(AF_INET6, host.c_str(), &parsed) == 1;
        if (!host.empty()) names += (isAddress ? ",IP:" : ",DNS:") + host;
    }
    return names;
}

void AddExtension(X509* certificate, int id, const std::string& value) {
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()),
                                          X509_EXTENSION_free);
    // The certificate takes a copy, so the extension is still freed here; -1 appends it after
    // those already there.
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

std::string ToPem(const std::function<int(BIO*)>& write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    Check(memory && write(memory.get()));
    char* text = nullptr;
    // The text belongs to the BIO and has no terminating null, so it is copied by its size before
    // the BIO goes.
    const size_t size = BIO_get_mem_data(memory.get(), &text);
    return {text, size};
}

Certificate Create(const std::vector<std::string>& hosts) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    Check(key && certificate);

    // A name of its own, so that a client can trust several servers' certificates at once.
    const std::string subject = "Velmora server " + NewGuid();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes(subject).data(), static_cast<int>(subject.size()), -1,
                               0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate, name);
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starts a day in the past, so that a client whose clock is somewhat behind does not find it
    // not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -DaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), ValidDays * DaySeconds);
    X509_set_pubkey(certificate, key.get());
    AddExtension(certificate, NID_subject_alt_name, AlternativeNames(hosts));
    // Trusting it must not let its holder vouch for other hosts.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // The signature covers all the fields above, so whatever is set on the certificate must be set
    // before this.
    Check(X509_sign(certificate, key.get(), EVP_sha256()));

    return {ToPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }), ToPem([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

// The BIO reads the string's own memory without copying it, so the string must outlive the BIO.
Owned<BIO> Reader(const std::string& pem) {
    return {BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free_all};
}

/// Refuses a pass phrase rather than asking for one on the terminal.
int NoPassPhrase(char*, int, int, void*) {
    return 0;
}

/// Says plainly which file is wrong, where the listener would only fail to start.
void CheckPair(const Certificate& pair, const std::filesystem::path& chainFile, const std::filesystem::path& keyFile) {
    // Reads just the first certificate of the file, so the server's own must stand before any
    // intermediate ones.
    const Owned<X509> leaf(PEM_read_bio_X509(Reader(pair.chain).get(), nullptr, NoPassPhrase, nullptr), X509_free);
    if (!leaf) throw std::runtime_error(chainFile.string() + " holds no certificate");
    const Owned<EVP_PKEY> key(PEM_read_bio_PrivateKey(Reader(pair.privateKey).get(), nullptr, NoPassPhrase, nullptr),
                              EVP_PKEY_free);
    if (!key) throw std::runtime_error(keyFile.string() + " holds no private key without a pass phrase");
    if (X509_check_private_key(leaf.get(), key.get()) != 1) {
        throw std::runtime_error(fmt::format(
            "{} does not belong to {}: put back the key that was made with it, or remove both to have a new pair made",
            keyFile.string(), chainFile.string()));
    }
}

}  // namespace

// The hosts count only when a pair is made: a certificate already in the folder is returned as it
// is, even if it lacks some of them.
Certificate Certificate::LoadOrCreate(const std::filesystem::path& folder, const std::vector<std::string>& hosts) {
    const auto keyFile = folder / "key.pem";
    const auto chainFile = folder / FileName;
    if (const auto chain = Files::Read(chainFile)) {
        const auto key = Files::Read(keyFile);
        if (!key) throw std::runtime_error(keyFile.string() + " is missing beside the certificate");
        const Certificate pair{*chain, *key};
        CheckPair(pair, chainFile, keyFile);
        return pair;
    }
    // The key first: a certificate in the folder always has its key beside it, and a key alone is made anew.
    const Certificate made = Create(hosts);
    Files::WriteAtomically(keyFile, made.privateKey, Files::Access::OwnerOnly);
    Files::WriteAtomically(chainFile, made.chain);
    return made;
}
