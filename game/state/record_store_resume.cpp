#include "game/state/record_store_resume.h"

#include "game/ext/lib.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/resource_manager.h"
#include "library/util/config.h"

namespace marrowtide::main {

using selka::common::cfg::Config;
using selka::tessel::ui::ResourceManager;

namespace {

// The sets are given up in this order, the ones that are easiest to do without first.
struct ReleaseStep {
  int32_t resourceIndex;
  Ref<ResourceManager> AppData::*set;
};

constexpr ReleaseStep STEPS[RecordStoreResume::STEP_COUNT] = {
    {AppData::RES_COM, &AppData::resCom_},
    {AppData::RES_GAME, &AppData::resGame_},
    {AppData::RES_DECK_BASE, &AppData::resDeckBase_},
    {AppData::RES_DECK_OBJ, &AppData::resDeckObj_},
    {AppData::RES_SHIP_IN_CHIP, &AppData::resShipInChip_},
    {AppData::RES_HEAD, &AppData::resHead_},
    {AppData::RES_ARM, &AppData::resArm_},
    {AppData::RES_MEAL, &AppData::resMeal_},
    {AppData::RES_WINDOW, &AppData::resWindow_},
    {AppData::RES_BULLET, &AppData::resBullet_},
    {AppData::RES_EFFECT, &AppData::resEffect_},
    {AppData::RES_ITEM_ELEMENT, &AppData::resItemElement_},
    {AppData::RES_LAND_CHIP, &AppData::resLandMap_},
    {AppData::RES_WHARF_CHIP, &AppData::resWharfChip_},
};

}  // namespace

int32_t RecordStoreResume::StepResourceIndex(int32_t step) { return STEPS[step].resourceIndex; }

// The write counts as done only once a flush has gone through: running out of sets, or failing
// to free one, leaves the save unwritten.
bool RecordStoreResume::OnWriteRecordError(Ptr<java::io::DataOutputStream> dos, const Exception&) {
  try {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t step = 0; step < STEP_COUNT; ++step) {
      if (Config::PRINT) ext::util::Lib::Log(u"書き込み失敗:step-" + String::FromInt(step));
      Ptr<ResourceManager> set = app.Get()->*STEPS[step].set;
      if (!set) continue;
      set->Dispose();
      AppData::Gc();
      try {
        dos->Flush();
        return true;
      } catch (const Exception&) {
        // Not enough yet: free the next set.
      }
    }
  } catch (const Exception&) {
    return false;
  }
  return false;
}

}  // namespace marrowtide::main
