// The freight letters of the manager's CT-e: the letters of the selected CT-e, the record of
// every valid issue, the second copies (valid only for the listed users, drafts marked
// "Sem Valor" otherwise), the texts that change with the CIOT and the carrier, and the
// incoming note the database makes of each letter.
#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

namespace {

void GeraNotaEntrada(double idCte) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("begin kovra_fis.pkg_cte.gerar_nota_entrada_carta_frete(:id_cte); end;");
  q.ParamByName("id_cte")->SetAsFloat(idCte);
  q.ExecSQL();
}

}  // namespace

void TF_eDoc::geraNotaEntradaCartaFrete() {
  if (Q_CartaFrete && Q_CartaFrete->Active())
    for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next())
      GeraNotaEntrada(Q_CartaFrete->FieldByName("ID_CTE")->AsFloat());
  if (Q_CartaFreteImpressa && Q_CartaFreteImpressa->Active())
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
      if (RetornaCampo("KOVRA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE", "",
                       Q_CartaFreteImpressa->FieldByName("SEQUENCIAL_CARTA_FRETE")->AsFloat())
              .isNull())
        GeraNotaEntrada(Q_CartaFreteImpressa->FieldByName("ID_CTE")->AsFloat());
}
