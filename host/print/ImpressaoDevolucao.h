#pragma once
// The host's returns screen "Devoluções Notas Saída" (TF_Devolucao_Nota_Saida) on the host's
// own copy of the framework, bound to the session's connection, and the print of one return
// without the screen's window.
#include "U_Devolucao_Nota_Saida.h"

#include <QString>

class HostSession;

// The return-note layout of that name among Faturix's exports (the names of the one table
// of print entry points), else nullptr.
TLayoutNotaDevolucao LayoutNotaDevolucao(HostSession &session, const QString &Nome);

// Shows the returns screen modally; its layouts are Faturix's.
void AbreDevolucoesNotasSaida(HostSession &session);

// Prints returns (ID_DEVOLUCAO_CLIENTE) through the layout Export as the screen's "&Imprime"
// does, the screen built without showing it, its list on the first one (its current row) and
// the rural property Propriedade chosen (0: the customers' addresses); set-up is confirmed
// without preview and every job lands in the folder (RDprint's KOVRA_PRINT_TO).
// Exit code: 0 printed, 4 nothing printed (the layout ended silently), 3 failed (an unknown
// return, a name that is no return-note layout of Faturix, the layout's own failure), each
// with a message on the error output.
int ImprimeDevolucaoHeadless(HostSession &session, const QString &Export, const QList<double> &Devolucoes,
                             double Propriedade, const QString &Pasta);
