// The cost apportionment of a payable title: the check that its lines add up to the value
// and the copy that goes with every instalment.
#include "U_Titulo_Pagar_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "U_GerarParcelasContasPagar.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"

// Amounts are compared as the clerk reads them, in cents, so half a cent passes.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  TQuery *t = MainTable;
  if (!AtivaOuDesativa || t->FieldByName("VALOR")->AsFloat() == 0) return;
  const QVariant obrigatorio = RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "OBRIGATORIO_RATEIO_CUSTO_PAGAR", "CODIGO_ESPECIE",
                                            {}, t->FieldByName("CODIGO_ESPECIE")->AsString());
  if (obrigatorio.toInt() != 1) return;
  auto soma = NovaConsulta("SELECT NVL(SUM(VALOR), 0) FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                           {{"T", t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()}});
  soma->Open();
  const QString total = FormatFloat("##,###,###,##0.00", soma->Fields(0)->AsFloat());
  const QString valor = FormatFloat("##,###,###,##0.00", t->FieldByName("VALOR")->AsFloat());
  if (total == valor) return;
  if (F_Parcelas) F_Parcelas->v_new_sequencial = 0;
  if (t->State() == dsBrowse) t->Edit();
  RecusaTituloPagar("O total do rateio custo ( " + total + " ) não confere com o \r\nvalor do título ( " + valor + " ) !",
                    mtError);
}

void TF_Titulo_Pagar_Detalhe::CopiaRateioParcela(double Titulo, double Parcela, double Valor) {
  if (ExisteLinha("SELECT 1 FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :P", {{"P", Parcela}})) return;
  NovaConsulta("INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO,\n"
               "  ORIGEM, ID_CUSTO_TITULO_PAGAR, ID_HISTORICO)\n"
               "SELECT :P, C.CODIGO_OBJETO_CUSTO, C.VALOR, C.CODIGO_EMPENHO, C.ORIGEM, KOVRA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL,\n"
               "  C.ID_HISTORICO FROM KOVRA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = :T",
               {{"P", Parcela}, {"T", Titulo}})
      ->ExecSQL();
  // the last line takes what the instalment's value leaves
  NovaConsulta("UPDATE KOVRA_FIN.CUSTO_TITULO_PAGAR SET VALOR = VALOR + (:V - (SELECT SUM(S.VALOR)\n"
               "  FROM KOVRA_FIN.CUSTO_TITULO_PAGAR S WHERE S.SEQUENCIAL_TITULO_PAGAR = :P))\n"
               " WHERE ID_CUSTO_TITULO_PAGAR = (SELECT MAX(M.ID_CUSTO_TITULO_PAGAR) FROM KOVRA_FIN.CUSTO_TITULO_PAGAR M\n"
               "  WHERE M.SEQUENCIAL_TITULO_PAGAR = :P)",
               {{"P", Parcela}, {"V", Valor}})
      ->ExecSQL();
}
