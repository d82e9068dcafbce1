/*
 * Learns by symbol lookup what a print entry point takes, and runs stand-alone note layouts on
 * that basis. A module exports small data symbols beside its functions, named by a prefix plus the
 * function's name, and these are compared before an address is cast to a signature.
 * ImprimeNotasAvulsas checks the kind, fills key list 0, sets the property on the open lists and
 * calls the layout; the printer's state afterwards usually decides the result.
 */
#include "ImpressaoPorNome.h"
#include "HostSession.h"
#include "U_Nota_Avulsa.h"

#include <FormWindow.h>

#include <Classes.h>
#include <RDprint.h>
#include <SysUtils.h>

#include <QApplication>
#include <QWidget>

#include <memory>

bool ArgumentoImpressao(const ModuleLoader &Modulo, const QString &Export, TArgumentoImpressao &Tipo) {
  if (!Modulo.Resolve(Export)) return false;
  // The symbol is a variable, not a function: for an export X, kovra_argumento_X is the address of
  // its kind, copied out below. Tipo stays untouched when the answer is false.
  const auto *tipo = static_cast<const TArgumentoImpressao *>(Modulo.Resolve("kovra_argumento_" + Export));
  if (!tipo) return false;
  Tipo = *tipo;
  return true;
}

bool ArgumentoImpressao(const HostSession &Session, const QString &Export, TArgumentoImpressao &Tipo) {
  for (const auto &m : Session.Modules())
    if (ArgumentoImpressao(*m, Export, Tipo)) return true;
  return false;
}

bool TemArgumentoImpressao(const HostSession &Session, const QString &Export, TArgumentoImpressao Tipo) {
  TArgumentoImpressao tipo{};
  // A module with another kind does not end the search, so a name that two modules declare
  // differently answers true for both kinds.
  for (const auto &m : Session.Modules())
    if (ArgumentoImpressao(*m, Export, tipo) && tipo == Tipo) return true;
  return false;
}

bool TemTracoImpressao(const HostSession &Session, const QString &Export, TTracoImpressao Traco) {
  const ModuleLoader *modulo = Session.ModuleExporting(Export);
  const auto *traco = modulo ? static_cast<const TTracoImpressao *>(modulo->Resolve("kovra_traco_" + Export)) : nullptr;
  // One value is stored per export, so a layout marked ArquivoBruto answers false for
  // LePropriedade.
  return traco && *traco == Traco;
}

bool ArquivoBrutoNotaAvulsa(const HostSession &Session, const QString &Export) {
  return TemTracoImpressao(Session, Export, TTracoImpressao::ArquivoBruto);
}

bool LePropriedadeDaLista(const HostSession &Session, const QString &Export) {
  return TemTracoImpressao(Session, Export, TTracoImpressao::LePropriedade);
}

QList<QWidget *> ListasNotasAvulsas() {
  QList<QWidget *> listas;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == "F_Nota_Avulsa" && w->isVisible()) listas << w;
  return listas;
}

QWidget *ListaNotasAvulsas() {
  const QList<QWidget *> listas = ListasNotasAvulsas();
  return listas.isEmpty() ? nullptr : listas.first();
}

TResultadoImpressao ImprimeNotasAvulsas(HostSession &session, const QString &Export, const QList<double> &Notas,
                                        QString &Erro, double Propriedade) {
  TArgumentoImpressao tipo{};
  if (!ArgumentoImpressao(session, Export, tipo) || tipo != TArgumentoImpressao::NotaAvulsa) {
    Erro = QString("%1 não é uma impressão de notas avulsas.").arg(Export);
    return TResultadoImpressao::Falhou;
  }
  ModuleLoader *modulo = session.ModuleExporting(Export);
  if (!modulo) {
    Erro = QString("Nenhum módulo carregado exporta %1.").arg(Export);
    return TResultadoImpressao::Falhou;
  }
  // The notes travel through the database, not as an argument: 101 and 102 replace whatever key 0
  // held, and an empty list just clears it.
  if (!session.Connection().PutKeyList(0, Notas)) {
    Erro = QString("As notas não foram marcadas para a impressão: %1").arg(session.Connection().Error());
    return TResultadoImpressao::Falhou;
  }
  // the module's list: one declaration of the form on both sides. The layout reads the list
  // opened last, which the host cannot tell from the others, so every open list takes the property.
  for (QWidget *w : ListasNotasAvulsas())
    if (auto *lista = static_cast<TF_Nota_Avulsa *>(FormOfAnyModule(w))) lista->id_propriedade = Propriedade;
  auto chamador = std::make_unique<TComponent>(nullptr);
  // Owned by chamador, which frees it on every way out, so the results below are read from it
  // before returning.
  auto *impressora = new TRDprint(chamador.get());
  PreparaImpressoraNotaAvulsa(*impressora);
  try {
    modulo->Function<void(TComponent *, TRDprint *)>(Export)(chamador.get(), impressora);
  } catch (const EAbort &) {
    // a form that handed the selection to another ends silently once that one printed it
    return impressora->Impresso() ? TResultadoImpressao::Impresso : TResultadoImpressao::NadaImpresso;
  } catch (const std::exception &e) {
    Erro = QString("As notas não foram impressas: %1").arg(QString::fromUtf8(e.what()));
    return TResultadoImpressao::Falhou;
  }
  // Such a layout never touches impressora, whose state would read as nothing printed; returning
  // without an exception is the success here.
  if (ArquivoBrutoNotaAvulsa(session, Export)) return TResultadoImpressao::Impresso;
  // a job of no sheet (no listed note was a stand-alone note) printed nothing
  bool folhas = false;
  // Two pages without texts leave folhas false, and the result is NadaImpresso even if Impresso()
  // is true.
  for (const textprint::Page &p : impressora->Job().pages) folhas = folhas || !p.texts.empty();
  return impressora->Impresso() && folhas ? TResultadoImpressao::Impresso : TResultadoImpressao::NadaImpresso;
}
