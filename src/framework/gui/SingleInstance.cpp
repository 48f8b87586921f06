#include "framework/gui/SingleInstance.h"

#include "framework/base/Log.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/gui/SingleInstanceMessage.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <list>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fw {

namespace {

constexpr std::string_view log_category = "fw.instance";
// The running program's answer once it has taken a message.
constexpr char accepted = 'y';

class FileDescriptor final {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) { }
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) { }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    [[nodiscard]] int get() const { return m_fd; }
    [[nodiscard]] explicit operator bool() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// A stable name for the lock file's place (FNV-1a), the same in every build.
std::string place_hash(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

std::optional<sockaddr_un> socket_address(const std::string& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// Waits until fd is ready for events or the deadline has passed.
bool wait_for(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry { fd, events, 0 };
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// One attempt to give the message to the running program: connect, send,
// and read its answer, all before the deadline.
bool send_once(const sockaddr_un& address, const std::string& message, std::chrono::steady_clock::time_point deadline)
{
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd || ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    std::size_t sent = 0;
    while (sent < message.size()) {
        const auto written = ::send(fd.get(), message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (!wait_for(fd.get(), POLLOUT, deadline))
            return false;
    }
    ::shutdown(fd.get(), SHUT_WR);
    for (;;) {
        char answer = 0;
        const auto got = ::recv(fd.get(), &answer, 1, 0);
        if (got == 1)
            return answer == accepted;
        if (got == 0 || (errno != EAGAIN && errno != EINTR))
            return false;
        if (!wait_for(fd.get(), POLLIN, deadline))
            return false;
    }
}

// Keeps trying until the deadline: the program holding the lock may not
// have made its socket yet.
bool hand_over(const std::string& path, const std::string& message, std::chrono::milliseconds wait)
{
    const auto address = socket_address(path);
    if (!address)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!send_once(*address, message, deadline)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

FileDescriptor listen_at(const std::string& path)
{
    const auto address = socket_address(path);
    if (!address) {
        log(LogLevel::Warn, log_category, "the socket's path is too long: " + path);
        return FileDescriptor();
    }
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // A socket left by a process that ended without cleaning up: the lock,
    // which this process holds, says that nobody listens there.
    ::unlink(path.c_str());
    const mode_t old_mask = ::umask(0077);
    const bool bound = fd && ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    ::umask(old_mask);
    if (!bound || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd.get(), 16) != 0) {
        log(LogLevel::Warn, log_category, "cannot listen at " + path + ": " + std::strerror(errno));
        return FileDescriptor();
    }
    return fd;
}

}

// One message on its way in from a later start.
struct Connection {
    FileDescriptor fd;
    std::string bytes;
    std::unique_ptr<QSocketNotifier> notifier;
};

struct SingleInstance::Impl {
    FileDescriptor lock;
    FileDescriptor listener;
    std::string socket_path;
    std::unique_ptr<QSocketNotifier> accepting;
    std::list<Connection> connections;

    void accept_connections();
    void read_from(std::list<Connection>::iterator connection);
    void finish(std::list<Connection>::iterator connection);
};

void SingleInstance::Impl::accept_connections()
{
    for (;;) {
        FileDescriptor fd(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!fd)
            return;
        ucred peer {};
        socklen_t size = sizeof peer;
        if (::getsockopt(fd.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid()) {
            log(LogLevel::Warn, log_category, "refused a message from another user");
            continue;
        }
        auto connection = connections.insert(connections.end(), Connection { std::move(fd), {}, nullptr });
        connection->notifier = std::make_unique<QSocketNotifier>(connection->fd.get(), QSocketNotifier::Read);
        QObject::connect(connection->notifier.get(), &QSocketNotifier::activated, [this, connection] { read_from(connection); });
    }
}

void SingleInstance::Impl::read_from(std::list<Connection>::iterator connection)
{
    char chunk[65536];
    for (;;) {
        const auto got = ::recv(connection->fd.get(), chunk, sizeof chunk, 0);
        if (got > 0) {
            connection->bytes.append(chunk, static_cast<std::size_t>(got));
            if (connection->bytes.size() > single_instance::max_message_bytes) {
                log(LogLevel::Warn, log_category, "dropped a message over the size limit");
                finish(connection);
                return;
            }
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        // The end of the message (or a broken connection: it will not decode).
        const auto paths = single_instance::decode_documents(connection->bytes);
        if (!paths) {
            log(LogLevel::Warn, log_category, "dropped a message that is not a list of documents");
            finish(connection);
            return;
        }
        [[maybe_unused]] const auto sent = ::send(connection->fd.get(), &accepted, 1, MSG_NOSIGNAL);
        finish(connection);
        auto* application = DesktopApplication::current();
        if (!application)
            return;
        if (paths->empty()) {
            application->reopen();
            return;
        }
        std::vector<FolderItem> items(paths->begin(), paths->end());
        application->open_documents(items);
        return;
    }
}

void SingleInstance::Impl::finish(std::list<Connection>::iterator connection)
{
    // The notifier is delivering this call: it goes once the call is over,
    // and hears nothing more meanwhile.
    QSocketNotifier* notifier = connection->notifier.release();
    notifier->setEnabled(false);
    QObject::disconnect(notifier, nullptr, nullptr, nullptr);
    notifier->deleteLater();
    connections.erase(connection);
}

SingleInstance::SingleInstance()
    : m_impl(std::make_unique<Impl>())
{
}

SingleInstance::~SingleInstance()
{
    m_impl->accepting.reset();
    for (auto& connection : m_impl->connections)
        connection.notifier.reset();
    if (m_impl->listener)
        ::unlink(m_impl->socket_path.c_str());
}

SingleInstance::Claim SingleInstance::claim(const FolderItem& lock_file, const std::vector<FolderItem>& documents,
    std::chrono::milliseconds wait)
{
    const std::filesystem::path lock_path(lock_file.NativePath());
    std::error_code ignored;
    std::filesystem::create_directories(lock_path.parent_path(), ignored);
    FileDescriptor lock(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock) {
        log(LogLevel::Warn, log_category, "cannot open the lock file " + lock_path.string() + ": " + std::strerror(errno));
        return { Outcome::First, nullptr };
    }
    const std::string socket = socket_path(lock_file);
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        std::vector<std::string> paths;
        paths.reserve(documents.size());
        for (const auto& item : documents)
            paths.push_back(item.NativePath());
        const auto message = single_instance::encode_documents(paths);
        if (!message)
            return { Outcome::TooMany, nullptr };
        return { hand_over(socket, *message, wait) ? Outcome::HandedOver : Outcome::NoAnswer, nullptr };
    }
    std::unique_ptr<SingleInstance> instance(new SingleInstance);
    instance->m_impl->lock = std::move(lock);
    instance->m_impl->listener = listen_at(socket);
    instance->m_impl->socket_path = socket;
    return { Outcome::First, std::move(instance) };
}

void SingleInstance::accept_messages()
{
    Impl& impl = *m_impl;
    if (!impl.listener || impl.accepting)
        return;
    impl.accepting = std::make_unique<QSocketNotifier>(impl.listener.get(), QSocketNotifier::Read);
    QObject::connect(impl.accepting.get(), &QSocketNotifier::activated, [&impl] { impl.accept_connections(); });
}

std::string SingleInstance::socket_path(const FolderItem& lock_file)
{
    const std::filesystem::path lock(lock_file.NativePath());
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path folder = runtime && *runtime ? std::filesystem::path(runtime) : lock.parent_path();
    return (folder / (lock.stem().string() + "-" + place_hash(std::filesystem::absolute(lock).lexically_normal().string()) + ".socket")).string();
}

}
