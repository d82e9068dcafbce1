/*
 * Shows the load lists picked for grouping and, once confirmed, moves their orders and outgoing
 * notes to the lowest-numbered one. The rows shown come from the invoicing screen's query, but the
 * writes go by the numbers held under key 14 of KOVRA.CLAUSULA_IN, so both must describe the same
 * load lists when the button is clicked. Orders and notes change in one transaction: either both
 * end up in the target or neither does.
 */
#include "U_Faturamento_Agrupar_Romaneios.h"

#include <Dialogs.h>

#include "U_Datamodule_Library.h"
#include "U_Faturamento.h"

TF_Faturamento_Agrupar_Romaneios::TF_Faturamento_Agrupar_Romaneios(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Faturamento_Agrupar_Romaneios");
  SetCaption("Agrupar Romaneios");
  SetBounds(0, 0, 760, 380);
  SetPosition(poScreenCenter);
  B_Grava = CriaBotao(this, ToolBar1, "B_Grava", "&Agrupar", "", FamiliaAntiga);
  B_Sair->SetCaption("&Cancelar");
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(F_Faturamento->DS_AgruparRomaneios);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetShowFooter(true);
  DBGrid1->AddColumn("SEQUENCIAL_ROMANEIO", "Romaneio", 80);
  DBGrid1->AddColumn("DATA_ROMANEIO", "Data", 90);
  DBGrid1->AddColumn("PEDIDOS", "Pedidos", 70)->SetFooterSummary(skSum, "00");
  DBGrid1->AddColumn("NOTAS_FISCAIS", "Notas Fiscais", 90)->SetFooterSummary(skSum, "00");
  DBGrid1->AddColumn("PLACA_VEICULO", "Placa", 80);
  DBGrid1->AddColumn("SEQUENCIAL_TRANSPORTADORA", "Transportadora", 100);
  DBGrid1->AddColumn("RAZAO_SOCIAL", "Razão Social", 220);
  // Sorted by number, so the load list that will receive the others stands in the first row.
  F_Faturamento->Q_AgruparRomaneios->SortOnFields("SEQUENCIAL_ROMANEIO");
  B_Grava->OnClick = [this](TComponent *s) { B_GravaClick(s); };
}

void TF_Faturamento_Agrupar_Romaneios::B_GravaClick(TComponent *) {
  if (F_Faturamento->Q_AgruparRomaneios->IsEmpty() ||
      MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  TQuery alvo;
  alvo.SetDatabaseName("Data_Base");
  alvo.SQL()->SetText(" SELECT MIN(NUMERO) RM FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 14 ");
  alvo.Open();
  const double romaneio = alvo.FieldByName("RM")->AsFloat();
  TDatabase *db = DataModule_Library->Database1;
  // A transaction that is already open is joined, and the commit or rollback below then ends that
  // one too.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    TQuery pedidos;
    pedidos.SetDatabaseName("Data_Base");
    // Orders are taken one at a time, by load list and loading order, so each sees the places
    // given before it: with places 1 to 3 used in the target, orders 1 and 2 of the next list
    // become 4 and 5. The maximum is taken per situation and company. An UPDATE reads the old row
    // on its right-hand sides, so SEQUENCIAL_ROMANEIO_ANTERIOR keeps the list the order came from
    // although the same statement replaces it.
    pedidos.SQL()->SetText(
        "BEGIN\n"
        "  FOR REG IN (SELECT SEQUENCIAL_PEDIDO FROM KOVRA_VEN.PEDIDO\n"
        "               WHERE PEDIDO.SEQUENCIAL_ROMANEIO <> "
        ":SEQUENCIAL_ROMANEIO\n"
        "                 AND EXISTS (SELECT 1 FROM KOVRA.CLAUSULA_IN WHERE "
        "CHAVE = 14 AND NUMERO = PEDIDO.SEQUENCIAL_ROMANEIO)\n"
        "               ORDER BY PEDIDO.SEQUENCIAL_ROMANEIO, "
        "PEDIDO.ORDEM_CARREGAMENTO) LOOP\n"
        "    UPDATE KOVRA_VEN.PEDIDO P\n"
        "       SET SEQUENCIAL_ROMANEIO_ANTERIOR = P.SEQUENCIAL_ROMANEIO,\n"
        "           ORDEM_CARREGAMENTO = (SELECT "
        "NVL(MAX(NVL(ORDEM_CARREGAMENTO,0))+1,1) ORDEM_CARREGAMENTO\n"
        "                                   FROM KOVRA_VEN.PEDIDO D\n"
        "                                  WHERE D.SEQUENCIAL_ROMANEIO = "
        ":SEQUENCIAL_ROMANEIO\n"
        "                                    AND D.SITUACAO = P.SITUACAO AND "
        "D.CODIGO_EMPRESA = P.CODIGO_EMPRESA),\n"
        "           SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "     WHERE P.SEQUENCIAL_PEDIDO = REG.SEQUENCIAL_PEDIDO;\n"
        "  END LOOP;\n"
        "END;");
    pedidos.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    pedidos.ExecSQL();
    TQuery notas;
    notas.SetDatabaseName("Data_Base");
    notas.SQL()->SetText(
        " update KOVRA_MAT.NOTA_SAIDA \r\n    set SEQUENCIAL_ROMANEIO = "
        ":SEQUENCIAL_ROMANEIO\r\n"
        "  where EXISTS (SELECT 1 FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 14 AND "
        "NUMERO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO)");
    notas.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    notas.ExecSQL();
    if (db->InTransaction()) db->Commit();
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    throw;
  }
  Close();
}
