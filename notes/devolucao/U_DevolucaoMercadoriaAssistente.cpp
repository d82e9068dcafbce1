/*
 * Leads the clerk through a goods return as a notebook of pages, with the route chosen by the kind
 * marked on the return screen. Context is read from that screen through Tela(), and the return's
 * key and outcome are written back to it. AvancarClick holds the forward routes and VoltarClick
 * the way back, while the button handlers do a page's work and unlock its next button. The
 * database work shares one transaction: Transacao opens it, Conclui commits it, and CancelarClick
 * or a failed order update rolls it back. The order update on page 0 has to come before the pages
 * that follow it, because they use the return key it produces.
 */
#include "U_DevolucaoMercadoriaAssistente.h"

#include "C_PesquisaGlobal2.h"
#include "U_Datamodule_Library.h"
#include "U_DevolucaoDigitacaoPedido.h"
#include "U_DevolucaoExportacaoProdutosManual.h"
#include "U_DevolucaoMercadoria.h"
#include "U_ExportacaoProdutosExpedidos.h"
#include "U_Instrucao_Titulo.h"
#include "U_KOVRA.h"
#include "U_MotivoDevolucao.h"
#include "U_Recebimento_Titulo.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Receber_Novo.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_DevolucaoMercadoriaAssistente *F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

// The order of these values is fixed by two other places: Tipo() returns the ItemIndex of the
// screen's first radio group unchanged, and Letras is indexed by the same number. Item 1 of the
// group is Refaturamento and sends "R", item 8 is DevolucaoAbatimento and sends "O". A new kind
// has to be added at the same position in all three.
enum TTipo {
  Devolucao, Refaturamento, Instrucoes, Bonificacao, RetornoBonificacao, DevolucaoRejeitada, Classificacao,
  DevolucaoTituloPagar, DevolucaoAbatimento
};
// The letter each kind sends; empty for the kinds that do not update the order.
const char *const Letras[] = {"D", "R", "", "B", "B", "", "D", "D", "O"};

const QString Avancar = "&Avançar >", Concluir = "&Concluir";

// One entry per notebook page, at the index used as the page number throughout the code. Entry 6
// asks for the reason and entry 10 for the abatement order. The last one, page 11, has no text
// because its radio group fills the page.
const QStringList Textos[12] = {
    {"Clique no Botão Atualiza Pedido Devolvido para atualizar", "os Valores de Desconto e quantidade devolvida no ",
     "Pedido que está sendo devolvido.", "Clique em Avançar  para continuar, e Cancelar para encerrar."},
    {"Clique no Botão Instrução para realizar o a Concessão de ", "Abatimento."},
    {"Clique no Botão Instrução para realizar o a Devolução ", "Integral."},
    {"Clique no Botão Baixa Título para efetuar a Baixa do(s) ", "Título(s)."},
    {"Clique no Botão Gerar Pedido para Gerar um Novo Pedido", "para os produtos devolvidos."},
    {"Clique no Botão Instrução para realizar a Instrução desejada."},
    {"Informe o motivo da Devolução:"},
    {"Clique no botão abaixo para lançar o Título a Receber:"},
    {"Se desejar tranportar os Produtos Expedidos do Pedido", "Devolvido para o Pedido a ser Refaturado, clique no",
     "botão abaixo."},
    {"Clique no Botão Instrução para realizar a Concessão de ", "Abatimento, ou no Botão Titulo Pagar para fazer um ",
     "lançamento no valor do desconto."},
    {"Informe o Pedido de Venda para Abatimento:"},
    {}};

// Finds the distribution orders that carry items of a grouped order, together with their outgoing
// notes, keeping those that have a receivable title. The join on items can repeat a row, which
// does no harm because the callers read the first row alone. The sort makes that row the lowest
// order number and its lowest note, so NotaDevolucao and PedidoTitulos settle on the same order.
const QString SQL_PedidoAgrupado = QStringLiteral(
    "SELECT /* PRG #5123 */ D.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL\n"
    "  FROM KOVRA_VEN.DISTRIBUICAO_PEDIDO D, KOVRA_VEN.ITEM_DISTRIBUICAO_PEDIDO IP, KOVRA_MAT.NOTA_SAIDA N\n"
    " WHERE IP.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO\n"
    "   AND N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO\n"
    "   AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND EXISTS (SELECT 1 FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "                WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "                  AND R.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO)\n"
    " ORDER BY D.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA");

// Orders of one customer and one representative that still have an unsettled receivable title
// (DATA_BAIXA is null). The text ends inside the WHERE clause with a line break, so that
// Q_ValidaPedido can append one more AND condition; an ORDER BY added here would break that query.
const QString SQL_PedidosAbatimento = QStringLiteral(
    "SELECT /* PRG #5123 */ P.SEQUENCIAL_PEDIDO \"Pedido\", P.CODIGO_EMPRESA \"Empresa\", P.SEQUENCIAL_ROMANEIO "
    "\"Romaneio\", P.DATA_EMISSAO \"Emissão\"\n"
    "  FROM KOVRA_VEN.PEDIDO P\n"
    " WHERE EXISTS (SELECT 1 FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "                WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "                  AND R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND T.DATA_BAIXA IS NULL)\n"
    "   AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE AND P.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n");

// Goes through a 64-bit integer because QString::number on a double keeps six significant digits:
// 1234567 would come out as 1.23457e+06, here it stays 1234567. Any fraction is dropped, so this
// is for keys and codes, not for amounts.
QString Numero(double valor) { return QString::number(qint64(valor)); }

}  // namespace

// Flag and caption are changed together so that the button says what it will do. AvancarClick
// tests the flag on pages 0 and 11; the other pages end or go on according to the kind, so for
// them this changes the wording alone.
void TF_DevolucaoMercadoriaAssistente::OfereceConcluir(TPasso &Passo, bool Encerra) {
  Passo.Encerra = Encerra;
  Passo.Avancar->SetCaption(Encerra ? Concluir : Avancar);
}

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_DevolucaoMercadoriaAssistente");
  SetCaption("Assistente - Devolução Mercadoria");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biMinimize);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 520, 300);
  // Publishes the instance before the controls are built. The destructor takes it back.
  F_DevolucaoMercadoriaAssistente = this;

  Q_Pedido = ConsultaNomeada(this, "Q_Pedido", {});
  ConfiguraPedido();
  DS_Pedido = new TDataSource(this);
  DS_Pedido->SetName("DS_Pedido");
  DS_Pedido->SetDataSet(Q_Pedido);
  Q_PedidoAgrupado = ConsultaNomeada(this, "Q_PedidoAgrupado", SQL_PedidoAgrupado);
  Q_Verifica_Categoria = ConsultaNomeada(
      this, "Q_Verifica_Categoria",
      "SELECT /* PRG #5123 */ P.SEQUENCIAL_PEDIDO, C.DESCRICAO DESCRICAO_CATEGORIA, C.OPERACAO OPERACAO_CATEGORIA\n"
      "  FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.CATEGORIA_PEDIDO C\n"
      " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  // The same condition as the search list, narrowed to one order, so an order picked on page 10 is
  // accepted under exactly the rules by which it was listed.
  Q_ValidaPedido = ConsultaNomeada(this, "Q_ValidaPedido",
                                   SQL_PedidosAbatimento + "   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KOVRA_FIS.EMPRESA\n"
                              " WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY CODIGO_EMPRESA");
  StoredProc1 = new TStoredProc(this);
  StoredProc1->SetName("StoredProc1");
  StoredProc1->SetDatabaseName("Data_Base");
  StoredProc1->SetStoredProcName("KOVRA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO");

  Notebook1 = CreateControl<TNotebook>(this, this, "Notebook1");
  Notebook1->SetAlign(alClient);
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y, int w) {
    auto *b = CreateControl<TButton>(this, pai, nome);
    b->SetCaption(caption);
    b->SetBounds(x, y, w, 27);
    return b;
  };
  // The twelve pages get the same three navigation buttons, whose handlers receive the page number
  // captured by value. The controls particular to a page are added after this loop, since they
  // need the page to exist.
  for (int i = 0; i < 12; ++i) {
    TPasso &p = Passos[i];
    p.Pagina = Notebook1->AddPage("Pagina" + QString::number(i));
    int y = 14;
    for (const QString &linha : Textos[i]) {
      // The y position goes into the name to keep it unique within the form: page 0 gets
      // Label_0_14, Label_0_32, Label_0_50 and Label_0_68.
      CriaRotulo(this, p.Pagina, QString("Label_%1_%2").arg(i).arg(y), linha, 16, y, 480);
      y += 18;
    }
    const QString n = QString::number(i);
    // Page 6 has nothing before it, so it gets no back button. Code that enables or disables
    // Voltar for a page number held in a variable must not be run for page 6.
    if (i != 6) p.Voltar = botao(p.Pagina, "B_Voltar" + n, "< &Voltar", 196, 226, 96);
    p.Avancar = botao(p.Pagina, "B_Avancar" + n, i == 6 ? "&Avançar>" : Avancar, 296, 226, 96);
    p.Cancelar = botao(p.Pagina, "B_Cancelar" + n, "&Cancelar", 408, 226, 96);
    if (p.Voltar) p.Voltar->OnClick = [this, i](TComponent *) { VoltarClick(i); };
    p.Avancar->OnClick = [this, i](TComponent *) { AvancarClick(i); };
    p.Cancelar->OnClick = [this, i](TComponent *) { CancelarClick(i); };
  }
  // Pages on which the wizard can end start out with the concluding caption. Page 1 is set again
  // by ParaPasso1 depending on the kind, and pages 0 and 11 turn into closing pages once
  // TituloPagarClick has created a payable.
  for (int i : {1, 5, 7, 3, 9}) OfereceConcluir(Passos[i], true);

  B_AtualizaPedido = botao(Passos[0].Pagina, "B_AtualizaPedido", "&Atualiza Pedido Devolvido", 140, 120, 230);
  B_AtualizaPedido->OnClick = [this](TComponent *s) { B_AtualizaPedidoClick(s); };
  B_Instrucao1 = botao(Passos[1].Pagina, "B_Instrucao1", "&Instrução", 190, 120, 130);
  B_Instrucao2 = botao(Passos[2].Pagina, "B_Instrucao2", "&Instrução", 190, 120, 130);
  B_BaixaTitulo = botao(Passos[3].Pagina, "B_BaixaTitulo", "&Baixa Título", 190, 120, 130);
  B_GerarPedido = botao(Passos[4].Pagina, "B_GerarPedido", "&Gerar Pedido", 190, 120, 130);
  B_Instrucao5 = botao(Passos[5].Pagina, "B_Instrucao5", "&Instrução", 190, 120, 130);
  B_TituloReceber = botao(Passos[7].Pagina, "B_TituloReceber", "&Título a Receber", 180, 120, 150);
  B_ExportacaoProdutos = botao(Passos[8].Pagina, "B_ExportacaoProdutos", "Exportação dos Produtos Expedidos", 110, 100, 290);
  B_ExportacaoManual = botao(Passos[8].Pagina, "B_ExportacaoManual", "Exportação dos Produtos - Manual", 110, 140, 290);
  B_Instrucao9 = botao(Passos[9].Pagina, "B_Instrucao9", "&Instrução", 110, 120, 130);
  B_TituloPagar = botao(Passos[9].Pagina, "B_TituloPagar", "&Título Pagar", 270, 120, 130);
  // Pages 1, 5 and 9 share one handler, which derives the order and the proposed instruction from
  // the kind. Page 2 has its own, because the integral instruction leaves more of the screen open
  // to the clerk.
  for (TButton *b : {B_Instrucao1, B_Instrucao5, B_Instrucao9}) b->OnClick = [this](TComponent *s) { InstrucaoClick(s); };
  B_Instrucao2->OnClick = [this](TComponent *s) { B_Instrucao2Click(s); };
  B_BaixaTitulo->OnClick = [this](TComponent *s) { B_BaixaTituloClick(s); };
  B_GerarPedido->OnClick = [this](TComponent *s) { B_GerarPedidoClick(s); };
  B_TituloReceber->OnClick = [this](TComponent *s) { B_TituloReceberClick(s); };
  B_ExportacaoProdutos->OnClick = [this](TComponent *s) { B_ExportacaoProdutosClick(s); };
  B_ExportacaoManual->OnClick = [this](TComponent *s) { B_ExportacaoManualClick(s); };
  B_TituloPagar->OnClick = [this](TComponent *s) { TituloPagarClick(s); };

  // ---- the reason
  TPage *p6 = Passos[6].Pagina;
  CriaRotulo(this, p6, "Label_Motivo", "Motivo", 16, 46, 60);
  CurrencyEdit1 = CreateControl<TEdit>(this, p6, "CurrencyEdit1");
  CurrencyEdit1->SetBounds(16, 64, 70, 22);
  CurrencyEdit1->OnExit = [this](TComponent *s) { CurrencyEdit1Exit(s); };
  // F3 opens the search, and Enter runs the same check as leaving the field, so the clerk can
  // confirm a typed reason without moving the focus.
  CurrencyEdit1->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == Qt::Key_F3 && SpeedButton17->Enabled()) SpeedButton17->Click();
    else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) CurrencyEdit1Exit(CurrencyEdit1);
  };
  SpeedButton17 = CreateControl<TSpeedButton>(this, p6, "SpeedButton17");
  SpeedButton17->SetCaption("...");
  SpeedButton17->SetBounds(88, 63, 24, 24);
  SpeedButton17->OnClick = [this](TComponent *s) { SpeedButton17Click(s); };
  SpeedButton21 = CreateControl<TSpeedButton>(this, p6, "SpeedButton21");
  SpeedButton21->SetCaption("Motivos");
  SpeedButton21->SetHint("Cadastro de Motivos de Devolução");
  SpeedButton21->SetBounds(114, 63, 70, 24);
  SpeedButton21->OnClick = [this](TComponent *s) { SpeedButton21Click(s); };
  Label16 = CriaRotulo(this, p6, "Label16", "", 190, 67, 310);

  // ---- the abatement order
  TPage *p10 = Passos[10].Pagina;
  CriaRotulo(this, p10, "Label_Pedido", "Pedido", 16, 46, 60);
  CurrencyEdit2 = CreateControl<TEdit>(this, p10, "CurrencyEdit2");
  CurrencyEdit2->SetBounds(16, 64, 90, 22);
  // The abatement order cannot be typed. It enters through the search alone, so the number shown
  // has come from the list of that customer's orders with open titles.
  CurrencyEdit2->SetReadOnly(true);
  CurrencyEdit2->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == Qt::Key_F3) SpeedButton38->Click();
  };
  SpeedButton38 = CreateControl<TSpeedButton>(this, p10, "SpeedButton38");
  SpeedButton38->SetCaption("...");
  SpeedButton38->SetBounds(108, 63, 24, 24);
  SpeedButton38->OnClick = [this](TComponent *s) { SpeedButton38Click(s); };

  // ---- instruction or payable after the re-invoicing
  cxRadioGroup1 = CreateControl<TcxRadioGroup>(this, Passos[11].Pagina, "cxRadioGroup1");
  cxRadioGroup1->Items()->Add("Instrução");
  cxRadioGroup1->Items()->Add("Título a Pagar");
  // Instruction is the preselected choice. AvancarClick reads index 0 as the way to page 1 and the
  // other one as a payable title.
  cxRadioGroup1->SetItemIndex(0);
  cxRadioGroup1->SetBounds(150, 40, 210, 90);

  OnShow = [this](TComponent *s) { FormShow(s); };
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente() {
  // Clears the global just when it still points here; if another instance has registered itself in
  // the meantime, its pointer is left alone.
  if (F_DevolucaoMercadoriaAssistente == this) F_DevolucaoMercadoriaAssistente = nullptr;
}

// The single way to the return screen. When that screen is not open the caller gets an exception
// with a readable message instead of a null pointer, so the callers use the result without testing
// it.
TF_DevolucaoMercadoria *TF_DevolucaoMercadoriaAssistente::Tela() const {
  if (!F_DevolucaoMercadoria) throw Exception("A tela de devolução de produtos não está aberta.");
  return F_DevolucaoMercadoria;
}

int TF_DevolucaoMercadoriaAssistente::Tipo() const { return Tela()->ZoruzoRadioGroup1->ItemIndex(); }
// Index 1 of the second radio group means integral; any other index, including no selection,
// counts as partial.
bool TF_DevolucaoMercadoriaAssistente::Integral() const { return Tela()->ZoruzoRadioGroup2->ItemIndex() == 1; }

void TF_DevolucaoMercadoriaAssistente::Mostra(int Passo) { Notebook1->SetPageIndex(Passo); }

// May be called at the start of any step: it does nothing when a transaction is already running.
// That is what puts the order update, the instructions and the titles into one unit that a cancel
// can undo as a whole.
void TF_DevolucaoMercadoriaAssistente::Transacao() {
  TDatabase *db = DataModule_Library->Database1;
  if (!db->InTransaction()) db->StartTransaction();
}

// Puts the wizard at its first page for the kind. Instrucoes does not update the order, so it
// starts on page 5, with no way back and with the closing button locked until the instruction
// screen has been used. The other kinds start at the reason on page 6.
void TF_DevolucaoMercadoriaAssistente::FormShow(TComponent *) {
  // Zero stands for no abatement order. B_AtualizaPedidoClick then sends null to the database, so
  // a choice from an earlier showing must not survive.
  sequencial_pedido_abatimento = 0;
  atualiza_item = false;
  if (Tipo() == Instrucoes) {
    Mostra(5);
    Passos[5].Voltar->SetEnabled(false);
    OfereceConcluir(Passos[5], true);
    Passos[5].Avancar->SetEnabled(false);
  } else {
    Mostra(6);
    Passos[6].Avancar->SetEnabled(false);
  }
  Passos[0].Voltar->SetEnabled(false);
  Tela()->assistente_aberto = 1;
}

// ---- step 6: the reason -------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(TComponent *) {
  // An empty text and one that is not a number both convert to 0, so the same test catches both.
  // Abort then leaves the handler through an exception, and the description and the next button
  // stay as they were.
  const double codigo = CurrencyEdit1->Text().trimmed().toDouble();
  if (codigo == 0) {
    MessageDlg("É necessário informar o motivo da Devolução! ", mtInformation, {mbOK});
    FocaControle(CurrencyEdit1);
    Abort();
  }
  Label16->SetCaption(RetornaCampo("KOVRA_VEN.MOTIVO_DEVOLUCAO_VENDA", "DESCRICAO", "CODIGO_MOTIVO_DEVOLUCAO_VENDA", "",
                                   Numero(codigo))
                          .toString());
  Passos[6].Avancar->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click(TComponent *) {
  FocaControle(CurrencyEdit1);
  QVariant codigo;
  F_PesquisaGlobal2->Open("select /* PRG #5123 */ codigo_motivo_devolucao_venda \"Código\", descricao \"Descrição\" "
                          "from kovra_ven.motivo_devolucao_venda where ativo = 1",  // a reason taken out of use is not offered
                          1, codigo, pgWordSearch, 1, 2);
  // A null result means that nothing was chosen; the reason already in the field stays.
  if (codigo.isNull()) return;
  CurrencyEdit1->SetText(Numero(codigo.toDouble()));
  // Setting the text from code does not fire the exit event, so the check is called directly to
  // fill in the description and unlock the next button.
  CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton21Click(TComponent *) {
  auto form = CreateScopedForm<TF_MotivoDevolucao>(this);
  form->ShowModal();
}

// ---- step 10: the abatement order ---------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click(TComponent *) {
  // Offers the orders that can take the abatement. They must belong to the same customer and the
  // same representative as the returned order, which is why the representative is looked up from
  // that order first.
  TF_DevolucaoMercadoria *tela = Tela();
  const QVariant representante =
      RetornaCampo("kovra_ven.pedido", "codigo_representante", "sequencial_pedido", "", Numero(tela->pedido_devolucao));
  FocaControle(CurrencyEdit2);
  QVariant escolhido;
  // The search is given finished SQL text, so the two placeholders are replaced by the digits
  // Numero produces. Q_ValidaPedido, built on the same text, receives its values as bound
  // parameters instead.
  F_PesquisaGlobal2->Open(QString(SQL_PedidosAbatimento)
                              .replace(":CODIGO_CLIENTE", Numero(tela->cliente_devolucao))
                              .replace(":CODIGO_REPRESENTANTE", Numero(representante.toDouble())),
                          1, escolhido, pgWordSearch, 1, 1);
  if (escolhido.isNull()) return;
  CurrencyEdit2->SetText(Numero(escolhido.toDouble()));
  const double abatimento = escolhido.toDouble();
  if (abatimento <= 0) return;
  Q_ValidaPedido->Close();
  Q_ValidaPedido->ParamByName("CODIGO_CLIENTE")->SetAsFloat(tela->cliente_devolucao);
  Q_ValidaPedido->ParamByName("CODIGO_REPRESENTANTE")->SetAsFloat(representante.toDouble());
  Q_ValidaPedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(abatimento);
  Q_ValidaPedido->Open();
  // An order that no longer meets the condition, for example because its last open title was
  // settled after the list was shown, keeps the page locked.
  if (Q_ValidaPedido->IsEmpty()) {
    Passos[10].Avancar->SetEnabled(false);
    return;
  }
  // Assigned after the check has passed. From here on this number goes to both stored procedures,
  // and for the letter "O" PedidoTitulos returns it as the order whose titles receive the
  // instruction.
  sequencial_pedido_abatimento = abatimento;
  Passos[10].Avancar->SetEnabled(true);
}

// ---- step 0: the returned order -----------------------------------------------------

double TF_DevolucaoMercadoriaAssistente::NotaDevolucao() {
  // Gives the note to register the return against. For a grouped order it is the first note found
  // through the order's distributions; if there is none, or the order is not grouped, it is the
  // note loaded on the screen.
  TF_DevolucaoMercadoria *tela = Tela();
  if (tela->pedido_agrupado != 1) return tela->nota_devolucao;
  Q_PedidoAgrupado->Close();
  Q_PedidoAgrupado->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(tela->pedido_devolucao);
  Q_PedidoAgrupado->Open();
  return Q_PedidoAgrupado->IsEmpty() ? tela->nota_devolucao
                                     : Q_PedidoAgrupado->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
}

// Registers the return in two stages: INCLUI_DEVOLUCAO creates the header and gives back its key,
// then ATUALIZA_PEDIDO runs for each returned item with that key. Nothing is committed here; the
// rows wait in the open transaction for Conclui or CancelarClick.
void TF_DevolucaoMercadoriaAssistente::B_AtualizaPedidoClick(TComponent *) {
  // Its destructor runs on every way out: a "no" to the question, success, or an exception. The
  // button comes back unless the update has gone through, because a second run would register the
  // same return twice.
  struct TBotao {
    TF_DevolucaoMercadoriaAssistente *a;
    ~TBotao() { a->B_AtualizaPedido->SetEnabled(!a->atualiza_item); }
  } botao{this};
  if (MessageDlg("Confirma atualização do pedido? ", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TF_DevolucaoMercadoria *tela = Tela();
  TDatabase *db = DataModule_Library->Database1;
  const int tipo = Tipo();
  // The weight-loss box takes precedence over the kind. A Devolucao (index 0) sends "D", but with
  // the box ticked it sends "Q", as does every other kind.
  tipo_devolucao = tela->CheckBox1->Checked() ? QString("Q") : QString(Letras[tipo]);
  const double motivo = CurrencyEdit1->Text().trimmed().toDouble();
  try {
    Transacao();
    TStoredProc *sp = StoredProc1;
    if (!sp->Prepared()) sp->Prepare();
    sp->ParamByName("P_SEQUENCIAL_PEDIDO")->SetAsFloat(tela->pedido_devolucao);
    sp->ParamByName("P_SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(NotaDevolucao());
    sp->ParamByName("P_CODIGO_MOTIVO_DEVOLUCAO")->SetAsFloat(motivo);
    sp->ParamByName("P_TIPO_DEVOLUCAO")->SetAsString(tipo_devolucao);
    // The procedure object is kept between attempts, so the parameter has to be cleared
    // explicitly; otherwise the abatement order of an earlier attempt could be sent again.
    if (sequencial_pedido_abatimento != 0)
      sp->ParamByName("P_SEQUENCIAL_PEDIDO_ABATIMENTO")->SetAsFloat(sequencial_pedido_abatimento);
    else
      sp->ParamByName("P_SEQUENCIAL_PEDIDO_ABATIMENTO")->Clear();
    sp->ExecProc();
    // Read straight after the call, since the item calls below need it. Later ContextoDevolucao
    // and the payable link use the same key from the return screen.
    tela->id_devolucao = sp->ParamByName("P_ID_DEVOLUCAO_PEDIDO")->AsFloat();

    // One call per returned item: no block for the database to parse each time.
    TStoredProc item;
    item.SetDatabaseName("Data_Base");
    item.SetStoredProcName("KOVRA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO");
    item.Prepare();
    TDataSet *itens = tela->Q_WorkItemPedido;
    {
      // the screen's grid shows the first item again at the end, not each one on the way
      const TControlsDisabled quieto(itens);
      for (itens->First(); !itens->Eof(); itens->Next()) {
        item.ParamByName("P_ID_DEVOLUCAO_PEDIDO")->SetAsFloat(tela->id_devolucao);
        item.ParamByName("P_SEQUENCIAL_PEDIDO")->SetAsFloat(tela->pedido_devolucao);
        item.ParamByName("P_CODIGO_MOTIVO_DEVOLUCAO")->SetAsFloat(motivo);
        item.ParamByName("P_SEQUENCIAL_PRODUTO")->SetAsFloat(itens->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
        item.ParamByName("P_TIPO_DEVOLUCAO")->SetAsString(tipo_devolucao);
        item.ParamByName("P_DESCONTO")->SetAsFloat(itens->FieldByName("DESCONTO")->AsFloat());
        item.ParamByName("P_QUANTIDADE_DEVOLVIDA")->SetAsFloat(itens->FieldByName("QUANTIDADE")->AsFloat());
        if (sequencial_pedido_abatimento != 0)
          item.ParamByName("P_SEQUENCIAL_PEDIDO_ABATIMENTO")->SetAsFloat(sequencial_pedido_abatimento);
        else
          item.ParamByName("P_SEQUENCIAL_PEDIDO_ABATIMENTO")->Clear();
        item.ExecProc();
      }
      itens->First();
    }
    MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
    // From here the registration counts as done: the guard keeps the update button disabled, the
    // way back to the reason is closed so that it cannot differ from what was sent, and the next
    // button opens.
    atualiza_item = true;
    Passos[0].Voltar->SetEnabled(false);
    Passos[0].Avancar->SetEnabled(true);
  } catch (...) {
    // Nothing of a failed update stays: the clerk reads the database's message and may try again.
    if (db->InTransaction()) db->Rollback();
    // The key belonged to a row that has just been rolled back, so it must not stay on the screen.
    // With atualiza_item false the guard enables the update button again, and the rethrown
    // exception carries the database's message to the clerk.
    tela->id_devolucao = 0;
    atualiza_item = false;
    Passos[0].Avancar->SetEnabled(false);
    Passos[0].Voltar->SetEnabled(true);
    throw;
  }
}

// Common entry to page 1 for partial returns, both bonus kinds and the instruction choice of page
// 11. The page ends the wizard except for RetornoBonificacao, which goes on to the receivable
// title on page 7. The next button stays locked until InstrucaoClick has run.
void TF_DevolucaoMercadoriaAssistente::ParaPasso1() {
  Mostra(1);
  Passos[1].Voltar->SetEnabled(true);
  OfereceConcluir(Passos[1], Tipo() != RetornoBonificacao);
  Passos[1].Avancar->SetEnabled(false);
}

// ---- collection instructions ----------------------------------------------------------

double TF_DevolucaoMercadoriaAssistente::PedidoTitulos() {
  // Decides whose receivable titles get the instruction. The letter "O" points to the abatement
  // order, a grouped order to its first distribution order with a title, and anything else to the
  // returned order itself. The letter is the one stored by the update on page 0, so that step must
  // have run before.
  TF_DevolucaoMercadoria *tela = Tela();
  if (tipo_devolucao == "O") return sequencial_pedido_abatimento;
  if (tela->pedido_agrupado != 1) return tela->pedido_devolucao;
  Q_PedidoAgrupado->Close();
  Q_PedidoAgrupado->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(tela->pedido_devolucao);
  Q_PedidoAgrupado->Open();
  return Q_PedidoAgrupado->IsEmpty() ? tela->pedido_devolucao
                                     : Q_PedidoAgrupado->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
}

// The return as the instruction screen works it out: the complements it proposes, the
// instructions it links to the return and its closing check.
TContextoDevolucao TF_DevolucaoMercadoriaAssistente::ContextoDevolucao(double Pedido) {
  TF_DevolucaoMercadoria *tela = Tela();
  TContextoDevolucao r;
  r.Tipo = Tipo();
  r.Extensao = Integral() ? 1 : 0;
  r.QuebraPeso = tela->CheckBox1->Checked();
  r.SequencialPedido = Pedido;
  r.PedidoAgrupado = tela->pedido_agrupado == 1;
  r.IdDevolucaoPedido = tela->id_devolucao;
  TDataSet *itens = tela->Q_WorkItemPedido;
  // Each item row repeats the totals of the whole list, so reading the current row is enough and
  // no summing is needed. With a closed or empty list the fields keep the values the structure
  // starts with.
  if (itens->Active() && !itens->IsEmpty()) {
    r.TotalDesconto = itens->FieldByName("TOTAL_DESCONTO")->AsFloat();
    r.TotalDesconto2 = itens->FieldByName("TOTAL_DESCONTO_2")->AsFloat();
    r.TotalGeral = itens->FieldByName("TOTAL_GERAL")->AsFloat();
    r.TotalValorIcmsSt = itens->FieldByName("TOTAL_VALOR_ICMS_ST")->AsFloat();
    r.DescontoSobrepreco = itens->FieldByName("DESCONTO_SOBREPRECO")->AsFloat();
  }
  TQuery *agente = tela->Q_Representante;
  if (agente->Active() && !agente->IsEmpty()) r.Composicao = agente->FieldByName("COMPOSICAO")->AsString();
  return r;
}

// Opens the instruction screen on the titles of one order. TravaTudo locks the remaining selection
// controls as well: pages 1, 5 and 9 pass true, the integral instruction of page 2 passes false.
void TF_DevolucaoMercadoriaAssistente::AbreInstrucao(double Pedido, const QVariant &Instrucao, bool TravaTudo) {
  TF_DevolucaoMercadoria *tela = Tela();
  Transacao();
  auto form = CreateScopedForm<TF_Instrucao_Titulo>(this);
  TF_Instrucao_Titulo *f = form.get();
  // The return flag and the context go in before AbreTitulosPedido, which receives no order as an
  // argument; the order travels in the context.
  f->devolucao = true;
  f->retorno = ContextoDevolucao(Pedido);
  f->AbreTitulosPedido(false);
  f->ComboBox1->SetEnabled(false);
  f->ComboBox2->SetEnabled(false);
  f->B_Pesquisa->SetEnabled(false);
  if (TravaTudo) {
    f->CheckBox1->SetEnabled(false);
    f->DBLookupComboBox1->SetEnabled(false);
    f->b_seleciona->SetEnabled(false);
  }
  // With a null or zero code nothing is proposed and the instruction field is left alone.
  // Otherwise code and description are both filled in here.
  if (!Instrucao.isNull() && Instrucao.toDouble() != 0) {
    f->Edit_Instrucao->SetText(Numero(Instrucao.toDouble()));
    f->Lb_Instrucao->SetCaption(RetornaCampo("KOVRA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "ID_INSTRUCAO_COBRANCA", "",
                                             Numero(Instrucao.toDouble()))
                                    .toString());
  }
  f->ShowModal();
  f->devolucao = false;
}

// Works for three pages at once. The guard unlocks the next button of pages 1, 5 and 9 whichever
// of them is showing, and it does so on an exception too. Pages 1 and 9 also lose their back
// button, since an instruction may by then have been written.
void TF_DevolucaoMercadoriaAssistente::InstrucaoClick(TComponent *) {
  struct TDepois {
    TF_DevolucaoMercadoriaAssistente *a;
    ~TDepois() {
      a->Passos[1].Avancar->SetEnabled(true);
      a->Passos[1].Voltar->SetEnabled(false);
      a->Passos[5].Avancar->SetEnabled(true);
      a->Passos[9].Avancar->SetEnabled(true);
      a->Passos[9].Voltar->SetEnabled(false);
    }
  } depois{this};
  // On page 9 the clerk takes either the instruction or the payable title. Using one disables the
  // other; TituloPagarClick does the same to B_Instrucao9. AvancarClick enables both again when it
  // enters the page from page 0.
  B_TituloPagar->SetEnabled(false);
  TF_DevolucaoMercadoria *tela = Tela();
  const int tipo = Tipo();
  const bool quebra = tela->CheckBox1->Checked();
  TQuery *par = tela->Q_Parametros;
  // Without a parameter row this gives a null value, which AbreInstrucao takes as no proposal, so
  // an unconfigured company still gets the screen.
  auto coluna = [&](const char *nome) { return par->IsEmpty() ? QVariant() : par->FieldByName(nome)->AsVariant(); };
  QVariant instrucao;
  // The weight-loss case has to be tested first. A partial Devolucao with the box ticked takes
  // CLASSIFICACAO_SEM_ENVIO; if the next branch came first it would get CODIGO_INSTRUCAO_PARCIAL.
  // Kinds that match no branch open the screen without a proposed code.
  if (tipo == Classificacao || (tipo == Devolucao && quebra)) instrucao = coluna("CLASSIFICACAO_SEM_ENVIO");
  else if (tipo == Devolucao || tipo == Refaturamento)
    instrucao = coluna(Integral() ? "CODIGO_INSTRUCAO_INTEGRAL" : "CODIGO_INSTRUCAO_PARCIAL");
  else if (tipo == Bonificacao || tipo == RetornoBonificacao) instrucao = coluna("CODIGO_BONIFICACAO");
  else if (tipo == DevolucaoAbatimento) instrucao = coluna("DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
  AbreInstrucao(PedidoTitulos(), instrucao, true);
}

// The instruction of an integral return. Unlike InstrucaoClick it passes the returned order
// directly and leaves the selection controls usable. Closing the screen opens the way to the
// settlement page and shuts the way back.
void TF_DevolucaoMercadoriaAssistente::B_Instrucao2Click(TComponent *) {
  struct TDepois {
    TF_DevolucaoMercadoriaAssistente *a;
    ~TDepois() {
      a->Passos[2].Voltar->SetEnabled(false);
      a->Passos[2].Avancar->SetEnabled(true);
    }
  } depois{this};
  TF_DevolucaoMercadoria *tela = Tela();
  const int tipo = Tipo();
  QVariant instrucao;
  if ((tipo == Devolucao || tipo == Refaturamento) && !tela->Q_Parametros->IsEmpty())
    instrucao = tela->Q_Parametros->FieldByName(Integral() ? "CODIGO_INSTRUCAO_INTEGRAL" : "CODIGO_INSTRUCAO_PARCIAL")
                    ->AsVariant();
  AbreInstrucao(tela->pedido_devolucao, instrucao, false);
}

// ---- step 3: settlement ----------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(TComponent *) {
  // The guard moves the wizard on however the settlement screen ends, and closes the way back to
  // the instruction page.
  struct TDepois {
    TF_DevolucaoMercadoriaAssistente *a;
    ~TDepois() {
      a->Passos[3].Voltar->SetEnabled(false);
      a->Passos[3].Avancar->SetEnabled(true);
    }
  } depois{this};
  TF_DevolucaoMercadoria *tela = Tela();
  Transacao();
  auto form = CreateScopedForm<TF_Recebimento_Titulo>(this);
  TF_Recebimento_Titulo *f = form.get();
  f->devolucao = true;
  f->devolucao_integral = Integral();
  // The settlement screen works on the return screen's own open-titles query, and just below on
  // its company query, handed over as SQL text so that both screens list by the same conditions.
  f->sql_titulo_aberto_devolucao = tela->Q_TituloAberto->SQL()->Text();
  f->Q_Local->Close();
  f->Q_Local->SQL()->SetText(tela->Q_Empresa->SQL()->Text());
  f->Q_Local->Open();
  f->DBLookupComboBox1->SetKeyValue(0);
  f->DBLookupComboBox3->SetKeyValue(0);
  f->DataBase->SetText(CurrentDate().toString("dd/MM/yyyy"));
  f->ComboBox1->SetItemIndex(2);
  // Changing the index from code does not run the change handler, so it is called by hand to let
  // the screen follow the new choice.
  f->ComboBox1Change(f->ComboBox1);
  f->Edit2->SetText(Numero(tela->cliente_devolucao));
  f->Label2->SetCaption(
      RetornaCampo("KOVRA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", "", Numero(tela->cliente_devolucao)).toString());
  // The filters were filled in for this return's customer and are locked, so that the clerk
  // settles within that selection.
  for (TControl *c : std::initializer_list<TControl *>{f->DBLookupComboBox1, f->DBLookupComboBox3, f->DataBase,
                                                       f->ComboBox1, f->Edit2, f->Edit_Mes, f->b_cliente})
    c->SetEnabled(false);
  f->ShowModal();
  f->devolucao = false;
}

// ---- step 4: the re-invoicing order ------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(TComponent *) {
  // Unlocks the next button and closes the way back on every exit, an exception included: once an
  // order may have been generated, returning to page 0 is no longer offered.
  struct TDepois {
    TF_DevolucaoMercadoriaAssistente *a;
    ~TDepois() {
      a->Passos[4].Voltar->SetEnabled(false);
      a->Passos[4].Avancar->SetEnabled(true);
    }
  } depois{this};
  Transacao();
  Q_Pedido->Close();
  Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Tela()->pedido_devolucao);
  // Reopened for the returned order on each click, because the entry form takes this dataset as
  // the source of the new order.
  Q_Pedido->Open();
  LimpaClausulaIn(ChaveDevolucao);
  auto form = CreateScopedForm<TF_DevolucaoDigitacaoPedido>(this);
  form->NovoRegistro(Q_Pedido);
}

// ---- step 7: receivable title -------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::B_TituloReceberClick(TComponent *) {
  Transacao();
  auto form = CreateScopedForm<TF_Titulo_Receber_Novo>(this);
  TF_Titulo_Receber_Novo *f = form.get();
  f->Q_Empresa->Close();
  f->Q_Empresa->Open();
  TQuery *q = f->Q_Titulo_Receber;
  q->Close();
  // The first company of the list is used, or 0 if the list is empty. The query has to be open
  // with its parameters bound before B_Novo is clicked at the end.
  q->ParamByName("empresa")->SetAsFloat(f->Q_Empresa->IsEmpty() ? 0 : f->Q_Empresa->Fields(0)->AsFloat());
  q->ParamByName("Chave")->SetAsFloat(0);
  for (const char *p : {"aberto", "liquidado", "vencido"}) q->ParamByName(p)->SetAsString("S");
  q->Open();
  // This flag and the one in the form's context are raised before the new title is started. The
  // guard lowers the wizard's own flag again even if the entry fails, so that it is up just during
  // this call.
  titulo_devolucao = true;
  f->Contexto.TituloDevolucao = true;
  struct TDepois {
    TF_DevolucaoMercadoriaAssistente *a;
    ~TDepois() {
      a->titulo_devolucao = false;
      a->Passos[7].Avancar->SetEnabled(true);
    }
  } depois{this};
  f->B_Novo->Click();
}

// ---- step 8: the shipped boxes ------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::B_ExportacaoProdutosClick(TComponent *) {
  TF_DevolucaoMercadoria *tela = Tela();
  Transacao();
  // An integral re-invoicing moves all the boxes, so nothing is left to pick: after one
  // confirmation the export runs without the clerk working in its window. In the other cases the
  // form opens with both orders filled in and the clerk chooses the boxes. With returned order
  // 1500 and new order 1620, boxes go from 1500 to 1620.
  if (Tipo() == Refaturamento && Integral()) {
    if (MessageDlg("Deseja exportar todas as caixas do pedido origem (" + Numero(tela->pedido_devolucao) +
                       ") para o pedido destino (" + Numero(pedido) + ") gerado?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      return;
    auto form = CreateScopedForm<TF_ExportacaoProdutosExpedidos>(this);
    TF_ExportacaoProdutosExpedidos *f = form.get();
    f->executandoDevolucao = true;
    f->nedtPedOrigem->SetText(Numero(tela->pedido_devolucao));
    // Text set from code does not cause a focus change, so the exit handlers are called
    // explicitly, origin first and destination second, as if the clerk had typed both numbers.
    f->nedtPedOrigemExit(f->nedtPedOrigem);
    f->nedtPedDestino->SetText(Numero(pedido));
    f->nedtPedDestinoExit(f->nedtPedDestino);
    // Showing the form lets its normal show handling run; hiding it at once keeps it out of the
    // clerk's way while the button below does the transfer.
    f->Show();
    f->Hide();
    f->btnInsereTodos->Click();  // every box of the origin into the destination
    return;
  }
  auto form = CreateScopedForm<TF_ExportacaoProdutosExpedidos>(this);
  form->executandoDevolucao = true;
  form->nedtPedOrigem->SetText(Numero(tela->pedido_devolucao));
  form->nedtPedDestino->SetText(Numero(pedido));
  form->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::B_ExportacaoManualClick(TComponent *) {
  auto form = CreateScopedForm<TF_DevolucaoExportacaoProdutosManual>(this);
  form->ShowModal();
}

// ---- payable title ------------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::TituloPagarClick(TComponent *) {
  // Reached from page 9 by its button and from pages 0 and 11 through their next button. The page
  // is read at the start because the follow-up differs for each.
  const int passo = Passo();
  if (passo == 9) B_Instrucao9->SetEnabled(false);
  Transacao();
  TF_DevolucaoMercadoria *tela = Tela();
  // Zero means that no title was created, and the second half of the method depends on it. It is
  // reset first so that a title from an earlier attempt is not linked again.
  gerou_titulo = 0;
  // The title is written inside the return's transaction: "Concluir" keeps it, "Cancelar" undoes it.
  EditaTitulosPagar(this, [&](TF_Titulo_Pagar &f) {
    f.Q_Empresa->Close();
    f.Q_Empresa->Open();
    TQuery *q = f.Q_TituloPagar;
    q->Close();
    q->ParamByName("empresa")->SetAsFloat(f.Q_Empresa->IsEmpty() ? 0 : f.Q_Empresa->Fields(0)->AsFloat());
    q->ParamByName("Chave")->SetAsFloat(0);
    q->Open();
    // Switches the payable screen to return use and hands it company, supplier and amount. This
    // must be done before the insert below, so that the new record can be filled from them.
    f.utiliza_devolucao = 1;
    f.v_EmpresaDevolucao = tela->DBLookupComboBox1->KeyValue().toDouble();
    f.v_ClienteDevolucao = tela->fornecedor_devolucao;
    f.v_ValorDevolucao = tela->valor_devolucao;
    f.Detalhe()->AtivaOuDesativa = true;
    f.Detalhe()->b_parcela->SetEnabled(false);
    // The list holds the company's titles: after an insert left unsaved its cursor is back on
    // the row it stood on, which is no title of the return.
    const double anterior = q->IsEmpty() ? 0 : q->FieldByName("sequencial_titulo_pagar")->AsFloat();
    f.MainTable->Insert();
    f.Detalhe()->ShowModal();
    // Closing the entry window does not prove that a title was saved, so the row must be at rest,
    // have no pending changes, differ from the row before the insert and exist in the table. Say
    // the cursor stood on 812: an abandoned insert falls back to 812 and counts as none, while a
    // saved 950 differs, is found and is taken.
    if (q->Active() && !q->IsEmpty() && q->State() == dsBrowse && !q->UpdatesPending() &&
        q->FieldByName("sequencial_titulo_pagar")->AsFloat() != anterior &&
        ExisteLinha("SELECT 1 FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                    {{"T", q->FieldByName("sequencial_titulo_pagar")->AsFloat()}}))
      gerou_titulo = q->FieldByName("sequencial_titulo_pagar")->AsFloat();
  });
  TPasso &p = Passos[passo];
  if (gerou_titulo != 0) {
    // Links the title to the return. The row needs the key set on page 0 and is written in the
    // same transaction as the title, so both are kept or undone together.
    auto liga = NovaConsulta(
        " INSERT INTO /*PRG #5123*/ kovra_ven.devolucao_pedido_pagar (id_devolucao_pedido_pagar, id_devolucao_pedido,\n"
        "  sequencial_titulo_pagar) VALUES (kovra_ven.sq_devolucao_pedido_pagar.NEXTVAL, :DEVOLUCAO, :TITULO)",
        {{"DEVOLUCAO", tela->id_devolucao}, {"TITULO", gerou_titulo}});
    liga->ExecSQL();
    // With the payable made, page 9 leaves concluding as the only button of the three.
    if (passo == 9) {
      p.Voltar->SetEnabled(false);
      p.Cancelar->SetEnabled(false);
      p.Avancar->SetEnabled(true);
    } else {
      // Marking the page as final is what prevents a second title: the next click on pages 0 and
      // 11 goes to Conclui instead of coming back here. Cancelling remains possible on page 11 and
      // is closed on page 0.
      OfereceConcluir(p, true);
      p.Avancar->SetEnabled(true);
      p.Voltar->SetEnabled(false);
      p.Cancelar->SetEnabled(passo == 11);
      if (passo == 0) B_AtualizaPedido->SetEnabled(false);
    }
    return;
  }
  // Without a payable the step stays as it was, its buttons available for another attempt.
  if (passo == 9) {
    p.Avancar->SetEnabled(true);
    p.Voltar->SetEnabled(true);
    p.Cancelar->SetEnabled(true);
  } else {
    // The page goes back to not being final, so the next click starts another attempt instead of
    // concluding.
    OfereceConcluir(p, false);
    p.Avancar->SetCaption("&Avançar");
    p.Avancar->SetEnabled(true);
    p.Voltar->SetEnabled(true);
    p.Cancelar->SetEnabled(true);
    // The update button returns only if the order has not been updated yet; a failed payable does
    // not undo that registration.
    if (passo == 0) B_AtualizaPedido->SetEnabled(!atualiza_item);
  }
}

// ---- navigation ---------------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::VoltarClick(int passo) {
  // Retraces the route of the kind, since one page can be reached from different places. Page 1
  // goes back to page 11 for a Refaturamento and to page 0 for the rest. Page 6 has no case
  // because it has no back button.
  const int tipo = Tipo();
  switch (passo) {
    case 0: Mostra(6); break;
    case 1:
    case 5: Mostra(tipo == Refaturamento ? 11 : 0); break;
    case 2: Mostra(tipo == Refaturamento && Integral() ? 4 : 0); break;
    case 3: Mostra(2); break;
    case 4: Mostra(0); break;
    case 7:
      Mostra(1);
      Passos[1].Voltar->SetEnabled(true);
      // Coming back to the instruction page locks its next button again; the instruction screen
      // has to be opened once more before going on.
      Passos[1].Avancar->SetEnabled(false);
      break;
    case 8:
      Mostra(4);
      // The new order was already generated when page 8 was reached, so page 4 lets the clerk go
      // forward but no further back.
      Passos[4].Voltar->SetEnabled(false);
      Passos[4].Avancar->SetEnabled(true);
      break;
    case 9: Mostra(0); break;
    case 10: Mostra(6); break;
    case 11: Mostra(8); break;
  }
}

// The routes by kind: a partial Devolucao goes 6, 0, 1 and an integral one 6, 0, 2, 3;
// Refaturamento 6, 0, 4, 8, 11; DevolucaoAbatimento 6, 10, 0, 5; Classificacao 6, 0, 9;
// Bonificacao 6, 0, 1; RetornoBonificacao 6, 0 and, if needed, 1, 7. A page whose work is
// compulsory is entered with its next button disabled, and its handler enables it.
void TF_DevolucaoMercadoriaAssistente::AvancarClick(int passo) {
  const int tipo = Tipo();
  switch (passo) {
    case 6:
      if (tipo == DevolucaoAbatimento) {
        Mostra(10);
        Passos[10].Avancar->SetEnabled(false);
        Passos[10].Voltar->SetEnabled(true);
        Passos[10].Cancelar->SetEnabled(true);
      } else if (tipo != Instrucoes && tipo != DevolucaoRejeitada) {
        Mostra(0);
        Passos[0].Voltar->SetEnabled(true);
        Passos[0].Avancar->SetEnabled(false);
      }
      break;
    case 10:
      // The abatement order is known by now, and it has to be, because the update on page 0 sends
      // it along with the return.
      Mostra(0);
      Passos[0].Voltar->SetEnabled(true);
      Passos[0].Avancar->SetEnabled(false);
      break;
    case 0:
      switch (tipo) {
        case Devolucao:
          // An integral return goes through the integral instruction and the settlement.
          if (Integral()) {
            Mostra(2);
            Passos[2].Voltar->SetEnabled(true);
            Passos[2].Avancar->SetEnabled(false);
          } else {
            ParaPasso1();
          }
          break;
        case Bonificacao: ParaPasso1(); break;
        case Refaturamento:
          Mostra(4);
          Passos[4].Voltar->SetEnabled(true);
          OfereceConcluir(Passos[4], false);
          Passos[4].Avancar->SetEnabled(false);
          break;
        case Classificacao:
          Mostra(9);
          B_Instrucao9->SetEnabled(true);
          B_TituloPagar->SetEnabled(true);
          break;
        case DevolucaoAbatimento:
          Mostra(5);
          Passos[5].Voltar->SetEnabled(true);
          OfereceConcluir(Passos[5], true);
          Passos[5].Avancar->SetEnabled(false);
          break;
        case RetornoBonificacao: {
          Q_Verifica_Categoria->Close();
          Q_Verifica_Categoria->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Tela()->pedido_devolucao);
          Q_Verifica_Categoria->Open();
          // When the returned order's own category has operation "B", the update alone completes
          // the return. Any other category, or an order without one, continues with the
          // instruction and then the receivable title.
          if (!Q_Verifica_Categoria->IsEmpty() && Q_Verifica_Categoria->FieldByName("OPERACAO_CATEGORIA")->AsString() == "B")
            Conclui(false);
          else
            ParaPasso1();
          break;
        }
        case DevolucaoTituloPagar:
          // The same button serves twice: the first click creates the payable, which marks the
          // page as final, and the second click concludes.
          if (Passos[0].Encerra) Conclui(false);
          else TituloPagarClick(Passos[0].Avancar);
          break;
        default: break;
      }
      break;
    case 1:
      if (tipo == RetornoBonificacao) {
        Mostra(7);
        Passos[7].Avancar->SetEnabled(false);
      } else {
        Conclui(false);
      }
      break;
    case 2:
      Mostra(3);
      Passos[3].Voltar->SetEnabled(true);
      Passos[3].Avancar->SetEnabled(false);
      break;
    case 4: {
      Mostra(8);
      // The manual export is offered under this one billing method alone. Page 8 locks nothing, as
      // moving the shipped boxes is optional.
      B_ExportacaoManual->SetVisible(RetornaConfiguracao("CALCULO_FATURAMENTO").toString() == "METODO_E");
      break;
    }
    case 8:
      if (tipo == Refaturamento) {
        Mostra(11);
        for (TButton *b : {Passos[11].Cancelar, Passos[11].Voltar, Passos[11].Avancar}) b->SetEnabled(true);
      } else if (tipo == Devolucao && Integral()) {
        Mostra(2);
      }
      break;
    case 11:
      // The final mark is tested before the radio group. After a payable has been created the
      // group still points to that choice, and reading it first would start another title.
      if (Passos[11].Encerra) Conclui(true);
      else if (cxRadioGroup1->ItemIndex() == 0) ParaPasso1();
      else TituloPagarClick(Passos[11].Avancar);
      break;
    case 3:
    case 5:
    case 7:
    case 9: Conclui(false); break;
  }
}

// The commit comes first: if it fails, the exception leaves the wizard open and the return is not
// reported as concluded. The return screen learns the outcome from assistente_concluido. Ending
// from page 11 also resets assistente_aberto, which FormShow had set to 1.
void TF_DevolucaoMercadoriaAssistente::Conclui(bool DoPasso11) {
  TDatabase *db = DataModule_Library->Database1;
  if (db->InTransaction()) db->Commit();
  TF_DevolucaoMercadoria *tela = Tela();
  tela->assistente_concluido = true;
  Close();
  if (DoPasso11) tela->assistente_aberto = 0;
}

void TF_DevolucaoMercadoriaAssistente::CancelarClick(int passo) {
  // Page 6 comes before any database work, so leaving it needs no question. On the other pages the
  // clerk is warned that the steps already done will be undone.
  if (passo != 6 && MessageDlg("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ",
                               mtWarning, {mbYes, mbNo}) != mrYes)
    return;
  TDatabase *db = DataModule_Library->Database1;
  if (db->InTransaction()) db->Rollback();
  TF_DevolucaoMercadoria *tela = Tela();
  // The rollback removed the return this key belonged to. The screen's item list is then emptied
  // too, through the screen's own remove action.
  tela->id_devolucao = 0;
  TDataSet *itens = tela->Q_WorkItemPedido;
  itens->First();
  while (!itens->IsEmpty()) {
    // The count before the removal shows whether a row really left. With three items it runs 3, 2,
    // 1, 0 and ends on the empty list; if a removal leaves it at 3, the loop stops there.
    const int antes = itens->RecordCount();
    tela->B_RemoveItemClick(tela->B_RemoveItem);
    if (itens->RecordCount() >= antes) break;  // a remove that removed nothing would never end
    itens->Next();
  }
  tela->assistente_concluido = false;
  Close();
}
