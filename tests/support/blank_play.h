#pragma once

// The tables-only game object set up as a new game starts it, for the tests of the game in
// progress: a blank system save and slot save, a new player and one empty list of walkers. What
// it replaced is put back when the holder ends, so that the tests after it in the same program
// find the game object as they left it.

#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/array.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "library/io/property.h"

namespace test_support {

class BlankPlay {
 public:
  using Walkers = Array<Ref<java::util::Vector<marrowtide::game::Human>>>;

  BlankPlay()
      : app_(marrowtide::main::AppData::CreateForTools()),
        player_(app_->player_),
        humans_(app_->humans_),
        sysSave_(app_->sysSave_),
        save_(app_->save_) {
    using marrowtide::main::AppData;
    app_->InitSystemSaveData();
    app_->save_ = New<selka::tessel::util::Property>(AppData::defSaveP_(), AppData::defSaveI_(),
                                                     AppData::defSaveL_(), AppData::defSaveS_(),
                                                     AppData::defSaveB_());
    app_->player_ = New<marrowtide::game::Player>();
    app_->humans_ = Walkers::Of({New<java::util::Vector<marrowtide::game::Human>>()});
  }
  ~BlankPlay() {
    app_->player_ = player_;
    app_->humans_ = humans_;
    app_->sysSave_ = sysSave_;
    app_->save_ = save_;
  }
  BlankPlay(const BlankPlay&) = delete;
  BlankPlay& operator=(const BlankPlay&) = delete;

  Ptr<marrowtide::main::AppData> App() const { return app_; }

 private:
  Ref<marrowtide::main::AppData> app_;
  Ref<marrowtide::game::Player> player_;
  Walkers humans_;
  Ref<selka::tessel::util::Property> sysSave_, save_;
};

}  // namespace test_support
