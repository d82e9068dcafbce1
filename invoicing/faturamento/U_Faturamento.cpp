// The invoicing screen: layout, start-up, company, billing-date panel and the
// searches.
#include "U_Faturamento.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "Biblioteca.h"
#include "C_FormKit.h"
#include "ModuleExport.h"
#include "Recusa.h"
#include "U_Datamodule_Library.h"
#include "U_DocumentosInconsistentes.h"
#include "U_Faturamento_Impressao_Parametros.h"
#include "U_Faturamento_SQL.h"
#include "U_KOVRA.h"
#include "U_KOVRA_Consultas.h"
#include "U_Utils.h"
#include "U_Nota_Faturada.h"

#include <QRegularExpression>

// Set by executa_faturamento before the form is shown and cleared by the destructor. The
// drill-down dialog reaches the screen's controls through it, so it has to be valid while that
// dialog is open.
TF_Faturamento *F_Faturamento = nullptr;

// Bloco needs its parameters bound before the call. It runs before this function returns, so the
// lambda may hold the bare pointer; a failure comes out worded by EtapaRomaniero's rule for the
// given action and load list.
void ExecutaPacoteRomaneio(TQuery *Bloco, const QString &Acao, double Romaneio) {
  EtapaRomaneio(Acao, Romaneio, [Bloco] { Bloco->ExecSQL(); });
}

// Runs one step for a load list and turns a failure into a sentence naming the action and the
// number. The number goes through qint64 because QString::number would print a double such as
// 1234567 as 1.23457e+06.
void EtapaRomaneio(const QString &Acao, double Romaneio, const std::function<void()> &Etapa) {
  try {
    Etapa();
  } catch (const EAbort &) {
    // EAbort is the silent exception: wrapped in an Exception, a cancelled step would show up as
    // an error message.
    throw;
  } catch (const std::exception &e) {
    // a routine's own refusal is written for the clerk: its application-error codes are not shown
    static const QRegularExpression codigos("^(ORA-20\\d{3}: )+");
    // The pattern is anchored and repeats, so nested prefixes go together: "ORA-20001: ORA-20001:
    // Pedido bloqueado" becomes "Pedido bloqueado". Codes outside the 20000 to 20999 range, such
    // as ORA-00001, stay in the text.
    throw Exception("Não foi possível " + Acao + " Romaneio " + QString::number(qint64(Romaneio)) + ": " +
                    QString::fromUtf8(e.what()).remove(codigos));
  }
}

std::unique_ptr<TQuery> ConsultaFaturamento(const QString &Texto) { return NovaConsulta(Texto); }

void RecusaFaturamento(const QString &Mensagem, TMsgDlgType Tipo) { Recusa(Mensagem, Tipo); }

namespace {

// The position in this list is the item number that IntervaloDoPeriodo switches on, and both
// period combos use it. Moving an entry means changing the cases, PeriodoPersonalizado and the
// literal 6 in the drill-down dialog as well.
const QStringList Periodos = {"Hoje",     "Ontem",       "Esta Semana",          "Semana Passada",
                              "Este Mês", "Mês Passado", "Periodo Personalizado"};
const int PeriodoPersonalizado = 6;

// Qt counts Monday as 1 and Sunday as 7, so a Wednesday goes back 2 days, a Sunday goes back 6 and
// a Monday stays where it is.
QDate SegundaDaSemana(const QDate &d) { return d.addDays(1 - d.dayOfWeek()); }

// The dates of a period item counted from the server's date.
std::pair<QDate, QDate> IntervaloDoPeriodo(int item, const QDate &hoje) {
  // Month arithmetic starts from the first day, which exists in every month, so adding or
  // subtracting months never has to shorten the day.
  const QDate mes = QDate(hoje.year(), hoje.month(), 1);
  switch (item) {
    case 1:
      return {hoje.addDays(-1), hoje.addDays(-1)};
    case 2:
      // The current week stops at today, not at its Sunday: on Wednesday the 15th it runs from the
      // 13th to the 15th.
      return {SegundaDaSemana(hoje), hoje};
    case 3:
      // The day before this week's Monday is last week's Sunday, and its own Monday begins the
      // range. On Wednesday the 15th: Monday the 13th, Sunday the 12th, Monday the 6th, so the
      // range is the 6th to the 12th.
      return {SegundaDaSemana(SegundaDaSemana(hoje).addDays(-1)), SegundaDaSemana(hoje).addDays(-1)};
    case 4:
      return {mes, hoje};
    case 5:
      // The day before the first of this month ends the previous one whatever its length; in
      // January this gives 1 to 31 December of the year before.
      return {mes.addMonths(-1), mes.addDays(-1)};
    default:
      // Item 0 lands here, and so does an index without a case, such as -1 for no selection.
      return {hoje, hoje};
  }
}

// The mask leaves its slashes in the text even when nothing was typed, so an untouched field reads
// as blanks and slashes. These are removed before the test for emptiness.
bool DataEmBranco(const TMaskEdit *edit) { return Trim(edit->Text()).remove('/').trimmed().isEmpty(); }

// Gives an invalid QDate both for a blank field and for text that is no date, so callers test
// isValid and ask DataEmBranco when they need to tell the two apart.
QDate DataDoTexto(const TMaskEdit *edit) {
  TDateTime valor = 0;
  if (DataEmBranco(edit) || !TryStrToDate(Trim(edit->Text()), valor)) return {};
  return DateTimeToQDateTime(valor).date();
}

void PoeData(TMaskEdit *edit, const QDate &data) { edit->SetText(data.toString("dd/MM/yyyy")); }

TMaskEdit *CriaData(TForm *form, TWinControl *parent, const QString &nome, int left, int top) {
  auto *edit = CreateControl<TMaskEdit>(form, parent, nome);
  // The "1" after the first semicolon keeps the slashes in Text(); TryStrToDate and DataEmBranco
  // both count on that form.
  edit->SetEditMask("!99/99/0000;1;_");
  edit->SetBounds(left, top, 90, 23);
  return edit;
}

TCheckBox *CriaCheck(TForm *form, TWinControl *parent, const QString &nome, const QString &caption, int left, int top,
                     int width = 110) {
  auto *check = CreateControl<TCheckBox>(form, parent, nome);
  check->SetCaption(caption);
  check->SetBounds(left, top, width, 20);
  return check;
}

}  // namespace

TButton *CriaBotaoAcao(TForm *form, TWinControl *parent, const QString &nome, const QString &caption,
                       const QString &hint, int left, int top, int width) {
  auto *botao = CreateControl<TButton>(form, parent, nome);
  botao->SetCaption(caption);
  botao->SetHint(hint);
  // An empty hint switches the hint off, so callers pass "" for a button without one.
  botao->SetShowHint(!hint.isEmpty());
  botao->SetBounds(left, top, width, 27);
  return botao;
}

TSpeedButton *CriaBotaoSelecao(TForm *form, TWinControl *parent, const QString &nome, const QString &hint, int left,
                               int top) {
  auto *botao = CreateControl<TSpeedButton>(form, parent, nome);
  botao->SetCaption(hint.left(1) == "S" ? "☑" : hint.left(1) == "D" ? "☐" : "⇄");
  botao->SetHint(hint);
  botao->SetShowHint(true);
  botao->SetBounds(left, top, 26, 24);
  return botao;
}

// Hidden columns are created too, so that ColumnByFieldName finds them later and a company's
// parameters can show them.
void CriaColunas(TcxGridDBTableView *view, std::initializer_list<TColunaGrade> colunas) {
  for (const auto &c : colunas) {
    auto *coluna = view->CreateColumn(c.nome, c.campo, QString::fromUtf8(c.titulo), c.largura);
    coluna->SetVisible(c.visivel);
  }
}

TQuery *TF_Faturamento::NovaQuery(const QString &Nome, const QString &Texto) { return ConsultaNomeada(this, Nome, Texto); }

// Datasets come first because the controls bind to their sources, and the event handlers come
// after the starting ticks and combo items, so setting those does not start a search. The company
// list is left closed here: FormCreate opens it once Q_EmpresaAfterScroll is attached.
TF_Faturamento::TF_Faturamento(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Faturamento");
  SetCaption("Faturamento de Saída");
  SetBounds(0, 0, 1180, 720);

  // ---- datasets ----
  Q_Empresa = NovaQuery("Q_Empresa", SQL_Empresa);
  DS_Empresa = new TDataSource(this);
  DS_Empresa->SetDataSet(Q_Empresa);
  Q_Parametros = NovaQuery("Q_Parametros", SQL_Parametros);
  Q_Romaneio = NovaQuery("Q_Romaneio", SQL_Romaneio());
  // With cached updates, posted edits to a load list stay on the client until they are applied;
  // Upd_Romaneio then supplies the UPDATE statement, as the dataset's own query is not written
  // back directly.
  Q_Romaneio->SetCachedUpdates(true);
  Upd_Romaneio = new TUpdateSQL(this);
  Upd_Romaneio->SetName("Upd_Romaneio");
  Upd_Romaneio->ModifySQL()->SetText(SQL_Upd_Romaneio());
  Q_Romaneio->SetUpdateObject(Upd_Romaneio);
  DS_Romaneio = new TDataSource(this);
  DS_Romaneio->SetDataSet(Q_Romaneio);
  Q_ObservacaoFaturamento = NovaQuery("Q_ObservacaoFaturamento", SQL_ObservacaoFaturamento);
  // Linked to the load list source, the query takes its parameters from the focused load list, so
  // the observations follow the grid's cursor.
  Q_ObservacaoFaturamento->SetDataSource(DS_Romaneio);
  DS_ObservacaoFaturamento = new TDataSource(this);
  DS_ObservacaoFaturamento->SetDataSet(Q_ObservacaoFaturamento);
  Q_ControleDataFaturamento = NovaQuery("Q_ControleDataFaturamento", SQL_ControleDataFaturamento);
  Q_Painel = NovaQuery("Q_Painel", SQL_Painel);
  DS_Painel = new TDataSource(this);
  DS_Painel->SetDataSet(Q_Painel);
  Q_MDFe = NovaQuery("Q_MDFe", SQL_MDFe());
  // Cached so that ticking a row in the selection column edits the client's copy of the result; no
  // update object is attached to this query here.
  Q_MDFe->SetCachedUpdates(true);
  DS_MDFe = new TDataSource(this);
  DS_MDFe->SetDataSet(Q_MDFe);
  Q_ConsultaNFe = NovaQuery("Q_ConsultaNFe", SQL_ConsultaNFe);
  Q_ConsultaNFe->SetCachedUpdates(true);
  DS_ConsultaNFe = new TDataSource(this);
  DS_ConsultaNFe->SetDataSet(Q_ConsultaNFe);
  Q_PedidosExpedidos = NovaQuery("Q_PedidosExpedidos", SQL_PedidosExpedidos);
  DS_PedidosExpedidos = new TDataSource(this);
  DS_PedidosExpedidos->SetDataSet(Q_PedidosExpedidos);
  Q_Pesagem = NovaQuery("Q_Pesagem", SQL_Pesagem);
  Q_PesoRomaneios = NovaQuery("Q_PesoRomaneios", SQL_PesoRomaneios);
  Q_PesoTipoFrota = NovaQuery("Q_PesoTipoFrota", SQL_PesoTipoFrota);
  Q_RomaneioMestre = NovaQuery("Q_RomaneioMestre", SQL_RomaneioMestre);
  Q_ParametrosNFe = NovaQuery("Q_ParametrosNFe",
                              "SELECT ARQUIVO_RTM FROM KOVRA_NFE.PARAMETROS WHERE "
                              "CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_AgruparRomaneios = new TRxMemoryData(this);
  Q_AgruparRomaneios->SetName("Q_AgruparRomaneios");
  DS_AgruparRomaneios = new TDataSource(this);
  DS_AgruparRomaneios->SetDataSet(Q_AgruparRomaneios);

  // ---- tool bar ----
  SpeedButton2 = CriaBotao(this, ToolBar1, "SpeedButton2", "Seleciona &Todos", "", FamiliaAntiga);
  SpeedButton2->SetVisible(false);
  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localiza", "Localizar Romaneio", FamiliaAntiga);
  b_frete = CriaBotao(this, ToolBar1, "b_frete", "Fre&te", "", FamiliaAntiga);
  b_frete->SetVisible(false);
  b_distribuir = CriaBotao(this, ToolBar1, "b_distribuir", "Dis&tribuir", "", FamiliaAntiga);
  b_distribuir->SetVisible(false);
  b_ordem_entrega =
      CriaBotao(this, ToolBar1, "b_ordem_entrega", "&Ordem Entrega", "Imprime Ordem de Entrega", FamiliaAntiga);

  // ---- top panel: company, billing date and dashboard ----
  pnlTopoPrincipalFaturamento = CreateControl<TPanel>(this, this, "pnlTopoPrincipalFaturamento");
  pnlTopoPrincipalFaturamento->SetAlign(alTop);
  pnlTopoPrincipalFaturamento->SetHeight(68);
  pnlTopoPrincipalFaturamento->SetBevelOuter(bvNone);
  auto *lblEmpresa = CreateControl<TLabel>(this, pnlTopoPrincipalFaturamento, "lblEmpresa");
  lblEmpresa->SetCaption("Empresa");
  lblEmpresa->SetBounds(8, 4, 120, 16);
  combo_empresas = CreateControl<TDBLookupComboBox>(this, pnlTopoPrincipalFaturamento, "combo_empresas");
  combo_empresas->SetListSource(DS_Empresa);
  combo_empresas->SetKeyField("CODIGO_EMPRESA");
  combo_empresas->SetListField("RAZAO_SOCIAL");
  combo_empresas->SetBounds(8, 22, 420, 23);
  // Two panels share the same spot: this one with the read-only date, and pnl_DataFaturamento with
  // the editable date, its open and close buttons and the dashboard. FormShow makes exactly one of
  // them visible, by the company's billing-date control.
  pnl_dataFaturamentoOriginal = CreateControl<TPanel>(this, pnlTopoPrincipalFaturamento, "pnl_dataFaturamentoOriginal");
  pnl_dataFaturamentoOriginal->SetBounds(440, 2, 170, 60);
  pnl_dataFaturamentoOriginal->SetBevelOuter(bvNone);
  auto *lblData = CreateControl<TLabel>(this, pnl_dataFaturamentoOriginal, "lblDataFaturamento");
  lblData->SetCaption("Data Faturamento");
  lblData->SetBounds(4, 2, 140, 16);
  ZoruzoDateTimeEdit3 = CreateControl<TcxDateEdit>(this, pnl_dataFaturamentoOriginal, "ZoruzoDateTimeEdit3");
  ZoruzoDateTimeEdit3->SetBounds(4, 20, 120, 23);
  // The clerk cannot type here: LeDataFaturamento and Timer1Timer fill the field with the date the
  // server's function returns.
  ZoruzoDateTimeEdit3->SetReadOnly(true);

  pnl_DataFaturamento = CreateControl<TPanel>(this, pnlTopoPrincipalFaturamento, "pnl_DataFaturamento");
  pnl_DataFaturamento->SetBounds(440, 2, 730, 124);
  pnl_DataFaturamento->SetBevelOuter(bvNone);
  pnl_DataFaturamento->SetVisible(false);
  auto *lblDataNova = CreateControl<TLabel>(this, pnl_DataFaturamento, "lblDataFaturamentoControle");
  lblDataNova->SetCaption("Data Faturamento");
  lblDataNova->SetBounds(4, 2, 140, 16);
  ZoruzoDateTimeEdit3_new = CreateControl<TcxDateEdit>(this, pnl_DataFaturamento, "ZoruzoDateTimeEdit3_new");
  ZoruzoDateTimeEdit3_new->SetBounds(4, 20, 120, 23);
  btn_abrir = CriaBotaoAcao(this, pnl_DataFaturamento, "btn_abrir", "Abrir", "", 130, 18, 80);
  btn_Fechar = CriaBotaoAcao(this, pnl_DataFaturamento, "btn_Fechar", "Fechar", "", 214, 18, 80);
  btnAtualizar = CriaBotaoAcao(this, pnl_DataFaturamento, "btnAtualizar", "Atualizar", "", 298, 18, 80);
  pnl_EtiquetaSituacaoFat = CreateControl<TLabel>(this, pnl_DataFaturamento, "pnl_EtiquetaSituacaoFat");
  pnl_EtiquetaSituacaoFat->SetAutoSize(false);  // a coloured box of the buttons' height
  pnl_EtiquetaSituacaoFat->SetBounds(384, 20, 80, 23);
  pnl_EtiquetaSituacaoFat->SetAlignment(taCenter);
  pnl_EtiquetaSituacaoFat->SetLayout(tlCenter);
  pnl_EtiquetaSituacaoFat->Font()->SetStyle(fsBold);
  pnl_EtiquetaSituacaoFat->Font()->SetColor(clWhite);
  lblAbertura = CreateControl<TLabel>(this, pnl_DataFaturamento, "lblAbertura");
  lblAbertura->SetBounds(470, 14, 260, 16);
  lblFechamento = CreateControl<TLabel>(this, pnl_DataFaturamento, "lblFechamento");
  lblFechamento->SetBounds(470, 32, 260, 16);
  pnlDashBoard = CreateControl<TPanel>(this, pnl_DataFaturamento, "pnlDashBoard");
  pnlDashBoard->SetBounds(4, 50, 724, 70);
  pnlDashBoard->SetBevelOuter(bvNone);
  // texto is a reference to the form's member pointer, so the loop below fills DBTXT_Autorizadas
  // and its siblings directly. nome has no accents because it becomes part of component names;
  // titulo is the text on screen.
  struct TTile {
    TDBText *&texto;
    const char *nome, *titulo, *campo;
  };
  // The row's position is the number ExibeDocumentosPainel passes on, so the order must match the
  // criteria table of the documents dialog. Position 6, Denegadas, has to meet the criteria with
  // CRITERIO-DENEGADO there.
  const TTile tiles[] = {{DBTXT_Autorizadas, "Autorizadas", "Autorizadas", "QTD_AUTORIZADA"},
                         {DBTXT_Digitacao, "Digitacao", "Digitação", "QTD_DIGITACAO"},
                         {DBTXT_Faturadas, "Faturadas", "Faturadas", "QTD_FATURADA"},
                         {DBTXT_Processamento, "Processamento", "Processamento", "QTD_PROCESSAMENTO"},
                         {DBTXT_Contingencia, "Contingencia", "Contingências", "QTD_CONTINGENCIA"},
                         {DBTXT_Anteriores, "Anteriores", "Anteriores", "QTD_ANTERIORES"},
                         {DBTXT_Denegadas, "Denegadas", "Denegadas", "QTD_DENEGADA"},
                         {DBTXT_Canceladas, "Canceladas", "Canceladas", "QTD_CANCELADA"}};
  int painel = 0;
  for (const TTile &t : tiles) {
    auto *tile = CreateControl<TPanel>(this, pnlDashBoard, QString("pnl") + t.nome);
    // Steps of 90 with a width of 86 leave a gap of 4; the eighth tile starts at 630 and ends at
    // 716, inside the 724 of the dashboard panel. A ninth would not fit.
    tile->SetBounds(painel * 90, 0, 86, 68);
    // Green for the authorised notes, maroon for positions 6 and 7 (denied and cancelled), teal
    // for the stages between.
    tile->SetColor(painel == 0 ? clGreen : painel == 6 || painel == 7 ? clMaroon : clTeal);
    auto *titulo = CreateControl<TLabel>(this, tile, QString("lbl") + t.nome);
    titulo->SetCaption(QString::fromUtf8(t.titulo));
    titulo->SetBounds(2, 4, 82, 16);
    titulo->SetAlignment(taCenter);
    titulo->Font()->SetSize(8);
    titulo->Font()->SetColor(clWhite);
    t.texto = CreateControl<TDBText>(this, tile, QString("DBTXT_") + t.nome);
    t.texto->SetDataSource(DS_Painel);
    t.texto->SetDataField(t.campo);
    t.texto->SetBounds(2, 26, 82, 34);
    t.texto->SetAlignment(taCenter);
    t.texto->Font()->SetColor(clWhite);
    t.texto->Font()->SetSize(16);
    // Each handler keeps its own copy of the index, since painel goes on counting and ends at 8.
    const int codigo = painel;
    // The number covers part of the tile and takes the mouse clicks there, so it gets the same
    // handler as the panel beneath it.
    tile->OnClick = t.texto->OnClick = [this, codigo](TComponent *) { ExibeDocumentosPainel(codigo); };
    ++painel;
  }

  // ---- page control ----
  pgcPrincipal = CreateControl<TPageControl>(this, this, "pgcPrincipal");
  pgcPrincipal->SetAlign(alClient);
  auto aba = [this](const QString &nome, const QString &titulo) { return CriaAba(this, pgcPrincipal, nome, titulo); };
  tbsExpedicao = aba("tbsExpedicao", " Expedição ");
  tbsRomaneio = aba("tbsRomaneio", " Romaneio ");
  tbsFaturamento = aba("tbsFaturamento", " Faturamento ");
  tbsMDFe = aba("tbsMDFe", " MDFe ");
  tbsConsulta = aba("tbsConsulta", "Consulta");

  // Faturamento tab
  auto *filtros = CreateControl<TPanel>(this, tbsFaturamento, "pnlFiltrosFaturamento");
  filtros->SetAlign(alTop);
  filtros->SetHeight(76);
  filtros->SetBevelOuter(bvNone);
  ComboPeriodo = CreateControl<TComboBox>(this, filtros, "ComboPeriodo");
  ComboPeriodo->SetStyle(csDropDownList);
  ComboPeriodo->Items()->Assign(Periodos);
  ComboPeriodo->SetItemIndex(0);
  ComboPeriodo->SetBounds(8, 8, 170, 23);
  pnData = CreateControl<TPanel>(this, filtros, "pnData");
  pnData->SetBounds(184, 4, 200, 30);
  pnData->SetBevelOuter(bvNone);
  // Shown by ComboPeriodoCloseUp, or by the drill-down dialog, once the custom period is chosen.
  pnData->SetVisible(false);
  DataInicial = CriaData(this, pnData, "DataInicial", 2, 4);
  DataFinal = CriaData(this, pnData, "DataFinal", 100, 4);
  cbPendentes = CriaCheck(this, filtros, "cbPendentes", "Pendentes", 390, 10, 95);
  cbPendentes->SetChecked(true);
  cbAptosFaturar = CriaCheck(this, filtros, "cbAptosFaturar", "Aptos a Faturar", 488, 10, 120);
  cbFaturados = CriaCheck(this, filtros, "cbFaturados", "Faturados", 612, 10, 95);
  cbAutorizados = CriaCheck(this, filtros, "cbAutorizados", "Autorizados", 710, 10, 100);
  // the boxes are the legend of the grid's colours
  cbAptosFaturar->Font()->SetColor(TColor(16752190));
  cbFaturados->Font()->SetColor(clNavy);
  cbAutorizados->Font()->SetColor(clGreen);
  pnlBotoesFuncoes = CreateControl<TPanel>(this, filtros, "pnlBotoesFuncoes");
  pnlBotoesFuncoes->SetBounds(0, 40, 1160, 34);
  pnlBotoesFuncoes->SetBevelOuter(bvNone);
  b_Pedidos = CriaBotaoAcao(this, pnlBotoesFuncoes, "b_Pedidos", "Pe&didos", "", 8, 3);
  b_fechamento = CriaBotaoAcao(this, pnlBotoesFuncoes, "b_fechamento", "F&echamento", "", 102, 3);
  b_faturar = CriaBotaoAcao(this, pnlBotoesFuncoes, "b_faturar", "&Faturar",
                            "Gerar Notas Fiscais para os Pedidos do Romaneio", 196, 3);
  b_eDoc = CriaBotaoAcao(this, pnlBotoesFuncoes, "b_eDoc", "&eDoc", "Abrir gerenciador eDoc", 290, 3);
  b_Agrupar = CriaBotaoAcao(this, pnlBotoesFuncoes, "b_Agrupar", "&Agrupar", "", 384, 3);
  b_Monitoramento = CriaBotaoAcao(this, pnlBotoesFuncoes, "b_Monitoramento", "Monitoramento", "", 478, 3, 110);
  b_MultiCTe = CriaBotaoAcao(this, pnlBotoesFuncoes, "b_MultiCTe", "&Multi CTe", "", 1060, 3);
  LblMensagem = CreateControl<TLabel>(this, pnlBotoesFuncoes, "LblMensagem");
  LblMensagem->SetBounds(600, 8, 400, 18);
  LblMensagem->SetVisible(false);

  auto *baixo = CreateControl<TPanel>(this, tbsFaturamento, "pnlObservacoesFaturamento");
  baixo->SetAlign(alBottom);
  baixo->SetHeight(110);
  baixo->SetBevelOuter(bvNone);
  b_SelecionarTodos = CriaBotaoSelecao(this, baixo, "b_SelecionarTodos", "Selecionar Todos", 4, 4);
  b_DesmarcarTodos = CriaBotaoSelecao(this, baixo, "b_DesmarcarTodos", "Desmarcar Todos", 32, 4);
  b_InverterSelecao = CriaBotaoSelecao(this, baixo, "b_InverterSelecao", "Inverter Seleção", 60, 4);
  gpbObservacoesFaturamento = CreateControl<TGroupBox>(this, baixo, "gpbObservacoesFaturamento");
  gpbObservacoesFaturamento->SetCaption("Observações p/ faturamento");
  gpbObservacoesFaturamento->SetBounds(92, 0, 1070, 106);
  grdObservacoes = CreateControl<TDBGrid>(this, gpbObservacoesFaturamento, "grdObservacoes");
  grdObservacoes->SetAlign(alClient);
  grdObservacoes->SetDataSource(DS_ObservacaoFaturamento);
  grdObservacoes->AddColumn("NUMERO_PEDIDO", "Pedido", 80);
  grdObservacoes->AddColumn("OBSERVACAO_NOTA", "Observação", 900);

  cxGrid1DBTableView1 = CreateControl<TcxGridDBTableView>(this, tbsFaturamento, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->SetAlign(alClient);
  cxGrid1DBTableView1->SetDataSource(DS_Romaneio);
  cxRomaneio = cxGrid1DBTableView1->CreateColumn("cxRomaneio", "SELECAO_EDOC", "", 24);
  // A tick is stored in the row as "1" and its absence as "0"; the three selection buttons below
  // the grid change the same field.
  cxRomaneio->SetCheckBox("1", "0");
  // Some of these columns change visibility later: AplicaEmpresa swaps the master and freight load
  // list columns and shows or hides Multi CTe, and RegraMonitoramento decides on the monitoring
  // one. The value given here is just the starting state.
  CriaColunas(cxGrid1DBTableView1, {{"cxRomaneioSequencial", "SEQUENCIAL_ROMANEIO", "Romaneio", 70, true},
                                    {"cxRomaneioMestre", "SEQUENCIAL_ROMANEIO_MESTRE", "Rom. Mestre", 75, true},
                                    {"cxRomaneioFrete", "SEQUENCIAL_ROMANEIO_FRETE", "Rom. Frete", 70, false},
                                    {"cxTransbordo", "POSSUI_TRANSBORDO", "Transbordo", 70, true},
                                    {"cxPlaca", "PLACA_VEICULO", "Placa", 70, true},
                                    {"cxData", "DATA_ROMANEIO", "Data", 80, true},
                                    {"cxDataFaturamento", "DATA_FATURAMENTO", "Data Faturamento", 100, true},
                                    {"cxPedidos", "PEDIDOS", "Pedido", 50, true},
                                    {"cxNotas", "NOTAS_FISCAIS", "Notas Fiscais", 80, true},
                                    {"cxNotasAutorizadas", "NOTAS_IMPRESSAS", "Notas Autorizadas", 100, true},
                                    {"cxMultiCTe", "SITUACAO_MULTI_CTE", "Multi CTe", 70, true},
                                    {"cxMonitoramento", "MONITORAMENTO", "Monitoramento", 90, false},
                                    {"cxCTes", "QTD_CTE", "CTes ", 50, true},
                                    {"cxCTesAutorizados", "QTD_CTE_AUTORIZADOS", "CTes Autorizados", 100, true},
                                    {"cxBoletos", "QUANTIDADE_BOLETOS", "Boletos", 55, true},
                                    {"cxDuplicatas", "QUANTIDADE_DUPLICATAS", "Duplicatas", 65, true},
                                    {"cxRegiao", "REGIAO_VENDA", "Região de Venda", 100, true},
                                    {"cxObservacoes", "OBSERVACOES_ROMANEIO", "Observações", 200, true},
                                    {"cxTipoRomaneio", "TIPO_ROMANEIO", "TIPO_ROMANEIO", 40, false},
                                    {"cxLiberado", "LIBERADO", "LIBERADO", 40, false},
                                    {"cxTransportadora", "SEQUENCIAL_TRANSPORTADORA", "Transportadora", 90, true},
                                    {"cxRazaoSocial", "RAZAO_SOCIAL", "Razão Social", 200, true},
                                    {"cxMDFeAutomatico", "GERA_MDFE_AUTOMATICO", "MDFe Automático", 100, true},
                                    {"cxLocalExpedicao", "LOCAL_EXPEDICAO", "local_expedicao", 40, false},
                                    {"cxModalidade", "CODIGO_MODALIDADE_FRETE", "CODIGO_MODALIDADE_FRETE", 40, false},
                                    {"cxVeiculo", "CODIGO_VEICULO", "CODIGO_VEICULO", 40, false},
                                    {"cxMotorista", "CODIGO_MOTORISTA", "CODIGO_MOTORISTA", 40, false},
                                    {"cxIdMDFe", "ID_MDFE", "ID_MDFE", 40, false},
                                    {"cxRM", "RM", "RM", 40, false}});
  cxGrid1DBTableView1->ColumnByFieldName("OBSERVACOES_ROMANEIO")->SetReadOnly(true);

  // MDFe tab
  auto *filtrosMDFe = CreateControl<TPanel>(this, tbsMDFe, "pnlFiltrosMDFe");
  filtrosMDFe->SetAlign(alTop);
  filtrosMDFe->SetHeight(76);
  filtrosMDFe->SetBevelOuter(bvNone);
  comboPeriodoMDfe = CreateControl<TComboBox>(this, filtrosMDFe, "comboPeriodoMDfe");
  comboPeriodoMDfe->SetStyle(csDropDownList);
  comboPeriodoMDfe->Items()->Assign(Periodos);
  comboPeriodoMDfe->SetItemIndex(0);
  comboPeriodoMDfe->SetBounds(8, 8, 170, 23);
  pnDataMDFe = CreateControl<TPanel>(this, filtrosMDFe, "pnDataMDFe");
  pnDataMDFe->SetBounds(184, 4, 200, 30);
  pnDataMDFe->SetBevelOuter(bvNone);
  pnDataMDFe->SetVisible(false);
  DataIniMDFe = CriaData(this, pnDataMDFe, "DataIniMDFe", 2, 4);
  DataFimMDFe = CriaData(this, pnDataMDFe, "DataFimMDFe", 100, 4);
  cbMDFeAbertos = CriaCheck(this, filtrosMDFe, "cbMDFeAbertos", "Abertos", 390, 10, 80);
  cbMDFeEmitidos = CriaCheck(this, filtrosMDFe, "cbMDFeEmitidos", "Emitidos", 474, 10, 85);
  cbMDFeDenegados = CriaCheck(this, filtrosMDFe, "cbMDFeDenegados", "Denegados", 562, 10, 95);
  cbMDFeEncerrados = CriaCheck(this, filtrosMDFe, "cbMDFeEncerrados", "Encerrados", 660, 10, 95);
  cbSemMDFe = CriaCheck(this, filtrosMDFe, "cbSemMDFe", "Sem MDFe", 758, 10, 90);
  cbSemMDFe->SetChecked(true);
  cbMDFeCancelados = CriaCheck(this, filtrosMDFe, "cbMDFeCancelados", "Cancelados", 852, 10, 95);
  cbMDFeEmitidos->Font()->SetColor(clHighlight);
  cbMDFeDenegados->Font()->SetColor(clGray);
  cbMDFeEncerrados->Font()->SetColor(clGreen);
  cbSemMDFe->Font()->SetColor(clRed);
  cbMDFeCancelados->Font()->SetColor(TColor(2396927));
  b_eDocMDFe = CriaBotaoAcao(this, filtrosMDFe, "b_eDocMDFe", "e&Doc", "Abrir gerenciador eDoc", 8, 43);
  btnGerarMDFe = CriaBotaoAcao(this, filtrosMDFe, "btnGerarMDFe", "&Gerar MDFe", "", 102, 43, 100);
  auto *baixoMDFe = CreateControl<TPanel>(this, tbsMDFe, "pnlSelecaoMDFe");
  baixoMDFe->SetAlign(alBottom);
  baixoMDFe->SetHeight(32);
  baixoMDFe->SetBevelOuter(bvNone);
  SpeedButton11 = CriaBotaoSelecao(this, baixoMDFe, "SpeedButton11", "Selecionar Todos", 4, 4);
  SpeedButton10 = CriaBotaoSelecao(this, baixoMDFe, "SpeedButton10", "Desmarcar Todos", 32, 4);
  SpeedButton9 = CriaBotaoSelecao(this, baixoMDFe, "SpeedButton9", "Inverter Seleção", 60, 4);
  grdMDFeDBTableView1 = CreateControl<TcxGridDBTableView>(this, tbsMDFe, "grdMDFeDBTableView1");
  grdMDFeDBTableView1->SetAlign(alClient);
  grdMDFeDBTableView1->SetDataSource(DS_MDFe);
  DBTVSelecao = grdMDFeDBTableView1->CreateColumn("DBTVSelecao", "SELECAO", "", 24);
  DBTVSelecao->SetCheckBox("1", "0");
  CriaColunas(grdMDFeDBTableView1, {{"DBTVRomaneio", "SEQUENCIAL_ROMANEIO", "Romaneio", 70, true},
                                    {"DBTVData", "DATA", "Data", 80, true},
                                    {"DBTVObservacoes", "OBSERVACOES", "Observações", 160, true},
                                    {"DBTVTransportadora", "SEQUENCIAL_TRANSPORTADORA", "Transportadora", 90, true},
                                    {"DBTVRazaoSocial", "RAZAO_SOCIAL", "Razão Social", 180, true},
                                    {"DBTVPlaca", "PLACA_VEICULO", "Placa", 70, true},
                                    {"DBTVSituacao", "SITUACAO_DESCRICAO", "Situação MDFe", 90, true},
                                    {"DBTVChave", "ID_MDFE", "Chave", 60, false},
                                    {"DBTVModelo", "MODELO", "Mod.", 40, true},
                                    {"DBTVEspecie", "ESPECIE", "Esp.", 40, true},
                                    {"DBTVDocumento", "NUMERO_MDFE", "Documento", 70, true},
                                    {"DBTVSerie", "SERIE", "Série", 40, true},
                                    {"DBTVModo", "DESC_FORMA_EMISSAO", "Modo", 80, true},
                                    {"DBTVEmissao", "DATA_EMISSAO", "Emissão", 80, true},
                                    {"DBTVEmitente", "EMITENTE", "Emitente", 160, true},
                                    {"DBTVValor", "VALOR_TOTAL", "Valor Total", 80, true},
                                    {"DBTVPeso", "PESO_TOTAL", "Peso Total", 80, true}});

  // Consulta tab
  auto *filtrosConsulta = CreateControl<TPanel>(this, tbsConsulta, "pnlFiltrosConsulta");
  filtrosConsulta->SetAlign(alTop);
  filtrosConsulta->SetHeight(76);
  filtrosConsulta->SetBevelOuter(bvNone);
  dtInicialConsulta = CriaData(this, filtrosConsulta, "dtInicialConsulta", 8, 8);
  dtFinalConsulta = CriaData(this, filtrosConsulta, "dtFinalConsulta", 104, 8);
  cbAutorizadasConsulta = CriaCheck(this, filtrosConsulta, "cbAutorizadasConsulta", "Autorizadas", 210, 10, 100);
  cbCanceladasConsulta = CriaCheck(this, filtrosConsulta, "cbCanceladasConsulta", "Canceladas", 314, 10, 100);
  cbDenegadasConsulta = CriaCheck(this, filtrosConsulta, "cbDenegadasConsulta", "Denegadas", 418, 10, 100);
  btnXMLConsulta = CriaBotaoAcao(this, filtrosConsulta, "btnXMLConsulta", "XML", "", 8, 43, 80);
  cxButton7 = CriaBotaoAcao(this, filtrosConsulta, "cxButton7", "Danfe", "", 92, 43, 80);
  auto *baixoConsulta = CreateControl<TPanel>(this, tbsConsulta, "pnlSelecaoConsulta");
  baixoConsulta->SetAlign(alBottom);
  baixoConsulta->SetHeight(32);
  baixoConsulta->SetBevelOuter(bvNone);
  btnSelecionarTodosConsulta =
      CriaBotaoSelecao(this, baixoConsulta, "btnSelecionarTodosConsulta", "Selecionar Todos", 4, 4);
  btnDesmarcarTodosConsulta =
      CriaBotaoSelecao(this, baixoConsulta, "btnDesmarcarTodosConsulta", "Desmarcar Todos", 32, 4);
  btnInverterSelecaoConsulta =
      CriaBotaoSelecao(this, baixoConsulta, "btnInverterSelecaoConsulta", "Inverter Seleção", 60, 4);
  cxDBTConsulta = CreateControl<TcxGridDBTableView>(this, tbsConsulta, "cxDBTConsulta");
  cxDBTConsulta->SetAlign(alClient);
  cxDBTConsulta->SetDataSource(DS_ConsultaNFe);
  cxConsulta = cxDBTConsulta->CreateColumn("cxConsulta", "SELECAO_EDOC", "", 24);
  cxConsulta->SetCheckBox("1", "0");
  CriaColunas(cxDBTConsulta, {{"cxConsultaOrigem", "DESC_ORIGEM", "Origem Doc.", 80, true},
                              {"cxConsultaRomaneio", "SEQUENCIAL_ROMANEIO", "Romaneio", 70, true},
                              {"cxConsultaModelo", "MODELO", "Modelo", 50, true},
                              {"cxConsultaEspecie", "ESPECIE", "Espécie", 50, true},
                              {"cxConsultaSerie", "SERIE", "Série", 40, true},
                              {"cxConsultaDocumento", "NOTA_SAIDA", "Documento", 70, true},
                              {"cxConsultaSituacao", "DESC_SITUACAO", "Situação", 80, true},
                              {"cxConsultaModo", "DESC_FORMA_EMISSAO", "Modo", 80, true},
                              {"cxConsultaCategoria", "CATEGORIA", "Categoria", 120, true},
                              {"cxConsultaDestinatario", "CODIGO_CLIENTE", "Destinatário", 80, true},
                              {"cxConsultaRazao", "RAZAO_SOCIAL", "Razão Social", 180, true},
                              {"cxConsultaEmissao", "DATA_EMISSAO", "Emissão", 80, true},
                              {"cxConsultaSaida", "DATA_SAIDA", "Saída", 80, true},
                              {"cxConsultaValor", "VALOR_TOTAL", "Valor Total", 80, true},
                              {"cxConsultaAgente", "CODIGO_AGENTE", "Agente", 60, true},
                              {"cxConsultaNome", "NOME_AGENTE", "Nome", 120, true},
                              {"cxConsultaCriacao", "CRIACAO", "Criação", 150, true},
                              {"cxConsultaSeqNota", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", 40, false},
                              {"cxConsultaIdNota", "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", 40, false}});

  // Expedição and Romaneio tabs: the order expedition and the assembly of load
  // lists.
  CriaAbaExpedicao();
  CriaDadosRomaneio();
  // Chosen before OnChange is attached, so this start page does not run a search; MostraAbaInicial
  // picks the page again during the show.
  pgcPrincipal->SetActivePage(tbsFaturamento);

  // ---- menus and timer ----
  Faturar1 = CriaItem(this, PopupMenu3, "Faturar1", "&Faturar", "Ctrl+F");
  Pedidos1 = CriaItem(this, PopupMenu3, "Pedidos1", "&Pedidos", "Ctrl+P");
  eDoc1 = CriaItem(this, PopupMenu3, "eDoc1", "e&Doc", "Ctrl+D");
  Fechamento1 = CriaItem(this, PopupMenu3, "Fechamento1", "F&echamento", "Ctrl+E");
  Frete1 = CriaItem(this, PopupMenu3, "Frete1", "Fre&te", "Ctrl+T");
  Frete1->SetVisible(false);
  ExecutaConsulta1 = CriaItem(this, PopupMenu3, "ExecutaConsulta1", "Executa Consulta", "F9");
  Sair1->SetCaption("&Sair");
  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  Imprime1 = CriaItem(this, PopupMenu1, "Imprime1", "&Faturar", "Alt+F");
  Detalhes1 = CriaItem(this, PopupMenu1, "Detalhes1", "&Detalhes", "Alt+D");
  SelecionarTodos1 = CriaItem(this, PopupMenu1, "SelecionarTodos1", "Selecionar &Todos", "Alt+T");
  Distribuir1 = CriaItem(this, PopupMenu1, "Distribuir1", "Distribuir", "Ctrl+D");
  ImprimeDuplicatas1 = CriaItem(this, PopupMenu1, "ImprimeDuplicatas1", "Imprimir D&uplicatas");
  ImprimeDuplicatas1->OnClick = [this](TComponent *s) { b_imprime_duplicataClick(s); };
  CriaComponentesBoleto();
  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  // One tick a minute. The timer stays off until MostraAbaInicial or ReativaTimer finds
  // PESQUISA_AUTOMATICA_ROMANEIO at 1 for the company.
  Timer1->SetInterval(60000);
  Timer1->SetEnabled(false);

  // ---- events ----
  OnKeyDown = [this](TComponent *s, int &k, TShiftState sh) { FormKeyDown(s, k, sh); };
  B_Localiza->OnClick = [this](TComponent *s) { b_executaClick(s); };
  ExecutaConsulta1->OnClick = [this](TComponent *s) { ExecutaConsulta1Click(s); };
  combo_empresas->OnCloseUp = [this](TComponent *s) { combo_empresasCloseUp(s); };
  ComboPeriodo->OnCloseUp = [this](TComponent *s) { ComboPeriodoCloseUp(s); };
  comboPeriodoMDfe->OnCloseUp = [this](TComponent *s) { comboPeriodoMDfeCloseUp(s); };
  // The boxes of three tabs share one handler, which works because Pesquisa looks at the active
  // page and a box can be clicked only on its own page.
  for (TCheckBox *c : {cbPendentes, cbAptosFaturar, cbFaturados, cbAutorizados, cbSemMDFe, cbMDFeAbertos,
                       cbMDFeEmitidos, cbMDFeDenegados, cbMDFeEncerrados, cbMDFeCancelados, cbAutorizadasConsulta,
                       cbCanceladasConsulta, cbDenegadasConsulta})
    c->OnClick = [this](TComponent *s) { b_executaClick(s); };
  // Both events lead to one handler that refreshes the dashboard and the open or closed state; it
  // returns at once for a company without billing-date control.
  ZoruzoDateTimeEdit3_new->OnExit = [this](TComponent *s) { ZoruzoDateTimeEdit3_newExit(s); };
  ZoruzoDateTimeEdit3_new->OnChange = [this](TComponent *s) { ZoruzoDateTimeEdit3_newExit(s); };
  // Has to be attached before FormCreate opens the company list, as opening it positions the
  // cursor and thereby sets vRamoAtividade.
  Q_Empresa->AfterScroll = [this](TDataSet *d) { Q_EmpresaAfterScroll(d); };
  // Binding the parameters at opening time lets other code refresh these two queries by closing
  // and opening them, always with the date and company on screen.
  Q_ControleDataFaturamento->BeforeOpen = [this](TDataSet *d) { Q_ControleDataFaturamentoBeforeOpen(d); };
  Q_Painel->BeforeOpen = [this](TDataSet *d) { Q_PainelBeforeOpen(d); };
  Q_Romaneio->AfterOpen = [this](TDataSet *d) { Q_RomaneioAfterOpen(d); };
  Q_ObservacaoFaturamento->AfterOpen = [this](TDataSet *d) { Q_ObservacaoFaturamentoAfterOpen(d); };
  Q_MDFe->AfterOpen = [](TDataSet *d) {
    d->FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00");
    d->FieldByName("PESO_TOTAL")->SetDisplayFormat("###,###,##0.000");
  };
  Q_ConsultaNFe->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00"); };
  // AfterEdit runs when the row enters edit mode, before the field changes, so selecaoAoEditar
  // holds the tick as it was before the edit.
  Q_Romaneio->AfterEdit = [this](TDataSet *d) { selecaoAoEditar = d->FieldByName("SELECAO_EDOC")->Value(); };
  Q_Romaneio->BeforePost = [this](TDataSet *d) { Q_RomaneioBeforePost(d); };
  Q_Romaneio->AfterPost = [this](TDataSet *d) { Q_RomaneioAfterPost(d); };
  // Moving the cursor in the dataset stands for a change of the grid's focused row, so the buttons
  // are recomputed at each move.
  Q_Romaneio->AfterScroll = [this](TDataSet *) { cxGrid1DBTableView1FocusedRecordChanged(); };
  cxGrid1DBTableView1->OnDrawColumnCell = [this](TComponent *, const TRect &r, int c, TColumn *col, TGridDrawState st) {
    cxGrid1DBTableView1CustomDrawCell(r, c, col, st);
  };
  grdMDFeDBTableView1->OnDrawColumnCell = [this](TComponent *, const TRect &r, int c, TColumn *col, TGridDrawState st) {
    grdMDFeDBTableView1CustomDrawCell(r, c, col, st);
  };
  // the clerk lifts a drill-down's filter: the whole list again, and the timer's searches
  cxGrid1DBTableView1->OnFilterChanged = [this](TComponent *) {
    // With the flag at 0 the timer may search again. The form passes itself as sender, not the
    // dialog, so PesquisaRomaneios switches the PAINEL section off and the full list returns.
    SetexibindoNotasPaineis(0);
    b_executaClick(this);
  };
  Timer1->OnTimer = [this](TComponent *s) { Timer1Timer(s); };
  pgcPrincipal->OnChange = [this](TComponent *s) { pgcPrincipalChange(s); };
  btn_abrir->OnClick = [this](TComponent *s) { btn_abrirClick(s); };
  btn_Fechar->OnClick = [this](TComponent *s) { btn_FecharClick(s); };
  btnAtualizar->OnClick = [this](TComponent *s) { btnAtualizarClick(s); };
  b_faturar->OnClick = [this](TComponent *s) { b_faturarClick(s); };
  Faturar1->OnClick = Imprime1->OnClick = [this](TComponent *) { b_faturar->Click(); };
  b_eDoc->OnClick = [this](TComponent *s) { b_eDocClick(s); };
  eDoc1->OnClick = [this](TComponent *) { b_eDoc->Click(); };
  b_eDocMDFe->OnClick = [this](TComponent *s) { b_eDocMDFeClick(s); };
  b_Agrupar->OnClick = [this](TComponent *s) { b_AgruparClick(s); };
  b_Pedidos->OnClick = [this](TComponent *s) { b_PedidosClick(s); };
  Pedidos1->OnClick = [this](TComponent *) { b_Pedidos->Click(); };
  b_ordem_entrega->OnClick = [this](TComponent *s) { b_ordem_entregaClick(s); };
  b_fechamento->OnClick = Fechamento1->OnClick = [this](TComponent *s) { b_fechamentoClick(s); };
  b_distribuir->OnClick = [this](TComponent *s) { b_distribuirClick(s); };
  Distribuir1->OnClick = [this](TComponent *s) { DistribuirClick(s); };
  b_frete->OnClick = Frete1->OnClick = [this](TComponent *s) { b_freteClick(s); };
  b_MultiCTe->OnClick = [this](TComponent *s) { b_MultiCTeClick(s); };
  b_Monitoramento->OnClick = [this](TComponent *s) { b_MonitoramentoClick(s); };
  btnGerarMDFe->OnClick = [this](TComponent *s) { btnGerarMDFeClick(s); };
  SpeedButton2->OnClick = SelecionarTodos1->OnClick = [this](TComponent *) { Q_Romaneio->Last(); };
  btnXMLConsulta->OnClick = [this](TComponent *s) { btnXMLConsultaClick(s); };
  cxButton7->OnClick = [this](TComponent *s) { cxButton7Click(s); };
  // The last argument of MarcaSelecao is 1 to tick, 0 to clear and -1 to invert; the three grids
  // share the routine and differ in view and field name.
  b_SelecionarTodos->OnClick = [this](TComponent *) { MarcaSelecao(cxGrid1DBTableView1, "SELECAO_EDOC", 1); };
  b_DesmarcarTodos->OnClick = [this](TComponent *) { MarcaSelecao(cxGrid1DBTableView1, "SELECAO_EDOC", 0); };
  b_InverterSelecao->OnClick = [this](TComponent *) { MarcaSelecao(cxGrid1DBTableView1, "SELECAO_EDOC", -1); };
  SpeedButton11->OnClick = [this](TComponent *) { MarcaSelecao(grdMDFeDBTableView1, "SELECAO", 1); };
  SpeedButton10->OnClick = [this](TComponent *) { MarcaSelecao(grdMDFeDBTableView1, "SELECAO", 0); };
  SpeedButton9->OnClick = [this](TComponent *) { MarcaSelecao(grdMDFeDBTableView1, "SELECAO", -1); };
  btnSelecionarTodosConsulta->OnClick = [this](TComponent *) { MarcaSelecao(cxDBTConsulta, "SELECAO_EDOC", 1); };
  btnDesmarcarTodosConsulta->OnClick = [this](TComponent *) { MarcaSelecao(cxDBTConsulta, "SELECAO_EDOC", 0); };
  btnInverterSelecaoConsulta->OnClick = [this](TComponent *) { MarcaSelecao(cxDBTConsulta, "SELECAO_EDOC", -1); };
}

TF_Faturamento::~TF_Faturamento() {
  // The pointer is cleared only if it still names this form: a further executa_faturamento may
  // already have put a newer one there.
  if (F_Faturamento == this) F_Faturamento = nullptr;
  // FormCreate gave this form to Application as owner, so it does not go away with the invoicing
  // screen and is deleted by hand. Setting the pointer to null keeps later code from using the
  // freed object.
  delete F_Nota_Faturada;
  F_Nota_Faturada = nullptr;
}

void TF_Faturamento::FormCreate(TComponent *Sender) {
  TF_Single_Form::FormCreate(Sender);
  Timer1->SetEnabled(false);
  // Opening the list fires Q_EmpresaAfterScroll, so the line of business is known before the first
  // show.
  Q_Empresa->Open();
  // Keeps the statement as the constructor set it, so the original text remains at hand if the
  // query's SQL is changed later.
  PedidosExpedidosSQL = Q_PedidosExpedidos->SQL()->Text();
  FexibindoNotasPaineis = 0;
  SetPosition(poScreenCenter);
  F_Nota_Faturada = CreateForm<TF_Nota_Faturada>(Application);
}

// Created on first use, with this form as owner; later calls return the same object, so what was
// set on it is still there.
TF_Faturamento_Impressao_Parametros *TF_Faturamento::ParametrosImpressao() {
  if (!F_Faturamento_Impressao_Parametros)
    F_Faturamento_Impressao_Parametros = new TF_Faturamento_Impressao_Parametros(this);
  return F_Faturamento_Impressao_Parametros;
}

void TF_Faturamento::FormDestroy(TComponent *Sender) { TF_Single_Form::FormDestroy(Sender); }

// The steps build on one another: the session's company is chosen first, its parameters and
// billing date are read next, then the panels, tabs and columns are set by them, and only at the
// end is a page shown and possibly searched.
void TF_Faturamento::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  // the settings of the show are read once each, however many of its steps ask
  TConfiguracaoDaExecucao configuracao;
  // The show's reads go to the server in at most three round trips (what needs no company, what
  // needs the company, what needs its billing date); each step then opens its own from what was
  // read, as often as it asks: the show writes nothing meanwhile.
  TDatabase::ReadAhead leitura(Q_Empresa->Database());
  {
    // Add takes bare pointers, so the vector has to keep the queries alive until Send has run; the
    // inner block frees them straight after.
    std::vector<std::unique_ptr<TQuery>> antes;
    // The clock is fetched only while no RelogioServidor is set. The assignment further down must
    // therefore stay after this test, or the server time would drop out of the joint read.
    if (!RelogioServidor) antes.push_back(ConsultaDataHoraServidor());
    antes.push_back(ConsultaEmpresa());
    for (const char *campo :
         {"calculo_faturamento", "calculo_mora", "forma_faturamento", "Utiliza_Liberacao_Romaneio", "utiliza_pedido_balcao"})
      antes.push_back(ConsultaConfiguracao(campo));
    for (const auto &q : antes) leitura.Add(q.get());
    leitura.Send();
  }
  // A clock set beforehand is kept, so later shows go on using the one already there.
  if (!RelogioServidor) RelogioServidor = [] { return RetornaDataHoraServidor(); };
  calculo_faturamento = RetornaConfiguracao("calculo_faturamento").toString();
  Metodo_Faturamento = RetornaConfiguracao("Calculo_Faturamento").toString();
  Calculo_Mora = RetornaConfiguracao("calculo_mora").toString();
  forma_faturamento = RetornaConfiguracao("forma_faturamento").toString();
  Utiliza_Liberacao_Romaneio = RetornaConfiguracao("Utiliza_Liberacao_Romaneio").toDouble();
  utiliza_pedido_balcao = RetornaConfiguracao("utiliza_pedido_balcao").toDouble();

  const QDate hoje = DateTimeToQDateTime(RelogioServidor()).date();
  // The custom period starts as yesterday to today. A preset period overwrites both fields at its
  // search.
  PoeData(DataInicial, hoje.addDays(-1));
  PoeData(DataFinal, hoje);
  const int sessao = RetornaEmpresa();  // the session's company, one read for the whole show
  // The combo's value and the dataset's cursor are set separately because both are read later:
  // empresa comes from the combo, while SqlDataFaturamento takes the company from Q_Empresa's
  // current row.
  combo_empresas->SetKeyValue(sessao);
  Q_Empresa->Locate("CODIGO_EMPRESA", sessao);
  ZoruzoDateTimeEdit2Exit(this);
  // Bound here but not opened: the query joins the joint read, and AplicaEmpresa closes, binds and
  // opens it with the same company.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  leitura.Add(Q_Parametros);
  // the company's country and state in one read: a Brazilian company's plates take its state's mask
  const QString localTabela = "KOVRA_FIS.EMPRESA E JOIN KOVRA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS",
                localCampos = "P.CODIGO_PAIS, E.UF", localChave = "E.CODIGO_EMPRESA";
  // Built after the Locate above, because the text of the billing-date query contains the number
  // of the company on the current row.
  const std::unique_ptr<TQuery> data = ConsultaFaturamento(SqlDataFaturamento()), ramo = ConsultaRamoAtividade(sessao),
                                local = ConsultaCampos(localTabela, localCampos, localChave, {}, sessao);
  leitura.Add(data.get());
  leitura.Add(ramo.get());  // the search's button rule asks it of the focused load list's company
  leitura.Add(local.get());
  leitura.Send();
  AplicaEmpresa();
  // The expedition and load list tabs exist only for companies with simplified manual expedition;
  // MostraAbaInicial uses the same flag to choose the first page.
  ProcessoSimplificadoExpedicaoManual = Q_Parametros->FieldByName("EXPEDICAO_MANUAL_SIMPLIFICADA")->AsInteger() == 1;
  tbsExpedicao->SetTabVisible(ProcessoSimplificadoExpedicaoManual);
  tbsRomaneio->SetTabVisible(ProcessoSimplificadoExpedicaoManual);
  b_ordem_entrega->SetVisible(vRamoAtividade.toUpper() == "AGRI");
  // Comes before the lines below, which read FparametroControleDataFaturamento to pick the panel,
  // the height and the date field.
  DefineControleDataFaturamento(Q_Parametros->FieldByName("ATIVAR_CONTROLE_DT_FATURAMENTO")->AsInteger());
  // The panel with the dashboard ends at 2 + 124 = 126 and needs the 130; the plain date panel
  // ends at 62 and fits into 68.
  pnlTopoPrincipalFaturamento->SetHeight(FparametroControleDataFaturamento == 1 ? 130 : 68);
  pnl_DataFaturamento->SetVisible(FparametroControleDataFaturamento == 1);
  pnl_dataFaturamentoOriginal->SetVisible(FparametroControleDataFaturamento != 1);
  // The billing date must be in its field before the dashboard and control queries are bound, as
  // both take it as a parameter. Their BeforeOpen handlers are called by hand so that the values
  // are in place when the queries join the joint read.
  if (FparametroControleDataFaturamento == 1) {
    data->Open();
    ZoruzoDateTimeEdit3_new->SetDate(data->FieldByName("DATA_FATURAMENTO")->AsDateTime().date());
    Q_PainelBeforeOpen(Q_Painel);
    Q_ControleDataFaturamentoBeforeOpen(Q_ControleDataFaturamento);
    leitura.Add(Q_Painel);
    leitura.Add(Q_ControleDataFaturamento);
    leitura.Send();
  }
  LeDataFaturamento();
  habilitarEdicaoRomaneio(false);
  // 55 is Brazil's country code. For a company elsewhere, or when the read finds no company, the
  // plate mask is left as it was; DBEdit1 is tested because the field may not have been created.
  if (auto pais = RetornaCampos(localTabela, localCampos, localChave, {}, sessao);
      pais && pais->ParamByName("CODIGO_PAIS")->Value().toInt() == 55) {
    retornaMascaraPlaca(pais->ParamByName("UF")->Value().toString(), mascaraPlaca);
    if (DBEdit1) DBEdit1->SetEditMask(mascaraPlaca);
  }
  OrganizaToolBar(ToolBar1);
  RegraMonitoramento();
  MostraAbaInicial(false);
}

// Step 4 of the show and the end of a company change: the expedition tab for
// the simplified manual expedition, else the Faturamento tab with its search or
// its timer.
void TF_Faturamento::MostraAbaInicial(bool Pesquisar) {
  if (ProcessoSimplificadoExpedicaoManual) {
    // The expedition page works without timed searches, even if the company has the automatic
    // search switched on.
    Timer1->SetEnabled(false);
    pgcPrincipal->SetActivePage(tbsExpedicao);
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    return;
  }
  pgcPrincipal->SetActivePage(tbsFaturamento);
  const bool automatica = Q_Parametros->FieldByName("PESQUISA_AUTOMATICA_ROMANEIO")->AsInteger() == 1;
  // At the show (Pesquisar false) a company with automatic search gets no list at once; its timer
  // does the searching. After a company change (true) the search runs immediately and the timer
  // goes on from there.
  if (Pesquisar || !automatica) b_executaClick(this);
  Timer1->SetEnabled(automatica);
}

// The working company, its sales parameters and the controls that follow them.
void TF_Faturamento::AplicaEmpresa() {
  // Copies the combo's company into empresa first, because the parameters below are bound to that
  // field.
  ZoruzoDateTimeEdit2Exit(this);
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_Parametros->Open();
  const bool multiCTe = Q_Parametros->FieldByName("ATIVAR_INTEGRACAO_MULTI_CTE")->AsInteger() == 1;
  b_MultiCTe->SetVisible(multiCTe);
  b_MultiCTe->SetLeft(pnlBotoesFuncoes->Width() - b_MultiCTe->Width());
  cxGrid1DBTableView1->ColumnByFieldName("SITUACAO_MULTI_CTE")->SetVisible(multiCTe);
  // One of the two columns is always hidden: the freight load list shows when
  // FRETE_ROMANEIO_MESTRE is 1, the master load list otherwise.
  const bool freteMestre = Q_Parametros->FieldByName("FRETE_ROMANEIO_MESTRE")->AsInteger() == 1;
  cxGrid1DBTableView1->ColumnByFieldName("SEQUENCIAL_ROMANEIO_MESTRE")->SetVisible(!freteMestre);
  cxGrid1DBTableView1->ColumnByFieldName("SEQUENCIAL_ROMANEIO_FRETE")->SetVisible(freteMestre);
}

// Needs Q_Parametros open on the right company, so it is called after AplicaEmpresa. The button
// and the column appear together, and only if trip monitoring is on and the integration layout is
// one of the five listed codes.
void TF_Faturamento::RegraMonitoramento() {
  const bool monitora =
      Q_Parametros->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() == 1 &&
      QStringList{"P", "T", "R", "X", "A"}.contains(Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString());
  b_Monitoramento->SetVisible(monitora);
  cxGrid1DBTableView1->ColumnByFieldName("MONITORAMENTO")->SetVisible(monitora);
}

// The company stands in the text as a number, not as a parameter, so the statement has to be built
// again after each change of company. AsInteger keeps the literal to plain digits.
QString TF_Faturamento::SqlDataFaturamento() const {
  return " SELECT /*PRG# 4405*/ kovra_ven.pkg_nota_saida.data_faturamento(" +
         QString::number(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsInteger()) + ") data_faturamento FROM dual";
}

// Reads the date from the server into whichever field is in use. With billing-date control on, the
// dashboard and the open or closed state are refreshed too, since both depend on that date.
void TF_Faturamento::LeDataFaturamento() {
  TQuery *q = nullptr;
  // dono owns the query for the length of the function; q is the pointer the fields are read
  // through.
  std::unique_ptr<TQuery> dono(AbreQuery(SqlDataFaturamento(), q));
  const QDate data = q->FieldByName("DATA_FATURAMENTO")->AsDateTime().date();
  if (FparametroControleDataFaturamento == 1) {
    ZoruzoDateTimeEdit3_new->SetDate(data);
    AtualizaPainel();
    AtualizaSituacaoDataFaturamento();
  } else {
    ZoruzoDateTimeEdit3->SetDate(data);
  }
}

// The billing date for other code, at midnight, so that comparisons with pure dates hold. It reads
// the field of the visible panel; the hidden one may hold another day.
TDateTime TF_Faturamento::DataFaturamento() const {
  const QDate d =
      FparametroControleDataFaturamento == 1 ? ZoruzoDateTimeEdit3_new->Date() : ZoruzoDateTimeEdit3->Date();
  return QDateTimeToDateTime(QDateTime(d, QTime(0, 0)));
}

void TF_Faturamento::combo_empresasCloseUp(TComponent *) {
  // Locate comes first because LeDataFaturamento builds its statement from the row it lands on.
  // AplicaEmpresa must precede the lines below, which read the new company's parameters.
  Q_Empresa->Locate("CODIGO_EMPRESA", combo_empresas->KeyValue());
  AplicaEmpresa();
  LeDataFaturamento();
  ProcessoSimplificadoExpedicaoManual = Q_Parametros->FieldByName("EXPEDICAO_MANUAL_SIMPLIFICADA")->AsInteger() == 1;
  MostraAbaInicial(true);
  RegraMonitoramento();
}

void TF_Faturamento::Q_EmpresaAfterScroll(TDataSet *DataSet) {
  const double codigo = DataSet->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // A code of 0 means there is no company on the row, and the session's company is used instead.
  vRamoAtividade = RetornaRamoAtividade(codigo != 0 ? codigo : RetornaEmpresa());
}

// Sets empresa from the combo, or from the session when nothing is chosen (an empty key converts
// to 0). The searches call it directly, since Timer1Timer and Q_RomaneioAfterOpen can leave
// empresa on a load list's company.
void TF_Faturamento::ZoruzoDateTimeEdit2Exit(TComponent *) {
  const double escolhida = combo_empresas->KeyValue().toDouble();
  empresa = escolhida != 0 ? escolhida : RetornaEmpresa();
}

// F9 searches the active page; F5 concludes the expedition. Neither key is tied to a particular
// tab here.
void TF_Faturamento::FormKeyDown(TComponent *, int &Key, TShiftState) {
  if (Key == VK_F9) b_executaClick(this);
  if (Key == VK_F5) btnConcluirExpedicaoClick(this);
}

void TF_Faturamento::ExecutaConsulta1Click(TComponent *) { b_executaClick(this); }

void TF_Faturamento::b_executaClick(TComponent *Sender) { Pesquisa(Sender); }

// The active page decides what is searched, so one button, one key and the shared filter boxes
// serve every list. On the expedition tab the call does nothing.
void TF_Faturamento::Pesquisa(TComponent *Sender) {
  TTabSheet *ativa = pgcPrincipal->ActivePage();
  if (ativa == tbsRomaneio)
    AtualizaPedidosExpedidos();
  else if (ativa == tbsFaturamento)
    PesquisaRomaneios(Sender);
  else if (ativa == tbsMDFe)
    PesquisaMDFe();
  else if (ativa == tbsConsulta)
    PesquisaConsulta();
}

// Custom period: both dates present and in order; other items: the dates from
// the server's clock.
bool TF_Faturamento::PeriodoValido(TComboBox *Combo, TMaskEdit *Inicial, TMaskEdit *Final, TDataSet *Fechar) {
  // With a combo on a preset item the two fields are filled and the answer is true. A null combo
  // means that the typed dates are to be checked, which callers use once they know the custom
  // period applies.
  if (Combo && Combo->ItemIndex() != PeriodoPersonalizado) {
    const auto [de, ate] = IntervaloDoPeriodo(Combo->ItemIndex(), DateTimeToQDateTime(RelogioServidor()).date());
    PoeData(Inicial, de);
    PoeData(Final, ate);
    return true;
  }
  QString erro;
  if (DataEmBranco(Inicial) || DataEmBranco(Final))
    erro = "Data Inicial e Data Final não podem ser nulas !";
  else if (!DataDoTexto(Inicial).isValid() || !DataDoTexto(Final).isValid()) {
    // a typed day that is none is refused as the search's parameters convert it
    Fechar->Close();
    // StrToDateTime raises its conversion error for text such as 31/02, and the exception leaves
    // the function. This branch runs only when at least one date is invalid, so one of the two
    // calls raises it. The dataset is closed beforehand so that no old rows stay beside the
    // message.
    if (!DataDoTexto(Inicial).isValid()) StrToDateTime(Trim(Inicial->Text()) + " 00:00:00");
    StrToDateTime(Trim(Final->Text()) + " 23:59:59");
  } else if (DataDoTexto(Final) < DataDoTexto(Inicial))
    erro = "Data inicial não pode ser maior que a final !";
  // Equal dates are accepted as a period of one day.
  if (erro.isEmpty()) return true;
  MessageDlg(erro, mtWarning, {mbOK});
  if (Inicial->CanFocus()) Inicial->SetFocus();
  // Closing the list on refusal keeps rows of the earlier period from passing for the answer to
  // the new dates.
  Fechar->Close();
  return false;
}

void TF_Faturamento::PesquisaRomaneios(TComponent *Sender) {
  // Taking the focus away makes a control still being edited finish its exit handling before its
  // value is read for the search.
  SetActiveControl(nullptr);
  // The focused load list is noted before the query closes; 0 means there was none to go back to.
  const double focado =
      Q_Romaneio->Active() && !Q_Romaneio->IsEmpty() ? Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat() : 0;
  if (cxGrid1DBTableView1->CanFocus()) cxGrid1DBTableView1->SetFocus();
  // Typed dates are checked before anything else changes; on refusal PeriodoValido has already
  // shown the message and closed the list.
  if (ComboPeriodo->ItemIndex() == PeriodoPersonalizado && !PeriodoValido(nullptr, DataInicial, DataFinal, Q_Romaneio))
    return;
  ZoruzoDateTimeEdit2Exit(Sender);
  Q_Romaneio->Close();
  if (ComboPeriodo->ItemIndex() != PeriodoPersonalizado)
    PeriodoValido(ComboPeriodo, DataInicial, DataFinal, Q_Romaneio);
  // The search that a drill-down of the dashboard runs lists only the load lists it
  // found; the drill-down then keeps them in the grid's filter, in sight of the clerk.
  AtivaTrechosSQL(Q_Romaneio, {"PAINEL"}, dynamic_cast<TF_DocumentosInconsistentes *>(Sender) != nullptr);
  const QDate de = DataDoTexto(DataInicial), ate = DataDoTexto(DataFinal);
  // The range covers whole days: from 00:00:00 on the first to 23:59:59 on the last, so a load
  // list stamped on the final afternoon is still found.
  Q_Romaneio->ParamByName("DATA_INICIAL")->SetAsDateTime(QDateTime(de, QTime(0, 0, 0)));
  Q_Romaneio->ParamByName("DATA_FINAL")->SetAsDateTime(QDateTime(ate, QTime(23, 59, 59)));
  Q_Romaneio->ParamByName("CODIGO_EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
  Q_Romaneio->ParamByName("PENDENTES")->SetAsInteger(cbPendentes->Checked() ? 1 : 0);
  Q_Romaneio->ParamByName("APTOS")->SetAsInteger(cbAptosFaturar->Checked() ? 1 : 0);
  Q_Romaneio->ParamByName("FATURADOS")->SetAsInteger(cbFaturados->Checked() ? 1 : 0);
  // The parameter's name is spelled this way in the lookup and must equal the one in the
  // statement, so neither can be changed alone.
  Q_Romaneio->ParamByName("AURORIZADOS")->SetAsInteger(cbAutorizados->Checked() ? 1 : 0);
  Q_Romaneio->Open();
  const QString ramo = vRamoAtividade.toUpper();
  // These are the two lines of business whose list Timer1Timer refreshes; going back to the same
  // load list keeps the clerk's place through each refresh.
  if ((ramo == "FRIG" || ramo == "SOAP") && focado != 0) Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", focado);
  // Reopened after the Locate, so that the observations belong to the load list now in focus.
  Q_ObservacaoFaturamento->Close();
  Q_ObservacaoFaturamento->Open();
  AtualizaBotoesRomaneio();
  // A new search also renews the dashboard's counts for companies that have it.
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

// Follows the same course as PesquisaRomaneios: release the focus, check typed dates, close, fill
// preset dates, bind and open. The focused row is not restored here.
void TF_Faturamento::PesquisaMDFe() {
  SetActiveControl(nullptr);
  if (grdMDFeDBTableView1->CanFocus()) grdMDFeDBTableView1->SetFocus();
  if (comboPeriodoMDfe->ItemIndex() == PeriodoPersonalizado &&
      !PeriodoValido(nullptr, DataIniMDFe, DataFimMDFe, Q_MDFe))
    return;
  ZoruzoDateTimeEdit2Exit(this);
  Q_MDFe->Close();
  if (comboPeriodoMDfe->ItemIndex() != PeriodoPersonalizado)
    PeriodoValido(comboPeriodoMDfe, DataIniMDFe, DataFimMDFe, Q_MDFe);
  // Bound as plain dates without a time of day, unlike the load list search, which passes the
  // first and last second of the range.
  Q_MDFe->ParamByName("DATA_INICIAL")->SetAsDate(DataDoTexto(DataIniMDFe));
  Q_MDFe->ParamByName("DATA_FINAL")->SetAsDate(DataDoTexto(DataFimMDFe));
  Q_MDFe->ParamByName("CODIGO_EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
  // Pairs each parameter with its box. A further filter needs its line here and a parameter of
  // that name in the statement, or ParamByName finds nothing to set.
  const std::pair<const char *, TCheckBox *> filtros[] = {
      {"sem_mdfe", cbSemMDFe},       {"aberto", cbMDFeAbertos},       {"emitido", cbMDFeEmitidos},
      {"denegado", cbMDFeDenegados}, {"cancelado", cbMDFeCancelados}, {"encerrado", cbMDFeEncerrados}};
  for (const auto &[nome, check] : filtros) Q_MDFe->ParamByName(nome)->SetAsInteger(check->Checked() ? 1 : 0);
  Q_MDFe->Open();
}

void TF_Faturamento::PesquisaConsulta() {
  SetActiveControl(nullptr);
  if (cxDBTConsulta->CanFocus()) cxDBTConsulta->SetFocus();
  const QDate hoje = DateTimeToQDateTime(RelogioServidor()).date();
  // There is no period combo on this page, so a blank or unreadable date becomes today. What
  // PeriodoValido can still refuse is a start later than the end.
  if (!DataDoTexto(dtInicialConsulta).isValid()) PoeData(dtInicialConsulta, hoje);
  if (!DataDoTexto(dtFinalConsulta).isValid()) PoeData(dtFinalConsulta, hoje);
  if (!PeriodoValido(nullptr, dtInicialConsulta, dtFinalConsulta, Q_ConsultaNFe)) return;
  ZoruzoDateTimeEdit2Exit(this);
  // A value of 1, set by Timer1Timer, leaves the list as it stands; the flag is reset below in
  // either case.
  if (vTimerAtivo != 1) {
    Q_ConsultaNFe->Close();
    // List 0 carries the chosen note situations and is emptied first, so that a box since cleared
    // no longer counts. The boxes stand for 'I' (authorised), 'C' (cancelled) and 'R' (denied).
    LimpaClausulaIn(0);
    if (cbAutorizadasConsulta->Checked()) InsereClausulaIn(0, QString("I"));
    if (cbCanceladasConsulta->Checked()) InsereClausulaIn(0, QString("C"));
    if (cbDenegadasConsulta->Checked()) InsereClausulaIn(0, QString("R"));
    Q_ConsultaNFe->ParamByName("DATA_INICIAL")->SetAsDate(DataDoTexto(dtInicialConsulta));
    Q_ConsultaNFe->ParamByName("DATA_FINAL")->SetAsDate(DataDoTexto(dtFinalConsulta));
    Q_ConsultaNFe->ParamByName("EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
    Q_ConsultaNFe->Open();
  }
  vTimerAtivo = 0;
}

// A preset period searches straight away. The custom one shows the date fields and waits, as the
// clerk still has to type the dates and start the search.
void TF_Faturamento::ComboPeriodoCloseUp(TComponent *) {
  const bool personalizado = ComboPeriodo->ItemIndex() == PeriodoPersonalizado;
  pnData->SetVisible(personalizado);
  if (personalizado) {
    if (DataInicial->CanFocus()) DataInicial->SetFocus();
    return;
  }
  if (ComboPeriodo->CanFocus()) ComboPeriodo->SetFocus();
  b_executaClick(this);
}

// The same rule as ComboPeriodoCloseUp, for the MDFe page's own combo and dates.
void TF_Faturamento::comboPeriodoMDfeCloseUp(TComponent *) {
  const bool personalizado = comboPeriodoMDfe->ItemIndex() == PeriodoPersonalizado;
  pnDataMDFe->SetVisible(personalizado);
  if (personalizado) {
    if (DataIniMDFe->CanFocus()) DataIniMDFe->SetFocus();
    return;
  }
  if (comboPeriodoMDfe->CanFocus()) comboPeriodoMDfe->SetFocus();
  b_executaClick(this);
}

void TF_Faturamento::Timer1Timer(TComponent *) {
  // The focused load list's company takes precedence over the combo while a list is open.
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
    empresa = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  else
    ZoruzoDateTimeEdit2Exit(this);
  vTimerAtivo = 1;
  const QString ramo = vRamoAtividade.toUpper();
  // Only these two lines of business get the timed search, and not while a drill-down is on
  // screen, since the search would replace the load lists the clerk asked for.
  if ((ramo == "FRIG" || ramo == "SOAP") && FexibindoNotasPaineis == 0) b_executaClick(this);
  // the plain billing date follows the server every minute, whatever the search did
  TQuery *q = nullptr;
  std::unique_ptr<TQuery> dono(AbreQuery(SqlDataFaturamento(), q));
  // Writes to the read-only field only. A date the clerk has chosen in the billing-date control
  // stays untouched.
  ZoruzoDateTimeEdit3->SetDate(q->FieldByName("DATA_FATURAMENTO")->AsDateTime().date());
}

void TF_Faturamento::Q_ObservacaoFaturamentoAfterOpen(TDataSet *DataSet) {
  gpbObservacoesFaturamento->SetVisible(!DataSet->IsEmpty());
}

// Follows the company's parameter instead of simply switching on, so that a caller which paused
// the timer does not start it for a company without automatic search.
void TF_Faturamento::ReativaTimer() {
  Timer1->SetEnabled(Q_Parametros->FieldByName("PESQUISA_AUTOMATICA_ROMANEIO")->AsInteger() == 1);
}

void TF_Faturamento::Q_RomaneioAfterOpen(TDataSet *DataSet) {
  for (const char *campo : {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"})
    DataSet->FieldByName(campo)->SetDisplayFormat("##,##0");
  for (const char *campo : {"VALOR_FRETE", "VALOR_FRETE_TABELA"})
    DataSet->FieldByName(campo)->SetDisplayFormat("##,##0.0000");
  for (const char *campo : {"DESPESA_ADICIONAL_PEDIDO", "TOTAL_FRETE_ROMANEIO", "VALOR_DESCARGA", "VALOR_PEDAGIO",
                            "VALOR_SEGURO", "CAPACIDADE_CARGA"})
    DataSet->FieldByName(campo)->SetDisplayFormat("##,##0.00");
  DataSet->FieldByName("DESPESA_ADICIONAL_FRETE")->SetDisplayFormat(",0.00");
  // The parameters are read again at every search, so a change made in the meantime takes effect
  // without reopening the screen.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  // Without a current row in the company list the code reads as 0, and the working company is used
  // instead.
  if (Q_Parametros->ParamByName("CODIGO_EMPRESA")->AsFloat() == 0)
    Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_Parametros->Open();
  const bool linhas = !DataSet->IsEmpty();
  b_ordem_entrega->SetEnabled(linhas);
  if (!linhas) {
    SpeedButton2->SetEnabled(false);
    return;
  }
  // Looks at the row the query opened on. Without notes the button is enabled and empresa takes
  // that row's company. With notes it stays enabled only while none is printed: 3 notes and 0
  // printed enable it, 3 and 1 disable it.
  if (DataSet->FieldByName("NOTAS_FISCAIS")->AsFloat() <= 0) {
    empresa = DataSet->FieldByName("CODIGO_EMPRESA")->AsFloat();
    SpeedButton2->SetEnabled(true);
  } else {
    SpeedButton2->SetEnabled(DataSet->FieldByName("NOTAS_IMPRESSAS")->AsFloat() == 0);
  }
}

void TF_Faturamento::cxGrid1DBTableView1FocusedRecordChanged() { AtualizaBotoesRomaneio(); }

namespace {
// A row's text in its legend box's colour; a selected row white on the selection colour.
void PintaCelula(TcxGridDBTableView *Grade, TColor Cor, const TRect &Rect, int DataCol, TColumn *Column,
                 TGridDrawState State) {
  TCanvas *canvas = Grade->Canvas();
  canvas->Font()->SetColor(State & gdSelected ? clWhite : Cor);
  canvas->Brush()->SetColor(State & gdSelected ? TColor(6956042) : clWindow);
  Grade->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}
// A box whose font keeps the default colour counts as black. Pendentes is such a case, as the
// constructor gives it no colour of its own.
TColor CorDoTexto(TCheckBox *Legenda) {
  return Legenda->Font()->Color() == clDefault || Legenda->Font()->Color() == clWindowText ? clBlack
                                                                                           : Legenda->Font()->Color();
}
}  // namespace

void TF_Faturamento::cxGrid1DBTableView1CustomDrawCell(const TRect &Rect, int DataCol, TColumn *Column,
                                                       TGridDrawState State) {
  // While a cell is drawn, the dataset stands on the row being painted, so the fields read here
  // are that row's. The colour comes from the check box itself, so changing the box's font changes
  // the rows with it; an unknown type is drawn in black.
  const QString tipo = Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString();
  TCheckBox *legenda = tipo == "A"   ? cbAptosFaturar
                       : tipo == "P" ? cbPendentes
                       : tipo == "F" ? cbFaturados
                       : tipo == "I" ? cbAutorizados
                                     : nullptr;
  PintaCelula(cxGrid1DBTableView1, legenda ? CorDoTexto(legenda) : clBlack, Rect, DataCol, Column, State);
}

void TF_Faturamento::grdMDFeDBTableView1CustomDrawCell(const TRect &Rect, int DataCol, TColumn *Column,
                                                       TGridDrawState State) {
  const QString situacao = Q_MDFe->FieldByName("SITUACAO_MDFE")->AsString();
  // Situations 'D' and 'P' both count as open. The test for a missing ID_MDFE comes last and
  // decides only for rows whose situation matched none of the codes, which then take the colour of
  // "Sem MDFe".
  TCheckBox *legenda = situacao == "D" || situacao == "P" ? cbMDFeAbertos
                       : situacao == "A"                  ? cbMDFeEmitidos
                       : situacao == "G"                  ? cbMDFeDenegados
                       : situacao == "C"                  ? cbMDFeCancelados
                       : situacao == "E"                  ? cbMDFeEncerrados
                       : Q_MDFe->FieldByName("ID_MDFE")->IsNull() ? cbSemMDFe
                                                                  : nullptr;
  PintaCelula(grdMDFeDBTableView1, legenda ? CorDoTexto(legenda) : clBlack, Rect, DataCol, Column, State);
}

// Runs after each search and at every move of the cursor, so it first resets caption, hint and the
// freight controls and only then looks at the row.
void TF_Faturamento::AtualizaBotoesRomaneio() {
  b_frete->SetVisible(false);
  Frete1->SetVisible(false);
  b_faturar->SetCaption("&Faturar");
  b_faturar->SetHint("Gerar Notas Fiscais para os Pedidos do Romaneio");
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  // Asks the line of business of the load list's own company, not vRamoAtividade, which follows
  // the company list.
  const QString ramo = RetornaRamoAtividade(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat()).toUpper();
  if (ramo != "FRIG" && ramo != "SOAP") return;
  const bool distribui =
      Q_Romaneio->FieldByName("ZIREVEVI")->AsFloat() > 0 || Q_Romaneio->FieldByName("DISTRIBUIR")->AsString() == "C";
  // Distribution is offered while the load list is still of type 'P'. For example ZIREVEVI 2 with
  // type 'P' shows the button, and the same load list with type 'F' hides it.
  const bool mostra = distribui && Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString() == "P";
  b_distribuir->SetVisible(mostra);
  Distribuir1->SetEnabled(mostra);
}

// FormShow also calls this directly, to bind the values before the joint read; it must therefore
// do no more than set parameters.
void TF_Faturamento::Q_ControleDataFaturamentoBeforeOpen(TDataSet *) {
  Q_ControleDataFaturamento->ParamByName("DATA_FATURAMENTO")->SetAsDate(ZoruzoDateTimeEdit3_new->Date());
  Q_ControleDataFaturamento->ParamByName("CODIGO_EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
}

void TF_Faturamento::Q_PainelBeforeOpen(TDataSet *) {
  Q_Painel->ParamByName("DATA_FATURAMENTO")->SetAsDate(ZoruzoDateTimeEdit3_new->Date());
  Q_Painel->ParamByName("CODIGO_EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
}

void TF_Faturamento::AtualizaPainel() {
  Q_Painel->Close();
  Q_Painel->Open();
}

void TF_Faturamento::AtualizaSituacaoDataFaturamento() {
  Q_ControleDataFaturamento->Close();
  Q_ControleDataFaturamento->Open();
  // The day has one of three states: no record (empty text), 'A' for open or 'F' for closed. The
  // emptiness test avoids reading a field where there is no row.
  const QString situacao =
      Q_ControleDataFaturamento->IsEmpty() ? QString() : Q_ControleDataFaturamento->FieldByName("SITUACAO")->AsString();
  pnl_EtiquetaSituacaoFat->SetVisible(situacao == "A" || situacao == "F");
  if (situacao == "A") {
    pnl_EtiquetaSituacaoFat->SetCaption("ABERTO");
    pnl_EtiquetaSituacaoFat->SetColor(clGreen);
  } else if (situacao == "F") {
    pnl_EtiquetaSituacaoFat->SetCaption("FECHADO");
    pnl_EtiquetaSituacaoFat->SetColor(clGray);
  }
  // Opening is possible for a day without a record and for a closed one; closing only for an open
  // day. The two buttons are never enabled together.
  btn_abrir->SetEnabled(situacao != "A");
  btn_Fechar->SetEnabled(situacao == "A");
  // The opening details stay on display after the day is closed, while the closing ones appear
  // only in state 'F'.
  lblAbertura->SetCaption(situacao.isEmpty()
                              ? QString()
                              : "Abertura: " + Q_ControleDataFaturamento->FieldByName("DESC_ABERTURA")->AsString());
  lblFechamento->SetCaption(situacao == "F"
                                ? "Fechamento: " + Q_ControleDataFaturamento->FieldByName("DESC_FECHAMENTO")->AsString()
                                : QString());
}

void TF_Faturamento::ZoruzoDateTimeEdit3_newExit(TComponent *) {
  // Without billing-date control this field is hidden, and the dashboard and state queries need
  // not run.
  if (FparametroControleDataFaturamento != 1) return;
  AtualizaPainel();
  AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::btnAtualizarClick(TComponent *) { AtualizaPainel(); }

void TF_Faturamento::pgcPrincipalChange(TComponent *) {
  // The load list page has its own activation routine. Of the rest, the expedition page is left
  // alone and the others run their search as they come into view.
  if (pgcPrincipal->ActivePage() == tbsRomaneio) return AtivaAbaRomaneio();
  if (pgcPrincipal->ActivePage() != tbsExpedicao) b_executaClick(this);
}


// A dashboard tile: the documents of its category in the inconsistent-documents
// list.
void TF_Faturamento::ExibeDocumentosPainel(int Painel) {
  // The unique_ptr frees the dialog on every way out, including the early return for an empty list
  // and an exception from the query.
  auto dialogo = std::make_unique<TF_DocumentosInconsistentes>(this);
  // The query runs before the dialog is shown, so an empty tile ends in a message and no empty
  // window appears.
  if (!dialogo->Abre(Painel, ZoruzoDateTimeEdit3_new->Date(), combo_empresas->KeyValue().toDouble())) {
    MessageDlg("Sem dados para exibir!", mtInformation, {mbOK});
    return;
  }
  // Returns when the dialog closes. If the clerk chose "Exibir Notas", the search and the grid
  // filter have already run on this screen by then.
  dialogo->ShowModal();
}

// The entry point exported to the host program. The global pointer is set before the form is
// displayed, because a modal display returns only after the clerk has finished with the screen.
// Any non-zero Modal asks for a modal form; the first argument is not used.
KOVRA_EXPORT void executa_faturamento(void *, unsigned char Modal) {
  F_Faturamento = new TF_Faturamento(Application);
  ExibeFormulario(F_Faturamento, Modal != 0);
}
