/*
 * Finds a channel's state by name, counts its listeners and words the errors for mismatched
 * signatures. Find puts a small table of recent lookups, slotted by the address of the name's
 * characters, in front of the channel map.
 */
#include "engine/Bus.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

namespace bus_detail {
std::string Demangle(const char* mangled) {
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // On failure the mangled name is used instead. The text is copied before free, since
  // __cxa_demangle returns malloc memory the caller must release.
  std::string out = (status == 0 && name) ? name : mangled;
  std::free(name);
  return out;
}
}  // namespace bus_detail

Bus::ChannelState* Bus::Find(std::string_view channel) {
  const auto address = reinterpret_cast<std::uintptr_t>(channel.data());
  Recent& recent = recent_[(address ^ (address >> 7)) % kRecent];
  // The same address may later hold other text, so the name is compared as well; a slot taken by
  // another channel is simply overwritten below.
  if (recent.asked == channel.data() && *recent.name == channel) return recent.state;
  // A channel nobody listens to yet is kept too, empty, so that it is found
  // again as quickly; an empty channel acts as a missing one.
  auto it = channels_.find(channel);
  if (it == channels_.end()) it = channels_.try_emplace(std::string(channel)).first;
  // Map entries stay where they are until Clear, which forgets these too.
  recent = {channel.data(), &it->first, &it->second};
  return &it->second;
}

// Searches the map directly, so asking about an unknown channel gives 0 and adds no entry.
std::size_t Bus::ListenerCount(std::string_view channel) const {
  auto it = channels_.find(channel);
  if (it == channels_.end() || !it->second.entries) return 0;
  return it->second.entries->size();
}

// Throws on every path; an action other than "add" or "remove" gets the broadcast wording.
void Bus::Mismatch(const char* action, std::string_view channel, const ChannelState& state,
                   const std::string& other) {
  const std::string current = bus_detail::Demangle(state.signature.name());
  const std::string ch(channel);
  const std::string_view a(action);
  if (a == "add") {
    throw BusSignatureError("Attempting to add listener with inconsistent signature for event type " + ch +
                            ". Current listeners have type " + current +
                            " and listener being added has type " + other);
  }
  if (a == "remove") {
    throw BusSignatureError("Attempting to remove listener with inconsistent signature for event type " + ch +
                            ". Current listeners have type " + current +
                            " and listener being removed has type " + other);
  }
  throw BusSignatureError("Broadcasting message " + ch +
                          " but listeners have a different signature than the broadcaster. Current listeners have type " +
                          current + " and the broadcast has type " + other);
}

}  // namespace engine
