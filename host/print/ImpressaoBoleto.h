#pragma once
#include <QString>

class HostSession;

// The slip dialog's dot-matrix print without the dialog: the slip query (the dialog's own
// text) for the titles of the note, of every bank (banco 0), valued today and numbered from
// First, handed with a text printer of 24 x 82 at 12 characters per inch to the module's
// slip export by reference. Jobs land in the folder as with ImprimeNotaHeadless; the exit
// codes are the same (0 printed, 4 nothing printed or cancelled, 3 failed).
int ImprimeBoletosHeadless(HostSession &session, const QString &Export, double Nota, double Primeiro,
                           const QString &Pasta);
