#pragma once
// The print entry points the host calls by name, and what each takes from its caller.
#include <QList>
#include <QString>

class HostSession;
class QWidget;

enum class TArgumentoImpressao {
  NotaFaturada,   // the invoiced-notes form by reference; the note under key 0
  Duplicata,      // the invoiced-notes form by reference; the note under keys 0 and 1
  AvulsaServico,  // the host's stand-alone note form and its printer; the notes under key 3
  NotaAvulsa,     // a component and a text printer of the host's; the notes under key 0, with
                  // the module's stand-alone note list open (the layouts read its print dialog)
  NotaDevolucao,  // the returns screen and its text printer; the returns under key 0
  CertificadoInspecao,        // Vendix's: the host's certificate form by reference; the orders under key 0
  CertificadoInspecaoAvulsa,  // Vendix's: the host's loose-sheet certificate form by reference
  CertificadoNotaAvulsa,      // Faturix's: the stand-alone note's certificate and guide dialog by
  GuiaNotaAvulsa,             // reference, the note's sanitary certificate or its transit guide
};

// The argument kind of a print entry point, from the one table of them (later layouts add
// their names there); false for a name that is none.
bool ArgumentoImpressao(const QString &Export, TArgumentoImpressao &Tipo);
// Whether the name is an entry point of that kind (Faturix's stand-alone note certificates
// and guides share their names with Vendix's).
bool TemArgumentoImpressao(const QString &Export, TArgumentoImpressao Tipo);

// A stand-alone layout that writes its note file ("Nota.txt", in the current folder) and sends
// it raw to the port itself, leaving the text printer alone: it returns only once the port
// took the file.
bool ArquivoBrutoNotaAvulsa(const QString &Export);
// Whether a stand-alone note layout reads the list's rural property (id_propriedade).
bool LePropriedadeDaLista(const QString &Export);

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
