// A later start of a program, for the single-instance tests:
//   single_instance_peer LOCK_FILE send WAIT_MS [DOCUMENT...]
//     claims the lock file with the documents made absolute; exits 0 when
//     they were handed over, 1 without an answer, 2 with too many, 3 when it
//     took the lock itself.
//   single_instance_peer LOCK_FILE hold
//     takes the lock, prints "ready" and waits to be killed, never reading
//     its socket.
#include "framework/gui/SingleInstance.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 64;
    const fw::FolderItem lock(argv[1]);
    const std::string mode = argv[2];
    if (mode == "hold") {
        const auto claim = fw::SingleInstance::claim(lock, {});
        if (claim.outcome != fw::SingleInstance::Outcome::First)
            return 4;
        std::cout << "ready" << std::endl;
        for (;;)
            ::pause();
    }
    if (argc < 4)
        return 64;
    std::vector<fw::FolderItem> documents;
    for (int i = 4; i < argc; ++i)
        documents.emplace_back(std::filesystem::absolute(argv[i]).lexically_normal().string());
    const auto claim = fw::SingleInstance::claim(lock, documents, std::chrono::milliseconds(std::stoi(argv[3])));
    switch (claim.outcome) {
    case fw::SingleInstance::Outcome::HandedOver: return 0;
    case fw::SingleInstance::Outcome::NoAnswer: return 1;
    case fw::SingleInstance::Outcome::TooMany: return 2;
    case fw::SingleInstance::Outcome::First: return 3;
    }
    return 5;
}
