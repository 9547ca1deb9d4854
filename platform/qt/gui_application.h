// The QApplication of a GUI program, built so that a missing display ends the
// program with one clear line on stderr and status 1, not with Qt's abort.
#pragma once

#include <QApplication>
#include <memory>

namespace velmor {

// Exit status of a program that could not reach a display.
inline constexpr int kExitNoDisplay = 1;

// `program` names the program in the message ("velmor4").
std::unique_ptr<QApplication> StartGuiApplication(int& argc, char** argv, const char* program);

}  // namespace velmor
