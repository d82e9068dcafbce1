/*
 * Runs the dialog that gathers what is needed to cancel fiscal notes and passes it to the caller
 * through the dadosCancelamento callback. Showing the form scans the selection in
 * Q_NFeSelecionada, counts the notes loaded by reader and picks the layout: boxes for one such
 * note, a grid for several. Choosing a reason decides whether a closed receipt or a destination
 * order is wanted, and boxes transferred to that order are undone when the choice changes or the
 * form closes unconfirmed. The confirming button repeats the checks, calls back and sets
 * vConfirma, which turns the undo off.
 */
#include "U_eDocCancelamento.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_ExportacaoProdutosExpedidos.h"
#include "U_KOVRA.h"
#include "cxEdit.h"

namespace {

// The outer join keeps the invoice even when it has no exit note. The order is then null, the
// reader count is 0, and the invoice is treated as one without reader items. An invoice with
// several exit notes gives one row for each, lowest sequence first.
const char *const SQLDocumento =
    "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NF.CODIGO_EMPRESA, NS.SEQUENCIAL_PEDIDO,"
    " (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO IP"
    "   WHERE IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND IP.MODO_EMBARQUE = 'L') QTD_ITENS_LEITOR"
    " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_MAT.NOTA_SAIDA NS"
    " WHERE NS.ID_NOTA_FISCAL (+) = NF.ID_NOTA_FISCAL AND NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA";

// Closed normal receipts with items, of the note's order loaded by reader.
const char *const SQLRecepcoes =
    " FROM KOVRA_VEN.RECEPCAO_PRODUTO RP"
    " WHERE RP.TIPO_RECEPCAO = 'N' AND RP.DATA_ENCERRAMENTO IS NOT NULL AND RP.CODIGO_EMPRESA = %1"
    " AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_RECEPCAO_PRODUTO IRP WHERE IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO)"
    " AND EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_VEN.ITEM_PEDIDO IP"
    "   WHERE NS.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_NOTA_SAIDA = %2"
    "   AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND IP.MODO_EMBARQUE = 'L')";

// One row for an approved order of the company with a load list: its load list's shipped
// flag, the boxes of the other orders of that load list and the order's own boxes.
const char *const SQLPedido =
    "SELECT COUNT(*) TOTAL, NVL(MAX(X.EXPEDIDO), 0) EXPEDIDO, NVL(SUM(X.EXPEDIDO_PEDIDO), 0) EXPEDIDO_PEDIDO,"
    " NVL(SUM(X.EXPEDIDO_PEDIDO_ATUAL), 0) EXPEDIDO_PEDIDO_ATUAL"
    " FROM (SELECT R.EXPEDIDO,"
    "   (SELECT COUNT(*) FROM KOVRA_VEN.PEDIDO P2, KOVRA_VEN.ITEM_PEDIDO I2, KOVRA_VEN.ITEM_PEDIDO_LOTE L2"
    "     WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND P2.SEQUENCIAL_PEDIDO <> P.SEQUENCIAL_PEDIDO"
    "     AND I2.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO AND L2.SEQUENCIAL_ITEM_PEDIDO = I2.SEQUENCIAL_ITEM_PEDIDO) EXPEDIDO_PEDIDO,"
    "   (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO I3, KOVRA_VEN.ITEM_PEDIDO_LOTE L3"
    "     WHERE I3.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND L3.SEQUENCIAL_ITEM_PEDIDO = I3.SEQUENCIAL_ITEM_PEDIDO) EXPEDIDO_PEDIDO_ATUAL"
    "  FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO R"
    "  WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NOT NULL"
    "  AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA) X";

const QString MsgRestaramItens =
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
    "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição";

// Shows the warning and returns. The caller decides whether to stop with Abort, return false or go
// on.
void Aviso(const QString &texto) { MessageDlg(texto, mtWarning, {mbOK}, 0); }

// Empty, non-numeric or out-of-range text gives 0, which the callers read as nothing informed. For
// example " 812 " gives 812, while "81x" and "3000000000" both give 0.
int NumeroDaCaixa(TEdit *caixa) { return caixa->Text().trimmed().toInt(); }

// The reasons the guide names (the sale given up, a new invoicing) and a mistaken note, each a
// justification of more than 15 characters.
const QStringList &MotivosCancelamento() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const QStringList motivos = {"Desistência da venda pelo cliente", "Nota cancelada para novo faturamento",
                                      "Erro no preenchimento da nota fiscal"};
  return motivos;
}

}  // namespace

TF_eDocCancelamento::TF_eDocCancelamento(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_eDocCancelamento");
  SetCaption("Cancelamento");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  // The button named B_Sair confirms and the one named SpeedButton3 leaves. The handlers are
  // crossed to match: B_Sair runs SpeedButton3Click and SpeedButton3 runs B_SairClick. Follow
  // these assignments, not the names, when changing either handler.
  B_Sair->SetCaption("&OK");
  B_Sair->SetHint("Confirma os dados");
  B_Sair->OnClick = [this](TComponent *s) { SpeedButton3Click(s); };
  SpeedButton3 = CriaBotao(this, ToolBar1, "SpeedButton3", "&Sair", "Fecha a tela", FamiliaNova);
  SpeedButton3->OnClick = [this](TComponent *s) { B_SairClick(s); };
  OnClose = [this](TComponent *s, TCloseAction &a) { FormClose(s, a); };
  // The transfer form is created without an owner because novaTransferencia puts it in a
  // unique_ptr, which must be the only one to delete it. Whatever replaces this factory has to
  // return a new, unowned form too.
  CriaTransferencia = [] { return new TF_ExportacaoProdutosExpedidos(nullptr); };

  // The top given here is provisional: dimensiona stacks the visible panels afterwards using the
  // height passed in. The 480 width matches the client width set at the end of the constructor.
  auto painel = [this](const QString &nome, int altura) {
    auto *p = CreateControl<TPanel>(this, this, nome);
    p->SetBounds(0, 0, 480, altura);
    p->SetBevelOuter(bvNone);
    return p;
  };
  auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto) {
    auto *l = CreateControl<TLabel>(this, pai, nome);
    l->SetCaption(texto);
    l->SetBounds(8, 6, 160, 16);
    return l;
  };
  // Returns the edit and its search button together so that std::tie can store both in members
  // with one call.
  auto caixa = [this](TWinControl *pai, const QString &nome, const QString &botao) {
    auto *e = CreateControl<TEdit>(this, pai, nome);
    e->SetBounds(8, 24, 120, 22);
    auto *b = CreateControl<TSpeedButton>(this, pai, botao);
    b->SetCaption("...");
    b->SetBounds(130, 24, 24, 22);
    return std::pair{e, b};
  };
  pnlJustificativa = painel("pnlJustificativa", 138);
  lblJustificativa = rotulo(pnlJustificativa, "lblJustificativa", "Justificativa");
  // the usual reasons, each a whole justification the authority takes; the clerk may still
  // type his own (15 characters at least) or change the one chosen
  cmbJustificativa = CreateControl<TComboBox>(this, pnlJustificativa, "cmbJustificativa");
  cmbJustificativa->SetStyle(csDropDownList);
  cmbJustificativa->SetHint("Escolha um motivo ou digite a justificativa abaixo");
  for (const QString &motivo : MotivosCancelamento()) cmbJustificativa->Items()->Add(motivo);
  cmbJustificativa->SetBounds(8, 24, 464, 22);
  // Index -1 means no reason is chosen, so the reset in FormShow does not overwrite the memo. The
  // memo is created after this handler is assigned, which works because the lambda reads the
  // member when it runs, not here.
  cmbJustificativa->OnChange = [this](TComponent *) {
    if (cmbJustificativa->ItemIndex() >= 0) MemoJustificativaCancelamento->SetText(cmbJustificativa->Text());
  };
  MemoJustificativaCancelamento = CreateControl<TMemo>(this, pnlJustificativa, "MemoJustificativaCancelamento");
  MemoJustificativaCancelamento->SetBounds(8, 52, 464, 80);
  pnlMotivoCancelamento = painel("pnlMotivoCancelamento", 50);
  lblMotivo = rotulo(pnlMotivoCancelamento, "lblMotivo", "Motivo");
  rdbDesistenciaVenda = CreateControl<TRadioButton>(this, pnlMotivoCancelamento, "rdbDesistenciaVenda");
  rdbDesistenciaVenda->SetCaption("Desistência da Venda");
  rdbDesistenciaVenda->SetBounds(8, 24, 180, 20);
  rdbNovoFaturamento = CreateControl<TRadioButton>(this, pnlMotivoCancelamento, "rdbNovoFaturamento");
  rdbNovoFaturamento->SetCaption("Novo Faturamento");
  rdbNovoFaturamento->SetBounds(200, 24, 180, 20);
  // The default is set before the click handlers are assigned, so it cannot start an undo or a
  // layout pass while panels and grid columns used by those handlers do not exist yet.
  rdbDesistenciaVenda->SetChecked(true);
  rdbDesistenciaVenda->OnClick = [this](TComponent *s) { rdbDesistenciaVendaClick(s); };
  rdbNovoFaturamento->OnClick = [this](TComponent *s) { rdbNovoFaturamentoClick(s); };
  pnlRecepcaoFisica = painel("pnlRecepcaoFisica", 52);
  lblRecepcaoFisica = rotulo(pnlRecepcaoFisica, "lblRecepcaoFisica", "Recepção Física");
  std::tie(edtRecepcaoFisica, spBtnPesquisaRecepFisica) =
      caixa(pnlRecepcaoFisica, "edtRecepcaoFisica", "spBtnPesquisaRecepFisica");
  edtRecepcaoFisica->OnExit = [this](TComponent *s) { edtRecepcaoFisicaExit(s); };
  edtRecepcaoFisica->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    // The shortcut goes through the button and respects its enabled state, so a receipt cannot be
    // searched for while the chosen reason does not take one.
    if (Key == 114 && spBtnPesquisaRecepFisica->Enabled()) spBtnPesquisaRecepFisica->Click();
  };
  spBtnPesquisaRecepFisica->OnClick = [this](TComponent *s) { spBtnPesquisaRecepFisicaClick(s); };
  pnlPedidoDestino = painel("pnlPedidoDestino", 52);
  lblPedidoDestino = rotulo(pnlPedidoDestino, "lblPedidoDestino", "Pedido Destino");
  std::tie(edtPedidoDestino, spBtnPesquisaPedidoDestino) =
      caixa(pnlPedidoDestino, "edtPedidoDestino", "spBtnPesquisaPedidoDestino");
  edtPedidoDestino->OnExit = [this](TComponent *s) { edtPedidoDestinoExit(s); };
  edtPedidoDestino->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == 114 && spBtnPesquisaPedidoDestino->Enabled()) spBtnPesquisaPedidoDestino->Click();
  };
  spBtnPesquisaPedidoDestino->OnClick = [this](TComponent *s) { spBtnPesquisaPedidoDestinoClick(s); };
  btnTranferenciaExpedicao = CreateControl<TButton>(this, pnlPedidoDestino, "btnTranferenciaExpedicao");
  btnTranferenciaExpedicao->SetCaption("Transferir Expedição");
  btnTranferenciaExpedicao->SetHint("Transferir Expedição do Pedido Origem para o Pedido Destino");
  btnTranferenciaExpedicao->SetBounds(170, 22, 160, 26);
  btnTranferenciaExpedicao->OnClick = [this](TComponent *s) { btnTranferenciaExpedicaoClick(s); };
  // This panel's visibility also steers the checks: while it is shown,
  // verificaTransferenciaConcluida answers from its check box. The box is disabled for the user,
  // since its value must come from the result of a transfer or an undo.
  pnlRealizouTransferencia = painel("pnlRealizouTransferencia", 30);
  ckbRealizaTransferencia = CreateControl<TCheckBox>(this, pnlRealizouTransferencia, "ckbRealizaTransferencia");
  ckbRealizaTransferencia->SetCaption("Realizou Transferência dos Produtos Expedidos");
  ckbRealizaTransferencia->SetBounds(8, 6, 360, 20);
  ckbRealizaTransferencia->SetEnabled(false);

  pnlDocumentosItensLeitor = painel("pnlDocumentosItensLeitor", 190);
  grpBoxVariasNotasSelecionadas = CreateControl<TGroupBox>(this, pnlDocumentosItensLeitor, "grpBoxVariasNotasSelecionadas");
  grpBoxVariasNotasSelecionadas->SetCaption(" Documentos com Leitor ");
  grpBoxVariasNotasSelecionadas->SetBounds(8, 2, 464, 184);
  // The data source starts without a data set. preparaSelecao connects the selection after
  // resetting and filtering it, and does so only when the working columns exist.
  dtsDocumentosComLeitor = new TDataSource(this);
  dtsDocumentosComLeitor->SetName("dtsDocumentosComLeitor");
  dtsDocumentosComLeitor->OnDataChange = [this](TDataSource *s, TField *f) { dtsDocumentosComLeitorDataChange(s, f); };
  cxGrid2Level1NotasFat = CreateControl<TcxGridDBTableView>(this, grpBoxVariasNotasSelecionadas, "cxGrid2Level1NotasFat");
  cxGrid2Level1NotasFat->SetBounds(6, 18, 452, 160);
  cxGrid2Level1NotasFat->SetDataSource(dtsDocumentosComLeitor);
  cxGrid2Level1NotasFat->SetOptions(cxGrid2Level1NotasFat->Options() | dgMultiSelect | dgEditing);
  cxGrid2Level1NotasFat->OnKeyDown = [this](TComponent *s, int &k, TShiftState sh) {
    cxGrid2Level1NotasFatEditKeyDown(s, k, sh);
  };
  cxGrid2Level1NotasFatDocumento =
      cxGrid2Level1NotasFat->CreateColumn("cxGrid2Level1NotasFatDocumento", "numero_documento", "Documento", 90);
  cxGrid2Level1NotasFatDocumento->SetReadOnly(true);
  // Turns a column into one with an in-cell button and returns its properties, so that the
  // transfer column below can also hide its text and set a caption.
  const auto botoes = [this](TcxGridDBColumn *coluna, std::function<void(TComponent *, int)> clique) {
    auto *p = coluna->SetPropertiesClass<TcxButtonEditProperties>();
    p->OnButtonClick = std::move(clique);
    return p;
  };
  cxGrid2Level1NotasFatRecepcaoFisica = cxGrid2Level1NotasFat->CreateColumn(
      "cxGrid2Level1NotasFatRecepcaoFisica", "id_recepcao_produto", "Recepção Física", 110);
  botoes(cxGrid2Level1NotasFatRecepcaoFisica, [this](TComponent *s, int i) {
    cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(s, i);
  });
  cxGrid2Level1NotasFatPedidoDestino = cxGrid2Level1NotasFat->CreateColumn(
      "cxGrid2Level1NotasFatPedidoDestino", "sequencial_pedido_destino", "Pedido Destino", 110);
  botoes(cxGrid2Level1NotasFatPedidoDestino, [this](TComponent *s, int i) {
    cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(s, i);
  });
  cxGrid2Level1NotasFatTransferenciaExpedicao = cxGrid2Level1NotasFat->CreateColumn(
      "cxGrid2Level1NotasFatTransferenciaExpedicao", "finalizada_tranferencia_pedido", "Transferência Expedição", 130);
  // The checked and unchecked values match the 1 and 0 that gravaLinha writes after a transfer or
  // an undo. The column is read-only so that a user cannot mark a transfer as finished by hand.
  cxGrid2Level1NotasFatTransferenciaExpedicao->SetCheckBox("1", "0");
  cxGrid2Level1NotasFatTransferenciaExpedicao->SetReadOnly(true);
  cxGrid2Level1NotasFatbotaoTranferenciaExpedicao = cxGrid2Level1NotasFat->CreateColumn(
      "cxGrid2Level1NotasFatbotaoTranferenciaExpedicao", "botao_tranferencia_pedido", " ", 40);
  auto *transferir = botoes(cxGrid2Level1NotasFatbotaoTranferenciaExpedicao, [this](TComponent *s, int i) {
    cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(s, i);
  });
  transferir->SetHideText(true);
  transferir->SetButtonCaption(">>");
  SetClientWidth(480);
}

// ---- the selection ------------------------------------------------------------

bool TF_eDocCancelamento::colunasDeTrabalho() const {
  // The grid works only when the selection carries these four columns. Other callers use the
  // answer to decide whether per-note values may be written, so a selection lacking one of them is
  // still usable for a single note through the boxes.
  return Q_NFeSelecionada && Q_NFeSelecionada->FindField("qtd_itens_leitor") &&
         Q_NFeSelecionada->FindField("id_recepcao_produto") && Q_NFeSelecionada->FindField("sequencial_pedido_destino") &&
         Q_NFeSelecionada->FindField("finalizada_tranferencia_pedido");
}

double TF_eDocCancelamento::valorLinha(const QString &coluna) const {
  // A missing data set or column reads as 0, the same value the callers take for no receipt, no
  // order or no finished transfer. This lets the checks run on selections without the working
  // columns.
  TField *f = Q_NFeSelecionada ? Q_NFeSelecionada->FindField(coluna) : nullptr;
  return f ? f->AsFloat() : 0;
}

void TF_eDocCancelamento::gravaLinha(const QString &coluna, const QVariant &valor) {
  // An edit already in progress is reused, and the row is posted at once so that later reads and
  // cursor moves find it settled. The caller must make sure the data set is open and has the
  // column, because FieldByName raises an exception on an unknown name.
  if (Q_NFeSelecionada->State() != dsEdit && Q_NFeSelecionada->State() != dsInsert) Q_NFeSelecionada->Edit();
  Q_NFeSelecionada->FieldByName(coluna)->SetValue(valor);
  Q_NFeSelecionada->Post();
}

TF_eDocCancelamento::TDocumento TF_eDocCancelamento::documentoAtual() const {
  TDocumento d;
  // Without a current row the default document is returned, so callers need no test of their own
  // before asking.
  if (!Q_NFeSelecionada || !Q_NFeSelecionada->Active() || Q_NFeSelecionada->IsEmpty()) return d;
  // When the selection already carries the values they are read from the row, which saves one
  // query per note while preparaSelecao walks the selection. Otherwise the note is looked up by
  // its id.
  if (colunasDeTrabalho() && Q_NFeSelecionada->FindField("sequencial_nota") && Q_NFeSelecionada->FindField("sequencial_pedido")) {
    d.sequencialNota = valorLinha("sequencial_nota");
    d.codigoEmpresa = valorLinha("codigo_empresa");
    d.sequencialPedido = valorLinha("sequencial_pedido");
    d.itensLeitor = int(valorLinha("qtd_itens_leitor"));
    return d;
  }
  auto q = NovaConsulta(SQLDocumento);
  q->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(valorLinha("id_nota_fiscal"));
  q->Open();
  // Only the first row is read, so an invoice with several exit notes is represented by the one
  // with the lowest sequence.
  return {q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat(), q->FieldByName("CODIGO_EMPRESA")->AsFloat(),
          q->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), q->FieldByName("QTD_ITENS_LEITOR")->AsInteger()};
}

void TF_eDocCancelamento::removeFiltro() {
  if (Q_NFeSelecionada && Q_NFeSelecionada->Active()) Q_NFeSelecionada->SetFiltered(false);
}

void TF_eDocCancelamento::preparaSelecao() {
  vExistePedidoItensLeitor = false;
  vQtdNfeSelecComLeitor = 0;
  FCodigoEmpresa = 0;
  FDestinoAnterior.clear();
  const bool aberta = Q_NFeSelecionada && Q_NFeSelecionada->Active();
  if (aberta) {
    // While this flag is set, dtsDocumentosComLeitorDataChange ignores the changes made by the
    // loop, which would otherwise be checked as if the user had typed them.
    FPercorrendo = true;
    // The filter must be off before counting. A filter left from an earlier showing would hide the
    // notes without reader items, and their company and working columns would be skipped.
    removeFiltro();
    const bool trabalho = colunasDeTrabalho();
    for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof(); Q_NFeSelecionada->Next()) {
      const TDocumento d = documentoAtual();
      // The company comes from the first document that has one. The parameters and the destination
      // order searches use it for the whole selection.
      if (FCodigoEmpresa == 0) FCodigoEmpresa = d.codigoEmpresa;
      if (d.itensLeitor > 0) {
        vExistePedidoItensLeitor = true;
        ++vQtdNfeSelecComLeitor;
      }
      if (trabalho) {
        // Receipts and destinations chosen in an earlier showing are cleared, so that they cannot
        // pass as choices for this cancellation.
        Q_NFeSelecionada->Edit();
        Q_NFeSelecionada->FieldByName("id_recepcao_produto")->Clear();
        Q_NFeSelecionada->FieldByName("sequencial_pedido_destino")->Clear();
        Q_NFeSelecionada->Post();
      }
    }
    Q_NFeSelecionada->First();
    FPercorrendo = false;
  }
  // The order matters: the panels are laid out from the counts and parameters first, then adjusted
  // to the chosen reason. The transfer controls come last because they depend on which panels
  // ended up visible.
  configurarPaineisCancelamento();
  habilitarControlesMotivo();
  if (aberta && Q_NFeSelecionada->FindField("qtd_itens_leitor")) {
    // From here on, loops over the selection visit only notes with reader items. With three notes
    // selected and two loaded by reader, the grid and the confirmation checks see two rows.
    // removeFiltro brings back the third before the form closes through its buttons.
    Q_NFeSelecionada->SetFilter("qtd_itens_leitor >= 1");
    Q_NFeSelecionada->SetFiltered(true);
  }
  dtsDocumentosComLeitor->SetDataSet(aberta && colunasDeTrabalho() ? Q_NFeSelecionada : nullptr);
  habilitarControlesTransferencia();
}

void TF_eDocCancelamento::configurarPaineisCancelamento() {
  vExigeRecepcaoFisicaDesistencia = vRecepcaoAutomatica = vVariosDocumentosComLeitor = false;
  if (!Q_NFeSelecionada || !Q_NFeSelecionada->Active()) {
    for (TPanel *p : {pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlDocumentosItensLeitor})
      p->SetVisible(false);
    // With no open selection the cancellation is handled as one that needs only a justification,
    // because the reason, receipt and transfer checks all depend on this flag.
    vNotaFaturamento = false;
    return;
  }
  auto p = NovaConsulta("SELECT EXIGE_RECEPCAO_CANCELAMENTO, REALIZA_RECEPCAO_AUTO FROM KOVRA_VEN.PARAMETROS"
                        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  p->ParamByName("CODIGO_EMPRESA")->SetAsFloat(FCodigoEmpresa);
  p->Open();
  vExigeRecepcaoFisicaDesistencia = p->FieldByName("EXIGE_RECEPCAO_CANCELAMENTO")->AsInteger() == 1;
  vRecepcaoAutomatica = p->FieldByName("REALIZA_RECEPCAO_AUTO")->AsInteger() == 1;
  // Exactly one reader note is handled by the boxes. With two or more, a single box could not say
  // which note it belongs to, so the grid takes over.
  const bool uma = vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1;
  pnlRecepcaoFisica->SetVisible(vExigeRecepcaoFisicaDesistencia && uma);
  pnlRecepcaoFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia && uma);
  edtRecepcaoFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia && uma);
  spBtnPesquisaRecepFisica->SetEnabled(edtRecepcaoFisica->Enabled());
  pnlPedidoDestino->SetVisible(uma);
  pnlMotivoCancelamento->SetVisible(vExistePedidoItensLeitor);
  pnlDocumentosItensLeitor->SetVisible(vExigeRecepcaoFisicaDesistencia && vQtdNfeSelecComLeitor > 1);
  // This flag tells the checks where to read the receipt and the destination: from the current
  // grid row when true, from the boxes first when false. It has to follow the grid panel's
  // visibility.
  vVariosDocumentosComLeitor = pnlDocumentosItensLeitor->Visible();
  // Notes that are not for invoicing need no reason, receipt or destination, so whatever was shown
  // above is hidden again.
  if (!vNotaFaturamento)
    for (TPanel *q : {pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlDocumentosItensLeitor})
      q->SetVisible(false);
}

void TF_eDocCancelamento::habilitarControlesMotivo() {
  // Everything starts disabled and the branches below enable what the reason needs, so switching
  // the reason cannot leave the other one's box active.
  edtRecepcaoFisica->SetEnabled(false);
  edtPedidoDestino->SetEnabled(false);
  spBtnPesquisaRecepFisica->SetEnabled(false);
  spBtnPesquisaPedidoDestino->SetEnabled(false);
  if (vNotaFaturamento && vExistePedidoItensLeitor) {
    const bool desistencia = rdbDesistenciaVenda->Checked(), novo = rdbNovoFaturamento->Checked();
    if (vQtdNfeSelecComLeitor == 1) {
      if (desistencia) {
        // A destination order has no meaning once the sale is given up, so the box and its
        // transfer mark are cleared. When the user switches the reason, rdbDesistenciaVendaClick
        // has already undone the transfer by this point.
        if (!edtPedidoDestino->Text().isEmpty()) {
          edtPedidoDestino->SetText({});
          ckbRealizaTransferencia->SetChecked(false);
        }
        pnlRecepcaoFisica->SetVisible(true);
        edtRecepcaoFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia);
        spBtnPesquisaRecepFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia);
      } else if (novo) {
        if (!edtRecepcaoFisica->Text().isEmpty()) edtRecepcaoFisica->SetText({});
        edtPedidoDestino->SetEnabled(true);
        spBtnPesquisaPedidoDestino->SetEnabled(true);
      }
    } else {
      // Several notes loaded by reader. A sale given up needs the grid when receipts are required
      // or automatic; a new invoicing needs it regardless, for the destinations. With two notes
      // and both parameters off, giving up the sale hides the grid and a new invoicing shows it.
      const bool varias = vQtdNfeSelecComLeitor > 1;
      if (desistencia)
        pnlDocumentosItensLeitor->SetVisible(varias && (vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica));
      else if (novo)
        pnlDocumentosItensLeitor->SetVisible(varias);
      else
        pnlDocumentosItensLeitor->SetVisible(false);
      cxGrid2Level1NotasFatRecepcaoFisica->SetVisible(desistencia);
      // With automatic receipts the column is shown but takes no input, and SpeedButton3Click
      // accordingly does not ask for a receipt in it.
      cxGrid2Level1NotasFatRecepcaoFisica->SetReadOnly(vRecepcaoAutomatica);
      cxGrid2Level1NotasFatPedidoDestino->SetVisible(!desistencia);
      if (vRecepcaoAutomatica)
        pnlDocumentosItensLeitor->SetVisible(grpBoxVariasNotasSelecionadas->Visible() && pnlDocumentosItensLeitor->Visible());
      else if (!vExigeRecepcaoFisicaDesistencia)
        pnlDocumentosItensLeitor->SetVisible(novo && grpBoxVariasNotasSelecionadas->Visible());
      // Updated after the last visibility change, so that the checks read from the rows exactly
      // when the grid is on screen.
      vVariosDocumentosComLeitor = pnlDocumentosItensLeitor->Visible();
    }
  }
  // The per-note choices live in the selection's working columns; without them there is no grid.
  if (pnlDocumentosItensLeitor->Visible() && !colunasDeTrabalho())
    EdocNaoDisponivel("O cancelamento de várias notas com itens de leitor (grade de documentos) neste gerenciador");
  dimensiona();
}

void TF_eDocCancelamento::habilitarControlesTransferencia() {
  // Depends on the panel visibility left by habilitarControlesMotivo, so it must run after it. A
  // new invoicing gets either the button and check box beside the single destination or the two
  // transfer columns of the grid, not both.
  const bool novo = rdbNovoFaturamento->Checked(), grade = pnlDocumentosItensLeitor->Visible();
  btnTranferenciaExpedicao->SetVisible(!grade && novo && pnlPedidoDestino->Visible());
  pnlRealizouTransferencia->SetVisible(!grade && novo && pnlPedidoDestino->Visible());
  cxGrid2Level1NotasFatTransferenciaExpedicao->SetVisible(grade && novo);
  cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->SetVisible(grade && novo);
  dimensiona();
}

// The visible panels one under the other below the toolbar, the form sized to them.
void TF_eDocCancelamento::dimensiona() {
  // Hidden panels take no room. If the toolbar ends at 40, the justification goes to 44, the
  // reason to 182 (44 + 138) and the receipt to 232 (182 + 50). With nothing else visible, y ends
  // at 284 and the form height is 292.
  int y = Panel_ToolBar->Top() + Panel_ToolBar->Height() + 4;
  for (TPanel *p : {pnlJustificativa, pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino,
                    pnlRealizouTransferencia, pnlDocumentosItensLeitor})
    if (p->Visible()) {
      p->SetTop(y);
      y += p->Height();
    }
  SetHeight(y + 8);
}

void TF_eDocCancelamento::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // With oldPedido at 0, the first order typed in the box counts as a new destination and not as a
  // change, so leaving the box undoes nothing.
  oldPedido = newPedido = 0;
  edtRecepcaoFisica->SetText({});
  edtPedidoDestino->SetText({});
  ckbRealizaTransferencia->SetChecked(false);
  cmbJustificativa->SetItemIndex(-1);
  preparaSelecao();
}

// ---- reason ---------------------------------------------------------------------

void TF_eDocCancelamento::rdbDesistenciaVendaClick(TComponent *) {
  // The undo must come before the controls change: it finds the single-note transfer through a
  // destination box that can still take the focus, and habilitarControlesMotivo disables that box.
  // If the undo fails, the reason goes back to a new invoicing and Abort stops the click.
  if (!desfazerTransferenciasCancelamento()) {
    rdbNovoFaturamento->SetChecked(true);
    Abort();
  }
  habilitarControlesMotivo();
  habilitarControlesTransferencia();
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick(TComponent *) {
  habilitarControlesMotivo();
  habilitarControlesTransferencia();
}

void TF_eDocCancelamento::validaJustificativa(const QString &justificativa) {
  // Blanks around the text do not count, so ten letters followed by eight spaces are refused.
  // Abort raises a silent exception that ends the whole confirmation, so the caller has no result
  // to test.
  if (justificativa.trimmed().size() >= 15) return;
  MessageDlg("A justificativa deve conter mais de 15 caracteres!", mtError, {mbOK}, 0);
  Abort();
}

// ---- checks ---------------------------------------------------------------------

void TF_eDocCancelamento::ValidarRecepcaoFisica() {
  // The box is used when there is a single note and something is typed in it; otherwise the
  // current row's column is read. A value of 0 is accepted here, because whether a receipt is
  // mandatory is decided on confirming.
  const int recepcao = !vVariosDocumentosComLeitor && !edtRecepcaoFisica->Text().trimmed().isEmpty()
                           ? NumeroDaCaixa(edtRecepcaoFisica)
                           : int(valorLinha("id_recepcao_produto"));
  if (recepcao == 0) return;
  const TDocumento d = documentoAtual();
  // SQLRecepcoes starts at its FROM, so the same conditions serve this count and the search list
  // in retornaSQLRecepcaoFisica. A receipt offered by the search therefore also passes this check,
  // and a change to the conditions reaches both.
  auto q = NovaConsulta(QString("SELECT COUNT(*) QTD") + QString(SQLRecepcoes).arg(d.codigoEmpresa).arg(d.sequencialNota) +
                        " AND RP.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO");
  q->ParamByName("ID_RECEPCAO_PRODUTO")->SetAsInteger(recepcao);
  q->Open();
  if (q->FieldByName("QTD")->AsInteger() > 0) return;
  // In the grid the warning names the document, since the user may be confirming many rows at
  // once.
  if (vVariosDocumentosComLeitor)
    Aviso("Documento Nº " + Q_NFeSelecionada->FieldByName("numero_documento")->AsString() +
          ", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!");
  else
    Aviso("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!");
  Abort();
}

TF_eDocCancelamento::TPedidoDestino TF_eDocCancelamento::consultaPedido(double pedido) const {
  auto q = NovaConsulta(SQLPedido);
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(FCodigoEmpresa);
  q->Open();
  // The outer query aggregates without grouping, so a row comes back even when no order qualifies.
  // An order that is not approved, has no load list or belongs to another company is seen as total
  // 0, with the other counts also 0.
  return {q->FieldByName("TOTAL")->AsInteger(), q->FieldByName("EXPEDIDO")->AsInteger(),
          q->FieldByName("EXPEDIDO_PEDIDO")->AsInteger(), q->FieldByName("EXPEDIDO_PEDIDO_ATUAL")->AsInteger()};
}

bool TF_eDocCancelamento::ValidaPedido(double vOldDestino, double vDestino, double vOrigem) {
  // Compares a new destination with the note's own order and with the last accepted one. Boxes
  // already in an unchanged destination are not held against it, since they may come from this
  // form's own transfer. Returns false after the warning and does not abort, leaving the caller to
  // restore the previous order.
  if (vDestino == vOrigem) {
    Aviso("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ");
    return false;
  }
  // This looks at the order's own boxes whatever the state of its load list. An order with 4 boxes
  // on a load list not yet shipped passes the shipped test in ValidaPedidoDestino but is refused
  // here.
  if (vDestino != vOldDestino && consultaPedido(vDestino).expedidoPedidoAtual > 0) {
    Aviso("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!");
    return false;
  }
  return true;
}

void TF_eDocCancelamento::ValidaPedidoDestino() {
  // Same choice of source as in ValidarRecepcaoFisica: the box for a single note, the current row
  // otherwise. No destination is not an error here; the confirmation asks for it.
  const double destino = !vVariosDocumentosComLeitor && !edtPedidoDestino->Text().trimmed().isEmpty()
                             ? NumeroDaCaixa(edtPedidoDestino)
                             : valorLinha("sequencial_pedido_destino");
  if (destino == 0) return;
  // A destination whose transfer is finished is not checked again. Boxes it received would
  // otherwise make it look like an order that was already shipped.
  if (rdbNovoFaturamento->Checked() &&
      ((pnlRealizouTransferencia->Visible() && ckbRealizaTransferencia->Checked()) ||
       (pnlDocumentosItensLeitor->Visible() && valorLinha("finalizada_tranferencia_pedido") > 0)))
    return;
  const TPedidoDestino p = consultaPedido(destino);
  if (p.total == 0) {
    Aviso("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na "
          "situação de Aprovado! Por favor, verifique!");
    Abort();
  }
  // A shipped load list alone does not block the order; it must also hold boxes. With the shipped
  // flag at 1, 3 boxes in other orders give the first message, 0 there and 2 of its own give the
  // second, and 0 in both passes.
  if (p.expedido == 1 && (p.expedidoPedido > 0 || p.expedidoPedidoAtual > 0)) {
    Aviso(p.expedidoPedido > 0
              ? "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!"
              : "Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!");
    // The refused order is removed from where it was entered, the box or the grid row, so that it
    // cannot be confirmed afterwards.
    if (edtPedidoDestino->Visible() && edtPedidoDestino->CanFocus() && !edtPedidoDestino->Text().isEmpty()) {
      edtPedidoDestino->SetText({});
      ckbRealizaTransferencia->SetChecked(false);
    } else if (colunasDeTrabalho()) {
      gravaLinha("sequencial_pedido_destino", QVariant());
    }
    Abort();
  }
  // Orders with similar or composed items are refused as destinations here, and the message tells
  // the user that their transfer has to be made manually.
  if (TF_ExportacaoProdutosExpedidos::PedidoSimilar(destino)) {
    Aviso("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
          "transferência de produtos Expedidos manualmente! ");
    Abort();
  }
  if (TF_ExportacaoProdutosExpedidos::PedidoComposicao(destino)) {
    Aviso("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
          "transferência de produtos Expedidos manualmente!");
    Abort();
  }
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(TComponent *) { ValidarRecepcaoFisica(); }

void TF_eDocCancelamento::edtPedidoDestinoExit(TComponent *) {
  // Runs first because it aborts on a refused order, leaving oldPedido and newPedido as they were.
  ValidaPedidoDestino();
  newPedido = NumeroDaCaixa(edtPedidoDestino);
  if (newPedido > 0 && !ValidaPedido(oldPedido, newPedido, documentoAtual().sequencialPedido)) newPedido = oldPedido;
  // Replacing an accepted destination first undoes the transfer made to it. With 100 accepted and
  // 200 typed, the undo runs; if it fails, the box shows 100 again and newPedido returns to 100,
  // otherwise 200 becomes the order to compare with next time.
  if (oldPedido > 0 && oldPedido != newPedido && !desfazerTransferenciasCancelamento()) {
    edtPedidoDestino->SetText(QString::number(qint64(oldPedido)));
    newPedido = oldPedido;
  }
  oldPedido = newPedido;
}

// ---- lookups ----------------------------------------------------------------------

QString TF_eDocCancelamento::retornaSQLRecepcaoFisica() const {
  const TDocumento d = documentoAtual();
  return QString("SELECT RP.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", RP.DATA_RECEPCAO \"Data Recepção\"") +
         QString(SQLRecepcoes).arg(d.codigoEmpresa).arg(d.sequencialNota) + " ORDER BY RP.ID_RECEPCAO_PRODUTO DESC";
}

QString TF_eDocCancelamento::retornaSQLPedidoDestino() const {
  // Offers approved orders of the company that have a load list and no boxes yet, newest first.
  // This mirrors what ValidaPedido and ValidaPedidoDestino demand, though the composition and
  // similar item tests are made only after the choice.
  return QString("SELECT P.SEQUENCIAL_PEDIDO \"Nº Pedido Destino\", P.CODIGO_CLIENTE \"Cliente\", E.FANTASIA \"Nome Fantasia\","
                 " P.DATA_EMISSAO \"Data Emissao\" FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ENTIDADE E"
                 " WHERE E.CODIGO_ENTIDADE (+) = P.CODIGO_CLIENTE AND P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NOT NULL"
                 " AND P.CODIGO_EMPRESA = %1 AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.ITEM_PEDIDO_LOTE L"
                 "  WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)"
                 " ORDER BY P.SEQUENCIAL_PEDIDO DESC")
      .arg(FCodigoEmpresa);
}

void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(TComponent *) {
  if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
  QVariant escolhida;
  F_PesquisaGlobal5->Open(retornaSQLRecepcaoFisica(), 1, escolhida, {}, pgWordSearch, 3, 1);
  // A null result means nothing was chosen, and the box keeps its content.
  if (escolhida.isNull()) return;
  edtRecepcaoFisica->SetText(QString::number(escolhida.toLongLong()));
  // The exit handler is called directly because the focus stays in the box, so the chosen receipt
  // is checked now and not when the user moves on.
  edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick(TComponent *) {
  if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
  QVariant escolhido;
  F_PesquisaGlobal5->Open(retornaSQLPedidoDestino(), 1, escolhido, {}, pgWordSearch, 3, 2);
  if (escolhido.isNull()) return;
  edtPedidoDestino->SetText(QString::number(escolhido.toLongLong()));
  // Checks the chosen order and undoes the transfer to the previous one at once. When the focus
  // later leaves the box the handler runs again, but oldPedido already equals the order, so
  // nothing is undone twice.
  edtPedidoDestinoExit(edtPedidoDestino);
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(TComponent *, int) {
  QVariant escolhida;
  F_PesquisaGlobal5->Open(retornaSQLRecepcaoFisica(), 1, escolhida, {}, pgWordSearch, 3, 1);
  // Writing the field raises the data source's change event, and dtsDocumentosComLeitorDataChange
  // then checks the receipt as if it had been typed.
  if (!escolhida.isNull()) gravaLinha("id_recepcao_produto", escolhida.toLongLong());
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(TComponent *, int) {
  QVariant escolhido;
  F_PesquisaGlobal5->Open(retornaSQLPedidoDestino(), 1, escolhido, {}, pgWordSearch, 3, 1);
  if (!escolhido.isNull()) gravaLinha("sequencial_pedido_destino", escolhido.toLongLong());
}

void TF_eDocCancelamento::dtsDocumentosComLeitorDataChange(TDataSource *, TField *Field) {
  // Cursor moves and writes made by the form's own loops are ignored, and receipts matter only
  // when the sale is given up with the grid on screen.
  if (FPercorrendo || !rdbDesistenciaVenda->Checked() || !pnlDocumentosItensLeitor->Visible()) return;
  // The row's receipt when it changes; OK checks every row again.
  if (!Field || Field->FieldName().compare("id_recepcao_produto", Qt::CaseInsensitive) != 0) return;
  try {
    ValidarRecepcaoFisica();
  } catch (const EAbort &) {
    // the warning was shown; the row keeps what the user typed
  }
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatEditKeyDown(TComponent *, int &Key, TShiftState) {
  if (Key != 13) return;
  // Enter acts on the single column that the current reason lets the user fill: the receipt for a
  // sale given up, the destination otherwise.
  TColumn *coluna = rdbDesistenciaVenda->Checked() ? static_cast<TColumn *>(cxGrid2Level1NotasFatRecepcaoFisica)
                                                   : static_cast<TColumn *>(cxGrid2Level1NotasFatPedidoDestino);
  const int visivel = cxGrid2Level1NotasFat->SelectedIndex();
  // The selected index counts visible columns, and columns are hidden according to the reason. The
  // column is therefore found in the visible list and compared by identity, not by a fixed
  // position.
  const auto &colunas = cxGrid2Level1NotasFat->VisibleColumns();
  if (visivel < 0 || visivel >= int(colunas.size()) || colunas[size_t(visivel)] != coluna) return;
  if (!Q_NFeSelecionada || !Q_NFeSelecionada->Active()) return;
  // Posts the typed value first, so that the reads and checks below see it.
  if (Q_NFeSelecionada->State() == dsEdit) Q_NFeSelecionada->Post();
  if (coluna == cxGrid2Level1NotasFatPedidoDestino) {
    const double id = valorLinha("id_nota_fiscal"), atual = valorLinha("sequencial_pedido_destino");
    // FDestinoAnterior keeps the last known destination by note id, because the row itself already
    // holds the new one. If a note went from 500 to 600, the transfer to 500 is undone and its
    // finished mark cleared; if the undo fails, the row goes back to 500. An unknown note gives 0
    // and nothing is undone.
    const double anterior = FDestinoAnterior.value(id, 0);
    if (anterior > 0 && anterior != atual) {
      if (!desfazerTransferenciaPedido(anterior, valorLinha("sequencial_pedido")))
        gravaLinha("sequencial_pedido_destino", anterior);
      else
        gravaLinha("finalizada_tranferencia_pedido", 0);
    }
    FDestinoAnterior[id] = valorLinha("sequencial_pedido_destino");
  }
  // Aborts on a refused order, so the cursor stays on the row to be corrected and moves to the
  // next one only after a valid entry.
  ValidaPedidoDestino();
  Q_NFeSelecionada->Next();
  // Clearing the key marks it as handled, so the grid does not act on the same Enter again.
  Key = 0;
}

// ---- transfers ----------------------------------------------------------------------

std::unique_ptr<TF_ExportacaoProdutosExpedidos> TF_eDocCancelamento::novaTransferencia() {
  // The caller owns the form, and the global is a plain pointer to it for as long as it lives.
  // That is why callers hold the result in an inner block and set the global to nullptr right
  // after it.
  std::unique_ptr<TF_ExportacaoProdutosExpedidos> f(CriaTransferencia());
  F_ExportacaoProdutosExpedidos = f.get();
  return f;
}

void TF_eDocCancelamento::lerDadosCancelamento() {
  // Only the box that belongs to the chosen reason is read, and the other value becomes 0. In this
  // way a leftover receipt does not go out with a new invoicing, nor an order with a sale given
  // up.
  vMotivoCancelamento = rdbDesistenciaVenda->Checked() ? "D" : "N";
  vRecepcaoFisica = rdbDesistenciaVenda->Checked() ? NumeroDaCaixa(edtRecepcaoFisica) : 0;
  vPedidoDestino = rdbNovoFaturamento->Checked() ? NumeroDaCaixa(edtPedidoDestino) : 0;
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(TComponent *) {
  lerDadosCancelamento();
  if (vPedidoDestino < 1 || !Q_NFeSelecionada || !Q_NFeSelecionada->Active()) return;
  {
    auto transferencia = novaTransferencia();
    transferencia->SetarPedidoOrigemDestino(documentoAtual().sequencialPedido, vPedidoDestino);
    // The result is read before the block ends, because the transfer form is destroyed there.
    ckbRealizaTransferencia->SetChecked(transferencia->vFinalizadaTransferencia);
  }
  F_ExportacaoProdutosExpedidos = nullptr;
  // Makes the transferred order the accepted one, so that leaving the box afterwards sees no
  // change and does not undo the transfer just made.
  oldPedido = vPedidoDestino;
  if (ckbRealizaTransferencia->Checked())
    MessageDlg("Transferência Concluída", mtInformation, {mbOK}, 0);
  else
    Aviso(MsgRestaramItens + "\"");
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(TComponent *, int) {
  if (!Q_NFeSelecionada || !Q_NFeSelecionada->Active()) return;
  // An order still being typed in the row is posted first, so that the transfer uses it.
  if (Q_NFeSelecionada->State() == dsEdit) Q_NFeSelecionada->Post();
  vPedidoDestino = rdbNovoFaturamento->Checked() ? int(valorLinha("sequencial_pedido_destino")) : 0;
  if (vPedidoDestino <= 0) return;
  bool finalizada;
  {
    auto transferencia = novaTransferencia();
    transferencia->SetarPedidoOrigemDestino(valorLinha("sequencial_pedido"), vPedidoDestino);
    finalizada = transferencia->vFinalizadaTransferencia;
  }
  F_ExportacaoProdutosExpedidos = nullptr;
  // Remembers where the boxes went, by note id, so that a later change of order or reason can undo
  // the transfer against the right order even if the row shows another.
  FDestinoAnterior[valorLinha("id_nota_fiscal")] = vPedidoDestino;
  if (finalizada) MessageDlg("Transferência Concluída", mtInformation, {mbOK}, 0);
  gravaLinha("finalizada_tranferencia_pedido", finalizada ? 1 : 0);
}

bool TF_eDocCancelamento::desfazerTransferenciasCancelamento() {
  // After confirming, transfers must stay, so there is nothing to undo. True means that the caller
  // may go on, including when no transfer existed.
  if (!vNotaFaturamento || !Q_NFeSelecionada || !Q_NFeSelecionada->Active() || vConfirma) return true;
  // vPedidoDestino: the destination of the last transfer (or of the data read on leaving).
  const int destinoCaixa = vPedidoDestino;
  // Single note: a box that can take the focus and a known destination. Otherwise the rows of the
  // grid are walked.
  if (edtPedidoDestino->CanFocus() && destinoCaixa > 0) {
    bool ok;
    {
      auto transferencia = novaTransferencia();
      ok = transferencia->DesfazerTransferenciaPedidoOrigemDestino(documentoAtual().sequencialPedido, destinoCaixa);
    }
    F_ExportacaoProdutosExpedidos = nullptr;
    // The mark is cleared only after a successful undo; on failure it still shows that the boxes
    // are in the destination.
    if (ok) ckbRealizaTransferencia->SetChecked(false);
    return ok;
  }
  if (!pnlDocumentosItensLeitor->Visible() || !colunasDeTrabalho()) return true;
  bool ok = true;
  {
    auto transferencia = novaTransferencia();
    FPercorrendo = true;
    // Stops at the first row that cannot be undone. Rows undone before it have their mark cleared,
    // so a second attempt does not look up their earlier destination in FDestinoAnterior.
    for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof() && ok; Q_NFeSelecionada->Next()) {
      // The destination the row's transfer went to, even when the reason was switched since.
      const double destino = valorLinha("finalizada_tranferencia_pedido") > 0
                                 ? FDestinoAnterior.value(valorLinha("id_nota_fiscal"), valorLinha("sequencial_pedido_destino"))
                                 : (rdbNovoFaturamento->Checked() ? valorLinha("sequencial_pedido_destino") : 0);
      if (destino <= 0) continue;
      ok = transferencia->DesfazerTransferenciaPedidoOrigemDestino(valorLinha("sequencial_pedido"), destino);
      if (ok) gravaLinha("finalizada_tranferencia_pedido", 0);
    }
    Q_NFeSelecionada->First();
    FPercorrendo = false;
  }
  F_ExportacaoProdutosExpedidos = nullptr;
  return ok;
}

bool TF_eDocCancelamento::desfazerTransferenciaPedido(double destino, double origem) {
  // Undoes the transfer of one note between two given orders. A missing origin or destination
  // means that there is nothing to undo and counts as success. The finished mark is left to the
  // caller.
  if (!vNotaFaturamento || !Q_NFeSelecionada || !Q_NFeSelecionada->Active() || vConfirma || destino <= 0 || origem <= 0)
    return true;
  bool ok;
  {
    auto transferencia = novaTransferencia();
    ok = transferencia->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
  }
  F_ExportacaoProdutosExpedidos = nullptr;
  return ok;
}

bool TF_eDocCancelamento::verificaTransferenciaConcluida() {
  try {
    // Single note with a new invoicing: the check box holds the result of the last transfer. When
    // neither this panel nor the grid is visible, no transfer is expected and the answer is true.
    if (pnlRealizouTransferencia->Visible() && vNotaFaturamento) return ckbRealizaTransferencia->Checked();
    if (pnlDocumentosItensLeitor->Visible() && Q_NFeSelecionada && Q_NFeSelecionada->Active()) {
      // Only a new invoicing transfers; a sale given up is settled by each row's receipt.
      if (!rdbNovoFaturamento->Checked()) return true;
      bool todas = true;
      FPercorrendo = true;
      // A row whose transfer was not made reads 0 and makes the answer false. The loop still goes
      // to the end, then returns the cursor to the first row.
      for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof(); Q_NFeSelecionada->Next())
        if (valorLinha("finalizada_tranferencia_pedido") != 1) todas = false;
      Q_NFeSelecionada->First();
      FPercorrendo = false;
      return todas;
    }
    return true;
  } catch (const std::exception &) {
    // An error while reading counts as not finished, which blocks the confirmation. The flag is
    // reset here because the exception left the loop before its normal reset.
    FPercorrendo = false;
    return false;
  }
}

// ---- confirming and leaving ----------------------------------------------------------------

void TF_eDocCancelamento::SpeedButton3Click(TComponent *) {
  validaJustificativa(MemoJustificativaCancelamento->Text());
  // Notes that are not for invoicing need only the justification and skip straight to the
  // callback.
  if (vNotaFaturamento) {
    if (!rdbDesistenciaVenda->Checked() && !rdbNovoFaturamento->Checked()) {
      Aviso("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!");
      Abort();
    }
    const bool desistencia = rdbDesistenciaVenda->Checked();
    if (pnlDocumentosItensLeitor->Visible()) {
      // Posts a row still being edited, so that a value typed just before the click is included in
      // the checks.
      if (Q_NFeSelecionada->State() == dsEdit) Q_NFeSelecionada->Post();
      FPercorrendo = true;
      for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof(); Q_NFeSelecionada->Next()) {
        const QString numero = Q_NFeSelecionada->FieldByName("numero_documento")->AsString();
        // With automatic receipts the grid's receipt column takes none, so none is asked for.
        if (desistencia && vExigeRecepcaoFisicaDesistencia && !vRecepcaoAutomatica &&
            valorLinha("id_recepcao_produto") <= 0) {
          // The flag is reset before each Abort in this loop. If it stayed set, later receipt
          // changes in the grid would no longer be checked.
          FPercorrendo = false;
          Aviso("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada "
                "para Documento Nº " + numero + ",\r e a mesma se encontra sem preenchimento! Por favor, verifique!");
          Abort();
        }
        if (!desistencia && valorLinha("sequencial_pedido_destino") <= 0) {
          FPercorrendo = false;
          Aviso("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para "
                "Documento Nº " + numero + ",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!");
          Abort();
        }
        // Each row's receipt must be closed, as a box's would be on leaving it.
        if (desistencia) {
          // ValidarRecepcaoFisica may abort, so the flag is lowered around the call. An abort then
          // leaves the cursor on the failing row and the grid's change checks active.
          FPercorrendo = false;
          ValidarRecepcaoFisica();
          FPercorrendo = true;
        }
      }
      Q_NFeSelecionada->First();
      FPercorrendo = false;
    } else if (vExistePedidoItensLeitor) {
      if (desistencia && vExigeRecepcaoFisicaDesistencia && edtRecepcaoFisica->Text().trimmed().isEmpty()) {
        Aviso("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a "
              "mesma se encontra sem preenchimento! Por favor, verifique!");
        if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
        Abort();
      }
      // A receipt typed and confirmed at once never left its box: it is checked here too.
      if (desistencia) ValidarRecepcaoFisica();
      if (!desistencia && edtPedidoDestino->Text().trimmed().isEmpty()) {
        Aviso("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se "
              "encontra sem preenchimento! Por favor, verifique!");
        if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
        Abort();
      }
    }
    if (!verificaTransferenciaConcluida()) {
      Aviso("ATENÇÃO!\r" + MsgRestaramItens + ".");
      Abort();
    }
  }
  // The filter comes off after the checks, which must see only the reader notes, and before the
  // callback, so that the caller finds the whole selection again.
  removeFiltro();
  // When utiliza_nfe is 1 the callback is told not to print, whatever imprime held before.
  if (utiliza_nfe == 1) imprime = 0;
  lerDadosCancelamento();
  if (dadosCancelamento)
    dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, true, vPedidoDestino,
                      vRecepcaoFisica, imprime != 0);
  // Must be set before Close, because FormClose would otherwise undo the transfers that were just
  // confirmed.
  vConfirma = true;
  Close();
}

void TF_eDocCancelamento::B_SairClick(TComponent *) {
  // Also refreshes vPedidoDestino from the box, which the undo in FormClose uses to find the
  // single-note transfer.
  lerDadosCancelamento();
  if (dadosCancelamento)
    dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, false, vPedidoDestino,
                      vRecepcaoFisica, false);
  removeFiltro();
  Close();
}

void TF_eDocCancelamento::FormClose(TComponent *, TCloseAction &Action) {
  // Runs however the form is closed. If a transfer cannot be undone the form stays open, so the
  // user does not leave with boxes in the destination order of a cancellation that was not
  // confirmed.
  if (!desfazerTransferenciasCancelamento()) Action = caNone;
}
