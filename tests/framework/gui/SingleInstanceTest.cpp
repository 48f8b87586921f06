#include "framework/gui/DesktopApplication.h"
#include "framework/gui/SingleInstance.h"
#include "framework/gui/SingleInstanceMessage.h"
#include "framework/runtime/Shell.h"
#include "framework/runtime/backend/Runtime.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using fw::SingleInstance;
namespace message = fw::single_instance;

namespace {

// What later starts asked of the application while the test runs.
class Requests final {
public:
    Requests()
    {
        auto& app = *fw::DesktopApplication::current();
        app.OpenDocuments = [this](const std::vector<fw::FolderItem>& items) {
            auto& paths = lists.emplace_back();
            for (const auto& item : items)
                paths.push_back(item.NativePath());
        };
        app.Reopen = [this] { ++reopens; };
    }
    ~Requests()
    {
        auto& app = *fw::DesktopApplication::current();
        app.OpenDocuments.clear();
        app.Reopen.clear();
    }

    std::vector<std::vector<std::string>> lists;
    int reopens { 0 };
};

// Runs the peer program from the folder given, which makes relative paths
// its own.
class Peer final {
public:
    Peer(const std::string& folder, const std::vector<std::string>& arguments)
    {
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        m_shell.SetMode(1);
        m_shell.Execute(MOVARN_SINGLE_INSTANCE_PEER, arguments);
        std::filesystem::current_path(previous);
    }

    [[nodiscard]] bool running() const { return m_shell.IsRunning(); }
    [[nodiscard]] int exit_code() const { return m_shell.ErrorCode(); }
    [[nodiscard]] std::string output() const { return m_shell.Result(); }
    void kill() { m_shell.Close(); }

private:
    fw::Shell m_shell;
};

struct Sent {
    std::size_t bytes { 0 };   // taken before the program answered or hung up
    bool answered { false };
};

// Sends raw bytes as a later start would, from a thread of its own while
// the loop runs here.
Sent send_raw(const std::string& socket, const std::string& bytes)
{
    std::atomic<bool> done { false };
    Sent result;
    std::thread sender([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            while (result.bytes < bytes.size()) {
                const auto written = ::send(fd, bytes.data() + result.bytes, bytes.size() - result.bytes, MSG_NOSIGNAL);
                if (written <= 0)
                    break;
                result.bytes += static_cast<std::size_t>(written);
            }
            ::shutdown(fd, SHUT_WR);
            char answer = 0;
            result.answered = ::recv(fd, &answer, 1, 0) == 1;
        }
        ::close(fd);
        done = true;
        fw::backend::runtime().wake_from_any_thread();
    });
    movarn::test::run_loop_until([&] { return done.load(); });
    sender.join();
    return result;
}

struct Folder {
    movarn::test::TempDir dir;
    fw::FolderItem lock { dir.path() + "/program/movarn.lock" };
    std::string work { dir.path() + "/work" };
    Folder() { std::filesystem::create_directories(work); }
};

}

TEST(SingleInstanceMessage, CarriesAListOfAbsolutePaths)
{
    for (const std::vector<std::string>& paths : std::vector<std::vector<std::string>> {
             {}, { "/videos/a.mov" }, { "/a b/ü.mkv", "/c", "/" + std::string(4095, 'x') } }) {
        const auto bytes = message::encode_documents(paths);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(message::decode_documents(*bytes), paths);
    }
}

TEST(SingleInstanceMessage, RefusesWhatBreaksItsRules)
{
    const std::string valid = *message::encode_documents({ "/videos/a.mov" });
    const auto with_count = [](std::uint32_t count) {
        std::string bytes = "odoc";
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>((count >> shift) & 0xFF));
        return bytes;
    };
    const struct {
        const char* why;
        std::string bytes;
    } cases[] = {
        { "empty", "" },
        { "another tag", "odoX" + valid.substr(4) },
        { "cut short", valid.substr(0, valid.size() - 1) },
        { "bytes left over", valid + "x" },
        { "too many paths", with_count(10'001) },
        { "a path over 4096 bytes", with_count(1) + std::string("\0\0\x10\x01", 4) + "/" + std::string(4096, 'x') },
        { "a relative path", with_count(1) + std::string("\0\0\0\x05", 4) + "a.mov" },
        { "a NUL in a path", with_count(1) + std::string("\0\0\0\x03", 4) + std::string("/a\0", 3) },
    };
    for (const auto& c : cases)
        EXPECT_FALSE(message::decode_documents(c.bytes)) << c.why;
    EXPECT_FALSE(message::encode_documents({ "relative.mov" }));
    EXPECT_FALSE(message::encode_documents(std::vector<std::string>(10'001, "/a")));
    EXPECT_FALSE(message::encode_documents({ "/" + std::string(4096, 'x') }));
}

TEST(SingleInstance, ALaterStartHandsItsDocumentsOverAsOneRequestOfAbsolutePaths)
{
    Folder folder;
    auto first = SingleInstance::claim(folder.lock, {});
    ASSERT_EQ(first.outcome, SingleInstance::Outcome::First);
    ASSERT_TRUE(first.instance);
    first.instance->accept_messages();
    Requests requests;

    Peer later(folder.work, { folder.lock.NativePath(), "send", "5000", "a.mov", "sub/../b.mkv" });
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return !later.running() && !requests.lists.empty(); }));
    EXPECT_EQ(later.exit_code(), 0) << later.output();
    EXPECT_EQ(requests.lists, (std::vector<std::vector<std::string>> { { folder.work + "/a.mov", folder.work + "/b.mkv" } }));

    Peer bare(folder.work, { folder.lock.NativePath(), "send", "5000" });
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return !bare.running() && requests.reopens == 1; }));
    EXPECT_EQ(bare.exit_code(), 0);
    EXPECT_EQ(requests.lists.size(), 1U) << "no documents: the program only shows itself";
}

TEST(SingleInstance, AStartAfterTheHolderWasKilledTakesOver)
{
    Folder folder;
    Peer holder(folder.work, { folder.lock.NativePath(), "hold" });
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return holder.output().find("ready") != std::string::npos; }));
    const auto refused = SingleInstance::claim(folder.lock, {}, std::chrono::milliseconds(300));
    EXPECT_EQ(refused.outcome, SingleInstance::Outcome::NoAnswer) << "the holder never reads its socket";

    holder.kill();
    ASSERT_TRUE(std::filesystem::exists(SingleInstance::socket_path(folder.lock))) << "left behind by the kill";
    auto next = SingleInstance::claim(folder.lock, {});
    ASSERT_EQ(next.outcome, SingleInstance::Outcome::First);
    next.instance->accept_messages();
    Requests requests;
    Peer later(folder.work, { folder.lock.NativePath(), "send", "5000", "/videos/c.mov" });
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return !later.running() && !requests.lists.empty(); }));
    EXPECT_EQ(later.exit_code(), 0);
    EXPECT_EQ(requests.lists.front(), std::vector<std::string> { "/videos/c.mov" });
}

TEST(SingleInstance, DropsMessagesThatAreTooLongOrDamagedAndGoesOnServing)
{
    Folder folder;
    auto first = SingleInstance::claim(folder.lock, {});
    ASSERT_TRUE(first.instance);
    first.instance->accept_messages();
    Requests requests;
    const std::string socket = SingleInstance::socket_path(folder.lock);

    const std::string too_long(message::max_message_bytes + 4 * 1024 * 1024, 'x');
    const Sent cut = send_raw(socket, too_long);
    EXPECT_FALSE(cut.answered);
    EXPECT_LT(cut.bytes, too_long.size()) << "dropped once over the limit, not read to the end";
    EXPECT_FALSE(send_raw(socket, "odoc\0\0\0\x01").answered);
    EXPECT_TRUE(requests.lists.empty());
    EXPECT_EQ(requests.reopens, 0);

    EXPECT_TRUE(send_raw(socket, *message::encode_documents({ "/videos/d.mov" })).answered);
    EXPECT_EQ(requests.lists, (std::vector<std::vector<std::string>> { { "/videos/d.mov" } }));
}

TEST(SingleInstance, TooManyDocumentsAreNotSent)
{
    Folder folder;
    auto first = SingleInstance::claim(folder.lock, {});
    ASSERT_TRUE(first.instance);
    const std::vector<fw::FolderItem> documents(message::max_paths + 1, fw::FolderItem("/videos/e.mov"));
    EXPECT_EQ(SingleInstance::claim(folder.lock, documents).outcome, SingleInstance::Outcome::TooMany);
}
