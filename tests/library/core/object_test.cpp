#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "library/core/core.h"

namespace {

// Counts its destructions, so a test can see exactly when an object goes.
class Tracked : public Object {
 public:
  explicit Tracked(int* destroyed = nullptr) : destroyed_(destroyed) {}
  ~Tracked() override {
    if (destroyed_ != nullptr) ++*destroyed_;
  }
  int value_ = 7;
  Ref<Tracked> next_;
  Weak<Tracked> parent_;

 private:
  int* destroyed_;
};

class Collected : public ::testing::Test {
 protected:
  void SetUp() override {
    Collect();
    before_ = LiveObjects();
  }
  void TearDown() override {
    Collect();
    EXPECT_EQ(LiveObjects(), before_) << "objects leaked";
  }
  int64_t before_ = 0;
};

using ObjectModel = Collected;

TEST_F(ObjectModel, LastReleaseDefersDestructionToCollect) {
  int destroyed = 0;
  Ref<Tracked> r = New<Tracked>(&destroyed);
  EXPECT_EQ(LiveObjects(), before_ + 1);
  EXPECT_EQ(r->RefCount(), 1);
  Ptr<Tracked> borrowed = r;
  r = nullptr;
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(borrowed->value_, 7);  // still valid for the rest of the frame
  EXPECT_EQ(Collect(), 1);
  EXPECT_EQ(destroyed, 1);
}

// The classic case: a method that clears the only owner of its own object and then goes on
// reading its fields. Under the sanitizers an early destruction would be a use after free.
class Screen : public Object {
 public:
  Ref<Screen>* owner_ = nullptr;
  int result_ = 0;
  int Close() {
    *owner_ = nullptr;
    result_ = 5;
    return result_ + static_cast<int>(LiveObjects() > 0);
  }
};

TEST_F(ObjectModel, AnObjectOutlivesTheCallThatDropsIt) {
  Ref<Screen> current = New<Screen>();
  current->owner_ = &current;
  Ptr<Screen> screen = current;
  EXPECT_EQ(screen->Close(), 6);
  EXPECT_TRUE(current == nullptr);
  EXPECT_EQ(screen->result_, 5);
  EXPECT_EQ(LiveObjects(), before_ + 1);
}

TEST_F(ObjectModel, AnObjectTakenUpAgainBeforeCollectSurvives) {
  int destroyed = 0;
  Ref<Tracked> keeper;
  {
    Ptr<Tracked> p = New<Tracked>(&destroyed);  // the temporary Ref goes at once
    keeper = p;                                 // and a field takes it up again
  }
  EXPECT_EQ(Collect(), 0);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(keeper->value_, 7);
  // Dropped a second time, it is queued again and destroyed.
  keeper = nullptr;
  EXPECT_EQ(Collect(), 1);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ObjectModel, CollectDestroysWhatDestructionReleases) {
  int destroyed = 0;
  Ref<Tracked> head = New<Tracked>(&destroyed);
  Ptr<Tracked> tail = head;
  for (int i = 0; i < 100; ++i) {
    tail->next_ = New<Tracked>(&destroyed);
    tail = tail->next_;
  }
  head = nullptr;
  EXPECT_EQ(Collect(), 101);
  EXPECT_EQ(destroyed, 101);
}

TEST_F(ObjectModel, ARefMadeFromThisInTheConstructorDoesNotQueueIt) {
  struct SelfRegistering : Object {
    std::vector<Ref<Object>>* registry_;
    explicit SelfRegistering(std::vector<Ref<Object>>* registry) : registry_(registry) {
      Ref<SelfRegistering> self(this);
      registry_->push_back(self);
    }
  };
  std::vector<Ref<Object>> registry;
  Ref<SelfRegistering> made = New<SelfRegistering>(&registry);
  EXPECT_EQ(made->RefCount(), 2);
  EXPECT_EQ(Collect(), 0);
  made = nullptr;
  registry.clear();
  EXPECT_EQ(Collect(), 1);
}

TEST_F(ObjectModel, WeakBackLinksBreakCycles) {
  int destroyed = 0;
  Ref<Tracked> parent = New<Tracked>(&destroyed);
  parent->next_ = New<Tracked>(&destroyed);
  parent->next_->parent_ = parent;
  Ref<Tracked> child = parent->next_;
  EXPECT_TRUE(child->parent_.Get() == parent);
  EXPECT_EQ(child->parent_->value_, 7);

  parent = nullptr;
  EXPECT_EQ(Collect(), 1);
  EXPECT_TRUE(child->parent_ == nullptr);
  EXPECT_TRUE(child->parent_.Lock() == nullptr);
  EXPECT_THROW((void)child->parent_->value_, NullPointerException);
  child = nullptr;
  EXPECT_EQ(Collect(), 1);
  EXPECT_EQ(destroyed, 2);
}

TEST_F(ObjectModel, AWeakHoldsExactlyTheLiveObjectItWasMadeFrom) {
  Ref<Tracked> a = New<Tracked>();
  Ref<Tracked> b = New<Tracked>();
  Weak<Tracked> empty;
  Weak<Tracked> toA = a;
  Weak<Tracked> reassigned = a;
  reassigned = b;
  // Every answer agrees with comparing what Get() gives.
  auto agrees = [](const Weak<Tracked>& weak, const Tracked* p) {
    return weak.Holds(p) == (weak.Get().Get() == p);
  };
  struct Case {
    const Weak<Tracked>* weak;
    const Tracked* asked;
    bool holds;
  };
  const Case live[] = {
      {&empty, nullptr, true},       {&empty, a.Get(), false}, {&toA, a.Get(), true},
      {&toA, b.Get(), false},        {&toA, nullptr, false},   {&reassigned, b.Get(), true},
      {&reassigned, a.Get(), false},
  };
  for (const Case& c : live) {
    EXPECT_EQ(c.weak->Holds(c.asked), c.holds);
    EXPECT_TRUE(agrees(*c.weak, c.asked));
  }

  // Once its object is destroyed the handle holds only null, even at the old address and even
  // when a new object takes that address.
  const Tracked* old = a.Get();
  a = nullptr;
  EXPECT_EQ(Collect(), 1);
  EXPECT_FALSE(toA.Holds(old));
  EXPECT_TRUE(toA.Holds(nullptr));
  Ref<Tracked> fresh = New<Tracked>();
  EXPECT_FALSE(toA.Holds(fresh.Get()));
  EXPECT_TRUE(agrees(toA, fresh.Get()));
  EXPECT_TRUE(reassigned.Holds(b.Get()));
  EXPECT_FALSE(reassigned.Holds(nullptr));
}

TEST_F(ObjectModel, AStrongCycleLeaksUntilTheOwnerClearsIt) {
  Ref<Tracked> a = New<Tracked>();
  a->next_ = New<Tracked>();
  a->next_->next_ = a;
  Ptr<Tracked> b = a->next_;
  a = nullptr;
  EXPECT_EQ(Collect(), 0);
  EXPECT_EQ(LiveObjects(), before_ + 2);
  b->next_ = nullptr;  // what Dispose does for links that are not weak
  EXPECT_EQ(Collect(), 2);
}

TEST_F(ObjectModel, NullHandlesRaiseOnUse) {
  Ref<Tracked> ref;
  Ptr<Tracked> ptr;
  Weak<Tracked> weak;
  EXPECT_THROW((void)ref->value_, NullPointerException);
  EXPECT_THROW((void)ptr->value_, NullPointerException);
  EXPECT_THROW((void)weak->value_, NullPointerException);
  EXPECT_THROW((void)*ref, NullPointerException);
  EXPECT_TRUE(ref == nullptr && ptr == nullptr && weak == nullptr);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == ptr);
}

TEST_F(ObjectModel, HandlesCompareByIdentity) {
  Ref<Tracked> a = New<Tracked>();
  Ref<Tracked> b = New<Tracked>();
  Ptr<Object> asObject = a;
  EXPECT_TRUE(a == asObject);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a->Equals(asObject));
  EXPECT_FALSE(a->Equals(b));
  EXPECT_FALSE(a->Equals(nullptr));
  EXPECT_EQ(std::hash<Ref<Tracked>>()(a), std::hash<Ptr<Object>>()(asObject));
}

class Listener {
 public:
  virtual ~Listener() = default;
  virtual int Heard() const = 0;
};

class Panel : public Object, public Listener {
 public:
  int Heard() const override { return 3; }
  Ptr<Listener> AsListener() { return this; }
};

class Button : public Panel {};

TEST_F(ObjectModel, CastsAreChecked) {
  Ref<Object> slot = New<Panel>();
  EXPECT_TRUE(Is<Panel>(slot));
  EXPECT_TRUE(Is<Listener>(slot));
  EXPECT_FALSE(Is<Button>(slot));
  EXPECT_FALSE(Is<Panel>(Ptr<Object>()));
  EXPECT_EQ(Cast<Panel>(slot)->Heard(), 3);
  EXPECT_TRUE(Cast<Panel>(Ptr<Object>()) == nullptr);  // a null slot casts to null
  try {
    Cast<Button>(slot);
    FAIL() << "no ClassCastException";
  } catch (const ClassCastException& e) {
    EXPECT_NE(e.Message().ToUtf8().find("Button"), std::string::npos) << e.Message();
  }
}

TEST_F(ObjectModel, InterfacesCountTheObjectBehindThem) {
  int destroyed = 0;
  struct Tracker : Panel {
    int* destroyed_;
    explicit Tracker(int* d) : destroyed_(d) {}
    ~Tracker() override { ++*destroyed_; }
  };
  Ref<Listener> listener;
  {
    Ref<Tracker> made = New<Tracker>(&destroyed);
    listener = made->AsListener();  // from `this` as an interface
  }
  EXPECT_EQ(Collect(), 0);
  EXPECT_EQ(listener->Heard(), 3);
  EXPECT_TRUE(Is<Panel>(listener));
  listener = nullptr;
  EXPECT_EQ(Collect(), 1);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ObjectModel, TypeNamesAndTexts) {
  Ref<Object> panel = New<Panel>();
  EXPECT_STREQ(panel->TypeName(), "(anonymous namespace)::Panel");
  EXPECT_EQ(panel->ToString().ToUtf8().rfind("(anonymous namespace)::Panel@", 0), 0u);
}

TEST_F(ObjectModel, WorkersReleaseAndTheUiThreadDestroys) {
  int destroyed = 0;
  Ref<Tracked> shared = New<Tracked>(&destroyed);
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([held = shared] {
      for (int i = 0; i < 10000; ++i) {
        Ref<Tracked> copy = held;
        Ref<Tracked> fresh = New<Tracked>();
        fresh->next_ = copy;
      }
    });
  }
  shared = nullptr;
  for (auto& w : workers) w.join();
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(Collect(), 40001);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ObjectModel, WeakLockRacesWithDestruction) {
  // A worker takes up the object through its weak link while the UI thread drops and collects
  // it: the worker gets either a live object or null, never a destroyed one.
  for (int round = 0; round < 200; ++round) {
    Ref<Tracked> target = New<Tracked>();
    Weak<Tracked> link = target;
    std::thread worker([link] {
      for (int i = 0; i < 50; ++i) {
        if (Ref<Tracked> r = link.Lock()) {
          EXPECT_EQ(r->value_, 7);
        }
      }
    });
    target = nullptr;
    Collect();
    worker.join();
    Collect();
  }
}

TEST_F(ObjectModel, OnlyTheUiThreadCollects) {
  bool raised = false;
  std::thread other([&] {
    try {
      Collect();
    } catch (const IllegalStateException&) {
      raised = true;
    }
  });
  other.join();
  EXPECT_TRUE(raised);
  EXPECT_TRUE(IsUiThread());
}

TEST(ScopeGuard, RunsOnReturnAndOnThrowUnlessDismissed) {
  int restored = 0;
  try {
    ScopeGuard restore([&] { ++restored; });
    throw IOException(u"disk full");
  } catch (const IOException&) {
  }
  {
    ScopeGuard restore([&] { ++restored; });
  }
  {
    ScopeGuard restore([&] { ++restored; });
    restore.Dismiss();
  }
  EXPECT_EQ(restored, 2);
}

TEST(Shared, ReadersGetWholeValuesWhileAWriterReplacesThem) {
  Shared<Ref<Tracked>> current(New<Tracked>());
  Shared<String> label(u"first");
  std::thread writer([&] {
    for (int i = 0; i < 20000; ++i) {
      current = New<Tracked>();
      label = String::FromInt(i);
    }
  });
  for (int i = 0; i < 20000; ++i) {
    EXPECT_EQ(current.Get()->value_, 7);
    EXPECT_FALSE(label.Get().IsNull());
  }
  writer.join();
  current = nullptr;
  Collect();
}

}  // namespace
