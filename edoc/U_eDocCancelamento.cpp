/*
 * Builds the dialog that gathers what is needed to cancel the selected fiscal notes and hands it
 * to the caller through the dadosCancelamento callback. preparaSelecao must run after
 * Q_NFeSelecionada and vNotaFaturamento are set: it counts the notes whose order has items loaded
 * by reader and keeps the first of them in FDocumento. That count decides which panels
 * habilitarControlesMotivo enables and which checks the confirmation makes. The receipt search and
 * the receipt check share one SQL condition, filled in from FDocumento. A failed check shows a
 * message and calls Abort, so the form stays open and the callback is not reached.
 */
#include "U_eDocCancelamento.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"

namespace {

// The outer join keeps a row for a fiscal note that has no NOTA_SAIDA; its sequence is then null
// and its reader count 0. Only the first row is read, so the ordering makes a note with several
// NOTA_SAIDA rows resolve to the lowest sequence.
const char *const SQLDocumento =
    "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NF.CODIGO_EMPRESA,"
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

// Only shows the message. A caller that must stop the operation has to call Abort itself
// afterwards.
void Aviso(const QString &texto) { MessageDlg(texto, mtWarning, {mbOK}, 0); }

// Blank or non-numeric text gives 0, because toInt returns 0 on failure. The callers therefore
// treat 0 as no number given.
int NumeroDaCaixa(TEdit *caixa) { return caixa->Text().trimmed().toInt(); }

}  // namespace

// Creates every panel once. Later code only shows, hides, enables and stacks them, so all the
// controls must exist before preparaSelecao or dimensiona runs.
TF_eDocCancelamento::TF_eDocCancelamento(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_eDocCancelamento");
  SetCaption("Cancelamento");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  B_Sair->SetCaption("&OK");
  B_Sair->SetHint("Confirma os dados");
  // The two toolbar buttons are crossed with their handlers. B_Sair carries the OK caption and
  // runs SpeedButton3Click, which confirms; SpeedButton3 carries Sair and runs B_SairClick, which
  // gives up. Changing one handler by its name alone would change the wrong button.
  B_Sair->OnClick = [this](TComponent *s) { SpeedButton3Click(s); };
  SpeedButton3 = CriaBotao(this, ToolBar1, "SpeedButton3", "&Sair", "Fecha a tela", FamiliaNova);
  SpeedButton3->OnClick = [this](TComponent *s) { B_SairClick(s); };

  // The top given here is provisional: dimensiona restacks the visible panels and uses the height
  // passed in as each one's share of the form.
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
  // Returns the box and its search button together, so the caller can unpack both into fields with
  // std::tie.
  auto caixa = [this](TWinControl *pai, const QString &nome, const QString &botao) {
    auto *e = CreateControl<TEdit>(this, pai, nome);
    e->SetBounds(8, 24, 120, 22);
    auto *b = CreateControl<TSpeedButton>(this, pai, botao);
    b->SetCaption("...");
    b->SetBounds(130, 24, 24, 22);
    return std::pair{e, b};
  };
  pnlJustificativa = painel("pnlJustificativa", 110);
  lblJustificativa = rotulo(pnlJustificativa, "lblJustificativa", "Justificativa");
  MemoJustificativaCancelamento = CreateControl<TMemo>(this, pnlJustificativa, "MemoJustificativaCancelamento");
  MemoJustificativaCancelamento->SetBounds(8, 24, 464, 80);
  pnlMotivoCancelamento = painel("pnlMotivoCancelamento", 50);
  lblMotivo = rotulo(pnlMotivoCancelamento, "lblMotivo", "Motivo");
  rdbDesistenciaVenda = CreateControl<TRadioButton>(this, pnlMotivoCancelamento, "rdbDesistenciaVenda");
  rdbDesistenciaVenda->SetCaption("Desistência da Venda");
  rdbDesistenciaVenda->SetBounds(8, 24, 180, 20);
  rdbNovoFaturamento = CreateControl<TRadioButton>(this, pnlMotivoCancelamento, "rdbNovoFaturamento");
  rdbNovoFaturamento->SetCaption("Novo Faturamento");
  rdbNovoFaturamento->SetBounds(200, 24, 180, 20);
  // Checked before the click handlers are attached, so this first selection cannot run
  // rdbMotivoClick, which works on boxes and panels created further down.
  rdbDesistenciaVenda->SetChecked(true);
  rdbDesistenciaVenda->OnClick = [this](TComponent *s) { rdbMotivoClick(s); };
  rdbNovoFaturamento->OnClick = [this](TComponent *s) { rdbMotivoClick(s); };
  pnlRecepcaoFisica = painel("pnlRecepcaoFisica", 52);
  lblRecepcaoFisica = rotulo(pnlRecepcaoFisica, "lblRecepcaoFisica", "Recepção Física");
  std::tie(edtRecepcaoFisica, spBtnPesquisaRecepFisica) =
      caixa(pnlRecepcaoFisica, "edtRecepcaoFisica", "spBtnPesquisaRecepFisica");
  edtRecepcaoFisica->OnExit = [this](TComponent *s) { edtRecepcaoFisicaExit(s); };
  // The key opens the same search as the button and respects its enabled state, so it does nothing
  // while a receipt is not required.
  edtRecepcaoFisica->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == 114 && spBtnPesquisaRecepFisica->Enabled()) spBtnPesquisaRecepFisica->Click();
  };
  spBtnPesquisaRecepFisica->OnClick = [this](TComponent *s) { spBtnPesquisaRecepFisicaClick(s); };
  pnlPedidoDestino = painel("pnlPedidoDestino", 52);
  lblPedidoDestino = rotulo(pnlPedidoDestino, "lblPedidoDestino", "Pedido Destino");
  std::tie(edtPedidoDestino, spBtnPesquisaPedidoDestino) =
      caixa(pnlPedidoDestino, "edtPedidoDestino", "spBtnPesquisaPedidoDestino");
  btnTranferenciaExpedicao = CreateControl<TButton>(this, pnlPedidoDestino, "btnTranferenciaExpedicao");
  btnTranferenciaExpedicao->SetCaption("Transferir Expedição");
  btnTranferenciaExpedicao->SetHint("Transferir Expedição do Pedido Origem para o Pedido Destino");
  btnTranferenciaExpedicao->SetBounds(170, 22, 160, 26);
  // Moving the shipped goods to the destination order is the shipping-transfer form's work.
  auto transferencia = [](TComponent *) {
    EdocNaoDisponivel("A transferência da expedição para o Pedido de Destino (TF_ExportacaoProdutosExpedidos)");
  };
  btnTranferenciaExpedicao->OnClick = transferencia;
  spBtnPesquisaPedidoDestino->OnClick = transferencia;
  pnlRealizouTransferencia = painel("pnlRealizouTransferencia", 30);
  ckbRealizaTransferencia = CreateControl<TCheckBox>(this, pnlRealizouTransferencia, "ckbRealizaTransferencia");
  ckbRealizaTransferencia->SetCaption("Realizou Transferência dos Produtos Expedidos");
  ckbRealizaTransferencia->SetBounds(8, 6, 360, 20);
  ckbRealizaTransferencia->SetEnabled(false);
  SetClientWidth(480);
}

// Reads the data of one fiscal note. The number of reader items decides whether the note counts
// for preparaSelecao.
TF_eDocCancelamento::TDocumento TF_eDocCancelamento::documento(double idNota) const {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(SQLDocumento);
  q.ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  q.Open();
  return {q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat(), q.FieldByName("CODIGO_EMPRESA")->AsFloat(),
          q.FieldByName("QTD_ITENS_LEITOR")->AsInteger()};
}

// Classifies the selected notes and sets up the form for them. The counters and FDocumento are
// cleared first, so a second call does not add to the results of an earlier selection.
void TF_eDocCancelamento::preparaSelecao() {
  vExistePedidoItensLeitor = false;
  vQtdNfeSelecComLeitor = 0;
  FDocumento = {};
  bool painelDocumentos = false;
  if (Q_NFeSelecionada && Q_NFeSelecionada->Active()) {
    // The loop moves the cursor of the shared query; it is put back on the first record
    // afterwards, since it would otherwise stay at the end.
    for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof(); Q_NFeSelecionada->Next()) {
      const TDocumento d = documento(Q_NFeSelecionada->FieldByName("id_nota_fiscal")->AsFloat());
      // Takes the company from the first note that has one, so the parameters below can be read
      // even when no note has reader items. If some note has them, the next line replaces it with
      // that note's company.
      if (FDocumento.codigoEmpresa == 0) FDocumento.codigoEmpresa = d.codigoEmpresa;
      // The counter grows only for notes with reader items, and FDocumento is filled only at the
      // first of them. With reader counts 0, 4 and 2, the second note is kept and the counter ends
      // at 2.
      if (d.itensLeitor > 0 && vQtdNfeSelecComLeitor++ == 0) FDocumento = d;
    }
    Q_NFeSelecionada->First();
    vExistePedidoItensLeitor = vQtdNfeSelecComLeitor > 0;
    TQuery p;
    p.SetDatabaseName("Data_Base");
    p.SQL()->SetText("SELECT EXIGE_RECEPCAO_CANCELAMENTO, REALIZA_RECEPCAO_AUTO FROM KOVRA_VEN.PARAMETROS"
                     " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    p.ParamByName("CODIGO_EMPRESA")->SetAsFloat(FDocumento.codigoEmpresa);
    p.Open();
    vExigeRecepcaoFisicaDesistencia = p.FieldByName("EXIGE_RECEPCAO_CANCELAMENTO")->AsInteger() == 1;
    vRecepcaoAutomatica = p.FieldByName("REALIZA_RECEPCAO_AUTO")->AsInteger() == 1;
    painelDocumentos = vNotaFaturamento && vQtdNfeSelecComLeitor > 1 &&
                       (vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica);
  }
  // One receipt per note is asked in a grid of the documents, which is not built.
  if (painelDocumentos) EdocNaoDisponivel("O cancelamento de várias notas com itens de leitor (grade de documentos)");
  // Receipt and destination are single boxes, so they are offered only when exactly one note has
  // reader items; with 0 or 2 such notes both panels are hidden.
  const bool destino = vNotaFaturamento && vQtdNfeSelecComLeitor == 1;
  pnlMotivoCancelamento->SetVisible(vNotaFaturamento && vExistePedidoItensLeitor);
  pnlRecepcaoFisica->SetVisible(destino);
  pnlPedidoDestino->SetVisible(destino);
  habilitarControlesMotivo();
}

// Disables everything first and then enables only what the chosen motive uses, so no control stays
// enabled from the previous choice.
void TF_eDocCancelamento::habilitarControlesMotivo() {
  for (TWinControl *c : {static_cast<TWinControl *>(edtRecepcaoFisica), static_cast<TWinControl *>(edtPedidoDestino)})
    c->SetEnabled(false);
  spBtnPesquisaRecepFisica->SetEnabled(false);
  spBtnPesquisaPedidoDestino->SetEnabled(false);
  const bool umaNota = vNotaFaturamento && vQtdNfeSelecComLeitor == 1;
  if (umaNota && rdbDesistenciaVenda->Checked()) {
    // Each branch clears the entry that belongs to the other motive, so switching motives does not
    // leave an old number behind.
    edtPedidoDestino->SetText({});
    ckbRealizaTransferencia->SetChecked(false);
    pnlRecepcaoFisica->SetVisible(true);
    // The receipt can be typed or searched only when the company's parameter demands it; otherwise
    // the panel is visible but disabled.
    edtRecepcaoFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia);
    spBtnPesquisaRecepFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia);
  } else if (umaNota) {
    edtRecepcaoFisica->SetText({});
    edtPedidoDestino->SetEnabled(true);
    spBtnPesquisaPedidoDestino->SetEnabled(true);
  }
  const bool transferencia = umaNota && rdbNovoFaturamento->Checked();
  btnTranferenciaExpedicao->SetVisible(transferencia);
  pnlRealizouTransferencia->SetVisible(transferencia);
  dimensiona();
}

// The visible panels one under the other below the toolbar, the form sized to them.
void TF_eDocCancelamento::dimensiona() {
  // Hidden panels take no space. With a toolbar ending at 40, the stack starts at 44; panels of
  // 110, 50, 52 and 52 start at 44, 154, 204 and 256, end at 308, and the form height becomes 316.
  int y = Panel_ToolBar->Top() + Panel_ToolBar->Height() + 4;
  for (TPanel *p : {pnlJustificativa, pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino,
                    pnlRealizouTransferencia})
    if (p->Visible()) {
      p->SetTop(y);
      y += p->Height();
    }
  SetHeight(y + 8);
}

// Clears the numbers of the previous use each time the form is shown, then lays out the panels
// again.
void TF_eDocCancelamento::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  edtRecepcaoFisica->SetText({});
  edtPedidoDestino->SetText({});
  ckbRealizaTransferencia->SetChecked(false);
  dimensiona();
}

void TF_eDocCancelamento::rdbMotivoClick(TComponent *) {
  // Several notes to invoice again each need their destination in the documents grid.
  if (rdbNovoFaturamento->Checked() && vNotaFaturamento && vQtdNfeSelecComLeitor > 1) {
    // The selection goes back before the notice, so the form already shows the motive it can
    // handle when the message appears.
    rdbDesistenciaVenda->SetChecked(true);
    EdocNaoDisponivel("O novo faturamento de várias notas com itens de leitor (grade de documentos)");
  }
  habilitarControlesMotivo();
}

// Returning normally means the text is accepted; Abort raises a silent exception that also ends
// the calling handler. Blanks at either end do not count: 12 letters with 5 trailing spaces are
// refused.
void TF_eDocCancelamento::validaJustificativa(const QString &justificativa) {
  if (justificativa.trimmed().size() >= 15) return;
  MessageDlg("A justificativa deve conter mais de 15 caracteres!", mtError, {mbOK}, 0);
  Abort();
}

// Accepts a typed receipt only if it meets the conditions used by the search: closed, normal, with
// items, and belonging to the note in FDocumento. A 0 is let through here, as SpeedButton3Click
// decides whether the box must be filled.
void TF_eDocCancelamento::ValidarRecepcaoFisica() {
  const int recepcao = NumeroDaCaixa(edtRecepcaoFisica);
  if (recepcao == 0) return;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // The first arg fills %1 with the company and the second fills %2 with the note's sequence, so
  // their order matters.
  q.SQL()->SetText(QString("SELECT COUNT(*) QTD") + QString(SQLRecepcoes).arg(FDocumento.codigoEmpresa).arg(FDocumento.sequencialNota) +
                   " AND RP.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO");
  q.ParamByName("ID_RECEPCAO_PRODUTO")->SetAsInteger(recepcao);
  q.Open();
  if (q.FieldByName("QTD")->AsInteger() > 0) return;
  Aviso("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!");
  Abort();
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(TComponent *) { ValidarRecepcaoFisica(); }

void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(TComponent *) {
  if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
  QVariant escolhida;
  F_PesquisaGlobal5->Open(QString("SELECT RP.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", RP.DATA_RECEPCAO \"Data Recepção\"") +
                              QString(SQLRecepcoes).arg(FDocumento.codigoEmpresa).arg(FDocumento.sequencialNota) +
                              " ORDER BY RP.ID_RECEPCAO_PRODUTO DESC",
                          1, escolhida, {}, pgWordSearch, 3, 1);
  // Leaving the search without a choice keeps whatever was already in the box.
  if (escolhida.isNull()) return;
  edtRecepcaoFisica->SetText(QString::number(escolhida.toLongLong()));
  // Setting the text from code does not make the box lose focus, so the check is called directly.
  edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

// Turns the form into the values given to the callback, with 0 for the number that does not belong
// to the motive. Withdrawal with receipt 812 gives "D", 812 and destination 0; a new invoice for
// order 4501 gives "N", receipt 0 and destination 4501.
void TF_eDocCancelamento::lerDadosCancelamento() {
  vMotivoCancelamento = rdbDesistenciaVenda->Checked() ? "D" : "N";
  vRecepcaoFisica = rdbDesistenciaVenda->Checked() ? NumeroDaCaixa(edtRecepcaoFisica) : 0;
  vPedidoDestino = rdbNovoFaturamento->Checked() ? NumeroDaCaixa(edtPedidoDestino) : 0;
}

// Confirms the cancellation. All the checks come before the callback, and the ones on motive,
// receipt and destination apply only to invoicing notes with reader items.
void TF_eDocCancelamento::SpeedButton3Click(TComponent *) {
  validaJustificativa(MemoJustificativaCancelamento->Text());
  if (vNotaFaturamento && vExistePedidoItensLeitor) {
    if (!rdbDesistenciaVenda->Checked() && !rdbNovoFaturamento->Checked()) {
      Aviso("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!");
      Abort();
    }
    const bool umaNota = vQtdNfeSelecComLeitor == 1;
    if (umaNota && rdbDesistenciaVenda->Checked() && vExigeRecepcaoFisicaDesistencia &&
        edtRecepcaoFisica->Text().trimmed().isEmpty()) {
      Aviso("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a "
            "mesma se encontra sem preenchimento! Por favor, verifique!");
      // The focus moves before Abort, because nothing after Abort runs.
      if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
      Abort();
    }
    // A receipt typed and confirmed at once never left its box: it is checked here too.
    if (umaNota && rdbDesistenciaVenda->Checked()) ValidarRecepcaoFisica();
    if (umaNota && rdbNovoFaturamento->Checked()) {
      if (edtPedidoDestino->Text().trimmed().isEmpty()) {
        Aviso("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se "
              "encontra sem preenchimento! Por favor, verifique!");
        if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
        Abort();
      }
      if (!ckbRealizaTransferencia->Checked()) {
        Aviso("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
              "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.");
        Abort();
      }
    }
  }
  // Must come before the callback, whose last argument is derived from imprime.
  if (utiliza_nfe == 1) imprime = 0;
  lerDadosCancelamento();
  if (dadosCancelamento)
    dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, true, vPedidoDestino,
                      vRecepcaoFisica, imprime != 0);
  // Set after the callback, so an exception raised there leaves the form open and unconfirmed.
  vConfirma = true;
  Close();
}

// Gives up without validating anything. The callback still receives the current entries, but with
// false for both confirmation and printing, and vConfirma is not touched.
void TF_eDocCancelamento::B_SairClick(TComponent *) {
  lerDadosCancelamento();
  if (dadosCancelamento)
    dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, false, vPedidoDestino,
                      vRecepcaoFisica, false);
  Close();
}
