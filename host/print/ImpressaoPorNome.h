#pragma once
// The print entry points the host calls by name, and what each takes from its caller.
#include "ModuleExport.h"

#include <QList>
#include <QString>

class HostSession;
class ModuleLoader;
class QWidget;

// The argument kind a module declares beside its print entry point (KOVRA_PRINT_KIND in
// framework/ModuleExport.h); false when the module does not export the name or declares no
// kind for it.
bool ArgumentoImpressao(const ModuleLoader &Modulo, const QString &Export, TArgumentoImpressao &Tipo);
// The same, from the first loaded module that declares one.
bool ArgumentoImpressao(const HostSession &Session, const QString &Export, TArgumentoImpressao &Tipo);
// Whether a loaded module declares the name with that kind (Faturix's stand-alone note
// certificates and guides share their names with Vendix's).
bool TemArgumentoImpressao(const HostSession &Session, const QString &Export, TArgumentoImpressao Tipo);

// Whether the module that exports the name declares that trait beside it (KOVRA_PRINT_TRAIT in
// framework/ModuleExport.h).
bool TemTracoImpressao(const HostSession &Session, const QString &Export, TTracoImpressao Traco);
// A stand-alone layout that writes its note file ("Nota.txt", in the current folder) and sends
// it raw to the port itself, leaving the text printer alone: it returns only once the port
// took the file.
bool ArquivoBrutoNotaAvulsa(const HostSession &Session, const QString &Export);
// Whether a stand-alone note layout reads the list's rural property (id_propriedade).
bool LePropriedadeDaLista(const HostSession &Session, const QString &Export);

// The module's stand-alone note lists that show (a clerk may have opened more than one).
QList<QWidget *> ListasNotasAvulsas();
// The first of them, else nullptr.
QWidget *ListaNotasAvulsas();

enum class TResultadoImpressao { Impresso, NadaImpresso, Falhou };

// Prints notes (SEQUENCIAL_NOTA_SAIDA) through a stand-alone note layout: they become the
// only ones of key list 0, and the layout gets a component of the host's, which owns the
// layout's queries and is freed afterwards, and a text printer. NadaImpresso when a dialog
// of the layout was cancelled or it printed nothing; Falhou with the clerk's message in Erro
// for a name no module exports, one that is no stand-alone layout, or the layout's failure.
// Propriedade becomes the list's id_propriedade first, as the clerk's choice of a rural
// property on it (nothing in the module sets it).
TResultadoImpressao ImprimeNotasAvulsas(HostSession &session, const QString &Export, const QList<double> &Notas,
                                        QString &Erro, double Propriedade = 0);
