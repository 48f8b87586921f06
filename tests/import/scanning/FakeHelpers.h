#pragma once

#include "import/coordinator/UpdaterProcesses.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace movarn::test {

// Helpers that start as records: the test plays each one on the job file
// (taking slots, writing statuses) and ends it when it likes.
class FakeHelpers final : public import::UpdaterProcesses {
public:
    struct Helper {
        std::int32_t pid;
        bool alive { true };
        import::UpdaterArguments arguments;
    };

    std::unique_ptr<import::UpdaterProcess> start(const std::string& /*program*/, const import::UpdaterArguments& arguments) override
    {
        if (refuse_to_start)
            return nullptr;
        auto helper = std::make_shared<Helper>(Helper { next_pid++, true, arguments });
        helpers.push_back(helper);
        return std::make_unique<Process>(helper);
    }

    bool kill(std::int32_t pid) override
    {
        for (const auto& helper : helpers) {
            if (helper->pid == pid && helper->alive) {
                helper->alive = false;
                killed.push_back(pid);
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] int running() const
    {
        return static_cast<int>(std::count_if(helpers.begin(), helpers.end(), [](const auto& h) { return h->alive; }));
    }

    std::vector<std::shared_ptr<Helper>> helpers;
    std::vector<std::int32_t> killed;
    bool refuse_to_start { false };
    std::int32_t next_pid { 70'001 };

private:
    class Process final : public import::UpdaterProcess {
    public:
        explicit Process(std::shared_ptr<Helper> helper) : m_helper(std::move(helper)) { }
        [[nodiscard]] bool running() const override { return m_helper->alive; }
        [[nodiscard]] std::int32_t pid() const override { return m_helper->pid; }
        void close() override { m_helper->alive = false; }

    private:
        std::shared_ptr<Helper> m_helper;
    };
};

}
