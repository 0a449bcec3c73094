// The event bus: channels named by strings, each with one fixed list of zero to
// three argument types. Handlers run at once, on the sender's call, in the
// order they were added. A broadcast walks a snapshot of the handlers, so a
// handler may add or remove handlers (its own included) while it runs; the
// snapshot still calls every handler it holds.
//
// Adding, removing or broadcasting with a signature other than the channel's
// is a programming error: BusSignatureError is thrown and nothing catches it.
// Game code names its channels through typed `Channel` constants, which turns
// most such faults into compile errors before the bus ever sees them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class BusSignatureError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A channel name with its argument types.
template <class... Args>
struct Channel {
  static_assert(sizeof...(Args) <= 3, "a message carries at most three arguments");
  std::string_view name;
};

using ListenerId = std::uint64_t;

namespace bus_detail {
std::string Demangle(const char* mangled);
}

class Bus {
 public:
  template <class... Args>
  ListenerId AddListener(std::string_view channel, std::type_identity_t<std::function<void(Args...)>> handler);
  template <class... Args>
  void RemoveListener(std::string_view channel, ListenerId id);
  template <class... Args>
  void Broadcast(std::string_view channel, Args... args);

  template <class... Args, class F>
  ListenerId AddListener(Channel<Args...> channel, F&& handler) {
    return AddListener<Args...>(channel.name, std::function<void(Args...)>(std::forward<F>(handler)));
  }
  template <class... Args>
  void RemoveListener(Channel<Args...> channel, ListenerId id) {
    RemoveListener<Args...>(channel.name, id);
  }
  template <class... Args, class... Passed>
  void Broadcast(Channel<Args...> channel, Passed&&... args) {
    static_assert(sizeof...(Args) == sizeof...(Passed), "wrong number of message arguments");
    Broadcast<Args...>(channel.name, static_cast<Args>(std::forward<Passed>(args))...);
  }

  std::size_t ListenerCount(std::string_view channel) const;
  void Clear() {
    channels_.clear();
    recent_ = {};
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<void> handler;  // a std::function<void(Args...)>
  };
  using Entries = std::vector<Entry>;
  struct ChannelState {
    std::type_index signature{typeid(void)};
    // A broadcast walks a snapshot of the list: while one holds it, a change
    // replaces the list instead of editing it.
    std::shared_ptr<Entries> entries;
  };

  template <class... Args>
  static std::type_index SignatureOf() {
    return typeid(void(Args...));
  }
  template <class... Args>
  static std::string SignatureName() {
    return bus_detail::Demangle(typeid(void(Args...)).name());
  }

  // The channel of that name; one never named before is made, empty.
  ChannelState* Find(std::string_view channel);
  [[noreturn]] static void Mismatch(const char* action, std::string_view channel,
                                    const ChannelState& state, const std::string& other);

  // Looked up by string_view without building a string each time.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, ChannelState, NameHash, std::equal_to<>> channels_;
  // Channels are named by constants, so a name mostly comes back at the same
  // address: channels found lately, by the address of the name asked for,
  // are found again without hashing it. A hit still compares the name, since
  // another text may come to lie at the same address.
  struct Recent {
    const char* asked = nullptr;
    const std::string* name = nullptr;
    ChannelState* state = nullptr;
  };
  static constexpr std::size_t kRecent = 128;
  std::array<Recent, kRecent> recent_{};
  ListenerId nextId_ = 1;
};

template <class... Args>
ListenerId Bus::AddListener(std::string_view channel, std::type_identity_t<std::function<void(Args...)>> handler) {
  ChannelState& state = *Find(channel);
  if (!state.entries || state.entries->empty()) {
    state.signature = SignatureOf<Args...>();
  } else if (state.signature != SignatureOf<Args...>()) {
    Mismatch("add", channel, state, SignatureName<Args...>());
  }
  if (!state.entries) {
    state.entries = std::make_shared<Entries>();
  } else if (state.entries.use_count() > 1) {
    state.entries = std::make_shared<Entries>(*state.entries);
  }
  const ListenerId id = nextId_++;
  state.entries->push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(handler))});
  return id;
}

template <class... Args>
void Bus::RemoveListener(std::string_view channel, ListenerId id) {
  ChannelState* state = Find(channel);
  if (!state->entries || state->entries->empty()) return;
  if (state->signature != SignatureOf<Args...>()) {
    Mismatch("remove", channel, *state, SignatureName<Args...>());
  }
  const auto other = [id](const Entry& e) { return e.id != id; };
  if (state->entries.use_count() == 1) {
    std::erase_if(*state->entries, [id](const Entry& e) { return e.id == id; });
    return;
  }
  auto next = std::make_shared<Entries>();
  next->reserve(state->entries->size());
  std::copy_if(state->entries->begin(), state->entries->end(), std::back_inserter(*next), other);
  state->entries = std::move(next);
}

template <class... Args>
void Bus::Broadcast(std::string_view channel, Args... args) {
  ChannelState* state = Find(channel);
  if (!state->entries || state->entries->empty()) return;
  if (state->signature != SignatureOf<Args...>()) {
    Mismatch("broadcast", channel, *state, SignatureName<Args...>());
  }
  const std::shared_ptr<const Entries> snapshot = state->entries;
  for (const Entry& e : *snapshot) {
    (*static_cast<std::function<void(Args...)>*>(e.handler.get()))(args...);
  }
}

// Listeners a component holds while it is active: added one by one, removed all
// together (views call Clear when they become inactive).
class Subscriptions {
 public:
  explicit Subscriptions(Bus& bus) : bus_(&bus) {}
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }

  template <class... Args, class F>
  void Add(Channel<Args...> channel, F&& handler) {
    const ListenerId id = bus_->AddListener(channel, std::forward<F>(handler));
    removers_.push_back({channel.name, id, [](Bus& bus, std::string_view name, ListenerId listener) {
                           bus.RemoveListener<Args...>(name, listener);
                         }});
  }
  void Clear() {
    auto removers = std::move(removers_);
    removers_.clear();
    for (const Remover& r : removers) r.remove(*bus_, r.channel, r.id);
    // The list's room is kept: views subscribe again each time they show.
    if (removers_.empty()) removers_.swap(removers);
    removers_.clear();
  }
  bool Empty() const { return removers_.empty(); }

 private:
  // A plain record, not a closure: subscribing allocates nothing once the
  // list has room.
  struct Remover {
    std::string_view channel;
    ListenerId id;
    void (*remove)(Bus&, std::string_view, ListenerId);
  };
  Bus* bus_;
  std::vector<Remover> removers_;
};

}  // namespace engine
