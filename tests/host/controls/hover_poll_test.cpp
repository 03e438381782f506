// The shared hover poll: one timer for every control that polls, ticks that may end or
// free polls, and the slow ticks while the pointer rests.
#include "ControlsTestSupport.h"

#include <chrono>
#include <memory>

#include "host/controls/HoverPoll.h"

namespace {

// Runs the loop until `done` or a generous bound passes (no timing is asserted).
template <class F>
void RunUntil(F done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < limit) Application->HandleMessage();
}

void RunTicks(std::uint64_t n) {
  const std::uint64_t until = THoverPoll::TickCount() + n;
  RunUntil([&] { return THoverPoll::TickCount() >= until; });
}

TEST(HoverPollTest, OneTimerTicksEveryPollAndGoesWithTheLast) {
  int a = 0, b = 0;
  THoverPoll pollA(nullptr, [&] { ++a; });
  THoverPoll pollB(nullptr, [&] { ++b; });
  EXPECT_EQ(THoverPoll::CurrentInterval(), 0u);
  pollA.Start();
  pollB.Start();
  pollA.Start();  // a running poll goes on
  EXPECT_EQ(THoverPoll::CurrentInterval(), THoverPoll::kInterval);
  RunTicks(3);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  pollA.Stop();
  RunTicks(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
  pollB.Stop();
  EXPECT_FALSE(pollB.Active());
  EXPECT_EQ(THoverPoll::CurrentInterval(), 0u);
}

TEST(HoverPollTest, ATickMayEndItsOwnPollAndFreeOrStartOthers) {
  int freedTicks = 0, lateTicks = 0, selfTicks = 0;
  auto freed = std::make_unique<THoverPoll>(nullptr, [&] { ++freedTicks; });
  THoverPoll late(nullptr, [&] { ++lateTicks; });
  std::unique_ptr<THoverPoll> self;
  self = std::make_unique<THoverPoll>(nullptr, [&] {
    ++selfTicks;
    freed.reset();  // started after this one: its turn in this tick is skipped
    late.Start();   // started during the tick: ticks from the next one on
    self.reset();   // frees the running poll itself
  });
  self->Start();
  freed->Start();
  const std::uint64_t start = THoverPoll::TickCount();
  RunTicks(1);
  EXPECT_EQ(selfTicks, 1);
  EXPECT_EQ(freedTicks, 0);
  EXPECT_EQ(lateTicks, 0);
  RunUntil([&] { return lateTicks > 0; });
  EXPECT_EQ(lateTicks, 1);
  EXPECT_EQ(THoverPoll::TickCount(), start + 2);
  late.Stop();
}

TEST(HoverPollTest, TheTimerSlowsWhileThePointerRestsAndSpeedsUpWithPointerInput) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  form.Show();
  Input::ProcessPendingEvents();
  int ticks = 0;
  THoverPoll poll(nullptr, [&] { ++ticks; });
  poll.Start();
  RunTicks(THoverPoll::kSettleTicks - 1);
  EXPECT_EQ(THoverPoll::CurrentInterval(), THoverPoll::kInterval);
  RunTicks(1);
  EXPECT_EQ(THoverPoll::CurrentInterval(), THoverPoll::kRestInterval);
  RunTicks(2);  // resting ticks still call the poll
  EXPECT_EQ(ticks, THoverPoll::kSettleTicks + 2);

  SetCursorPos(10, 10);
  EXPECT_EQ(THoverPoll::CurrentInterval(), THoverPoll::kInterval);
  RunTicks(THoverPoll::kSettleTicks);
  EXPECT_EQ(THoverPoll::CurrentInterval(), THoverPoll::kRestInterval);
  Input::MoveTo(&form, 50, 50);  // pointer input through the window
  EXPECT_EQ(THoverPoll::CurrentInterval(), THoverPoll::kInterval);
  RunTicks(THoverPoll::kSettleTicks);
  Input::LeaveWindow(&form);
  EXPECT_EQ(THoverPoll::CurrentInterval(), THoverPoll::kInterval);
  poll.Stop();
}

}  // namespace
