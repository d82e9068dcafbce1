/*
 * Routes slips by remittance type, holds a caller's switch off for the life of an object, and
 * prepares the slip service's query. Keys reach that query through shared key lists, refilled on
 * each call, so it must be opened before other code reuses them.
 */
#include "U_eDoc_RemessaBoletos.h"

#include "DBTables.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"

TRemessaBoletos RemessaBoletos(const QString &Tipo) {
  if (Tipo == "PM" || Tipo == "PA" || Tipo == "PG") return TRemessaBoletos::ServicoBoletos;
  return Tipo == "SM" ? TRemessaBoletos::Proprios : TRemessaBoletos::Nenhuma;
}

TAcoesDesligadas::TAcoesDesligadas(std::function<void(bool)> Painel, std::function<void(bool)> Botoes)
    : liga(NotasEmPapel() ? std::move(Painel) : std::move(Botoes)) {
  liga(false);
}

TAcoesDesligadas::~TAcoesDesligadas() {
  // An exception that left a destructor during unwinding would end the program, so it stops here.
  try {
    liga(true);
  } catch (...) {
  }
}

void CriterioTitulosServicoBoletos(TQuery *Parametros, TQuery *NotasCarga, TQuery *TitulosNota) {
  const auto criterio = [Parametros](const char *trecho) {
    // Both parts go off before the chosen one comes on, so the two criteria never filter together.
    AtivaTrechosSQL(Parametros, {"CRITERIO-00", "CRITERIO-01"}, false);
    AtivaTrechosSQL(Parametros, {trecho}, true);
  };
  if (NotasCarga) {
    LimpaClausulaIn(9);
    for (NotasCarga->First(); !NotasCarga->Eof(); NotasCarga->Next())
      InsereClausulaIn(9, NotasCarga->FieldByName("sequencial_nota_saida")->AsFloat());
    criterio("CRITERIO-01");
  } else if (TitulosNota) {
    LimpaClausulaIn(10);
    for (TitulosNota->First(); !TitulosNota->Eof(); TitulosNota->Next())
      InsereClausulaIn(10, TitulosNota->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
    criterio("CRITERIO-00");
  } else {
    // An emptied list 9 keeps keys of an earlier call from selecting titles.
    LimpaClausulaIn(9);
    criterio("CRITERIO-01");
  }
  Parametros->SQL()->Add(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER ");
  Parametros->ParamByName("OPCAO_VALOR")->SetAsInteger(0);
  Parametros->ParamByName("DATA_BASE")->SetAsDate(DateTimeToQDateTime(Date()).date());
}
