// The component tree: adding and removing, searching, disposal and keeping, updating, and the
// offscreen's life beside its component.

#include "library/render/ui_component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/app/form/form_base.h"
#include "library/app/scene.h"
#include "library/input/keypad.h"
#include "library/render/nimbo_component.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"

namespace selka::tessel::component {
namespace {

// Makes the protected hooks visible: it counts updates and disposals, and appends its name to a
// log that several probes can share to show who ran. The log is borrowed, may be null and must
// outlive the updates. GetTouchValue answers 7 so that a call that got through differs from the 0
// of a refused one.
class Probe : public UIComponent {
 public:
  using UIComponent::UIComponent;
  int32_t updates = 0;
  int32_t disposals = 0;
  std::vector<std::string>* log = nullptr;

 protected:
  void OnUpdate() override {
    ++updates;
    if (log) log->push_back(Name.ToUtf8());
  }
  void OnDispose() override { ++disposals; }
  int32_t GetTouchValue(int32_t, int32_t) override { return 7; }
};

// Adds nothing; it exists so that a search by exact class and a search by kind give different
// results.
class Derived : public Probe {
 public:
  using Probe::Probe;
};

class Screen : public form::FormBase {
 public:
  Screen() : FormBase(1) {}
};

TEST(UIComponentTest, AddRemoveAndDisposeAcrossTwoContainers) {
  Ref<Screen> screen = New<Screen>();
  Ref<Probe> parent = New<Probe>(String(u"parent"));
  screen->AddComponent(Ptr<UIComponent>(parent));
  Ref<Probe> child = New<Probe>(String(u"child"));
  parent->AddComponent(Ptr<UIComponent>(child), DisplayModes::Manual, 3);
  EXPECT_EQ(child->Parent.Get().Get(), parent.Get());
  EXPECT_EQ(child->Form.Get().Get(), screen.Get());
  EXPECT_EQ(child->Layer, 3);
  EXPECT_EQ(child->DisplayMode, DisplayModes::Manual);

  // A second container: removal from one leaves it alive and listed in both.
  screen->Components().push_back(Ref<UIComponent>(Ptr<UIComponent>(child)));
  // The push above only lists the child. This call tells the child about its second container, so
  // that leaving the parent is not yet leaving the last one.
  child->InvokeAddComponent(screen.Get());
  // Removal from one of two containers does not unlink the child: the parent still lists it, and
  // both lists let go together when the child is disposed.
  parent->RemoveComponent(Ptr<UIComponent>(child));
  EXPECT_FALSE(child->IsDispose);
  EXPECT_EQ(parent->Components().size(), 1u);
  EXPECT_EQ(screen->Components().size(), 2u);
  // Leaving the last container disposes the child exactly once, takes it out of both lists and
  // clears its Parent and Form. The local Ref keeps the object readable afterwards; the screen is
  // left with the parent alone.
  screen->RemoveComponent(Ptr<UIComponent>(child));
  EXPECT_TRUE(child->IsDispose);
  EXPECT_EQ(child->disposals, 1);
  EXPECT_TRUE(parent->Components().empty());
  EXPECT_EQ(screen->Components().size(), 1u);
  EXPECT_FALSE(child->Parent.Get());
  EXPECT_FALSE(child->Form.Get());
}

TEST(UIComponentTest, FloatChildGoesToTheScreenAbove) {
  Ref<Screen> screen = New<Screen>();
  Ref<Probe> parent = New<Probe>(String(u"parent"));
  screen->AddComponent(Ptr<UIComponent>(parent));
  Ref<Probe> floating = New<Probe>(String(u"float"));
  // Float sends the child past the parent to the form above, so its Form is set, its Parent stays
  // empty and the screen's list grows to two.
  parent->AddComponent(Ptr<UIComponent>(floating), DisplayModes::Float, 0);
  EXPECT_EQ(floating->Form.Get().Get(), screen.Get());
  EXPECT_FALSE(floating->Parent.Get());
  EXPECT_TRUE(parent->Components().empty());
  EXPECT_EQ(screen->Components().size(), 2u);

  // Without a screen above, the child stays with the component.
  Ref<Probe> lone = New<Probe>(String(u"lone"));
  Ref<Probe> f2 = New<Probe>(String(u"f2"));
  lone->AddComponent(Ptr<UIComponent>(f2), DisplayModes::Float, 0);
  EXPECT_EQ(f2->Parent.Get().Get(), lone.Get());
}

TEST(UIComponentTest, SearchesByExactClassByKindAndByName) {
  Ref<Probe> root = New<Probe>(String(u"root"));
  root->AddComponent(Ptr<UIComponent>(New<Derived>(String(u"a"))));
  root->AddComponent(Ptr<UIComponent>(New<Probe>(String(u"b"))));
  root->AddComponent(Ptr<UIComponent>(New<Derived>(String(u"c"))));
  // A typeid matches the exact class, so the search passes over "a", a Derived, and answers "b".
  // The template form below accepts derived classes as well and answers "a", the first child.
  EXPECT_EQ(root->GetComponent(typeid(Probe))->Name, String(u"b"));
  EXPECT_EQ(root->GetComponents(typeid(Derived)).Length(), 2);
  // A child named "a" exists but its class is Derived; name and exact class must both match.
  EXPECT_FALSE(root->GetComponent(typeid(Probe), String(u"a")));
  EXPECT_EQ(root->GetComponent<Probe>()->Name, String(u"a"));
  EXPECT_EQ(root->GetComponents<Probe>().Length(), 3);
  EXPECT_EQ(root->GetComponent<Derived>(String(u"c"))->Name, String(u"c"));
  EXPECT_EQ(root->GetComponent(String(u"b"))->Name, String(u"b"));
  EXPECT_FALSE(root->GetComponent(String(u"z")));
}

TEST(UIComponentTest, KeptComponentKeepsItsChildrenUntilReleased) {
  Ref<Probe> root = New<Probe>(String(u"root"));
  Ref<Probe> kept = New<Probe>(String(u"kept"));
  root->AddComponent(Ptr<UIComponent>(kept));
  Ref<Probe> grandchild = New<Probe>(String(u"grandchild"));
  kept->AddComponent(Ptr<UIComponent>(grandchild));
  kept->SetKeep(true);
  // Keeping twice must count once. A second entry in the keep list could dispose the component
  // twice, which the disposal count of 1 below rules out.
  kept->SetKeep(true);
  // Disposal of the root stops at the kept child, which therefore still owns its grandchild until
  // the keep list is released.
  root->Dispose();
  EXPECT_TRUE(root->IsDispose);
  EXPECT_FALSE(kept->IsDispose);
  EXPECT_EQ(kept->Components().size(), 1u);
  UIComponent::RemoveKeepComponents();
  EXPECT_TRUE(kept->IsDispose);
  EXPECT_EQ(kept->disposals, 1);
  EXPECT_TRUE(grandchild->IsDispose);
  EXPECT_FALSE(kept->GetKeep());
  UIComponent::RemoveKeepComponents();  // the list is empty now
  EXPECT_EQ(kept->disposals, 1);
}

TEST(UIComponentTest, UpdateRunsOnlyWhenEnabledVisibleAndDrawnOrForced) {
  std::vector<std::string> log;
  Ref<Probe> root = New<Probe>(String(u"root"));
  root->log = &log;
  Ref<Probe> manual = New<Probe>(String(u"manual"));
  manual->log = &log;
  // Enabled on purpose, so that being undrawn is the only thing left to hold this child back when
  // the root is forced.
  manual->Enable = true;
  root->AddComponent(Ptr<UIComponent>(manual), DisplayModes::Manual, 0);
  Ref<Probe> floating = New<Probe>(String(u"float"));
  floating->log = &log;
  // No form stands above the root, so the floating child stays in the root's own list; its absence
  // from the log shows that the update skips it.
  root->AddComponent(Ptr<UIComponent>(floating), DisplayModes::Float, 0);
  root->Update();
  EXPECT_TRUE(log.empty());  // never drawn, not enabled
  root->Update(true);
  // The manual child is updated but has never been drawn; the floating one is not visited.
  EXPECT_EQ(log, std::vector<std::string>{"root"});
  // Forcing applies to the component it is called on and is not handed down: called directly, the
  // same child now runs.
  manual->Update(true);
  EXPECT_EQ(log.size(), 2u);
}

TEST(UIComponentTest, TouchValuesAnswerOnlyWhenEnabledOrCurrent) {
  Ref<Probe> c = New<Probe>(String(u"c"));
  EXPECT_EQ(c->DoGetTouchValue(1, 0), 0);
  EXPECT_FALSE(c->DoSetTouchValue(1, 0));
  // Current is static and shared, so it is cleared again before Enable is set. Otherwise the next
  // answer of 7 would not prove that Enable alone is enough.
  UIComponent::Current = c;
  EXPECT_EQ(c->DoGetTouchValue(1, 0), 7);
  UIComponent::Current = nullptr;
  c->Enable = true;
  EXPECT_EQ(c->DoGetTouchValue(1, 0), 7);
  EXPECT_TRUE(c->DoTouchEvent(nullptr));
}

TEST(UIComponentTest, KeypadOnlyInModalMode) {
  Ref<Probe> c = New<Probe>(String(u"c"));
  EXPECT_FALSE(c->GetKeypad());
  c->KeyInputMode = UIComponent::KEY_INPUT_MODELESS;
  EXPECT_FALSE(c->GetKeypad());
  c->KeyInputMode = UIComponent::Modal;
  EXPECT_TRUE(c->GetKeypad());
}

TEST(UIComponentTest, WithoutAnOffscreenBlurAnswersItsDefaults) {
  Ref<Probe> c = New<Probe>(String(u"c"));
  // The setting is dropped when there is no offscreen to hold it, so the getter still answers
  // false.
  c->SetBlur(true);
  EXPECT_FALSE(c->GetBlur());
  EXPECT_EQ(c->GetBlurCount(), 2);
}

// A bare offscreen stands in the component's place: what is tested is who disposes it.
Ref<ui::Offscreen> GiveOffscreen(Ptr<UIComponent> c) {
  // Puts the offscreen in the component's slot and also returns a Ref, so that a test can ask
  // IsDisposed after the component has emptied the slot.
  Ref<ui::Offscreen> offscreen = New<ui::Offscreen>();
  c->Offscreen->SetObject(offscreen);
  return offscreen;
}

TEST(UIComponentTest, DisposalTakesTheOffscreenUnlessKept) {
  Ref<Screen> screen = New<Screen>();
  Ref<Probe> parent = New<Probe>(String(u"parent"));
  screen->AddComponent(Ptr<UIComponent>(parent));
  Ref<Probe> child = New<Probe>(String(u"child"));
  parent->AddComponent(Ptr<UIComponent>(child));
  Ref<ui::Offscreen> own = GiveOffscreen(parent);
  Ref<ui::Offscreen> childs = GiveOffscreen(child);
  parent->Dispose();  // directly, and its child with it
  EXPECT_TRUE(own->IsDisposed());
  EXPECT_TRUE(childs->IsDisposed());
  EXPECT_FALSE(parent->Offscreen->GetObject());

  // A kept one keeps its offscreen through a direct disposal, and loses it when released.
  Ref<Probe> kept = New<Probe>(String(u"kept"));
  screen->AddComponent(Ptr<UIComponent>(kept));
  Ref<ui::Offscreen> keptOwn = GiveOffscreen(kept);
  kept->SetKeep(true);
  kept->Dispose();
  EXPECT_FALSE(keptOwn->IsDisposed());
  UIComponent::RemoveKeepComponents();
  EXPECT_TRUE(keptOwn->IsDisposed());

  // Removed from its last container, a kept one loses its offscreen but keeps its children.
  Ref<Probe> kept2 = New<Probe>(String(u"kept2"));
  screen->AddComponent(Ptr<UIComponent>(kept2));
  Ref<Probe> grandchild = New<Probe>(String(u"grandchild"));
  kept2->AddComponent(Ptr<UIComponent>(grandchild));
  Ref<ui::Offscreen> kept2Own = GiveOffscreen(kept2);
  kept2->SetKeep(true);
  screen->RemoveComponent(Ptr<UIComponent>(kept2));
  EXPECT_TRUE(kept2Own->IsDisposed());
  EXPECT_FALSE(kept2->IsDispose);
  EXPECT_EQ(kept2->Components().size(), 1u);
  // The release finishes what the keep flag held back and reaches the grandchild. It also empties
  // the shared keep list for the tests that follow.
  UIComponent::RemoveKeepComponents();
  EXPECT_TRUE(grandchild->IsDispose);
}

// The class name matters: its mirror is called "Button", without the "Component" ending, while
// Probe, which lacks that ending, is shown whole.
class ButtonComponent : public UIComponent {
 public:
  using UIComponent::UIComponent;
};

TEST(UIComponentTest, TheEditorMirrorsEachComponentUnderOneRootUntilItIsDisposed) {
  using common::cfg::Config;
  // The flag is global, so its value is saved here and put back at the end of the test.
  const bool editor = Config::TESSEL_EDITOR;
  Config::TESSEL_EDITOR = true;
  // Roots left by earlier tests would upset the count of one below.
  ui::Scene::Clear();
  Ref<Screen> screen = New<Screen>();
  Ref<ButtonComponent> ok = New<ButtonComponent>(String(u"ok"));
  screen->AddComponent(Ptr<UIComponent>(ok));
  Ref<Probe> label = New<Probe>(String(u"label"));
  ok->AddComponent(Ptr<UIComponent>(label));

  ASSERT_EQ(ui::Scene::Roots().size(), 1u) << "one root holds every mirror";
  Ptr<ui::SceneObject> root = ui::Scene::Roots()[0];
  EXPECT_EQ(root->GetName(), String(u"Components"));
  // Mirrors lie flat under the root in the order of adding, even though the label is a child of
  // the button. The screen itself gets none.
  ASSERT_EQ(root->Children().size(), 2u);
  EXPECT_EQ(ok->GetMirror().Get(), root->Children()[0].Get());
  EXPECT_EQ(ok->GetMirror()->GetName(), String(u"  Button\t[ok]"));
  EXPECT_EQ(label->GetMirror()->GetName(), String(u"  Probe\t[label]"));
  Ptr<NimboComponent> behaviour = label->GetMirror()->GetComponent<NimboComponent>();
  ASSERT_TRUE(behaviour);
  EXPECT_EQ(behaviour->component.Get().Get(), label.Get());

  // Taken before the disposal, because the label's GetMirror answers null afterwards. Disposing
  // the button disposes the label too, and with it this mirror.
  Ref<ui::SceneObject> mirror(label->GetMirror());
  ok->Dispose();
  EXPECT_TRUE(mirror->IsDestroyed());
  EXPECT_FALSE(label->GetMirror());
  EXPECT_FALSE(ok->GetMirror());

  // Outside the editor nothing is mirrored.
  Config::TESSEL_EDITOR = false;
  ui::Scene::Clear();
  Ref<Probe> plain = New<Probe>(String(u"plain"));
  screen->AddComponent(Ptr<UIComponent>(plain));
  EXPECT_FALSE(plain->GetMirror());
  EXPECT_TRUE(ui::Scene::Roots().empty());
  plain->Dispose();
  Config::TESSEL_EDITOR = editor;
}

}  // namespace
}  // namespace selka::tessel::component
