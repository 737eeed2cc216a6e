#pragma once

class QApplication;

// Everything the program sets up once before its first window: name and version, the regional
// settings, Qt's German translations for the standard dialogs, font stand-ins and the icon.
void ProgrammEinrichten(QApplication& app);
