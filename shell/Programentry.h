// Program entry: the single-instance guard, the main window and the message loop.
#pragma once

#include <memory>
#include <string>

#include "Dxmaincode.h"

namespace platform {
class SingleInstance;
}

namespace shell {

// Takes the guard and builds the main window, which a later start's restore request then
// brings back. Returns nullptr when another instance holds the guard: that instance has
// been asked to restore its window, and this start should end. The window is not shown yet.
std::unique_ptr<TForm1> StartFirstInstance(platform::SingleInstance& guard, const std::string& programFolder = {});

// The whole program: application, guard, window, message loop; the exit code.
int RunProgram(int argc, char** argv);

}  // namespace shell
