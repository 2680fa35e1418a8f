/*
 * The base fades finish without waiting, so a plain screen switches instantly.
 */
#include "framework/LoadingScreen.h"

namespace framework {

engine::Routine LoadingScreen::FadeIn() { co_return; }
engine::Routine LoadingScreen::FadeOut() { co_return; }

}  // namespace framework
