#pragma once

class QApplication;
class QCoreApplication;

// Name, version and translations: what the command line shares with the windows.
void SetUpCoreApplication(QCoreApplication &app);

// That, and the desktop name, font, style and icon shared by every window of the process.
void SetUpApplication(QApplication &app);
