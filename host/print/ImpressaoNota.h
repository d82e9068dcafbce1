#pragma once
#include <QString>

class HostSession;

// The invoiced-notes screen's note print without the screen: the host builds the print
// contract (TF_Nota_Faturada) with its own copy of the framework on its own connection,
// puts the note under key 0 of KOVRA.CLAUSULA_IN, and calls the module's print entry point
// with the form by reference; set-up is confirmed without preview and every job lands in
// the folder (RDprint's KOVRA_PRINT_TO). Exit code: 0 printed, 4 cancelled, 3 failed (an
// unknown export, one that is not a note print entry point, an unknown note, or the
// layout's own failure), each with a message on the error output.
// The service stand-alone note layout gets the stand-alone note form (TF_Nota_Avulsa) with
// the note under key 3 and the form's RDprint; its note must be of origin "M". The other
// stand-alone note layouts get the notes under key 0 with the module's list opened
// modelessly for them (ImprimeNotasAvulsas), one run and one job for all of them, and the
// list is closed afterwards; a run that printed no sheet (no listed note was a stand-alone
// note with an order category) exits 4; a job that ends in its preview is printed from it when
// its print button is active, else it is not printed. Every other kind takes one note.
// The trade-bill layouts get the note under keys 0 and 1; "Dup.txt", the folder standing for
// "C:\" and the port PRN are all in the folder.
#include <QList>
// Propriedade: the list's id_propriedade (the rural property a clerk chose on it) before a
// stand-alone note layout is called.
int ImprimeNotaHeadless(HostSession &session, const QString &Export, const QList<double> &Notas, const QString &Pasta,
                        double Propriedade = 0);
