// The tab "Distribuição Financeira": where the item's cost goes, split over commitments, cost
// objects, assets and service orders. The rows belong to the invoice, material and warehouse
// (two items of one material and warehouse share them) and each is written as it is saved
// or deleted, after the item itself has been saved so that the rows follow its values.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "C_FormKit.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

#include <memory>

namespace {

// A database block of its own, committed; a failure rolls it back.
void ExecutaConfirmado(const QString &Bloco, TParametrosConsulta Parametros) {
  TDatabase *db = DataModule_Library->Database1;
  // A transaction that is already open is joined, so the Commit below also confirms what was
  // pending in it, and a failure undoes that as well.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    NovaConsulta(Bloco, Parametros)->ExecSQL();
    db->Commit();
  } catch (...) {
    // Asked again because the transaction may already have ended when the exception arrives; the
    // error then goes on to the caller.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}

}  // namespace

// Builds the queries, their events, the controls and the row's edit form. The events reach
// Q_Total_Custo and F_Objeto_Custo through this when they fire, so they can be set before those
// objects exist, provided that no row is inserted or posted until this method has finished.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CriaAbaDistribuicao() {
  // a row without a commitment is not listed (inner join)
  Q_Objeto_Custo_Empenho = ConsultaNomeada(
      this, "Q_Objeto_Custo_Empenho",
      "SELECT O.ID_OBJETO_CUSTO_ITEM_ENTRADA, O.SEQUENCIAL_NOTA_ENTRADA, O.CODIGO_MATERIAL, O.CODIGO_ALMOXARIFADO,\n"
      "  O.CODIGO_EMPENHO, O.CODIGO_OBJETO_CUSTO, O.VALOR, O.ID_BEM, O.QUANTIDADE_COMBUSTIVEL, O.KM_ATUAL,\n"
      "  O.NUM_OS_MANUTENCAO_INDUSTRIAL, O.NUM_OS_FROTAS, O.QUANTIDADE_OS_MANUTENCAO,\n"
      "  B.DESCRICAO DESCRICAO_BEM, B.CODIGO_BEM, E.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
      "  SUBSTR(COALESCE(TO_CHAR(OSF.DATA_ABERTURA, 'DD/MM/YYYY'), OSM.DESCRICAO), 1, 255) DESC_ORDEM_SERVICO,\n"
      "  COALESCE(O.NUM_OS_FROTAS, O.NUM_OS_MANUTENCAO_INDUSTRIAL) NUM_OS_SERVICO\n"
      "FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
      "  JOIN KOVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = TO_CHAR(O.CODIGO_EMPENHO)\n"
      "  LEFT JOIN KOVRA_FIS.BEM B ON B.ID_BEM = O.ID_BEM\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
      "  LEFT JOIN KOVRA_FRO.ORDEM_SERVICO OSF ON OSF.SEQUENCIAL_ORDEM_SERVICO = O.NUM_OS_FROTAS\n"
      "  LEFT JOIN KOVRA_MAN.ORDEM_SERVICO OSM ON OSM.SEQUENCIAL_ORDEM_SERVICO = O.NUM_OS_MANUTENCAO_INDUSTRIAL\n"
      "WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_MATERIAL = :codigo_material\n"
      "  AND O.CODIGO_ALMOXARIFADO = :codigo_almoxarifado\n"
      "ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA");
  // The rows come from a join, so the statements that write them are given by hand and touch
  // OBJETO_CUSTO_ITEM_ENTRADA alone; the descriptions are for display. A new column of that table
  // has to be added to the select, the insert and the update.
  UPD_Objeto_Custo_Empenho = new TUpdateSQL(this);
  UPD_Objeto_Custo_Empenho->SetName("UPD_Objeto_Custo_Empenho");
  UPD_Objeto_Custo_Empenho->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL,\n"
      "  KM_ATUAL, NUM_OS_MANUTENCAO_INDUSTRIAL, NUM_OS_FROTAS, QUANTIDADE_OS_MANUTENCAO)\n"
      "VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO,\n"
      "  :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL,\n"
      "  :NUM_OS_MANUTENCAO_INDUSTRIAL, :NUM_OS_FROTAS, :QUANTIDADE_OS_MANUTENCAO)");
  // OLD_ takes the value the id had when the row was read, so the row is found by its stored key.
  UPD_Objeto_Custo_Empenho->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_MATERIAL = :CODIGO_MATERIAL, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
      "  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, VALOR = :VALOR, ID_BEM = :ID_BEM,\n"
      "  QUANTIDADE_COMBUSTIVEL = :QUANTIDADE_COMBUSTIVEL, KM_ATUAL = :KM_ATUAL,\n"
      "  NUM_OS_MANUTENCAO_INDUSTRIAL = :NUM_OS_MANUTENCAO_INDUSTRIAL, NUM_OS_FROTAS = :NUM_OS_FROTAS,\n"
      "  QUANTIDADE_OS_MANUTENCAO = :QUANTIDADE_OS_MANUTENCAO\n"
      "WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA");
  UPD_Objeto_Custo_Empenho->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA");
  // With cached updates a post or delete stays in memory until the updates are applied, and the
  // update object then supplies the statement.
  Q_Objeto_Custo_Empenho->SetCachedUpdates(true);
  Q_Objeto_Custo_Empenho->SetUpdateObject(UPD_Objeto_Custo_Empenho);
  // The key is taken from the item and the header at each opening, so closing and opening the
  // query is enough to follow a change of material, warehouse or note.
  Q_Objeto_Custo_Empenho->BeforeOpen = [this](TDataSet *d) {
    auto *q = static_cast<TQuery *>(d);
    q->ParamByName("codigo_material")->SetAsFloat(Item("CODIGO_MATERIAL")->AsFloat());
    q->ParamByName("codigo_almoxarifado")->SetAsFloat(Item("CODIGO_ALMOXARIFADO")->AsFloat());
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  };
  // Set at each opening, when the query's fields are there to be formatted.
  Q_Objeto_Custo_Empenho->AfterOpen = [](TDataSet *d) {
    d->FieldByName("VALOR")->SetDisplayFormat(",0.00");
    d->FieldByName("QUANTIDADE_COMBUSTIVEL")->SetDisplayFormat("##,###,##0.00");
    d->FieldByName("KM_ATUAL")->SetDisplayFormat("##,###,##0");
    d->FieldByName("QUANTIDADE_OS_MANUTENCAO")->SetDisplayFormat("###,###,##0.00");
  };
  Q_Objeto_Custo_Empenho->AfterInsert = [this](TDataSet *d) {
    // The id is drawn at insertion, so it is known before the row is saved; a cancelled row just
    // leaves a gap in the sequence.
    d->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
        ->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"));
    // Proposes all that is still to be distributed: with 1,000.00 to share and 400.00 already
    // placed, the new row starts at 600.00. The figure is as old as the last opening of
    // Q_Total_Custo, which AdicionaDistribuicaoClick refreshes shortly before.
    d->FieldByName("VALOR")->SetAsFloat(Q_Total_Custo->Active() && !Q_Total_Custo->IsEmpty()
                                            ? Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat()
                                            : 0);
    // These three values are the ones the query filters by; without them the row would not be
    // listed again after a reopening.
    d->FieldByName("CODIGO_MATERIAL")->SetAsFloat(Item("CODIGO_MATERIAL")->AsFloat());
    d->FieldByName("CODIGO_ALMOXARIFADO")->SetAsFloat(Item("CODIGO_ALMOXARIFADO")->AsFloat());
    d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  };
  // An exception raised by the check stops the post and leaves the row in edition.
  Q_Objeto_Custo_Empenho->BeforePost = [this](TDataSet *) { F_Objeto_Custo->VerificaLinha(); };
  // the expense a row came from is pending again, in the delete's own transaction
  Q_Objeto_Custo_Empenho->BeforeDelete = [this](TDataSet *) {
    // Done before the deletion because the id is read from the current row, which afterwards is
    // another one.
    NovaConsulta("UPDATE KOVRA_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = NULL\n"
                 "WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID",
                 {{"ID", Q_Objeto_Custo_Empenho->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->AsFloat()}})
        ->ExecSQL();
  };
  DS_Objeto_Custo_Empenho = new TDataSource(this);
  DS_Objeto_Custo_Empenho->SetName("DS_Objeto_Custo_Empenho");
  DS_Objeto_Custo_Empenho->SetDataSet(Q_Objeto_Custo_Empenho);

  Q_Viagem_Despesa = ConsultaNomeada(
      this, "Q_Viagem_Despesa",
      "SELECT ID_CTE_VIAGEM, ID_CTE_VIAGEM_DESPESA FROM KOVRA_FIS.CTE_VIAGEM_DESPESA\n"
      "WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA");
  // The parameter has the name of a field of the current distribution row and is filled from it,
  // so the travel expenses shown follow the row selected in the grid.
  Q_Viagem_Despesa->SetDataSource(DS_Objeto_Custo_Empenho);

  // what is left to distribute of the item's value
  Q_Total_Custo = ConsultaNomeada(
      this, "Q_Total_Custo",
      "SELECT X.VALOR_DISTRIBUIDO, X.VALOR_MERCADORIA,\n"
      "  NVL(ROUND(X.VALOR_TOTAL + X.FRETE - CASE WHEN X.PERC_DESCONTO <> 0 THEN X.DESCONTO_NOTA ELSE 0 END, 2)\n"
      "      - X.VALOR_DISTRIBUIDO, 0) A_DISTRIBUIR,\n"
      "  ROUND(X.VALOR_TOTAL + X.FRETE - X.RATEIO_DESCONTO, 2) - X.VALOR_DISTRIBUIDO A_DISTRIBUIR_,\n"
      "  X.VALOR_TOTAL - X.RATEIO_DESCONTO VLR_AUX\n"
      "FROM (SELECT I.SEQUENCIAL_ITEM_ENTRADA, I.VALOR_MERCADORIA, I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) VALOR_TOTAL,\n"
      "        NVL(I.VALOR_FRETE, 0) FRETE,\n"
      "        NVL((SELECT SUM(O.VALOR) FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
      "             WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL), 0)\n"
      "          VALOR_DISTRIBUIDO,\n"
      "        CASE WHEN D.DESCONTOS_ITENS > 0 OR NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0\n"
      "               OR NVL(N.DESCONTOS, 0) = 0 THEN 0\n"
      "             ELSE N.DESCONTOS * 100 / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0)) END PERC_DESCONTO,\n"
      "        CASE WHEN D.DESCONTOS_ITENS > 0 OR NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 THEN 0\n"
      "             ELSE ROUND(NVL(N.DESCONTOS, 0) * (I.VALOR_MERCADORIA * 100\n"
      "                        / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0))) / 100, 2) END DESCONTO_NOTA,\n"
      "        CASE WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 THEN 0\n"
      "             ELSE NVL(N.DESCONTOS, 0) * I.VALOR_TOTAL / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0)) END\n"
      "          RATEIO_DESCONTO\n"
      "      FROM KOVRA_MAT.NOTA_ENTRADA N\n"
      "        JOIN KOVRA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
      "        CROSS JOIN (SELECT NVL(SUM(V.VALOR_DESCONTO_ITEM), 0) + NVL(:valor_desconto, 0) DESCONTOS_ITENS\n"
      "                    FROM KOVRA_MAT.ITEM_ENTRADA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :nota_entrada\n"
      "                      AND V.SEQUENCIAL_ITEM_ENTRADA <> :item) D\n"
      "      WHERE N.SEQUENCIAL_NOTA_ENTRADA = :nota_entrada AND I.CODIGO_MATERIAL = :material) X\n"
      "ORDER BY X.SEQUENCIAL_ITEM_ENTRADA");
  // A_DISTRIBUIR is item total plus accessory expenses plus freight, less the item's share of the
  // header discount, less what is distributed. With 1,000.00 + 20.00 + 30.00, goods of 1,000.00 in
  // a note of 2,000.00, a header discount of 50.00 and 400.00 distributed, the share is 25.00 and
  // 625.00 is left. When items have discounts of their own the share is 0 and 650.00 is left.
  Q_Total_Custo->AfterOpen = [](TDataSet *d) {
    d->FieldByName("VALOR_DISTRIBUIDO")->SetDisplayFormat(",0.00");
    d->FieldByName("A_DISTRIBUIR")->SetDisplayFormat(",0.00");
  };
  DS_Total_Custo = CriaFonteLeitura(this, "DS_Total_Custo", Q_Total_Custo);

  // requests tie to an order through its process, or through the order's own item
  Q_VerificaOrdemServicoIndustrial = ConsultaNomeada(
      this, "Q_VerificaOrdemServicoIndustrial",
      "SELECT DISTINCT S.SEQUENCIAL_ORDEM_SERVICO\n"
      "FROM KOVRA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
      "  JOIN KOVRA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA\n"
      "    AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA\n"
      "  JOIN KOVRA_MAT.SOLICITACAO_COMPRA S ON (S.ANO_PROCESSO = O.ANO_PROCESSO AND S.NUMERO_PROCESSO = O.NUMERO_PROCESSO)\n"
      "    OR S.ID_ITEM_COMPRA IN (SELECT IC.ID_ITEM_COMPRA FROM KOVRA_MAT.ITEM_COMPRA IC\n"
      "      WHERE IC.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND IC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)\n"
      "WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND S.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL\n"
      "  AND (:ORDEM = 0 OR S.SEQUENCIAL_ORDEM_SERVICO = :ORDEM)\n"
      "ORDER BY 1");

  // the apportionment table's row, shown in the unified chart of accounts
  Panel5 = CreateControl<TPanel>(this, TabSheet2, "Panel5");
  // MostraAbaDistribuicao hides this panel outside the unified chart of accounts; the grid has its
  // own fixed place below it and does not move.
  Panel5->SetBounds(0, 0, 790, 30);
  CriaRotulo(this, Panel5, "lblTabela", "Tabela", 8, 8, 44);
  Edit2 = CreateControl<TEdit>(this, Panel5, "Edit2");
  Edit2->SetBounds(54, 4, 70, 22);
  b_tabela_rateio = CriaBotaoPesquisa(this, Panel5, "b_tabela_rateio", 126, 4);
  lblTabelaRateio = CriaRotulo(this, Panel5, "lblTabelaRateio", "", 160, 8, 420);
  btnIncluiTabela = CreateControl<TButton>(this, Panel5, "btnIncluiTabela");
  btnIncluiTabela->SetCaption("Incluir pela Tabela");
  btnIncluiTabela->SetBounds(640, 3, 146, 24);

  cxGridDistribuicao = CreateControl<TDBGrid>(this, TabSheet2, "cxGridDistribuicao");
  cxGridDistribuicao->SetBounds(4, 34, 790, 168);
  cxGridDistribuicao->SetDataSource(DS_Objeto_Custo_Empenho);
  // Rows are changed through F_Objeto_Custo, reached from the buttons, the menu and the double
  // click, not by typing into the grid.
  cxGridDistribuicao->SetReadOnly(true);
  cxGridDistribuicao->BeginUpdate();
  cxGridDistribuicao->AddColumn("CODIGO_OBJETO_CUSTO", "Objeto Custo", 80);
  cxGridDistribuicao->AddColumn("DESCRICAO_OBJETO_CUSTO", "Descrição", 150);
  cxGridDistribuicao->AddColumn("CODIGO_EMPENHO", "Empenho", 90);
  cxGridDistribuicao->AddColumn("DESCRICAO_EMPENHO", "Descrição", 170);
  cxGridDistribuicao->AddColumn("CODIGO_BEM", "Bem", 60);
  cxGridDistribuicao->AddColumn("VALOR", "Valor", 90)->SetFooterSummary(skSum, ",0.00");
  // The fuel, odometer and service order columns start hidden; TabSheet2Show finds them by field
  // name and decides for each note.
  cxGridDistribuicao->AddColumn("QUANTIDADE_COMBUSTIVEL", "Qtde. Comb", 80)->SetVisible(false);
  cxGridDistribuicao->AddColumn("KM_ATUAL", "Km Atual", 70)->SetVisible(false);
  cxGridDistribuicao->AddColumn("NUM_OS_SERVICO", "OS", 60)->SetVisible(false);
  cxGridDistribuicao->AddColumn("QUANTIDADE_OS_MANUTENCAO", "Qtde. OS", 70)->SetVisible(false);
  cxGridDistribuicao->EndUpdate();

  // The buttons share one column and size; the height on the tab is the only measure that varies,
  // in steps of 30.
  auto botao = [this](const QString &nome, const QString &titulo, const QString &dica, int y) {
    auto *b = CreateControl<TButton>(this, TabSheet2, nome);
    b->SetCaption(titulo);
    b->SetHint(dica);
    b->SetShowHint(true);
    b->SetBounds(800, y, 88, 25);
    return b;
  };
  b_add_obj_custo_empenho = botao("b_add_obj_custo_empenho", "Adiciona", "Adiciona um novo registro", 34);
  b_modify_obj_custo_empenho = botao("b_modify_obj_custo_empenho", "Modifica", "Edita o registro corrente", 64);
  b_exc_obj_custo_empenho = botao("b_exc_obj_custo_empenho", "Exclui", "Exclui o registro corrente", 94);
  btnDespesa = botao("btnDespesa", "Despesa", "Incluir despesas de viagem", 124);
  // The three handlers test their button's state themselves, because the menu and the grid's
  // double click call them without passing through the button.
  b_add_obj_custo_empenho->OnClick = [this](TComponent *) { AdicionaDistribuicaoClick(); };
  b_modify_obj_custo_empenho->OnClick = [this](TComponent *) { ModificaDistribuicaoClick(); };
  b_exc_obj_custo_empenho->OnClick = [this](TComponent *) { ExcluiDistribuicaoClick(); };
  // DespesaClick has no test of its own, so the state is checked here, where the menu's Click also
  // arrives.
  btnDespesa->OnClick = [this](TComponent *) {
    if (btnDespesa->Enabled()) DespesaClick();
  };
  cxGridDistribuicao->OnDblClick = [this](TComponent *) { ModificaDistribuicaoClick(); };
  TPopupMenu *menu = CriaPopup(this, "PopupMenuDistribuicao");
  CriaItem(this, menu, "AdicionaDistribuicao1", "Adiciona", "Ins")->OnClick = [this](TComponent *) {
    AdicionaDistribuicaoClick();
  };
  CriaItem(this, menu, "ModificaDistribuicao1", "Modifica", "Enter")->OnClick = [this](TComponent *) {
    ModificaDistribuicaoClick();
  };
  CriaItem(this, menu, "ExcluiDistribuicao1", "Exclui", "Ctrl+Del")->OnClick = [this](TComponent *) {
    ExcluiDistribuicaoClick();
  };
  // unlike the button, the menu's "Despesa" would also act on a closed invoice: it follows
  // the button's state, so a closed invoice gets no rows
  CriaItem(this, menu, "Despesa1", "Despesa")->OnClick = [this](TComponent *) { btnDespesa->Click(); };
  cxGridDistribuicao->SetPopupMenu(menu);

  b_tabela_rateio->OnClick = [this](TComponent *) {
    if (!b_tabela_rateio->Enabled()) return;
    FocaControle(Edit2);
    const QVariant tabela = nota_entrada::Pesquisa2(
        "SELECT ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM KOVRA_GER.TABELA_RATEIO ORDER BY 1", {}, 1, 1, 2);
    // A null answer means no table was chosen; the one typed before stays.
    if (tabela.isNull()) return;
    Edit2->SetText(tabela.toString());
    // Called directly because setting the text does not leave the edit, and the description beside
    // it has to follow the new table.
    Edit2Exit();
  };
  Edit2->OnExit = [this](TComponent *) { Edit2Exit(); };
  // F3 opens the same search as the button, under the same condition.
  Edit2->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && b_tabela_rateio->Enabled()) b_tabela_rateio->Click();
  };
  btnIncluiTabela->OnClick = [this](TComponent *) { IncluiTabelaRateioClick(); };

  // This form owns the edit form and so frees it. AdicionaDistribuicaoClick,
  // ModificaDistribuicaoClick and ExcluiDistribuicaoClick hand it the query on each call, and the
  // query's BeforePost relies on it.
  F_Objeto_Custo = new TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(this);
}

// The item's discount is taken from the screen and the query leaves the stored row of this item
// out of its sum of discounts, so an unsaved change counts once. The other amounts come from the
// database, which is why the item is saved before the balance is asked for.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ReabreTotalCusto() {
  Q_Total_Custo->Close();
  Q_Total_Custo->ParamByName("valor_desconto")->SetAsFloat(Item("VALOR_DESCONTO_ITEM")->AsFloat());
  Q_Total_Custo->ParamByName("material")->SetAsFloat(Item("CODIGO_MATERIAL")->AsFloat());
  Q_Total_Custo->ParamByName("nota_entrada")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  Q_Total_Custo->ParamByName("item")->SetAsFloat(Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
  Q_Total_Custo->Open();
}

// Both queries are closed first, since an open one would keep the rows of the old parameters. The
// expenses come second because their parameter is the current row of the distribution.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ReabreDistribuicao() {
  Q_Objeto_Custo_Empenho->Close();
  Q_Objeto_Custo_Empenho->Open();
  Q_Viagem_Despesa->Close();
  Q_Viagem_Despesa->Open();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::SemSaldoADistribuir() {
  ReabreTotalCusto();
  // The warning needs both a balance of exactly 0 and something already distributed. 1,000.00
  // placed out of 1,000.00 stops the user; an item worth 0 with no rows gives 0 as well but may
  // still receive its first row.
  if (Q_Total_Custo->IsEmpty() || Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat() != 0 ||
      Q_Total_Custo->FieldByName("VALOR_DISTRIBUIDO")->AsFloat() <= 0)
    return false;
  MessageDlg("Não há mais Saldo a ser Distribuído!!!", mtWarning, {mbOK});
  return true;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::MaterialFamiliaCombustivel() {
  // Group and family must both match those that the company's fleet parameters name as fuel; a
  // company without parameters finds no row and the answer is false.
  auto c = NovaConsulta("SELECT 1 FROM KOVRA_MAT.MATERIAL M JOIN KOVRA_FRO.PARAMETRO_EMPRESA P\n"
                        "  ON P.CODIGO_GRUPO_COMBUSTIVEL = M.CODIGO_GRUPO AND P.CODIGO_FAMILIA_COMBUSTIVEL = M.CODIGO_FAMILIA\n"
                        "WHERE M.CODIGO_MATERIAL = :M AND P.CODIGO_EMPRESA = :E",
                        {{"M", Item("CODIGO_MATERIAL")->AsFloat()}, {"E", Nota("CODIGO_EMPRESA")->AsFloat()}});
  c->Open();
  return !c->IsEmpty();
}

// the material stays while rows hold it
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::LiberaMaterialSemDistribuicao() {
  // The rows are tied to the item by its material code, so a change of material would leave them
  // behind under the old one. Each action that adds or removes rows calls this afterwards, and the
  // edit opens again once the last row is gone.
  const bool vazia = Q_Objeto_Custo_Empenho->IsEmpty();
  DBEdit1->SetEnabled(vazia);
  b_fornecedor->SetEnabled(vazia);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AdicionaDistribuicaoClick() {
  if (!b_add_obj_custo_empenho->Enabled()) return;
  // An empty answer from ValidaAlmoxarifado is a refusal. The item then stops being a direct
  // application and the type's click handler is run by hand so that the screen follows; the item
  // is not saved and no row is opened. A warehouse not filled in skips this check.
  if (Item("CODIGO_ALMOXARIFADO")->AsFloat() > 0 &&
      detalhe->ValidaAlmoxarifado(Item("CODIGO_ALMOXARIFADO")->AsFloat(), Nota("CODIGO_EMPRESA")->AsFloat(),
                                  Item("CODIGO_MATERIAL")->AsFloat())
          .isEmpty()) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (Editando()) Item("APLICACAO_DIRETA")->SetAsInteger(0);
    cbTipoAplicacaoClick(cbTipoAplicacao);
    return;
  }
  // Saved before the balance is asked for, because Q_Total_Custo reads the item's total, expenses
  // and freight from its stored row.
  PreGravaItem(true);
  if (SemSaldoADistribuir() || !ValidaNotaAlmoxarifado()) return;
  F_Objeto_Custo->NovoRegistro(Q_Objeto_Custo_Empenho);
  LiberaMaterialSemDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ModificaDistribuicaoClick() {
  if (!b_modify_obj_custo_empenho->Enabled() || Q_Objeto_Custo_Empenho->IsEmpty()) return;
  PreGravaItem(true);
  // The button is asked again because saving the item may have changed its state since the first
  // test.
  if (b_modify_obj_custo_empenho->Enabled()) F_Objeto_Custo->AlteraRegistro(Q_Objeto_Custo_Empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ExcluiDistribuicaoClick() {
  if (!b_exc_obj_custo_empenho->Enabled() || Q_Objeto_Custo_Empenho->IsEmpty()) return;
  // Unlike adding and modifying, this does not save the item first: the row is found by its own id
  // and needs no balance.
  F_Objeto_Custo->ExcluiRegistro(Q_Objeto_Custo_Empenho);
  // Another row is current after the deletion, so its expenses are read anew.
  Q_Viagem_Despesa->Close();
  Q_Viagem_Despesa->Open();
  LiberaMaterialSemDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Edit2Exit() {
  const QString tabela = Edit2->Text().trimmed();
  if (tabela.isEmpty()) return;
  // The typed text is used as it is for the key; the caption found here is also the name shown in
  // the confirmation of IncluiTabelaRateioClick.
  lblTabelaRateio->SetCaption(
      RetornaCampo("KOVRA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "", tabela).toString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::IncluiTabelaRateioClick() {
  PreGravaItem(true);
  const QString texto = Edit2->Text().trimmed();
  if (texto.isEmpty()) return;
  const double tabela = StrToFloat(texto);  // a text that is no number stops here, nothing written
  // Asked after the number has been checked and before the block runs, so a refusal writes no
  // rows; the item itself has already been saved by then.
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + lblTabelaRateio->Caption() + "?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  // The block receives keys and no amounts, so whatever it needs of the item has to be in the
  // database already, which the save at the start provides.
  ExecutaConfirmado("BEGIN KOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA(:p_id_tabela_rateio, "
                    ":p_codigo_almoxarifado, :p_codigo_material, :p_sequencial_nota_entrada); END;",
                    {{"p_id_tabela_rateio", tabela},
                     {"p_codigo_almoxarifado", Item("CODIGO_ALMOXARIFADO")->AsFloat()},
                     {"p_codigo_material", Item("CODIGO_MATERIAL")->AsFloat()},
                     {"p_sequencial_nota_entrada", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  // The rows were inserted by the database and not through the query, so they show up only after
  // it is reopened; the material is then locked if there are any.
  ReabreDistribuicao();
  LiberaMaterialSemDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DespesaClick() {
  PreGravaItem(true);
  // Shared by the normal end and the failure, so that the grid and the material's lock match what
  // is stored however the dialog ended.
  const auto reabre = [this] {
    ReabreDistribuicao();
    LiberaMaterialSemDistribuicao();
  };
  try {
    // Owned by the pointer within the try, so the dialog is destroyed before the distribution is
    // reopened, on both ways out.
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> despesa(new TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(
        this, Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat(), Item("CODIGO_MATERIAL")->AsFloat(),
        Item("CODIGO_ALMOXARIFADO")->AsFloat()));
    // The parameters are set before the opening, since they limit the list to expenses of this
    // note's company and supplier.
    despesa->Q_ViagemDespesa->ParamByName("codigo_empresa")->SetAsFloat(Nota("CODIGO_EMPRESA")->AsFloat());
    despesa->Q_ViagemDespesa->ParamByName("codigo_fornecedor")->SetAsFloat(Nota("CODIGO_FORNECEDOR")->AsFloat());
    despesa->Q_ViagemDespesa->Open();
    despesa->ShowModal();
  } catch (...) {
    // Rows written before the failure would otherwise stay unseen in the grid; the error still
    // goes on to the caller.
    reabre();
    throw;
  }
  reabre();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AtualizarDistribuicaoFinanceira() {
  // The procedure gets the item's id and reads no value from the screen, so the item is saved
  // first. The grid is reopened afterwards because the rows change in the database, outside the
  // query.
  PreGravaItem(false);
  ExecutaConfirmado("BEGIN KOVRA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC(:SEQUENCIAL_ITEM_ENTRADA, 0, 0, 0, 0); END;",
                    {{"SEQUENCIAL_ITEM_ENTRADA", Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat()}});
  ReabreDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::TabSheet2Show() {
  auto c = NovaConsulta("SELECT NVL(INFORMAR_EQUIPAMENTO_ITEM, 0) FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :C",
                        {{"C", Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  c->Open();
  // The fuel lookup runs only when the note's category asks for the equipment. Fuel quantity and
  // odometer thus appear when both hold: a category that asks for it and a material of the
  // company's fuel family.
  const bool frota = !c->IsEmpty() && c->Fields(0)->AsInteger() == 1 && MaterialFamiliaCombustivel();
  // The service order columns depend on the header alone, whatever the material is.
  const bool os = Nota("EXIGE_OS_MNT_APLICACAO_DIRETA")->AsInteger() == 1;
  cxGridDistribuicao->ColumnByFieldName("QUANTIDADE_COMBUSTIVEL")->SetVisible(frota);
  cxGridDistribuicao->ColumnByFieldName("KM_ATUAL")->SetVisible(frota);
  cxGridDistribuicao->ColumnByFieldName("NUM_OS_SERVICO")->SetVisible(os);
  cxGridDistribuicao->ColumnByFieldName("QUANTIDADE_OS_MANUTENCAO")->SetVisible(os);
}

// Prepares the tab for the current item: captions by the chart of accounts, then the rows and the
// balance, then whether the tab is seen. The queries are opened even when the tab stays hidden, so
// that the tests on Q_Objeto_Custo_Empenho and the value proposed for a new row refer to this item
// and not to the previous one.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::MostraAbaDistribuicao(bool Exigida) {
  // 13
  plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
  // The apportionment table belongs to the unified chart of accounts; outside it the panel is
  // hidden and the same grid column is titled "Empenho" instead of "Conta Contábil".
  Panel5->SetVisible(plano_contas_unificado == 1);
  cxGridDistribuicao->ColumnByFieldName("CODIGO_EMPENHO")->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil"
                                                                                                  : "Empenho");
  // 21
  ReabreDistribuicao();
  ReabreTotalCusto();
  // 22
  const bool visivel = Exigida || Item("APLICACAO_DIRETA")->AsInteger() == 1;
  // The tab appears when the caller requires it or when the item is a direct application; either
  // is enough.
  TabSheet2->SetTabVisible(visivel);
  // The columns are chosen here because the tab may already be the one in front, and they have to
  // suit the new item.
  if (visivel) TabSheet2Show();
}
