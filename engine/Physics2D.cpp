/*
 * Keeps a process-wide list of enabled box colliders and answers point queries by walking it.
 * Colliders join on enable and leave on disable or destruction, so the list holds no pointer to a
 * freed one. A counter moves with the list and with each Resize that changes something.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<BoxCollider2D*>& Physics2D::Live() {
  static std::vector<BoxCollider2D*> live;
  return live;
}

bool BoxCollider2D::Contains(Vec2 p) const {
  const Vec3 centre = transform().TransformPoint({offset.x, offset.y, 0});
  const Vec3 scale = transform().lossyScale();
  // A mirrored object has a negative scale: size 2 at scale -1.5 must give a half-width of 1.5,
  // not -1.5, or no point would fit.
  const float hw = std::abs(size.x * scale.x) * 0.5f;
  const float hh = std::abs(size.y * scale.y) * 0.5f;
  return p.x >= centre.x - hw && p.x <= centre.x + hw && p.y >= centre.y - hh && p.y <= centre.y + hh;
}

void Physics2D::Add(BoxCollider2D* c) {
  Live().push_back(c);
  ++changes_;
}

void Physics2D::Remove(BoxCollider2D* c) {
  if (std::erase(Live(), c) > 0) ++changes_;
}

void BoxCollider2D::Resize(Vec2 newSize, Vec2 newOffset) {
  if (newSize == size && newOffset == offset) return;
  size = newSize;
  offset = newOffset;
  ++Physics2D::changes_;
}

void BoxCollider2D::OnEnable() { Physics2D::Add(this); }

void BoxCollider2D::OnDisable() { Physics2D::Remove(this); }

// Objects freed with their scene hear no OnDisable.
BoxCollider2D::~BoxCollider2D() { Physics2D::Remove(this); }

RaycastHit2D Physics2D::Raycast(Vec2 point, std::uint32_t layerMask) {
  RaycastHit2D best;
  for (BoxCollider2D* c : Live()) {
    if (!(LayerMask(c->gameObject().layer) & layerMask)) continue;
    if (!c->Contains(point)) continue;
    // With depths 3, 1, 1 in list order the third wins, because <= lets a later equal replace.
    if (!best.collider || c->Depth() <= best.collider->Depth()) best.collider = c;
  }
  return best;
}

}  // namespace engine
