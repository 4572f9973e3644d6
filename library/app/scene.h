#pragma once

// The engine's scene as the library's own objects see it: named scene objects in a tree, each
// carrying per-object behaviours (components) that the frame loop wakes once when they are added,
// starts before their first frame, updates every frame and calls again once the frame has been
// drawn. The library's framework singletons and its sharing routine live on such objects; the
// game itself draws through its screens and keeps no scene objects.
//
// Everything here runs on the UI thread. A destroyed object or component stops receiving calls
// at once and leaves the scene at the end of the frame.

#include <array>
#include <cstdint>
#include <vector>

#include "library/core/core.h"

namespace selka::tessel::ui {

class SceneObject;

class Component : public Object {
 public:
  // Once, when the component is added to its object.
  virtual void Awake() {}
  // Once, before the first `Update` of the component.
  virtual void Start() {}
  // Every frame, after the screens' frame.
  virtual void Update() {}
  // Every frame, once it has been drawn.
  virtual void OnEndOfFrame() {}

  // The object that carries the component; none once the object is gone.
  Ptr<SceneObject> GetSceneObject() const { return owner_.Get(); }
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class SceneObject;
  friend class Scene;
  Weak<SceneObject> owner_;
  bool started_ = false;
  bool destroyed_ = false;
};

class SceneObject : public Object {
 public:
  explicit SceneObject(const String& name) : name_(name) {}

  const String& GetName() const { return name_; }
  // None for an object at the top of the scene.
  Ptr<SceneObject> GetParent() const { return parent_.Get(); }
  void SetParent(Ptr<SceneObject> parent);
  const std::vector<Ref<SceneObject>>& Children() const { return children_; }
  // Where the object stands in the scene: x, y and depth.
  const std::array<float, 3>& GetPosition() const { return position_; }
  void SetPosition(const std::array<float, 3>& position) { position_ = position; }

  // Adds a new component of type `T`, which is woken at once.
  template <class T>
  Ref<T> AddComponent() {
    Ref<T> component = New<T>();
    Attach(component);
    return component;
  }
  void Attach(Ptr<Component> component);
  // The first live component of type `T`, or none.
  template <class T>
  Ptr<T> GetComponent() const {
    for (const Ref<Component>& c : components_) {
      if (!c->destroyed_ && Is<T>(c)) return Cast<T>(c);
    }
    return nullptr;
  }
  // The components that have not been destroyed.
  std::vector<Ref<Component>> LiveComponents() const;
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class Scene;
  String name_;
  Weak<SceneObject> parent_;
  std::vector<Ref<SceneObject>> children_;
  std::vector<Ref<Component>> components_;
  std::array<float, 3> position_{};
  bool destroyed_ = false;
};

class Scene {
 public:
  Scene() = delete;

  // A new object at the top of the scene.
  static Ref<SceneObject> Create(const String& name);
  // The first live object of that name, at any depth; none when there is none.
  static Ptr<SceneObject> Find(const String& name);
  // Destroys the object with its children and components.
  static void Destroy(Ptr<SceneObject> object);
  // Destroys one component; its object stays.
  static void Destroy(Ptr<Component> component);

  // One frame of the components: `Start` where it is due, then `Update`. Called by the frame
  // loop; an error of one component is logged and the others still run.
  static void Update();
  // The end of a frame: `OnEndOfFrame` of every live component, then the destroyed objects leave.
  static void EndOfFrame();
  // Empties the scene, for a new application or a test.
  static void Clear();
  // The objects at the top of the scene.
  static const std::vector<Ref<SceneObject>>& Roots();
};

}  // namespace selka::tessel::ui
