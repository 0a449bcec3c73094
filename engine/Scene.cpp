/*
 * Runs the life cycle of the object tree. An object's activity spreads down to its components, and
 * each component's live state decides its enable hooks, its place in the queue for Start and its
 * place in the update list. Hooks can change the tree in the middle of a walk, so entries are
 * nulled or swept later instead of erased on the spot, and destroyed objects wait in a graveyard
 * until it is flushed. Transforms compute world values only when read, and a change marks the kept
 * values below it stale.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

// ---- Transform ----

namespace {

// Scales first, then rotates, then moves. (a, b) is the local x axis after scale and rotation, (c,
// d) the y axis: 90 degrees with scale (2, 3) gives about (0, 2) and (-3, 0).
Affine LocalMatrix(Vec3 position, Vec3 scale, float degrees) {
  float cs = 1, sn = 0;
  if (degrees != 0) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    cs = std::cos(r);
    sn = std::sin(r);
  }
  Affine m;
  m.a = cs * scale.x;
  m.b = sn * scale.x;
  m.c = -sn * scale.y;
  m.d = cs * scale.y;
  m.tx = position.x;
  m.ty = position.y;
  m.sz = scale.z;
  m.tz = position.z;
  return m;
}

}  // namespace

Transform* Transform::parent() const {
  return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

void Transform::Invalidate() {
  // Several moves between two reads walk the children only once, since the later ones find the
  // mark already set.
  if (stale_) return;
  ++worldChanges_;
  stale_ = true;
  for (const auto& child : owner_->children_) child->transform_.Invalidate();
}

void Transform::Refresh() const {
  const Affine local = LocalMatrix(localPosition_, localScale_, localRotation_);
  if (const Transform* p = parent()) {
    world_ = p->localToWorld() * local;
    // localToWorld above has already refreshed a stale parent, so its scale can be read directly.
    const Vec3 ps = p->lossyScale_;
    lossyScale_ = {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
  } else {
    world_ = local;
    lossyScale_ = localScale_;
  }
  stale_ = false;
}

const Affine& Transform::localToWorld() const {
  if (stale_) Refresh();
  return world_;
}

Vec3 Transform::position() const {
  const Affine& m = localToWorld();
  return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->localToWorld().ApplyInverse(world) : world);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return localToWorld().Apply(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return localToWorld().ApplyInverse(world); }

Vec3 Transform::lossyScale() const {
  if (stale_) Refresh();
  return lossyScale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

// ---- Component ----

Component::~Component() {
  // A component that was never attached has no object through which to reach a scheduler.
  if (gameObject_) StopOwnRoutines();
}

void Component::StopOwnRoutines() {
  if (!mayHaveRoutines_) return;
  mayHaveRoutines_ = false;
  gameObject_->scene().scheduler().StopAll(this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLive();
}

void Component::SetUpdating(bool on) {
  if (updatesPaused_ == !on) return;
  // A component that is not live is in no count, so the flag alone is enough; OnLiveChanged reads
  // it when the component goes live.
  if (live_ && wantsUpdate_) {
    // Counted out under the old setting, counted in under the new one.
    gameObject_->scene().OnUpdatingChanged(*this, on);
  }
  updatesPaused_ = !on;
}

void Component::RefreshLive() { RefreshLive(gameObject_->activeInHierarchy()); }

void Component::RefreshLive(bool objectActive) {
  const bool live = enabled_ && !destroyed_ && objectActive;
  if (live == live_) return;
  // Stored and reported before the hook runs, so a hook that calls SetEnabled starts from the new
  // state.
  live_ = live;
  gameObject_->scene().OnLiveChanged(*this);
  if (live) {
    OnEnable();
  } else {
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  // Only the object's activity matters here: a disabled component on an active object may still
  // start routines.
  if (!gameObject_->activeInHierarchy()) {
    throw std::logic_error("a routine cannot start on the inactive object '" + gameObject_->name + "'");
  }
  mayHaveRoutines_ = true;
  return gameObject_->scene().scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { gameObject_->scene().scheduler().Stop(id); }

void Component::StopAllRoutines() { StopOwnRoutines(); }

// ---- GameObject ----

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {}

GameObject::~GameObject() {
  // Children first, then own components in reverse order of addition.
  children_.clear();
  graphic_ = canvas_ = nullptr;
  while (!components_.empty()) {
    // Marked first, so a RefreshLive during destruction cannot make it live again. Forget then
    // takes its raw pointers out of the scene's lists before the memory goes; OnDisable is not
    // called on this path.
    components_.back()->destroyed_ = true;
    scene_->Forget(*components_.back());
    components_.pop_back();
  }
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_ || o->destroyed_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ++scene_->hierarchyChanges_;
  PropagateActivity();
}

void GameObject::PropagateActivity() { PropagateActivity(activeInHierarchy()); }

void GameObject::PropagateActivity(const bool active) {
  // Hooks may change the hierarchy. Components are only ever added (and go
  // live on their own), so those there at the start are walked by index; the
  // children are walked from a snapshot, skipping those that left meanwhile.
  // This object's activity is known, and its children's follows from it,
  // until a hook changes the hierarchy; then it is asked again.
  const std::uint64_t& changes = scene_->hierarchyChanges_;
  std::uint64_t known = changes;
  bool now = active;
  const auto activeNow = [&] {
    if (changes != known) {
      known = changes;
      now = activeInHierarchy();
    }
    return now;
  };
  const std::size_t ownCount = components_.size();
  for (std::size_t i = 0; i < ownCount; ++i) {
    Component* c = components_[i].get();
    // Done apart from RefreshLive, because a disabled component's live state does not change here,
    // yet its routines must stop too.
    if (!active) c->StopOwnRoutines();
    c->RefreshLive(activeNow());
  }
  if (children_.empty()) return;
  // Nested walks stack their snapshots in one buffer, so no walk allocates
  // once it has grown; indices, because a nested walk may grow it.
  std::vector<GameObject*>& walk = scene_->walk_;
  const std::size_t from = walk.size();
  for (const auto& ch : children_) walk.push_back(ch.get());
  const std::size_t to = walk.size();
  // Shrinks the buffer back even when a hook throws, leaving the outer walks' entries in place.
  struct Unwind {
    std::vector<GameObject*>& walk;
    std::size_t from;
    ~Unwind() { walk.resize(from); }
  } unwind{walk, from};
  for (std::size_t i = from; i < to; ++i) {
    GameObject* k = walk[i];
    if (k->parent_ != this || !k->activeSelf_) continue;
    // A destroyed child keeps its parent_ and so passes the test above; the flag makes sure it is
    // walked as inactive.
    k->PropagateActivity(activeNow() && !k->destroyed_);
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  // The first component of each role wins. The pointer stays good because components leave only in
  // the object's destructor.
  if (c->drawRole_ == Component::DrawRole::Graphic && !graphic_) graphic_ = c.get();
  if (c->drawRole_ == Component::DrawRole::Canvas && !canvas_) canvas_ = c.get();
  Component& ref = *c;
  components_.push_back(std::move(c));
  // OnEnable may run inside this call; the component is already listed, so GetComponent can find
  // it.
  ref.RefreshLive();
}

// Hands ownership to the caller, and dropping the result frees the object. parent_ is left as it
// was, so a caller that moves the object must set it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) throw std::logic_error("object '" + name + "' is not in its parent's list");
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) throw std::logic_error("an object cannot become its own descendant");
  }
  // Position and activity both depend on the old parent chain, so they are read before the object
  // leaves it.
  const Vec3 worldPos = transform_.position();
  const bool wasActive = activeInHierarchy();
  std::unique_ptr<GameObject> self = DetachFromParent();
  parent_ = parent;
  ++scene_->hierarchyChanges_;
  (parent ? parent->children_ : scene_->roots_).push_back(std::move(self));
  transform_.Invalidate();
  // Only the position is kept; local rotation and scale now apply under the new parent. An object
  // at world x 5 put under an unscaled, unrotated parent at x 2 gets local x 3.
  if (worldPositionStays) transform_.SetPosition(worldPos);
  if (wasActive != activeInHierarchy()) PropagateActivity();
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  // Looks at direct children only, inactive ones included; the first match wins.
  for (const auto& c : children_) {
    if (c->name == childName) return c.get();
  }
  return nullptr;
}

// ---- Scene ----

Scene::~Scene() {
  // Emptied here while the other members still exist: each component's removal goes through
  // Forget, which edits updaters_ and pendingStarts_, and those would otherwise be destroyed
  // before roots_.
  graveyard_.clear();
  while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  // The constructor is private to the scene, so make_unique could not call it.
  std::unique_ptr<GameObject> obj(new GameObject(*this, std::move(name)));
  GameObject& ref = *obj;
  ref.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(obj));
  return ref;
}

GameObject& Scene::Instantiate(const Template& tpl, std::string name, GameObject* parent) {
  GameObject& obj = CreateObject(std::move(name), parent);
  // The object is already in the tree, so components the template adds under an active parent go
  // live as they are added. An empty template leaves a bare object.
  if (tpl) tpl(obj);
  return obj;
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Read before destroyed_ is set, since that flag alone makes activeInHierarchy false.
  const bool wasActive = object.activeInHierarchy();
  object.destroyed_ = true;
  ++hierarchyChanges_;
  if (wasActive) object.PropagateActivity();
  for (auto& c : object.components_) c->StopOwnRoutines();
  // Detached only after the OnDisable hooks have run, so they still find the object in its place
  // in the tree.
  graveyard_.push_back(object.DetachFromParent());
}

void Scene::FlushGraveyard() {
  // Hooks and destructors may destroy further objects; those land in the emptied graveyard and are
  // taken by the next round.
  while (!graveyard_.empty()) {
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    for (auto& obj : dead) {
      for (auto& c : obj->components_) c->OnDestroy();
    }
    // Freed only after the whole batch has had its OnDestroy calls, so a hook can still reach
    // another object destroyed with it.
    dead.clear();
  }
}

void Scene::OnUpdatingChanged(Component& c, bool on) {
  if (on) {
    ++liveUpdaters_;
    // A component turned off and on again before the sweep is still listed; a second entry would
    // update it twice a frame.
    if (!c.inUpdaters_) {
      c.inUpdaters_ = true;
      updaters_.push_back(&c);
    }
  } else {
    // The count drops at once but the entry stays, because RunUpdates may be walking the list
    // right now.
    --liveUpdaters_;
    updatersLeft_ = true;
  }
}

void Scene::OnLiveChanged(Component& c) {
  if (c.CountsAsUpdater()) OnUpdatingChanged(c, c.live_);
  if (c.live_ && !c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
  }
}

void Scene::Forget(Component& c) {
  if (c.live_) {
    c.live_ = false;
    if (c.CountsAsUpdater()) --liveUpdaters_;
  }
  if (c.inUpdaters_) {
    // Nulled instead of erased, so the indices of a running update loop stay valid.
    std::replace(updaters_.begin(), updaters_.end(), &c, static_cast<Component*>(nullptr));
    updatersLeft_ = true;
  }
  if (c.startQueued_) {
    std::replace(pendingStarts_.begin(), pendingStarts_.end(), &c, static_cast<Component*>(nullptr));
  }
}

void Scene::RunPendingStarts() {
  while (!pendingStarts_.empty()) {
    // Taken out of the queue first, so components that go live during these starts form a new
    // batch, run by the next round of this same call.
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (Component* c : batch) {
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_) continue;
      if (!c->live_) continue;  // queued again when it goes live
      // Set before the call, so a Start that disables and enables its own component does not queue
      // it again.
      c->started_ = true;
      c->Start();
    }
    // The batch's room goes back to the queue, unless the starts queued
    // a new one meanwhile: views go live and start all through a battle.
    if (pendingStarts_.empty()) {
      batch.clear();
      pendingStarts_.swap(batch);
    }
  }
}

void Scene::RunUpdates(float dt) {
  // The size is read again each time, because an Update may add updaters. One that has not started
  // yet is passed over until its Start has run.
  for (std::size_t i = 0; i < updaters_.size(); ++i) {
    Component* c = updaters_[i];
    if (c && c->live_ && c->started_ && !c->updatesPaused_) c->Update(dt);
  }
  if (!updatersLeft_) return;
  updatersLeft_ = false;
  // Drops nulled, paused and no longer live entries and keeps the order of the rest. Clearing
  // inUpdaters_ lets a component be listed again later.
  std::erase_if(updaters_, [](Component* c) {
    if (c && c->live_ && !c->updatesPaused_) return false;
    if (c) c->inUpdaters_ = false;
    return true;
  });
}

}  // namespace engine
