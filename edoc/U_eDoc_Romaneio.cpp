// The load list's own hand-offs around the NF-e actions: the carrier's e-mail, the grid's
// spreadsheet, the billing-date control, the reclassification question and the trip-monitoring
// integration.
#include "SysUtils.h"
#include "U_eDoc.h"

bool TF_eDoc::romaneioPossuiItemContaCorrente(double sequencialRomaneio) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "SELECT COUNT(*) QTD FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.CONTA_CORRENTE_PRODUTO CC,"
      " KOVRA_VEN.PRODUTO PR, KOVRA_MAT.MATERIAL M, KOVRA_FIS.TIPO_ITEM_EFD T"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " AND CC.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA AND PR.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO"
      " AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL AND T.CODIGO_TIPO_ITEM_EFD = M.CODIGO_TIPO_ITEM_EFD"
      " AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L, KOVRA_VEN.PRODUTO PL"
      "   WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO)");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(sequencialRomaneio);
  q.Open();
  return q.FieldByName("QTD")->AsInteger() > 0;
}
