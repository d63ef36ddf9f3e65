/*
 * Plays the far end of a connection for the network tests. The constructor binds a free loopback
 * port, makes a certificate if a host is named, and starts a thread that accepts one caller and
 * hands the script a Line. Line sends and receives through TLS when it has a session and through
 * the bare socket otherwise. The destructor wakes and joins the thread, so a client that the
 * script waits for must hang up first.
 */
#include "engine/net/scripted_peer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <csignal>

namespace Engine::Testing {
namespace {

template <class T>
auto Owned(T* handle, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(handle, release);
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// Writes the certificate to the file, where BecomeTrusted can point clients, and returns a server
// session that uses it. The context may be freed on return, because the session holds its own
// reference to it.
auto SelfSigned(const std::string& host, const std::string& file) {
    const auto key = Owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Owned(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(host.c_str()), -1,
                               -1, 0);
    // Subject and issuer are the same name and the key signs its own certificate, so a client
    // trusts it only if told to.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    PEM_write_bio_X509(Owned(BIO_new_file(file.c_str(), "w"), BIO_free_all).get(), certificate.get());

    auto context = Owned(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return Owned(SSL_new(context.get()), SSL_free);
}

}  // namespace

// Checks before it looks at the clock, so `done` runs at least once. A `done` that blocks is not
// cut short.
bool Eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

Descriptor ConnectToLoopback(int port) {
    Descriptor line(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address = Loopback(port);
    // The kernel completes the connection while it waits in the queue, so the listening side need
    // not have accepted it yet.
    EXPECT_EQ(connect(line.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return line;
}

void Line::Write(const std::string& bytes) const {
    if (tls)
        SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
    else
        send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Line::Read(size_t count) const {
    std::string bytes;
    // Takes one byte at a time, so that whatever follows the count stays for the next call. A
    // hang-up or an error ends the loop with what has come so far.
    for (char byte; bytes.size() < count && (tls ? SSL_read(tls, &byte, 1) : recv(socket, &byte, 1, 0)) == 1;)
        bytes += byte;
    return bytes;
}

std::string Line::ReadHead() const {
    std::string head;
    for (std::string byte; !head.ends_with("\r\n\r\n") && !(byte = Read(1)).empty();) head += byte;
    return head;
}

ScriptedPeer::ScriptedPeer(Script script, const std::string& certifiedHost)
    : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address = Loopback(0);
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_TRUE(bind(listener.Get(), name, size) == 0 && listen(listener.Get(), 1) == 0 &&
                getsockname(listener.Get(), name, &size) == 0);
    // Port 0 let the system choose, and getsockname has filled in its choice.
    port = ntohs(address.sin_port);
    certificateFile = fmt::format("{}verdan-peer-{}.pem", testing::TempDir(), port);

    auto tls =
        certifiedHost.empty() ? Owned<SSL>(nullptr, SSL_free) : SelfSigned(certifiedHost, certificateFile);
    thread = std::thread([this, script = std::move(script), tls = std::move(tls)] {
        sigset_t signals;
        sigfillset(&signals);
        // A write through TLS to a caller that has hung up would raise SIGPIPE and end the
        // process; send avoids that with MSG_NOSIGNAL, but SSL_write takes no such flag.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        const Descriptor caller(accept(listener.Get(), nullptr, nullptr));
        // Also reached without a caller, when the destructor shuts the listener down. A failed
        // handshake ends the thread before the script starts.
        if (!caller || (tls && (SSL_set_fd(tls.get(), caller.Get()) != 1 || SSL_accept(tls.get()) != 1)))
            return;
        script({caller.Get(), tls.get()});
    });
}

ScriptedPeer::~ScriptedPeer() {
    // Wakes an accept that is still waiting; without it, join would never return for a peer that
    // nobody called.
    shutdown(listener.Get(), SHUT_RDWR);
    thread.join();
    // The file exists only for a peer with a certificate, so a plain one leaves the variable
    // alone.
    if (std::remove(certificateFile.c_str()) == 0) unsetenv("SSL_CERT_FILE");
}

std::string ScriptedPeer::Url(const std::string& scheme, const std::string& host) const {
    return fmt::format("{}://{}:{}/path?a=1", scheme, host, port);
}

void ScriptedPeer::BecomeTrusted() const { setenv("SSL_CERT_FILE", certificateFile.c_str(), 1); }

}  // namespace Engine::Testing
