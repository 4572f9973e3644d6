#include "library/app/form/form_base.h"

#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/joystick.h"
#include "library/render/ui_component.h"
#include "library/util/config.h"

namespace selka::tessel::form {

using common::cfg::Config;
using component::UIComponent;
using ui::IApplication;

namespace {

// Fewer application frames than this after an automatic cancel, the button stands for no key.
constexpr int32_t AUTO_CANCEL_FRAMES = 5;

bool IsFloat(Ptr<UIComponent> c) { return c->GetDisplayMode() == UIComponent::DisplayModes::Float; }

}  // namespace

FormBase::FormBase(int32_t id) : id_(id) {
  for (int32_t i = 0; i < JOYIDX_END; ++i) joystickKeycode_[i] = joystickKeycodeBase_[i];
}

FormBase::~FormBase() = default;

bool FormBase::CheckMainWindow() { return !Config::FRAMEWORK; }

bool FormBase::IsAlive() const {
  return formProcMode_ == FormManagerBase::MODE_PREUPDATE ||
         formProcMode_ == FormManagerBase::MODE_UPDATE ||
         formProcMode_ == FormManagerBase::MODE_DRAW;
}

bool FormBase::CheckUsable() const {
  return formManager_.Get() && formProcMode_ != FormManagerBase::MODE_FINISH;
}

void FormBase::SetSoftLabel(const String& left, const String& right, const String& soft3,
                            const String& soft4) {
  Ptr<FormManagerBase> manager = formManager_.Get();
  if (!manager || formProcMode_ == FormManagerBase::MODE_FINISH) return;
  leftSoftLabel_ = left;
  rightSoftLabel_ = right;
  softLabel3_ = soft3;
  softLabel4_ = soft4;
  manager->ShowSoftLabels(left, right, soft3, soft4);
}

void FormBase::SetFrameRate(int32_t frameRate, int32_t updateFrameRate, bool frameSkip) {
  frameRate_ = frameRate;
  updateFrameRate_ = updateFrameRate == -1 ? frameRate : updateFrameRate;
  frameSkip_ = frameSkip;
}

bool FormBase::Push(Ptr<FormBase> form) {
  Ptr<FormManagerBase> manager = formManager_.Get();
  if (manager) manager->Push(this, form, false);
  return true;
}

bool FormBase::Pop() {
  Ptr<FormManagerBase> manager = formManager_.Get();
  if (manager) manager->Pop(this);
  return true;
}

int32_t FormBase::GetJoystickKeycode(int32_t index) {
  if (ui::Joystick::AutoDisplayAssign() && !joystickAssigned_[index] &&
      IApplication::TotalFrames() - joystickCancelFrame_[index] < AUTO_CANCEL_FRAMES) {
    return 0;
  }
  return joystickKeycode_[index];
}

void FormBase::SetJoystickKeycode(int32_t index, int32_t code) {
  joystickKeycode_[index] = code;
  joystickAssigned_[index] = true;
}

void FormBase::SetAutoCancelJoystick(int32_t button) {
  if (button < JOYIDX_A || button >= JOYIDX_END) return;
  if (ui::Joystick::AutoDisplayAssign() && !joystickAssigned_[button]) {
    joystickCancelFrame_[button] = IApplication::TotalFrames();
  }
}

String FormBase::GetTypeName() {
  if (typeName_.IsNull()) {
    const std::string full = TypeName();
    const size_t colon = full.rfind("::");
    typeName_ = String::FromUtf8(colon == std::string::npos ? full : full.substr(colon + 2));
  }
  return typeName_;
}

bool FormBase::IsSubFormEx() {
  if (!Config::USE_FORMEDITOR) return false;
  // The class or one of its bases is named SubFormEx: asked of the class's own name chain.
  for (const std::string& name : BaseTypeNames()) {
    const size_t colon = name.rfind("::");
    if ((colon == std::string::npos ? name : name.substr(colon + 2)) == "SubFormEx") return true;
  }
  return false;
}

std::vector<std::string> FormBase::BaseTypeNames() const { return {TypeName()}; }

// ---- components ----

Ptr<UIComponent> FormBase::AddComponent(Ptr<UIComponent> component, component::DisplayModes mode,
                                        int32_t layer) {
  component->SetDisplayMode(mode);
  component->SetLayer(layer);
  components_.push_back(Ref<UIComponent>(component));
  component->SetOwnerForm(this);
  component->AddComponentHierarchy();
  component->InvokeAddComponent(this);
  return component;
}

Ptr<UIComponent> FormBase::AddComponent(Ptr<UIComponent> component) {
  return AddComponent(component, component->GetDefaultDisplayMode(), component->GetDefaultLayer());
}

void FormBase::RemoveComponent(Ptr<UIComponent> component) {
  component->InvokeRemoveComponent(this);
}

Ptr<UIComponent> FormBase::FindFirst(const Match& match) {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (match(components_[i])) return components_[i];
  }
  Ptr<FormManagerBase> manager = formManager_.Get();
  if (!manager) return nullptr;
  for (int32_t f = 0; f < manager->GetFormsNum(); ++f) {
    Ptr<FormBase> other = manager->GetForm(f);
    if (other == Ptr<FormBase>(this)) continue;
    for (const Ref<UIComponent>& c : other->components_) {
      if (IsFloat(c) && match(c)) return c;
    }
  }
  return nullptr;
}

Array<Ref<UIComponent>> FormBase::FindEvery(const Match& match) {
  std::vector<Ref<UIComponent>> found;
  for (const Ref<UIComponent>& c : components_) {
    if (match(c)) found.push_back(c);
  }
  Ptr<FormManagerBase> manager = formManager_.Get();
  if (manager) {
    for (int32_t f = 0; f < manager->GetFormsNum(); ++f) {
      Ptr<FormBase> other = manager->GetForm(f);
      if (other == Ptr<FormBase>(this)) continue;
      for (const Ref<UIComponent>& c : other->components_) {
        if (IsFloat(c) && match(c)) found.push_back(c);
      }
    }
  }
  Array<Ref<UIComponent>> out(static_cast<int32_t>(found.size()));
  for (size_t i = 0; i < found.size(); ++i) out[static_cast<int32_t>(i)] = found[i];
  return out;
}

Ptr<UIComponent> FormBase::GetComponent(const std::type_info& type) {
  return FindFirst([&type](Ptr<UIComponent> c) {
    const UIComponent& component = *c.Get();
    return typeid(component) == type;
  });
}

Array<Ref<UIComponent>> FormBase::GetComponents(const std::type_info& type) {
  return FindEvery([&type](Ptr<UIComponent> c) {
    const UIComponent& component = *c.Get();
    return typeid(component) == type;
  });
}

Ptr<UIComponent> FormBase::GetComponent(const std::type_info& type, const String& name) {
  return FindFirst([&](Ptr<UIComponent> c) {
    const UIComponent& component = *c.Get();
    return typeid(component) == type && c->Name == name;
  });
}

Ptr<UIComponent> FormBase::GetComponent(const String& name) {
  return FindFirst([&name](Ptr<UIComponent> c) { return c->Name == name; });
}

// A component may remove itself while it updates, so the list is read again at every step.
void FormBase::UpdateComponents() {
  for (size_t i = components_.size(); i-- > 0;) {
    if (i >= components_.size()) continue;
    Ref<UIComponent> c = components_[i];
    if (!IsFloat(c)) c->Update();
  }
}

void FormBase::DrawComponents(Ptr<ui::Graphics> g) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Ref<UIComponent> c = components_[i];
    if (c->GetDisplayMode() == UIComponent::DisplayModes::Form) c->Draw(g);
  }
}

void FormBase::DrawComponents(Ptr<ui::Graphics> g, int32_t layer) {
  DrawComponents(g, layer, layer);
}

void FormBase::DrawComponents(Ptr<ui::Graphics> g, int32_t beginLayer, int32_t lastLayer) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Ref<UIComponent> c = components_[i];
    if (c->GetDisplayMode() != UIComponent::DisplayModes::Form) continue;
    const int32_t layer = c->GetLayer();
    if (layer >= beginLayer && layer <= lastLayer) c->Draw(g);
  }
}

}  // namespace selka::tessel::form
