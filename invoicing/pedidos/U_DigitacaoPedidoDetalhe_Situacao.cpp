// Closing an order for approval and expedition, and reopening it while nothing downstream
// holds it.
#include "U_DigitacaoPedidoDetalhe.h"

#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>
#include <cmath>

// Closes and reopens an order and sets the screen's controls to match its state. Closing saves the
// order, lets the database validate it, then marks it closed and generates the child orders in one
// transaction; reopening runs through its refusals first and undoes the children in the same way.
// Both write the order row directly and then repeat the change in the open dataset, which would
// otherwise keep the old values. atualizaSituacao fetches the stored situation before the colour
// and the controls are worked out from it. A child order, one with SEQUENCIAL_PEDIDO_ORIGEM
// filled, follows its parent and has few controls of its own.
bool TF_DigitacaoPedidoDetalhe::PossuiPedidosFilhos() {
  TQuery *m = MainTable;
  // A child order is never taken for a parent, whatever its distribution flags say.
  if (!m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) return false;
  if (m->FieldByName("DISTRIBUICAO_REDE")->AsInteger() != 1 && m->FieldByName("DISTRIBUIR_PEDIDO_FILHO")->AsInteger() != 1)
    return false;
  // The flags only announce a distribution. The answer is yes once some order names this one as
  // its origin, so a flagged order that was never closed may still have no children.
  return !RetornaCampo("KOVRA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO_ORIGEM", {},
                       m->FieldByName("SEQUENCIAL_PEDIDO")->AsString())
              .isNull();
}

// Looks at the flags of the parent, not of the order on screen, and so needs a query on the
// origin's number. An order without an origin is answered without one.
bool TF_DigitacaoPedidoDetalhe::PedidoFilhoDistribuicao() {
  const TField *origem = MainTable->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM");
  if (origem->IsNull()) return false;
  return RetornaCampo("KOVRA_VEN.PEDIDO", "NVL(DISTRIBUICAO_REDE, 0) + NVL(DISTRIBUIR_PEDIDO_FILHO, 0)",
                      "SEQUENCIAL_PEDIDO", {}, origem->AsString())
             .toInt() == 1;
}

// Gives the four note fields back to a child of a distribution. It has to come after the code that
// switches controls off, or they would be off again.
void TF_DigitacaoPedidoDetalhe::HabilitaObservacoesPedidoFilho() {
  if (!PedidoFilhoDistribuicao()) return;
  for (TDBMemo *memo : {memoObsExpedicao, memoObsCorpo, memoObsFaturamento, memoObsPedido}) memo->SetEnabled(true);
}

// Closes and opens the query each time, so the situation is worked out again for the order now on
// screen.
void TF_DigitacaoPedidoDetalhe::AbreBuscaSituacao() {
  Q_BuscaSituacao->Close();
  Q_BuscaSituacao->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_BuscaSituacao->ParamByName("CODIGO_EMPRESA")->SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_BuscaSituacao->ParamByName("CONSULTA")->SetAsInteger(1);
  Q_BuscaSituacao->ParamByName("SOMENTE_AGUARDANDO_LIBERACAO")->SetAsInteger(0);
  Q_BuscaSituacao->Open();
}

// The stored situation is copied into the order only while it is being edited, because fields
// cannot be assigned otherwise. Colour and controls come last, since both read the fields copied
// here.
void TF_DigitacaoPedidoDetalhe::atualizaSituacao() {
  TQuery *m = MainTable;
  // a new order has no stored situation yet
  if (m->State() != dsInsert) {
    AbreBuscaSituacao();
    if (Editando() && !Q_BuscaSituacao->IsEmpty())
      for (const char *c : {"SITUACAO_PED", "CONDICAO_PEDIDO"})
        m->FieldByName(c)->SetValue(Q_BuscaSituacao->FieldByName(c)->Value());
  }
  atualizaCorSituacaoPedido();
  AtualizaControlesSituacao();
}

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido() {
  static const std::pair<const char *, TColor> cores[] = {
      {"Pendente", RGB(30, 144, 255)}, {"Incompleto", clRed},         {"Em Expedição", RGB(60, 179, 113)},
      {"Expedido", RGB(0, 128, 0)},    {"Aprovado", RGB(0, 0, 255)},  {"Cancelado", RGB(140, 0, 140)},
      {"Faturado", RGB(128, 128, 128)}, {"Reprovado", RGB(255, 111, 40)}};
  const QString situacao = MainTable->FieldByName("SITUACAO_PED")->AsString();
  // The text has to match an entry exactly. A situation not in the table leaves the label in the
  // colour it had.
  for (const auto &[texto, cor] : cores)
    if (situacao == texto) {
      txtSituacaoPedido->SetColor(cor);
      txtSituacaoPedido->Font()->SetColor(clWhite);
    }
}

// Works from the general to the particular: a broad switch of all controls first, then the rules
// that correct single ones. Moving a broad switch below a single rule would cancel that rule.
void TF_DigitacaoPedidoDetalhe::AtualizaControlesSituacao() {
  try {
    TQuery *m = MainTable;
    const QString origem = Lista->origem;
    // Opened from any other place, the order is for viewing: only leaving and the payment
    // situation stay available.
    if (origem != "CA" && origem != "BO") {
      HabilitaControles(this, false);
      B_Sair->SetEnabled(true);
      btnSituacaoPagamento->SetEnabled(true);
      return;
    }
    const bool filho = !m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull();
    const bool fechado = m->FieldByName("FECHADO")->AsInteger() == 1;
    const QString condicao = m->FieldByName("CONDICAO_PEDIDO")->AsString();
    const bool distribuicao =
        m->FieldByName("DISTRIBUICAO_REDE")->AsInteger() == 1 || m->FieldByName("DISTRIBUIR_PEDIDO_FILHO")->AsInteger() == 1;
    // An order is open when it is not closed, invoiced or cancelled. One marked as re-invoiced
    // counts as open only when it comes from the occurrence report: with origin BO it can be
    // edited, with CA it cannot.
    if (!fechado && condicao != "FATURADO" && condicao != "CANCELADO" &&
        (m->FieldByName("PEDIDO_REFATURADO")->AsInteger() != 1 || origem == "BO")) {
      MostraPedidoAberto(true);
      // an order a transfer generated stays read-only
      if (!filho && !v_gerado_automatico_ordem_transferencia) {
        // Switches on everything, including buttons that other rules had switched off, so those
        // rules are applied again right after it.
        HabilitaControles(this, true);
        // the buttons whose own rules decide them are decided again
        AtualizaBotoesItens();
        AtualizaSituacaoSefaz();
        btnLiberarPrecoVenda->SetEnabled(m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull());
        // what the order shows but the clerk never types
        for (TDBEdit *e : {DBEdit_Numero, DBEdit_Regiao, DBEdit_Data, DBEdit_Criacao}) {
          e->SetReadOnly(true);
          e->SetColor(clMenu);
        }
      }
      // Not offered on a child order, nor for a loaded customer without CGC_MATRIZ. While no
      // customer is loaded the box stays available.
      ckbDistribuicaoRede->SetEnabled(!filho && (!Q_Cliente->Active() || Q_Cliente->IsEmpty() ||
                                                 !Q_Cliente->FieldByName("CGC_MATRIZ")->IsNull()));
      const bool inserindo = m->State() == dsInsert;
      // DBEdit9 and its button can be changed only while the order is new.
      Trava(DBEdit9, !inserindo);
      b_secao->SetEnabled(inserindo);
      HabilitaCondicaoPagamento();
      // DBEdit5 and the price table button are open only while the order has no items. The first
      // item locks them, and removing the last one frees them at the next refresh.
      const bool semItens = QuantidadeItensPedido(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()) == 0;
      Trava(DBEdit5, !semItens);
      B_TabelaPreco->SetEnabled(semItens);
    } else {
      if (fechado) {
        MostraPedidoAberto(false);
        HabilitaControles(this, false);
        cxGridItens->SetEnabled(true);
        btnSituacaoPagamento->SetEnabled(true);
      }
      B_Sair->SetEnabled(true);
      // The button stays on for a closed order because it also reopens it. Invoiced orders are
      // excluded, and cancelled ones too unless they are distributed: for those with children,
      // ReabrirPedido clears the cancellation.
      B_FecharPedido->SetEnabled(!(condicao == "FATURADO" || (condicao == "CANCELADO" && !distribuicao)));
      exibeMensagem = false;
      // a denied note lets the clerk write why on the order
      auto denegada = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_MAT.NOTA_SAIDA NS JOIN KOVRA_NFE.NOTA_FISCAL NF"
                                   " ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
                                   " WHERE NS.SEQUENCIAL_PEDIDO = :PEDIDO AND NF.SITUACAO = 'D'");
      denegada->ParamByName("PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
      denegada->Open();
      // Runs after the controls were switched off and gives back the note and the save button
      // alone. The flag cleared just above is set again as well.
      if (denegada->FieldByName("N")->AsInteger() > 0) {
        memoObsPedido->SetEnabled(true);
        B_Grava->SetEnabled(true);
        exibeMensagem = true;
      }
      AtualizaBotoesItens();
    }
    if (!m->FieldByName("ID_ESPECIE_COBRANCA")->IsNull() && !fechado) {
      auto especies = NovaConsulta(
          "SELECT COUNT(DISTINCT EC.ID_ESPECIE_COBRANCA) N FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE EC\n"
          " WHERE EC.CODIGO_CLIENTE = :CLIENTE"
          " AND KOVRA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(:ESPECIE, :CONDICAO) = 1");
      especies->ParamByName("CLIENTE")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
      especies->ParamByName("ESPECIE")->SetAsFloat(m->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
      especies->ParamByName("CONDICAO")->SetAsFloat(m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat());
      especies->Open();
      // With exactly 1 billing type there is nothing to choose and the field is locked. With 0 or
      // 2 it stays free, provided this is not a child order and BuscaEspecieCobrancaVenda returns
      // false.
      especie_pagamento_cliente = especies->FieldByName("N")->AsInteger();
      const bool livre = especie_pagamento_cliente != 1 && !filho && !BuscaEspecieCobrancaVenda();
      Trava(DBEdit11, !livre);
      B_EspeciePagamento->SetEnabled(livre);
    }
    // Comes after both branches above and overrides them: a child cannot be closed or reopened by
    // itself, but its delivery date can be changed until it is invoiced.
    if (filho) {
      B_FecharPedido->SetEnabled(false);
      if (condicao != "FATURADO") {
        CheckBox1->SetChecked(!m->FieldByName("DATA_ENTREGA")->IsNull());
        pnlDataEntrega->SetEnabled(true);
        ZoruzoDBDateTimeEdit1->SetEnabled(true);
      }
    }
    HabilitaObservacoesPedidoFilho();
  } catch (const std::exception &) {
    // the controls keep the state they had
  }
}

// Returns true when the screen may be left and false when the user chooses to stay. Only orders of
// an occurrence report that have items are examined.
bool TF_DigitacaoPedidoDetalhe::ExcluiPedidoSemPreco() {
  if (Lista->origem != "BO" || !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return true;
  // A half-typed item is dropped first, because moving to the first row would post it.
  if (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert) Q_Item_Pedido->Cancel();
  for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next()) {
    // The first item without a price decides. The question is asked once, however many there are,
    // and a yes deletes the whole order with its priced items.
    if (Q_Item_Pedido->FieldByName("VALOR_UNITARIO")->AsFloat() > 0) continue;
    if (MessageDlg("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja "
                   "continuar?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      return false;
    // The rows that refer to the order go before the order itself. The block commits on its own,
    // so the deletion cannot be taken back afterwards.
    auto exclui = NovaConsulta("begin\n"
                               " DELETE FROM KOVRA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :P;\n"
                               " DELETE FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P;\n"
                               " DELETE FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P;\n"
                               " commit;\n"
                               "end;");
    exclui->ParamByName("P")->SetAsFloat(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    exclui->ExecSQL();
    // nothing of the deleted order is saved again as the screen closes
    exibeMensagem = false;
    MainTable->Cancel();
    return true;
  }
  return true;
}

// The checks run from cheap to costly and each ends in Abort, which leaves the order open though
// already saved. Outside edit mode nothing is closed.
void TF_DigitacaoPedidoDetalhe::FecharPedido() {
  TQuery *m = MainTable;
  PostaDistribuicaoRede();
  if (Editando()) {
    // The date may still hold a value after the box was unticked, so it is cleared before the
    // save.
    if (!CheckBox1->Checked()) m->FieldByName("DATA_ENTREGA")->Clear();
    // Saved before the checks because VALIDAR_PEDIDO receives only the order's number and can
    // judge only what is stored.
    Grava();
    m->Edit();
    if (tabRemessaContaOrdem->TabVisible() && m->FieldByName("CODIGO_CLIENTE_REMESSA")->AsFloat() <= 0) {
      MessageDlg("Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique.",
                 mtWarning, {mbOK});
      Abort();
    }
    // The grid may simply not be loaded, so it is read once more before the order is refused as
    // empty.
    if (Q_Item_Pedido->IsEmpty()) AbreItens();
    if (Q_Item_Pedido->IsEmpty()) {
      MessageDlg("Atenção! É Necessário informar os itens do pedido.", mtWarning, {mbOK});
      Abort();
    }
    TQuery *i = Q_Item_Pedido;
    const bool mix = Lista->vExibirQtdeNegociadaMixProduto;
    if (mix) {
      // Calls the field's exit handler directly, since a value just typed may not have been taken
      // over yet. With 100 planned, a total of 80 is refused and 100 or 120 passes.
      edtQuantidadePrevistaExit(edtQuantidadePrevista);
      if (m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat() > i->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat()) {
        MessageDlg("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade "
                   "Prevista para realizar o Fechamento do Pedido!",
                   mtError, {mbOK});
        Abort();
      }
    }
    const double pedido = m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    auto validacao = NovaConsulta("SELECT KOVRA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:P) ERRO FROM DUAL");
    validacao->ParamByName("P")->SetAsFloat(pedido);
    validacao->Open();
    const QString erro = validacao->FieldByName("ERRO")->AsString();
    // The function answers with the text of the problem, and no text means the order can be
    // closed.
    if (!erro.isEmpty()) {
      MessageDlg(erro, mtError, {mbOK});
      Abort();
    }
    // a plant that produces to order plans what the order asks to be made; the rest comes from stock
    const bool encomenda = Lista->Q_Empresa->FieldByName("UTILIZA_PRODUCAO_ENCOMENDA")->AsInteger() == 1 &&
                           i->FieldByName("TOTAL_PRODUTO_ENCOMENDA")->AsFloat() > 0;
    // Closing and generating the children stand or fall together: if either procedure fails, the
    // order does not stay closed without its children.
    EmTransacao(m->Database(), [&] {
      auto fecha = NovaConsulta("UPDATE KOVRA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0,"
                                " SITUACAO_PRODUCAO = :SITUACAO_PRODUCAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
      fecha->ParamByName("SITUACAO_PRODUCAO")->SetAsString(encomenda ? "PL" : "ES");
      fecha->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
      fecha->ExecSQL();
      // Both procedures are called for every order, with no test of the distribution flags on this
      // side.
      for (const char *p : {"GERA_PEDIDO_DISTRIBUICAO_REDE", "GERA_PEDIDO_DISTRIBUICAO_FILHO"}) {
        auto distribui = NovaConsulta(QString("BEGIN KOVRA_VEN.PKG_PEDIDO.%1(:P); END;").arg(p));
        distribui->ParamByName("P")->SetAsFloat(pedido);
        distribui->ExecSQL();
      }
    });
    // The UPDATE went past the dataset. Without these lines the Grava below could write the old
    // open state back over it.
    m->FieldByName("FECHADO")->SetAsInteger(1);
    m->FieldByName("SITUACAO_PRODUCAO")->SetAsString(encomenda ? "PL" : "ES");
    // The plan is brought to what was really ordered, as a whole number: a total of 120.4 stores
    // 120.
    if (mix) m->FieldByName("QUANTIDADE_PREVISTA")->SetAsFloat(std::nearbyint(i->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat()));
    Grava();
    m->Edit();
    btnCalcular->SetEnabled(false);
    MostraPedidoAberto(false);
  }
  exibeMensagem = false;
}

// All refusals come before the first write, so an Abort leaves the order closed and its children
// untouched. Outside edit mode only the display changes.
void TF_DigitacaoPedidoDetalhe::ReabrirPedido() {
  TQuery *m = MainTable;
  if (Editando()) {
    const QString numero = m->FieldByName("NUMERO_PEDIDO")->AsString();
    auto filho = NovaConsulta("SELECT NUMERO_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA_MOVIDO, CODIGO_EMPRESA"
                              " FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P");
    filho->ParamByName("P")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    filho->Open();
    const QString abertura = "Atenção! Este pedido possui Distribuição de Rede e o pedido filho \"";
    // One child that is on a load list or was moved to another company is enough to refuse,
    // because reopening undoes the children. An order without children passes straight through.
    for (; !filho->Eof(); filho->Next()) {
      if (!filho->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull()) {
        MessageDlg(abertura + filho->FieldByName("NUMERO_PEDIDO")->AsString() + "\" está adicionado ao romaneio " +
                       filho->FieldByName("SEQUENCIAL_ROMANEIO")->AsString() +
                       ". Remova o pedido filho da carga para que seja possível reabrir o pedido principal.",
                   mtWarning, {mbOK});
        Abort();
      }
      if (!filho->FieldByName("CODIGO_EMPRESA_MOVIDO")->IsNull()) {
        MessageDlg(abertura + filho->FieldByName("NUMERO_PEDIDO")->AsString() + "\" foi movido da Empresa " +
                       filho->FieldByName("CODIGO_EMPRESA_MOVIDO")->AsString() + " para a empresa " +
                       filho->FieldByName("CODIGO_EMPRESA")->AsString() +
                       ". Desfaça a movimentação inicial para que seja possível reabri-lo.",
                   mtWarning, {mbOK});
        Abort();
      }
    }
    // A user with no employee record gives a null, which reads as 0 and is refused like one
    // without the permission.
    if (RetornaCampo("KOVRA_RH.FUNCIONARIO", "NVL(PERMITE_REABRIR_PEDIDO, 0)", "USERNAME", {}, RetornaUsuario())
            .toInt() != 1) {
      MessageDlg("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!", mtWarning, {mbOK});
      Abort();
    }
    if (m->FieldByName("TIPO_ESPECIE_COBRANCA")->AsString() == "CT" && !m->FieldByName("CARTAO_SITUACAO")->IsNull()) {
      MessageDlg("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio "
                 "de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!",
                 mtError, {mbOK});
      Abort();
    }
    if (v_gerado_automatico_ordem_transferencia) {
      MessageDlg("Operação não permitida! O Pedido " + numero +
                     " é proveniente de uma transferência e não pode ser alterado nesta tela.",
                 mtError, {mbOK});
      Abort();
    }
    // an occurrence report's order lies on the report's own sealed load list and is reopened there
    if (!gbAdicionaItensBO->Visible() && !m->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull()) {
      auto romaneio = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"
                                   " AND PLACA_VEICULO IS NOT NULL AND NUMERO_LACRE IS NOT NULL");
      romaneio->ParamByName("R")->SetAsFloat(m->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
      romaneio->Open();
      // The load list counts as finished only with both a vehicle plate and a seal number. An
      // order on a list that has a plate but no seal can still be reopened.
      if (romaneio->FieldByName("N")->AsInteger() > 0) {
        MessageDlg("Operação não permitida! O Pedido " + numero + " já teve seu romaneio encerrado ao receber o lacre.",
                   mtError, {mbOK});
        Abort();
      }
    }
    const double pedido = m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    // Asked once, before the transaction, because the answer chooses the UPDATE and also whether
    // the children are undone, and undoing them could change it.
    const bool filhos = PossuiPedidosFilhos();
    EmTransacao(m->Database(), [&] {
      // A parent also loses its cancellation and returns to situation A. An order without children
      // is instead marked for validation again, the mark that closing sets back to 0.
      auto reabre = NovaConsulta(
          filhos ? "UPDATE KOVRA_VEN.PEDIDO SET SITUACAO = 'A', DATA_CANCELAMENTO = NULL,"
                   " SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL, FECHADO = 0, SITUACAO_PRODUCAO = NULL"
                   " WHERE SEQUENCIAL_PEDIDO = :P"
                 : "UPDATE KOVRA_VEN.PEDIDO SET FECHADO = 0, SITUACAO_PRODUCAO = NULL, REVALIDAR_PEDIDO = 1"
                   " WHERE SEQUENCIAL_PEDIDO = :P");
      reabre->ParamByName("P")->SetAsFloat(pedido);
      reabre->ExecSQL();
      if (filhos) {
        auto desfaz = NovaConsulta("BEGIN KOVRA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(:P); END;");
        desfaz->ParamByName("P")->SetAsFloat(pedido);
        desfaz->ExecSQL();
      }
    });
    // Repeats the reopening in the dataset, so that a later save does not close the order again.
    m->FieldByName("FECHADO")->SetAsInteger(0);
    m->FieldByName("SITUACAO_PRODUCAO")->Clear();
    HabilitaControles(this, true);
  }
  MostraPedidoAberto(true);
  exibeMensagem = true;
}

// Closes an order by itself when it is already on a load list and still open on screen. Nothing
// happens without a stored row or without a load list.
void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico(TComponent *Sender) {
  // the occurrence report's item panel belongs to re-invoicing, which keeps its order open
  if (Lista->origem == "BO") return;
  TQuery *m = MainTable;
  // The load list is read from the table and not from the screen, which may not know of it yet.
  // NVL turns a missing one into 0, which the test below treats as none.
  auto q = NovaConsulta("SELECT NVL(FECHADO, 0) FECHADO, NVL(SEQUENCIAL_ROMANEIO, 0) SEQUENCIAL_ROMANEIO"
                        " FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  q->Open();
  if (q->IsEmpty() || !PedidoAberto || q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat() <= 0)
    return;
  // FecharPedido does its work only in edit mode, so the order is put into it before the button's
  // handler is called.
  if (!Editando()) m->Edit();
  B_FecharPedidoClick(Sender);
}
