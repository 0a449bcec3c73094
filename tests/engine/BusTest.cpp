/*
 * Exercises the message bus: listeners are added to a named channel, a broadcast calls them in
 * order, and the types given at each call must agree with those the channel already has. Most
 * tests let their handlers note what they heard in local variables and then compare. The trickier
 * ones change the list of listeners during a broadcast, reuse a name's memory for another name, or
 * leave the removal to Subscriptions. Each test has a bus of its own, so nothing carries over
 * between them.
 */
#include "engine/Bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr engine::Channel<> kPing{"PING"};
constexpr engine::Channel<int> kValue{"VALUE"};
constexpr engine::Channel<int, std::string> kPair{"PAIR"};

TEST(Bus, CallsHandlersInTheOrderTheyWereAdded) {
  engine::Bus bus;
  std::vector<int> calls;
  // Each handler adds its own last digit to ten times the value, so 4 becomes 41, 42 and 43 and
  // the result shows both the value and the order.
  bus.AddListener(kValue, [&](int v) { calls.push_back(v * 10 + 1); });
  bus.AddListener(kValue, [&](int v) { calls.push_back(v * 10 + 2); });
  bus.AddListener(kValue, [&](int v) { calls.push_back(v * 10 + 3); });
  bus.Broadcast(kValue, 4);
  EXPECT_EQ(calls, (std::vector<int>{41, 42, 43}));
}

TEST(Bus, BroadcastWithoutListenersDoesNothing) {
  engine::Bus bus;
  bus.Broadcast(kPing);
  bus.Broadcast(kPair, 1, std::string("x"));
  // Broadcasting on a channel nobody listens to must not leave a listener behind.
  EXPECT_EQ(bus.ListenerCount("PING"), 0u);
}

TEST(Bus, RemovedHandlerIsNotCalledAgain) {
  engine::Bus bus;
  int a = 0, b = 0;
  const auto id = bus.AddListener(kPing, [&] { ++a; });
  bus.AddListener(kPing, [&] { ++b; });
  bus.Broadcast(kPing);
  bus.RemoveListener(kPing, id);
  bus.Broadcast(kPing);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

TEST(Bus, RemovingOneListenerKeepsTheOthersInOrder) {
  engine::Bus bus;
  std::vector<int> calls;
  std::vector<engine::ListenerId> ids;
  // The number is captured by value, as each handler outlives its turn of the loop; the vector is
  // captured by reference so that all write to one list.
  for (int i = 1; i <= 4; ++i) ids.push_back(bus.AddListener(kValue, [&calls, i](int) { calls.push_back(i); }));
  bus.RemoveListener(kValue, ids[1]);
  bus.RemoveListener(kValue, ids[1]);  // twice: nothing more goes
  bus.AddListener(kValue, [&calls](int) { calls.push_back(5); });
  bus.Broadcast(kValue, 0);
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(bus.ListenerCount("VALUE"), 4u);
}

TEST(Bus, HandlerMayUnsubscribeItselfAndOthersDuringBroadcast) {
  engine::Bus bus;
  std::vector<std::string> calls;
  // Both ids exist before the handlers do and are captured by reference, because the first handler
  // needs values that are assigned after it is created.
  engine::ListenerId first = 0, second = 0;
  first = bus.AddListener(kPing, [&] {
    calls.push_back("first");
    bus.RemoveListener(kPing, first);
    bus.RemoveListener(kPing, second);
  });
  second = bus.AddListener(kPing, [&] { calls.push_back("second"); });
  bus.AddListener(kPing, [&] { calls.push_back("third"); });

  // The broadcast in progress walks its snapshot to the end.
  bus.Broadcast(kPing);
  // The second handler is still heard although it was removed before its turn; the removal shows
  // from the next broadcast on.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));

  calls.clear();
  bus.Broadcast(kPing);
  EXPECT_EQ(calls, (std::vector<std::string>{"third"}));
}

TEST(Bus, HandlerAddedDuringBroadcastHearsOnlyLaterMessages) {
  engine::Bus bus;
  int late = 0;
  bool added = false;
  bus.AddListener(kPing, [&] {
    // The flag limits the addition to one over both broadcasts, so the final count comes from a
    // single late listener.
    if (!added) {
      added = true;
      bus.AddListener(kPing, [&] { ++late; });
    }
  });
  bus.Broadcast(kPing);
  EXPECT_EQ(late, 0);
  bus.Broadcast(kPing);
  EXPECT_EQ(late, 1);
}

TEST(Bus, SignatureMismatchIsReportedWithTheChannelAndBothTypes) {
  engine::Bus bus;
  // The form that takes a plain name gets its types at each call, so a disagreement can surface
  // only at run time, as an exception.
  bus.AddListener<int>("VALUE", [](int) {});
  try {
    bus.AddListener<float>("VALUE", [](float) {});
    FAIL() << "a listener of another signature was accepted";
  } catch (const engine::BusSignatureError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Attempting to add listener with inconsistent signature for event type VALUE. "
                        "Current listeners have type void (int) and listener being added has type void (float)"),
              std::string::npos)
        << what;
  }
  EXPECT_THROW(bus.RemoveListener<std::string>("VALUE", 1), engine::BusSignatureError);
  EXPECT_THROW(bus.Broadcast<>("VALUE"), engine::BusSignatureError);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_THROW((bus.Broadcast<int, int>("VALUE", 1, 2)), engine::BusSignatureError);
}

TEST(Bus, ChannelTakesANewSignatureOnceEmpty) {
  engine::Bus bus;
  const auto id = bus.AddListener<int>("X", [](int) {});
  // Removing the last listener frees the channel from its types, so a handler without arguments is
  // accepted next.
  bus.RemoveListener<int>("X", id);
  EXPECT_NO_THROW(bus.AddListener<>("X", [] {}));
}

TEST(Bus, TwoFieldsNamingOneChannelShareItsListeners) {
  // Two separate channel objects carry the same text, and the text decides which listeners are
  // reached.
  constexpr engine::Channel<> endAi{"ON_ENDTURN_PLAYER"};
  constexpr engine::Channel<> endPlayer{"ON_ENDTURN_PLAYER"};
  engine::Bus bus;
  int heard = 0;
  bus.AddListener(endAi, [&] { ++heard; });
  bus.Broadcast(endPlayer);
  EXPECT_EQ(heard, 1);
}

// Names are found again by the address they come at: a name at an address
// another name used, or one asked again after the channels were cleared,
// still finds its own channel.
TEST(Bus, ANameFindsItsOwnChannelWhateverCameAtItsAddressBefore) {
  engine::Bus bus;
  std::vector<std::string> heard;
  bus.AddListener<>("ALPHA", [&] { heard.push_back("alpha"); });
  bus.AddListener<>("GAMMA", [&] { heard.push_back("gamma"); });
  // A writable array keeps one address while its text changes. A lookup that trusted the address
  // alone would call "alpha" again after the letters become GAMMA.
  char name[] = "ALPHA";
  bus.Broadcast<>(std::string_view(name));
  std::copy_n("GAMMA", 5, name);
  bus.Broadcast<>(std::string_view(name));
  bus.Clear();
  // After the clear this reaches nobody, so it adds no entry; the same address must then find the
  // listener added next.
  bus.Broadcast<>(std::string_view(name));
  bus.AddListener<>("GAMMA", [&] { heard.push_back("gamma again"); });
  bus.Broadcast<>(std::string_view(name));
  EXPECT_EQ(heard, (std::vector<std::string>{"alpha", "gamma", "gamma again"}));
}

TEST(Subscriptions, ClearRemovesEverythingItAdded) {
  engine::Bus bus;
  int heard = 0;
  {
    // Adds 1 for the ping and 5 for the value, giving 6. A listener left after Clear would make it
    // more, and one left by the destructor would add 100.
    engine::Subscriptions subs(bus);
    subs.Add(kPing, [&] { ++heard; });
    subs.Add(kValue, [&](int v) { heard += v; });
    bus.Broadcast(kPing);
    bus.Broadcast(kValue, 5);
    subs.Clear();
    bus.Broadcast(kPing);
    subs.Add(kPing, [&] { heard += 100; });
  }  // the destructor clears the rest
  bus.Broadcast(kPing);
  EXPECT_EQ(heard, 6);
  EXPECT_EQ(bus.ListenerCount("PING"), 0u);
}

}  // namespace
