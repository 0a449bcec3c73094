// Managers: the long-lived services of the game. Each is a scene component
// under the managers block, initialised once by the loader, reachable through
// the static Instance() of its own class and kept for the whole run.
//
//   class MapManager : public engine::Manager<MapManager> {
//     void Initialize() override {
//       isloaded = false;
//       Publish();
//       ... build what the manager owns ...
//       KeepAlive();
//       isloaded = true;
//     }
//   };
#pragma once

#include <functional>

#include "engine/Scene.h"

namespace engine {

class IManager : public Component {
 public:
  // The base class's own static. No manager sets it, so HasInstance is false
  // for every manager; the loader relies on that to wait one more step.
  static IManager* Instance;

  bool isloaded = false;

  virtual void Initialize() = 0;
  bool HasInstance() const { return Instance != nullptr && isloaded; }

  // Clears every manager's Instance (tests build a fresh game each time).
  static void ResetAllInstances();

 protected:
  static void RegisterReset(void (*reset)());
  // Keeps the manager's object across screen changes.
  void KeepAlive() { gameObject().keepAlive = true; }
};

template <class T>
class Manager : public IManager {
 public:
  static T* Instance() { return instance_; }

 protected:
  void Publish() {
    static const bool registered = (RegisterReset([] {
                                      instance_ = nullptr;
                                      published_ = nullptr;
                                    }),
                                    true);
    (void)registered;
    instance_ = static_cast<T*>(this);
    published_ = this;
  }
  ~Manager() override {
    // By now this is no longer a T: compare as the base, never cast down.
    if (published_ == this) {
      instance_ = nullptr;
      published_ = nullptr;
    }
  }

 private:
  static inline T* instance_ = nullptr;
  static inline const Manager* published_ = nullptr;
};

}  // namespace engine
