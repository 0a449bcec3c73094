// The scene model: game objects with components, activation, a transform
// hierarchy, templates and component lookup.
//
// A component is live while it is enabled and its object is active in the
// hierarchy. It hears OnEnable and OnDisable when that changes, Start once
// before its first frame as a live component, and Update every frame while
// live if it asked for updates. Routines a component starts stop when its
// object goes inactive and when it is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Scheduler.h"

namespace engine {

class GameObject;
class Scene;

// Local values relative to the parent; the world matrix is computed when first
// asked for and kept until this transform or one of its parents changes.
class Transform {
 public:
  Vec3 localPosition() const { return localPosition_; }
  // Inline: a glide sets a position every frame.
  void SetLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    if (!stale_) Invalidate();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    if (!stale_) Invalidate();
  }
  float localRotation() const { return localRotation_; }  // degrees about z
  void SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    if (!stale_) Invalidate();
  }

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  Vec3 position() const;
  void SetPosition(Vec3 world);
  // A point in this transform's local space expressed in world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // The product of the local scales up the chain (rotations ignored).
  Vec3 lossyScale() const;
  // Local space to world space.
  const Affine& localToWorld() const;

  // Grows when a transform whose world values were read since it last
  // changed changes (or a parent of it does): world values read and kept
  // are still good while this stays the same.
  static std::uint64_t WorldChanges() { return worldChanges_; }

  void SetParent(Transform* parent, bool worldPositionStays = true);

 private:
  friend class GameObject;
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  // Marks this transform and everything below it stale. A stale transform's
  // children are always stale too, so the walk stops at one already marked.
  void Invalidate();
  void Refresh() const;

  GameObject* owner_;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  float localRotation_ = 0;
  mutable Affine world_;
  mutable Vec3 lossyScale_{1, 1, 1};
  mutable bool stale_ = true;
  static inline std::uint64_t worldChanges_ = 0;
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void OnDestroy() {}

  // Called in a constructor: this component takes part in the per-frame update.
  void WantsUpdate() { wantsUpdate_ = true; }
  // An updater with nothing to do turns its updates off until something gives
  // it work again; with no updater on, simulated time skips idle frames.
  void SetUpdating(bool on);

  // Called in a constructor: the scene renderer finds this component on its
  // object without a type test (see GameObject::graphic and canvas).
  enum class DrawRole : std::uint8_t { None, Graphic, Canvas };
  void SetDrawRole(DrawRole role) { drawRole_ = role; }

 private:
  friend class GameObject;
  friend class Scene;
  void RefreshLive();
  // The same, told whether its object is active in the hierarchy.
  void RefreshLive(bool objectActive);
  bool CountsAsUpdater() const { return wantsUpdate_ && !updatesPaused_; }
  // Stops this component's routines if it ever started one since the last stop.
  void StopOwnRoutines();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool wantsUpdate_ = false;
  bool updatesPaused_ = false;
  bool inUpdaters_ = false;  // listed in the scene's updaters
  bool mayHaveRoutines_ = false;
  bool destroyed_ = false;
  DrawRole drawRole_ = DrawRole::None;
};

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  int layer = 0;

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t i) const { return *children_[i]; }
  // Moves this object under `parent` (null: a root). With worldPositionStays
  // the world position is kept, otherwise the local values are.
  void SetParent(GameObject* parent, bool worldPositionStays = true);

  template <class T, class... A>
  T& AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // The same without building a list: f(T*) for each, in the order added.
  template <class T, class F>
  void ForEachComponent(F&& f) const;
  template <class T>
  T* GetComponentInParent() const;
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  GameObject* FindChild(std::string_view childName) const;

  // The first component added that is drawn (a Graphic), and the Canvas, for
  // the scene renderer's walk. Null when the object has none.
  Component* graphic() const { return graphic_; }
  Component* canvas() const { return canvas_; }

  // Kept across screen changes; screens never clear these.
  bool keepAlive = false;

 private:
  friend class Scene;
  friend class Transform;
  GameObject(Scene& scene, std::string name);
  void AttachComponent(std::unique_ptr<Component> c);
  void PropagateActivity();
  void PropagateActivity(bool active);
  std::unique_ptr<GameObject> DetachFromParent();
  // Calls f on each T depth first; f returns false to stop the walk.
  template <class T, class F>
  bool VisitChildren(bool includeInactive, F&& f) const;

  Scene* scene_;
  Transform transform_{*this};
  bool activeSelf_ = true;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Component* graphic_ = nullptr;
  Component* canvas_ = nullptr;
  bool destroyed_ = false;
};

// A template fills a fresh object with its components and children.
using Template = std::function<void(GameObject&)>;

class Scene {
 public:
  explicit Scene(Scheduler& scheduler) : scheduler_(&scheduler) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Scheduler& scheduler() const { return *scheduler_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& tpl, std::string name, GameObject* parent = nullptr);
  // Deactivates the object at once and frees it at the end of the frame.
  void Destroy(GameObject& object);
  void FlushDestroyed() {
    if (!graveyard_.empty()) FlushGraveyard();
  }

  std::size_t RootCount() const { return roots_.size(); }
  GameObject& Root(std::size_t i) const { return *roots_[i]; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

  // Frame parts, driven by the engine's frame.
  void RunStarts() {
    if (!pendingStarts_.empty()) RunPendingStarts();
  }
  void RunUpdates(float dt);
  bool HasLiveUpdaters() const { return liveUpdaters_ > 0; }
  bool HasPendingStarts() const { return !pendingStarts_.empty(); }

 private:
  friend class GameObject;
  friend class Component;
  void OnLiveChanged(Component& c);
  void OnUpdatingChanged(Component& c, bool on);
  void FlushGraveyard();
  void RunPendingStarts();
  void Forget(Component& c);

  Scheduler* scheduler_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> updaters_;
  std::vector<Component*> pendingStarts_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  // The children snapshots of nested activity walks, one after another.
  std::vector<GameObject*> walk_;
  // Grows whenever an object's activity, destruction or parent changes:
  // an activity walk knows its objects' state until the hooks it calls
  // change something.
  std::uint64_t hierarchyChanges_ = 0;
  int liveUpdaters_ = 0;
  bool updatersLeft_ = false;  // an updater stopped being live since the last sweep
};

// ---- inline and templates ----

inline Transform& Component::transform() const { return gameObject_->transform(); }

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *c;
  AttachComponent(std::move(c));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T, class F>
void GameObject::ForEachComponent(F&& f) const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) f(t);
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  ForEachComponent<T>([&out](T* t) { out.push_back(t); });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T, class F>
bool GameObject::VisitChildren(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy()) return true;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      if (!f(t)) return false;
    }
  }
  for (const auto& child : children_) {
    if (!includeInactive && !child->activeSelf_) continue;
    if (!child->VisitChildren<T>(includeInactive, f)) return false;
  }
  return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitChildren<T>(includeInactive, [&](T* t) {
    found = t;
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitChildren<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (const auto& r : roots_) {
    if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

}  // namespace engine
