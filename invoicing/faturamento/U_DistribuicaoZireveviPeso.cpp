/*
 * Runs the split of an order among customers by weight. Leaving the customer field finds that
 * customer's share of the order, if there is one, and reopens the lists; adding an item first
 * saves the share through Grava, then opens the item dialog on it. That dialog calls back
 * PesoMedio, which reads the averages from the list of products to share. The share's key is held
 * both in sequencial_distribuicao, which new items copy, and in Edit_Distribuicao, whose
 * visibility decides whether Grava edits a share or makes a new one.
 */
#include "U_DistribuicaoZireveviPeso.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "C_PesquisaGlobal2.h"
#include "U_DistribuicaoZireveviDetalhePeso.h"
#include "U_Faturamento.h"
#include "U_KOVRA.h"

TF_DistribuicaoZireveviPeso *F_DistribuicaoZireveviPeso = nullptr;

namespace {

// One row per product and packed weight of the order's items: what is left of it, its
// packed weight (its own batches, or its components' when it is packed as them), the weight
// still to share and the three averages; a divisor whose integer part is 0 counts as 1.
const char *const SelectProdutoPeso =
    "SELECT Y.*, Y.PESO PESO_MEDIO_PRODUTO,\n"
    "  Y.PESO_A_DISTRIBUIR / DECODE(TRUNC(Y.QUANTIDADE),0,1,Y.QUANTIDADE) PESO_MEDIO_DISTRIBUIR,\n"
    "  Y.PESO_DISTRIBUICAO / DECODE(TRUNC(Y.QUANTIDADE_DISTRIBUICAO),0,1,Y.QUANTIDADE_DISTRIBUICAO) PESO_MEDIO_EMBARCADO\n"
    "FROM (SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA,\n"
    "  NVL(P.PESO_BRUTO,0) PESO, X.VALOR_UNITARIO, X.QUANTIDADE_DISTRIBUICAO, X.PESO_DISTRIBUICAO,\n"
    "  X.QUANTIDADE_DISTRIBUICAO - NVL((SELECT SUM(DI.QUANTIDADE) FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM DI,\n"
    "      KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D WHERE D.ID_DISTRIBUICAO_ZIREVEVI = DI.ID_DISTRIBUICAO_ZIREVEVI\n"
    "      AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND DI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO),0) QUANTIDADE,\n"
    "  X.PESO_DISTRIBUICAO - NVL((SELECT SUM(DI.PESO_ZIREVEVI) FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM DI,\n"
    "      KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D WHERE D.ID_DISTRIBUICAO_ZIREVEVI = DI.ID_DISTRIBUICAO_ZIREVEVI\n"
    "      AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND DI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO),0) PESO_A_DISTRIBUIR\n"
    "  FROM (SELECT W.SEQUENCIAL_PRODUTO, W.PESO_DISTRIBUICAO, SUM(W.QUANTIDADE) QUANTIDADE_DISTRIBUICAO,\n"
    "          MAX(W.VALOR_UNITARIO) VALOR_UNITARIO\n"
    "     FROM (SELECT IP.SEQUENCIAL_PRODUTO, NVL(IP.QUANTIDADE_FATURAR,0) QUANTIDADE, IP.PRECO_UNITARIO VALOR_UNITARIO,\n"
    "             NVL((SELECT SUM(L.PESO) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L, KOVRA_VEN.PRODUTO PR\n"
    "                   WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "                     AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "                     AND ((NVL(PR.ROMANEIO_COMPOSICAO,0) = 0 AND L.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO)\n"
    "                       OR (PR.ROMANEIO_COMPOSICAO = 1 AND L.SEQUENCIAL_PRODUTO IN (SELECT C.SEQUENCIAL_PRODUTO_FILHO\n"
    "                             FROM KOVRA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO)))),0)\n"
    "               PESO_DISTRIBUICAO\n"
    "             FROM KOVRA_VEN.ITEM_PEDIDO IP WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) W\n"
    "    GROUP BY W.SEQUENCIAL_PRODUTO, W.PESO_DISTRIBUICAO) X, KOVRA_VEN.PRODUTO P\n"
    "  WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO) Y\n"
    "WHERE Y.QUANTIDADE <> 0 ORDER BY Y.CODIGO_PRODUTO, Y.PESO_DISTRIBUICAO";

}  // namespace

// The base receives this screen's own statements: the orders of one SEQUENCIAL_ROMANEIO with their
// payment terms, and the product list with weights. PesoMedio depends on the three average columns
// of the second, so their names must stay in step with it.
TF_DistribuicaoZireveviPeso::TF_DistribuicaoZireveviPeso(TComponent *AOwner)
    : TF_DistribuicaoZirevevi(
          AOwner, {"SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,\n"
                   "  P.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO\n"
                   "FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.CONDICAO_PAGAMENTO C\n"
                   "WHERE C.CODIGO_CONDICAO_PAGAMENTO = P.CODIGO_CONDICAO_PAGAMENTO\n"
                   "  AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ORDER BY P.SEQUENCIAL_PEDIDO",
                   SelectProdutoPeso, true}) {
  SetName("F_DistribuicaoZireveviPeso");
  auto *l = CreateControl<TLabel>(this, Panel_Cabecalho, "Label6");
  l->SetCaption("Espécie Cobrança");
  l->SetBounds(8, 96, 110, 16);
  Edit_Especie = CreateControl<TEdit>(this, Panel_Cabecalho, "Edit_Especie");
  Edit_Especie->SetBounds(120, 92, 90, 23);
  Edit_Especie->SetText("0");
  B_especie = CreateControl<TSpeedButton>(this, Panel_Cabecalho, "B_especie");
  B_especie->SetCaption("...");
  B_especie->SetBounds(212, 92, 24, 23);
  Label_especie = CreateControl<TLabel>(this, Panel_Cabecalho, "Label_especie");
  Label_especie->SetBounds(242, 96, 330, 16);
  cxRadioGroup1 = CreateControl<TRadioGroup>(this, Panel_Cabecalho, "cxRadioGroup1");
  cxRadioGroup1->SetCaption("Distribuição por peso:");
  // The position in this list is the choice itself: PesoMedio switches on it and the item dialog
  // tests for 2, so a new order here changes how weights are computed.
  for (const char *item : {"Peso Médio Produto", "Peso Médio Embarcado", "Peso Médio Distribuído"})
    cxRadioGroup1->Items()->Add(QString::fromUtf8(item));
  cxRadioGroup1->SetItemIndex(0);
  cxRadioGroup1->SetBounds(600, 60, 280, 66);
  cxRadioGroup1->SetHint(
      "Peso médio produto = Peso médio no cadastro do produto - Peso médio embarcado = Peso total do produto / "
      "quantidade - Peso Médio Distribuído = Peso que falta distribuir do romaneio / pela quantidade restante");
  // The base dialog's slot gets the weight variant, so b_adicionaClick opens the one that works
  // out weights.
  Detalhe = new TF_DistribuicaoZireveviDetalhePeso(this);

  B_especie->OnClick = [this](TComponent *s) { B_especieClick(s); };
  Edit_Especie->OnExit = [this](TComponent *s) { Edit_EspecieExit(s); };
  Edit_Especie->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3) B_especieClick(s);
    // Enter adds an item just while no share is on show; once one is visible the key does nothing
    // here.
    if (Key == VK_RETURN && !Edit_Distribuicao->Visible()) b_adicionaClick(s);
  };
  Q_Distribuicao->BeforePost = [this](TDataSet *d) { Q_DistribuicaoBeforePost(d); };
  // Each new item takes its key from the sequence and its share from sequencial_distribuicao, so
  // the share must have been saved before a row is inserted. The weight starts at 0 rather than
  // null, and the item dialog may replace it.
  Q_ItemDistribuicao->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("ID_DISTRIBUICAO_ZIREVEVI_ITEM")->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_DISTRIBUICAO_ZIREVEVI_ITEM"));
    d->FieldByName("ID_DISTRIBUICAO_ZIREVEVI")->SetAsFloat(sequencial_distribuicao);
    d->FieldByName("PESO_ZIREVEVI")->SetAsFloat(0);
  };
  // A posted item changes what is left, and with it the average still to share, so the list is
  // refreshed before the next item uses it.
  Q_ItemDistribuicao->AfterPost = [this](TDataSet *) { Atualiza(); };
}

// More than looks: Grava and the Enter key of the charge type read this visibility as the sign
// that a share is on the screen.
void TF_DistribuicaoZireveviPeso::MostraDistribuicao(bool Mostra) {
  Edit_Distribuicao->SetVisible(Mostra);
  Label_Distribuicao->SetVisible(Mostra);
  b_distribuicao->SetVisible(Mostra);
}

void TF_DistribuicaoZireveviPeso::FormShow(TComponent *Sender) {
  TF_DistribuicaoZirevevi::FormShow(Sender);
  Label_especie->SetCaption("");
  // After the base show, so that the screen starts with no share on display and the first save
  // makes a new one unless a customer's share is found.
  MostraDistribuicao(false);
}

// Limits the choice to the representatives tied to the customer of the current order, so Q_Pedido
// must stand on that order. The text relies on the statement it is put into using the alias CR.
QString TF_DistribuicaoZireveviPeso::FiltroRepresentantes() const {
  return "CR.CODIGO_REPRESENTANTE IN (SELECT R.CODIGO_REPRESENTANTE FROM KOVRA_FIN.CLIENTE_REPRESENTANTE R "
         "WHERE R.CODIGO_CLIENTE = " +
         FormatFloat("0", Q_Pedido->FieldByName("CODIGO_CLIENTE")->AsFloat()) + ")";
}

void TF_DistribuicaoZireveviPeso::Edit_ClienteExit(TComponent *) {
  // Cleared before anything can stop the exit; otherwise the number of the previous customer's
  // share would stay in the field and Grava could save over it.
  Edit_Distribuicao->SetText("0");
  const double cliente = Cliente();
  // an empty customer passes quietly, as on the quantity screen
  if (Edit_Cliente->Text().trimmed().isEmpty()) return;
  if (!ClientePermitido(cliente)) {
    ShowMessage("Cliente bloqueado!");
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    // Abort raises a silent exception, so neither the rest of this exit nor the code that called
    // it goes on with a refused customer.
    Abort();
  }
  if (cliente <= 0) {
    ShowMessage("Cliente inexistente!");
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    Abort();
  }
  Label_Cliente->SetCaption(RetornaCampo("KOVRA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", "", cliente).toString());
  Atualiza();
  auto q = DistribuicaoDoCliente(cliente, Pedido());
  if (!q->IsEmpty()) {
    // A share saved without a payment term leaves the term on the screen untouched.
    if (!q->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->IsNull()) {
      Edit_Condicao->SetText(q->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
      Label_Condicao->SetCaption(q->FieldByName("DESCRICAO")->AsString());
      sequencial_condicao = q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
    }
    // From here on the share found is the current one: new items attach to it and, its number
    // being visible, Grava edits it.
    sequencial_distribuicao = q->FieldByName("ID_DISTRIBUICAO_ZIREVEVI")->AsFloat();
    Edit_Distribuicao->SetText(FormatFloat("0", sequencial_distribuicao));
    MostraDistribuicao(true);
    b_desfaz->SetEnabled(true);
  } else {
    // Opening with key 0 leaves both tables open without the rows of another customer's share.
    AbreDistribuicao(0, cliente, Pedido());
    AbreItensDistribuicao(0);
    Label_Condicao->SetCaption("");
    MostraDistribuicao(false);
  }
  b_executaClick(this);
}

void TF_DistribuicaoZireveviPeso::Edit_CondicaoExit(TComponent *) {
  const QString condicao = Edit_Condicao->Text().trimmed();
  // Zero brings a message and the focus back, but no Abort: the code that called the exit goes on.
  if (condicao == "0") {
    ShowMessage("Informe uma Condição de Pagamento! ");
    if (Edit_Condicao->CanFocus()) Edit_Condicao->SetFocus();
    return;
  }
  // Once the open share has items, the term is neither looked up nor checked again.
  if (Q_ItemDistribuicao->Active() && !Q_ItemDistribuicao->IsEmpty()) return;
  sequencial_condicao = RetornaCampo("KOVRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                     "CODIGO_CONDICAO_PAGAMENTO", "", condicao)
                            .toDouble();
  ConfereCondicao(condicao);
}

// The item dialog announces a cut quantity through this virtual method; the message box holds the
// user until it is read, and the quantity changes after that.
void TF_DistribuicaoZireveviPeso::Aviso(const QString &Texto) { ShowMessage(Texto); }

void TF_DistribuicaoZireveviPeso::b_distribuicaoClick(TComponent *Sender) {
  QVariant codigo;
  // Offers just the shares of the current order and customer. Picking one fills the number and
  // runs the field's exit, the same path as typing it.
  F_PesquisaGlobal2->Open(
      "SELECT D.ID_DISTRIBUICAO_ZIREVEVI \"Código Distribuição\", D.CODIGO_CLIENTE \"Código_Cliente\",\n"
      "  C.RAZAO_SOCIAL \"Razão Social\" FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D, KOVRA_FIN.CLIENTE C\n"
      "WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE AND D.SEQUENCIAL_PEDIDO = " +
          FormatFloat("0", Pedido()) + " AND D.CODIGO_CLIENTE = " + FormatFloat("0", Cliente()),
      1, codigo, pgWordSearch, 1, 3);
  if (codigo.isNull()) return;
  Edit_Distribuicao->SetText(codigo.toString());
  Edit_DistribuicaoExit(Sender);
}

void TF_DistribuicaoZireveviPeso::Edit_DistribuicaoExit(TComponent *) {
  if (DistribuicaoInformada() != 0) b_desfaz->SetEnabled(true);
}

void TF_DistribuicaoZireveviPeso::b_executaClick(TComponent *) {
  // Without a customer the lists have nothing to be opened for; Abort also stops the caller, such
  // as the customer field's exit.
  if (Cliente() == 0) {
    ShowMessage("Informe um Cliente !");
    if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
    Abort();
  }
  Reabre();
}

void TF_DistribuicaoZireveviPeso::B_especieClick(TComponent *Sender) {
  QVariant codigo;
  F_PesquisaGlobal2->Open("SELECT Id_Especie_cobranca \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIN.ESPECIE_COBRANCA",
                          1, codigo, pgWordSearch, 1, 2);
  if (codigo.isNull()) return;
  Edit_Especie->SetText(codigo.toString());
  Edit_EspecieExit(Sender);
}

void TF_DistribuicaoZireveviPeso::Edit_EspecieExit(TComponent *) {
  const double especie = StrToFloatDef(Edit_Especie->Text(), 0);
  // Zero, or text that is not a number, looks nothing up and leaves the caption as it is.
  if (especie != 0)
    Label_especie->SetCaption(
        RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", "", especie).toString());
}

void TF_DistribuicaoZireveviPeso::Grava() {
  const double especie = StrToFloatDef(Edit_Especie->Text(), 0);
  // the share just made for this customer is the one saved again, not a second one
  const double chave = DistribuicaoInformada();
  // Both conditions count: a hidden number is not a share on the screen, and a visible 0 names
  // none. Either way PreencheDistribuicao finds Q_Distribuicao already open for writing, by Edit
  // or by NovaDistribuicao.
  if (Edit_Distribuicao->Visible() && chave != 0) {
    AbreDistribuicao(chave, Cliente(), Pedido());
    Q_Distribuicao->Edit();
  } else {
    NovaDistribuicao();
  }
  sequencial_distribuicao = PreencheDistribuicao(Edit_Condicao->Text(), Cliente());
  // Written before the save, so that Q_DistribuicaoBeforePost can check it. A 0 is not written,
  // which leaves the field null on a new share and lets it pass that check.
  if (especie != 0) Q_Distribuicao->FieldByName("ID_ESPECIE_COBRANCA")->SetAsFloat(especie);
  SalvaDistribuicao();
  Edit_Distribuicao->SetText(FormatFloat("0", sequencial_distribuicao));
  MostraDistribuicao(true);
  // Reopened by key, so the table stands on the saved share when items are added to it.
  AbreDistribuicao(sequencial_distribuicao, Cliente(), Pedido());
}

// Stops the post when the charge type cannot be used. The count is 1 for a type other than 'CO',
// or for a 'CO' type with at least one account row; it is 0 for a 'CO' type without one and for a
// key that does not exist. NVL turns a null TIPO into a blank, because NULL <> 'CO' is not true in
// Oracle and would refuse it.
void TF_DistribuicaoZireveviPeso::Q_DistribuicaoBeforePost(TDataSet *DataSet) {
  TField *especie = DataSet->FieldByName("ID_ESPECIE_COBRANCA");
  if (especie->IsNull()) return;
  auto q = ConsultaFaturamento(
      "SELECT COUNT(*) QTDE FROM KOVRA_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = :ESPECIE\n"
      "  AND (NVL(E.TIPO,' ') <> 'CO' OR EXISTS (SELECT 1 FROM KOVRA_FIN.CONTA_CORRENTE_ESPECIE C\n"
      "                                            WHERE C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA))");
  q->ParamByName("ESPECIE")->SetAsFloat(especie->AsFloat());
  q->Open();
  if (q->FieldByName("QTDE")->AsInteger() > 0) return;
  ShowMessage("Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de Cobrança! Verifique! ");
  if (Edit_Especie->CanFocus()) Edit_Especie->SetFocus();
  Abort();
}

// The empty override keeps the base handler's steps from running here; an item's key and share are
// set on insert instead.
void TF_DistribuicaoZireveviPeso::Q_ItemDistribuicaoBeforePost(TDataSet *) {}

// The order matters: Grava sets the share's key that the inserted item copies, and quantidade goes
// to 0 so the dialog treats the item as new, with nothing held before. The check for a share
// without items comes last, when the dialog has had its chance to add one.
void TF_DistribuicaoZireveviPeso::b_adicionaClick(TComponent *) {
  Grava();
  quantidade = 0;
  Detalhe->NovoRegistro(Q_ItemDistribuicao);
  Atualiza();
  Edit_Distribuicao->SetText(FormatFloat("0", sequencial_distribuicao));
  if (Edit_Cliente->CanFocus()) Edit_Cliente->SetFocus();
  ValidaDistribuicaoSemItens(false, DistribuicaoInformada());
}

// With 10 units packed weighing 50, of which 4 units weighing 22 are shared, choice 1 gives 50 /
// 10 = 5 and choice 2 gives 28 / 6, about 4.67. Choice 0, or no choice at all (-1), gives the
// gross weight in the product's record, 0 if it has none. Locate also moves the list's current row
// to the product.
double TF_DistribuicaoZireveviPeso::PesoMedio(double SequencialProduto) {
  // the item's own product row of the list to share, not whichever row is current
  if (!Q_Produto->Active()) Atualiza();
  Q_Produto->Locate("SEQUENCIAL_PRODUTO", SequencialProduto);
  switch (cxRadioGroup1->ItemIndex()) {
    case 1: return Q_Produto->FieldByName("PESO_MEDIO_EMBARCADO")->AsFloat();
    case 2: return Q_Produto->FieldByName("PESO_MEDIO_DISTRIBUIR")->AsFloat();
    default: return Q_Produto->FieldByName("PESO_MEDIO_PRODUTO")->AsFloat();
  }
}
