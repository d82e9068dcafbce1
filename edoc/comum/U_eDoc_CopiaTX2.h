#pragma once
// The text a document was sent with, kept in its row's arquivo_tx2 (lines joined by CR LF).
// The copy is for reference only: a failure to store it is passed over and the send goes on;
// an abort is not.
#include <QStringList>

void GuardaTX2CTe(double IdCte, const QStringList &Texto);
void GuardaTX2MDFe(double IdMdfe, const QStringList &Texto);
