// The bodies of the main game screen that are not built yet.

#include "game/field/game_form.h"

#include "game/form/sub_form.h"
#include "library/core/exception.h"

namespace marrowtide::form {

using selka::tessel::surface::TouchEvent;
using selka::tessel::ui::Balloon;

// Gives the main game screen a definition to link against for its life cycle, cursor and building
// modes, map switching, camera and touch input; each body only hands its own qualified name to
// NotBuilt. Control must not come back from that call: the bodies with a return type hold no
// return statement, and running off their end would be undefined behaviour. No body calls another
// one or touches a field, so the name raised is that of the method the caller entered.
bool GameForm::Init() { NotBuilt("GameForm::Init"); }
bool GameForm::Resume() { NotBuilt("GameForm::Resume"); }
bool GameForm::Finish() { NotBuilt("GameForm::Finish"); }
void GameForm::ChangeState(int32_t) { NotBuilt("GameForm::ChangeState"); }
void GameForm::SetStateSoftLabel(int32_t) { NotBuilt("GameForm::SetStateSoftLabel"); }
// A query has no default answer here. The caller gets neither true nor false, so a branch on the
// result stops at the call instead of quietly taking the false path.
bool GameForm::IsMainState() const { NotBuilt("GameForm::IsMainState"); }
void GameForm::SetFadeType(int32_t) { NotBuilt("GameForm::SetFadeType"); }
void GameForm::RedrawFieldOffscreen(bool) { NotBuilt("GameForm::RedrawFieldOffscreen"); }
void GameForm::InitOffscreen() { NotBuilt("GameForm::InitOffscreen"); }
void GameForm::CampaignCheck() { NotBuilt("GameForm::CampaignCheck"); }

bool GameForm::Update() { NotBuilt("GameForm::Update"); }
// Update does not forward to this overload-like helper, so the underscore in the text matters: it
// is what tells a direct call to _update from a call to Update.
bool GameForm::_update(int32_t, bool) { NotBuilt("GameForm::_update"); }

void GameForm::UpdateNotifyValue() { NotBuilt("GameForm::UpdateNotifyValue"); }
void GameForm::PlayBGM(bool) { NotBuilt("GameForm::PlayBGM"); }

bool GameForm::Key() { NotBuilt("GameForm::Key"); }
bool GameForm::CheckBuildBackButton() { NotBuilt("GameForm::CheckBuildBackButton"); }

void GameForm::SetCursor(int32_t, int32_t, bool) { NotBuilt("GameForm::SetCursor"); }
// No empty array stands in for the position. The raise comes before an Array is made, so callers
// need no length check for this case.
Array<int32_t> GameForm::GetDrugPos() { NotBuilt("GameForm::GetDrugPos"); }
Array<int32_t> GameForm::GetCurCellLocation() { NotBuilt("GameForm::GetCurCellLocation"); }
bool GameForm::MoveCursor() { NotBuilt("GameForm::MoveCursor"); }
// The four ints are unnamed because nothing reads them: (2, 3, 1, 1) and (0, 0, 0, 0) end in the
// same raise.
Array<int32_t> GameForm::AddBuildCursor(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("GameForm::AddBuildCursor");
}
Ptr<game::map::ChipBase> GameForm::GetCursorChip() { NotBuilt("GameForm::GetCursorChip"); }
bool GameForm::BuildMode(int32_t) { NotBuilt("GameForm::BuildMode"); }
bool GameForm::DestructMode(int32_t) { NotBuilt("GameForm::DestructMode"); }
void GameForm::ReplaceMode(int32_t) { NotBuilt("GameForm::ReplaceMode"); }
void GameForm::AreaDestruct(int32_t) { NotBuilt("GameForm::AreaDestruct"); }
std::vector<Array<int32_t>> GameForm::GetBuildRoadList() { NotBuilt("GameForm::GetBuildRoadList"); }
int32_t GameForm::GetBuildRoadPrice() { NotBuilt("GameForm::GetBuildRoadPrice"); }
Array<int32_t> GameForm::GetDestructRect() { NotBuilt("GameForm::GetDestructRect"); }
bool GameForm::CheckShipExtension(bool) { NotBuilt("GameForm::CheckShipExtension"); }

Array<int32_t> GameForm::GetMapChangeList() { NotBuilt("GameForm::GetMapChangeList"); }
void GameForm::InitMapSelectParam() { NotBuilt("GameForm::InitMapSelectParam"); }
// The two flags choose nothing at this stage; all four combinations reach the same call, and the
// map state is left as it was.
bool GameForm::ProcessMapChange(bool, bool) { NotBuilt("GameForm::ProcessMapChange"); }
void GameForm::MapChangeShortcut(bool, bool) { NotBuilt("GameForm::MapChangeShortcut"); }
void GameForm::MapChanged() { NotBuilt("GameForm::MapChanged"); }
void GameForm::DecideMapChangeState() { NotBuilt("GameForm::DecideMapChangeState"); }
void GameForm::ProMapChangeEffect() { NotBuilt("GameForm::ProMapChangeEffect"); }
void GameForm::DrawMapChangeEffect(Ptr<Graphics>, int32_t, int32_t) {
  NotBuilt("GameForm::DrawMapChangeEffect");
}
void GameForm::ScaleReset() { NotBuilt("GameForm::ScaleReset"); }

void GameForm::UpdateMerchant() { NotBuilt("GameForm::UpdateMerchant"); }
Ptr<game::Human> GameForm::GetNoHouseHuman(Ptr<data::ShipInChipModel>) {
  NotBuilt("GameForm::GetNoHouseHuman");
}

int32_t GameForm::GetScale() { NotBuilt("GameForm::GetScale"); }
// Nothing is stored before the raise, so a caller that catches it finds the scale unchanged.
void GameForm::SetScale(int32_t) { NotBuilt("GameForm::SetScale"); }
Array<int32_t> GameForm::GetScaleRange() { NotBuilt("GameForm::GetScaleRange"); }
int32_t GameForm::GetGameWidth() { NotBuilt("GameForm::GetGameWidth"); }
int32_t GameForm::GetGameHeight() { NotBuilt("GameForm::GetGameHeight"); }
void GameForm::SetView() { NotBuilt("GameForm::SetView"); }
void GameForm::SetCameraPosition(int32_t, int32_t) { NotBuilt("GameForm::SetCameraPosition"); }
bool GameForm::IsCameraNoneState() { NotBuilt("GameForm::IsCameraNoneState"); }
// The event is not looked at, so it is neither consumed nor declined; the exception leaves through
// whatever delivered the touch.
bool GameForm::OnTouchEvent(Ptr<TouchEvent>) { NotBuilt("GameForm::OnTouchEvent"); }
void GameForm::OnTouchCamera(int32_t, int32_t, Ptr<TouchEvent>) {
  NotBuilt("GameForm::OnTouchCamera");
}
Ptr<game::Human> GameForm::GetTouchHuman() { NotBuilt("GameForm::GetTouchHuman"); }
bool GameForm::CheckTouchCell(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("GameForm::CheckTouchCell");
}
Array<int32_t> GameForm::GetBuildRoadLastLocation() {
  NotBuilt("GameForm::GetBuildRoadLastLocation");
}
Ptr<game::map::ChipBase> GameForm::GetBuildRoadLast() { NotBuilt("GameForm::GetBuildRoadLast"); }
int32_t GameForm::GetTouchValue(int32_t, int32_t) { NotBuilt("GameForm::GetTouchValue"); }
void GameForm::SetTouchValue(int32_t, int32_t) { NotBuilt("GameForm::SetTouchValue"); }

}  // namespace marrowtide::form
