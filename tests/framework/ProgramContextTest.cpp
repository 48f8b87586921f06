#include "framework/base/ProgramContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct LowerState {
    int value { 7 };
};

// A state whose making asks for other states first, as a layer's state may
// read a lower one's.
struct UpperState {
    UpperState()
    {
        for (int i = 0; i < 3; ++i)
            seen.push_back(fw::program_context().state<LowerState>().value);
    }
    std::vector<int> seen;
};

class Greeter {
public:
    virtual ~Greeter() = default;
    [[nodiscard]] virtual std::string greeting() const { return {}; }
};

class LoudGreeter final : public Greeter {
public:
    [[nodiscard]] std::string greeting() const override { return "hello"; }
};

// Notes its own going in a shared record.
struct Leaving {
    std::vector<std::string>* record { nullptr };
    std::string name;
    ~Leaving()
    {
        if (record)
            record->push_back(name);
    }
};
struct FirstLeaving : Leaving { };
struct SecondLeaving : Leaving { };

}

TEST(ProgramContext, EachLayerStateIsMadeOnceAndEachContextHasItsOwn)
{
    fw::ScopedProgramContext outer;
    fw::program_context().state<LowerState>().value = 1;
    {
        fw::ScopedProgramContext inner;
        EXPECT_EQ(fw::program_context().state<LowerState>().value, 7) << "a fresh context starts afresh";
        fw::program_context().state<LowerState>().value = 2;
        EXPECT_EQ(&fw::program_context(), &inner.get());
    }
    EXPECT_EQ(&fw::program_context(), &outer.get());
    EXPECT_EQ(fw::program_context().state<LowerState>().value, 1);
    EXPECT_EQ(&fw::program_context().state<LowerState>(), &fw::program_context().state<LowerState>());
}

TEST(ProgramContext, AStateMayAskForOthersWhileItIsMade)
{
    fw::ScopedProgramContext context;
    const UpperState& upper = context.get().state<UpperState>();
    EXPECT_EQ(upper.seen, (std::vector<int> { 7, 7, 7 }));
    EXPECT_EQ(&context.get().state<UpperState>(), &upper);
}

TEST(ProgramContext, AnInterfaceAnswersForItselfUntilAnImplementationIsInstalled)
{
    fw::ScopedProgramContext context;
    fw::ProgramContext& c = context.get();
    EXPECT_EQ(c.service<Greeter>().greeting(), "");

    auto loud = std::make_shared<LoudGreeter>();
    c.install<Greeter>(loud);
    EXPECT_EQ(c.service<Greeter>().greeting(), "hello");

    const LoudGreeter stranger;
    c.uninstall<Greeter>(&stranger);
    EXPECT_EQ(c.service<Greeter>().greeting(), "hello") << "only the installed one takes itself out";

    c.uninstall<Greeter>(loud.get());
    EXPECT_EQ(c.service<Greeter>().greeting(), "");
    EXPECT_EQ(loud.use_count(), 1) << "the context let go of it";

    c.install<Greeter>(loud);
    c.install<Greeter>(nullptr);
    EXPECT_EQ(c.service<Greeter>().greeting(), "");
}

TEST(ProgramContext, LetsGoOfItsObjectsInTheReverseOrderOfTheirMaking)
{
    std::vector<std::string> record;
    {
        fw::ScopedProgramContext context;
        auto& first = context.get().state<FirstLeaving>();
        first = FirstLeaving { { &record, "first" } };
        auto& second = context.get().state<SecondLeaving>();
        second = SecondLeaving { { &record, "second" } };
        record.clear();
    }
    EXPECT_EQ(record, (std::vector<std::string> { "second", "first" }));
}

TEST(ProgramContextDeathTest, StopsLoudlyOutsideAContext)
{
    EXPECT_DEATH((void)fw::program_context(), "outside a program context");
}

#ifndef NDEBUG
TEST(ProgramContextDeathTest, StopsLoudlyOffTheMainThread)
{
    EXPECT_DEATH(
        {
            fw::ScopedProgramContext context;
            std::thread worker([] { (void)fw::program_context(); });
            worker.join();
        },
        "off the main thread");
}
#endif
