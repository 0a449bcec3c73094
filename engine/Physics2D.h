// Rectangular colliders in the plane and the point ray cast against them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {

// An axis-aligned box centred on its object (plus `offset`), scaled with it.
class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};

  ~BoxCollider2D() override;

  // Changes size and offset, seen by the pointer at once.
  void Resize(Vec2 newSize, Vec2 newOffset);

  bool Contains(Vec2 worldPoint) const;
  // Depth of the collider: smaller is nearer the camera.
  float Depth() const { return transform().position().z; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct RaycastHit2D {
  BoxCollider2D* collider = nullptr;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
  static std::uint32_t LayerMask(int layer) { return 1u << (static_cast<unsigned>(layer) % 32u); }

  // The topmost live collider under the point on the masked layers: the one
  // nearest the camera, and of equals the one enabled last.
  static RaycastHit2D Raycast(Vec2 point, std::uint32_t layerMask = AllLayers);
  // Grows whenever a collider comes or goes.
  static std::uint64_t ColliderChanges() { return changes_; }

 private:
  friend class BoxCollider2D;
  static std::vector<BoxCollider2D*>& Live();
  static void Add(BoxCollider2D* c);
  static void Remove(BoxCollider2D* c);
  static inline std::uint64_t changes_ = 0;
};

}  // namespace engine
