// A pool of plain objects that are taken and handed back many times a second:
// a handed-back object waits for the next taker, and the pool grows to the
// most objects ever out at once and never shrinks.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class ObjectsPool {
 public:
  // A free object, or a new one when none is free. The taker resets it.
  T& Take() {
    if (free_.empty()) {
      all_.push_back(std::make_unique<T>());
      return *all_.back();
    }
    T* t = free_.back();
    free_.pop_back();
    return *t;
  }
  void Free(T& t) { free_.push_back(&t); }

  std::size_t Created() const { return all_.size(); }
  std::size_t FreeCount() const { return free_.size(); }

 private:
  std::vector<std::unique_ptr<T>> all_;
  std::vector<T*> free_;
};

}  // namespace engine
