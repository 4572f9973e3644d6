#pragma once

// A retained UI element with children, owned by a screen or a component.
//
// A component is named, positioned and sized; its container updates and draws it every frame and
// it updates and draws its own children. Applications derive from it and fill in its hooks, all of
// which do nothing here. It may take keys through a pad of its own, answer the touch surfaces'
// value queries, render through an offscreen of its own, and outlive its containers while kept.
// UI thread only.

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

#include "library/app/form/form_base.h"
#include "library/core/core.h"
#include "library/core/types/point.h"
#include "library/core/types/size.h"
#include "library/render/display_modes.h"

namespace selka::tessel::ui {
class Font;
class Graphics;
class Image;
class Keypad;
class Offscreen;
class SceneObject;
}  // namespace selka::tessel::ui
namespace selka::tessel::surface {
class SurfaceBase;
class MotionEvent;
}  // namespace selka::tessel::surface

namespace selka::tessel::component {

class UIComponent;

// The offscreen of a component: made while it is enabled and the component has a container.
class UIOffscreen : public Object {
 public:
  explicit UIOffscreen(Ptr<UIComponent> component) : com_(component) {}

  bool GetEnable() const { return enable_; }
  void SetEnable(bool enable);
  int32_t GetDensity() const { return density_; }
  void SetDensity(int32_t density);
  int32_t GetOrder() const { return order_; }
  void SetOrder(int32_t order);
  Ptr<ui::Offscreen> GetObject() const;
  void SetObject(Ptr<ui::Offscreen> offscreen);
  // The offscreen's image, none without an offscreen.
  Ptr<ui::Image> GetImage();
  // Disposes the offscreen there is and makes a new one when enabled and held by a container.
  void ResetOffscreen();
  operator Ptr<ui::Offscreen>() const { return GetObject(); }

 private:
  Weak<UIComponent> com_;
  int32_t order_ = 0;
  int32_t density_ = 1;
  bool enable_ = false;
  Ref<ui::Offscreen> object_;
};

class UIComponent : public Object, public IComponentContainer {
 public:
  using DisplayModes = component::DisplayModes;
  using PreUpdateDelegate = std::function<void(Ptr<UIComponent>)>;
  using PreDrawDelegate =
      std::function<void(Ptr<UIComponent>, Ptr<ui::Graphics>, Ptr<surface::SurfaceBase>)>;

  // Key input modes: none, alongside the screen, or taking the keys alone.
  enum KeyInputModes : int32_t { Disable = 0, Modeless = 1, Modal = 2 };
  static constexpr int32_t KEY_INPUT_DISABLE = Disable;
  static constexpr int32_t KEY_INPUT_MODELESS = Modeless;
  static constexpr int32_t KEY_INPUT_MODAL = Modal;

  // The scene's root object of the editor's component mirrors.
  static constexpr char16_t MIRROR_ROOT[] = u"Components";

  explicit UIComponent(const String& name);
  ~UIComponent() override;

  // The component being drawn or updated now.
  static inline Ptr<UIComponent> Current;
  // While set, `Refresh` does nothing.
  static inline bool RefreshLock = false;

  String Name;
  Weak<form::FormBase> Form;
  Weak<UIComponent> Parent;
  bool Enable = false;
  int32_t Layer = 0;
  Ref<UIOffscreen> Offscreen;
  int32_t BackColor = 0;
  int32_t ForeColor = 0;
  int32_t KeyInputMode = KEY_INPUT_DISABLE;
  Ref<Object> Tag;
  Ref<Object> Option;
  bool IsDispose = false;
  int32_t Alpha = 255;
  DisplayModes DisplayMode = DisplayModes::Form;
  // The screens and components the component has been added to, once per addition.
  std::vector<IComponentContainer*> ParentContainers;
  DisplayModes DefaultDisplayMode = DisplayModes::Form;
  int32_t DefaultLayer = 0;
  bool RenderEnable = true;
  // False: the component draws in absolute coordinates.
  bool Origin = true;
  PreUpdateDelegate PreUpdate;
  PreDrawDelegate PreDraw;

  bool IsVisible() { return visible_; }
  void SetVisible(bool visible);
  bool IsEnable() { return Enable; }
  int32_t GetKeyInputMode() { return KeyInputMode; }
  // The component's own key pad while its key input is modal, else none.
  Ptr<ui::Keypad> GetKeypad();

  DisplayModes GetDisplayMode() { return DisplayMode; }
  void SetDisplayMode(DisplayModes mode) { DisplayMode = mode; }
  int32_t GetLayer() { return Layer; }
  void SetLayer(int32_t layer) { Layer = layer; }
  DisplayModes GetDefaultDisplayMode() { return DefaultDisplayMode; }
  int32_t GetDefaultLayer() { return DefaultLayer; }
  void SetOwnerForm(Ptr<form::FormBase> form) { Form = form; }
  const type::PointF& GetPosition() const { return position_; }
  void SetPosition(const type::PointF& position);
  void SetPosition(float x, float y, float width, float height);
  const type::SizeF& GetSize() const { return size_; }
  void SetSize(const type::SizeF& size);
  int32_t GetDrawCall() const { return drawCall_; }

  // ---- the container ----
  std::vector<Ref<UIComponent>>& Components() override { return components_; }
  void SetComponents(std::vector<Ref<UIComponent>> components) {
    components_ = std::move(components);
  }
  Ptr<UIComponent> AddComponent(Ptr<UIComponent> component, DisplayModes mode,
                                int32_t layer) override;
  Ptr<UIComponent> AddComponent(Ptr<UIComponent> component) override;
  template <typename T>
  Ptr<T> AddComponent(Ptr<T> component, DisplayModes mode, int32_t layer) {
    AddComponent(Ptr<UIComponent>(component), mode, layer);
    return component;
  }
  template <typename T>
  Ptr<T> AddComponent(Ptr<T> component) {
    AddComponent(Ptr<UIComponent>(component));
    return component;
  }
  void RemoveComponent(Ptr<UIComponent> component) override;
  // Exact class matches.
  Ptr<UIComponent> GetComponent(const std::type_info& type) override;
  Array<Ref<UIComponent>> GetComponents(const std::type_info& type) override;
  Ptr<UIComponent> GetComponent(const std::type_info& type, const String& name) override;
  Ptr<UIComponent> GetComponent(const String& name) override;
  // T or derived from it.
  template <typename T>
  Ptr<T> GetComponent() {
    for (const Ref<UIComponent>& c : components_) {
      if (T* t = dynamic_cast<T*>(c.Get())) return Ptr<T>(t);
    }
    return nullptr;
  }
  template <typename T>
  Ptr<T> GetComponent(const String& name) {
    for (const Ref<UIComponent>& c : components_) {
      if (T* t = dynamic_cast<T*>(c.Get()); t && c->Name == name) return Ptr<T>(t);
    }
    return nullptr;
  }
  template <typename T>
  Array<Ref<T>> GetComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<UIComponent>& c : components_) {
      if (T* t = dynamic_cast<T*>(c.Get())) found.push_back(Ref<T>(Ptr<T>(t)));
    }
    Array<Ref<T>> out(static_cast<int32_t>(found.size()));
    for (size_t i = 0; i < found.size(); ++i) out[static_cast<int32_t>(i)] = found[i];
    return out;
  }

  // Registration with a container, called by both kinds of container.
  void InvokeAddComponent(IComponentContainer* parent);
  void InvokeRemoveComponent(IComponentContainer* parent);
  // In the editor, a new mirror object of the component under the scene's "Components" root.
  void AddComponentHierarchy();
  // The editor's mirror object; none outside the editor and once disposed.
  Ptr<ui::SceneObject> GetMirror() const { return mirror_; }

  virtual void Dispose();
  bool GetKeep() const { return keep_; }
  void SetKeep(bool keep);
  // Disposes every kept component not yet disposed.
  static void RemoveKeepComponents();

  virtual void Draw(Ptr<ui::Graphics> g);
  void Draw(Ptr<ui::Graphics> g, float x, float y, float width, float height);
  virtual void Update() { Update(false); }
  void Update(bool forceUpdate);

  bool DoTouchEvent(Ptr<surface::MotionEvent> e);
  int32_t DoGetTouchValue(int32_t type, int32_t index);
  bool DoSetTouchValue(int32_t type, int32_t value);

  void Refresh() { Refresh(false); }
  void Refresh(bool dynamicOnly);
  // The offscreen's callbacks.
  void OffscreenLayout(int32_t& width, int32_t& height, int32_t& format, int32_t& filterMode);
  bool StaticRender(Ptr<ui::Graphics> g, Ptr<ui::Offscreen> offscreen);
  bool DynamicRender(Ptr<ui::Graphics> g, Ptr<ui::Offscreen> offscreen);
  bool GetBlur();
  void SetBlur(bool blur);
  int32_t GetBlurCount();
  void SetBlurCount(int32_t count);

 protected:
  virtual void PositionChanged() {}
  virtual void SizeChanged() {}
  virtual void VisibleChanged() {}
  virtual void OnDispose() {}
  virtual void OnPreDraw(Ptr<ui::Graphics>, Ptr<surface::SurfaceBase>) {}
  virtual void OnDraw(Ptr<ui::Graphics>, float, float, float, float) {}
  virtual void OnPreUpdate() {}
  virtual void OnUpdate() {}
  virtual bool OnTouchEvent(Ptr<surface::MotionEvent>) { return true; }
  virtual int32_t GetTouchValue(int32_t type, int32_t index);
  virtual bool SetTouchValue(int32_t, int32_t) { return false; }
  virtual void OnOffscreenLayout(int32_t&, int32_t&, int32_t&, int32_t&) {}
  virtual void OnStaticRender(Ptr<ui::Graphics>, Ptr<ui::Offscreen>) {}
  virtual void OnPreDynamicRender(Ptr<ui::Graphics>, Ptr<ui::Offscreen>) {}
  virtual void OnDynamicRender(Ptr<ui::Graphics>, Ptr<ui::Offscreen>) {}
  virtual void OnAddComponent(IComponentContainer*) {}
  virtual void OnRemoveComponent(IComponentContainer*) {}

 private:
  static inline std::vector<Ref<UIComponent>> keepComponents_;

  int32_t drawCall_ = 0;
  type::PointF position_;
  type::SizeF size_;
  bool refresh_ = false;
  int32_t dynamicOnly_ = -1;
  bool visible_ = true;
  Ref<ui::Keypad> keypad_;
  std::vector<Ref<UIComponent>> components_;
  bool forceRender_ = false;
  Ref<ui::Font> fontBuf_;
  Ref<ui::Font> fontBuf2_;
  bool keep_ = false;
  Ref<ui::SceneObject> mirror_;

  void DestroyMirror();
};

}  // namespace selka::tessel::component
