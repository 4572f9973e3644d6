#include "library/render/ui_component.h"

#include <algorithm>

#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/scene.h"
#include "library/input/canvas.h"
#include "library/input/keypad.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/surface_manager_base.h"
#include "library/media/text/font.h"
#include "library/render/graphics/graphics.h"
#include "library/render/nimbo_component.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"

namespace selka::tessel::component {

using common::cfg::Config;
using ui::Graphics;

// ---- the offscreen ----

void UIOffscreen::SetEnable(bool enable) {
  if (enable_ == enable) return;
  enable_ = enable;
  ResetOffscreen();
}

void UIOffscreen::SetDensity(int32_t density) {
  if (density_ == density) return;
  density_ = density;
  ResetOffscreen();
}

void UIOffscreen::SetOrder(int32_t order) {
  if (order_ == order) return;
  order_ = order;
  ResetOffscreen();
}

Ptr<ui::Offscreen> UIOffscreen::GetObject() const { return object_; }

void UIOffscreen::SetObject(Ptr<ui::Offscreen> offscreen) {
  object_ = Ref<ui::Offscreen>(offscreen);
}

Ptr<ui::Image> UIOffscreen::GetImage() { return object_ ? object_->GetImage() : nullptr; }

void UIOffscreen::ResetOffscreen() {
  if (object_) object_->Dispose();
  Ptr<UIComponent> com = com_.Get();
  if (!enable_ || !com || com->ParentContainers.empty()) {
    object_ = nullptr;
    return;
  }
  Weak<UIComponent> weak(com);
  object_ = ui::Offscreen::CreateOffscreen(
      [weak](Ptr<Graphics> g, Ptr<ui::Offscreen> o) {
        Ptr<UIComponent> c = weak.Get();
        return c ? c->DynamicRender(g, o) : false;
      },
      [weak](Ptr<Graphics> g, Ptr<ui::Offscreen> o) {
        Ptr<UIComponent> c = weak.Get();
        return c ? c->StaticRender(g, o) : false;
      },
      [weak](int32_t& width, int32_t& height, int32_t& format, int32_t& filter) {
        if (Ptr<UIComponent> c = weak.Get()) c->OffscreenLayout(width, height, format, filter);
      },
      order_, density_);
  object_->useLowDepthScaling_ = false;
}

// ---- the component ----

UIComponent::UIComponent(const String& name)
    : Name(name), fontBuf_(New<ui::Font>()), fontBuf2_(New<ui::Font>()) {
  keypad_ = New<ui::Keypad>(Ptr<UIComponent>(this));
  Offscreen = New<UIOffscreen>(Ptr<UIComponent>(this));
}

UIComponent::~UIComponent() = default;

Ptr<ui::Keypad> UIComponent::GetKeypad() {
  return KeyInputMode == KEY_INPUT_MODAL ? Ptr<ui::Keypad>(keypad_) : nullptr;
}

void UIComponent::SetVisible(bool visible) {
  visible_ = visible;
  VisibleChanged();
}

void UIComponent::SetPosition(const type::PointF& position) {
  position_ = position;
  PositionChanged();
}

void UIComponent::SetPosition(float x, float y, float width, float height) {
  SetPosition(type::PointF(x, y, 0));
  SetSize(type::SizeF(width, height));
}

void UIComponent::SetSize(const type::SizeF& size) {
  size_ = size;
  SizeChanged();
}

// ---- the container ----

namespace {

// The first screen from this component up through the parents.
Ptr<form::FormBase> FindForm(Ptr<UIComponent> from) {
  for (Ptr<UIComponent> c = from; c; c = c->Parent.Get()) {
    if (Ptr<form::FormBase> form = c->Form.Get()) return form;
  }
  return nullptr;
}

void Erase(std::vector<Ref<UIComponent>>& list, Ptr<UIComponent> component) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const Ref<UIComponent>& c) { return c.Get() == component.Get(); });
  if (it != list.end()) list.erase(it);
}

}  // namespace

Ptr<UIComponent> UIComponent::AddComponent(Ptr<UIComponent> component, DisplayModes mode,
                                           int32_t layer) {
  if (mode == DisplayModes::Float) {
    if (Ptr<form::FormBase> form = FindForm(this)) {
      form->AddComponent(component, DisplayModes::Float, layer);
      return component;
    }
  }
  component->DisplayMode = mode;
  component->Layer = layer;
  components_.push_back(Ref<UIComponent>(component));
  component->Parent = Ptr<UIComponent>(this);
  component->Form = FindForm(this);
  component->AddComponentHierarchy();
  component->InvokeAddComponent(this);
  return component;
}

Ptr<UIComponent> UIComponent::AddComponent(Ptr<UIComponent> component) {
  return AddComponent(component, component->DefaultDisplayMode, component->DefaultLayer);
}

void UIComponent::RemoveComponent(Ptr<UIComponent> component) {
  component->InvokeRemoveComponent(this);
}

Ptr<UIComponent> UIComponent::GetComponent(const std::type_info& type) {
  for (const Ref<UIComponent>& c : components_) {
    const UIComponent& component = *c.Get();
    if (typeid(component) == type) return c;
  }
  return nullptr;
}

Array<Ref<UIComponent>> UIComponent::GetComponents(const std::type_info& type) {
  std::vector<Ref<UIComponent>> found;
  for (const Ref<UIComponent>& c : components_) {
    const UIComponent& component = *c.Get();
    if (typeid(component) == type) found.push_back(c);
  }
  Array<Ref<UIComponent>> out(static_cast<int32_t>(found.size()));
  for (size_t i = 0; i < found.size(); ++i) out[static_cast<int32_t>(i)] = found[i];
  return out;
}

Ptr<UIComponent> UIComponent::GetComponent(const std::type_info& type, const String& name) {
  for (const Ref<UIComponent>& c : components_) {
    const UIComponent& component = *c.Get();
    if (typeid(component) == type && c->Name == name) return c;
  }
  return nullptr;
}

Ptr<UIComponent> UIComponent::GetComponent(const String& name) {
  for (const Ref<UIComponent>& c : components_) {
    if (c->Name == name) return c;
  }
  return nullptr;
}

void UIComponent::InvokeAddComponent(IComponentContainer* parent) {
  ParentContainers.push_back(parent);
  OnAddComponent(parent);
  Offscreen->ResetOffscreen();
}

void UIComponent::InvokeRemoveComponent(IComponentContainer* parent) {
  Ref<UIComponent> self(Ptr<UIComponent>(this));  // disposal may drop the last container's hold
  auto it = std::find(ParentContainers.begin(), ParentContainers.end(), parent);
  if (it != ParentContainers.end()) ParentContainers.erase(it);
  OnRemoveComponent(parent);
  if (ParentContainers.empty()) Dispose();
  Offscreen->ResetOffscreen();
}

void UIComponent::AddComponentHierarchy() {
  if (!Config::TESSEL_EDITOR) return;
  Ptr<ui::SceneObject> root = nullptr;
  for (const Ref<ui::SceneObject>& o : ui::Scene::Roots()) {
    if (!o->IsDestroyed() && o->GetName() == String(MIRROR_ROOT)) {
      root = o;
      break;
    }
  }
  if (root == nullptr) root = ui::Scene::Create(MIRROR_ROOT);
  // The hierarchy lists "  Button\t[ok]" for a ButtonComponent named "ok".
  std::string type = TypeName();
  if (const size_t colon = type.rfind("::"); colon != std::string::npos) type.erase(0, colon + 2);
  if (const size_t at = type.find("Component"); at != std::string::npos) type.erase(at, 9);
  DestroyMirror();
  mirror_ = ui::Scene::Create(u"  " + String::FromUtf8(type) + u"\t[" + Name + u"]");
  mirror_->SetParent(root);
  mirror_->Attach(New<NimboComponent>(this));
}

void UIComponent::DestroyMirror() {
  if (mirror_ == nullptr) return;
  ui::Scene::Destroy(mirror_);
  mirror_ = nullptr;
}

// ---- disposal ----

void UIComponent::Dispose() {
  Ref<UIComponent> self(Ptr<UIComponent>(this));
  if (Ptr<form::FormBase> form = Form.Get()) {
    Erase(form->Components(), this);
    Form = nullptr;
    DestroyMirror();
  }
  if (Ptr<UIComponent> parent = Parent.Get()) {
    Erase(parent->Components(), this);
    Parent = nullptr;
    DestroyMirror();
  }
  if (keep_) return;
  // The offscreen goes with the component, or it would go on rendering and laying out after it.
  if (Ptr<ui::Offscreen> offscreen = Offscreen->GetObject()) {
    offscreen->Dispose();
    Offscreen->SetObject(nullptr);
  }
  for (size_t i = components_.size(); i-- > 0;) {
    if (i >= components_.size()) continue;
    Ref<UIComponent> child = components_[i];
    child->Dispose();
  }
  OnDispose();
  IsDispose = true;
}

void UIComponent::SetKeep(bool keep) {
  if (!keep_ && keep) {
    auto it = std::find_if(keepComponents_.begin(), keepComponents_.end(),
                           [this](const Ref<UIComponent>& c) { return c.Get() == this; });
    if (it == keepComponents_.end())
      keepComponents_.push_back(Ref<UIComponent>(Ptr<UIComponent>(this)));
  }
  keep_ = keep;
}

void UIComponent::RemoveKeepComponents() {
  for (size_t i = keepComponents_.size(); i-- > 0;) {
    if (i >= keepComponents_.size()) continue;
    Ref<UIComponent> c = keepComponents_[i];
    if (!c->IsDispose) {
      c->SetKeep(false);
      c->Dispose();
    }
    keepComponents_.erase(keepComponents_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// ---- drawing ----

void UIComponent::Draw(Ptr<Graphics> g) {
  Ptr<surface::SurfaceBase> surface = surface::SurfaceManagerBase::GetCurrentSurface();
  Ptr<UIComponent> current = Current;
  Current = this;
  Ref<ui::Font> font = g->GetFont(fontBuf_);
  const bool enable = Enable;
  const bool pushOrigin = !Origin;
  bool pushMode = false;
  auto restore = [&] {
    if (pushMode) g->PopRenderMode();
    if (pushOrigin) g->PopOrigin();
    g->SetFont(font);
    Enable = enable;
    Current = current;
  };
  try {
    if (pushOrigin) g->PushOrigin(0, 0, false);
    fontBuf2_->Init();
    g->SetFont(fontBuf2_);
    OnPreDraw(g, surface);
    if (PreDraw) PreDraw(this, g, surface);
    if (DisplayMode != DisplayModes::Float) {
      if (Ptr<UIComponent> parent = Parent.Get()) {
        Enable = parent->Enable;
      } else {
        Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
        Ptr<form::FormBase> top = manager ? manager->GetTopForm() : nullptr;
        if (Form.Get().Get() != top.Get()) Enable = false;
      }
    }
    if (Alpha != 255) {
      g->PushRenderMode(Graphics::OP_ADD, Alpha, 255 - Alpha);
      pushMode = true;
    }
    Draw(g, position_.X, position_.Y, size_.Width, size_.Height);
  } catch (...) {
    restore();
    throw;
  }
  restore();
  if (Config::TESSEL_EDITOR && mirror_ != nullptr) {
    mirror_->SetPosition({position_.X, position_.Y, position_.H});
  }
}

void UIComponent::Draw(Ptr<Graphics> g, float x, float y, float width, float height) {
  if (!visible_) return;
  SetPosition(type::PointF(x, y, 0));
  SetSize(type::SizeF(width, height));
  if (drawCall_++ == 0) {
    Update(false);
    if (Offscreen->GetEnable()) {
      if (Ptr<ui::Offscreen> offscreen = Offscreen->GetObject()) offscreen->Render();
    }
  }
  if (Alpha < 1) return;
  Ptr<surface::SurfaceBase> surface = surface::SurfaceManagerBase::GetCurrentSurface();
  if (surface && !Enable) {
    const bool regist = surface->GetRegistTouch();
    surface->SetRegistTouch(false);
    try {
      OnDraw(g, x, y, width, height);
    } catch (...) {
      surface->SetRegistTouch(regist);
      throw;
    }
    surface->SetRegistTouch(regist);
  } else {
    OnDraw(g, x, y, width, height);
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    Ref<UIComponent> c = components_[i];
    if (c->DisplayMode == DisplayModes::Form) c->Draw(g);
  }
}

// ---- updating ----

void UIComponent::Update(bool forceUpdate) {
  const bool modal = KeyInputMode == KEY_INPUT_MODAL;
  if (modal) keypad_->DecideKeyState();
  OnPreUpdate();
  if (PreUpdate) PreUpdate(this);
  if (!forceUpdate && !(Enable && visible_ && drawCall_ > 0)) return;
  Ptr<UIComponent> current = Current;
  Ptr<ui::Canvas> canvas = ui::Canvas::GetInstance(false);
  Ptr<ui::Keypad> keypad = canvas ? canvas->GetCurrentKeypadOrNull() : nullptr;
  auto restore = [&] {
    Current = current;
    if (canvas) canvas->SetCurrentKeypad(keypad);
  };
  try {
    Current = this;
    if (modal && canvas) canvas->SetCurrentKeypad(keypad_);
    OnUpdate();
  } catch (...) {
    restore();
    throw;
  }
  restore();
  for (size_t i = 0; i < components_.size(); ++i) {
    Ref<UIComponent> c = components_[i];
    if (c->DisplayMode != DisplayModes::Float) c->Update(false);
  }
}

// ---- touch ----

bool UIComponent::DoTouchEvent(Ptr<surface::MotionEvent> e) {
  return Enable ? OnTouchEvent(e) : true;
}

int32_t UIComponent::DoGetTouchValue(int32_t type, int32_t index) {
  return Enable || Current.Get() == this ? GetTouchValue(type, index) : 0;
}

bool UIComponent::DoSetTouchValue(int32_t type, int32_t value) {
  return Enable || Current.Get() == this ? SetTouchValue(type, value) : false;
}

int32_t UIComponent::GetTouchValue(int32_t, int32_t) { return 0; }

// ---- offscreen rendering ----

void UIComponent::Refresh(bool dynamicOnly) {
  if (RefreshLock) return;
  if (refresh_ && dynamicOnly_ == 0) return;
  refresh_ = true;
  dynamicOnly_ = dynamicOnly ? 1 : 0;
}

void UIComponent::OffscreenLayout(int32_t& width, int32_t& height, int32_t& format,
                                  int32_t& filterMode) {
  width = static_cast<int32_t>(size_.Width);
  height = static_cast<int32_t>(size_.Height);
  format = ui::Offscreen::FORMAT_ARGB32;
  filterMode = 0;
  OnOffscreenLayout(width, height, format, filterMode);
}

bool UIComponent::StaticRender(Ptr<Graphics> g, Ptr<ui::Offscreen> offscreen) {
  OnStaticRender(g, offscreen);
  return true;
}

bool UIComponent::DynamicRender(Ptr<Graphics> g, Ptr<ui::Offscreen> offscreen) {
  OnPreDynamicRender(g, offscreen);
  if (!forceRender_) {
    Ptr<form::FormBase> form = Form.Get();
    if (!form || drawCall_ == 0 || !RenderEnable) return false;
    Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
    Ptr<form::FormBase> top = manager ? manager->GetTopForm() : nullptr;
    if (!refresh_ && !offscreen->IsEmpty() && form.Get() != top.Get()) return false;
  }
  forceRender_ = false;
  g->GLClear(true, true, true, BackColor);
  if (refresh_ && dynamicOnly_ != 1) offscreen->RenderStatics();
  OnDynamicRender(g, offscreen);
  refresh_ = false;
  dynamicOnly_ = -1;
  return true;
}

bool UIComponent::GetBlur() {
  Ptr<ui::Offscreen> offscreen = Offscreen->GetObject();
  return offscreen ? offscreen->GetBlur() : false;
}

void UIComponent::SetBlur(bool blur) {
  Ptr<ui::Offscreen> offscreen = Offscreen->GetObject();
  if (!offscreen) return;
  if (!blur && offscreen->GetBlur()) forceRender_ = true;
  offscreen->SetBlur(blur);
}

int32_t UIComponent::GetBlurCount() {
  Ptr<ui::Offscreen> offscreen = Offscreen->GetObject();
  return offscreen ? offscreen->GetBlurCount() : 2;
}

void UIComponent::SetBlurCount(int32_t count) {
  if (Ptr<ui::Offscreen> offscreen = Offscreen->GetObject()) offscreen->SetBlurCount(count);
}

}  // namespace selka::tessel::component
