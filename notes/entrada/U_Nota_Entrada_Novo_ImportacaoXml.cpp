// The browser's "Importação XML" tab: the documents issued to the company, their selection,
// the ignore mark, the recipient's manifest and its history.
#include "U_Nota_Entrada_Novo.h"

#include "Biblioteca.h"
#include "U_Dados_XML_Novo.h"
#include "U_ControleTipoDocumento.h"
#include "U_HistoricoManifesto.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Mapeamento.h"
#include "U_Notas_Destinadas_Mde.h"

#include <ComCtrls.h>
#include <DBGrids.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxGrid.h>
#include <spdNFe.h>

#include <optional>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Runs the tab that lists the documents issued to the selected company and takes them to an
// incoming invoice. One cached query feeds the grid and holds the ticks in memory, while lasting
// changes go to the tables through separate statements. The manifest path goes from b_mdeClick
// through a dialog to EnviaManifestacao; the invoice path goes from b_importa_notaClick through
// the authority's answer and the download to GeraNotaEntradaXML. On that second path
// bAbortaImportacao carries a stop from one step to the next. Outcomes are told as coloured lines
// in the tab's log, which a reload clears unless asked to keep it.
QString SQLImportaXML() {
  return "SELECT DISTINCT 0 \"CHECK\", MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SERIE, MDE.NNF, MDE.HANDLE, MDE.NSU,\n"
         "  MDE.CODIGO_EMPRESA, MDE.ORIGEM_XML, MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,\n"
         "  MDE.SITUACAO_NFE SITUACAO, MDE.CNPJ_EMITENTE CNPJ,\n"
         "  NVL(MDE.NOME_EMITENTE, NVL(F.RAZAO_SOCIAL, '<NÃO IDENTIFICADO>')) NOMEEMITENTE,\n"
         "  MDE.VALOR_TOTAL VALORTOTAL, MDE.DHEMI DTEMISSAO, MDE.TIPO_CONSULTA ESPECIE,\n"
         "  DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML, 'Não' CADASTRADO,\n"
         "  HM.CODIGO_EVENTO EVENTO, " +
         DescricaoEventoManifesto("HM.CODIGO_EVENTO", true) +
         " MDEDESCRICAO,\n"
         "  CASE WHEN HM.ID_HISTORICO_MANIFESTO IS NULL THEN 'Não'\n"
         "       WHEN HM.CODIGO_EVENTO IN ('1', 'CO') THEN 'Sim/Confirmado' ELSE 'Sim' END MDE,\n"
         "  CASE WHEN EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_MULTICTE IM WHERE IM.CTE_CHAVE_ACESSO = MDE.CHAVE)\n"
         "       THEN 'Sim' ELSE 'Não' END MULTICTE,\n"
         "  NVL(MDE.IGNORAR_IMPORTACAO, 0) IGNORAR_IMPORTACAO, LPAD(TO_CHAR(MDE.NSU), 15, '0') NSU_COMPLETO\n"
         "FROM KOVRA_FIS.MDE_CONSULTARETORNO MDE\n"
         "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = MDE.CODIGO_EMPRESA\n"
         // the supplier's number is kept formatted, the authority's in digits; of two suppliers
         // with one number the first names the issuer
         "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = (SELECT MIN(F2.CODIGO_FORNECEDOR)\n"
         "       FROM KOVRA_MAT.FORNECEDOR F2\n"
         "      WHERE KOVRA.SO_NUMERO(F2.CGC) = KOVRA.SO_NUMERO(REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '')))\n"
         "  LEFT JOIN KOVRA_NFE.HISTORICO_MANIFESTO HM ON HM.ID_HISTORICO_MANIFESTO = (SELECT MAX(H.ID_HISTORICO_MANIFESTO)\n"
         "       FROM KOVRA_NFE.HISTORICO_MANIFESTO H WHERE H.CHAVE_ACESSO = MDE.CHAVE)\n"
         "WHERE E.CGC = :cnpj\n"
         "  AND (TRUNC(MDE.DHEMI) BETWEEN :data_inicial AND :data_final OR :ELIMINAR_FILTRO_DATA = 1)\n"
         "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.CHAVE_ACESSO_NFE = MDE.CHAVE)\n"
         "  AND NVL(MDE.IGNORAR_IMPORTACAO, 0) = :ignorar_importacao\n"
         "/*FILTRO*/\n"
         "ORDER BY MDE.ID_MDECONSULTARETORNO DESC";
}

// The search bar's fields on this tab.
const QStringList ColunasPesquisaImportaXML = {"MDE.NNF", "MDE.CHAVE", "F.CODIGO_FORNECEDOR", "MDE.CNPJ_EMITENTE",
                                               "MDE.NOME_EMITENTE"};

// The legend, in the order of the colour rules.
struct TLegenda {
  // A pointer to the form's label field: CriaImportacaoXml stores the created label through it,
  // and CorImportaXML reads the label's colour back the same way.
  TLabel *TF_Nota_Entrada_Novo::*rotulo;
  const char *nome, *texto;
  TColor cor;
};
const TLegenda Legendas[] = {
    {&TF_Nota_Entrada_Novo::lbLegendaPendente, "lbLegendaPendente", "Pendente", clRed},
    {&TF_Nota_Entrada_Novo::lbLegendaManifestado, "lbLegendaManifestado", "Manifestado", clFuchsia},
    {&TF_Nota_Entrada_Novo::lbLegendaManifestadoConfirmado, "lbLegendaManifestadoConfirmado",
     "Manifestado e Confirmado", clGreen},
    {&TF_Nota_Entrada_Novo::lbLegendaManifestadoOperacaoNaoRealizada, "lbLegendaManifestadoOperacaoNaoRealizada",
     "Manifestado - Desconhecimento ou Operação não realizada", clBlack},
    {&TF_Nota_Entrada_Novo::lbLegendaXmlBaixado, "lbLegendaXmlBaixado", "XML Baixado Automático", clBlue},
    {&TF_Nota_Entrada_Novo::lbLegendaXmlBaixadoManual, "lbLegendaXmlBaixadoManual", "XML Baixado Manual",
     RGB(162, 48, 222)},
};

// A row's values the colour rules read; "*" matches any.
struct TRegraCor {
  // Each text is a comma-separated list of accepted values, compared whole: with "2,CC" the event
  // CC fits and C does not.
  const char *mde, *xml, *eventos, *ciencia, *origem;
  TLabel *TF_Nota_Entrada_Novo::*legenda;
};
// The first rule that fits wins, so the order counts. A manifested row of origin A whose
// CIENCIAOPERACAO_CONFIRMADA is N falls through to the last rule and is painted as pending again,
// which is how a row looks after a download that brought only the summary. A row that fits no
// rule, such as MDE "Sim", XML "Não", event X, flag S and origin A, ends up black.
const TRegraCor RegrasCor[] = {
    {"Não", "Não", "*", "N", "A", &TF_Nota_Entrada_Novo::lbLegendaPendente},
    {"Sim", "Não", "2,CC", "S", "A", &TF_Nota_Entrada_Novo::lbLegendaManifestado},
    {"Sim/Confirmado", "Não", "1,CO", "S", "A", &TF_Nota_Entrada_Novo::lbLegendaManifestadoConfirmado},
    {"Sim", "Não", "3,4,DO,OR", "S", "A", &TF_Nota_Entrada_Novo::lbLegendaManifestadoOperacaoNaoRealizada},
    {"Sim,Sim/Confirmado", "Sim", "*", "S", "A", &TF_Nota_Entrada_Novo::lbLegendaXmlBaixado},
    {"*", "*", "*", "*", "M", &TF_Nota_Entrada_Novo::lbLegendaXmlBaixadoManual},
    {"Sim,Sim/Confirmado", "*", "*", "N", "A", &TF_Nota_Entrada_Novo::lbLegendaPendente},
};

// The comparison is exact in case and accents. An empty value, as EVENTO is for a document with no
// manifest, fits only the "*" of this table.
bool Casa(const char *regra, const QString &valor) {
  return QString(regra) == "*" || QString(regra).split(',').contains(valor);
}

// The event codes the dialog's items send and store, NF-e events by the tax authority's number.
const struct {
  // Indexed by the item chosen in the dialog, so the order here must follow the order of its
  // items. The two CT-e entries have no event number because EnviaManifestacao sends them through
  // methods of their own.
  const char *codigo, *tipoEvento;
} EventosEnviados[] = {{"2", "210210"}, {"1", "210200"}, {"3", "210220"}, {"4", "210240"}, {"X", ""}, {"CX", ""}};

// The protocol of the key's disagreement as the authority registered it: the newest recorded
// disagreement whose reply carries one (a repeat answered 631 carries none).
QString ProtocoloDesacordo(const QString &Chave) {
  auto q = NovaConsulta("SELECT WEBSERVICE_RETORNO FROM KOVRA_NFE.HISTORICO_MANIFESTO\n"
                        " WHERE CHAVE_ACESSO = :CHAVE AND CODIGO_EVENTO = 'X'\n"
                        " ORDER BY ID_HISTORICO_MANIFESTO DESC");
  q->ParamByName("CHAVE")->SetAsString(Chave);
  q->Open();
  // Newest first, so the first reply that yields a protocol is the one in force. An empty result
  // tells the caller that there is nothing to cancel with.
  for (; !q->Eof(); q->Next()) {
    TRetornoManager retorno;
    LeRetornoEventoCTe(q->FieldByName("WEBSERVICE_RETORNO")->AsString(), retorno);
    if (!retorno.protocolo.isEmpty()) return retorno.protocolo;
  }
  return {};
}

}  // namespace

// Builds the tab without opening its query. The query's BeforeOpen reads the ignored-documents
// box, which is created further down, so nothing may open the query until this method has
// finished.
void TF_Nota_Entrada_Novo::CriaImportacaoXml() {
  Q_ImportaXML = ConsultaNotaEntrada(this, "Q_ImportaXML", SQLImportaXML());
  // Cached updates let the tick, a constant column of the SELECT, be edited and posted in memory.
  // Without them each Post would try to write to the tables.
  Q_ImportaXML->SetCachedUpdates(true);
  Upd_ImportaXML = new TUpdateSQL(this);
  Upd_ImportaXML->SetName("Upd_ImportaXML");
  // Each kind of update gets a statement that changes no row, so the query has the update object
  // it needs for editing while the tables stay untouched by it.
  for (TUpdateKind kind : {ukModify, ukInsert, ukDelete}) Upd_ImportaXML->SQL(kind)->SetText("SELECT 1 FROM DUAL");
  Q_ImportaXML->SetUpdateObject(Upd_ImportaXML);
  // Set on each opening, so the list follows the box whichever method opens the query.
  Q_ImportaXML->BeforeOpen = [this](TDataSet *) {
    Q_ImportaXML->ParamByName("ignorar_importacao")->SetAsInteger(cbExibiDocumentosImportacaoXmllgnorada->Checked());
  };
  Q_ImportaXML->AfterOpen = [](TDataSet *d) {
    d->FieldByName("VALORTOTAL")->SetDisplayFormat("###,###,##0.00");
    d->FieldByName("DTEMISSAO")->SetDisplayFormat("dd/mm/yyyy");
  };
  DS_ImportaXML = new TDataSource(this);
  DS_ImportaXML->SetName("DS_ImportaXML");
  DS_ImportaXML->SetDataSet(Q_ImportaXML);
  // Every search starts from this text, so that a new condition takes the place of the previous
  // one instead of being added to it.
  SQLOriginalImportaXML = Q_ImportaXML->SQL()->Text();

  TabImportacaoXml = CriaAba(this, PageControl1, "TabImportacaoXml", "Importação XML");
  auto *botoes = CreateControl<TPanel>(this, TabImportacaoXml, "Panel_BotoesImportacaoXml");
  botoes->SetAlign(alTop);
  botoes->SetHeight(58);
  const TBotoesMarcacao marcacao = CriaBotoesMarcacao(this, botoes, "b_", 4, 4);
  b_SelecionarTodos = marcacao.Todos;
  b_DesmarcarTodos = marcacao.Nenhum;
  b_InverterSelecao = marcacao.Inverter;
  int x = 4, y = 4;
  for (auto [b, caption] : {std::pair{b_SelecionarTodos, "Selecionar Todos"}, {b_DesmarcarTodos, "Desmarcar Todos"},
                            {b_InverterSelecao, "Inverter Seleção"}}) {
    b->SetCaption(caption);
    b->SetBounds(x, 4, 110, 26);
    x += 114;
  }
  b_SelecionarTodos->OnClick = [this](TComponent *) { MarcaDesmarcaTodos(1); };
  b_DesmarcarTodos->OnClick = [this](TComponent *) { MarcaDesmarcaTodos(0); };
  b_InverterSelecao->OnClick = [this](TComponent *) { InverteSelecao(); };
  // Places a button at the running x and y, captured by reference, and moves x on by its width
  // plus 4. The three selection buttons leave x at 4 + 3 * 114 = 346, so b_mde with its 110 goes
  // there and the next button starts at 460. Changing x or y between calls moves whatever comes
  // after.
  const auto botao = [&](const QString &nome, const QString &caption, const QString &dica, int largura) {
    auto *b = CreateControl<TSpeedButton>(this, botoes, nome);
    b->SetCaption(caption);
    b->SetHint(dica);
    b->SetBounds(x, y, largura, 26);
    x += largura + 4;
    return b;
  };
  b_mde = botao("b_mde", "Manifestação", "Manifestação do Destinatário dos documentos selecionados", 110);
  b_mde->OnClick = [this](TComponent *s) { b_mdeClick(s); };
  // The ignore button and its undo share one place: x goes back to this value before the second is
  // made. Both must keep the same width, and the ignored-documents box shows one of them at a
  // time.
  const int xIgnorar = x;
  btnIgnorarImportacao = botao("btnIgnorarImportacao", "Ignorar Importação",
                               "Marcar o documento como \"Importação de XML ignorada\"", 130);
  btnIgnorarImportacao->OnClick = [this](TComponent *s) { btnIgnorarImportacaoClick(s); };
  x = xIgnorar;
  btnDesfazerIgnorarImportacao = botao("btnDesfazerIgnorarImportacao", "Desfazer Ignorar",
                                       "Desmarcar o documento como \"Importação de XML ignorada\"", 130);
  btnDesfazerIgnorarImportacao->OnClick = [this](TComponent *s) { btnDesfazerIgnorarImportacaoClick(s); };
  btnDesfazerIgnorarImportacao->SetVisible(false);
  b_importa_nota = botao("b_importa_nota", "&Gerar Nota Entrada", "Importar XML e Gerar Documento de Entrada", 130);
  b_importa_nota->OnClick = [this](TComponent *s) { b_importa_notaClick(s); };
  btnForcarDownloadXML = botao("btnForcarDownloadXML", "Baixar XML", "Forçar importação do XML", 90);
  btnForcarDownloadXML->OnClick = [this](TComponent *s) { btnForcarDownloadXMLClick(s); };
  btnForcarDownloadXML->SetEnabled(false);
  btnImportarManual = botao("btnImportarManual", "Importar XML", "Importar XML manual para base", 100);
  btnImportarManual->OnClick = [this](TComponent *s) { btnImportarManualClick(s); };
  dlgOpenXML = new TOpenDialog(this);
  dlgOpenXML->SetName("dlgOpenXML");
  dlgOpenXML->SetFilter("XML|*.xml");
  dlgOpenXML->SetOptions(ofAllowMultiSelect | ofFileMustExist);
  // the exports and the loads by key in the second row, beside the ignored box, so that both
  // rows fit the screen's width
  x = 392;
  // The box of ignored documents ends at 6 + 380 = 386, hence the start at 392. The first row
  // covers 4 to 30, and this one ends at 56, inside the panel's height of 58.
  y = 30;
  btnArquivoRTM = botao("btnArquivoRTM", "Download DaNFe/DaCTe", "Download DaNFe/DaCTe", 150);
  btnArquivoRTM->OnClick = [this](TComponent *s) { btnArquivoRTMClick(s); };
  btnExportarXML = botao("btnExportarXML", "Exportar XML em pasta local", "Exportar XML em pasta local", 180);
  btnExportarXML->OnClick = [this](TComponent *s) { btnExportarXMLClick(s); };
  btnExportaExcel = botao("btnExportaExcel", "Exportar para Excel", "Exportar para Excel", 130);
  btnExportaExcel->OnClick = [this](TComponent *s) { btnExportaExcelClick(s); };
  btnDadosXml = botao("btnDadosXml", "Dados &XML", "Importar um XML pela chave, arquivo ou pasta", 90);
  btnDadosXml->OnClick = [this](TComponent *s) { btnDadosXmlClick(s); };
  cbExibiDocumentosImportacaoXmllgnorada =
      CreateControl<TCheckBox>(this, botoes, "cbExibiDocumentosImportacaoXmllgnorada");
  cbExibiDocumentosImportacaoXmllgnorada->SetCaption("Exibir documentos com importação de XML ignorada");
  cbExibiDocumentosImportacaoXmllgnorada->SetBounds(6, 34, 380, 20);
  // The buttons swap only after btnLocalizaClick returns: ignoring belongs to the normal list,
  // undoing to the ignored one. If it raises, the buttons stay as they were.
  cbExibiDocumentosImportacaoXmllgnorada->OnClick = [this](TComponent *s) {
    btnLocalizaClick(s);
    const bool ignoradas = cbExibiDocumentosImportacaoXmllgnorada->Checked();
    btnIgnorarImportacao->SetVisible(!ignoradas);
    btnDesfazerIgnorarImportacao->SetVisible(ignoradas);
  };

  auto *legenda = CreateControl<TPanel>(this, TabImportacaoXml, "Panel_Legenda");
  legenda->SetAlign(alBottom);
  legenda->SetHeight(22);
  int xLegenda = 6;
  // Caption and bold style are set before the width is read, because the next label is placed 14
  // pixels after the measured end of this one.
  for (const TLegenda &l : Legendas) {
    auto *r = CreateControl<TLabel>(this, legenda, l.nome);
    r->SetCaption(l.texto);
    r->Font()->SetColor(l.cor);
    r->Font()->SetStyle(fsBold);
    r->SetLeft(xLegenda);
    r->SetTop(3);
    xLegenda += r->Width() + 14;
    this->*l.rotulo = r;
  }
  auto *resultado = CreateControl<TPanel>(this, TabImportacaoXml, "Panel_Resultado");
  resultado->SetAlign(alBottom);
  resultado->SetHeight(120);
  ProgressBar1 = CreateControl<TProgressBar>(this, resultado, "ProgressBar1");
  ProgressBar1->SetAlign(alRight);
  ProgressBar1->SetWidth(160);
  ProgressBar1->SetVisible(false);
  redtResultado = CreateControl<TRichEdit>(this, resultado, "redtResultado");
  redtResultado->SetAlign(alClient);
  redtResultado->SetReadOnly(true);

  auto *grade = CreateControl<TcxGrid>(this, TabImportacaoXml, "grd_ImportacaoXml");
  grade->SetAlign(alClient);
  auto *view = CreateControl<TcxGridDBBandedTableView>(this, grade, "view_ImportacaoXml");
  view->SetDataSource(DS_ImportaXML);
  view->SetGroupByBox(false);
  // With whole-row selection on, the single tick cell could not be focused and edited.
  view->SetOptions(view->Options() & ~dgRowSelect);
  grade->Levels()->Add()->SetGridView(view);
  for (const char *b : {"", "Emitente", ""}) view->Bands()->Add(b);
  struct TColuna {
    const char *campo, *titulo;
    int banda, largura;
  };
  static const TColuna visiveis[] = {
      {"CHECK", "", 0, 24},          {"CHAVE", "Chave", 0, 310},        {"DTEMISSAO", "Emissão", 0, 80},
      {"ESPECIE", "Esp.", 0, 40},    {"SERIE", "Série", 0, 40},         {"NNF", "Documento", 0, 80},
      {"SITUACAO", "Situação", 0, 90}, {"VALORTOTAL", "Valor Total", 0, 95}, {"CNPJ", "CNPJ / CPF", 1, 120},
      {"NOMEEMITENTE", "Nome Emitente", 1, 220}, {"MDEDESCRICAO", "MDe", 1, 170}, {"XML", "XML", 2, 40},
      {"MULTICTE", "Multi Cte", 2, 60}};
  int posicao = 0;
  view->BeginUpdate();
  for (const TColuna &c : visiveis)
    view->CreateColumn(QString("view_ImportacaoXml") + c.campo, c.campo, c.titulo, c.largura)
        ->SetBandIndex(c.banda, posicao++);
  // Hidden but needed: the data controller gives a record's values by column, so a value read that
  // way, like MDE in OnGetProperties below, must have a column in the view.
  for (const char *campo : {"ID_MDECONSULTARETORNO", "HANDLE", "NSU", "CODIGO_EMPRESA", "ORIGEM_XML",
                            "ARQUIVO_XML_INVALIDO", "CIENCIAOPERACAO_CONFIRMADA", "CADASTRADO", "EVENTO", "MDE",
                            "IGNORAR_IMPORTACAO", "NSU_COMPLETO"})
    view->CreateColumn(QString("view_ImportacaoXml") + campo, campo)->SetVisible(false);
  view->EndUpdate();
  // The grid takes only the check marks.
  for (int i = 0; i < view->ColumnCount(); ++i)
    view->Columns(i)->SetReadOnly(view->Columns(i)->FieldName() != "CHECK");
  TColumn *check = view->ColumnByFieldName("CHECK");
  // The ticked and unticked values are the texts the counting and selection loops compare; they
  // look for "1".
  check->SetCheckBox("1", "0");
  // Runs when the clerk changes a tick, with the query standing on the changed row, which is why
  // its own species is the one compared.
  check->Properties()->OnEditValueChanged = [this](TComponent *) {
    ValidaEspecieSelecionada(Q_ImportaXML->FieldByName("ESPECIE")->AsString());
  };
  TColumn *mde = view->ColumnByFieldName("MDEDESCRICAO");
  mde->SetHint("Clique aqui para visualizar os Detalhes da Manifestação");
  auto *historico = mde->SetPropertiesClass<TcxButtonEditProperties>();
  historico->SetButtonHint("Histórico de Manifesto");
  historico->OnButtonClick = [this](TComponent *, int) {
    MostraHistoricoManifesto(this, Q_ImportaXML->FieldByName("CHAVE")->AsString(), false);
  };
  // Only a key with manifest events has a history to open.
  mde->OnGetProperties = [view](TColumn *, int registro, TcxCustomEditProperties *&propriedades) {
    // One plain text editor, without the button, serves all rows lacking a manifest. It is static
    // because the grid goes on using the pointer after this handler has returned.
    static TcxTextEditProperties semHistorico;
    const QString manifesto =
        view->DataController()->Values(registro, view->ColumnByFieldName("MDE")->Index()).toString();
    if (manifesto != "Sim" && manifesto != "Sim/Confirmado") propriedades = &semHistorico;
  };
  view->OnDrawColumnCell = [this, view](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                        TGridDrawState State) {
    TCanvas *canvas = view->Canvas();
    // The colour comes from the query's current record and not from a record index, so it is right
    // only while the grid draws a row with the query standing on it.
    const auto [cor, riscado] = CorImportaXML();
    canvas->Font()->SetColor(cor);
    canvas->Font()->SetStyle(riscado ? fsStrikeOut : 0);
    // A selected cell drops the legend's colour for white on navy, but keeps the strike-out set
    // just above, so a document that is not authorised can still be told apart.
    if (State & gdSelected) {
      canvas->Font()->SetColor(clWhite);
      canvas->Brush()->SetColor(clNavy);
    }
    view->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  grd_ImportacaoXml = grade;
  view_ImportacaoXml = view;
}

// The tests go from strongest to weakest. A situation other than AUTORIZADA, in any case, gives
// black struck out whatever the manifest says; then comes CADASTRADO, and only then the rule
// table. The colour is read from the label at run time, so recolouring a legend label recolours
// the rows.
std::pair<TColor, bool> TF_Nota_Entrada_Novo::CorImportaXML() const {
  const auto valor = [this](const char *campo) { return Q_ImportaXML->FieldByName(campo)->AsString(); };
  if (valor("SITUACAO").toUpper() != "AUTORIZADA") return {clBlack, true};
  if (valor("CADASTRADO") != "Não") return {clBlack, false};
  for (const TRegraCor &r : RegrasCor)
    if (Casa(r.mde, valor("MDE")) && Casa(r.xml, valor("XML")) && Casa(r.eventos, valor("EVENTO")) &&
        Casa(r.ciencia, valor("CIENCIAOPERACAO_CONFIRMADA")) && Casa(r.origem, valor("ORIGEM_XML")))
      return {(this->*r.legenda)->Font()->Color(), false};
  return {clBlack, false};
}

void TF_Nota_Entrada_Novo::CarregaImportaXML(bool ManterLog) {
  // RecusaTodas does not return, so everything after it can count on a real company.
  if (EmpresaSelecionada() == 0) RecusaTodas();
  TCursorAmpulheta ampulheta;
  if (!ManterLog) redtResultado->Clear();
  // This comes before the parameters because it gives the query its statement. A search by access
  // key sets ELIMINAR_FILTRO_DATA to 1 below, so the key is found whatever its issue date; the
  // other searches stay within the period.
  const bool porChave = AplicaPesquisa(Q_ImportaXML, SQLOriginalImportaXML, ColunasPesquisaImportaXML);
  // The list is filtered by the company's tax number and not by its code, so companies registered
  // with the same number see the same documents. ImportaArquivoManual relies on this when it files
  // a row under another code.
  Q_ImportaXML->ParamByName("cnpj")->SetAsString(
      RetornaCampo("KOVRA_FIS.EMPRESA", "CGC", "CODIGO_EMPRESA", "", EmpresaSelecionada()).toString());
  Q_ImportaXML->ParamByName("data_inicial")->SetAsDate(DataInicialImportacaoXmlEd->Date());
  Q_ImportaXML->ParamByName("data_final")->SetAsDate(DataFinalImportacaoXmlEd->Date());
  Q_ImportaXML->ParamByName("ELIMINAR_FILTRO_DATA")->SetAsInteger(porChave ? 1 : 0);
  Q_ImportaXML->Open();
  if (grd_ImportacaoXml->CanFocus()) grd_ImportacaoXml->SetFocus();
}

// Visits each row of the query and replaces its tick by what Regra returns for the present one. It
// does nothing while the query is closed.
void TF_Nota_Entrada_Novo::MarcaImportaXML(const std::function<int(int Atual)> &Regra) {
  if (!Q_ImportaXML->Active()) return;
  // Puts the cursor back and turns the controls on again even if an Edit or Post raises; otherwise
  // the grid would stay frozen. An empty list gives no positive record number, so there is no row
  // to go back to.
  struct Controles {
    TQuery *q;
    int registro;
    ~Controles() {
      if (registro > 0) q->SetRecNo(registro);
      q->EnableControls();
    }
  } controles{Q_ImportaXML, Q_ImportaXML->RecNo()};
  Q_ImportaXML->DisableControls();
  for (Q_ImportaXML->First(); !Q_ImportaXML->Eof(); Q_ImportaXML->Next()) {
    Q_ImportaXML->Edit();
    TField *check = Q_ImportaXML->FieldByName("CHECK");
    check->SetAsInteger(Regra(check->AsInteger()));
    Q_ImportaXML->Post();
  }
}

void TF_Nota_Entrada_Novo::MarcaDesmarcaTodos(int Valor) {
  MarcaImportaXML([Valor](int) { return Valor; });
}

void TF_Nota_Entrada_Novo::InverteSelecao() {
  // Whatever is not exactly 1 counts as unticked and becomes 1.
  MarcaImportaXML([](int atual) { return atual == 1 ? 0 : 1; });
}

// Each comparison adds 1 or 0. With ticks on two AUTORIZADA rows and one CANCELADA row,
// "AUTORIZADA" gives 2 and an empty situation gives 3. It reads the grid's values and does not
// move the query's cursor.
int TF_Nota_Entrada_Novo::ContaMarcadas(const QString &Situacao) const {
  const TcxGridDataController *dados = view_ImportacaoXml->DataController();
  const int check = view_ImportacaoXml->ColumnByFieldName("CHECK")->Index();
  const int situacao = view_ImportacaoXml->ColumnByFieldName("SITUACAO")->Index();
  int marcadas = 0;
  for (int i = 0; i < dados->RecordCount(); ++i)
    marcadas += dados->Values(i, check).toString() == "1" &&
                (Situacao.isEmpty() || dados->Values(i, situacao).toString() == Situacao);
  return marcadas;
}

int TF_Nota_Entrada_Novo::ContaSelecionadasAutorizadas() const { return ContaMarcadas("AUTORIZADA"); }

int TF_Nota_Entrada_Novo::ContaSelecionadas() const { return ContaMarcadas({}); }

// Looks for a ticked row of a species other than the one given. The first found removes the tick
// from the query's current row, not from the row found, so it must be called with the cursor on
// the row just ticked.
void TF_Nota_Entrada_Novo::ValidaEspecieSelecionada(const QString &Especie) {
  const TcxGridDataController *dados = view_ImportacaoXml->DataController();
  const int check = view_ImportacaoXml->ColumnByFieldName("CHECK")->Index();
  const int especie = view_ImportacaoXml->ColumnByFieldName("ESPECIE")->Index();
  for (int i = 0; i < dados->RecordCount(); ++i) {
    if (dados->Values(i, check).toString() != "1" || dados->Values(i, especie).toString() == Especie) continue;
    AdicionaMensagem("Não é permitido selecionar NF-e e CTe simultaneamente!", clRed);
    // A tick made in the grid may have left the record in edit already; Edit is called only from
    // browse so that the field can be assigned in both cases.
    if (Q_ImportaXML->State() == dsBrowse) Q_ImportaXML->Edit();
    Q_ImportaXML->FieldByName("CHECK")->SetAsInteger(0);
    Q_ImportaXML->Post();
    // A silent exception: it stops the edit that led here without a box, since the red line has
    // already given the reason.
    Abort();
  }
}

void TF_Nota_Entrada_Novo::AdicionaMensagem(const QString &Texto, TColor Cor, TFontStyles Estilo) {
  // The attributes apply to text inserted afterwards, so they have to be set before the line is
  // added.
  redtResultado->SelAttributes()->SetColor(Cor);
  redtResultado->SelAttributes()->SetStyle(Estilo);
  redtResultado->Lines()->Add(Texto);
  redtResultado->Repaint();
  // The line shows at once; a click or key would start a second action inside this one.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Nota_Entrada_Novo::AbreParametrosEDoc() {
  // The statement is set once, on the first call; later calls just reopen it for the company
  // selected at that moment. TEM_SENHA tells whether a password is stored without bringing it
  // here. A company with no row in PARAMETROS leaves the query open but empty, which
  // ConectaGerenciadorDocumentos tests for.
  if (Q_ParametrosEDoc->SQL()->Text().isEmpty())
    Q_ParametrosEDoc->SQL()->SetText(
        "SELECT P.XML_USUARIO, LOWER(P.XML_HOST) XML_HOST, P.XML_PORTA, P.XML_GRUPO,\n"
        "  CASE WHEN KOVRA.SEGREDO('kovra_nfe.parametros.xml_senha', P.CODIGO_EMPRESA) IS NOT NULL THEN 1 ELSE 0 END\n"
        "  TEM_SENHA, P.EDOC_DELIMITADOR,\n"
        "  KOVRA.SO_NUMERO(E.CGC) CNPJ, P.IDENTIFICACAO_AMBIENTE_NFE, UF.FUSO_HORARIO, E.UF\n"
        "  FROM KOVRA_NFE.PARAMETROS P JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "  LEFT JOIN KOVRA_MAT.ESTADO UF ON UF.UF = E.UF\n"
        " WHERE P.CODIGO_EMPRESA = :codigo_empresa");
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->ParamByName("codigo_empresa")->SetAsFloat(EmpresaSelecionada());
  Q_ParametrosEDoc->Open();
}

const TParametroGerenciadorXml ParametrosGerenciadorXml[6] = {
    {"XML_HOST", "Atenção! Host não configurado!"},   {"XML_PORTA", "Atenção! Porta não configurada!"},
    {"XML_GRUPO", "Atenção! Grupo não configurado!"}, {"XML_USUARIO", "Atenção! Usuario não configurado!"},
    {"XML_SENHA", "Atenção! Senha não configurada!"}, {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};

void TF_Nota_Entrada_Novo::ConectaGerenciadorDocumentos() {
  AbreParametrosEDoc();
  // Values are trimmed, so a setting made of blanks counts as missing, and an empty query reads as
  // empty text instead of failing on the field.
  const auto valor = [this](const char *campo) {
    return Q_ParametrosEDoc->IsEmpty() ? QString() : Q_ParametrosEDoc->FieldByName(campo)->AsString().trimmed();
  };
  // All six conditions are worked out before any is reported, so the clerk sees every missing
  // setting in one run; a company with no settings row gets all six lines. The delimiter is tested
  // for null and not trimmed, so a blank one is accepted as it stands.
  const std::pair<bool, const char *> obrigatorios[] = {
      {valor("XML_HOST").isEmpty(), "Atenção! Host não configurado!"},
      {valor("XML_PORTA").isEmpty(), "Atenção! Porta não configurada!"},
      {valor("XML_GRUPO").isEmpty(), "Atenção! Grupo não configurado!"},
      {valor("XML_USUARIO").isEmpty(), "Atenção! Usuario não configurado!"},
      {valor("TEM_SENHA") != "1", "Atenção! Senha não configurada!"},
      {Q_ParametrosEDoc->IsEmpty() || Q_ParametrosEDoc->FieldByName("EDOC_DELIMITADOR")->IsNull(),
       "Atenção! Delimitador não configurado!"}};
  bool falta = false;
  for (const auto &[ausente, mensagem] : obrigatorios)
    if (ausente) {
      AdicionaMensagem(mensagem, clRed);
      falta = true;
    }
  // The settings query carries the tax number too, but when it is empty the number has to come
  // from the company's own record for the message.
  const QString cnpj = Q_ParametrosEDoc->IsEmpty()
                           ? RetornaCampo("KOVRA_FIS.EMPRESA", "KOVRA.SO_NUMERO(CGC)", "CODIGO_EMPRESA", "",
                                          EmpresaSelecionada()).toString()
                           : valor("CNPJ");
  if (falta) throw Exception("Atenção! Host não configurado para CNPJ " + cnpj);
  e_delimitador = Q_ParametrosEDoc->FieldByName("EDOC_DELIMITADOR")->AsString();
  // Null was refused above; a value that is present but reads as empty becomes "|".
  if (e_delimitador.isEmpty()) e_delimitador = "|";
  const QString endereco = EnderecoServidorEdoc(valor("XML_HOST"), valor("XML_PORTA"));
  AdicionaMensagem("Conectado no e-Doc (" + endereco + "). CNPJ: " + cnpj, clBlack);
}

void TF_Nota_Entrada_Novo::b_mdeClick(TComponent *) {
  if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
  if (ContaSelecionadas() == 0) {
    AdicionaMensagem("Nenhuma nota foi selecionada para Manifestar!", clRed);
    return;
  }
  ConectaGerenciadorDocumentos();
  std::unique_ptr<TF_Notas_Destinadas_Mde> dialogo(CreateForm<TF_Notas_Destinadas_Mde>(this));
  dialogo->Memo1->Clear();
  const TcxGridDataController *dados = view_ImportacaoXml->DataController();
  const auto coluna = [this](const char *campo) { return view_ImportacaoXml->ColumnByFieldName(campo)->Index(); };
  int chaves = 0;
  QString especie, referencia;
  bool inconsistente = false;
  // Only rows that pass the grid's own filter are taken, while ContaSelecionadas looks at all
  // records. A ticked row hidden by the filter is therefore left out, and if all ticked rows are
  // hidden the count stays 0 and the limit below stops the run.
  for (int i = 0; i < dados->FilteredRecordCount(); ++i) {
    const int registro = dados->FilteredRecordIndex(i);
    if (dados->Values(registro, coluna("CHECK")).toString() != "1") continue;
    ++chaves;
    dialogo->Memo1->Lines()->Add(dados->Values(registro, coluna("CHAVE")).toString());
    especie = dados->Values(registro, coluna("ESPECIE")).toString();
    if (especie != "CTE") continue;
    // Cancelling a disagreement and sending one are different events, so one run cannot serve
    // both. If the first ticked CT-e reads DESACORDO and the next reads otherwise, the selection
    // is refused; other differences between descriptions do not matter.
    const QString descricao = dados->Values(registro, coluna("MDEDESCRICAO")).toString().toUpper();
    if (referencia.isEmpty()) referencia = descricao;
    else if (descricao != referencia && (descricao == "DESACORDO" || referencia == "DESACORDO")) inconsistente = true;
  }
  redtResultado->Clear();
  if (chaves < 1 || chaves > 50) {
    AdicionaMensagem("Selecione no mímino 1 chave e no máximo 50 chaves.", clRed);
    return;
  }
  if (especie == "CTE") {
    if (inconsistente) {
      AdicionaMensagem("As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!", clRed);
      return;
    }
    // The dialog is told whether the chosen keys already stand in disagreement, which decides the
    // event it is fixed on.
    dialogo->FixaEventoCTe(referencia == "DESACORDO");
  } else {
    dialogo->OfereceEventosNFe();
  }
  // Anything but OK leaves with nothing sent or recorded, and the list as it was.
  if (dialogo->ShowModal() != mrOk) return;
  EnviaManifestacao(especie, dialogo.get());
  // the rows take the colour of their new event; the run's log stays
  CarregaImportaXML(true);
}

void TF_Nota_Entrada_Novo::EnviaManifestacao(const QString &Especie, TF_Notas_Destinadas_Mde *Dialogo) {
  TCursorAmpulheta ampulheta;
  // Hides the bar on every way out, including the two refusals below and an exception from a
  // component.
  struct Progresso {
    TProgressBar *barra;
    ~Progresso() { barra->SetVisible(false); }
  } progresso{ProgressBar1};
  redtResultado->Clear();
  // The keys come from the dialog's memo, one per line. With the line break that closes the text,
  // three keys split into four items, the last empty: the maximum becomes 3 and the loop skips the
  // blank.
  const QStringList linhas = Dialogo->Memo1->Lines()->Text().split('\n');
  ProgressBar1->SetMax(int(linhas.size()) - 1);
  ProgressBar1->SetVisible(true);
  AdicionaMensagem("", clPurple);
  const int empresa = int(EmpresaSelecionada());
  const int item = Dialogo->ComboBox1->ItemIndex();
  // An NF-e run keeps only the first four items.
  const int evento = Especie == "CTE" ? item : std::clamp(item, int(emCiencia), int(emNaoRealizada));
  // This code, not the item's position, picks the branches below and is stored in the history,
  // where the list's colour rules read it back: 2 leads to the manifested colour, 1 to the
  // confirmed one.
  const QString codigo = EventosEnviados[evento].codigo;
  // The event's hour is the company's clock; an offset typed for another zone would send
  // it shifted, so it is refused rather than converted.
  const QString fuso = Dialogo->edFuso->Text().trimmed();
  if (fuso != CurrentUtcOffset()) {
    AdicionaMensagem("O fuso " + fuso + " não é o da empresa (" + CurrentUtcOffset() +
                         "): o evento é enviado com a data e a hora da empresa, no fuso dela.",
                     clRed);
    return;
  }
  // Only code 4 has its text measured, after trimming: 14 characters are refused and 15 pass. As
  // with the time zone, the check comes before the loop, so a refusal means that no key has been
  // sent.
  const int justificativa = int(Dialogo->Memo2->Lines()->Text().trimmed().size());
  if (codigo == "4" && (justificativa < 15 || justificativa > 255)) {
    AdicionaMensagem("A justificativa da Operação não realizada deve ter de 15 a 255 caracteres!", clRed);
    return;
  }
  // the event is recorded after each accepted key: a later failure loses none of them
  const auto registra = [](const QString &chave, const QString &codigoEvento, const QString &retorno) {
    auto q = NovaConsulta("INSERT INTO KOVRA_NFE.HISTORICO_MANIFESTO (CHAVE_ACESSO, DATA_EVENTO, CODIGO_EVENTO,\n"
                          "  JUSTIFICATIVA, USUARIO, WEBSERVICE_RETORNO)\n"
                          "VALUES (:CHAVE, SYSDATE, :EVENTO, NULL, USER, :RETORNO)");
    q->ParamByName("CHAVE")->SetAsString(chave);
    q->ParamByName("EVENTO")->SetAsString(codigoEvento);
    // The whole reply is kept because ProtocoloDesacordo later takes from it the protocol needed
    // to cancel a disagreement.
    q->ParamByName("RETORNO")->SetAsString(retorno);
    q->ExecSQL();
  };
  for (int i = 0; i < linhas.size(); ++i) {
    const QString chave = linhas[i].trimmed();
    if (chave.isEmpty()) continue;
    ProgressBar1->SetPosition(i);
    TRetornoManager retorno;
    QString resposta;
    QStringList aceitos;
    if (Especie == "NFE") {
      // The text goes only with codes 3 and 4; for the other NF-e events an empty one is sent,
      // even if the memo has content.
      const bool justifica = codigo == "3" || codigo == "4";
      AdicionaMensagem("Chave: " + chave, clBlack);
      AdicionaMensagem("Enviando MDe a Sefaz...", clBlue);
      std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(empresa);
      resposta = nfe->EnviarManifestacaoDestinatario(chave, EventosEnviados[evento].tipoEvento,
                                                     justifica ? Dialogo->Memo2->Lines()->Text() : QString(),
                                                     DataHoraEventoSefaz(fuso), 1, fuso);
      // the authority answers the lot (128) around the event's own status
      LeRetornoEventoSefaz(resposta, retorno);
      // 135 is an event registered now and 573 one the authority already had. Accepting the repeat
      // lets the history catch up when the event was sent before but not recorded here.
      aceitos = {"135", "573"};
    } else if (codigo == "X") {
      std::unique_ptr<TspdCTe> cte = CriaComponenteCTe(empresa);
      resposta = cte->EnviarDesacordo(chave, Dialogo->Memo2->Lines()->Text(), DataHoraEventoSefaz(fuso), 1, fuso);
      LeRetornoEventoCTe(resposta, retorno);
      aceitos = {"135", "631"};
    } else {
      // The cancellation must quote the protocol of the disagreement. A key without one is
      // reported and skipped, and the remaining keys are still sent.
      const QString protocolo = ProtocoloDesacordo(chave);
      if (protocolo.isEmpty()) {
        AdicionaMensagem("Manifesto da Chave " + chave +
                             " - o protocolo do Desacordo não consta no histórico de manifesto!",
                         clRed);
        continue;
      }
      std::unique_ptr<TspdCTe> cte = CriaComponenteCTe(empresa);
      resposta = cte->CancelarDesacordo(chave, protocolo, DataHoraEventoSefaz(fuso), 1, fuso);
      LeRetornoEventoCTe(resposta, retorno);
      // No repeat is accepted here, unlike the other two branches: only a cancellation registered
      // by this call is recorded.
      aceitos = {"135"};
    }
    const QString texto = "Manifesto da Chave " + chave + " - " + retorno.descricaoSituacao + "!";
    if (aceitos.contains(retorno.situacao)) {
      registra(chave, codigo, resposta);
      AdicionaMensagem(texto, clGreen);
    } else {
      // A refused key leaves no history and does not stop the run; the next one is still tried.
      AdicionaMensagem(texto, clRed);
    }
  }
}

void TF_Nota_Entrada_Novo::IgnoraImportacao(int Valor, const QString &Pergunta) {
  if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
  if (MessageDlg(Pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  auto q = NovaConsulta("UPDATE KOVRA_FIS.MDE_CONSULTARETORNO SET IGNORAR_IMPORTACAO = :VALOR\n"
                        " WHERE ID_MDECONSULTARETORNO = :ID");
  q->ParamByName("VALOR")->SetAsInteger(Valor);
  q->ParamByName("ID")->SetAsFloat(Q_ImportaXML->FieldByName("ID_MDECONSULTARETORNO")->AsFloat());
  q->ExecSQL();
  // The row no longer matches the IGNORAR_IMPORTACAO value the list is filtered by, so the reload
  // takes it out of the list on screen.
  CarregaImportaXML();
}

void TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick(TComponent *) {
  IgnoraImportacao(1, "Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?");
}

void TF_Nota_Entrada_Novo::btnDesfazerIgnorarImportacaoClick(TComponent *) {
  IgnoraImportacao(0, "Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?");
}

void TF_Nota_Entrada_Novo::btnExportaExcelClick(TComponent *) {
  if (Q_ImportaXML->Active() && !Q_ImportaXML->IsEmpty()) ExportaGridExcel(grd_ImportacaoXml);
}

void TF_Nota_Entrada_Novo::btnImportarManualClick(TComponent *) {
  if (EmpresaSelecionada() == 0) RecusaTodas();
  redtResultado->Clear();
  if (dlgOpenXML->Execute()) {
    // Read once and shared by all the chosen files. Each file is then stored in its own
    // transaction, so those already imported remain if a later one raises.
    const TSupplierDocumentSettings ajustes = CriaComponenteNFe(int(EmpresaSelecionada()))->DocumentosFornecedores();
    for (const QString &arquivo : dlgOpenXML->Files()) ImportaArquivoManual(arquivo, ajustes);
  }
  // Also reached when the dialog is cancelled. The log is kept because it holds the result of each
  // file.
  CarregaImportaXML(true);
}

// The refusals run before anything is written: unreadable file, document the reader rejects, key
// that already has an invoice, taker other than the selected company, XML already stored. Each one
// returns with its red line, so the caller goes on with the next file.
void TF_Nota_Entrada_Novo::ImportaArquivoManual(const QString &Arquivo, const TSupplierDocumentSettings &Ajustes) {
  const QString nome = QFileInfo(Arquivo).fileName();
  QFile f(Arquivo);
  if (!f.open(QIODevice::ReadOnly)) {
    AdicionaMensagem("Arquivo \"" + nome + "\": não foi possível ler o arquivo.", clRed);
    return;
  }
  // a file bigger than any document is refused without reading it whole
  const QByteArray texto = f.read(TSupplierDocument::MaxSize + 1);
  // Optional because the document can be built only inside the try, while the rest of the method
  // needs it outside.
  std::optional<TSupplierDocument> documento;
  try {
    documento = TSupplierDocument::Load(texto, nome, Ajustes);
  } catch (const ESupplierDocumentError &e) {
    AdicionaMensagem(e.Text(), clRed);
    return;
  }
  const TSupplierDocument &d = *documento;
  const bool cte = d.Kind() == sdCTe;
  const QString chave = d.Key();
  const auto valor = [&d](const char *campo) { return d.Value(campo).Text(); };
  if (!RetornaCampo("KOVRA_MAT.NOTA_ENTRADA", "1", "CHAVE_ACESSO_NFE", "", chave).isNull()) {
    AdicionaMensagem("Não é permitido importar a chave " + chave + ", pois já possui uma nota de entrada", clRed);
    return;
  }
  // In a CT-e the company must be the taker of the freight, in an NF-e the recipient. The
  // company's number is reduced to digits before the comparison, so 11.222.333/0001-81 matches
  // 11222333000181 in the document.
  const QString tomador = cte ? d.Taker().Value("CNPJ").Text() : valor("dest.CNPJ");
  const QString empresa =
      RetornaCampo("KOVRA_FIS.EMPRESA", "KOVRA.SO_NUMERO(CGC)", "CODIGO_EMPRESA", "", EmpresaSelecionada()).toString();
  if (tomador != empresa) {
    AdicionaMensagem("Não é permitido importar a chave " + chave + " Tomador diferente da empresa selecionada", clRed);
    return;
  }
  const QString jaBaixada = " já possui download";
  if (!RetornaCampo("KOVRA_FIS.MDE_XMLNFE", "1", "CHAVE", "", chave).isNull()) {
    AdicionaMensagem("Não é permitido importar a chave " + chave + jaBaixada, clRed);
    return;
  }
  if (!d.SchemaChecked()) AdicionaMensagem("Arquivo \"" + nome + "\": layout sem validação de esquema", clBlack);
  // the list row of the company's head office, and the XML beside it, or neither
  TDatabase *banco = Q_ImportaXML->Database();
  bool novaLinha = false;
  banco->StartTransaction();
  try {
    const auto consulta = [](const QString &sql) { return NovaConsulta(sql); };
    // The row belongs to the lowest company code among those with the same tax number. If
    // companies 3 and 7 share one and 7 is selected, the row is sought, and if need be created,
    // under 3; the list of 7 still shows it because it filters by the number.
    auto linha = consulta("SELECT M.ID_MDECONSULTARETORNO FROM KOVRA_FIS.MDE_CONSULTARETORNO M\n"
                          " WHERE M.CHAVE = :CHAVE AND M.CODIGO_EMPRESA = (SELECT MIN(E.CODIGO_EMPRESA)\n"
                          "   FROM KOVRA_FIS.EMPRESA E WHERE E.CGC = (SELECT CGC FROM KOVRA_FIS.EMPRESA\n"
                          "   WHERE CODIGO_EMPRESA = :EMPRESA))");
    linha->ParamByName("CHAVE")->SetAsString(chave);
    linha->ParamByName("EMPRESA")->SetAsFloat(EmpresaSelecionada());
    linha->Open();
    // Zero stands for no row yet. An existing row, already listed without its XML, is reused, and
    // novaLinha picks the closing message.
    double id = linha->IsEmpty() ? 0 : linha->FieldByName("ID_MDECONSULTARETORNO")->AsFloat();
    novaLinha = id == 0;
    if (novaLinha) {
      id = RetornaProximoSequencial("KOVRA_FIS.SQ_MDECONSULTARETORNO");
      // The row starts with its flags at N and is marked as downloaded by the UPDATE further down,
      // which new and existing rows share. MIN without grouping yields exactly one row, so the
      // INSERT cannot create two.
      auto insere = consulta(
          "INSERT INTO KOVRA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU, HANDLE, CHAVE,\n"
          "  DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE,\n"
          "  CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, XML_EXPORTADO, ARQUIVO_XML_INVALIDO, DATA_HORA_CRIACAO,\n"
          "  WEBSERVICE_RETORNO, CHAVE_IMPORTADAMANUAL, IGNORAR_IMPORTACAO, ORIGEM_XML)\n"
          "SELECT :ID, MIN(E.CODIGO_EMPRESA), 99999, 99999, :CHAVE, :DHEMI, :TIPO, :SERIE, :NNF, 'AUTORIZADA',\n"
          "  :VALOR, :CNPJ, :NOME, 'N', 'N', 'N', 0, SYSDATE, 'Importaçao Manual', 'N', 0, 'M'\n"
          "  FROM KOVRA_FIS.EMPRESA E WHERE E.CGC = (SELECT CGC FROM KOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA)");
      insere->ParamByName("ID")->SetAsFloat(id);
      insere->ParamByName("CHAVE")->SetAsString(chave);
      // The document's time carries its own offset and is converted to this machine's local time
      // before it is stored.
      insere->ParamByName("DHEMI")->SetAsDateTime(d.Value("ide.dhEmi").DateTime().toLocalTime());
      insere->ParamByName("TIPO")->SetAsString(cte ? "CTE" : "NFE");
      insere->ParamByName("SERIE")->SetAsString(valor("ide.serie"));
      insere->ParamByName("NNF")->SetAsFloat(d.Value(cte ? "ide.nCT" : "ide.nNF").Number());
      insere->ParamByName("VALOR")->SetAsFloat(d.Value(cte ? "vPrest.vTPrest" : "total.vNF").Number());
      insere->ParamByName("CNPJ")->SetAsString(valor("emit.CNPJ"));
      insere->ParamByName("NOME")->SetAsString(valor("emit.xNome"));
      insere->ParamByName("EMPRESA")->SetAsFloat(EmpresaSelecionada());
      insere->ExecSQL();
    }
    auto xml = consulta("INSERT INTO KOVRA_FIS.MDE_XMLNFE (ID_XMLNFE, CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA,\n"
                        "  ARQUIVO_XML) VALUES (:ID, :CHAVE, :LINHA, :TIPO, :XML)");
    xml->ParamByName("ID")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIS.SQ_XMLNFE"));
    xml->ParamByName("CHAVE")->SetAsString(chave);
    xml->ParamByName("LINHA")->SetAsFloat(id);
    xml->ParamByName("TIPO")->SetAsString(cte ? "CTE" : "NFE");
    xml->ParamByName("XML")->SetAsString(QString::fromUtf8(d.Text()));
    xml->ExecSQL();
    // Besides the download flags, this sets the origin to M, which gives the row the manual
    // colour, and clears the ignore mark, so a document the clerk had ignored comes back to the
    // normal list.
    auto marca = consulta("UPDATE KOVRA_FIS.MDE_CONSULTARETORNO SET CIENCIAOPERACAO_CONFIRMADA = 'S',\n"
                          "  XML_DOWNLOAD = 'S', XML_EXPORTADO = 'S', ARQUIVO_XML_INVALIDO = 0, ORIGEM_XML = 'M',\n"
                          "  IGNORAR_IMPORTACAO = 0 WHERE ID_MDECONSULTARETORNO = :ID");
    marca->ParamByName("ID")->SetAsFloat(id);
    marca->ExecSQL();
    banco->Commit();
  } catch (const EDatabaseError &e) {
    // The rollback must come before the lookup below: this session would otherwise see its own
    // uncommitted XML row and blame another one for it.
    banco->Rollback();
    // another session stored the key's XML meanwhile
    if (!RetornaCampo("KOVRA_FIS.MDE_XMLNFE", "1", "CHAVE", "", chave).isNull()) {
      AdicionaMensagem("Não é permitido importar a chave " + chave + jaBaixada, clRed);
      return;
    }
    throw;
  } catch (...) {
    // Errors of other kinds, such as one raised while reading a value of the document, must also
    // end the transaction before going up.
    banco->Rollback();
    throw;
  }
  AdicionaMensagem(novaLinha ? "Importada a chave " + chave + "com sucesso"
                             : "Importada a chave " + chave + " com retorno DFe com sucesso",
                   clGreen);
}

namespace {

// The docZip elements of a distribution reply: their schema and content, in order; with an NSU,
// only the one of that NSU.
std::vector<std::pair<QString, QByteArray>> DocZips(const QString &Resposta, qint64 NSU = 0) {
  std::vector<std::pair<QString, QByteArray>> docs;
  const TSupplierXML xml = TSupplierXML::Load(Resposta.toUtf8());
  // The NSU is compared as a number, so an attribute written as 000000000012345 matches 12345. The
  // content is returned as it came, still packed; unpacking is left to the caller.
  for (const TSupplierXMLNode &z : xml.Root().Nodes("//docZip"))
    if (NSU == 0 || z.Text("@NSU").toLongLong() == NSU) docs.emplace_back(z.Text("@schema"), z.Text().toLatin1());
  return docs;
}

}  // namespace

bool DocumentoCanceladoSefaz(int Empresa, const QString &Chave, bool CTe) {
  TRetornoManager retorno;
  if (CTe) {
    LeRetornoConsultaNFe(CriaComponenteCTe(Empresa)->ConsultarCT(Chave), retorno);
  } else {
    std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(Empresa);
    const QString resposta = nfe->ConsultarDistribuicaoDFeChave(nfe->UF(), nfe->CNPJ(), Chave);
    const auto docs = DocZips(resposta);
    // The last document is still compressed and has to be unpacked before its status can be read.
    LeRetornoConsultaNFe(docs.empty() ? resposta : nfe->DescompactarXMLZip(QString::fromLatin1(docs.back().second)),
                         retorno);
  }
  // The decision rests on the status alone: 101 gives true and 100 gives false. A status outside
  // this list counts as not cancelled.
  static const QStringList cancelada = {"653", "101", "135", "151", "2", "3"};
  return cancelada.contains(retorno.situacao);
}

namespace {

// Sets goes into the statement as it stands, so pass fixed text there and never a value from
// outside. A non-null Retorno is bound to :RETORNO, so Sets must then contain that parameter; with
// a null one it must not.
void AtualizaLinhaMde(double Id, const QString &Sets, const QString &Retorno = {}) {
  auto q = NovaConsulta("UPDATE KOVRA_FIS.MDE_CONSULTARETORNO SET " + Sets + " WHERE ID_MDECONSULTARETORNO = :ID");
  q->ParamByName("ID")->SetAsFloat(Id);
  if (!Retorno.isNull()) q->ParamByName("RETORNO")->SetAsString(Retorno);
  q->ExecSQL();
}

// With SoVazio only rows without content go: NVL turns null into a blank, and Oracle's TRIM turns
// blanks back into null. Without it the key loses its stored XML whatever it holds.
void ApagaXmlVazio(const QString &Chave, bool SoVazio) {
  auto q = NovaConsulta(QString("DELETE FROM KOVRA_FIS.MDE_XMLNFE WHERE CHAVE = :CHAVE") +
                        (SoVazio ? " AND TRIM(NVL(ARQUIVO_XML, ' ')) IS NULL" : ""));
  q->ParamByName("CHAVE")->SetAsString(Chave);
  q->ExecSQL();
}

}  // namespace

void TF_Nota_Entrada_Novo::btnForcarDownloadXMLClick(TComponent *) {
  if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
  const QString chave = Q_ImportaXML->FieldByName("CHAVE")->AsString();
  const QString especie = Q_ImportaXML->FieldByName("ESPECIE")->AsString();
  const double id = Q_ImportaXML->FieldByName("ID_MDECONSULTARETORNO")->AsFloat();
  // A blank row left for the key would otherwise stay beside the XML about to be stored. A row
  // with content is not touched.
  ApagaXmlVazio(chave, true);
  const bool cte = especie == "CTE";
  if (!cte && especie != "NFE") return CarregaImportaXML(true);
  const int empresa = int(EmpresaSelecionada());
  // These two decide the reload at the end: resumo suppresses it, falhou makes it keep the log.
  // The result for the caller travels in bAbortaImportacao, which is set here but not cleared, so
  // b_importa_notaClick clears it beforehand.
  bool resumo = false, falhou = false;
  const qint64 nsu = qint64(Q_ImportaXML->FieldByName("NSU")->AsFloat());
  try {
    QString resposta, cnpj;
    TSupplierDocumentSettings ajustes;
    AdicionaMensagem(cte ? "Executando download da CTe." : "Executando download da NFe.", clBlack);
    if (cte) {
      std::unique_ptr<TspdCTe> c = CriaComponenteCTe(empresa);
      ajustes = c->DocumentosFornecedores();
      // The CT-e service hands out what comes after the number given, so the one before is sent:
      // for NSU 500 the question is made from 499, and DocZips then picks 500 out of the reply.
      // The NF-e service is asked by key and needs no such step.
      const QString anterior = QString::number(nsu - 1);
      resposta = c->ConsultarDistribuicaoDFe(c->UF(), c->CNPJ(), anterior);
    } else {
      std::unique_ptr<TspdNFe> n = CriaComponenteNFe(empresa);
      ajustes = n->DocumentosFornecedores();
      resposta = n->ConsultarDistribuicaoDFeChave(n->UF(), n->CNPJ(), chave);
    }
    TRetornoManager retorno;
    LeRetornoConsultaNFe(resposta, retorno);
    // what follows the CT-e's NSU may hold other documents: only its own is taken
    const auto docs = DocZips(resposta, cte ? nsu : 0);
    const QString schema = docs.empty() ? QString() : docs.back().first;
    // 138 means that documents were found, but the one found may be just the summary; the schema
    // name tells whether the full processed document came.
    if (retorno.situacao == "138" && schema.contains(cte ? "procCTe" : "procNFe")) {
      // the document is checked like any supplier's file before it is kept
      const TSupplierDocument d = TSupplierDocument::FromDocZip(docs.back().second, chave, ajustes);
      // Thrown before the transaction begins, so a document of another key is not stored; the
      // handler below turns the error into a red line and stops the generation.
      if (d.Key() != chave) throw ESupplierDocumentError(chave, "o documento baixado é de outra chave (" + d.Key() + ")");
      TDatabase *banco = Q_ImportaXML->Database();
      // The XML and the flags of its list row are written together or not at all; otherwise the
      // list could show as downloaded a document that is not there.
      banco->StartTransaction();
      try {
        auto xml = NovaConsulta("INSERT INTO KOVRA_FIS.MDE_XMLNFE (ID_XMLNFE, CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA,\n"
                                "  ARQUIVO_XML) VALUES (KOVRA_FIS.SQ_XMLNFE.NEXTVAL, :CHAVE, :LINHA, :TIPO, :XML)");
        xml->ParamByName("CHAVE")->SetAsString(chave);
        xml->ParamByName("LINHA")->SetAsFloat(id);
        xml->ParamByName("TIPO")->SetAsString(especie);
        xml->ParamByName("XML")->SetAsString(QString::fromUtf8(d.Text()));
        xml->ExecSQL();
        // The text and the value must agree: the NF-e adds :RETORNO and passes its text, while the
        // CT-e passes a null string so that no parameter is bound and its stored reply stays as it
        // was.
        AtualizaLinhaMde(id, QString("CIENCIAOPERACAO_CONFIRMADA = 'S', XML_DOWNLOAD = 'S', XML_EXPORTADO = 'S'") +
                                 (cte ? "" : ", WEBSERVICE_RETORNO = :RETORNO"),
                         cte ? QString() : "Download NFe gerado a partir da importação");
        banco->Commit();
      } catch (...) {
        banco->Rollback();
        throw;
      }
      AdicionaMensagem(cte ? "Download da CTe concluído." : "Download da NFe concluído.", clGreen);
    } else if (schema.contains(cte ? "resCTe" : "resNFe")) {
      AdicionaMensagem("Xml completo ainda não disponível, caso a chave não possua um manifesto de ciência execute-o "
                       "novamente e aguarde até a Sefaz disponibilizar o arquivo completo.",
                       clBlue);
      // The summary is not kept as XML: what is stored for the key is removed and the flags return
      // to N, so a later run tries the download again.
      ApagaXmlVazio(chave, false);
      AtualizaLinhaMde(id, "CIENCIAOPERACAO_CONFIRMADA = 'N', XML_DOWNLOAD = 'N', XML_EXPORTADO = 'N', "
                           "WEBSERVICE_RETORNO = 'XML Resumo'");
      bAbortaImportacao = resumo = true;
    } else if (cte) {
      AdicionaMensagem("Falha no download do CTe " + chave + ": " +
                           (docs.empty() && retorno.situacao == "138" ? "o documento do NSU " + QString::number(nsu) +
                                                                            " não veio na resposta da Sefaz"
                                                                      : retorno.situacao + " - " + retorno.descricaoSituacao),
                       clRed);
      bAbortaImportacao = falhou = true;
    }
  } catch (const ESupplierDocumentError &e) {
    AdicionaMensagem(e.Text(), clRed);
    // The refused document is treated like a summary: the generation stops and the list is not
    // reloaded, which leaves the reason on screen.
    bAbortaImportacao = resumo = true;
  } catch (const Exception &e) {
    if (!cte) {
      AdicionaMensagem("Indisponibilidade na consulta com a Sefaz, aguarde e tente novamente mais tarde.", clRed);
      throw;
    }
    // the CT-e's cause is named and stays on screen while the list is read again; no generation follows
    AdicionaMensagem("Falha no download do CTe " + chave + ": " + e.Message(), clRed);
    bAbortaImportacao = falhou = true;
  }
  // A download that went through reloads with a clean log, a CT-e failure reloads and keeps its
  // lines.
  if (!resumo) CarregaImportaXML(falhou);
  // The reload moves the cursor, and the caller still expects to stand on this document.
  Q_ImportaXML->Locate("CHAVE", chave);
}

void TF_Nota_Entrada_Novo::btnDadosXmlClick(TComponent *) {
  // Created on the first click and reused by later ones, so it may still hold what the previous
  // use left in it.
  if (!F_Dados_XML_Novo) F_Dados_XML_Novo = CreateForm<TF_Dados_XML_Novo>(this);
  F_Dados_XML_Novo->ImportaXML(btnDadosXml, EmpresaSelecionada());
}

// Takes one document through four steps: the authority's situation, the download when the XML is
// missing, the check of its manifest event, and the mapping. Each later step runs only while
// bAbortaImportacao is false, so the first refusal ends the work but still reaches the reload at
// the end.
void TF_Nota_Entrada_Novo::b_importa_notaClick(TComponent *) {
  if (!Q_ImportaXML->Active()) return;
  const int autorizadas = ContaSelecionadasAutorizadas();
  if (autorizadas == 0) {
    AdicionaMensagem("Nenhuma nota foi selecionada para gerar a entrada!", clRed);
    return;
  }
  if (autorizadas > 1) {
    AdicionaMensagem("Não é permitido selecionar mais que 1 nota simultaneamente!", clRed);
    MessageDlg("Não é permitido selecionar mais que 1 nota simultaneamente!", mtWarning, {mbOK});
    return;
  }
  // what the session left pending is kept before the run, whose writes must not wait on it
  if (TDatabase *banco = Q_ImportaXML->Database(); banco->InTransaction()) banco->Commit();
  redtResultado->Clear();
  const TcxGridDataController *dados = view_ImportacaoXml->DataController();
  const auto coluna = [this](const char *campo) { return view_ImportacaoXml->ColumnByFieldName(campo)->Index(); };
  QString chave;
  // The count above guarantees one authorised tick. Ticked rows in other situations do not block
  // the run; they are passed over here.
  for (int i = 0; i < dados->RecordCount() && chave.isEmpty(); ++i)
    if (dados->Values(i, coluna("CHECK")).toString() == "1" && dados->Values(i, coluna("SITUACAO")).toString() == "AUTORIZADA")
      chave = dados->Values(i, coluna("CHAVE")).toString();
  // The ticked row need not be the focused one. The reads below and the download both work on the
  // current record, so the cursor has to be brought to the key first.
  Q_ImportaXML->Locate("CHAVE", chave);
  bAbortaImportacao = false;
  // Copied now because the download may reload the query, which also brings all ticks back to 0;
  // the steps after it use these copies.
  const QString especie = Q_ImportaXML->FieldByName("ESPECIE")->AsString();
  const QString evento = Q_ImportaXML->FieldByName("EVENTO")->AsString();
  const bool comXml = Q_ImportaXML->FieldByName("XML")->AsString() == "Sim";
  const double id = Q_ImportaXML->FieldByName("ID_MDECONSULTARETORNO")->AsFloat();
  const bool cte = especie == "CTE";
  const int empresa = int(EmpresaSelecionada());
  AdicionaMensagem(cte ? "Consultando situação do CTe na Sefaz." : "Consultando situação da NFe na Sefaz.", clBlack);
  if (DocumentoCanceladoSefaz(empresa, chave, cte)) {
    // The new situation makes the list strike the row out, and it no longer counts among the
    // authorised ones.
    AtualizaLinhaMde(id, "SITUACAO_NFE = 'CANCELADA'");
    AdicionaMensagem(cte ? "Esse CTe foi cancelado na SEFAZ! Chave de acesso: " + chave
                         : "Essa NFe foi cancelada na SEFAZ! Chave de acesso: " + chave,
                     clRed);
    bAbortaImportacao = true;
  }
  // The list's XML column alone is not enough: the stored row may be absent or blank. The query
  // asks only whether there is content, so the document itself is not fetched for the test.
  auto arquivo = NovaConsulta("SELECT CASE WHEN TRIM(NVL(ARQUIVO_XML, ' ')) IS NULL THEN 'N' ELSE 'S' END TEM_ARQUIVO\n"
                              "  FROM KOVRA_FIS.MDE_XMLNFE WHERE CHAVE = :CHAVE");
  arquivo->ParamByName("CHAVE")->SetAsString(chave);
  arquivo->Open();
  if (!bAbortaImportacao && (!comXml || arquivo->IsEmpty() || arquivo->FieldByName("TEM_ARQUIVO")->AsString() == "N")) {
    AdicionaMensagem("Buscando xml pendente de importação.", clBlack);
    // Called directly, so it has finished, and may have set bAbortaImportacao, before the next
    // test.
    btnForcarDownloadXMLClick(b_importa_nota);
  }
  // The event is the one read before the download, as the newest in the history. Codes 3 and DO, 4
  // and OR, and X mean that the company disowned the operation or disputed it, so no invoice may
  // come from it.
  static const QStringList semOperacao = {"3", "4", "DO", "OR", "X"};
  if (!bAbortaImportacao && semOperacao.contains(evento)) {
    AdicionaMensagem("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", "
                     "\"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: " + chave,
                     clRed);
    bAbortaImportacao = true;
  }
  if (!bAbortaImportacao) {
    // A refusal in there ends in Abort, which leaves this method at once: the list is not reloaded
    // and the red lines stay.
    GeraNotaEntradaXML(empresa, chave, especie);
    bAbortaImportacao = false;
  }
  // After a stop the log is kept so that the reason can be read; after a finished import it is
  // cleared.
  CarregaImportaXML(bAbortaImportacao);
}

TSupplierDocument TF_Nota_Entrada_Novo::CarregaMapeamentoCTe(double CodigoEmpresa, const QString &Texto,
                                                              const QString &Chave, const QString &Especie) {
  std::optional<TSupplierDocument> documento;
  try {
    documento = TSupplierDocument::Load(Texto.toUtf8(), Chave,
                                        CriaComponenteNFe(int(CodigoEmpresa))->DocumentosFornecedores());
  } catch (const ESupplierDocumentError &e) {
    // The reader's cause is passed on as an ordinary exception, so callers need to handle one kind
    // only. A cause that mentions GTVe goes on to the marking below.
    if (!e.Cause().contains("GTVe")) throw Exception(e.Cause());
    // a GTVe comes out of the list instead of into an invoice; the refusal says so (an abort
    // would reach the row's log as "Operation aborted")
    auto q = NovaConsulta("UPDATE KOVRA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = 'GTVe', ARQUIVO_XML_INVALIDO = 1,\n"
                          "  IGNORAR_IMPORTACAO = 1 WHERE CHAVE = :CHAVE");
    // The update goes by key, so each list row of the key is marked. With the ignore flag at 1 the
    // document leaves the normal list and shows only among the ignored ones.
    q->ParamByName("CHAVE")->SetAsString(Chave);
    q->ExecSQL();
    throw Exception("Tipo GTVe! Chave de Acesso Removida da Listagem, Clique no botão Localizar para atualizar");
  }
  const bool cte = documento->Kind() == sdCTe;
  // The message names what was expected: a CT-e file under a row of species NFE reads "não é um
  // NF-e".
  if (cte != (Especie == "CTE")) throw Exception("O arquivo não é um " + QString(cte ? "NF-e" : "CT-e") + ".");
  // A CT-e passes with 4.00 or 3.00 and an NF-e with 4.00 alone, so an NF-e of layout 3.10 is
  // refused although the reader could load it.
  const QString versao = documento->Layout();
  if (cte ? versao != "4.00" && versao != "3.00" : versao != "4.00")
    throw Exception(cte ? "Versão de XML não suportada! Apenas permitidas as versões 4.00 e 3.00 do layout do CTe!"
                        : "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!");
  return std::move(*documento);
}

void TF_Nota_Entrada_Novo::GeraNotaEntradaXML(double CodigoEmpresa, const QString &Chave, const QString &Especie) {
  const QString chave = Chave.trimmed();
  // Writes its lines in red and leaves by a silent exception, so it does not return and the code
  // after each call can take the refused case as excluded.
  const auto recusa = [&](const QStringList &linhas) {
    for (const QString &l : linhas) AdicionaMensagem(l, clRed);
    Abort();
  };
  const QString erro = " - Chave de Acesso: " + chave;
  // Opened again for this company because the NF-e branch reads the state from it.
  AbreParametrosEDoc();
  const QVariant texto = RetornaCampo("KOVRA_FIS.MDE_XMLNFE", "ARQUIVO_XML", "CHAVE", "", chave);
  if (texto.isNull()) recusa({"Erro ao importar XML: o XML do documento não foi baixado" + erro});
  std::optional<TSupplierDocument> documento;
  try {
    documento.emplace(CarregaMapeamentoCTe(CodigoEmpresa, texto.toString(), chave, Especie));
  } catch (const Exception &e) {
    // Whatever the check raises becomes a line of the log with the key, instead of an error box.
    recusa({"Erro ao importar XML: " + e.Message() + erro});
  }
  const TSupplierDocument &d = *documento;
  const bool cte = d.Kind() == sdCTe;
  TEntregaMapeamento entrega;
  entrega.CodigoEmpresa = CodigoEmpresa;
  entrega.nChaveAcesso = chave;
  entrega.nEspecie = Especie;
  // The handover keeps a pointer to the local document, so the document must stay alive and
  // unmoved until EntregaMapeamento returns.
  entrega.Documento = &d;
  // These checks are made for an NF-e alone; a CT-e is handed over without state or supplier code.
  if (!cte) {
    entrega.UfEmpresa = Q_ParametrosEDoc->FieldByName("UF")->AsString();
    // Looked up again at this point because the list may be older than the invoice: one entered
    // since the last load would still show its document as pending.
    if (const auto nota = NotaEntradaComChave(CodigoEmpresa, chave))
      recusa({"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: " +
              nota->Numero + "\nData de Entrada: " + nota->Entrada.toString("dd/MM/yyyy") + "\nChave de Acesso: " +
              chave});
    // Zero means that no supplier has the issuer's number; the import stops and tells the clerk
    // which number to register.
    entrega.codigo_fornecedor = FornecedorDoCnpj(d.Value("emit.CNPJ").Text());
    if (entrega.codigo_fornecedor == 0)
      recusa({"Fornecedor não cadastrado! Chave de Acesso: " + chave + "\n(cadastre o fornecedor de CNPJ " +
              d.Value("emit.CNPJ").Text() + " em Cadastros › Fornecedores)"});
  }
  EntregaMapeamento(gmV3, entrega);
}
