#include "framework/runtime/NamedSemaphore.h"

#include <cerrno>
#include <climits>
#include <ctime>
#include <cstring>
#include <fcntl.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fw {

namespace {

// Readable and writable by the user only: another user must not be able to
// take or release the program's semaphores.
constexpr mode_t semaphore_permissions = S_IRUSR | S_IWUSR;

sem_t* handle_of(void* handle)
{
    return static_cast<sem_t*>(handle);
}

Error system_error(const std::string& what)
{
    const int code = errno;
    return Error { code, what + ": " + std::strerror(code) };
}

// glibc keeps named semaphores as files "sem.<name>" in /dev/shm.
bool is_valid_name(const std::string& name)
{
    return name.size() > 1 && name.size() <= NAME_MAX - 4 && name.front() == '/'
        && name.find('/', 1) == std::string::npos;
}

}

std::string NamedSemaphore::name_for_user(std::string_view base)
{
    std::string name = "/";
    name.append(base);
    name.append(".");
    name.append(std::to_string(::getuid()));
    return name;
}

Result<NamedSemaphore> NamedSemaphore::open(const std::string& name, unsigned initial_value)
{
    if (!is_valid_name(name))
        return Error { EINVAL, "not a valid semaphore name: " + name };
    sem_t* handle = ::sem_open(name.c_str(), O_CREAT, semaphore_permissions, initial_value);
    if (handle == SEM_FAILED)
        return system_error("cannot open the semaphore " + name);
    return NamedSemaphore(handle);
}

Result<NamedSemaphore> NamedSemaphore::open_existing(const std::string& name)
{
    if (!is_valid_name(name))
        return Error { EINVAL, "not a valid semaphore name: " + name };
    sem_t* handle = ::sem_open(name.c_str(), 0);
    if (handle == SEM_FAILED)
        return system_error("cannot open the semaphore " + name);
    return NamedSemaphore(handle);
}

Result<void> NamedSemaphore::unlink(const std::string& name)
{
    if (!is_valid_name(name))
        return Error { EINVAL, "not a valid semaphore name: " + name };
    if (::sem_unlink(name.c_str()) != 0 && errno != ENOENT)
        return system_error("cannot remove the semaphore " + name);
    return {};
}

NamedSemaphore::NamedSemaphore(NamedSemaphore&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr))
{
}

NamedSemaphore& NamedSemaphore::operator=(NamedSemaphore&& other) noexcept
{
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

NamedSemaphore::~NamedSemaphore()
{
    close();
}

bool NamedSemaphore::try_wait()
{
    if (!m_handle)
        return false;
    while (::sem_trywait(handle_of(m_handle)) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

bool NamedSemaphore::wait_for(std::chrono::nanoseconds longest)
{
    if (!m_handle)
        return false;
    // sem_timedwait measures against the wall clock.
    timespec until {};
    ::clock_gettime(CLOCK_REALTIME, &until);
    const auto total = std::chrono::nanoseconds(until.tv_nsec) + longest;
    until.tv_sec += static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(total).count());
    until.tv_nsec = static_cast<long>((total % std::chrono::seconds(1)).count());
    while (::sem_timedwait(handle_of(m_handle), &until) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

Result<void> NamedSemaphore::post()
{
    if (!m_handle)
        return Error { EBADF, "the semaphore is not open" };
    if (::sem_post(handle_of(m_handle)) != 0)
        return system_error("cannot release the semaphore");
    return {};
}

void NamedSemaphore::close()
{
    if (!m_handle)
        return;
    ::sem_close(handle_of(m_handle));
    m_handle = nullptr;
}

}
