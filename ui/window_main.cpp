// strevo-window: the desktop window. `strevo` runs it for no argument or one
// file name; started without a display it says so in one line and ends.
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "ui/main_window.h"

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// A platform was chosen, or there is a display for the default one.
bool HasPlatform() {
  return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

// The first complaint names the cause (say, the display that could not be reached).
std::string& FirstPlatformWarning() {
  static std::string text;
  return text;
}

// Until the application stands, Qt's messages are held back: a platform that
// cannot start ends the program with one line, never with an abort.
void StartUpMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const std::string text = message.section('\n', 0, 0).toStdString();
  if (type != QtFatalMsg) {
    if (FirstPlatformWarning().empty()) FirstPlatformWarning() = text;
    return;
  }
  std::cerr << "Strevo: the Qt platform could not start ("
            << (FirstPlatformWarning().empty() ? text : FirstPlatformWarning()) << ")\n";
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasPlatform()) {
    std::cerr << "Strevo: no display to open the window on (DISPLAY is not set); "
                 "run \"strevo -h\" for batch mode.\n";
    return 1;
  }
  qInstallMessageHandler(StartUpMessages);
  QApplication application(argc, argv);
  qInstallMessageHandler(nullptr);

  const QStringList args = QApplication::arguments();
  const std::string file = args.size() == 2 ? args[1].toStdString() : std::string();
  strevo::TForm1 window(file);
  window.show();
  return QApplication::exec();
}
