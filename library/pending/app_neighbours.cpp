// What the application object and the screen stack call of the input layer, the media, the
// render engine, the storage layer and the platform before those are built.

#include "library/input/canvas.h"
#include "library/input/joystick.h"
#include "library/input/k_input.h"
#include "library/input/surface_manager_base.h"
#include "library/io/resource_manager.h"
#include "library/io/save_recorder.h"
#include "library/media/balloon.h"
#include "library/media/seb.h"
#include "library/media/sound_player.h"
#include "library/media/zudovave.h"
#include "library/platform/display_metrics.h"
#include "library/platform/notify_manager.h"
#include "library/platform/selka_plugin.h"
#include "library/render/image/image.h"
#include "library/render/ui_component.h"

namespace selka::tessel::ui {

void Canvas::OpenFolder(const String&) { NotBuilt("Canvas::OpenFolder"); }

}  // namespace selka::tessel::ui

namespace selka::tessel::ui {
void SoundPlayer::ResetAudio() { NotBuilt("SoundPlayer::ResetAudio"); }
}  // namespace selka::tessel::ui

namespace selka::tessel::ui {}  // namespace selka::tessel::ui
