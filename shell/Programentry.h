// Program entry: the single-instance guard, the main window and the message loop.
#pragma once

#include <memory>
#include <string>

#include "Dxmaincode.h"
#include "platform/WindowActivation.h"

class QIcon;

namespace platform {
class SingleInstance;
}

namespace shell {

// The environment variable of a check run: when it names a file, the program builds its
// window as usual, writes the first frame (the title screen) to that file as PNG and ends
// without entering the message loop (exit status 1 when the file cannot be written). The
// install test uses it to see the installed program start from its installed folder.
inline constexpr const char* FirstFrameVariable = "KESTROVA_FIRST_FRAME";

// Takes the guard and builds the main window, which a later start's restore request then
// brings back. Returns nullptr when another instance holds the guard: that instance has
// been asked to restore its window, and this start should end. The window is not shown yet.
std::unique_ptr<TForm1> StartFirstInstance(platform::SingleInstance& guard, const std::string& programFolder = {});

// Brings the window back for a later start: restored, raised and activated with the launch
// tokens that start handed over (Wayland's activation token, X11's startup id, either may be
// empty), so that a desktop that refuses to let a window raise itself lets it come to the
// front; a window that is still not active a moment later asks for attention.
void BringBack(TForm1& window, const platform::LaunchTokens& tokens);

// The window icon: every "Icons/kestrova-*.png" of the program folder, one size each.
QIcon ProgramIcon();

// The whole program: launch tokens, application, guard, window, message loop; the exit code.
int RunProgram(int argc, char** argv);

}  // namespace shell
