/*
 * Keeps the tree of scene objects and drives their components. Strong references run from the top
 * list down through children and components, while links back to parents and owners are weak, so
 * no cycle keeps an object alive. Destroy only sets flags; EndOfFrame takes the flagged entries
 * out of the lists.
 */
#include "library/app/scene.h"

#include <algorithm>
#include <functional>

#include "library/util/log.h"

namespace selka::tessel::ui {

using util::Log;

namespace {

std::vector<Ref<SceneObject>>& TopObjects() {
  static std::vector<Ref<SceneObject>>* roots = new std::vector<Ref<SceneObject>>();
  return *roots;
}

// Visits parents before children. Each list is copied first, so a visit may add, move or remove
// objects without breaking the loop; children are read after the visit, so ones it added are
// walked too.
void Walk(const std::vector<Ref<SceneObject>>& objects,
          const std::function<void(Ptr<SceneObject>)>& visit) {
  const std::vector<Ref<SceneObject>> copy = objects;
  for (const Ref<SceneObject>& object : copy) {
    visit(object);
    Walk(object->Children(), visit);
  }
}

// Runs one call of a component, logging its failure so that the other components still run.
void Guarded(Ptr<Component> component, void (Component::*call)()) {
  try {
    ((*component).*call)();
  } catch (const Exception& e) {
    Log::Info(&e);
  }
}

void Prune(std::vector<Ref<SceneObject>>& objects) {
  std::erase_if(objects, [](const Ref<SceneObject>& o) { return o->IsDestroyed(); });
}

}  // namespace

void SceneObject::SetParent(Ptr<SceneObject> parent) {
  // Keeps the object alive while it is in neither list.
  Ref<SceneObject> self(this);
  std::vector<Ref<SceneObject>>& from =
      parent_.Get() != nullptr ? parent_.Get()->children_ : TopObjects();
  std::erase(from, self);
  parent_ = parent == nullptr ? Weak<SceneObject>() : Weak<SceneObject>(parent);
  (parent != nullptr ? parent->children_ : TopObjects()).push_back(self);
}

// Owner and list entry are set before Awake, so the component can already reach its object there.
void SceneObject::Attach(Ptr<Component> component) {
  component->owner_ = Weak<SceneObject>(Ptr<SceneObject>(this));
  components_.push_back(Ref<Component>(component));
  component->Awake();
}

std::vector<Ref<Component>> SceneObject::LiveComponents() const {
  std::vector<Ref<Component>> live;
  for (const Ref<Component>& c : components_) {
    if (!c->destroyed_) live.push_back(c);
  }
  return live;
}

Ref<SceneObject> Scene::Create(const String& name) {
  Ref<SceneObject> object = New<SceneObject>(name);
  TopObjects().push_back(object);
  return object;
}

Ptr<SceneObject> Scene::Find(const String& name) {
  Ptr<SceneObject> found = nullptr;
  Walk(TopObjects(), [&](Ptr<SceneObject> o) {
    if (found == nullptr && !o->IsDestroyed() && o->GetName() == name) found = o;
  });
  return found;
}

void Scene::Destroy(Ptr<SceneObject> object) {
  if (object == nullptr || object->destroyed_) return;
  // Set before the recursion, so an object already marked is not entered again.
  object->destroyed_ = true;
  for (const Ref<Component>& c : object->components_) c->destroyed_ = true;
  for (const Ref<SceneObject>& child : object->children_) Destroy(child);
}

void Scene::Destroy(Ptr<Component> component) {
  if (component != nullptr) component->destroyed_ = true;
}

void Scene::Update() {
  Walk(TopObjects(), [](Ptr<SceneObject> o) {
    for (const Ref<Component>& c : o->LiveComponents()) {
      // The list is a snapshot, and an earlier component may have destroyed this one since.
      if (c->destroyed_) continue;
      if (!c->started_) {
        // Set before the call, so a Start that throws is not repeated and Update still follows.
        c->started_ = true;
        Guarded(c, &Component::Start);
      }
      if (!c->destroyed_) Guarded(c, &Component::Update);
    }
  });
}

void Scene::EndOfFrame() {
  Walk(TopObjects(), [](Ptr<SceneObject> o) {
    for (const Ref<Component>& c : o->LiveComponents()) {
      if (!c->destroyed_) Guarded(c, &Component::OnEndOfFrame);
    }
  });
  // Removal waits until every callback has run. Children are pruned before the walk descends, so
  // destroyed branches are skipped.
  Walk(TopObjects(), [](Ptr<SceneObject> o) {
    Prune(o->children_);
    std::erase_if(o->components_, [](const Ref<Component>& c) { return c->destroyed_; });
  });
  Prune(TopObjects());
}

void Scene::Clear() {
  // Marks everything first, so references held elsewhere see their objects as destroyed.
  Walk(TopObjects(), [](Ptr<SceneObject> o) { Destroy(o); });
  TopObjects().clear();
}

const std::vector<Ref<SceneObject>>& Scene::Roots() { return TopObjects(); }

}  // namespace selka::tessel::ui
