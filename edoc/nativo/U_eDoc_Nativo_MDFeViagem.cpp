// The load-list screen's trip and MDF-e tabs: the buttons of each tab, the trip of the load
// list under the cursor, the observations of the trip's CT-e and their fuel report.
#include "DBTables.h"
#include "Dialogs.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_eDocObservacao.h"
#include "U_eDoc_ViagensCTe.h"
#include "U_eDoc_Nativo.h"
#include "U_RelatoriosDocumentos.h"
#include "spdNFe.h"

namespace {

// The trip of the load list's notes, in place of the trips of key list 14.
const char *const ListaViagens = "v.id_cte_viagem in (select numero from kovra.clausula_in where chave = 14)";
// Takes the place of ListaViagens when criarAbaViagemRomaneio builds Q_ViagemCteNfe. It goes from
// the load list's notes to the trip by the order number they share, and brings in
// :sequencial_romaneio, which must be bound before the query is opened.
const char *const ViagemDoRomaneio =
    "v.id_cte_viagem in (select vpr.id_cte_viagem from kovra_fis.cte_viagem_pedido vpr"
    " join kovra_mat.nota_saida nsr on nsr.sequencial_pedido = vpr.sequencial_pedido"
    " where nsr.sequencial_romaneio = :sequencial_romaneio)";

// Orders without a trip are filtered out, so an empty result means the load list has no trip at
// all.
const char *const SQLVerificaFatNFeCTeRomaneio =
    "select distinct vp.id_cte_viagem from kovra_fis.cte_viagem_pedido vp"
    " join kovra_mat.nota_saida ns on ns.sequencial_pedido = vp.sequencial_pedido"
    " where ns.sequencial_romaneio = :sequencial_romaneio and vp.id_cte_viagem is not null";

// The fuel stops of the CT-e of key list 5 with their issuer; every other stop of a CT-e
// draws the dividing line.
const char *const SQLCTeViagemAbastecimento =
    "select c.id_cte, c.numero_documento, e.razao_social p_razao_social_emitente,"
    " 'CNPJ: ' || e.cnpj || '  IE: ' || e.inscricao_estadual p_cnpj_inscricao_emitente,"
    " a.data_abastecimento, a.posto, a.cidade, a.uf, a.quilometragem, a.litros, a.valor_litro,"
    " a.litros * a.valor_litro valor_total,"
    " mod(row_number() over (partition by c.id_cte order by a.data_abastecimento, a.id_cte_viagem_abastecimento), 2)"
    " pag_par_impar"
    " from kovra_fis.cte_viagem_abastecimento a join kovra_fis.cte c on c.id_cte = a.id_cte"
    " join kovra_fis.empresa e on e.codigo_empresa = c.codigo_empresa"
    " where c.id_cte in (select numero from kovra.clausula_in where chave = 5)"
    " order by c.numero_documento, a.data_abastecimento, a.id_cte_viagem_abastecimento";

}  // namespace

// ---- Tabs ---------------------------------------------------------------------------------

void TF_eDoc_Nativo::PageControl1Change(TComponent *) { configuraBotoesAba(); }

// Visibility is set before the label is placed, because posicionaBotoesImpressao looks at which
// buttons are visible. A page other than the three tested here leaves the buttons as they are.
void TF_eDoc_Nativo::configuraBotoesAba() {
  const auto mostra = [](std::initializer_list<TButton *> visiveis, std::initializer_list<TButton *> ocultos) {
    for (TButton *b : visiveis) b->SetVisible(true);
    for (TButton *b : ocultos) b->SetVisible(false);
  };
  const auto rotulo = [this](const QString &texto, int esquerda) { posicionaBotoesImpressao(texto, esquerda); };
  TTabSheet *aba = PageControl1->ActivePage();
  if (aba == TabSheetViagem) {
    // verificaViagemRomaneio sets this number and, through habilitaEdoc_Nfe_Cte, gives Q_Viagem
    // the SQL that has the parameter. With 0 the query is left as it stands.
    if (v_sequencial_romaneio_viagem != 0) {
      Q_Viagem->Close();
      Q_Viagem->ParamByName("sequencial_romaneio")->SetAsFloat(v_sequencial_romaneio_viagem);
      Q_Viagem->Open();
    }
    // Without a row there is no company to load parameters for, so buttons, label and modes keep
    // their previous state.
    if (Q_Viagem->Active() && !Q_Viagem->IsEmpty()) {
      mostra({btnDocumentos, btnPreview, btnExporta, btnInutiliza},
             {btnComprovante, btnTermoCompromisso, btnEncerra, BtnCertificados, btnObservacaoMDFe});
      rotulo("DACTE", 273);
      abreParametrosEmpresa(Q_Viagem->FieldByName("codigo_empresa")->AsFloat());
      carregarModosEmissaoCTe();
      comboModo->SetItemIndex(0);
      // Reset together with the combo box, so that both refer to the first entry.
      FModoAnterior = 0;
      GroupBoxMotivo->SetVisible(spdCTe->ModoOperacao() != moNormal);
    }
  } else if (aba == TabSheetRomaneio) {
    mostra({btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza},
           {btnEncerra, BtnCertificados, btnObservacaoMDFe});
    // The load list's notes print a DANFE.
    rotulo("DANFE", 273);
    // The MDF-e tab hides this button, so it has to be shown again here.
    btnDesfazer->SetVisible(true);
    abrirParametros();
    preencheModos();
  } else if (aba == TabSheetMDFe) {
    // Reopened on each visit, so the list shows the manifests as the database holds them now.
    Q_MDFe->Close();
    Q_MDFe->Open();
    mostra({btnEncerra, btnExporta, btnObservacaoMDFe}, {btnInserirCondutor, btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview,
                                      btnInutiliza, BtnCertificados});
    rotulo("DAMDFE", 350);
    // The undo of invoicing acts on notes; the closing takes its place here.
    btnDesfazer->SetVisible(false);
    // The buttons are arranged even for an empty list, but the contingency reasons and modes wait
    // for a company, which comes from the current row.
    if (!Q_MDFe->IsEmpty()) {
      abreParametrosEmpresa(Q_MDFe->FieldByName("codigo_empresa")->AsFloat());
      carregarMotivosContingencia();
      carregarModosEmissaoMDFe();
      FModoAnterior = 0;
      GroupBoxMotivo->SetVisible(spdMDFe->ModoOperacao() != moNormal);
    }
  }
}

// The parameter esquerda doubles as the running position: each visible button that overlaps the
// preview's place pushes it to 5 past that button's right edge. With 273 and a preview 75 wide, a
// btnExporta at 250 and 75 wide ends at 325, overlaps, and moves the position to 330. The buttons
// are tested once, btnReenvia first.
void TF_eDoc_Nativo::posicionaBotoesImpressao(const QString &rotulo, int esquerda) {
  for (TButton *b : {btnReenvia, btnExporta})
    if (b->Visible() && b->Left() < esquerda + btnPreview->Width() && b->Left() + b->Width() > esquerda)
      esquerda = b->Left() + b->Width() + 5;
  LblDanfeDacte->SetCaption(rotulo);
  LblDanfeDacte->SetLeft(esquerda);
  btnPreview->SetLeft(LblDanfeDacte->Left());
  // Where the preview button is hidden, as on the MDF-e tab, the print button takes its place and
  // leaves no gap.
  btnImprime->SetLeft(btnPreview->Visible() ? btnPreview->Left() + btnPreview->Width() + 5 : btnPreview->Left());
}

void TF_eDoc_Nativo::Q_RomaneioAfterScroll(TDataSet *DataSet) {
  if (!DataSet->Active() || DataSet->IsEmpty()) return;
  const int romaneio = DataSet->FieldByName("sequencial_romaneio")->AsInteger();
  // The event can fire again on the same load list, and this test spares the two lookups below.
  // The number is stored before they run, so a scroll event raised meanwhile for the same list
  // returns here too.
  if (romaneio == v_sequencial_romaneio_selecionado) return;
  v_sequencial_romaneio_selecionado = romaneio;
  verificaViagemRomaneio(romaneio);
  verificaMDFeRomaneioViagem(romaneio, 0);
}

void TF_eDoc_Nativo::verificaViagemRomaneio(double romaneio) {
  auto q = NovaConsulta(SQLVerificaFatNFeCTeRomaneio);
  q->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
  q->Open();
  if (q->IsEmpty()) return;
  // The query may return several trips; this member keeps the first one returned, while the trip
  // tab is filled by load list and not by this id.
  v_id_viagem_romaneio = q->FieldByName("id_cte_viagem")->AsFloat();
  v_sequencial_romaneio_viagem = romaneio;
  habilitaEdoc_Nfe_Cte(romaneio);
}

// Q_ViagemCteNfe serves here as a store of SQL text: its text is copied into Q_Viagem, so what is
// bound to Q_Viagem now shows the load list's trip. The tab is made visible when rows are found,
// and is not hidden here when there are none.
void TF_eDoc_Nativo::habilitaEdoc_Nfe_Cte(double romaneio) {
  Q_Viagem->Close();
  Q_Viagem->SQL()->SetText(Q_ViagemCteNfe->SQL()->Text());
  // Bound after the SQL text is set, because new text rebuilds the parameter list.
  Q_Viagem->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
  Q_Viagem->Open();
  if (!Q_Viagem->IsEmpty()) TabSheetViagem->SetTabVisible(true);
}

// ---- Observations of the trip's CT-e ---------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoObservacoesCTe(TQuery *query) {
  if (query->IsEmpty()) RecusaEdoc("Selecione um conhecimento para prosseguir!");
  // One CT-e in a situation other than "D" is enough to refuse the whole selection.
  for (query->First(); !query->Eof(); query->Next())
    if (query->FieldByName("situacao")->AsString() != "D")
      RecusaEdoc("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
  // The loop leaves the cursor past the last row, while the caller goes on to read situacao and
  // id_cte from the current one.
  query->First();
}

void TF_eDoc_Nativo::btnObservacoesViagemClick(TComponent *) {
  TQuery *selecao = selecionarCTe();
  verificaSelecaoObservacoesCTe(selecao);
  // The CT-e's own situation (in typing, after the check): a cancelled note ticked on the
  // load-list tab must not lock the CT-e's text.
  MostraObservacoesEdoc(this, this, DataModule_Library->Database1, DS_Observacoes,
                        selecao->FieldByName("situacao")->AsString(), 0, selecao->FieldByName("id_cte")->AsFloat(), 0);
}

// ---- Fuel report ------------------------------------------------------------------------------

void TF_eDoc_Nativo::ppRViagemAbastecimentoBeforePrint() { LogoDocumento(ppImage1); }

// The query is reopened for the current selection on each call, while the report is built on the
// first call only and then reused with the new rows. If the opening reports false, nothing is
// built or shown.
void TF_eDoc_Nativo::previewAbastecimentoViagem(bool imprimir) {
  if (!AbreAbastecimentoDosCTe(this, [this] { return selecionarCTe(); }, Q_CTE_Viagem_Abastecimento,
                               SQLCTeViagemAbastecimento))
    return;
  if (!ppRViagemAbastecimento) {
    auto *r = ppRViagemAbastecimento = new TppReport(this);
    r->SetName("ppRViagemAbastecimento");
    auto *fonte = new TDataSource(this);
    fonte->SetDataSet(Q_CTE_Viagem_Abastecimento);
    auto *dados = new TppDBPipeline(this);
    dados->SetDataSource(fonte);
    r->SetDataPipeline(dados);
    r->BeforePrint = [this](TCustomReport *) { ppRViagemAbastecimentoBeforePrint(); };
    auto *titulo = new TppHeaderBand(r);
    titulo->SetHeight(24);
    ppImage1 = new TppImage(titulo);
    ppImage1->SetBounds(0, 0, 30, 20);
    RotuloRelatorio(titulo, "Relatório de Abastecimento da Viagem", 40, 2, 140, 8, true);
    CampoRelatorio(titulo, dados, "P_RAZAO_SOCIAL_EMITENTE", 40, 8, 140);
    CampoRelatorio(titulo, dados, "P_CNPJ_INSCRICAO_EMITENTE", 40, 13, 140);
    auto *grupo = new TppGroup(r);
    // The group breaks when ID_CTE changes from one row to the next, so the query must deliver the
    // stops of one CT-e together.
    grupo->SetBreakName("ID_CTE");
    auto *cabecalho = new TppGroupHeaderBand(r);
    grupo->SetHeaderBand(cabecalho);
    cabecalho->SetHeight(12);
    RotuloRelatorio(cabecalho, "CTe:", 0, 0, 12, 8, true);
    CampoRelatorio(cabecalho, dados, "NUMERO_DOCUMENTO", 12, 0, 30);
    // Titles and detail fields share these positions, so a column must be moved in both places.
    // The title "Cidade/UF" covers two fields: 76 plus 36 ends at 112, just where UF ends, 105
    // plus 7. The last column ends at 190, the width of the dividing line.
    const struct {
      const char *titulo;
      double x, w;
    } colunas[] = {{"Data", 0, 22},   {"Posto", 24, 50},        {"Cidade/UF", 76, 36}, {"Km", 114, 16},
                   {"Litros", 132, 18}, {"Valor Litro", 152, 18}, {"Total", 172, 18}};
    for (const auto &c : colunas) RotuloRelatorio(cabecalho, c.titulo, c.x, 6, c.w, 8, true);
    auto *detalhe = new TppDetailBand(r);
    detalhe->SetHeight(7);
    CampoRelatorio(detalhe, dados, "DATA_ABASTECIMENTO", 0, 0, 22, "dd/mm/yyyy");
    CampoRelatorio(detalhe, dados, "POSTO", 24, 0, 50);
    CampoRelatorio(detalhe, dados, "CIDADE", 76, 0, 28);
    CampoRelatorio(detalhe, dados, "UF", 105, 0, 7);
    CampoRelatorio(detalhe, dados, "QUILOMETRAGEM", 114, 0, 16, "#,0", reportalign::Right);
    CampoRelatorio(detalhe, dados, "LITROS", 132, 0, 18, "#,0.00", reportalign::Right);
    CampoRelatorio(detalhe, dados, "VALOR_LITRO", 152, 0, 18, "#,0.000", reportalign::Right);
    CampoRelatorio(detalhe, dados, "VALOR_TOTAL", 172, 0, 18, "#,0.00", reportalign::Right);
    auto *linha = new TppLine(detalhe);
    linha->SetName("ppLinhaDivisoria");
    linha->SetBounds(0, 6, 190, 0.3);
    // Decided again for each detail row. The row number starts over in each CT-e, so stops 1, 2
    // and 3 give 1, 0 and 1, and the line appears under the first and third.
    detalhe->BeforePrint = [this, linha](TReportBand *, bool &) {
      linha->SetVisible(Q_CTE_Viagem_Abastecimento->FieldByName("PAG_PAR_IMPAR")->AsInteger() == 1);
    };
  }
  // Printing goes straight to the chosen printer with no dialog and returns before the preview is
  // created.
  if (imprimir) {
    ppRViagemAbastecimento->SetShowPrintDialog(false);
    ppRViagemAbastecimento->PrintToPrinter(FNomeImpressora);
    return;
  }
  // Declared before the preview and so destroyed after it: its effect lasts until the preview is
  // gone, also when an exception ends the method.
  TBotoesDesligados desligados(this);
  TF_Preview preview(this);
  preview.Execute(ppRViagemAbastecimento);
}

// ---- Set-up ---------------------------------------------------------------------------------

void TF_eDoc_Nativo::criarAbaViagemRomaneio() {
  // Must run while Q_Viagem still has its key-list SQL, before habilitaEdoc_Nfe_Cte overwrites it.
  // The replacement needs ListaViagens to match that text character for character; otherwise the
  // SQL stays unchanged and lacks :sequencial_romaneio.
  QString viagem = Q_Viagem->SQL()->Text();
  viagem.replace(ListaViagens, ViagemDoRomaneio);
  Q_ViagemCteNfe = NovaQueryEdoc(this, "Q_ViagemCteNfe", viagem);
  Q_Observacoes = NovaQueryEdoc(this, "Q_Observacoes", SQLObservacoesEdoc);
  PageControl1->OnChange = [this](TComponent *s) { PageControl1Change(s); };
  Q_Romaneio->AfterScroll = [this](TDataSet *d) { Q_RomaneioAfterScroll(d); };
  // The load-list operation checks the first load list it opens on.
  auto aberto = Q_Romaneio->AfterOpen;
  // Assigning replaces the handler already in place, so that one is captured by value and called
  // from the new one.
  Q_Romaneio->AfterOpen = [this, aberto](TDataSet *d) {
    // Zeroed so that a reopened query is checked again even when it lands on the same load list as
    // before.
    v_sequencial_romaneio_selecionado = 0;
    if (aberto) aberto(d);
    if (d->IsEmpty()) return;
    const int romaneio = d->FieldByName("sequencial_romaneio")->AsInteger();
    // With the number stored, a scroll event that follows for this same row returns early, and the
    // checks are not repeated.
    v_sequencial_romaneio_selecionado = romaneio;
    verificaViagemRomaneio(romaneio);
    verificaMDFeRomaneioViagem(romaneio, 0);
  };
  Q_Viagem->AfterScroll = [this](TDataSet *d) { Q_ViagemAfterScroll(d); };
  auto *painel = CreateControl<TPanel>(this, TabSheetViagem, "pnlViagem");
  painel->SetAlign(alBottom);
  painel->SetHeight(30);
  btnObservacoesViagem = new TButton(this);
  btnObservacoesViagem->SetName("btnObservacoesViagem");
  btnObservacoesViagem->SetParent(painel);
  btnObservacoesViagem->SetCaption("Observações");
  btnObservacoesViagem->SetBounds(4, 2, 110, 26);
  btnObservacoesViagem->OnClick = [this](TComponent *s) { btnObservacoesViagemClick(s); };
}
