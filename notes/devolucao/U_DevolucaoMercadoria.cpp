/*
 * Records the return of goods from an issued note and produces the return note and its NF-e.
 * CarregaNota finds the note, copies what is left to return into the in-memory table
 * Q_WorkItemPedido and resets the members that describe the return. The grid edits that table, and
 * each post recalculates the totals. The steps then follow in order: B_AssistenteClick checks the
 * quantities and runs the wizard, B_NotaDevolucaoClick generates the note for the recorded return,
 * and B_eDocClick sends it. The buttons are enabled step by step, and the ids held in members
 * carry the result of one step to the next.
 */
#include "U_DevolucaoMercadoria.h"

#include "Biblioteca.h"
#include "DecimalRound.h"
#include "ModuleExport.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_DevolucaoMercadoriaAssistente.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>

// Set by the constructor and cleared by the destructor. The return order's code reads the returned
// items and the return type through it, and tests it for null first.
TF_DevolucaoMercadoria *F_DevolucaoMercadoria = nullptr;

namespace {

// The note's items that earlier returns have not taken back in full, each offering what is
// left of it (the shipped quantity less what the order's item records as returned); the
// window totals cover these items.
const QString SQL_Itens = QStringLiteral(
    "SELECT X.*, X.QUANTIDADE_SALDO QUANTIDADE, SUM(X.DESCONTO) OVER () TOTAL_DESCONTO,\n"
    "       SUM(X.DESCONTO) OVER () TOTAL_DESCONTO_2,\n"
    "       SUM(X.VALOR_DEVOLVIDO) OVER () TOTAL_GERAL, 0 TOTAL_VALOR_ICMS_ST, 0 DESCONTO_SOBREPRECO\n"
    "  FROM (SELECT /* PRG #5123 */ I.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,\n"
    "               NVL(IP.TIPO_UNIDADE_MEDIDA, 'P') TIPO_UNIDADE_MEDIDA,\n"
    "               DECODE(NVL(IP.TIPO_UNIDADE_MEDIDA, 'P'), 'U', I.QUANTIDADE, I.PESO) QUANTIDADE_EXPEDIDA,\n"
    "               GREATEST(DECODE(NVL(IP.TIPO_UNIDADE_MEDIDA, 'P'), 'U', I.QUANTIDADE, I.PESO)\n"
    "                        - NVL(IP.QUANTIDADE_DEVOLVIDA, 0), 0) QUANTIDADE_SALDO,\n"
    "               (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                 WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) QUANTIDADE_CAIXAS,\n"
    "               I.PESO, I.VALOR_UNITARIO, 0 DESCONTO, I.VALOR_TOTAL VALOR_DEVOLVIDO,\n"
    "               I.VALOR_TOTAL + NVL(I.VALOR_IPI_NFE, 0) + NVL(I.VALOR_ICMS_ST, 0) VALOR_NOTA_ITEM,\n"
    "               IP.UNIDADE_MEDIDA_FATURAMENTO, IP.QUANTIDADE_FATURAMENTO, IP.VALOR_UNITARIO_FATURAMENTO,\n"
    "               IP.VALOR_UNITARIO_TABELA\n"
    "          FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_VEN.PRODUTO P, KOVRA_VEN.ITEM_PEDIDO IP\n"
    "         WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "           AND IP.SEQUENCIAL_ITEM_PEDIDO(+) = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "           AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA) X\n"
    " WHERE X.QUANTIDADE_SALDO > 0\n"
    " ORDER BY X.CODIGO_PRODUTO");

// The position in this list is the ItemIndex of the chosen type, and the order's item code
// compares it with 1 for "Refaturamento". New types belong at the end.
const char *const Tipos[] = {"Devolução",
                             "Refaturamento",
                             "Instruções",
                             "Bonificação",
                             "Retorno de Bonificação",
                             "Devolução Rejeitada",
                             "Classificação",
                             "Devolução com Título a Pagar",
                             "Devolução com Abatimento Outra Venda"};

}  // namespace

TF_DevolucaoMercadoria::TF_DevolucaoMercadoria(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_DevolucaoMercadoria");
  SetCaption("Devolução de Produtos");
  SetBounds(0, 0, 900, 600);
  SetPosition(poScreenCenter);
  F_DevolucaoMercadoria = this;

  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL NOME\n"
                              "  FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
                              " ORDER BY CODIGO_EMPRESA");
  DS_Empresa = new TDataSource(this);
  DS_Empresa->SetName("DS_Empresa");
  DS_Empresa->SetDataSet(Q_Empresa);
  // Notes in situation "C" or "R" are not found. The outer join on the shipment keeps notes whose
  // order has none, with carrier and plate then null. PEDIDO_AGRUPADO comes out as 1 when the
  // order has distribution items and 0 otherwise.
  Q_Nota = ConsultaNomeada(
      this, "Q_Nota",
      "SELECT /* PRG #5123 */ N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SEQUENCIAL_PEDIDO, N.VALOR_TOTAL,\n"
      "       P.CODIGO_CLIENTE, C.RAZAO_SOCIAL, R.SEQUENCIAL_TRANSPORTADORA, R.PLACA_VEICULO,\n"
      "       (SELECT MIN(F.CODIGO_FORNECEDOR) FROM KOVRA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = C.ID_ENTIDADE)\n"
      "       CODIGO_FORNECEDOR,\n"
      "       DECODE((SELECT COUNT(*) FROM KOVRA_VEN.ITEM_DISTRIBUICAO_PEDIDO D\n"
      "                WHERE D.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO), 0, 0, 1) PEDIDO_AGRUPADO\n"
      "  FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.PEDIDO P, KOVRA_FIN.CLIENTE C, KOVRA_VEN.ROMANEIO R\n"
      " WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      "   AND R.SEQUENCIAL_ROMANEIO(+) = P.SEQUENCIAL_ROMANEIO\n"
      "   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.NOTA_SAIDA = :NOTA_SAIDA AND N.SITUACAO NOT IN ('C', 'R')");
  Q_Parametros = ConsultaNomeada(this, "Q_Parametros",
                                 "SELECT * FROM KOVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Representante = ConsultaNomeada(
      this, "Q_Representante",
      "SELECT R.CODIGO_REPRESENTANTE, T.COMPOSICAO FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.REPRESENTANTE R,\n"
      "       KOVRA_FIN.TIPO_COMISSAO T\n"
      " WHERE R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND T.TIPO_COMISSAO(+) = R.TIPO_COMISSAO\n"
      "   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  // A company parameter of 0 switches its filter off, as the column is then compared with itself.
  // The permission test applies in either case.
  Q_TituloAberto = ConsultaNomeada(
      this, "Q_TituloAberto",
      "SELECT V.*,\n"
      "       KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,\n"
      "       KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,\n"
      "       KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO\n"
      "  FROM KOVRA_FIN.V_TITULO_RECEBER_ABERTO V\n"
      " WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)\n"
      "   AND V.CODIGO_EMPRESA_LOCAL = DECODE(:LOCAL, 0, V.CODIGO_EMPRESA_LOCAL, :LOCAL)\n"
      "   AND KOVRA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1\n");

  // The grid works on this memory table, so edited quantities and removed items change nothing in
  // the database.
  Q_WorkItemPedido = new TRxMemoryData(this);
  Q_WorkItemPedido->SetName("Q_WorkItemPedido");
  DS_WorkItemPedido = new TDataSource(this);
  DS_WorkItemPedido->SetName("DS_WorkItemPedido");
  DS_WorkItemPedido->SetDataSet(Q_WorkItemPedido);

  auto *topo = CreateControl<TPanel>(this, this, "Panel_Nota");
  topo->SetBounds(0, 40, 900, 200);
  topo->SetAlign(alTop);
  auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w) {
    return CriaRotulo(this, pai, nome, texto, x, y, w);
  };
  auto edit = [this](TWinControl *pai, const QString &nome, int x, int y, int w) {
    auto *e = CreateControl<TEdit>(this, pai, nome);
    e->SetBounds(x, y, w, 22);
    return e;
  };
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y, int w) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption(caption);
    b->SetBounds(x, y, w, 25);
    return b;
  };
  rotulo(topo, "Label_Empresa", "Empresa", 8, 6, 80);
  DBLookupComboBox1 = CreateControl<TDBLookupComboBox>(this, topo, "DBLookupComboBox1");
  DBLookupComboBox1->SetListSource(DS_Empresa);
  DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
  DBLookupComboBox1->SetListField("NOME");
  DBLookupComboBox1->SetBounds(8, 24, 300, 22);
  rotulo(topo, "Label_Nota", "Nota Fiscal", 320, 6, 80);
  Edit_Nota = edit(topo, "Edit_Nota", 320, 24, 100);
  B_Pesquisa = botao(topo, "B_Pesquisa", "&Pesquisar", 426, 22, 90);
  Lb_Nota = rotulo(topo, "Lb_Nota", "", 526, 20, 360);
  Lb_Cliente = rotulo(topo, "Lb_Cliente", "", 526, 40, 360);
  ZoruzoRadioGroup1 = CreateControl<TRadioGroup>(this, topo, "ZoruzoRadioGroup1");
  ZoruzoRadioGroup1->SetCaption(" Tipo ");
  for (const char *t : Tipos) ZoruzoRadioGroup1->Items()->Add(t);
  ZoruzoRadioGroup1->SetColumns(2);
  ZoruzoRadioGroup1->SetItemIndex(0);
  ZoruzoRadioGroup1->SetBounds(8, 54, 620, 112);
  ZoruzoRadioGroup2 = CreateControl<TRadioGroup>(this, topo, "ZoruzoRadioGroup2");
  ZoruzoRadioGroup2->Items()->Add("Parcial");
  ZoruzoRadioGroup2->Items()->Add("Integral");
  ZoruzoRadioGroup2->SetItemIndex(0);
  ZoruzoRadioGroup2->SetBounds(636, 54, 120, 60);
  ZoruzoRadioGroup2->OnClick = [this](TComponent *s) { ZoruzoRadioGroup2Click(s); };
  CheckBox1 = CreateControl<TCheckBox>(this, topo, "CheckBox1");
  CheckBox1->SetCaption("Quebra de Peso");
  CheckBox1->SetBounds(764, 60, 120, 20);
  rotulo(topo, "Label_Transportadora", "Transportadora", 8, 176, 90);
  Edit_Transportadora = edit(topo, "Edit_Transportadora", 100, 173, 80);
  rotulo(topo, "Label_Placa", "Placa", 196, 176, 40);
  Edit_Placa = edit(topo, "Edit_Placa", 240, 173, 90);
  rotulo(topo, "Label_Lacre", "Lacre", 346, 176, 40);
  Edit_Lacre = edit(topo, "Edit_Lacre", 390, 173, 120);

  auto *itens = CreateControl<TPanel>(this, this, "Panel_Itens");
  itens->SetAlign(alClient);
  DBGrid1 = CreateControl<TDBGrid>(this, itens, "DBGrid1");
  DBGrid1->SetDataSource(DS_WorkItemPedido);
  DBGrid1->SetBounds(8, 4, 760, 340);
  // Only QUANTIDADE, PESO and DESCONTO can be typed; the last value of each entry is the read-only
  // flag.
  for (const auto &[campo, titulo, largura, leitura] :
       std::initializer_list<std::tuple<const char *, const char *, int, bool>>{
           {"CODIGO_PRODUTO", "Produto", 70, true},       {"DESCRICAO", "Descrição", 250, true},
           {"TIPO_UNIDADE_MEDIDA", "Und", 40, true},      {"QUANTIDADE_EXPEDIDA", "Expedido", 80, true},
           {"QUANTIDADE_SALDO", "A Devolver", 80, true},  {"QUANTIDADE", "Qtde Devolvida", 100, false},
           {"PESO", "Peso Devolvido", 100, false},       {"DESCONTO", "Desconto", 80, false}}) {
    DBGrid1->AddColumn(campo, titulo, largura)->SetReadOnly(leitura);
  }
  B_RemoveItem = botao(itens, "B_RemoveItem", "&Remove Item", 776, 4, 110);
  B_Assistente = botao(itens, "B_Assistente", "Assistente", 776, 36, 110);
  rotulo(itens, "Label_Total", "Total Devolvido", 776, 80, 110);
  Lb_Total = rotulo(itens, "Lb_Total", "0,00", 776, 100, 110);
  Lb_Devolucao = rotulo(itens, "Lb_Devolucao", "", 776, 130, 110);
  Lb_Devolucao->SetAutoSize(false);
  Lb_Devolucao->SetWordWrap(true);
  Lb_Devolucao->SetHeight(124);
  B_NotaDevolucao = botao(itens, "B_NotaDevolucao", "&Gerar Nota", 776, 258, 110);
  B_NotaDevolucao->SetHint("Gera a nota de devolução da devolução registrada");
  // Stays off until B_AssistenteClick has a recorded return to generate a note for.
  B_NotaDevolucao->SetEnabled(false);
  B_eDoc = botao(itens, "B_eDoc", "e&Doc", 776, 290, 110);
  B_eDoc->SetHint("Envia e imprime a NF-e da nota de devolução");
  B_eDoc->SetEnabled(false);
  Lb_Devolucao->Font()->SetColor(clNavy);

  B_Pesquisa->OnClick = [this](TComponent *s) { B_PesquisaClick(s); };
  B_RemoveItem->OnClick = [this](TComponent *s) { B_RemoveItemClick(s); };
  B_Assistente->OnClick = [this](TComponent *s) { B_AssistenteClick(s); };
  B_NotaDevolucao->OnClick = [this](TComponent *s) { B_NotaDevolucaoClick(s); };
  B_eDoc->OnClick = [this](TComponent *s) { B_eDocClick(s); };
  // Each posted row refreshes the totals. A loop that posts rows itself has to detach this handler
  // first, as ZoruzoRadioGroup2Click and AtualizaTotais do.
  Q_WorkItemPedido->AfterPost = [this](TDataSet *) { AtualizaTotais(); };
}

TF_DevolucaoMercadoria::~TF_DevolucaoMercadoria() {
  // Compared with this so that closing an older screen does not clear the pointer of one opened
  // after it.
  if (F_DevolucaoMercadoria == this) F_DevolucaoMercadoria = nullptr;
}

void TF_DevolucaoMercadoria::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  Q_Empresa->Close();
  Q_Empresa->Open();
  // The query lists only companies the user has permission for, and the first becomes the default.
  // With none listed the combo is left unset.
  if (!Q_Empresa->IsEmpty()) DBLookupComboBox1->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant());
  FocaControle(Edit_Nota);
}

void TF_DevolucaoMercadoria::B_PesquisaClick(TComponent *) {
  bool ok = false;
  const double numero = Edit_Nota->Text().trimmed().toDouble(&ok);
  // Text that is not a number, an empty field, 0 and negative values are all stopped here, before
  // any query runs.
  if (!ok || numero <= 0) {
    MessageDlg("Informe o número da nota fiscal devolvida.", mtWarning, {mbOK});
    FocaControle(Edit_Nota);
    Abort();
  }
  CarregaNota(numero);
}

// Looks the note up in the chosen company, then its pending NF-e, then its remaining items. The
// members that describe the return are filled only after the note and at least one item to return
// have been found; both refusals leave by Abort.
void TF_DevolucaoMercadoria::CarregaNota(double NotaSaida) {
  const double empresa = DBLookupComboBox1->KeyValue().toDouble();
  Q_Nota->Close();
  Q_Nota->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_Nota->ParamByName("NOTA_SAIDA")->SetAsFloat(NotaSaida);
  Q_Nota->Open();
  if (Q_Nota->IsEmpty()) {
    MessageDlg("Nota fiscal " + QString::number(qint64(NotaSaida)) + " não encontrada nesta empresa.", mtWarning, {mbOK});
    FocaControle(Edit_Nota);
    Abort();
  }
  // a return note of this note whose NF-e has not been authorised yet is sent from here
  auto pendente = NovaConsulta(
      "SELECT NE.NOTA_ENTRADA, NE.ID_NOTA_FISCAL FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC"
      " JOIN KOVRA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA"
      " JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"
      " WHERE DC.SEQUENCIAL_NOTA_SAIDA = :NOTA AND NF.SITUACAO NOT IN ('A', 'C') ORDER BY NE.NOTA_ENTRADA");
  pendente->ParamByName("NOTA")->SetAsFloat(Q_Nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  pendente->Open();
  // The pending NF-e is set up before the remaining items are checked. A note already returned in
  // full is refused further down, yet its return NF-e may still have to be sent, and the message
  // and the "eDoc" button must be there for it.
  id_devolucao_cliente = 0;
  // If several return notes are waiting, the one with the lowest note number is offered first.
  id_nota_fiscal_devolucao = pendente->IsEmpty() ? 0 : pendente->FieldByName("ID_NOTA_FISCAL")->AsFloat();
  const QString aguarda = pendente->IsEmpty() ? QString()
                                              : "A NF-e da nota de devolução " +
                                                    pendente->FieldByName("NOTA_ENTRADA")->AsString() +
                                                    " ainda não foi autorizada: envie-a em \"eDoc\".";
  Lb_Devolucao->SetCaption(aguarda);
  B_eDoc->SetEnabled(id_nota_fiscal_devolucao > 0);
  B_NotaDevolucao->SetEnabled(false);
  auto itens = NovaConsulta(SQL_Itens);
  itens->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(Q_Nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  itens->Open();
  if (itens->IsEmpty()) {
    MessageDlg("A nota fiscal " + QString::number(qint64(NotaSaida)) +
                   " já foi devolvida por inteiro: não há produtos a devolver.",
               mtWarning, {mbOK});
    FocaControle(Edit_Nota);
    Abort();
  }
  // A value other than 0 here is what B_AssistenteClick and AtualizaRotulos take as a loaded note.
  nota_devolucao = Q_Nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  pedido_devolucao = Q_Nota->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  pedido_agrupado = Q_Nota->FieldByName("PEDIDO_AGRUPADO")->AsFloat();
  cliente_devolucao = Q_Nota->FieldByName("CODIGO_CLIENTE")->AsFloat();
  fornecedor_devolucao = Q_Nota->FieldByName("CODIGO_FORNECEDOR")->AsFloat();
  transportadora_devolucao = Q_Nota->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat();
  // No carrier is held as 0 and shown as blank; B_AssistenteClick turns a blank back into 0.
  Edit_Transportadora->SetText(transportadora_devolucao ? QString::number(qint64(transportadora_devolucao)) : QString());
  Edit_Placa->SetText(Q_Nota->FieldByName("PLACA_VEICULO")->AsString());
  // A newly loaded note begins a new return: the ids and the concluded flag of the previous one
  // must not reach the wizard or the note generation.
  id_devolucao = 0;
  assistente_concluido = false;
  B_Assistente->SetEnabled(true);

  Q_WorkItemPedido->Close();
  // Copies the rows, so the query can be released when this method ends. The validation and the
  // display formats are attached after it because they belong to the fields this load sets up.
  Q_WorkItemPedido->LoadFromDataSet(itens.get());
  // a quantity above what is left of the shipment is refused as it is typed, the cell as it was
  if (TField *quantidade = Q_WorkItemPedido->FindField("QUANTIDADE"))
    quantidade->OnValidate = [](TField *f) {
      TDataSet *d = f->DataSet();
      const double saldo = d->FieldByName("QUANTIDADE_SALDO")->AsFloat();
      // The margin, half of the fourth decimal, absorbs the noise of floating-point values. With
      // 10 left to return, 10.00004 passes and 10.001 is refused. B_AssistenteClick uses the same
      // margin, and the two must stay equal.
      if (f->AsFloat() <= saldo + 0.00005) return;
      MessageDlg("A quantidade devolvida do produto " + d->FieldByName("CODIGO_PRODUTO")->AsString() + " (" +
                     FormatFloat("#,##0.000", f->AsFloat()) + ") é maior que o saldo a devolver da nota (" +
                     FormatFloat("#,##0.000", saldo) + ").",
                 mtWarning, {mbOK});
      Abort();
    };
  // quantities, weights and amounts as the clerk reads them, with the thousands separator
  for (const char *c : {"QUANTIDADE_EXPEDIDA", "QUANTIDADE_SALDO", "QUANTIDADE", "PESO"})
    if (auto *f = dynamic_cast<TFloatField *>(Q_WorkItemPedido->FindField(c))) f->SetDisplayFormat("#,##0.000");
  for (const char *c : {"VALOR_UNITARIO", "DESCONTO", "VALOR_DEVOLVIDO"})
    if (auto *f = dynamic_cast<TFloatField *>(Q_WorkItemPedido->FindField(c))) f->SetDisplayFormat("#,##0.00");
  Q_WorkItemPedido->First();
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_Parametros->Open();
  Q_Representante->Close();
  Q_Representante->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido_devolucao);
  Q_Representante->Open();
  AtualizaRotulos();
  // Needed right after loading: the query gives each item its full value on the note without IPI
  // and ST, even when only part is left. This replaces it with the share of the quantity offered,
  // taxes included.
  AtualizaTotais();
}

void TF_DevolucaoMercadoria::AtualizaRotulos() {
  Lb_Nota->SetCaption(nota_devolucao ? "Nota " + Q_Nota->FieldByName("NOTA_SAIDA")->AsString() + " - Pedido " +
                                           QString::number(qint64(pedido_devolucao))
                                     : QString());
  Lb_Cliente->SetCaption(nota_devolucao ? "Cliente " + QString::number(qint64(cliente_devolucao)) + " - " +
                                              Q_Nota->FieldByName("RAZAO_SOCIAL")->AsString()
                                        : QString());
}

// Only "Integral" acts; going back to "Parcial" leaves the quantities as they are. An item shipped
// as 10 with 3 returned earlier is set to 7, replacing whatever was typed.
void TF_DevolucaoMercadoria::ZoruzoRadioGroup2Click(TComponent *) {
  if (ZoruzoRadioGroup2->ItemIndex() != 1 || !Q_WorkItemPedido->Active()) return;
  // An integral return takes back everything that is left of the shipment.
  TDataSet *d = Q_WorkItemPedido;
  auto post = d->AfterPost;
  // AtualizaTotais ends on the first row. Left attached, it would send this loop back to the start
  // after each post, and with two or more items the loop would not end.
  d->AfterPost = nullptr;
  for (d->First(); !d->Eof(); d->Next()) {
    d->Edit();
    d->FieldByName("QUANTIDADE")->SetAsFloat(d->FieldByName("QUANTIDADE_SALDO")->AsFloat());
    d->Post();
  }
  d->AfterPost = post;
  // Called once by hand, since the posts above ran without the handler.
  AtualizaTotais();
}

// Recalculates in two passes: the first adds up discounts and returned values, the second writes
// each item's value and repeats the totals on every row. The totals must be complete before any
// row is written. The cursor ends on the first item, so a caller cannot count on its position
// being kept.
void TF_DevolucaoMercadoria::AtualizaTotais() {
  TDataSet *d = Q_WorkItemPedido;
  if (!d->Active()) return;
  // What the note charged for the part returned: its share of the item's value on the note,
  // the IPI and the ST included (a unit item's price may be per kilo, so never quantity × price).
  auto devolvido = [d] {
    const double expedida = d->FieldByName("QUANTIDADE_EXPEDIDA")->AsFloat();
    // Avoids dividing by zero; an item with no shipped quantity is worth 0.
    if (expedida <= 0) return 0.0;
    // An item of 100 kg charged at 1,180.00 with taxes, 25 kg of it returned, gives 1180 × 25 /
    // 100 = 295.00.
    return RoundStored(d->FieldByName("VALOR_NOTA_ITEM")->AsFloat() * d->FieldByName("QUANTIDADE")->AsFloat() / expedida,
                       2, arMetadeAcima);
  };
  // The discounts are added up apart and are not taken off the returned total.
  double desconto = 0, total = 0;
  for (d->First(); !d->Eof(); d->Next()) {
    desconto += d->FieldByName("DESCONTO")->AsFloat();
    total += devolvido();
  }
  auto post = d->AfterPost;
  // The posts below would otherwise fire the handler and call this method again from inside
  // itself.
  d->AfterPost = nullptr;
  for (d->First(); !d->Eof(); d->Next()) {
    d->Edit();
    d->FieldByName("VALOR_DEVOLVIDO")->SetAsFloat(devolvido());
    d->FieldByName("TOTAL_DESCONTO")->SetAsFloat(desconto);
    d->FieldByName("TOTAL_DESCONTO_2")->SetAsFloat(desconto);
    d->FieldByName("TOTAL_GERAL")->SetAsFloat(total);
    d->Post();
  }
  d->AfterPost = post;
  d->First();
  // Each item is in cents already, so this only removes the residue left by adding doubles.
  valor_devolucao = RoundStored(total, 2, arMetadeAcima);
  Lb_Total->SetCaption(FormatFloat("#,##0.00", valor_devolucao));
}

// Takes the item out of this return only; loading the note again brings it back. Deleting does not
// fire AfterPost, so the totals are refreshed by hand.
void TF_DevolucaoMercadoria::B_RemoveItemClick(TComponent *) {
  if (!Q_WorkItemPedido->Active() || Q_WorkItemPedido->IsEmpty()) return;
  Q_WorkItemPedido->Delete();
  AtualizaTotais();
}

void TF_DevolucaoMercadoria::B_AssistenteClick(TComponent *) {
  if (nota_devolucao == 0) {
    MessageDlg("Informe a nota fiscal devolvida.", mtWarning, {mbOK});
    Abort();
  }
  // A quantity still being typed has to be in the table before it is checked. Posting it also
  // refreshes the totals the wizard works with.
  if (Q_WorkItemPedido->State() == dsEdit || Q_WorkItemPedido->State() == dsInsert) Q_WorkItemPedido->Post();
  // a return takes back at most what was shipped and not returned before
  TDataSet *d = Q_WorkItemPedido;
  // Repeats the field's check on every row as stored, however its quantity got there. On a refusal
  // the cursor stays on the offending item, so the grid shows which one to correct.
  for (d->First(); !d->Eof(); d->Next()) {
    const double quantidade = d->FieldByName("QUANTIDADE")->AsFloat(), saldo = d->FieldByName("QUANTIDADE_SALDO")->AsFloat();
    if (quantidade > saldo + 0.00005) {
      MessageDlg("A quantidade devolvida do produto " + d->FieldByName("CODIGO_PRODUTO")->AsString() + " (" +
                     FormatFloat("#,##0.000", quantidade) + ") é maior que o saldo a devolver da nota (" +
                     FormatFloat("#,##0.000", saldo) + ").",
                 mtWarning, {mbOK});
      FocaControle(DBGrid1);
      Abort();
    }
  }
  d->First();
  // Read back from the fields because the clerk may have changed what came with the note. Blank or
  // non-numeric carrier text gives 0.
  transportadora_devolucao = Edit_Transportadora->Text().trimmed().toDouble();
  placa_devolucao = Edit_Placa->Text().trimmed();
  lacre_devolucao = Edit_Lacre->Text().trimmed();
  auto assistente = CreateScopedForm<TF_DevolucaoMercadoriaAssistente>(this);
  // The outcome is read from this form's members, assistente_concluido and id_devolucao, and not
  // from the modal result. The wizard is released when this method ends.
  assistente->ShowModal();
  // Left unfinished, the wizard can be opened again for the same note, as the button is still
  // enabled.
  if (!assistente_concluido) return;
  // A concluded return is recorded once; the next one starts from another note.
  Lb_Devolucao->SetCaption(id_devolucao ? "Devolução " + QString::number(qint64(id_devolucao)) +
                                              " registrada. Gere sua nota em \"Gerar Nota\"."
                                        : QString("Instruções registradas."));
  Application->ShowStatus(Lb_Devolucao->Caption());
  B_Assistente->SetEnabled(false);
  // An id of 0 means that only instructions were registered, so there is no return to make a note
  // of.
  B_NotaDevolucao->SetEnabled(id_devolucao > 0);
}

void TF_DevolucaoMercadoria::B_NotaDevolucaoClick(TComponent *) {
  // Needs a recorded return and no note generated for it yet, so a further call cannot produce a
  // second note.
  if (id_devolucao <= 0 || id_devolucao_cliente > 0) return;
  // what this return took back of each product, as the clerk left it on the screen
  QStringList itens;
  TDataSet *d = Q_WorkItemPedido;
  for (d->First(); !d->Eof(); d->Next())
    if (d->FieldByName("QUANTIDADE")->AsFloat() > 0)
      itens << QString::number(qint64(d->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat())) + ":" +
                   QString::number(d->FieldByName("QUANTIDADE")->AsFloat(), 'f', 4);
  d->First();
  TDatabase *db = DataModule_Library->Database1;
  // A transaction already open belongs to whoever started it: this method then neither commits nor
  // rolls back, and passes the error on.
  const bool propria = !db->InTransaction();
  if (propria) db->StartTransaction();
  QString numero;
  try {
    auto gera = NovaConsulta("SELECT KOVRA_VEN.GERA_NOTA_DEVOLUCAO_CLIENTE(:DEVOLUCAO, :TRANSPORTADORA, :ITENS) ID FROM DUAL");
    gera->ParamByName("DEVOLUCAO")->SetAsFloat(id_devolucao);
    gera->ParamByName("TRANSPORTADORA")->SetAsFloat(transportadora_devolucao);
    gera->ParamByName("ITENS")->SetAsString(itens.join(';'));
    // Opening the query is what runs the function that generates the note; the value it returns is
    // the key used to look the note up below.
    gera->Open();
    const double devolucao = gera->FieldByName("ID")->AsFloat();
    // Read inside the same transaction, where the new rows are visible before the commit. A
    // failure here still undoes the generation when the transaction is this method's own.
    auto nota = NovaConsulta("SELECT NE.NOTA_ENTRADA, NE.ID_NOTA_FISCAL FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC"
                             " JOIN KOVRA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA"
                             " WHERE DC.ID_DEVOLUCAO_CLIENTE = :ID");
    nota->ParamByName("ID")->SetAsFloat(devolucao);
    nota->Open();
    numero = nota->FieldByName("NOTA_ENTRADA")->AsString();
    if (propria) db->Commit();
    // Set only after the commit. If anything fails before it, the id stays 0 and the button stays
    // enabled, so the generation can be tried again.
    id_devolucao_cliente = devolucao;
    id_nota_fiscal_devolucao = nota->FieldByName("ID_NOTA_FISCAL")->AsFloat();
  } catch (...) {
    if (propria && db->InTransaction()) db->Rollback();
    // Passing the error on skips the messages and button changes below, which hold only for a
    // generated note.
    throw;
  }
  Lb_Devolucao->SetCaption("Nota de devolução " + numero + " gerada: envie sua NF-e em \"eDoc\"; ela se imprime também"
                           " em Fiscal › Devoluções Notas Saída.");
  Application->ShowStatus("Nota de devolução " + numero + " gerada.");
  B_NotaDevolucao->SetEnabled(false);
  B_eDoc->SetEnabled(true);
}

void TF_DevolucaoMercadoria::B_eDocClick(TComponent *) {
  // The id comes from B_NotaDevolucaoClick for a note just generated, or from CarregaNota for an
  // earlier one not yet authorised.
  if (id_nota_fiscal_devolucao <= 0) return;
  // the manager is the module's form: this screen neither keeps nor frees it
  const double empresa = RetornaCampo("KOVRA_NFE.NOTA_FISCAL", "CODIGO_EMPRESA", "ID_NOTA_FISCAL", {},
                                      QString::number(qint64(id_nota_fiscal_devolucao)))
                             .toDouble();
  IImplementsEdoc *edoc = CriaGerenciadorEdoc(0, empresa);
  edoc->fncSetIdentificador("ex_devolucao_mercadoria");
  edoc->gerenciarNFe(int(id_nota_fiscal_devolucao));
}

// The goods-return screen on its own, from the host's "Vendas" menu.
KOVRA_EXPORT void ex_devolucao_mercadoria(void *, unsigned char Modal) {
  // Application owns the form, so it outlives this call when it is not shown modally. Modal
  // arrives as a byte, and any value other than 0 counts as true.
  auto *tela = CreateForm<TF_DevolucaoMercadoria>(Application);
  ExibeFormulario(tela, Modal != 0);
}
