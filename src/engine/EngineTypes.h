#pragma once
// The engine types that the game's component headers refer to by pointer. Each .cpp includes
// the engine header it needs.

namespace eng {
class AudioMixer;
class AudioSource;
class Behaviour;
class BoxCollider2D;
class Button;
class Camera;
class CircleCollider2D;
class Collider2D;
class EdgeCollider2D;
class GameObject;
class Image;
class Material;
class ParticleSystem;
class PointEffector2D;
class PolygonCollider2D;
class RectTransform;
class Rigidbody2D;
class Slider;
class SpriteRenderer;
class SpriteShape;
class Text;
class TrailRenderer;
class Transform;
struct Sprite;
}  // namespace eng
