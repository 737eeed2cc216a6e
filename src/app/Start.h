#pragma once

class QApplication;

// The first step of main, before anything can write a file: a file size limit (ulimit -f) makes a
// write that passes it fail with "file too large", which a save reports as error 61, instead of
// ending the program with SIGXFSZ and losing the test on the screen.
void SignaleEinrichten();

// Everything the program sets up once before its first window: name and version, the regional
// settings, Qt's German translations for the standard dialogs, font stand-ins and the icon.
void ProgrammEinrichten(QApplication& app);
