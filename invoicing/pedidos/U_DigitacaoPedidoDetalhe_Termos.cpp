// The order editor's commercial terms around the items: the default collection species,
// the species' minimum order value, the Paraguayan table's currency index, the quantity
// negotiated per order and the client's purchase-order number.
#include "OwnTransaction.h"
#include "U_DigitacaoPedidoDetalhe.h"

#include "C_FormKit.h"
#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>
#include <utility>

namespace {

// The currency index of a Paraguayan order's price table, kept for the order being typed.
double IndiceTabelaPreco = 0;

}  // namespace

// Keeps the commercial conditions of the order being typed in step with its items. CriaTermos
// builds the controls, the lookup methods fill terms from the client, his earlier orders or the
// company parameters, and the Valida methods check them when the order is saved or closed. They
// work on the current row of MainTable and share the flags GravandoPedido, FechandoPedido, sair
// and permiteFechar, which they set before returning or calling Abort. Pricing runs item by item:
// AbrePrecoTabela is called first and its result is then read from Q_PPL_TABELA_PRECO, either for
// display or to rewrite the items.
double TF_DigitacaoPedidoDetalhe::IndiceMoedaTabela() { return IndiceTabelaPreco; }

// Finds pnItens by name and casts it without a check, so that panel and Tab_Produto must exist
// before this runs. The controls made here are used by the other methods, which therefore have to
// come later.
void TF_DigitacaoPedidoDetalhe::CriaTermos() {
  auto *barra = static_cast<TWinControl *>(FindComponent("pnItens"));
  gbQtdeNegociadaMixProduto = CreateControl<TGroupBox>(this, barra, "gbQtdeNegociadaMixProduto");
  gbQtdeNegociadaMixProduto->SetCaption("Quantidade Negociada Por Pedido (Mix de Produtos)");
  gbQtdeNegociadaMixProduto->SetBounds(640, 0, 330, 46);
  edtQuantidadePrevista = CreateControl<TDBEdit>(this, gbQtdeNegociadaMixProduto, "edtQuantidadePrevista");
  edtQuantidadePrevista->SetDataSource(Lista->DS_MainTable);
  edtQuantidadePrevista->SetDataField("QUANTIDADE_PREVISTA");
  edtQuantidadePrevista->SetBounds(10, 18, 110, 22);
  edtQuantidadePrevista->OnExit = [this](TComponent *s) { edtQuantidadePrevistaExit(s); };
  btnCalcular = CreateControl<TSpeedButton>(this, gbQtdeNegociadaMixProduto, "btnCalcular");
  btnCalcular->SetCaption("&Calcular");
  btnCalcular->SetBounds(130, 16, 90, 26);
  btnCalcular->OnClick = [this](TComponent *s) {
    // Tests Enabled itself, so a click event that arrives while the button is disabled reprices
    // nothing. AtualizaQuantidadeNegociada is what disables it, for a closed order or one without
    // items.
    if (btnCalcular->Enabled()) btnCalcularClick(s);
  };
  // Starts hidden; AtualizaQuantidadeNegociada decides for each order whether the group applies.
  gbQtdeNegociadaMixProduto->SetVisible(false);

  ckbDistribuicaoRede = CreateControl<TCheckBox>(this, barra, "ckbDistribuicaoRede");
  ckbDistribuicaoRede->SetCaption("Distribuição Rede");
  ckbDistribuicaoRede->SetBounds(980, 2, 190, 18);
  pnlDistribuirPedidoFilho = CreateControl<TPanel>(this, barra, "pnlDistribuirPedidoFilho");
  pnlDistribuirPedidoFilho->SetBounds(976, 22, 200, 22);
  pnlDistribuirPedidoFilho->SetBevelOuter(bvNone);
  ckbDistribuirPedidoFilho = CreateControl<TCheckBox>(this, pnlDistribuirPedidoFilho, "ckbDistribuirPedidoFilho");
  ckbDistribuirPedidoFilho->SetCaption("Dividir em pedidos filhos para o mesmo cliente");
  ckbDistribuirPedidoFilho->SetBounds(4, 2, 196, 18);
  // Hiding the panel hides the check box inside it too, so visibility is switched on the panel
  // alone.
  pnlDistribuirPedidoFilho->SetVisible(false);

  auto *rodape = CreateControl<TPanel>(this, Tab_Produto, "pnlRodapeItens");
  rodape->SetAlign(alBottom);
  rodape->SetHeight(30);
  rodape->SetBevelOuter(bvNone);
  // Both buttons share this helper and differ in name, caption and left edge. Each is 200 wide, so
  // the first covers 4 to 204, the second 208 to 408, and the message panel starts clear of them
  // at 420.
  const auto corte = [this, rodape](const QString &nome, const QString &titulo, int x) {
    auto *b = CreateControl<TSpeedButton>(this, rodape, nome);
    b->SetCaption(titulo);
    b->SetBounds(x, 2, 200, 26);
    return b;
  };
  btnListaCortesProdutos = corte("btnListaCortesProdutos", "Lista de Cortes de Produtos", 4);
  btnCortarProdutoPedido = corte("btnCortarProdutoPedido", "Cortar Produto do Pedido", 208);
  btnListaCortesProdutos->OnClick = [this](TComponent *s) { btnListaCortesProdutosClick(s); };
  btnCortarProdutoPedido->OnClick = [this](TComponent *s) { btnCortarProdutoPedidoClick(s); };
  pnlMensagemGrid = CreateControl<TPanel>(this, rodape, "pnlMensagemGrid");
  pnlMensagemGrid->SetBounds(420, 2, 420, 26);
  pnlMensagemGrid->SetBevelOuter(bvNone);
  pnlMensagemGrid->SetCaption("* Preço unitário venda menor que o preço mínimo permitido");
  pnlMensagemGrid->Font()->SetColor(clRed);
  pnlMensagemGrid->SetVisible(false);
}

// ---- collection species -------------------------------------------------------------------

double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente,
                                                             double codigoCategoria,
                                                             double sequencialCondicaoPagamento) {
  // the client's permitted species, his default first
  auto doCliente = NovaConsulta(
      "SELECT EC.ID_ESPECIE_COBRANCA FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE EC WHERE EC.CODIGO_CLIENTE = :CLIENTE"
      " AND KOVRA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(EC.ID_ESPECIE_COBRANCA, :CONDICAO) = 1\n"
      " ORDER BY NVL(EC.PADRAO, 0) DESC, EC.ID_ESPECIE_COBRANCA");
  // The payment condition filters as well as the client: a species the package does not permit for
  // that condition is dropped, even if it is the client's default.
  doCliente->ParamByName("CLIENTE")->SetAsFloat(codigoCliente);
  doCliente->ParamByName("CONDICAO")->SetAsFloat(sequencialCondicaoPagamento);
  doCliente->Open();
  // Zero stands for "no species" throughout this method.
  double especie = doCliente->IsEmpty() ? 0 : doCliente->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat();
  // The history is consulted only when the client has no permitted species at all. It is narrowed
  // to the same category and company, and the newest creation date wins, with undated orders last.
  if (doCliente->IsEmpty()) {
    // the species of the client's last invoiced order of this category and company
    auto ultimo = NovaConsulta(
        "SELECT P.ID_ESPECIE_COBRANCA FROM KOVRA_VEN.PEDIDO P WHERE P.SITUACAO = 'F' AND P.CODIGO_CLIENTE = :CLIENTE"
        " AND P.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND P.CODIGO_EMPRESA = :EMPRESA\n"
        " ORDER BY P.DATA_CRIACAO DESC NULLS LAST, P.SEQUENCIAL_PEDIDO DESC");
    ultimo->ParamByName("CLIENTE")->SetAsFloat(codigoCliente);
    ultimo->ParamByName("CATEGORIA")->SetAsFloat(codigoCategoria);
    ultimo->ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    ultimo->Open();
    especie = ultimo->IsEmpty() ? 0 : ultimo->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat();
  }
  // With nothing from the client or his history, the company parameter decides. That too can be 0,
  // so callers may receive 0 as "none".
  if (especie != 0) return especie;
  // The qint64 cast keeps the key in plain digits. QString::number on a double keeps six
  // significant digits, so 1234567 would become 1.23457e+06 and match no company.
  return RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(ID_ESPECIE_COBRANCA_PADRAO, 0)", "CODIGO_EMPRESA", {},
                      QString::number(qint64(codigoEmpresa)))
      .toDouble();
}

// A switch per company, read anew at each call; a null parameter counts as off.
bool TF_DigitacaoPedidoDetalhe::BuscaEspecieCobrancaVenda() {
  return RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(BUSCA_ESPECIE_COBRANCA_VENDA, 0)", "CODIGO_EMPRESA", {},
                      MainTable->FieldByName("CODIGO_EMPRESA")->AsString())
             .toInt() != 0;
}

// Writes the species straight into the order without calling Edit, so the order must already be in
// an editing state. The four lookup keys come from the same row and have to be filled in
// beforehand.
void TF_DigitacaoPedidoDetalhe::AssumeEspecieCobrancaPadrao() {
  TQuery *m = MainTable;
  m->FieldByName("ID_ESPECIE_COBRANCA")
      ->SetAsFloat(buscaEspecieCobrancaPadrao(m->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                                              m->FieldByName("CODIGO_CLIENTE")->AsFloat(),
                                              m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat(),
                                              m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat()));
  // Setting the field moves no focus, so the exit handler is called by hand to run what leaving
  // the edit would have run.
  DBEdit11Exit(DBEdit11);
  // Edit and search button are shut together; leaving one open would let the assumed species be
  // replaced by hand.
  Trava(DBEdit11, true);
  B_EspeciePagamento->SetEnabled(false);
}

// Ends in one of three ways: an early return that leaves the flags alone, an Abort that stops the
// save or close, or permiteFechar set to true. Callers must let the Abort exception pass, because
// it is what stops them.
void TF_DigitacaoPedidoDetalhe::ValidaPedidoMinimoEspecie() {
  TQuery *m = MainTable;
  // Reset before the first return, so a count from an earlier check cannot survive into this one.
  qtd_item_expedido = 0;
  // a client with species of his own has no minimum here
  if (especie_pagamento_cliente != 0) return;
  auto q = NovaConsulta(
      "SELECT (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO AND NVL(I.EXPEDIDO, 0) = 1"
      " AND NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0) EXPEDIDOS,\n"
      " (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO) ITENS,\n"
      " (SELECT COUNT(*) FROM KOVRA_FIN.ESPECIE_COBRANCA_REPRES R WHERE R.ID_ESPECIE_COBRANCA = :ESPECIE"
      " AND R.CODIGO_REPRESENTANTE = :REPRESENTANTE) TEM_ESPECIE,\n"
      " (SELECT MAX(NVL(R.PEDIDO_MINIMO, 0)) FROM KOVRA_FIN.ESPECIE_COBRANCA_REPRES R WHERE R.ID_ESPECIE_COBRANCA = :ESPECIE"
      " AND R.CODIGO_REPRESENTANTE = :REPRESENTANTE) PEDIDO_MINIMO FROM DUAL");
  q->ParamByName("PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  q->ParamByName("ESPECIE")->SetAsFloat(m->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
  q->ParamByName("REPRESENTANTE")->SetAsFloat(m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
  q->Open();
  // Counts items marked EXPEDIDO whose dispatched quantity is still zero or null. A single one is
  // enough to waive the minimum below.
  qtd_item_expedido = q->FieldByName("EXPEDIDOS")->AsInteger();
  // Without a species row for the representative, or without items, there is nothing to compare.
  // With 5 items, no species row and 2 such marked items the method goes on, but the value test
  // also needs a count of 0, so it only reaches permiteFechar.
  if ((q->FieldByName("TEM_ESPECIE")->AsInteger() == 0 || q->FieldByName("ITENS")->AsInteger() == 0) &&
      qtd_item_expedido == 0)
    return;
  const double minimo = q->FieldByName("PEDIDO_MINIMO")->AsFloat();
  // Closed and reopened so that the total is read again for this order; an open query would keep
  // the rows it fetched before.
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_Peso->Open();
  // The comparison is strict: with a minimum of 500.00, a total of 499.99 is stopped and 500.00
  // passes. Outside a save or close the shortfall raises no message.
  if (minimo > Q_Peso->FieldByName("VALOR_TOTAL")->AsFloat() && qtd_item_expedido == 0 &&
      (GravandoPedido || FechandoPedido)) {
    const QString texto = "O Valor do pedido está abaixo do valor mínimo ( " + FormatFloat("##,###,##0.00", minimo) +
                          " ) para a Espécie Pagamento ( " + m->FieldByName("ID_ESPECIE_COBRANCA")->AsString() + " )!";
    // When the user is not leaving the screen there is no choice to offer. The flags are cleared
    // before Abort because nothing after it runs, and a flag left true would make the next action
    // look like a save or close in progress.
    if (!sair) {
      MessageDlg(texto, mtError, {mbOK});
      GravandoPedido = permiteFechar = FechandoPedido = false;
      Abort();
    }
    // OK means keep typing, so sair is cleared as well and the exit is called off. Cancel, or
    // closing the dialog, goes on to the deletion below.
    if (MessageDlg(texto + "\rDeseja continuar digitando o pedido?", mtError, {mbOK, mbCancel}) == mrOk) {
      GravandoPedido = sair = permiteFechar = FechandoPedido = false;
      Abort();
    }
    // leaving without reaching the minimum empties the order of its items
    TDatabase *db = m->Database();
    // Begun only after the dialog has been answered, so no transaction of this method waits on the
    // user.
    TOwnTransaction transacao(db);
    auto exclui = NovaConsulta("DELETE FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    exclui->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    // Only the item rows go; the order's own row is not touched by this statement.
    exclui->ExecSQL();
    transacao.Commit();
    FechandoPedido = false;
    // the clerk has chosen to leave: the screen asks nothing more as it closes
    exibeMensagem = false;
  }
  // the calling save or close writes the order itself
  permiteFechar = true;
}

// Refreshes the value that IndiceMoedaTabela returns. For a company with another country code it
// returns at once and the earlier value stays. The value lives at file level, so all instances of
// the form share it.
void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar() {
  if (RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toString() != "5860") return;
  // The inner join requires the table's index to exist in INDICE. A table without an index, or
  // with an unknown one, gives no row and so a value of 0.
  auto q = NovaConsulta("SELECT T.CODIGO_INDICE FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_FIN.INDICE I"
                        " ON I.CODIGO_INDICE = T.CODIGO_INDICE WHERE T.NUMERO_TABELA = :NUMERO AND T.CODIGO_EMPRESA = :EMPRESA");
  q->ParamByName("NUMERO")->SetAsFloat(MainTable->FieldByName("NUMERO_TABELA")->AsFloat());
  q->ParamByName("EMPRESA")->SetAsFloat(Lista->EmpresaSelecionada());
  q->Open();
  IndiceTabelaPreco = q->IsEmpty() ? 0 : q->FieldByName("CODIGO_INDICE")->AsFloat();
}

// ---- quantity negotiated per order ---------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::AtualizaQuantidadeNegociada() {
  TQuery *m = MainTable;
  // An order that derives from another one never shows the group, whatever the list's setting.
  const bool mostra = m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull() && Lista->vExibirQtdeNegociadaMixProduto;
  gbQtdeNegociadaMixProduto->SetVisible(mostra);
  const bool fechado = m->FieldByName("FECHADO")->AsInteger() == 1;
  if (mostra) {
    // A negotiated quantity of zero or null leaves the flag false; only a positive one satisfies
    // it.
    QuantidadePrevista_OK = m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat() > 0;
    edtQuantidadePrevista->SetReadOnly(fechado);
    edtQuantidadePrevista->SetColor(fechado ? clBtnFace : clWindow);
    // Repricing needs an open order with at least one item, counted through QuantidadeItensPedido
    // rather than from the grid.
    btnCalcular->SetEnabled(!fechado && QuantidadeItensPedido(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()) > 0);
  } else {
    // Where no quantity is negotiated the condition counts as met, so the flag cannot hold back an
    // order that has no such field on screen.
    QuantidadePrevista_OK = true;
  }
  MostraPedidoAberto(!fechado);
}

void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(TComponent *) {
  // Nothing is recalculated while the user is leaving, which also avoids putting the order back
  // into edit mode on the way out.
  if (!Lista->vExibirQtdeNegociadaMixProduto || sair) return;
  TQuery *m = MainTable;
  if (!Editando()) m->Edit();
  // what the items shown now still lack, in whole units (halves to even); the list's own
  // figure was read before the items typed on this screen
  TQuery *i = Q_Item_Pedido;
  // TOTAL_QUANTIDADE_ITEM is read from whichever item row is current and used as the total of the
  // whole order. A closed or empty item query counts as 0.
  const double itens = i->Active() && !i->IsEmpty() ? i->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat() : 0;
  // With 100 negotiated and 60.5 in items the total rounds to 60 and 40 remain; with 61.5 it
  // rounds to 62 and 38 remain.
  const double restante = m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat() - std::nearbyint(itens);
  // Never negative: 50 negotiated against 60 in items would give -10 and is stored as 0, which
  // btnCalcularClick reads as "quantity reached".
  m->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(restante < 0 ? 0 : restante);
  QuantidadePrevista_OK = m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat() > 0;
  IniciaItensAutomatico();
  // The minimum prices depend on the negotiated quantity, so the grid's figures are worked out
  // again once the new one is in the field.
  AtualizaPrecoMinimoGrade();
}

// ---- the client's purchase order -----------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::ValidaPedidoClienteEntrega() {
  // Applies only where the setting is exactly 1; otherwise it leaves the closing flags as they
  // are.
  if (vExigeInfPedidoCompraXML != 1) return;
  // An order with no items yet may be left without the number.
  if (!RetornaCampo("KOVRA_VEN.ITEM_PEDIDO", "COUNT(*)", "SEQUENCIAL_PEDIDO", {},
                    MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsString())
           .toInt())
    return;
  // a value typed into the edit reaches the field as the focus moves on
  if (ActiveControl() == DBEdit_PedidoCliente) SelectNext(DBEdit_PedidoCliente, true, true);
  // Read only after the focus has moved, or a number just typed would still look empty here.
  const QString pedido = MainTable->FieldByName("PEDIDO_CLIENTE")->AsString().trimmed();
  // Spaces alone and the exact text S/N count as not informed. A real number sets sair and
  // permiteFechar, so passing this check also lets the screen go.
  if (!pedido.isEmpty() && pedido != "S/N") {
    sair = permiteFechar = true;
    return;
  }
  MessageDlg("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!", mtError, {mbOK});
  // Cleared before Abort, which raises an exception and leaves the method; the order stays open
  // for the number to be typed.
  GravandoPedido = sair = permiteFechar = false;
  Abort();
}

// ---- discounts -------------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos() {
  // Decides which discounts the order may carry, writes the fixed ones into it and shows or locks
  // their edits. Later rules override earlier ones, so the order of the blocks matters.
  TQuery *m = MainTable;
  // Starting from DUAL with left joins returns one row even when the representative or client is
  // not found; their permissions then come out as 0.
  auto q = NovaConsulta(
      "SELECT NVL(R.DESCONTO_PROMOCIONAL, 0) AGENTE_PROMOCIONAL, NVL(R.DESCONTO_CONCEDIDO, 0) AGENTE_FINANCEIRO,"
      " NVL(R.DESCONTO_ESPECIAL, 0) AGENTE_ESPECIAL,\n"
      " NVL(C.PERMITIR_DESCONTO_ESPECIAL, 0) CLIENTE_PERMITE_ESPECIAL, C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,\n"
      " KOVRA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL(:E, :R, :C, :S, :P) VALOR_DESCONTO_PROMOCIONAL,\n"
      " KOVRA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL_ATE(:E, :R, :C, :S, :P) DESCONTO_PROMOCIONAL_ATE,\n"
      " KOVRA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL(:E, :R, :C, :S, :P) VALOR_DESCONTO_ESPECIAL,\n"
      " KOVRA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL_ATE(:E, :R, :C, :S, :P) DESCONTO_ESPECIAL_ATE,\n"
      " KOVRA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO(:E, :R, :C, :S, :P) DESCONTO_FINANCEIRO,\n"
      " KOVRA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO_ATE(:E, :R, :C, :S, :P) DESCONTO_FINANCEIRO_ATE,\n"
      " (SELECT MAX(G.DESCONTO_SUFRAMA) FROM KOVRA_VEN.ITEM_GRUPO_ICMS G WHERE G.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"
      " AND G.DESTINO = UF.CODIGO_REGIAO_UF) ALIQUOTA_SUFRAMA\n"
      "  FROM DUAL LEFT JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = :R\n"
      "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :C\n"
      "  LEFT JOIN KOVRA_MAT.ESTADO UF ON UF.UF = C.UF");
  q->ParamByName("E")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->ParamByName("R")->SetAsFloat(m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
  q->ParamByName("C")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
  q->ParamByName("S")->SetAsFloat(m->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
  q->ParamByName("P")->SetAsFloat(m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat());
  q->ParamByName("CATEGORIA")->SetAsFloat(m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat());
  q->Open();
  const auto v = [&](const char *c) { return q->FieldByName(c)->AsFloat(); };
  // The three limits are stored before the early return below, so they are refreshed even when the
  // tab ends up hidden.
  promocional_ate = v("DESCONTO_PROMOCIONAL_ATE");
  especial_ate = v("DESCONTO_ESPECIAL_ATE");
  financeiro_ate = v("DESCONTO_FINANCEIRO_ATE");
  // Needs a registration number and a validity date not earlier than the issue date. Only the
  // dates are compared: an order issued at 18:00 on the last valid day still qualifies.
  const bool suframa = !q->FieldByName("SUFRAMA")->AsString().trimmed().isEmpty() &&
                       !q->FieldByName("DATA_VALIDADE_SUFRAMA")->IsNull() &&
                       q->FieldByName("DATA_VALIDADE_SUFRAMA")->AsDateTime().date() >=
                           m->FieldByName("DATA_EMISSAO")->AsDateTime().date();
  const bool promocional = v("AGENTE_PROMOCIONAL") == 1, financeiro = v("AGENTE_FINANCEIRO") == 1;
  // The special discount needs both sides: the client must accept it and the representative must
  // be allowed to grant it.
  const bool especial = v("CLIENTE_PERMITE_ESPECIAL") == 1 && v("AGENTE_ESPECIAL") == 1;
  // With no discount of any kind the tab is hidden and the method leaves without changing the
  // discount fields of the order.
  if (!promocional && v("VALOR_DESCONTO_PROMOCIONAL") <= 0 && !financeiro && v("DESCONTO_FINANCEIRO") <= 0 &&
      !suframa && !especial) {
    TabSheet1->SetTabVisible(false);
    return;
  }
  TabSheet1->SetTabVisible(true);
  // an invoiced order keeps the discounts it was invoiced with
  const bool faturado = m->FieldByName("SITUACAO")->AsString() == "F";
  // All discount writes go through here, so the rule for invoiced orders is kept in one place.
  // Edit is called at the first write only if the order is not being edited yet.
  const auto define = [&](const char *campo, double valor) {
    if (faturado) return;
    if (!Editando()) m->Edit();
    m->FieldByName(campo)->SetAsFloat(valor);
  };
  const auto mostra = [](std::initializer_list<TControl *> controles, bool visivel) {
    for (TControl *c : controles) c->SetVisible(visivel);
  };
  Label34->SetVisible(false);
  // The rate comes from the category and the client's region, so the edit is shown but closed to
  // typing.
  if (suframa) {
    mostra({lblDescontoPromocional, DBEdit2, lblPorcentoPromocional}, true);
    DBEdit2->SetEnabled(false);
    Label34->SetVisible(true);
    define("DESCONTO_PROMOCIONAL", v("ALIQUOTA_SUFRAMA"));
  } else if (!promocional) {
    // Without permission the field is zeroed as well as hidden; hiding alone would leave an
    // earlier discount in the order unseen.
    mostra({lblDescontoPromocional, DBEdit2, lblPorcentoPromocional}, false);
    define("DESCONTO_PROMOCIONAL", 0);
  } else {
    mostra({lblDescontoPromocional, DBEdit2, lblPorcentoPromocional}, true);
    DBEdit2->SetEnabled(true);
  }
  // A positive discount from the package has the last word. With a SUFRAMA rate of 7 and a
  // promotional value of 3 the field is set to 7 and then to 3, and the edit stays locked.
  if (v("VALOR_DESCONTO_PROMOCIONAL") > 0) {
    define("DESCONTO_PROMOCIONAL", v("VALOR_DESCONTO_PROMOCIONAL"));
    mostra({lblDescontoPromocional, DBEdit2, lblPorcentoPromocional}, true);
    DBEdit2->SetEnabled(false);
  }
  // The financial and special discounts follow one rule, so they are listed as data; permitido is
  // the representative's or client's permission, valor the package's figure.
  const struct {
    bool permitido;
    double valor;
    const char *campo;
    TLabel *titulo, *porcento;
    TDBEdit *edit;
  } outros[] = {{financeiro, v("DESCONTO_FINANCEIRO"), "DESCONTO_DUPLICATA", lblDescontoFinanceiro,
                 lblPorcentoFinanceiro, DBEdit8},
                {especial, v("VALOR_DESCONTO_ESPECIAL"), "DESCONTO_ESPECIAL", lblDescontoEspecial, lblPorcentoEspecial,
                 DBEdit7}};
  for (const auto &d : outros) {
    mostra({d.titulo, d.edit, d.porcento}, d.permitido);
    // Zeroing comes first so that a package value can replace it: not permitted but with a value
    // of 2, the field goes to 0, then 2, and is shown locked.
    if (!d.permitido) define(d.campo, 0);
    if (d.valor > 0) {
      define(d.campo, d.valor);
      mostra({d.titulo, d.edit, d.porcento}, true);
      d.edit->SetEnabled(false);
    }
  }
}

// ---- the items' minimum prices and the repricing for the negotiated quantity -----------------

void TF_DigitacaoPedidoDetalhe::AtualizaPrecoMinimoGrade() {
  // Rebuilds precoMinimoGrade, which maps each item's key to its minimum price as formatted text.
  // It walks the item query itself, so it first takes care not to disturb the grid or the current
  // row.
  TQuery *m = MainTable, *i = Q_Item_Pedido;
  // Returns before the map is cleared, so a closed order keeps whatever prices were there.
  if (m->FieldByName("FECHADO")->AsInteger() > 0) return;
  if (m->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsInteger() > 0) pnlMensagemGrid->SetVisible(false);
  // Cleared ahead of the checks below: when the items cannot be walked the map is left empty
  // instead of holding prices for an earlier quantity.
  precoMinimoGrade.clear();
  // walking the items would post one being typed
  if (!i->Active() || i->IsEmpty() || i->State() != dsBrowse) return;
  const TBookmark marca = i->GetBookmark();
  // Without this the grid would follow the cursor and redraw at each step of the walk.
  i->DisableControls();
  // the walk comes back to the current item, whose buttons stay as they are
  struct Rolagem {
    TDataSet *itens;
    TDataSetNotifyEvent evento;
    // Restoring the handler in the destructor covers exceptions too, and happens after the
    // bookmark jump, so that jump does not fire it either.
    ~Rolagem() { itens->AfterScroll = std::move(evento); }
  } rolagem{i, std::exchange(i->AfterScroll, nullptr)};
  for (i->First(); !i->Eof(); i->Next()) {
    const double total = i->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat();
    const double prevista = m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat();
    // With negotiation on, the larger figure counts: 100 negotiated with 60 in items prices at
    // 100, with 120 in items at 120. With it off, each item is priced by its own quantity.
    const double quantidade = Lista->vExibirQtdeNegociadaMixProduto ? (prevista >= total ? prevista : total)
                                                                     : i->FieldByName("QUANTIDADE_ITEM_FATOR")->AsFloat();
    // An item may carry its own price table; only a null one falls back to the order's.
    const double tabela = i->FieldByName("SEQUENCIAL_TABELA_PRECO")->IsNull()
                              ? m->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat()
                              : i->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat();
    // The arguments are nearly all doubles matched by position, so two of them swapped would still
    // compile and price the wrong thing.
    AbrePrecoTabela(m->FieldByName("DATA_EMISSAO")->AsDateTime(), i->FieldByName("ID_CAMPANHA_FIFO")->AsFloat(),
                    i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat(), quantidade, 0,
                    m->FieldByName("ID_SECAO_COMERCIAL")->AsFloat(), m->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat(),
                    m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat(),
                    m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsFloat(), i->FieldByName("SEQUENCIAL_LINHA")->AsFloat(),
                    m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat(),
                    m->FieldByName("CODIGO_CLIENTE")->AsFloat(), m->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                    i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat(), tabela);
    // An item with no price row is entered as zero rather than left out, so every item walked has
    // an entry.
    precoMinimoGrade.insert(qint64(i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat()),
                            FormatFloat("###,##0.0000", Q_PPL_TABELA_PRECO->IsEmpty()
                                                            ? 0
                                                            : Q_PPL_TABELA_PRECO->FieldByName("PRECO_MINIMO")->AsFloat()));
  }
  // The cursor returns before the controls are enabled again, so the grid reappears on the row the
  // user left.
  i->GotoBookmark(marca);
  i->EnableControls();
}

// Settles the order's own row first, then reprices the stored items and finally reloads them.
// Raising Abort at the question leaves everything as it was.
void TF_DigitacaoPedidoDetalhe::btnCalcularClick(TComponent *) {
  TQuery *m = MainTable, *i = Q_Item_Pedido;
  // Saves the order or drops its changes, as alterarPedido answers, and opens it for editing again
  // so that the assignments that follow are possible.
  const auto gravaOuCancela = [&] {
    if (alterarPedido()) Grava();
    else m->Cancel();
    m->Edit();
  };
  // With 100 negotiated and 80 in items, Yes lowers the negotiated quantity to 80 and the
  // remainder to 0; any other answer stops here.
  if (m->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat() > 0) {
    if (MessageDlg("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista "
                   "e prosseguir?\r(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista).",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      Abort();
    if (Editando()) {
      modifica_item = true;
      gravaOuCancela();
      // Assigned after gravaOuCancela, because a Cancel inside it would throw the new quantity
      // away. The second call further down settles this change.
      m->FieldByName("QUANTIDADE_PREVISTA")
          ->SetAsFloat(std::nearbyint(i->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat()));
      m->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(0);
    }
  }
  if (Editando()) {
    modifica_item = false;
    gravaOuCancela();
  }
  if (cxGridItens->CanFocus()) SetActiveControl(cxGridItens);
  // Unsaved item changes are dropped, so the walk below does not start from values that were never
  // stored.
  if (i->UpdatesPending()) i->CancelUpdates();
  // every item at its minimum price for the quantity the order reaches; one transaction
  TDatabase *db = m->Database();
  TOwnTransaction transacao(db);
  try {
    // The minimum price becomes both the selling price and the recorded minimum, so a price typed
    // by hand on an item is replaced.
    auto atualiza = NovaConsulta(
        "UPDATE KOVRA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = :PRECO_MINIMO, PESO_MINIMO_NEGOCIADO = :PESO_MINIMO,"
        " VALOR_UNITARIO_TABELA = :PRECO_MINIMO_TABELA, VALOR_UNITARIO_MINIMO = :PRECO_MINIMO"
        " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM");
    for (i->First(); !i->Eof(); i->Next()) {
      // Prices by the total actually in the items, not by the negotiated quantity as the grid's
      // figures may be. The company is the one selected in the list.
      AbrePrecoTabela(m->FieldByName("DATA_EMISSAO")->AsDateTime(), i->FieldByName("ID_CAMPANHA_FIFO")->AsFloat(),
                      i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat(),
                      i->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat(), 0,
                      m->FieldByName("ID_SECAO_COMERCIAL")->AsFloat(), m->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat(),
                      m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat(),
                      m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsFloat(), i->FieldByName("SEQUENCIAL_LINHA")->AsFloat(),
                      m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat(),
                      m->FieldByName("CODIGO_CLIENTE")->AsFloat(),
                      Lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                      i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat(),
                      i->FieldByName("SEQUENCIAL_TABELA_PRECO")->IsNull()
                          ? m->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat()
                          : i->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat());
      TQuery *p = Q_PPL_TABELA_PRECO;
      // An item with no price row or no positive minimum keeps its present values; updating it
      // would set its selling price to zero.
      if (p->IsEmpty() || p->FieldByName("PRECO_MINIMO")->AsFloat() <= 0) continue;
      atualiza->ParamByName("PRECO_MINIMO")->SetAsFloat(p->FieldByName("PRECO_MINIMO")->AsFloat());
      // Passed as a Value so that a null stays null; SetAsFloat would store it as 0.
      atualiza->ParamByName("PESO_MINIMO")->SetValue(p->FieldByName("PESO_MINIMO_NEGOCIADO")->Value());
      atualiza->ParamByName("PRECO_MINIMO_TABELA")->SetValue(p->FieldByName("PRECO_MINIMO_TABELA")->Value());
      atualiza->ParamByName("ITEM")->SetAsFloat(i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
      atualiza->ExecSQL();
    }
    transacao.Commit();
  } catch (...) {
    transacao.Rollback();
    // The items are read again after the rollback so the grid shows what is stored, and the same
    // exception then goes on to the caller.
    AbreItens();
    throw;
  }
  // The updates went straight to the database, past the item query, which would otherwise go on
  // showing the old prices.
  AbreItens();
}

// Once items exist, the fields and buttons that settle the order's parties are closed, since
// client and representative both enter into the item prices. Run it again after the number of
// items changes between none and some.
void TF_DigitacaoPedidoDetalhe::TravaPartes() {
  const bool comItens = QuantidadeItensPedido(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()) > 0;
  for (TDBEdit *e : {DBEdit1, DBEdit4}) Trava(e, comItens);
  B_Cliente->SetEnabled(!comItens);
  // With no items the button opens unless the filter is E; under that filter AgentePodeMudar
  // decides.
  b_representante->SetEnabled(!comItens && (vFiltro_digitacao_pedido != "E" || AgentePodeMudar()));
  if (comItens) realiza_consulta = 0;
}
