/*
 * Creates the freight letter's data sources and fills in its wording. The texts depend only on
 * whether a CIOT number is given.
 */
#include "U_eDoc_CartaFrete.h"

#include "DBTables.h"

// The struct holds references, so these assignments set the manager's own members even though `f`
// is const. The letter's source must exist before the pipeline is attached to it; Dono owns all
// three objects.
void CriaFontesCartaFrete(TComponent *Dono, TQuery *Carta, TQuery *Impressa, const TFontesCartaFrete &f) {
  f.carta = new TDataSource(Dono);
  f.carta->SetName("DS_CartaFrete");
  f.carta->SetDataSet(Carta);
  f.impressa = new TDataSource(Dono);
  f.impressa->SetName("dsCartaFreteImpressa");
  f.impressa->SetDataSet(Impressa);
  f.pipeline = new TppDBPipeline(Dono);
  f.pipeline->SetName("ppBDECartaFrete");
  f.pipeline->SetDataSource(f.carta);
}

bool TextosCartaFrete(const QString &Ciot, TppMemo *Memo1, TppMemo *Memo2, TppMemo *Memo3, TppLabel *Contrato,
                      TppLabel *Rodoviario) {
  // Both branches set every memo and caption, so a report object used again keeps no wording from
  // the previous letter.
  for (TppMemo *m : {Memo1, Memo2, Memo3}) m->Lines().clear();
  if (!Ciot.isEmpty()) {
    const QStringList linhas{"A T E N Ç Ã O", "NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS", "REGISTRO NO CIOT: " + Ciot};
    Memo3->Lines() = linhas;
    Contrato->SetCaption("CONTRATO DE TRANSPORTES");
    Memo1->Lines() = linhas;
    Rodoviario->SetCaption("RODOVIÁRIO DE BENS");
    Memo2->Lines() = linhas;
    return true;
  }
  Memo3->Lines() = {"A T E N Ç Ã O", "VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS", "EM ATÉ 10 DIAS DA EMISSÃO"};
  Contrato->SetCaption("CARTA FRETE");
  Memo1->Lines() = {"A T E N Ç Ã O", "NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,", "PLACA E DADOS DO MOTORISTA"};
  Rodoviario->SetCaption("");
  Memo2->Lines() = {"A T E N Ç Ã O", "NÃO VALE PARA RECEBIMENTO DE FRETE"};
  return false;
}
