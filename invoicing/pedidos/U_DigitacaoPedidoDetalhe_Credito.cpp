// The order editor's credit: the client's figures in "Situação do Cliente ", the credit,
// per-order and per-day limits and the maximum price of an item. The save calls the limits
// after it has locked the client's row, so the figures are read under that lock.
#include "DecimalRound.h"
#include "U_DigitacaoPedidoDetalhe.h"

#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <QThread>
#include <cmath>

namespace {

// The value of an item as the limits count it; `kg` decides whether a unit item is valued
// by its weight, `arredonda` rounds each item to cents.
QString ValorItem(const QString &kg, bool arredonda) {
  // A shipped item counts what left: the weighed quantity, or the expedited pieces, falling back
  // to the ordered quantity while those are zero or null. An unshipped item of 10 units at 8.00
  // with a net weight of 2.5 kg is worth 10 * 2.5 * 8 = 200.00 when `kg` evaluates to 'KG', and 10
  // * 8 = 80.00 otherwise. Shipped in KG with 24.6 weighed, it is worth 196.80. The text names the
  // aliases IP and PR, so the enclosing query must define both.
  const QString v =
      "CASE WHEN NVL(IP.EXPEDIDO, 0) = 1 THEN\n"
      "   CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND " + kg + " = 'KG' THEN"
      " DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0, IP.QUANTIDADE * PR.PESO_LIQUIDO, IP.QUANTIDADE_PESO) * IP.VALOR_UNITARIO\n"
      "        WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN"
      " DECODE(NVL(IP.QUANTIDADE_EXPEDIDO, 0), 0, IP.QUANTIDADE, IP.QUANTIDADE_EXPEDIDO) * IP.VALOR_UNITARIO\n"
      "        ELSE DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0, IP.QUANTIDADE, IP.QUANTIDADE_PESO) * IP.VALOR_UNITARIO END\n"
      " ELSE CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND " + kg + " = 'KG' THEN"
      " IP.QUANTIDADE * PR.PESO_LIQUIDO * IP.VALOR_UNITARIO ELSE IP.QUANTIDADE * IP.VALOR_UNITARIO END END";
  // Rounding is applied per item, before the caller's SUM, so a total of rounded items can differ
  // by cents from a rounded total.
  return arredonda ? "ROUND(" + v + ", 2)" : v;
}

// Columns shared by the live and the replicated statement. The fragment needs the aliases C and S
// and carries three parameters that AtualizaCreditoCliente binds by name. It has to stay above the
// two statements, because constants in one source file are initialised in the order they are
// written and both concatenate it.
const QString Comuns =
    "C.CODIGO_CLIENTE, S.DESCRICAO DESCRICAO_SITUACAO, C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,"
    " NVL(C.FORMA_ANALISE_CREDITO, 1) FORMA_ANALISE_CREDITO,\n"
    " NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,\n"
    " NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM KOVRA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,\n"
    " SUBSTR(KOVRA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(:DATA_ENTREGA, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_EMPRESA),"
    " 1, 100) VENCIMENTOS";

// Live figures of the client.
const QString SQL_CreditoCliente =
    "SELECT /*PRG# 0264*/ X.*, X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DEBITO_TOTAL,\n"
    " X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PEDIDOS_PENDENTES"
    " VALOR_DISPONIVEL,\n"
    " X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PED_EXIBICAO"
    " VALOR_DISPONIVEL_EXIBICAO, ' ' OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO\n"
    "  FROM (SELECT " + Comuns + ",\n"
    "         NVL(KOVRA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) VALOR_CREDITO_TOTAL,\n"
    "         NVL(KOVRA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) * NVL(CP.TOLERANCIA, 0) / 100"
    " VALOR_TOLERANCIA_CTG,\n"
    "         NVL(KOVRA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0) VALOR_DEBITO_FINANCEIRO,\n"
    "         NVL(KOVRA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0) VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
    "         NVL(KOVRA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0) VALOR_DEBITO_PED_EXIBICAO\n"
    "          FROM KOVRA_FIN.CLIENTE C\n"
    "          LEFT JOIN KOVRA_FIN.SITUACAO_CLIENTE S ON S.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE\n"
    "          LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X";

// The figures of the latest replicated credit history of the client.
const QString SQL_CreditoClienteRPL =
    "SELECT /*PRG# 0264*/ " + Comuns + ",\n"
    " NVL(H.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL, NVL(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,\n"
    " NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,"
    " NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,\n"
    " NVL(H.VALOR_CREDITO_TOTAL, 0) * NVL(CP.TOLERANCIA, 0) / 100 VALOR_TOLERANCIA_CTG,\n"
    " NVL(H.VALOR_DEBITO_TOTAL, 0) - NVL((SELECT SUM(" + ValorItem("PR.CODIGO_UNIDADE_MEDIDA", false) + ")\n"
    "    FROM KOVRA_VEN.ITEM_PEDIDO IP JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "   WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO), 0) VALOR_DEBITO_TOTAL,\n"
    " NVL(H.VALOR_DISPONIVEL, 0) + NVL(H.VALOR_CREDITO_TOTAL, 0) * NVL(CP.TOLERANCIA, 0) / 100 VALOR_DISPONIVEL,\n"
    " NVL(H.VALOR_DISPONIVEL, 0) + NVL(H.VALOR_CREDITO_TOTAL, 0) * NVL(CP.TOLERANCIA, 0) / 100"
    " VALOR_DISPONIVEL_EXIBICAO,\n"
    " NVL(H.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') OBSERVACAO_ATUALIZACAO,"
    " NVL(H.SITUACAO_ATUALIZACAO, 0) SITUACAO_ATUALIZACAO\n"
    "  FROM KOVRA_FIN.CLIENTE C\n"
    "  LEFT JOIN KOVRA_FIN.SITUACAO_CLIENTE S ON S.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE\n"
    "  LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  LEFT JOIN KOVRA_VEN.HISTORICO_LIMITE_CREDITO_RPL H ON H.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "       AND H.ID_HISTORICO_LIMITE_CREDITO = (SELECT MAX(H2.ID_HISTORICO_LIMITE_CREDITO)\n"
    "             FROM KOVRA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "              AND H2.DATA_ATUALIZACAO = (SELECT MAX(H3.DATA_ATUALIZACAO) FROM KOVRA_VEN.HISTORICO_LIMITE_CREDITO_RPL H3\n"
    "                                          WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE";

// The client's (or, with a network limit, the network's) other orders of the issue date.
const QString SQL_Pedidos_Dia =
    "SELECT /*PRG# 0264*/ NVL(SUM(" + ValorItem("NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)", true) +
    "), 0) VALOR_TOTAL\n"
    "  FROM KOVRA_VEN.ITEM_PEDIDO IP JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    " WHERE P.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO AND TRUNC(P.DATA_EMISSAO) = TRUNC(:P_DATA_EMISSAO)"
    " AND P.SITUACAO <> 'C'\n"
    "   AND ((NVL(:LIMITE_REDE, 0) = 0 AND P.CODIGO_CLIENTE = :P_CODIGO_CLIENTE)\n"
    "     OR (NVL(:LIMITE_REDE, 0) > 0 AND P.CODIGO_CLIENTE IN (\n"
    "           SELECT R.CODIGO_CLIENTE FROM KOVRA_FIN.CLIENTE R, KOVRA_FIN.CLIENTE E\n"
    "            WHERE E.CODIGO_CLIENTE = :P_CODIGO_CLIENTE AND ((R.CGC_MATRIZ = E.CGC_MATRIZ AND R.CGC <> E.CGC_MATRIZ)\n"
    "               OR R.CGC = E.CGC_MATRIZ))))";

// Both credit statements return these ten columns under the same names, so the code that runs
// after the query opens can format them without knowing which statement was loaded. A figure
// renamed or dropped in one statement must be changed in the other and here.
const char *const Figuras[] = {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL",
                               "VALOR_CREDITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO",
                               "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_PEDIDOS_PENDENTES",
                               "VALOR_DEBITO_PED_EXIBICAO"};

}  // namespace

// Creates the credit queries and the refresh procedure, with the form as owner. Nothing is opened
// here; AtualizaCreditoCliente binds and opens the figures, and UltrapassouLimiteDia does the same
// for the day's orders.
void TF_DigitacaoPedidoDetalhe::CriaCredito() {
  // The live statement is just the starting text; AtualizaCreditoCliente sets the text again
  // before opening, according to vUtilizaLimiteCreditoRpl.
  Q_Credito_Cliente = ConsultaNomeada(this, "Q_Credito_Cliente", SQL_CreditoCliente);
  Q_Pedidos_Dia = ConsultaNomeada(this, "Q_Pedidos_Dia", SQL_Pedidos_Dia);
  prcAtualizaHistCreditoCliente = new TStoredProc(this);
  prcAtualizaHistCreditoCliente->SetName("prcAtualizaHistCreditoCliente");
  prcAtualizaHistCreditoCliente->SetDatabaseName("Data_Base");
  prcAtualizaHistCreditoCliente->SetStoredProcName("KOVRA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE");
  // Hooked to the opening itself, so formats, button and logo follow the figures whichever path
  // reopened the query.
  Q_Credito_Cliente->AfterOpen = [this](TDataSet *) { Q_Credito_ClienteAfterOpen(); };
  Q_LogoAnaliseCredito = ConsultaNomeada(
      this, "Q_LogoAnaliseCredito",
      "SELECT T.SUPPLIER_LOGOTIPO FROM KOVRA_FIN.CLIENTE C\n"
      "  JOIN KOVRA_FIN.TIPO_ANALISE_CREDITO T ON T.ID_TIPO_ANALISE_CREDITO = C.ID_TIPO_ANALISE_CREDITO\n"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE");
}

// Reloads the client and then the credit figures for the order as it stands in MainTable, and ends
// by repainting the panel. The steps depend on each other: Q_Cliente supplies the CODIGO_CLIENTE
// that the refresh procedure and the credit query are bound to, and the refresh has to run before
// the figures are read.
void TF_DigitacaoPedidoDetalhe::AtualizaCreditoCliente() {
  AjustaPainelSituacaoCliente();
  // Closed before anything can return early, so that a client without figures leaves this query
  // inactive. LimitePedido and ExibeLimitesRede read that as "no figures", rather than finding
  // those of the previous client.
  Q_Credito_Cliente->Close();
  Q_Cliente->Close();
  TQuery *m = MainTable;
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetAsFloat(m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat());
  Q_Cliente->ParamByName("CODIGO_EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Cliente->Open();
  // With no CODIGO_CLIENTE there is nothing to ask credit for: the panel is blanked and
  // Q_Credito_Cliente stays closed, which makes LimitePedido refuse later.
  if (Q_Cliente->IsEmpty() || Q_Cliente->FieldByName("CODIGO_CLIENTE")->IsNull()) {
    ExibeLimitesRede();
    return;
  }
  const bool replicado = vUtilizaLimiteCreditoRpl == 1;
  // The text is set before any parameter is bound, since the two statements do not have the same
  // parameters.
  Q_Credito_Cliente->SQL()->SetText(replicado ? SQL_CreditoClienteRPL : SQL_CreditoCliente);
  TDatabase *db = DataModule_Library->Database1;
  // The refresh commits its history row; inside a save it would commit the save's own
  // statements with it, so a save reads the history as it stands.
  if (replicado && !vExecutouAtualizacaoLimiteCredCliente && !m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->IsNull() &&
      !db->InTransaction()) {
    TStoredProc *prc = prcAtualizaHistCreditoCliente;
    try {
      prc->Prepare();
      prc->ParamByName("P_CODIGO_CLIENTE")->SetAsFloat(Q_Cliente->FieldByName("CODIGO_CLIENTE")->AsFloat());
      prc->ParamByName("P_EMPRESA_LOCAL")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
      // Up to three attempts. The loop ends early when the procedure reports P_ATUALIZOU = 1; a
      // call that returns without it is repeated at once, and one that raises is repeated after a
      // pause.
      for (int tentativa = 0; tentativa < 3; ++tentativa) {
        // Reset before the call, so that a 1 read after a failed attempt cannot be left over from
        // an earlier one.
        prc->ParamByName("P_ATUALIZOU")->SetAsFloat(0);
        try {
          db->StartTransaction();
          prc->ExecProc();
          db->Commit();
        } catch (const EAbort &) {
          throw;
        } catch (...) {
          // The transaction has to be closed before the next attempt starts its own; the test
          // covers a failure in StartTransaction itself, when there is nothing to roll back.
          if (db->InTransaction()) db->Rollback();
          // One second between failed attempts, spent on the calling thread, so the editor does
          // not respond meanwhile. Three failures cost about three seconds.
          QThread::msleep(1000);
        }
        if (prc->ParamByName("P_ATUALIZOU")->AsFloat() == 1) break;
      }
    } catch (const EAbort &) {
      throw;
    } catch (...) {
      // the figures are opened from the history as it stands
    }
    // Set even when the attempts failed, so that later reloads do not go through the retries
    // again. btnAtualizaLimiteCreditoClick clears it when the user asks for another refresh.
    vExecutouAtualizacaoLimiteCredCliente = true;
  }
  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE")->SetAsFloat(Q_Cliente->FieldByName("CODIGO_CLIENTE")->AsFloat());
  // The replicated statement alone has this parameter, to take the order's own items out of the
  // total debt, so it is looked up with FindParam instead of being assumed.
  if (TParam *p = Q_Credito_Cliente->Params().FindParam("SEQUENCIAL_PEDIDO"))
    p->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  // Binds a parameter from an order field that may still be empty in a new order. A null carries
  // no value from which a type could be taken, so the type is given explicitly, date for
  // DATA_ENTREGA and number for the others, and the parameter is marked as bound.
  auto liga = [&](const char *parametro, const char *campo) {
    TParam *p = Q_Credito_Cliente->ParamByName(parametro);
    if (m->FieldByName(campo)->IsNull()) {
      p->SetDataType(QString(campo) == "DATA_ENTREGA" ? ftDateTime : ftFloat);
      p->Clear();
      p->SetBound(true);
    } else {
      p->SetValue(m->FieldByName(campo)->Value());
    }
  };
  liga("DATA_ENTREGA", "DATA_ENTREGA");
  liga("SEQUENCIAL_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO");
  liga("CODIGO_EMPRESA", "CODIGO_EMPRESA");
  liga("SEQUENCIAL_CATEGORIA_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO");
  // Q_Credito_ClienteAfterOpen runs within this call, so the display formats are in place when
  // ExibeLimitesRede takes the DisplayText of the figures.
  Q_Credito_Cliente->Open();
  ExibeLimitesRede();
}

// Adjusts what depends on the kind of credit analysis. FORMA_ANALISE_CREDITO = 2 hides the refresh
// controls and the request button and shows the logo panel; other values, including null, which
// the query turns into 1, do the opposite as far as the replication setting and the user's
// permission allow.
void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen() {
  for (const char *c : Figuras) Q_Credito_Cliente->FieldByName(c)->SetDisplayFormat("#,###,###,##0.00");
  // The live statement returns a constant 1 and shows black. The replicated one returns 0 when the
  // client has no history row, so the "LIMITE DESATUALIZADO!!!" text comes out in red.
  lblObsAtualizacao->Font()->SetColor(Q_Credito_Cliente->FieldByName("SITUACAO_ATUALIZACAO")->AsInteger() != 0 ? clBlack
                                                                                                               : clRed);
  const bool fornecedor = Q_Credito_Cliente->FieldByName("FORMA_ANALISE_CREDITO")->AsInteger() == 2;
  lblObsAtualizacao->SetVisible(!fornecedor && vUtilizaLimiteCreditoRpl == 1);
  btnAtualizaLimiteCredito->SetVisible(!fornecedor && vUtilizaLimiteCreditoRpl == 1);
  // a client whose credit a supplier analyses asks it there; another client of the same
  // order gets the button back
  if (fornecedor) B_SolicitaCredito->SetVisible(false);
  else AjustaBotaoSolicitaCredito();
  // Cleared first, because a client whose analysis type has no logo would otherwise keep the
  // picture of the client shown before.
  imgLogoAnaliseCredito->Picture()->Clear();
  if (fornecedor) {
    Q_LogoAnaliseCredito->Close();
    Q_LogoAnaliseCredito->ParamByName("CODIGO_CLIENTE")->SetAsFloat(Q_Credito_Cliente->FieldByName("CODIGO_CLIENTE")->AsFloat());
    Q_LogoAnaliseCredito->Open();
    if (!Q_LogoAnaliseCredito->IsEmpty() && !Q_LogoAnaliseCredito->FieldByName("SUPPLIER_LOGOTIPO")->IsNull())
      imgLogoAnaliseCredito->Picture()->LoadFromData(Q_LogoAnaliseCredito->FieldByName("SUPPLIER_LOGOTIPO")->AsBytes());
  }
  pnlLogoAnaliseCredito->SetVisible(fornecedor);
}

// Two settings act separately: ATIVAR_CONTROLE_ANALI_CREDITO decides whether the button is seen,
// SOLICITAR_CREDITO whether it can be pressed. A user without the second still sees the button,
// disabled, with a hint giving the reason. An empty result hides it.
void TF_DigitacaoPedidoDetalhe::AjustaBotaoSolicitaCredito() {
  Q_ValidaBotaoSolicitaCredito->Close();
  Q_ValidaBotaoSolicitaCredito->ParamByName("CODIGO_EMPRESA")->SetAsFloat(RetornaEmpresa());
  Q_ValidaBotaoSolicitaCredito->Open();
  const bool vazio = Q_ValidaBotaoSolicitaCredito->IsEmpty();
  B_SolicitaCredito->SetVisible(!vazio &&
                                Q_ValidaBotaoSolicitaCredito->FieldByName("ATIVAR_CONTROLE_ANALI_CREDITO")->AsInteger() == 1);
  const bool solicita = !vazio && Q_ValidaBotaoSolicitaCredito->FieldByName("SOLICITAR_CREDITO")->AsInteger() == 1;
  B_SolicitaCredito->SetEnabled(solicita);
  B_SolicitaCredito->SetHint(solicita ? "Criar Solicitação de Crédito" : "Você não possui permissão para Solicitar Crédito!");
}

void TF_DigitacaoPedidoDetalhe::AjustaPainelSituacaoCliente() {
  // The group is 28 pixels taller while the payment situation panel is visible, so this has to run
  // again whenever that panel is shown or hidden.
  gbSituacaoCliente->SetHeight(pnlSituacaoPagamento->Visible() ? 168 : 140);
}

// Paints the panel from whatever is open, and blanks the figures when the credit query is closed
// or empty. It opens nothing itself, which is why AtualizaCreditoCliente can call it on its early
// return too.
void TF_DigitacaoPedidoDetalhe::ExibeLimitesRede() {
  // The network column applies to a client that has a head office and is not marked to ignore the
  // head office's limit. This selects the caption and which limit is displayed; LimitePedido makes
  // its own choice.
  const bool rede = Q_Cliente->Active() && !Q_Cliente->IsEmpty() && !Q_Cliente->FieldByName("CGC_MATRIZ")->IsNull() &&
                    Q_Cliente->FieldByName("IGNORAR_LIMITE_CREDITO_MATRIZ")->AsInteger() != 1;
  const bool aberto = Q_Credito_Cliente->Active() && !Q_Credito_Cliente->IsEmpty();
  lblColunaCredito->SetCaption(rede ? "Rede" : "Cliente");
  const bool porDia = aberto && Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString() == "D";
  lblTituloCredito[4]->SetCaption(porDia ? "Limite p/ Dia" : "Limite p/ Pedido");
  // The order must match the six labels: position 4 is the limit whose title was set just above,
  // and position 5 is the available credit, whose colour is treated apart.
  const char *campos[] = {"VALOR_CREDITO_TOTAL", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_FINANCEIRO",
                          "VALOR_DEBITO_PED_EXIBICAO", rede ? "VALOR_LIMITE_PEDIDO_REDE" : "VALOR_LIMITE_PEDIDO",
                          "VALOR_DISPONIVEL_EXIBICAO"};
  for (int i = 0; i < 6; ++i) {
    lblValorCredito[i]->SetCaption(aberto ? Q_Credito_Cliente->FieldByName(campos[i])->DisplayText() : QString());
    // Only the available credit changes colour. Zero already counts as exhausted: 0.00 is red and
    // 0.01 is navy.
    if (i == 5)
      lblValorCredito[i]->Font()->SetColor(aberto && Q_Credito_Cliente->FieldByName("VALOR_DISPONIVEL")->AsFloat() <= 0
                                               ? clRed
                                               : clNavy);
  }
  lblVencimentos->SetCaption(aberto ? "Vencimentos: " + Q_Credito_Cliente->FieldByName("VENCIMENTOS")->AsString() : "");
  lblSituacaoCredito->SetCaption(aberto ? Q_Credito_Cliente->FieldByName("DESCRICAO_SITUACAO")->AsString() : "");
  lblObsAtualizacao->SetCaption(aberto ? Q_Credito_Cliente->FieldByName("OBSERVACAO_ATUALIZACAO")->AsString().trimmed()
                                       : "");
}

void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick(TComponent *) {
  if (MessageDlg("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  if (MainTable->FieldByName("CODIGO_CLIENTE")->AsString().trimmed().isEmpty()) {
    MessageDlg("É necessário informar o cliente para poder atualizar a Situação !!", mtWarning, {mbOK});
    if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
    return;
  }
  // Answering no here does not cancel the click. The flag stays set, so AtualizaCreditoCliente
  // skips the procedure and just reads the figures again.
  if (vExecutouAtualizacaoLimiteCredCliente &&
      MessageDlg("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados "
                 "novamente?",
                 mtConfirmation, {mbYes, mbNo}) == mrYes)
    vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaCreditoCliente();
}

// The per-order limit, the head office's when the client has none of its own. Figures
// that cannot be read refuse the caller's change: an unread limit is not "no limit".
double TF_DigitacaoPedidoDetalhe::LimitePedido() {
  try {
    // Opens the figures on first use, so callers need not load them beforehand. A query still
    // closed or empty afterwards is an error, not a zero limit.
    if (!Q_Credito_Cliente->Active()) AtualizaCreditoCliente();
    if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty())
      throw Exception("o cliente do pedido não está cadastrado no financeiro");
    const double proprio = Q_Credito_Cliente->FieldByName("VALOR_LIMITE_PEDIDO")->AsFloat();
    if (proprio > 0) return proprio;
    const double rede = Q_Credito_Cliente->FieldByName("VALOR_LIMITE_PEDIDO_REDE")->AsFloat();
    // Zero means no limit to the callers. With an own limit of 3000 and a network limit of 5000
    // the result is 3000; with 0 and 5000 it is 5000; a negative own limit gives 0 without looking
    // at the network's.
    return proprio == 0 && rede > 0 ? rede : 0;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    MessageDlg("Não foi possível ler os limites de crédito do cliente: " + QString::fromUtf8(e.what()), mtError, {mbOK});
    // Abort raises, so no value is returned from this branch and the caller's save or item change
    // stops here. The EAbort handler above keeps an earlier abort from being reported as a read
    // failure.
    Abort();
  }
}

// Tells whether valorPendente exceeds the available credit, and with atualizaItem also stores that
// credit in the current item. The storing happens before the blocking rules are tested, so the
// item receives the figure even when the result is false.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(bool atualizaItem, double valorPendente) {
  if (MainTable->FieldByName("TIPO_ESPECIE_COBRANCA")->AsString() == "CT") return false;
  // Live figures are read again on each call that gets here, since other orders and payments move
  // them. Replicated figures already open are reused.
  if (!Q_Credito_Cliente->Active() || vUtilizaLimiteCreditoRpl == 0) AtualizaCreditoCliente();
  if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty()) LimitePedido();  // refuses naming the gap
  const double disponivel = Q_Credito_Cliente->FieldByName("VALOR_DISPONIVEL")->AsFloat();
  // FindField returns null when the item query has no such column, and the step is then skipped.
  if (TField *limite = atualizaItem ? Q_Item_Pedido->FindField("LIMITE_CREDITO_CLIENTE") : nullptr) {
    if (Q_Item_Pedido->State() != dsEdit && Q_Item_Pedido->State() != dsInsert) Q_Item_Pedido->Edit();
    limite->SetAsFloat(disponivel);
  }
  AbreCategoria();
  // Blocking needs the category's and the client's flags both set, and a pending value strictly
  // above the credit. With 500.00 available, 500.00 passes and 500.01 is over.
  return !Q_Categoria->IsEmpty() && Q_Categoria->FieldByName("BLOQUEIO_POR_LIMITE")->AsInteger() == 1 &&
         Q_Credito_Cliente->FieldByName("BLOQUEIO_LIMITE_CLIENTE")->AsInteger() == 1 && valorPendente > disponivel;
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double valorPendente) {
  if (MainTable->FieldByName("TIPO_ESPECIE_COBRANCA")->AsString() == "CT") return false;
  const double limite = LimitePedido();
  // valorPendente is what is not yet in VALOR_TOTAL. With a limit of 1000, a total of 900 and 100
  // pending the order still fits; one cent more exceeds it.
  return limite > 0 && MainTable->FieldByName("VALOR_TOTAL")->AsFloat() + valorPendente > limite;
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente) {
  // Called first for more than its value: it leaves Q_Cliente and Q_Credito_Cliente open, and both
  // are read for the parameters below.
  const double limite = LimitePedido();
  if (limite <= 0) return false;
  Q_Pedidos_Dia->Close();
  Q_Pedidos_Dia->ParamByName("P_CODIGO_CLIENTE")->SetAsFloat(Q_Cliente->FieldByName("CODIGO_CLIENTE")->AsFloat());
  Q_Pedidos_Dia->ParamByName("P_SEQUENCIAL_PEDIDO")->SetAsFloat(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_Pedidos_Dia->ParamByName("P_DATA_EMISSAO")->SetAsDateTime(MainTable->FieldByName("DATA_EMISSAO")->AsDateTime());
  Q_Pedidos_Dia->ParamByName("LIMITE_REDE")
      ->SetAsFloat(Q_Credito_Cliente->FieldByName("VALOR_LIMITE_PEDIDO_REDE")->AsFloat());
  Q_Pedidos_Dia->Open();
  // The query leaves this order out, so its total is added from memory, where it may hold changes
  // not yet saved, and is not counted twice. Others 700, this order 200 and 100 pending make 1000,
  // which a limit of 1000 still accepts.
  return Q_Pedidos_Dia->FieldByName("VALOR_TOTAL")->AsFloat() + MainTable->FieldByName("VALOR_TOTAL")->AsFloat() +
             valorPendente >
         limite;
}

// Reopened on each call because the category can be changed while the order is being edited;
// callers must still test for an empty result.
void TF_DigitacaoPedidoDetalhe::AbreCategoria() {
  Q_Categoria->Close();
  Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      ->SetAsFloat(MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat());
  Q_Categoria->Open();
}

// Brings the export and remittance tabs into line with the order's category. Data belonging to a
// tab that no longer applies is cleared along with hiding it, so that the order does not keep a
// port, remittance client or note the user can no longer see.
void TF_DigitacaoPedidoDetalhe::AplicaCategoriaPedido() {
  TQuery *m = MainTable;
  AbreCategoria();
  const bool achou = !Q_Categoria->IsEmpty();
  const bool exportacao = achou && (Q_Categoria->FieldByName("SUB_OPERACAO")->AsString() == "EXP" || vUf_Cliente == "EX");
  Tab_Exp->SetTabVisible(exportacao);
  // The null test avoids touching an order that has nothing to clear, and outside editing the
  // field is left alone.
  if (!exportacao && Editando() && !m->FieldByName("SEQUENCIAL_PORTO")->IsNull()) m->FieldByName("SEQUENCIAL_PORTO")->Clear();
  if (!achou) return;
  if (Q_Categoria->FieldByName("GERAR_NOTA_REMESSA")->AsInteger() != 1) {
    tabRemessaContaOrdem->SetTabVisible(false);
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
    if (Editando() && !m->FieldByName("CODIGO_CLIENTE_REMESSA")->IsNull()) m->FieldByName("CODIGO_CLIENTE_REMESSA")->Clear();
    TQuery *obs = Lista->Q_Observacoes;
    if (obs->Active() && !obs->FieldByName("OBSERVACAO_NOTA_REMESSA")->AsString().trimmed().isEmpty()) {
      // The note lives in another dataset with its own state, which must be in edit before the
      // field is changed. It is left unposted here.
      if (obs->State() != dsEdit && obs->State() != dsInsert) obs->Edit();
      obs->FieldByName("OBSERVACAO_NOTA_REMESSA")->Clear();
    }
    return;
  }
  tabRemessaContaOrdem->SetTabVisible(true);
  auto bloqueio = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE"
                               " WHERE CODIGO_CLIENTE = :C AND TIPO_MOTIVO = 7");
  bloqueio->ParamByName("C")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE_REMESSA")->AsFloat());
  bloqueio->Open();
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(bloqueio->FieldByName("N")->AsInteger() > 0);
}

void TF_DigitacaoPedidoDetalhe::HabilitaDistribuirPedidoFilho() {
  // The box is offered when the category allows it, the order has no order of origin, and the
  // network distribution is not ticked. MarcaDistribuicao calls this after each accepted click
  // because the last condition depends on the box.
  pnlDistribuirPedidoFilho->SetVisible(Q_Categoria->Active() && !Q_Categoria->IsEmpty() &&
                                       Q_Categoria->FieldByName("PERMITE_DISTRIBUIR_PEDIDO")->AsInteger() == 1 &&
                                       MainTable->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull() &&
                                       !ckbDistribuicaoRede->Checked());
}

void TF_DigitacaoPedidoDetalhe::AjustaPaineisCabecalho() {
  // the delivery date and the return note share the row under the terms
  Panel_Categoria_Tabela_Condi_Esp->SetHeight(Panel4->Height() +
                                               (pnlDataEntrega->Visible() || pnlNotaDevolucao->Visible() ||
                                                        pnlNumeroReservado->Visible()
                                                    ? pnlDataEntrega->Height()
                                                    : 0));
  // The container's height is the sum of its visible panels, so the category panel must be resized
  // first, as is done above.
  int altura = 0;
  for (TPanel *p : {Panel7, Panel_Agente_Cliente, Panel_EquipeVenda, Panel_AgenteCliente, Panel_Secao,
                    Panel_Categoria_Tabela_Condi_Esp})
    if (p->Visible()) altura += p->Height();
  Panel_Abaixo_DbEdits->SetHeight(altura);
}

// Returns normally when the price is accepted and aborts when it is not. A released price, when
// above zero, takes the place of the maximum as the ceiling.
void TF_DigitacaoPedidoDetalhe::ValidaPrecoMaximo(double precoUnitario, double, double precoLiberado,
                                                   double precoMaximo, double campanhaFifo) {
  AbreCategoria();
  // Set before the early returns, so the member reflects the current category even when the price
  // passes.
  necessitaAprovacao = !Q_Categoria->IsEmpty() && Q_Categoria->FieldByName("NECESSITA_APROVACAO")->AsString() == "S";
  // Compared at four decimals, the precision shown in the message: against a maximum of 10.0000, a
  // price of 10.00004 is equal and passes. A zero price or a non-zero campanhaFifo is exempt.
  if (precoUnitario == 0 || ArredondaDecimais(4, precoUnitario) <= ArredondaDecimais(4, precoMaximo) ||
      campanhaFifo != 0)
    return;
  const double limite = precoLiberado > 0 ? precoLiberado : precoMaximo;
  // With a maximum of 10 and a released price of 12, a price of 11 passes here, while 13 goes on
  // and is told that the limit is 12.0000.
  if (precoLiberado > 0 && ArredondaDecimais(4, precoUnitario) <= ArredondaDecimais(4, precoLiberado)) return;
  const QString texto = QString("O valor máximo permitido é de R$ ") + FormatFloat(",0.0000", limite);
  // Both conditions are needed for the excess to become a warning; the item then goes ahead.
  // Otherwise the same text is shown and the change is aborted.
  if (necessitaAprovacao && RetornaConfiguracao("CALCULO_FATURAMENTO").toString() == "METODO_O") {
    MessageDlg(texto + ". O Pedido será enviado para Aprovação!", mtWarning, {mbOK});
    return;
  }
  MessageDlg(texto, mtWarning, {mbOK});
  Abort();
}

// This function and the next differ in the rounding mode alone. Note the argument order: the
// number of places comes first here and second in RoundStored.
double TF_DigitacaoPedidoDetalhe::ArredondaDecimais(int casas, double valor) { return RoundStored(valor, casas, arMetadePar); }

double TF_DigitacaoPedidoDetalhe::TruncaDecimais(int casas, double valor) { return RoundStored(valor, casas, arTruncado); }
