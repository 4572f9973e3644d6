// The guns of the game's own content: a gun whose picture is named short fires from the short
// muzzle of the shot motions, every other gun from the long one, which lies further out along
// the barrel; the content has guns of both kinds. The game boots to its title, which loads the
// equipment and the figures' sprite sets.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/data/equip_data.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/image/image.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

using marrowtide::data::EquipData;
using marrowtide::main::AppData;
using selka::tessel::ui::Seb;

namespace {

constexpr int32_t MARK = -99;
constexpr int32_t HIT_LAYER = 0;
constexpr int32_t SHORT_LAYER = 1;
constexpr int32_t LONG_LAYER = 2;

bool Marks(Ptr<Seb> sheet, int32_t frame, int32_t layer) {
  const Array<int32_t> sprite = sheet->GetSprite(frame, layer);
  return !sprite.IsNull() && sprite[Seb::SP_TEX_ID] == MARK;
}

std::string Guns() {
  Ptr<AppData> app = AppData::GetInstance();
  int32_t shorts = 0, longs = 0;
  for (Ptr<EquipData> equip : app->equipList_) {
    if (equip->class_ != EquipData::CLASS_WEAPON || equip->type_ != EquipData::TYPE_GUN) continue;
    if (equip->GetImg() == nullptr) return equip->name_.ToUtf8() + " has no picture";
    const bool named = equip->GetImg()->GetName().ToUtf8().find("short") != std::string::npos;
    const int32_t type = equip->GetGunType();
    if (type != (named ? 1 : 2)) {
      return equip->name_.ToUtf8() + " fires as gun type " + std::to_string(type);
    }
    (named ? shorts : longs)++;
  }
  if (shorts == 0 || longs == 0) {
    return std::to_string(shorts) + " short and " + std::to_string(longs) + " long guns";
  }
  // Every frame of the figures' motions that marks a hit and both muzzles is a shot.
  int32_t shots = 0;
  const Array<Ref<Seb>>& sheets = app->resBody_->seb;
  for (int32_t s = 0; !sheets.IsNull() && s < sheets.Length(); s++) {
    Ptr<Seb> sheet = sheets[s];
    if (sheet == nullptr || sheet->GetLayersNum() <= LONG_LAYER) continue;
    for (int32_t f = 0; f < sheet->GetMaxFrame(); f++) {
      if (!Marks(sheet, f, HIT_LAYER) || !Marks(sheet, f, SHORT_LAYER) ||
          !Marks(sheet, f, LONG_LAYER)) {
        continue;
      }
      shots++;
      const int32_t shortX = sheet->GetSprite(f, SHORT_LAYER)[Seb::SP_TRANS_X];
      const int32_t longX = sheet->GetSprite(f, LONG_LAYER)[Seb::SP_TRANS_X];
      // A motion listed again mirrored keeps its muzzles on the other side of the feet.
      if (std::abs(longX) <= std::abs(shortX)) {
        return "body sheet " + std::to_string(s) + " frame " + std::to_string(f) +
               ": the long muzzle is not beyond the short";
      }
    }
  }
  return shots == 0 ? std::string("no shot marks both muzzles") : std::string("fired");
}

class GunsContentTest : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(GunsContentTest, AShortGunFiresFromTheShortMuzzleAndEveryOtherFromTheLong) {
  test_support::WholeGameDriver game("guns-");
  scenario::Driver& driver = game.driver;
  const std::filesystem::path& out = game.out;
  driver.AddValue("guns", Guns);
  const scenario::Result result = driver.Run("screen TitleForm 400\nexpect guns fired\n");
  host::assets::SetRoot({});
  EXPECT_TRUE(result.passed) << result.Report();
  std::filesystem::remove_all(out);
}

}  // namespace
