#include "platform/Scheduler.h"
#include "platform/FixedWindows.h"
#include "platform/Timer.h"
#include "tests/support/TestEnvironment.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using namespace pemo;
using namespace pemo::platform;
using pemo::test::TestEnvironment;
using pemo::test::tick;

TEST(Scheduler, FiresAtTheIntervalAndAgainEveryInterval)
{
    QObject owner;
    Timer timer(&owner);
    std::vector<Micros> fired;
    timer.setHandler([&] { fired.push_back(Scheduler::instance().now()); });
    const Micros start = Scheduler::instance().now();
    timer.setInterval(1000);
    tick(999);
    EXPECT_TRUE(fired.empty());
    tick(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0] - start, 1000000);
    tick(2000);
    EXPECT_EQ(fired.size(), 3u);
    timer.setInterval(0);
    tick(5000);
    EXPECT_EQ(fired.size(), 3u);
}

TEST(Scheduler, SettingAnIntervalAgainRestartsTheCount)
{
    QObject owner;
    Timer timer(&owner);
    int runs = 0;
    timer.setHandler([&] {
        ++runs;
        timer.setInterval(0);
    });
    timer.setInterval(1000);
    tick(600);
    timer.setInterval(1000); // the same value: counted afresh from now
    tick(600);
    EXPECT_EQ(runs, 0);
    tick(400);
    EXPECT_EQ(runs, 1);

    timer.setInterval(1);
    timer.setInterval(1); // armed twice before it fires: one run
    tick(10);
    EXPECT_EQ(runs, 2);
}

TEST(Scheduler, SimultaneousTimersFireInTheOrderTheyWereArmed)
{
    QObject owner;
    std::vector<int> order;
    std::vector<std::unique_ptr<Timer>> timers;
    for (int i = 0; i < 5; ++i) {
        timers.push_back(std::make_unique<Timer>(&owner));
        timers.back()->setHandler([&, i] {
            order.push_back(i);
            timers[i]->setInterval(0);
        });
    }
    for (int i : {3, 1, 4, 0, 2})
        timers[i]->setInterval(1);
    tick(1);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 4, 0, 2}));

    // Due time comes first: a later-armed timer due sooner fires first.
    order.clear();
    timers[0]->setInterval(5);
    timers[1]->setInterval(2);
    tick(10);
    EXPECT_EQ(order, (std::vector<int>{1, 0}));
}

TEST(Scheduler, ATimerArmedFromAHandlerRunsAtALaterTickNotInsideIt)
{
    QObject owner;
    Timer first(&owner), second(&owner);
    std::vector<std::pair<int, Micros>> runs;
    first.setHandler([&] {
        runs.push_back({1, Scheduler::instance().now()});
        second.setInterval(1);
        first.setInterval(0);
    });
    second.setHandler([&] {
        runs.push_back({2, Scheduler::instance().now()});
        second.setInterval(0);
    });
    first.setInterval(1);
    tick(1);
    ASSERT_EQ(runs.size(), 1u);
    tick(1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].second - runs[0].second, 1000);
}

TEST(Scheduler, TimersGoOnFiringInsideAHandlerThatWaitsOnTheUser)
{
    // A handler that opens a modal notice: the clock moves on behind it, and
    // the other timers fire, but the waiting handler's own timer does not.
    QObject owner;
    Timer waiting(&owner), other(&owner);
    int waitingRuns = 0, otherRuns = 0;
    waiting.setHandler([&] {
        ++waitingRuns;
        tick(50); // the user takes 50 ms to answer
    });
    other.setHandler([&] { ++otherRuns; });
    waiting.setInterval(1);
    other.setInterval(10);
    tick(1);
    EXPECT_EQ(waitingRuns, 1);
    EXPECT_EQ(otherRuns, 5);
}

TEST(Scheduler, ClosingAWindowEndsItsTimersAtOnce)
{
    auto* window = new QWidget;
    endWithClose(window);
    Timer* timer = new Timer(window, QStringLiteral("Timer1"), 1);
    Timer* other = new Timer(window, QStringLiteral("Timer2"), 1000);
    int runs = 0;
    timer->setHandler([&] { ++runs; });
    other->setHandler([&] { ++runs; });
    window->close();
    EXPECT_TRUE(isClosed(window));
    tick(2000);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Scheduler::instance().armedCount(), 0);
}

TEST(Scheduler, AHandlerMayDestroyItsOwnTimer)
{
    auto* owner = new QObject;
    Timer* timer = new Timer(owner, {}, 1);
    Timer survivor(nullptr, {}, 2);
    int survivorRuns = 0;
    survivor.setHandler([&] {
        ++survivorRuns;
        survivor.setInterval(0);
    });
    timer->setHandler([&] { delete owner; });
    tick(5);
    EXPECT_EQ(survivorRuns, 1);
    EXPECT_EQ(Scheduler::instance().armedCount(), 0);
}

TEST(Scheduler, WithNothingArmedThereIsNothingDue)
{
    EXPECT_FALSE(Scheduler::instance().nextDue().has_value());
    QObject owner;
    Timer timer(&owner, {}, 1000);
    EXPECT_TRUE(Scheduler::instance().nextDue().has_value());
    Scheduler::instance().disarmAll();
    EXPECT_EQ(timer.interval(), 0);
    EXPECT_FALSE(Scheduler::instance().nextDue().has_value());
}

namespace {
// A clock a test sets by hand, to let a handler take time.
class HandClock final : public Clock
{
public:
    Micros now() const override { return m_now; }
    Micros m_now = 1'000'000;
};
} // namespace

TEST(Scheduler, AStepsOwnDurationDoesNotAddUpFromLineToLine)
{
    HandClock clock;
    const pemo::test::ScopedClock onHandClock(clock);
    Scheduler& scheduler = Scheduler::instance();
    QObject owner;
    Timer step(&owner);
    std::vector<Micros> runs;
    step.setHandler([&] {
        runs.push_back(clock.m_now);
        clock.m_now += 300; // the step takes 0.3 ms
        step.setInterval(1);
    });
    step.setInterval(1);
    for (int i = 0; i < 5; ++i) {
        clock.m_now = *scheduler.nextDue();
        ASSERT_TRUE(scheduler.fireOne());
    }
    // Each arm counts from the moment its tick was due: one tick a millisecond.
    EXPECT_EQ(runs, (std::vector<Micros>{1'001'000, 1'002'000, 1'003'000, 1'004'000, 1'005'000}));

    // Far behind (a handler held up 5 ms): it counts from at most 1 ms back.
    step.setHandler([&] {
        clock.m_now += 5000;
        step.setInterval(1);
    });
    clock.m_now = *scheduler.nextDue();
    const Micros fired = clock.m_now;
    ASSERT_TRUE(scheduler.fireOne());
    EXPECT_EQ(*scheduler.nextDue(), fired + 5000);

    step.setInterval(0);
}
