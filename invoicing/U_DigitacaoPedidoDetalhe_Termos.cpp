// The order editor's commercial terms around the items: the default collection species,
// the species' minimum order value, the Paraguayan table's currency index, the quantity
// negotiated per order and the client's purchase-order number.
#include "U_DigitacaoPedidoDetalhe.h"

#include "C_FormKit.h"
#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>

namespace {

// The currency index of a Paraguayan order's price table, kept for the order being typed.
double IndiceTabelaPreco = 0;

}  // namespace

// The index is held at file level, not in the form, so it is shared by every instance of this
// form. It starts at 0 and changes only when ValidaIndiceDolar gets past its country test.
double TF_DigitacaoPedidoDetalhe::IndiceMoedaTabela() { return IndiceTabelaPreco; }

// The parent panel is looked up by name and the edit takes its data source from Lista, so both
// must exist before this runs. The box starts hidden; AtualizaQuantidadeNegociada decides for each
// order whether it shows.
void TF_DigitacaoPedidoDetalhe::CriaTermos() {
  gbQtdeNegociadaMixProduto = CreateControl<TGroupBox>(
      this, static_cast<TWinControl *>(FindComponent("pnItens")), "gbQtdeNegociadaMixProduto");
  gbQtdeNegociadaMixProduto->SetCaption("Quantidade Negociada Por Pedido (Mix de Produtos)");
  gbQtdeNegociadaMixProduto->SetBounds(640, 0, 330, 46);
  edtQuantidadePrevista = CreateControl<TDBEdit>(this, gbQtdeNegociadaMixProduto, "edtQuantidadePrevista");
  edtQuantidadePrevista->SetDataSource(Lista->DS_MainTable);
  edtQuantidadePrevista->SetDataField("QUANTIDADE_PREVISTA");
  edtQuantidadePrevista->SetBounds(10, 18, 110, 22);
  edtQuantidadePrevista->OnExit = [this](TComponent *s) { edtQuantidadePrevistaExit(s); };
  gbQtdeNegociadaMixProduto->SetVisible(false);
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
  doCliente->ParamByName("CLIENTE")->SetAsFloat(codigoCliente);
  doCliente->ParamByName("CONDICAO")->SetAsFloat(sequencialCondicaoPagamento);
  doCliente->Open();
  // The ordering puts the default species first, so the first row is the answer. Species not
  // permitted under the payment term are already filtered out, so a default that the term forbids
  // gives way to the next permitted one.
  double especie = doCliente->IsEmpty() ? 0 : doCliente->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat();
  // Only a client with no permitted species at all reaches the order history. The payment term
  // plays no part in this second lookup.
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
  // Zero means "not found" at each stage. A last order saved without a species also reads as 0 and
  // so falls through to the company's default below.
  if (especie != 0) return especie;
  // The company code goes through qint64 so that the key is written as plain digits, such as 12,
  // and never as a fraction or in exponent form.
  return RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(ID_ESPECIE_COBRANCA_PADRAO, 0)", "CODIGO_EMPRESA", {},
                      QString::number(qint64(codigoEmpresa)))
      .toDouble();
}

bool TF_DigitacaoPedidoDetalhe::BuscaEspecieCobrancaVenda() {
  return RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(BUSCA_ESPECIE_COBRANCA_VENDA, 0)", "CODIGO_EMPRESA", {},
                      MainTable->FieldByName("CODIGO_EMPRESA")->AsString())
             .toInt() != 0;
}

// The company, client, category and payment term must already be on the row, because they are the
// inputs of the lookup. The species is then locked against change, both in the edit and through
// its button.
void TF_DigitacaoPedidoDetalhe::AssumeEspecieCobrancaPadrao() {
  TQuery *m = MainTable;
  m->FieldByName("ID_ESPECIE_COBRANCA")
      ->SetAsFloat(buscaEspecieCobrancaPadrao(m->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                                              m->FieldByName("CODIGO_CLIENTE")->AsFloat(),
                                              m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat(),
                                              m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat()));
  // Assigning the field moves no focus, so the edit's exit handler is called by hand. It runs
  // before the edit is locked.
  DBEdit11Exit(DBEdit11);
  Trava(DBEdit11, true);
  B_EspeciePagamento->SetEnabled(false);
}

// The verdict is given through the form's flags: a normal end sets permiteFechar, while a refusal
// clears the flags and calls Abort. The early returns leave permiteFechar as the caller had it.
void TF_DigitacaoPedidoDetalhe::ValidaPedidoMinimoEspecie() {
  TQuery *m = MainTable;
  // Reset before the first return, so a count from an earlier order can't survive when the check
  // is skipped.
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
  // Counts the items marked as dispatched whose dispatched quantity is still zero or null. A
  // single one is enough to lift the minimum for the whole order.
  qtd_item_expedido = q->FieldByName("EXPEDIDOS")->AsInteger();
  // With no row for this species and representative, or no items, there is no minimum to apply.
  // For example, 3 items, no row and no dispatched item return here; with 1 dispatched item the
  // code goes on and ends by setting permiteFechar.
  if ((q->FieldByName("TEM_ESPECIE")->AsInteger() == 0 || q->FieldByName("ITENS")->AsInteger() == 0) &&
      qtd_item_expedido == 0)
    return;
  const double minimo = q->FieldByName("PEDIDO_MINIMO")->AsFloat();
  // Closed and reopened so that the total is read again for the items as they stand now, not taken
  // from rows fetched earlier.
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_Peso->Open();
  // The comparison is strict: a minimum of 500.00 refuses a total of 499.99 and accepts 500.00.
  // Outside a save or a close the shortfall is ignored, so the clerk can go on adding items.
  if (minimo > Q_Peso->FieldByName("VALOR_TOTAL")->AsFloat() && qtd_item_expedido == 0 &&
      (GravandoPedido || FechandoPedido)) {
    const QString texto = "O Valor do pedido está abaixo do valor mínimo ( " + FormatFloat("##,###,##0.00", minimo) +
                          " ) para a Espécie Pagamento ( " + m->FieldByName("ID_ESPECIE_COBRANCA")->AsString() + " )!";
    // When the clerk isn't leaving, there is nothing to choose: the save or close is called off.
    // The flags have to be cleared before Abort, because it raises an exception and no later line
    // runs.
    if (!sair) {
      MessageDlg(texto, mtError, {mbOK});
      GravandoPedido = permiteFechar = FechandoPedido = false;
      Abort();
    }
    // OK means stay, so sair is cleared too and the order keeps its items. Any other answer goes
    // on to the delete below.
    if (MessageDlg(texto + "\rDeseja continuar digitando o pedido?", mtError, {mbOK, mbCancel}) == mrOk) {
      GravandoPedido = sair = permiteFechar = FechandoPedido = false;
      Abort();
    }
    // leaving without reaching the minimum empties the order of its items
    TDatabase *db = m->Database();
    // A transaction is opened only if none is running. Inside a caller's transaction the delete is
    // left for the caller to commit or roll back.
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
      auto exclui = NovaConsulta("DELETE FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
      exclui->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
      exclui->ExecSQL();
      if (propria) db->Commit();
    } catch (...) {
      // Only a transaction opened here is rolled back. The exception is passed on, so a failed
      // delete never reaches the line that sets permiteFechar.
      if (propria && db->InTransaction()) db->Rollback();
      throw;
    }
    FechandoPedido = false;
    // the clerk has chosen to leave: the screen asks nothing more as it closes
    exibeMensagem = false;
  }
  // the calling save or close writes the order itself
  permiteFechar = true;
}

void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar() {
  // A company of any other country leaves here with the stored index untouched.
  if (RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toString() != "5860") return;
  auto q = NovaConsulta("SELECT T.CODIGO_INDICE FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_FIN.INDICE I"
                        " ON I.CODIGO_INDICE = T.CODIGO_INDICE WHERE T.NUMERO_TABELA = :NUMERO AND T.CODIGO_EMPRESA = :EMPRESA");
  q->ParamByName("NUMERO")->SetAsFloat(MainTable->FieldByName("NUMERO_TABELA")->AsFloat());
  q->ParamByName("EMPRESA")->SetAsFloat(Lista->EmpresaSelecionada());
  q->Open();
  // The inner join means that a price table whose index isn't registered also gives no row.
  // Storing 0 then keeps the index of an earlier order from lingering.
  IndiceTabelaPreco = q->IsEmpty() ? 0 : q->FieldByName("CODIGO_INDICE")->AsFloat();
}

// ---- quantity negotiated per order ---------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::AtualizaQuantidadeNegociada() {
  TQuery *m = MainTable;
  // An order that derives from another one never shows the box, even when the list screen has the
  // feature switched on.
  const bool mostra = m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull() && Lista->vExibirQtdeNegociadaMixProduto;
  gbQtdeNegociadaMixProduto->SetVisible(mostra);
  const bool fechado = m->FieldByName("FECHADO")->AsInteger() == 1;
  if (mostra) {
    QuantidadePrevista_OK = m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat() > 0;
  AtualizaPrecoMinimoGrade();
    edtQuantidadePrevista->SetReadOnly(fechado);
    edtQuantidadePrevista->SetColor(fechado ? clBtnFace : clWindow);
  } else {
    // With the box hidden the clerk has no way to enter a quantity, so the flag is set to true and
    // doesn't hold up the checks that wait for it.
    QuantidadePrevista_OK = true;
  }
  // The same button closes and reopens, so its caption has to follow the order's state whether or
  // not the box is shown.
  B_FecharPedido->SetCaption(fechado ? "&Reabrir" : "&Fechar");
}

void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(TComponent *) {
  // Once the clerk is leaving, the handler stops before it can put the row into edit mode again.
  if (!Lista->vExibirQtdeNegociadaMixProduto || sair) return;
  TQuery *m = MainTable;
  if (!Editando()) m->Edit();
  // what the items still lack, in whole units (halves to even)
  const double restante = m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat() -
                          std::nearbyint(m->FieldByName("QUANTIDADE_MIX")->AsFloat());
  // Only the mix quantity is rounded. With 100 planned, 37.5 rounds to 38 and leaves 62, while
  // 36.5 rounds to 36 and leaves 64. A mix of 120 would give -20, which is stored as 0.
  m->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(restante < 0 ? 0 : restante);
  QuantidadePrevista_OK = m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat() > 0;
  AtualizaPrecoMinimoGrade();
  // On a new order, once every header check has passed, leaving this field goes straight to adding
  // an item. QuantidadePrevista_OK was recomputed just above, so a zero quantity stops this, and a
  // disabled button isn't clicked.
  if (m->State() == dsInsert && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK &&
      CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK && B_Adiciona->Enabled())
    B_Adiciona->Click();
}

// ---- the client's purchase order -----------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::ValidaPedidoClienteEntrega() {
  if (vExigeInfPedidoCompraXML != 1) return;
  // An order without items has nothing to deliver yet, so it may be left without the number.
  if (!RetornaCampo("KOVRA_VEN.ITEM_PEDIDO", "COUNT(*)", "SEQUENCIAL_PEDIDO", {},
                    MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsString())
           .toInt())
    return;
  // a value typed into the edit reaches the field as the focus moves on
  if (ActiveControl() == DBEdit_PedidoCliente) SelectNext(DBEdit_PedidoCliente, true, true);
  // Trimmed first, so a number made only of spaces counts as missing. The placeholder "S/N" is
  // refused just like an empty field.
  const QString pedido = MainTable->FieldByName("PEDIDO_CLIENTE")->AsString().trimmed();
  if (!pedido.isEmpty() && pedido != "S/N") {
    sair = permiteFechar = true;
    return;
  }
  MessageDlg("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!", mtError, {mbOK});
  // Cleared before Abort, whose exception ends the method; otherwise the form would still believe
  // that a save or an exit was under way.
  GravandoPedido = sair = permiteFechar = false;
  Abort();
}
