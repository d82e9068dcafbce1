// The load-list screen's trip and MDF-e tabs: moving between the tabs and between load lists,
// the CT-e ticks that switch the action buttons, the trip CT-e's observations, and the hand-off
// of the load lists to trip monitoring and traceability.
#include "Dialogs.h"
#include "Recusa.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_MonitoramentoViagem.h"
#include "cxEdit.h"

// Wires the trip side of the load-list screen onto queries, grids and buttons that already exist:
// Q_Romaneio, Q_Viagem, both CT-e grids and TabSheetViagem are dereferenced without a test, so
// they have to be created before this runs. The handlers capture this, so they depend on the form
// outliving the controls they are set on.
void TF_eDoc::criarRomaneioViagem() {
  Q_RomaneioEnvioXMLMonitoramento =
      NovaQueryEdoc(this, "Q_RomaneioEnvioXMLMonitoramento", SQLRomaneioEnvioXMLMonitoramento);
  Q_RomaneioXMLSafeTrace = NovaQueryEdoc(this, "Q_RomaneioXMLSafeTrace", SQLRomaneioXMLSafeTrace);
  PageControl1->OnChange = [this](TComponent *s) { PageControl1Change(s); };
  // Each scroll hands on the load list of the current row. Rows that repeat the number cost
  // nothing, because verificarViagemRomaneio returns at once when the list has not changed.
  Q_Romaneio->AfterScroll = [this](TDataSet *d) {
    verificarViagemRomaneio(d->FieldByName("sequencial_romaneio")->AsInteger());
  };
  Q_Viagem->AfterScroll = [this](TDataSet *d) {
    Q_ViagemAfterScrollMDFe(d->FieldByName("id_cte_viagem")->AsInteger());
  };
  // The action is copied into the handler, since the handler outlives this call. A grid without a
  // SEL column is simply left without one.
  const auto aoMarcar = [](TDBGrid *grade, std::function<void()> acao) {
    if (TColumn *sel = grade->ColumnByFieldName("SEL")) sel->Properties()->OnEditValueChanged = [acao](TComponent *) { acao(); };
  };
  aoMarcar(cxGridDBTViagem, [this] { cxGridDBTViagemSelPropertiesEditValueChanged(cxGridDBTViagem); });
  aoMarcar(cxGridDBTCTeAvulso, [this] { cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(cxGridDBTCTeAvulso); });
  // The observations of the trip's CT-e: a bar over the trip grid.
  auto *barra = CreateControl<TPanel>(this, TabSheetViagem, "PnlViagem");
  barra->SetAlign(alTop);
  barra->SetHeight(30);
  barra->SetBevelOuter(bvNone);
  btnObservacoesViagem = CreateControl<TButton>(this, barra, "btnObservacoesViagem");
  btnObservacoesViagem->SetCaption("Observações");
  btnObservacoesViagem->SetBounds(4, 3, 110, 24);
  btnObservacoesViagem->OnClick = [this](TComponent *s) { btnObservacoesViagemClick(s); };
  BtnMonitoramento->OnClick = [this](TComponent *s) { BtnMonitoramentoClick(s); };
  btnExportaPlanilha->SetHint("Exportar para Excel");
  btnExportaPlanilha->OnClick = [this](TComponent *s) { btnExportaRomaneioExcelClick(s); };
}

// ---- Tabs and load lists ---------------------------------------------------------------------

void TF_eDoc::PageControl1Change(TComponent *) { atualizarAbaAtiva(); }

// Reloads the front tab and gives the shared buttons and the caption the look of its document
// type. In the CT-e and MDF-e branches the issuer's CNPJ comes from the freshly opened query, so
// the query has to be opened before configurarParametrosEdoc is called.
void TF_eDoc::atualizarAbaAtiva() {
  TTabSheet *aba = PageControl1->ActivePage();
  if (aba == TabSheetViagem) {
    // Zero means that no load list with a trip has been found yet, so there is nothing to bind to
    // the query.
    if (v_sequencial_romaneio_viagem == 0) return;
    Q_Viagem->Close();
    Q_Viagem->ParamByName("sequencial_romaneio")->SetAsFloat(v_sequencial_romaneio_viagem);
    Q_Viagem->Open();
    if (Q_Viagem->IsEmpty()) return;
    for (TButton *b : {btnComprovantes, btnTermoCompromisso, btnEncerra, BtnCertificados}) b->SetVisible(false);
    for (TButton *b : {btnDocumentos, btnPreview, btnExportaXML, btnInutiliza}) b->SetVisible(true);
    LblDanfeDacte->SetCaption("DACTE");
    configurarParametrosEdoc(Q_Viagem->FieldByName("cnpj")->AsString());
    carregarModosCTe();
    consultarStatusCTe();
  } else if (aba == TabSheetRomaneio) {
    for (TButton *b : {btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview, btnExportaXML, btnInutiliza})
      b->SetVisible(true);
    for (TButton *b : {btnEncerra, BtnCertificados}) b->SetVisible(false);
    LblDanfeDacte->SetCaption("DANFE");
    configurarParametrosEdoc();
    carregarModosNFe();
  } else if (aba == TabSheetMDFe) {
    Q_MDFe->Close();
    Q_MDFe->Open();
    for (TButton *b : {btnInserirCondutor, btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview, btnInutiliza,
                       BtnCertificados})
      b->SetVisible(false);
    for (TButton *b : {btnEncerra, btnExportaXML}) b->SetVisible(true);
    LblDanfeDacte->SetCaption("DAMDFE");
    // The buttons and the caption are already set here, so an empty MDF-e tab still looks like
    // one; only the steps that need an issuer are skipped.
    if (Q_MDFe->IsEmpty()) return;
    configurarParametrosEdoc(Q_MDFe->FieldByName("EMITENTE_CNPJ")->AsString());
    carregarMotivosContingencia(Q_Parametros->FieldByName("edoc_motivos_contingencia")->AsString());
    carregarModosMDFe();
    consultarStatusMDFe();
  }
}

// Gives Q_Viagem the text of Q_ViagemCteNfe and shows the trip tab only when that returns rows.
// The text must be in place before the parameter is bound, and atualizarAbaAtiva later reopens the
// query with this same text.
void TF_eDoc::habilitaEdoc_Nfe_Cte(int sequencial_romaneio) {
  Q_Viagem->Close();
  Q_Viagem->SQL()->SetText(Q_ViagemCteNfe->SQL()->Text());
  Q_Viagem->ParamByName("sequencial_romaneio")->SetAsFloat(sequencial_romaneio);
  Q_Viagem->Open();
  TabSheetViagem->SetTabVisible(!Q_Viagem->IsEmpty());
}

// Runs the trip and MDF-e lookups once per load list. Scrolling over three notes of list 120
// queries on the first and returns early on the other two; the first note of list 121 queries
// again.
void TF_eDoc::verificarViagemRomaneio(int sequencial_romaneio) {
  if (sequencial_romaneio == v_sequencial_romaneio_selecionado) return;
  v_sequencial_romaneio_selecionado = sequencial_romaneio;
  Q_VerificaFat_NFe_CTe->Close();
  Q_VerificaFat_NFe_CTe->ParamByName("sequencial_romaneio")->SetAsFloat(sequencial_romaneio);
  Q_VerificaFat_NFe_CTe->Open();
  if (!Q_VerificaFat_NFe_CTe->IsEmpty()) {
    v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe->FieldByName("id_cte_viagem")->AsInteger();
    v_sequencial_romaneio_viagem = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
  }
  // Called for each newly selected list, whether or not the query above found a trip for it.
  verificaMDFeViagem(sequencial_romaneio, 0);
}

// ---- CT-e ticks ------------------------------------------------------------------------------

namespace {

// Key list 1 := the ID_CTE of the grid's ticked rows, in the grid's order.
void MarcadosNaChave1(TDBGrid *grade) {
  // Without this clearing, CT-es ticked in an earlier pass and unticked since would stay in the
  // key list.
  LimpaClausulaIn(1);
  TColumn *sel = grade->ColumnByFieldName("SEL"), *id = grade->ColumnByFieldName("ID_CTE");
  for (int row = 0; row < grade->RowCount(); ++row)
    if (grade->RowValue(row, sel).toString() == "1") InsereClausulaIn(1, grade->RowValue(row, id).toDouble());
}

}  // namespace

// The key list is rebuilt before the query is reopened, because an open query would keep the rows
// of the previous ticks.
void TF_eDoc::selecionarCTeViagem() {
  MarcadosNaChave1(cxGridDBTViagem);
  Q_CTeSelecionado->Close();
  Q_CTeSelecionado->Open();
}

void TF_eDoc::selecionarCTeAvulso() {
  MarcadosNaChave1(cxGridDBTCTeAvulso);
  Q_CTeSelecionado->Close();
  Q_CTeSelecionado->Open();
}

void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged(TComponent *) {
  selecionarCTeViagem();
  habilitarBotoesSelecaoCTe();
}

void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TComponent *) {
  selecionarCTeAvulso();
  habilitarBotoesSelecaoCTe();
}

// The last row of the selection decides the buttons for all of it: with a CTE followed by a CT,
// the CT branch applies. An empty selection gives an empty species and falls to the final branch,
// which calls habilitarBotoes(false).
void TF_eDoc::habilitarBotoesSelecaoCTe() {
  TQuery *q = Q_CTeSelecionado;
  if (!q->IsEmpty()) q->Last();
  // The species as stored: "CTE" or "CTe", "CT" for a paper freight document.
  const QString especie = q->IsEmpty() ? QString() : q->FieldByName("especie")->AsString().toUpper();
  std::vector<TButton *> extras{btnDocumentos, btnTermoCompromisso, btnComprovantes};
  if (btnObservacoesViagem) extras.push_back(btnObservacoesViagem);
  if (especie == "CTE") {
    habilitarBotoes(true);
    for (TButton *b : extras) b->SetEnabled(true);
  } else if (especie == "CT") {
    // The general switch-off comes first and the exceptions after it; in the reverse order it
    // could undo the print and preview buttons.
    habilitarBotoes(false);
    for (TButton *b : {btnImprime, btnPreview}) b->SetEnabled(true);
    for (TButton *b : {btnDocumentos, BtnCertificados}) b->SetEnabled(false);
    btnTermoCompromisso->SetVisible(false);
  } else {
    habilitarBotoes(false);
  }
  // Placed after the branches so that none of them can override it: a document issued outside the
  // system can be cancelled whatever its species.
  if (!q->IsEmpty() && q->FieldByName("documento_emitido_fora_sistema")->AsInteger() == 1) btnCancela->SetEnabled(true);
}

// ---- Trip CT-e observations ------------------------------------------------------------------

void TF_eDoc::verificarCTeEmDigitacao(TQuery *Q) {
  // One CT-e whose situation is not 'D' is enough for the refusal, even when the other ticked ones
  // qualify.
  if (Q->IsEmpty()) Recusa("Selecione um conhecimento para prosseguir!", mtWarning);
  for (Q->First(); !Q->Eof(); Q->Next())
    if (Q->FieldByName("situacao")->AsString() != "D")
      Recusa("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!", mtWarning);
  // The loop leaves the query at its end; the caller reads id_cte and situacao from the current
  // row, so the cursor goes back to the first.
  Q->First();
}

// Every ticked CT-e must pass the check, but the id and situation handed on are those of the first
// row, where verificarCTeEmDigitacao leaves the cursor.
void TF_eDoc::btnObservacoesViagemClick(TComponent *) {
  TQuery *selecao = selecionarCTe();
  verificarCTeEmDigitacao(selecao);
  observacoesDocumento(0, selecao->FieldByName("id_cte")->AsFloat(), 0, selecao->FieldByName("situacao")->AsString());
}

// ---- Trip monitoring and traceability -----------------------------------------------------------

void TF_eDoc::BtnMonitoramentoClick(TComponent *) {
  // Keeps the handler from sending anything when it is called while the button is disabled.
  if (!BtnMonitoramento->Enabled()) return;
  if (MessageDlg("Confirma o envio do XML Viagem para Monitoramento?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  // The load lists of the ticked notes: the selection is taken from the grid first.
  selecionarNFe();
  enviarViagemMonitoramento();
}

void TF_eDoc::enviarViagemMonitoramento() {
  EnviaViagensMonitoramento(Q_RomaneioEnvioXMLMonitoramento, codigoEmpresaAtual(), RichProgresso);
}

// Works on the same query as the sending, so both read their load lists in the same way, and it
// reports to the same progress box.
void TF_eDoc::cancelarViagemMonitoramento() {
  CancelaViagensMonitoramento(Q_RomaneioEnvioXMLMonitoramento, codigoEmpresaAtual(), RichProgresso);
}

void TF_eDoc::enviarRomaneioSafeTrace() {
  EnviaRomaneiosSafeTrace(Q_RomaneioXMLSafeTrace, codigoEmpresaAtual(), RichProgresso);
}
