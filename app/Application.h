#pragma once

class QApplication;

// Name, version, translations, font and icon shared by every window of the process.
void SetUpApplication(QApplication &app);
