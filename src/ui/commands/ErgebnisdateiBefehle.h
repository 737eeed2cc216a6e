#pragma once

// The save command of the results window ("&Speichern" and the S key): writes TestDaten as a result
// file into AppPfad and reports success (with the full path) or failure (with the error number) in
// a message box. TestDaten is not changed.
void ErgebnisdateiSchreiben();
