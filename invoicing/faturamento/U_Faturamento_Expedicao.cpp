// The expedition tab of the invoicing screen: one approved order called up by
// number, its items shipped without the barcode reader, and the expedition
// concluded.
#include <Dialogs.h>

#include "U_Datamodule_Library.h"
#include "U_EditorPedidoExpedicao.h"
#include "U_Faturamento.h"
#include "U_KOVRA.h"

#include <algorithm>

namespace {

// The order is found by SEQUENCIAL_PEDIDO together with the company, so a number belonging to
// another company returns no row. Both LEFT JOINs keep an order that has no category or
// representative on file; its texts just come back null. QUANTIA_ITENS and COUNT_EXPEDIDO count
// the items and the shipped items, and the search compares the two to tell a fully shipped order
// from a partly shipped one.
const char *const SQL_PedidoExpedicao =
    "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.DATA_EMISSAO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.CODIGO_EMPRESA,\r\n"
    "       C.DESCRICAO DESCRICAO_CATEGORIA, P.CODIGO_CLIENTE,\r\n"
    "       SUBSTR(KOVRA_VEN.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE, 'R'), 1, 60) NOME_CLIENTE,\r\n"
    "       P.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, P.SITUACAO,\r\n"
    "       P.SEQUENCIAL_ROMANEIO, P.EXPEDIDO, 0 SELECIONA,\r\n"
    "       (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) "
    "QUANTIA_ITENS,\r\n"
    "       (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\r\n"
    "           AND I.EXPEDIDO = 1) COUNT_EXPEDIDO\r\n"
    "  FROM KOVRA_VEN.PEDIDO P\r\n"
    "  LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\r\n"
    "  LEFT JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\r\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Units and weight both ways: a unit item carries its weight through the
// product's net weight, a weight item its units.
const char *const SQL_ItemPedidoExpedicao =
    "SELECT V.*, ROUND(V.QUANTIDADE_PESO * V.PRECO_UNITARIO, 2) VALOR_ITEM_PEDIDO_FECHAMENTO\r\n"
    "  FROM (SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO,\r\n"
    "               COALESCE(IP.PRECO_UNITARIO, 0) PRECO_UNITARIO,\r\n"
    "               CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN IP.QUANTIDADE\r\n"
    "                    ELSE IP.QUANTIDADE / NULLIF(PR.PESO_LIQUIDO, 0) END QUANTIDADE_UND_PEDIDO,\r\n"
    "               CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN IP.QUANTIDADE * PR.PESO_LIQUIDO\r\n"
    "                    ELSE IP.QUANTIDADE END QUANTIDADE_PESO_PEDIDO,\r\n"
    "               CASE WHEN COALESCE(IP.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN IP.QUANTIDADE_EXPEDIDO\r\n"
    "                    WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN IP.QUANTIDADE\r\n"
    "                    ELSE IP.QUANTIDADE / NULLIF(PR.PESO_LIQUIDO, 0) END QUANTIDADE_EXPEDIDO,\r\n"
    "               CASE WHEN COALESCE(IP.QUANTIDADE_PESO, 0) <> 0 THEN IP.QUANTIDADE_PESO\r\n"
    "                    WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN IP.QUANTIDADE * PR.PESO_LIQUIDO\r\n"
    "                    ELSE IP.QUANTIDADE END QUANTIDADE_PESO\r\n"
    "          FROM KOVRA_VEN.ITEM_PEDIDO IP\r\n"
    "          JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\r\n"
    "          JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\r\n"
    "         WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND IP.MODO_EMBARQUE = 'B'\r\n"
    "           AND P.SITUACAO = 'A') V\r\n"
    " ORDER BY V.SEQUENCIAL_ITEM_PEDIDO";

}  // namespace

// Builds the tab in code: queries and data sources first, because the texts and the grid bind to
// them, and the event handlers last, once the controls they use exist.
void TF_Faturamento::CriaAbaExpedicao() {
  Q_Pedido = NovaQuery("Q_Pedido", SQL_PedidoExpedicao);
  // Shipped figures fall back to the ordered ones while they are null or zero. With a net weight
  // of 2.5, a 'U' item of 10 shows 10 units and 25 of weight, and an item of any other unit type
  // with 30 shows 12 units. A zero net weight gives null units for such an item instead of a
  // division error. Only items with MODO_EMBARQUE 'B' of an order in SITUACAO 'A' are listed, so
  // the grid can hold fewer rows than QUANTIA_ITENS counts.
  Q_Item_Pedido = NovaQuery("Q_Item_Pedido", SQL_ItemPedidoExpedicao);
  DS_Pedido = new TDataSource(this);
  DS_Pedido->SetDataSet(Q_Pedido);
  DS_Item_Pedido = new TDataSource(this);
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);

  edtPedidoExpedicao = CreateControl<TEdit>(this, tbsExpedicao, "edtPedidoExpedicao");
  edtPedidoExpedicao->SetBounds(8, 8, 160, 23);
  auto botao = [this](const char *nome, const char *titulo, const char *dica, int left) {
    auto *b = CreateControl<TButton>(this, tbsExpedicao, nome);
    b->SetCaption(QString::fromUtf8(titulo));
    b->SetHint(QString::fromUtf8(dica));
    b->SetShowHint(true);
    b->SetBounds(left, 6, 150, 27);
    return b;
  };
  btnLocalizaPedidos = botao("btnLocalizaPedidos", "&Localizar", "Localizar o pedido", 176);
  btnConcluirExpedicao =
      botao("btnConcluirExpedicao", "&Concluir Expedição", "Concluir Expedição do Pedido", 334);
  btnEditarPedido = botao("btnEditarPedido", "&Editar Pedido", "Realizar alterações no pedido selecionado", 492);
  struct TTexto {
    const char *titulo, *campo;
    int left, largura;
  };
  // Each left edge is the previous one plus its width and a gap of 8, as in 106 + 200 + 8 = 314.
  // The field name also builds the control names, lblDATA_EMISSAO and dbtDATA_EMISSAO for the
  // first entry, so a field can appear here only once if names are to stay unique.
  static const TTexto textos[] = {{"Data", "DATA_EMISSAO", 8, 90},
                                  {"Categoria", "DESCRICAO_CATEGORIA", 106, 200},
                                  {"Cliente", "NOME_CLIENTE", 314, 280},
                                  {"Agente Vendas", "RAZAO_SOCIAL_REPRESENTANTE", 602, 260}};
  for (const TTexto &t : textos) {
    auto *rotulo = CreateControl<TLabel>(this, tbsExpedicao, QString("lbl") + t.campo);
    rotulo->SetCaption(QString::fromUtf8(t.titulo));
    rotulo->SetBounds(t.left, 40, t.largura, 15);
    auto *texto = CreateControl<TDBText>(this, tbsExpedicao, QString("dbt") + t.campo);
    texto->SetDataSource(DS_Pedido);
    texto->SetDataField(t.campo);
    texto->SetBounds(t.left, 56, t.largura, 17);
  }
  viewPedidoExpedicao = CreateControl<TcxGridDBTableView>(this, tbsExpedicao, "viewPedidoExpedicao");
  viewPedidoExpedicao->SetBounds(8, 80, 900, 380);
  viewPedidoExpedicao->SetDataSource(DS_Item_Pedido);
  viewPedidoExpedicao->CreateColumn("viewPedidoExpedicaoCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto", 70);
  viewPedidoExpedicao->CreateColumn("viewPedidoExpedicaoDESCRICAO", "DESCRICAO", "Descrição", 300);
  viewPedidoExpedicao->CreateColumn("viewPedidoExpedicaoQUANTIDADE_PESO_PEDIDO", "QUANTIDADE_PESO_PEDIDO",
                                    "Vendido Peso", 100);
  viewPedidoExpedicao->CreateColumn("viewPedidoExpedicaoQUANTIDADE_UND_PEDIDO", "QUANTIDADE_UND_PEDIDO",
                                    "Vendido Quantidade", 110);
  // The one column whose pointer is kept, because btnEditarPedidoClick looks it up again to place
  // the cursor.
  viewPedidoExpedicaoQUANTIDADE_EXPEDIDO = viewPedidoExpedicao->CreateColumn(
      "viewPedidoExpedicaoQUANTIDADE_EXPEDIDO", "QUANTIDADE_EXPEDIDO", "Expedido Quantidade", 110);
  viewPedidoExpedicao->CreateColumn("viewPedidoExpedicaoQUANTIDADE_PESO", "QUANTIDADE_PESO", "Expedido Peso", 100);

  edtPedidoExpedicao->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_RETURN) btnLocalizaPedidosClick(s);
  };
  btnLocalizaPedidos->OnClick = [this](TComponent *s) { btnLocalizaPedidosClick(s); };
  btnConcluirExpedicao->OnClick = [this](TComponent *s) { btnConcluirExpedicaoClick(s); };
  btnEditarPedido->OnClick = [this](TComponent *s) { btnEditarPedidoClick(s); };
  // Ties the items to the order: when Q_Pedido moves to a row, the item query is reopened for it,
  // so the search itself never opens Q_Item_Pedido.
  Q_Pedido->AfterScroll = [this](TDataSet *) { Q_PedidoAfterScroll(); };
}

void TF_Faturamento::Q_PedidoAfterScroll() {
  // The query is closed before its parameter changes, and the reopening fetches the rows of the
  // new order.
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_Item_Pedido->Open();
}

void TF_Faturamento::btnEditarPedidoClick(TComponent *) {
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return;
  // Only the date is passed on; the time of day is reset to midnight.
  const QDateTime emissao(Q_Pedido->FieldByName("DATA_EMISSAO")->AsDateTime().date(), QTime(0, 0));
  if (!EditaPedidoExpedicao(this, {Q_Pedido->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                                   Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), emissao,
                                   Q_Pedido->FieldByName("NUMERO_PEDIDO")->AsString()}))
    return;
  // Runs the whole search again so that the order and its items are reread after the edit. It
  // starts from the number in the edit box and can ask its question about a shipped order once
  // more.
  btnLocalizaPedidosClick(btnLocalizaPedidos);
  // the clerk goes on with the quantities shipped
  if (viewPedidoExpedicao->CanFocus()) SetActiveControl(viewPedidoExpedicao);
  // The selected index counts visible columns only, so the position is looked up rather than
  // fixed. With all columns visible in the order of creation it is 4; if the column is hidden, the
  // selection stays as it was.
  const auto &colunas = viewPedidoExpedicao->VisibleColumns();
  const auto quantidade = std::find(colunas.begin(), colunas.end(), viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
  if (quantidade != colunas.end()) viewPedidoExpedicao->SetSelectedIndex(int(quantidade - colunas.begin()));
}

// With Q_Pedido closed, the edit and conclude buttons return at their first check.
void TF_Faturamento::FechaPedidoExpedicao() {
  Q_Item_Pedido->Close();
  Q_Pedido->Close();
}

void TF_Faturamento::btnLocalizaPedidosClick(TComponent *) {
  // Shared exit for a refused search: warn, close both queries so that no refused order stays on
  // screen, and return to the number for another try.
  auto recusa = [this](const QString &mensagem) {
    MessageDlg(mensagem, mtWarning, {mbOK});
    FechaPedidoExpedicao();
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
  };
  const QString numero = Trim(edtPedidoExpedicao->Text());
  bool numerico = false;
  const double pedido = numero.toDouble(&numerico);
  if (numero.isEmpty()) return recusa("Informe o número do pedido!");
  Q_Pedido->Close();
  Q_Pedido->ParamByName("CODIGO_EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
  // Text that is not a number, such as "12A", searches for -1, so it ends in the not found message
  // when no order has that key, not in a conversion error.
  Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(numerico ? pedido : -1);
  Q_Pedido->Open();
  if (Q_Pedido->IsEmpty()) return recusa("Pedido não encontrado!");
  const QString situacao = Q_Pedido->FieldByName("SITUACAO")->AsString();
  if (Q_Pedido->FieldByName("EXPEDIDO")->AsInteger() == 1) {
    if (situacao == "F") return recusa("Pedido já faturado. Nenhuma alteração será permitida.");
    if (situacao != "A") return recusa("Pedido deve estar com situação \"Aprovado\".");
    // The question comes up only when the counts match: 5 of 5 items shipped asks, 3 of 5 goes
    // straight to the grid. Answering no closes the order without a warning.
    if (Q_Pedido->FieldByName("QUANTIA_ITENS")->AsInteger() == Q_Pedido->FieldByName("COUNT_EXPEDIDO")->AsInteger() &&
        MessageDlg("Pedido já foi expedido. Deseja alterar os dados de expedição?", mtConfirmation,
                   {mbYes, mbNo}) != mrYes) {
      FechaPedidoExpedicao();
      if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
      return;
    }
  } else if (situacao != "A") {
    return recusa("Pedido deve estar com situação \"Aprovado\".");
  }
  if (viewPedidoExpedicao->CanFocus()) viewPedidoExpedicao->SetFocus();
}

void TF_Faturamento::btnConcluirExpedicaoClick(TComponent *) {
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return;
  if (MessageDlg("Deseja concluir a expedição do pedido?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TDatabase *banco = DataModule_Library->Database1;
  try {
    // Marks the items by order alone, whatever their MODO_EMBARQUE, so COUNT_EXPEDIDO equals
    // QUANTIA_ITENS at the next search. No quantities are written here.
    auto conclui = ConsultaFaturamento(
        "UPDATE KOVRA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    conclui->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    conclui->ExecSQL();
    if (banco->InTransaction()) banco->Commit();
  } catch (...) {
    // Undoes an open transaction and passes the error on, so the refresh and the clearing below
    // are skipped and the order stays on screen.
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
  // Reached only after the update has gone through. Q_Pedido is still open during both refresh
  // calls and is closed after them, leaving the tab empty for the next number.
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  FechaPedidoExpedicao();
  edtPedidoExpedicao->SetText("");
  if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
}
