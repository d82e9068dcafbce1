// The receivables list: layout, search, selection, export and the reports.
#include "U_Titulo_Receber_Novo.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "Biblioteca.h"
#include "Printers.h"
#include "ModuleExport.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "U_Titulo_Receber_Novo_SQL.h"

#include <QFile>
#include <QTextStream>

TF_Titulo_Receber_Novo *F_Titulo_Receber_Novo = nullptr;

namespace {

// How the typed text becomes a parameter value in Q_Titulo_ReceberBeforeOpen. Numero and Data
// refuse bad input with a message and stop the opening, NumeroOuZero silently searches for 0, and
// Texto is the one that can use LIKE. Periodo takes its two dates from the date editors and not
// from the text.
enum TConversao { Texto, Numero, NumeroOuZero, Data, Periodo };

// One search field: the text in the combo box, the SQL parameter that receives the value and the
// conversion. The period has an empty parameter name because it fills DATA_INICIAL and DATA_FINAL.
struct TCampoPesquisa {
  const char *caption;
  const char *parametro;
  TConversao conversao;
};

// The search fields; the index is the criterion block's number.
const TCampoPesquisa CamposPesquisa[] = {
    {"Numero Titulo", "NUMERO_TITULO", Texto},
    {"Chave", "CHAVE", Numero},
    {"Codigo Especie", "CODIGO_ESPECIE", Texto},
    {"Numero Titulo Banco", "NUMERO_TITULO_BANCO", Texto},
    {"Favorecido", "FAVORECIDO", Texto},
    {"Nome Fantasia Cliente", "NOME_FANTAZIA", Texto},
    {"Nota Saida", "NOTA_SAIDA", Numero},
    {"Data Emissao", "DATA_EMISSAO", Data},
    {"Data Vencimento", "DATA_VENCIMENTO", Data},
    {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", Data},
    {"Data Baixa", "DATA_BAIXA", Data},
    {"Valor", "VALOR", Numero},
    {"Agente", "AGENTE", Texto},
    {"Conta Contabil - Empenho", "EMPENHO", Texto},
    {"Borderô", "BORDERO", NumeroOuZero},
    {"Código Cliente", "CODIGO_CLIENTE", Texto},
    {"Invoice", "NUMERO_INVOICE", Texto},
    {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", NumeroOuZero},
    {"No. Referência Frigorífico", "NUMERO_REFERENCIA_FRIGORIFICO", Texto},
    {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", Texto},
    {"Boleto Gerado", "GERADO", Texto},
    {"Data Vencimento (Período)", "", Periodo},
};
// Positions in CamposPesquisa. A field inserted or moved there changes these two numbers, the loop
// limit in BlocosCriterio and the numbering of the CRITERIO blocks in the statement together.
constexpr int CampoBoletoGerado = 20, CampoPeriodo = 21;

// The order matters: the first entry is the default after a field change, and the search by key
// picks "=" by its position, 3 here and 0 in the comparison list.
const QStringList OperadoresTexto = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
const QStringList OperadoresComparacao = {"=", "<", "<=", ">", ">=", "<>"};

QStringList BlocosCriterio() {
  QStringList blocos;
  // Numbers are padded to two digits, so field 7 gives CRITERIO-07, the same form BeforeOpen
  // builds when it switches a block on.
  for (int i = 0; i <= 21; ++i) blocos << QString("CRITERIO-%1").arg(i, 2, 10, QChar('0'));
  blocos.insert(11, "CRITERIO-10");  // listed twice, as the screen always did
  blocos << "CRITERIO-A" << "CRITERIO-B" << "CRITERIO-C" << "CRITERIO-D" << "CRITERIO-U" << "CRITERIO-E"
         << "CRITERIO-F";
  return blocos;
}

// The blocks of each combination of the state boxes (open, settled, overdue).
QStringList BlocosDosEstados(bool a, bool l, bool v) {
  // B goes with A only when open titles are asked for alone; ticking overdue as well leaves A by
  // itself. With three boxes ticked, or none, the last return gives an empty list and the search
  // adds no state block.
  if (a && !l && !v) return {"CRITERIO-A", "CRITERIO-B"};
  if (a && l && !v) return {"CRITERIO-F"};
  if (a && !l && v) return {"CRITERIO-A"};
  if (!a && l && !v) return {"CRITERIO-D"};
  if (!a && l && v) return {"CRITERIO-C"};
  if (!a && !l && v) return {"CRITERIO-A", "CRITERIO-C"};
  return {};
}

// A field of the CSV file: quoted when it holds a separator, a quote or a line break.
QString CampoCSV(const QString &valor) {
  // Inner quotes are doubled before the outer ones are added: A, "B" becomes "A, ""B""". A value
  // without special characters goes out unchanged.
  if (!valor.contains(',') && !valor.contains('"') && !valor.contains('\n') && !valor.contains('\r')) return valor;
  QString v = valor;
  return '"' + v.replace("\"", "\"\"") + '"';
}

// Two decimals with a point, so 1234.5 is written 1234.50. A decimal comma would read as a column
// separator in the file.
QString ValorCSV(TField *f) { return FormatFloat("0.00", f->AsFloat()).replace(',', '.'); }

}  // namespace

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_Titulo_Receber_Novo");
  SetCaption("Títulos a Receber");
  SetBounds(0, 0, 1100, 620);
  B_Filtro->SetVisible(false);
  B_Print->SetEnabled(true);
  b_Boleto = CriaBotao(this, ToolBar1, "b_Boleto", "&Boleto", "Gera os boletos dos títulos selecionados", FamiliaAntiga);
  b_exportar = CriaBotao(this, ToolBar1, "b_exportar", "E&xportar", "Exporta os títulos para um arquivo CSV", FamiliaAntiga);
  Exportar1 = CriaItemDoBotao(this, PopupMenu1, "Exportar1", "Exportar", {}, b_exportar);

  Q_Titulo_Receber = ConsultaNomeada(this, "Q_Titulo_Receber", TituloReceberSQL::Titulos);
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa", TituloReceberSQL::Empresas);
  Q_RelatorioTituloReceber = ConsultaNomeada(this, "Q_RelatorioTituloReceber", TituloReceberSQL::RelatorioTitulo);
  Upd_Titulo_Receber = new TUpdateSQL(this);
  Upd_Titulo_Receber->SetName("Upd_Titulo_Receber");
  // Null amounts are written as 0 (the dates are made days before the post).
  auto valores = [](const QString &colunas) {
    QStringList saida;
    for (QString c : colunas.split(", ")) {
      c = c.trimmed();
      static const QStringList zeros = {"VALOR", "MULTA", "MORA_DIARIA", "DESCONTO", "VALOR_RECEBIDO", "COMISSAO",
                                        "TERMO_RESPONSABILIDADE", "ABATIMENTO", "DESPESAS", "NUMERO_COBRANCA",
                                        "VALOR_LUCRO_PERDA", "VALOR_FECHAMENTO_CAMBIO"};
      // VALOR becomes NVL(:VALOR, 0), while a column outside the list becomes its plain parameter,
      // such as :CODIGO_BANCO. The names are split on comma and space, so the column list must
      // keep that form.
      saida << (zeros.contains(c) ? "NVL(:" + c + ", 0)" : ":" + c);
    }
    return saida;
  };
  // These extra columns, and the three added in the statement below, are written when a title is
  // inserted and are left alone by the update, which uses Colunas alone.
  const QString insercao = TituloReceberSQL::Colunas + ", DATA_BAIXA, ABATIMENTO, ID_CONTRATO, SEQUENCIAL_ROMANEIO";
  // The dataset calls the key CHAVE and the table calls it SEQUENCIAL_TITULO_RECEBER. MANUAL is
  // derived here: 1 when ORIGEM is 'D', otherwise 0.
  Upd_Titulo_Receber->InsertSQL()->SetText(
      "INSERT /*PRG #4049*/ INTO KOVRA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, " + insercao +
      ", NUMERO_TITULO_BANCO, SITUACAO_APROVACAO, MANUAL)\nVALUES (:CHAVE, " + valores(insercao).join(", ") +
      ", :NUMERO_TITULO_BANCO, :SITUACAO_APROVACAO, DECODE(:ORIGEM, 'D', 1, 0))");
  QStringList pares;
  // Both lists come from the same string split the same way, so index i names the same column in
  // each. The loop pairs them into assignments such as VALOR = NVL(:VALOR, 0).
  const QStringList colunas = TituloReceberSQL::Colunas.split(", "), vals = valores(TituloReceberSQL::Colunas);
  for (int i = 0; i < colunas.size(); ++i) pares << colunas[i].trimmed() + " = " + vals[i];
  Upd_Titulo_Receber->ModifySQL()->SetText("UPDATE /*PRG #4049*/ KOVRA_FIN.TITULO_RECEBER SET " + pares.join(", ") +
                                           "\nWHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE");
  Upd_Titulo_Receber->DeleteSQL()->SetText(
      "DELETE /*PRG #4049*/ FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE");
  // Posted changes stay in memory until they are applied, and the three statements above are what
  // writes them then.
  Q_Titulo_Receber->SetCachedUpdates(true);
  Q_Titulo_Receber->SetUpdateObject(Upd_Titulo_Receber);
  DS_Titulo_Receber = new TDataSource(this);
  DS_Titulo_Receber->SetName("DS_Titulo_Receber");
  DS_Titulo_Receber->SetDataSet(Q_Titulo_Receber);
  DS_Empresa = new TDataSource(this);
  DS_Empresa->SetDataSet(Q_Empresa);

  // ---- search panel
  Panel_Pesquisa = CreateControl<TPanel>(this, this, "Panel_Pesquisa");
  Panel_Pesquisa->SetAlign(alTop);
  Panel_Pesquisa->SetHeight(78);
  auto rotulo = [this](const QString &nome, const QString &texto, int x, int y, int w = 120) {
    return CriaRotulo(this, Panel_Pesquisa, nome, texto, x, y, w);
  };
  rotulo("Label_Campo", "Campo", 8, 4);
  ComboBox1 = CreateControl<TComboBox>(this, Panel_Pesquisa, "ComboBox1");
  ComboBox1->SetBounds(8, 20, 190, 22);
  for (const TCampoPesquisa &c : CamposPesquisa) ComboBox1->Items()->Add(c.caption);
  rotulo("Label_Operador", "Operador", 204, 4);
  ComboBox2 = CreateControl<TComboBox>(this, Panel_Pesquisa, "ComboBox2");
  ComboBox2->SetBounds(204, 20, 90, 22);
  rotulo("Label_Pesquisa", "Pesquisa", 300, 4);
  Word_Search = CreateControl<TEdit>(this, Panel_Pesquisa, "Word_Search");
  Word_Search->SetBounds(300, 20, 230, 22);
  // Lies over the same space as Word_Search; ComboBox1Change shows one of the two and hides the
  // other.
  Panel_Periodo = CreateControl<TPanel>(this, Panel_Pesquisa, "Panel_Periodo");
  Panel_Periodo->SetBounds(300, 18, 230, 26);
  Panel_Periodo->SetVisible(false);
  DataInicial = CreateControl<TcxDateEdit>(this, Panel_Periodo, "DataInicial");
  DataInicial->SetBounds(0, 2, 100, 22);
  CriaRotulo(this, Panel_Periodo, "Label_E", "e", 106, 5, 14);
  DataFinal = CreateControl<TcxDateEdit>(this, Panel_Periodo, "DataFinal");
  DataFinal->SetBounds(122, 2, 100, 22);
  RadioGroup_Caixa = CreateControl<TRadioGroup>(this, Panel_Pesquisa, "RadioGroup_Caixa");
  RadioGroup_Caixa->SetBounds(8, 44, 290, 30);
  RadioGroup_Caixa->SetColumns(3);
  for (const char *c : {"Maiúsculas", "Minúsc&ulas", "Idêntico"}) RadioGroup_Caixa->Items()->Add(c);
  RadioGroup_Caixa->SetItemIndex(0);
  CheckBox1 = CreateControl<TCheckBox>(this, Panel_Pesquisa, "CheckBox1");
  CheckBox2 = CreateControl<TCheckBox>(this, Panel_Pesquisa, "CheckBox2");
  CheckBox3 = CreateControl<TCheckBox>(this, Panel_Pesquisa, "CheckBox3");
  int x = 540;
  for (auto [caixa, texto] : {std::pair{CheckBox1, "Abertos"}, std::pair{CheckBox2, "Liquidados"},
                              std::pair{CheckBox3, "Vencidos"}}) {
    caixa->SetCaption(texto);
    caixa->SetBounds(x, 22, 84, 20);
    x += 86;
    // Copies the loop's structured binding into a plain pointer that the lambda can capture by
    // value, so each handler keeps its own box.
    TCheckBox *c = caixa;
    caixa->OnClick = [this, c](TComponent *) { CliqueCheck(c); };
  }
  // Gives the screen a state to start with; from then on CliqueCheck keeps at least one box
  // ticked.
  CheckBox1->SetChecked(true);
  rotulo("Label_Empresa", "Empresa", 304, 48, 60);
  DBLookupComboBox1 = CreateControl<TDBLookupComboBox>(this, Panel_Pesquisa, "DBLookupComboBox1");
  DBLookupComboBox1->SetBounds(366, 46, 420, 22);
  DBLookupComboBox1->SetListSource(DS_Empresa);
  DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
  DBLookupComboBox1->SetListField("RAZAO_SOCIAL");
  B_Pesquisa = CreateControl<TSpeedButton>(this, Panel_Pesquisa, "B_Pesquisa");
  B_Pesquisa->SetCaption("&Pesquisa");
  B_Pesquisa->SetHint("Pesquisa os títulos (F9)");
  B_Pesquisa->SetBounds(800, 18, 90, 26);
  ToggleSwitchFiltros = CreateControl<TdxToggleSwitch>(this, Panel_Pesquisa, "ToggleSwitchFiltros");
  ToggleSwitchFiltros->SetCaption("Opções de filtragem");
  ToggleSwitchFiltros->SetBounds(800, 48, 150, 20);
  b_SelecionarTodos = CreateControl<TSpeedButton>(this, Panel_Pesquisa, "b_SelecionarTodos");
  b_DesmarcarTodos = CreateControl<TSpeedButton>(this, Panel_Pesquisa, "b_DesmarcarTodos");
  b_InverterSelecao = CreateControl<TSpeedButton>(this, Panel_Pesquisa, "b_InverterSelecao");
  int y = 2;
  for (auto [b, texto] : {std::pair{b_SelecionarTodos, "Selecionar Todos"}, std::pair{b_DesmarcarTodos, "Desmarcar Todos"},
                          std::pair{b_InverterSelecao, "Inverter Seleção"}}) {
    b->SetCaption(texto);
    b->SetBounds(960, y, 120, 24);
    y += 25;
  }

  Label_Restricao = CriaAvisoRestricao(this, this, "Label_Restricao");

  // ---- grid
  cxGrid1 = CreateControl<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  view_TituloReceber = new TcxGridDBBandedTableView(this);
  view_TituloReceber->SetName("view_TituloReceber");
  view_TituloReceber->SetDataSource(DS_Titulo_Receber);
  cxGrid1->Levels()->Add()->SetGridView(view_TituloReceber);
  cxGrid1->SetActiveView(view_TituloReceber);
  view_TituloReceber->DataController()->SetKeyFieldNames("CHAVE");
  view_TituloReceber->DataController()->SetGridMode(true);
  // Creates bands 0 to 3. The banda number of each column below is an index into them, so a new
  // band must be added here before a column can use it.
  for (int i = 0; i < 4; ++i) view_TituloReceber->Bands()->Add();
  struct TColunaGrade {
    const char *nome, *campo, *titulo;
    int banda, largura;
  };
  const TColunaGrade grade[] = {
      {"view_TituloReceberEmpresa", "CODIGO_EMPRESA", "Empresa", 0, 50},
      {"view_TituloReceberChave", "CHAVE", "Chave", 0, 60},
      {"view_TituloReceberEsp", "CODIGO_ESPECIE", "Esp.", 0, 40},
      {"view_TituloReceberNumero", "NUMERO_TITULO", "Número", 0, 90},
      {"view_TituloReceberCliente", "CODIGO_CLIENTE", "Cliente", 0, 60},
      {"view_TituloReceberFavorecido", "DESCRICAO_TITULO", "Favorecido", 0, 200},
      {"view_TituloReceberCidade", "CIDADE_CLIENTE", "Cidade", 0, 110},
      {"view_TituloReceberVencimento", "DATA_VENCIMENTO", "Vencimento", 0, 80},
      {"view_TituloReceberMoeda", "CIFRA", "Moeda", 0, 45},
      {"view_TituloReceberValor", "VALOR", "Valor", 0, 90},
      {"view_TituloReceberCheck", "check", "Gerar", 1, 45},
      {"view_TituloReceberGerado", "GERADO", "Gerado", 1, 55},
      {"view_TituloReceberEspecieCobranca", "DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 1, 130},
      {"view_TituloReceberValorCancelado", "VALOR_CANCELADO", "Valor Cancelado", 2, 90},
      {"view_TituloReceberValorRecebido", "VALOR_RECEBIDO_GRID", "Valor Recebido", 2, 90},
      {"view_TituloReceberValorAtualizado", "VALOR_ATUALIZADO", "Valor Atualizado", 2, 90},
      {"view_TituloReceberEmissao", "DATA_EMISSAO", "Emissão", 2, 80},
      {"view_TituloReceberTipoBaixa", "CODIGO_TIPO_BAIXA", "Tipo Baixa", 2, 60},
      {"view_TituloReceberEmpenho", "CODIGO_EMPENHO", "Empenho", 2, 80},
      {"view_TituloReceberLiquidacao", "DATA_BAIXA", "Liquidacao", 2, 80},
      {"view_TituloReceberBordero", "SEQUENCIAL_BORDERO", "Borderô", 2, 60},
      {"view_TituloReceberOrdemVenda", "NUMERO_ORDEM_VENDA", "No. Ordem Venda", 3, 90},
      {"view_TituloReceberRefFrigorifico", "NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico", 3, 120},
      {"view_TituloReceberRefCliente", "NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente", 3, 120},
  };
  view_TituloReceber->BeginUpdate();
  for (const TColunaGrade &c : grade) {
    TcxGridDBColumn *col = view_TituloReceber->CreateColumn(c.nome, c.campo, c.titulo, c.largura);
    col->SetBandIndex(c.banda);
    // The grid is for reading except for the "check" column, where the clerk picks titles for
    // slips.
    col->SetReadOnly(QString(c.campo) != "check");
  }
  view_TituloReceber->EndUpdate();
  TColumn *gerar = view_TituloReceber->ColumnByFieldName("check");
  // The cell texts "1" and "0" are what the counting methods and the slip batch compare with.
  gerar->SetCheckBox("1", "0");
  view_TituloReceber->SetOptions(view_TituloReceber->Options() | dgMultiSelect);
  cxGridBandTV = view_TituloReceber;

  // ---- events
  B_Pesquisa->OnClick = [this](TComponent *s) { B_PesquisaClick(s); };
  DBLookupComboBox1->OnCloseUp = [this](TComponent *s) { DBLookupComboBox1Click(s); };
  ComboBox1->OnChange = [this](TComponent *s) { ComboBox1Change(s); };
  // The three editors share one exit handler, which does nothing unless the chosen field is
  // "Boleto Gerado".
  for (TWinControl *c : std::initializer_list<TWinControl *>{Word_Search, DataInicial, DataFinal})
    c->OnExit = [this](TComponent *s) { Word_SearchExit(s); };
  ToggleSwitchFiltros->OnClick = [this](TComponent *s) { ToggleSwitchFiltrosPropertiesChange(s); };
  view_TituloReceber->DataController()->OnSortingChanged = [this](TComponent *s) {
    view_TituloReceberDataControllerSortingChanged(s);
  };
  view_TituloReceber->OnDblClick = [this](TComponent *) {
    // A double click obeys the Edit button: where that is disabled, the grid does not open the
    // editor either.
    if (B_Altera->Enabled()) B_Altera->Click();
  };
  // A title click sorts by the column (the selection column does not sort).
  view_TituloReceber->OnTitleClick = [](TColumn *c) {
    if (c->FieldName() == "check") return;
    // An ascending column turns descending; an unsorted or descending one turns ascending. The
    // change of order then reaches view_TituloReceberDataControllerSortingChanged.
    c->SetSortOrder(c->SortOrder() == soAscending ? soDescending : soAscending);
  };
  b_SelecionarTodos->OnClick = [this](TComponent *s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TComponent *s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TComponent *s) { b_InverterSelecaoClick(s); };
  b_Boleto->OnClick = [this](TComponent *s) { b_BoletoClick(s); };
  b_exportar->OnClick = [this](TComponent *s) { b_exportarClick(s); };
  OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F9) B_Pesquisa->Click();
  };
  // Row colours by precedence: the selected row is white on navy, a settled title black, an
  // unsettled one red when its due date is before today and blue otherwise. A title due today, or
  // without a due date, is blue.
  view_TituloReceber->OnDrawColumnCell = [this](TComponent *, const TRect &, int, TColumn *, TGridDrawState State) {
    TCanvas *canvas = view_TituloReceber->Canvas();
    if (State & gdSelected) {
      canvas->Font()->SetColor(clWhite);
      canvas->Brush()->SetColor(clNavy);
    } else if (!Q_Titulo_Receber->FieldByName("DATA_BAIXA")->IsNull()) {
      canvas->Font()->SetColor(clBlack);
    } else {
      const TField *v = Q_Titulo_Receber->FieldByName("DATA_VENCIMENTO");
      canvas->Font()->SetColor(!v->IsNull() && v->AsDateTime().date() < CurrentDate() ? clRed : clBlue);
    }
  };
  // BeforeOpen rebuilds the filter, the order and the parameter values, so callers apply a new
  // search by setting what it reads and then closing and opening the query.
  Q_Titulo_Receber->BeforeOpen = [this](TDataSet *d) { Q_Titulo_ReceberBeforeOpen(d); };
  Q_Titulo_Receber->AfterOpen = [this](TDataSet *d) { Q_Titulo_ReceberAfterOpen(d); };
  Q_Titulo_Receber->AfterInsert = [this](TDataSet *d) { Q_Titulo_ReceberAfterInsert(d); };
  Q_Titulo_Receber->AfterEdit = [this](TDataSet *d) { Q_Titulo_ReceberAfterEdit(d); };
  Q_Titulo_Receber->BeforePost = [this](TDataSet *d) { Q_Titulo_ReceberBeforePost(d); };
  Q_Titulo_Receber->AfterPost = [this](TDataSet *d) { Q_Titulo_ReceberAfterPost(d); };
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() {
  // FormCreate of a later list takes over the global, so it is cleared here only if it still
  // points to this form; destroying an older list must not cut off a newer one.
  if (F_Titulo_Receber_Novo == this) F_Titulo_Receber_Novo = nullptr;
}

void TF_Titulo_Receber_Novo::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  F_Titulo_Receber_Novo = this;
  vSelecao = false;
  OrdenacaoCxGrid.clear();
  id_adiantamento_fornecedor = 0;
  // The editor must exist before the titles are opened, since AfterOpen has it load the histories.
  // FormDestroy frees it.
  detalhe = CreateForm<TF_Titulo_Receber_Novo_Detalhe>(this);
  MainTable = Q_Titulo_Receber;
  // Keeps the statement as written, with its == placeholders and order marker, before the first
  // opening changes them. B_PesquisaClick starts from this copy.
  sql_anterior = Q_Titulo_Receber->SQL()->Text();
  Q_Empresa->Open();
  // Company 0 stands for no company filter: BeforeOpen adds CRITERIO-E only for a value other than
  // 0.
  DBLookupComboBox1->SetKeyValue(0);
  Q_Titulo_Receber->ParamByName("empresa")->SetAsFloat(0);
  LimpaClausulaIn(33);
}

void TF_Titulo_Receber_Novo::FormShow(TComponent *Sender) {
  vSelecao = false;
  OrdenacaoCxGrid.clear();
  ComboBox1->SetItemIndex(0);
  // Called directly so that the operator list and the visible editor match the field just
  // selected, without relying on a change event from SetItemIndex.
  ComboBox1Change(ComboBox1);
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  // ComboBox1Change fills the dates just when the period field is chosen, so they get their first
  // value, the server's date, here.
  DataInicial->SetDate(hoje);
  DataFinal->SetDate(hoje);
  ToggleSwitchFiltros->SetChecked(false);
  B_PesquisaClick(this);
  TF_EntryGrid2::FormShow(Sender);
  ComboBox2->SetItemIndex(0);
  plano_contas_unificado = RetornaConfiguracao("PLANO_CONTAS_UNIFICADO").toInt();
  view_TituloReceber->ColumnByFieldName("CODIGO_EMPENHO")
      ->SetCaption(plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho");
  SetWindowState(wsMaximized);
}

void TF_Titulo_Receber_Novo::FormDestroy(TComponent *Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (vSeqNotaSaida > 0) RelacionaTitulosNota(vSeqNotaSaida, 0, 33);
  // The pointer is cleared after the free because AfterOpen tests it before using the editor.
  if (detalhe) {
    detalhe->Free();
    detalhe = nullptr;
  }
}

void TF_Titulo_Receber_Novo::B_NovoClick(TComponent *) {
  // The instalment button is on for a new title and off for an existing one; B_AlteraClick sets
  // the opposite on the same shared editor.
  detalhe->b_parcela->SetEnabled(true);
  detalhe->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(TComponent *) {
  if (Q_Titulo_Receber->IsEmpty()) return;
  detalhe->b_parcela->SetEnabled(false);
  detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::AbreTitulo(double Empresa, double Chave, bool Todos) {
  TQuery *t = Q_Titulo_Receber;
  t->Close();
  t->ParamByName("empresa")->SetAsFloat(Empresa);
  t->ParamByName("chave")->SetAsFloat(Chave);
  for (const char *p : {"aberto", "liquidado", "vencido"}) t->ParamByName(p)->SetAsString(Todos ? "S" : "N");
  t->Open();
}

// Lends a receivables list to a function without showing it. The guard frees the list on return
// and also when Edita throws, so the reference must not be kept after the call.
void EditaTitulosReceber(TComponent *Dono, const std::function<void(TF_Titulo_Receber_Novo &)> &Edita) {
  auto *lista = CreateForm<TF_Titulo_Receber_Novo>(Dono);
  struct Libera {
    TF_Titulo_Receber_Novo *lista;
    ~Libera() { lista->Free(); }
  } libera{lista};
  Edita(*lista);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick(TComponent *) {
  if (Q_Titulo_Receber->IsEmpty()) return;
  detalhe->ExcluiRegistro(Q_Titulo_Receber);
}

// ---- search -----------------------------------------------------------------------

void TF_Titulo_Receber_Novo::CarregaOperadores() {
  // No selection (-1) is treated as field 0. The method only fills the list; the caller must
  // choose an entry afterwards, because clearing the items drops the previous choice.
  const int campo = ComboBox1->ItemIndex();
  ComboBox2->Items()->Clear();
  if (campo == CampoPeriodo) ComboBox2->Items()->Add("Entre");
  else {
    const TConversao c = CamposPesquisa[campo < 0 ? 0 : campo].conversao;
    for (const QString &o : (c == Texto ? OperadoresTexto : OperadoresComparacao)) ComboBox2->Items()->Add(o);
  }
}

void TF_Titulo_Receber_Novo::ComboBox1Change(TComponent *) {
  // Text typed for the previous field is dropped, as it may not fit the new field's conversion: a
  // name left over would fail as a date.
  Word_Search->SetText({});
  const bool periodo = ComboBox1->ItemIndex() == CampoPeriodo;
  Word_Search->SetVisible(!periodo);
  Panel_Periodo->SetVisible(periodo);
  if (periodo) {
    const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
    DataInicial->SetDate(hoje);
    DataFinal->SetDate(hoje);
  }
  // The list has to be rebuilt before its first entry is selected. That entry is "Contendo" for
  // text, "=" for numbers and dates, and "Entre" for the period.
  CarregaOperadores();
  ComboBox2->SetItemIndex(0);
}

void TF_Titulo_Receber_Novo::Word_SearchExit(TComponent *) {
  if (ComboBox1->ItemIndex() != CampoBoletoGerado) return;
  // Settles the spelling: "SIM" becomes "Sim", and "nao" or "não" becomes "Não". BeforeOpen
  // exempts this field from the upper and lower case option, so the text reaches the query in this
  // form.
  const QString t = Word_Search->Text().trimmed().toLower();
  if (t == "sim") Word_Search->SetText("Sim");
  else if (t == "não" || t == "nao") Word_Search->SetText("Não");
}

// Keeps at least one state ticked. When the last tick is removed from Abertos, Liquidados is
// ticked; when it is removed from one of the other two, Abertos is.
void TF_Titulo_Receber_Novo::CliqueCheck(TCheckBox *Sender) {
  if (CheckBox1->Checked() || CheckBox2->Checked() || CheckBox3->Checked()) return;
  (Sender == CheckBox1 ? CheckBox2 : CheckBox1)->SetChecked(true);
}

void TF_Titulo_Receber_Novo::DBLookupComboBox1Click(TComponent *) {
  Q_Titulo_Receber->Close();
  // Only the company changes. The state parameters keep the values of the last search, since
  // B_PesquisaClick and AbreTitulo are what set them.
  Q_Titulo_Receber->ParamByName("empresa")->SetAsFloat(DBLookupComboBox1->KeyValue().toDouble());
  Q_Titulo_Receber->Open();
}

// Grid mode reads the titles a packet at a time, as the grid reaches them; out of it the
// grid holds every title and filters and sorts them itself.
void TF_Titulo_Receber_Novo::AplicaModoGrade() {
  const bool modoGrade = !ToggleSwitchFiltros->Checked();
  // The two settings must change together. The packet size also tells BeforeOpen to end the order
  // with the key, so this has to run before the query is opened.
  Q_Titulo_Receber->SetPacketRecords(modoGrade ? 100 : 0);
  view_TituloReceber->DataController()->SetGridMode(modoGrade);
}

void TF_Titulo_Receber_Novo::ToggleSwitchFiltrosPropertiesChange(TComponent *) { AplicaModoGrade(); }

void TF_Titulo_Receber_Novo::view_TituloReceberDataControllerSortingChanged(TComponent *) {
  // Outside grid mode the grid holds the titles and sorts them itself, so no trip to the database
  // is needed.
  if (!view_TituloReceber->DataController()->GridMode()) return;
  QStringList partes;
  for (int i = 0; i < view_TituloReceber->ColumnCount(); ++i) {
    TColumn *c = view_TituloReceber->Columns(i);
    if (c->SortOrder() == soNone) continue;
    // The parts follow the column positions, not the order of the clicks. Vencimento ascending
    // with Valor descending gives DATA_VENCIMENTO ASC,VALOR DESC, which BeforeOpen puts into the
    // statement on the reopening below.
    partes << c->FieldName() + (c->SortOrder() == soDescending ? " DESC " : " ASC");
  }
  OrdenacaoCxGrid = partes.join(",");
  TCursorAmpulheta ampulheta;
  Q_Titulo_Receber->Close();
  Q_Titulo_Receber->Open();
}

void TF_Titulo_Receber_Novo::B_PesquisaClick(TComponent *) {
  // F9 starts a search while the focus is still in the text box, so its exit event has not run yet
  // and the text is settled here.
  if (!Word_Search->Text().trimmed().isEmpty()) Word_SearchExit(Word_Search);
  vSelecao = false;
  TCursorAmpulheta ampulheta;
  Q_Titulo_Receber->Close();
  // Goes back to the untouched statement. AplicaOperador replaces the == placeholder, so with the
  // text of the last search a different operator would find nothing to replace.
  Q_Titulo_Receber->SQL()->SetText(sql_anterior);
  Q_Titulo_Receber->ParamByName("empresa")->SetAsFloat(DBLookupComboBox1->KeyValue().toDouble());
  // Clears a key left by AbreTitulo; otherwise BeforeOpen would go on filtering by that one title.
  Q_Titulo_Receber->ParamByName("Chave")->SetAsFloat(0);
  Q_Titulo_Receber->ParamByName("aberto")->SetAsString(CheckBox1->Checked() ? "S" : "N");
  Q_Titulo_Receber->ParamByName("liquidado")->SetAsString(CheckBox2->Checked() ? "S" : "N");
  Q_Titulo_Receber->ParamByName("vencido")->SetAsString(CheckBox3->Checked() ? "S" : "N");
  AplicaModoGrade();
  Q_Titulo_Receber->Open();
}

void TF_Titulo_Receber_Novo::AplicaOperador(const QString &Bloco) {
  const QString op = ComboBox2->Text();
  // The three text operators are one LIKE in SQL; where the % signs go is decided when BeforeOpen
  // sets the parameter.
  const QString sql = op == "Contendo" || op == "Iniciado" || op == "Finalizado" ? QStringLiteral("LIKE") : op;
  QStringList linhas = Q_Titulo_Receber->SQL()->Text().split('\n');
  for (QString &l : linhas)
    if (l.contains("/*" + Bloco + "(")) l.replace("==", sql);
  Q_Titulo_Receber->SQL()->SetText(linhas.join('\n'));
}

// The state parameters live outside the statement: they only choose the blocks.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(TDataSet *) {
  TQuery *q = Q_Titulo_Receber;
  // The values are copied before the text is rewritten, and the company and the key are set again
  // from these copies at the end.
  const double empresa = q->ParamByName("empresa")->AsFloat(), chave = q->ParamByName("Chave")->AsFloat();
  const bool a = q->ParamByName("aberto")->AsString() == "S", l = q->ParamByName("liquidado")->AsString() == "S",
             v = q->ParamByName("vencido")->AsString() == "S";
  // Switches off the known blocks first. A reopening starts from the text of the previous opening,
  // so a block left on would add its old condition to the new search.
  AtivaTrechosSQL(q, BlocosCriterio(), false);
  QStringList ativos;
  // null: the user has no employee row; 0: his employee does not see every title
  auto usuario = RetornaCampo("KOVRA_RH.FUNCIONARIO", "NVL(VISUALIZAR_TITULO_RECEBER, 0)", "USERNAME", {},
                              RetornaUsuario().trimmed());
  // A missing employee row and a flag of 0 both restrict the list. The label receives the two
  // cases separately, so that it can give the reason.
  const bool restrito = usuario.isNull() || usuario.toInt() == 0;
  if (restrito) ativos << "CRITERIO-U";
  MostraRestricaoUsuario(Label_Restricao, restrito, usuario.isNull(), RetornaUsuario(), "títulos a receber",
                         "visualizar_titulo_receber");
  if (empresa != 0) ativos << "CRITERIO-E";
  const int campo = ComboBox1->ItemIndex() < 0 ? 0 : ComboBox1->ItemIndex();
  const QString texto = Word_Search->Text().trimmed();
  // The typed text counts only when the search is not by key and the field is not the period,
  // which has its own date editors.
  const bool comTexto = !texto.isEmpty() && campo != CampoPeriodo && chave == 0;
  // A search by key replaces the state blocks, so the title is found whether it is open, settled
  // or overdue.
  if (chave != 0) ativos << "CRITERIO-01";
  else ativos << BlocosDosEstados(a, l, v);
  if (comTexto) ativos << QString("CRITERIO-%1").arg(campo, 2, 10, QChar('0'));
  if (campo == CampoPeriodo && chave == 0) ativos << "CRITERIO-21";
  AtivaTrechosSQL(q, ativos, true);
  if (chave != 0) {
    // AplicaOperador reads the operator from the combo box, so a key search selects "=" there for
    // a moment. The clerk's choice is saved first, since reloading the list clears it, and is put
    // back at the end.
    const int guardado = ComboBox2->ItemIndex();
    const int tipo = ComboBox1->ItemIndex();
    CarregaOperadores();
    ComboBox2->SetItemIndex(CamposPesquisa[campo].conversao == Texto ? 3 : 0);
    AplicaOperador("CRITERIO-01");
    ComboBox1->SetItemIndex(tipo);
    CarregaOperadores();
    ComboBox2->SetItemIndex(guardado);
  }
  if (comTexto) AplicaOperador(QString("CRITERIO-%1").arg(campo, 2, 10, QChar('0')));

  // The ordering marker is consumed by a sort; a reopening puts it back where the order was, the
  // blanks before it dropped, so that every opening sends the same text (and the session runs
  // the statement it keeps for it, not a new one with a line more).
  QString sql = q->SQL()->Text();
  const qsizetype marcador = sql.indexOf("/*ORDENACAO*/");
  const qsizetype ordemAnterior = marcador >= 0 ? marcador : sql.lastIndexOf("ORDER BY");
  // Drops the marker, or the ORDER BY of the previous opening, with whatever follows it. When
  // neither is found the text is kept whole and the marker goes at its end.
  if (ordemAnterior >= 0) sql.truncate(ordemAnterior);
  while (!sql.isEmpty() && sql.back().isSpace()) sql.chop(1);
  sql += "\n/*ORDENACAO*/";
  // packets follow one another only in an order that ends in the key
  QString ordem = OrdenacaoCxGrid;
  // For a list sorted by Valor descending, grid mode gives ORDER BY VALOR DESC,CHAVE. Titles with
  // equal amounts would otherwise have no fixed order, and one could be repeated or missed between
  // packets. Without packets and without a sort, no ORDER BY is added.
  if (q->PacketRecords() > 0) ordem += ordem.isEmpty() ? QStringLiteral("CHAVE") : QStringLiteral(",CHAVE");
  if (!ordem.isEmpty()) sql.replace("/*ORDENACAO*/", " ORDER BY " + ordem + "  ");
  q->SQL()->SetText(sql);

  // Today and yesterday come from the server's clock, so a wrong date on the workstation does not
  // change which titles match.
  const QDate agora = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  q->ParamByName("HOJE")->SetAsDate(agora);
  q->ParamByName("ONTEM")->SetAsDate(agora.addDays(-1));
  // FindParam is used because the statement may lack these parameters, depending on its blocks;
  // ParamByName is kept for those expected to be there.
  if (TParam *p = q->Params().FindParam("USUARIO")) p->SetAsString(RetornaUsuario().trimmed());
  if (TParam *p = q->Params().FindParam("EMPRESA")) p->SetAsFloat(empresa);
  if (chave != 0) q->ParamByName("CHAVE")->SetAsFloat(chave);
  if (campo == CampoPeriodo && chave == 0) {
    q->ParamByName("DATA_INICIAL")->SetAsDate(DataInicial->Date());
    q->ParamByName("DATA_FINAL")->SetAsDate(DataFinal->Date());
  }
  if (!comTexto) return;
  const TCampoPesquisa &c = CamposPesquisa[campo];
  TParam *p = q->ParamByName(c.parametro);
  const QString op = ComboBox2->Text();
  bool ok = false;
  switch (c.conversao) {
    case Numero: {
      // Read in Brazilian format, so "1.234,56" is 1234.56. Text that is not a number gets a
      // message, and Abort stops the opening, so the query stays closed.
      const double n = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &ok);
      if (!ok) {
        MessageDlg("O texto \"" + texto + "\" não é um número válido para o campo " + c.caption + ".", mtError, {mbOK});
        Abort();
      }
      p->SetAsFloat(n);
      return;
    }
    case NumeroOuZero: {
      const double n = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &ok);
      // Text that is not a number searches for 0 and gives no message, unlike the case above.
      p->SetAsFloat(ok ? n : 0);
      return;
    }
    case Data: {
      // The year needs four digits, and the date must exist: "31/02/2024" is refused.
      const QDate d = QDate::fromString(texto, "dd/MM/yyyy");
      if (!d.isValid()) {
        MessageDlg("O texto \"" + texto + "\" não é uma data válida (dd/mm/aaaa) para o campo " + c.caption + ".",
                   mtError, {mbOK});
        Abort();
      }
      p->SetAsDate(d);
      return;
    }
    default: break;
  }
  QString valor = texto;
  // Case conversion comes before the % signs are added. "Boleto Gerado" is left out because its
  // values are the exact words "Sim" and "Não".
  if (campo != CampoBoletoGerado) {
    if (RadioGroup_Caixa->ItemIndex() == 0) valor = valor.toUpper();
    else if (RadioGroup_Caixa->ItemIndex() == 1) valor = valor.toLower();
  }
  // With the upper case option, "abc" becomes %ABC% for "Contendo", ABC% for "Iniciado" and %ABC
  // for "Finalizado". Other operators send the text without wildcards.
  if (op == "Contendo") valor = "%" + valor + "%";
  else if (op == "Iniciado") valor += "%";
  else if (op == "Finalizado") valor = "%" + valor;
  p->SetAsString(valor);
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(TDataSet *) {
  // The formats belong to the fields of the open query, so they are set again after each opening:
  // amounts with two decimals, rates and daily interest with four, both with a thousands
  // separator.
  for (const char *c : {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA",
                        "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_RECEBIDO_GRID",
                        "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"})
    Q_Titulo_Receber->FieldByName(c)->SetDisplayFormat(",0.00");
  for (const char *c : {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
    Q_Titulo_Receber->FieldByName(c)->SetDisplayFormat(",0.0000");
  // The editor is absent before FormCreate has made it and after FormDestroy has freed it.
  if (detalhe) detalhe->AbreHistoricosDaLista();
}

// ---- selection ------------------------------------------------------------------------

void TF_Titulo_Receber_Novo::MarcaTodos(int v) {
  if (!Q_Titulo_Receber->Active()) return;
  Q_Titulo_Receber->FetchAll();  // every title found, not only those the grid reached
  TcxGridDataController *dc = view_TituloReceber->DataController();
  for (int r = 0; r < dc->RowCount(); ++r) {
    dc->SetFocusedRowIndex(r);
    // Raised before Edit, so the edit and post events that these calls fire already find it set. A
    // new search or showing the form lowers it.
    vSelecao = true;
    Q_Titulo_Receber->Edit();
    Q_Titulo_Receber->FieldByName("check")->SetAsInteger(v);
    Q_Titulo_Receber->Post();
  }
}

void TF_Titulo_Receber_Novo::InverteMarcacao() {
  if (!Q_Titulo_Receber->Active()) return;
  Q_Titulo_Receber->FetchAll();  // every title found, not only those the grid reached
  TcxGridDataController *dc = view_TituloReceber->DataController();
  for (int r = 0; r < dc->RowCount(); ++r) {
    dc->SetFocusedRowIndex(r);
    vSelecao = true;
    Q_Titulo_Receber->Edit();
    TField *f = Q_Titulo_Receber->FieldByName("check");
    // Taken row by row from the current value: 0 becomes 1, and another value becomes 0.
    f->SetAsInteger(f->AsInteger() != 0 ? 0 : 1);
    Q_Titulo_Receber->Post();
  }
}

void TF_Titulo_Receber_Novo::b_SelecionarTodosClick(TComponent *) { MarcaTodos(1); }
void TF_Titulo_Receber_Novo::b_DesmarcarTodosClick(TComponent *) { MarcaTodos(0); }
void TF_Titulo_Receber_Novo::b_InverterSelecaoClick(TComponent *) { InverteMarcacao(); }

int TF_Titulo_Receber_Novo::QuantidadeMarcados() {
  int n = 0;
  TcxGridDataController *dc = view_TituloReceber->DataController();
  const int coluna = view_TituloReceber->ColumnByFieldName("check")->Index();
  // Reads the texts held by the grid, so the dataset stays on its current record.
  for (int r = 0; r < dc->RecordCount(); ++r)
    if (dc->DisplayTexts(r, coluna) == "1") ++n;
  return n;
}

int TF_Titulo_Receber_Novo::QuantidadeBoletosNovos() {
  int n = 0;
  TcxGridDataController *dc = view_TituloReceber->DataController();
  const int coluna = view_TituloReceber->ColumnByFieldName("check")->Index();
  for (int r = 0; r < dc->RecordCount(); ++r) {
    if (dc->DisplayTexts(r, coluna) != "1") continue;
    // Grid records count from 0 and RecNo from 1, hence the + 1. This moves the dataset's cursor
    // and does not restore it, so the caller must save the position first.
    Q_Titulo_Receber->SetRecNo(r + 1);
    if (Q_Titulo_Receber->FieldByName("QTDE_BOLETOS")->AsString() == "0") ++n;
  }
  return n;
}

// The selected titles' slips: new ones for the titles without, through the
// editor's slip tab in batch mode; the stored ones viewed or printed. A title
// that fails becomes an inconsistency and the batch goes on.
void TF_Titulo_Receber_Novo::b_BoletoClick(TComponent *) {
  const int n = QuantidadeMarcados();
  if (n < 1) {
    MessageDlg("Nenhum título foi selecionado.", mtWarning, {mbOK});
    return;
  }
  const QString s = n >= 2 ? "s" : "";
  if (MessageDlg("Confirma a geração do" + s + " boleto" + s + " do" + s + " Título" + s + " selecionado" + s + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  TQuery *q = Q_Titulo_Receber;
  TF_Titulo_Receber_Novo_Detalhe *d = detalhe;
  BoletosPulados.clear();
  BoletosInconsistentes.clear();
  BoletosDestinos.clear();
  // Stops the grid from following the cursor through the batch; TFim switches it back on at the
  // end.
  q->DisableControls();
  // the grid comes back on the row the clerk was on
  struct TFim {
    TF_Titulo_Receber_Novo *lista;
    QVariant linha;
    // Runs on normal return and on an exception alike. The list is reopened so that new slips
    // show, and the row is located before the controls come back, so the grid does not visibly
    // jump.
    ~TFim() {
      TQuery *q = lista->Q_Titulo_Receber;
      lista->Detalhe()->ImpressaoBoletoPelaTelaTituloReceber = false;
      ReabreDataSet(q);
      if (!linha.isNull()) q->Locate("CHAVE", linha);
      q->EnableControls();
    }
  } fim{this, q->IsEmpty() ? QVariant() : q->FieldByName("CHAVE")->Value()};
  // Counted after TFim has taken the current key, because the count moves the cursor.
  BoletosNovos = QuantidadeBoletosNovos();
  d->vMostrouTelaImpressaoBoleto = d->vErroHomologacao = false;
  // what each row had before the batch made slips
  QList<QPair<double, QString>> linhas;
  // A copy of keys and slip counts, taken because making slips changes QTDE_BOLETOS and moves the
  // cursor. The second pass works from this copy, so a title that gets its first slip now is not
  // also treated as one with a stored slip.
  for (q->First(); !q->Eof(); q->Next())
    if (q->FieldByName("check")->AsString() == "1")
      linhas << qMakePair(q->FieldByName("CHAVE")->AsFloat(), q->FieldByName("QTDE_BOLETOS")->AsString());
  if (BoletosNovos > 0) {
    d->ImpressaoBoletoPelaTelaTituloReceber = true;
    q->First();
    // The editor's own steps are called directly with the batch flag up; the flag tells it that
    // the call comes from this list.
    d->FormShow(this);
    d->btnNovoBoletoClick(d->btnNovoBoleto);
    d->ImpressaoBoletoPelaTelaTituloReceber = false;
  }
  d->ImpressaoBoletoPelaTelaTituloReceber = true;
  for (const auto &[chave, boletos] : linhas) {
    // Titles that had no slip were handled by the pass above, and a key no longer found in the
    // list is skipped.
    if (boletos == "0" || !q->Locate("CHAVE", chave)) continue;
    try {
      // Removes the messages of earlier attempts, so what remains for the title afterwards comes
      // from this run.
      auto exclui = NovaConsulta("DELETE FROM KOVRA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = :T");
      exclui->ParamByName("T")->SetAsFloat(chave);
      exclui->ExecSQL();
      // The checks go from the collection type to settlement, and the first that fails is the one
      // recorded; the loop then moves to the next title.
      if (q->FieldByName("TIPO_COBRANCA")->AsString() != "CO") {
        InsereInconsistencia("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!", chave);
      } else if (!q->FieldByName("DATA_BAIXA")->IsNull()) {
        InsereInconsistencia("Não é permitido gerar boleto de títulos liquidados!", chave);
      } else if (d->vMostrouTelaImpressaoBoleto) {
        std::unique_ptr<TF_eDocImpressaoBoleto> form(new TF_eDocImpressaoBoleto(this));
        form->Empresa = q->FieldByName("CODIGO_EMPRESA")->AsFloat();
        // Clears the last destination, so that AnotaDestinoBoleto cannot pick up the one used for
        // the previous title. Viewing ("V") sends nothing to a printer and records no destination.
        if (ImprimeVisualiza != "V") printers::SetLastDestination({});
        form->ImprimeBoletoGerado(chave, ImprimeVisualiza == "V");
        if (ImprimeVisualiza != "V") AnotaDestinoBoleto();
      } else {
        // Until the print screen has been shown, a title opens it as a modal dialog. The flag set
        // afterwards makes later titles reuse the choice in ImprimeVisualiza without asking again.
        std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(
            F_Titulo_Receber_Novo_Detalhe_Boleto = new TF_Titulo_Receber_Novo_Detalhe_Boleto(this));
        dialogo->setSequencialTitulo(chave);
        dialogo->HabilitaDesabilitaComponentes(BoletosNovos > 0);
        dialogo->ShowModal();
        F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
        d->vMostrouTelaImpressaoBoleto = true;
      }
    } catch (const EAbort &) {
      // Passed on rather than recorded, and handled ahead of the general case: an Abort ends the
      // whole batch, while another exception becomes an inconsistency of its title alone.
      throw;
    } catch (const std::exception &e) {
      F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
      InsereInconsistencia(QString::fromUtf8(e.what()), chave);
    }
  }
  if (d->vErroHomologacao) MostraDivergenciasHomologacao();
  // One message sums up the batch: destinations, titles skipped and titles with a recorded
  // inconsistency. It is a warning if a title was left without a slip, and it is not shown when
  // there is nothing to tell.
  QStringList aviso;
  if (!BoletosDestinos.isEmpty()) aviso << "Boletos enviados para " + BoletosDestinos.join(", ") + ".";
  if (!BoletosPulados.isEmpty())
    aviso << "Título(s) sem boleto, nada foi gerado nem gravado:\n" + BoletosPulados.join("\n");
  if (!BoletosInconsistentes.isEmpty())
    aviso << "Título(s) sem boleto, com a inconsistência registrada:\n" + BoletosInconsistentes.join("\n");
  const bool falta = !BoletosPulados.isEmpty() || !BoletosInconsistentes.isEmpty();
  if (!aviso.isEmpty()) MessageDlg(aviso.join("\n\n"), falta ? mtWarning : mtInformation, {mbOK});
}

namespace {

// Reads the number by key from the table, so the cursor of the list does not have to be on that
// title.
QString NumeroTitulo(double sequencial_titulo_receber) {
  return RetornaCampo("KOVRA_FIN.TITULO_RECEBER", "NUMERO_TITULO", "SEQUENCIAL_TITULO_RECEBER", {},
                      sequencial_titulo_receber)
      .toString();
}

}  // namespace

// Notes the title for the closing message only; unlike InsereInconsistencia, it writes nothing to
// the database.
void TF_Titulo_Receber_Novo::PulaBoleto(double sequencial_titulo_receber, const QString &motivo) {
  BoletosPulados << NumeroTitulo(sequencial_titulo_receber) + ": " + motivo;
}

void TF_Titulo_Receber_Novo::AnotaDestinoBoleto() {
  const QString destino = printers::LastDestination();
  // An empty destination is ignored and a repeated one is kept once, so ten slips sent to one
  // printer name it a single time.
  if (!destino.isEmpty() && !BoletosDestinos.contains(destino)) BoletosDestinos << destino;
}

// ---- export and reports ------------------------------------------------------------------

void TF_Titulo_Receber_Novo::b_exportarClick(TComponent *) {
  TOpenDialog dialogo(this);
  dialogo.SetTitle("Exportar títulos");
  if (!dialogo.Execute()) return;
  if (dialogo.FileName().trimmed().isEmpty()) {
    MessageDlg("ATENÇÃO: Escolha um arquivo de saída válido !", mtError, {mbOK});
    return;
  }
  // Checked before the file is created, so an empty list does not overwrite an existing file.
  if (!Q_Titulo_Receber->Active() || Q_Titulo_Receber->IsEmpty()) {
    MessageDlg("Não há dados para serem gerados !", mtInformation, {mbOK});
    return;
  }
  // The extension is added to what was chosen: "titulos" gives "titulos.csv". An existing file of
  // that name is emptied when opened.
  const QString nome = dialogo.FileName() + ".csv";
  QFile arquivo(nome);
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    throw Exception("Não foi possível criar o arquivo " + nome + ": " + arquivo.errorString());
  QTextStream saida(&arquivo);
  saida << "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,Vencimento Original ,"
           "Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança \n";
  TQuery *q = Q_Titulo_Receber;
  // The loop below walks through the whole list. Volta returns to this record and switches the
  // controls back on, also if a write fails.
  TBookmark marca = q->GetBookmark();
  q->DisableControls();
  struct Volta {
    TQuery *q;
    TBookmark marca;
    ~Volta() {
      q->GotoBookmark(marca);
      q->EnableControls();
    }
  } volta{q, marca};
  auto texto = [q](const char *c) { return CampoCSV(q->FieldByName(c)->AsString()); };
  for (q->First(); !q->Eof(); q->Next()) {
    QStringList linha;
    // The order must match the heading line: these ten columns, then three in the next statement
    // and two in the last make its fifteen. The amounts go through ValorCSV, the other fields
    // through CampoCSV.
    for (const char *c : {"codigo_empresa", "CHAVE", "codigo_especie", "numero_titulo", "descricao_titulo",
                          "codigo_cliente", "codigo_empenho", "data_emissao", "data_vencimento",
                          "data_vencimento_original"})
      linha << texto(c);
    linha << ValorCSV(q->FieldByName("valor")) << texto("data_baixa") << ValorCSV(q->FieldByName("valor_recebido"));
    saida << linha.join(",") << "," << texto("codigo_tipo_baixa") << ", " << texto("descricao_especie_cobranca")
          << "\n";
  }
  // The stream buffers its output, so a full disk may show only when the buffer is written. The
  // error is therefore read after the flush and before success is reported.
  saida.flush();
  if (arquivo.error() != QFileDevice::NoError)
    throw Exception("Não foi possível gravar o arquivo " + nome + ": " + arquivo.errorString());
  arquivo.close();
  MessageDlg("Arquivo gerado !", mtInformation, {mbOK});
}

void TF_Titulo_Receber_Novo::B_PrintClick(TComponent *Sender) {
  if (Sender != B_Print) return;
  // With a sort chosen the query is reopened first, so the listing starts from rows read in that
  // order.
  if (!OrdenacaoCxGrid.isEmpty()) {
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->Open();
  }
  Q_Titulo_Receber->DisableControls();
  // Switches the controls back on even if the printing throws.
  struct Volta {
    TQuery *q;
    ~Volta() { q->EnableControls(); }
  } volta{Q_Titulo_Receber};
  ImprimeListagem();
}

void TF_Titulo_Receber_Novo::GeraRelatorio(int GeraArquivo, const QDate &Data, double Chave) {
  TQuery *q = Q_RelatorioTituloReceber;
  q->Close();
  q->ParamByName("CHAVE")->SetAsFloat(Chave);
  q->ParamByName("HOJE")->SetAsDate(Data);
  q->Open();
  // GeraArquivo 0 is the case that tells the clerk there is nothing to print; other values return
  // silently.
  if (q->IsEmpty()) {
    if (GeraArquivo == 0) MessageDlg("Não Existe dados para ser impresso.", mtInformation, {mbOK});
    return;
  }
  // The value 1 stores the report as a PDF attached to the title; another value just shows it.
  if (GeraArquivo != 1) return VisualizaTituloReceberManual(q);
  // The PDF lives in the user's temporary folder only until it is stored.
  const QString nome = q->FieldByName("arquivo")->AsString() + ".PDF";
  const QString caminho = RetornaDiretorioTemporario() + nome;
  GravaTituloReceberManualPDF(q, caminho);
  // Declared before the QFile below, so it is destroyed after it: the file is closed first and
  // removed then, since Windows refuses to delete an open file.
  struct Apaga {
    QString c;
    ~Apaga() { QFile::remove(c); }
  } apaga{caminho};
  QFile pdf(caminho);
  if (!pdf.open(QIODevice::ReadOnly)) throw Exception("Não foi possível ler o relatório " + caminho);
  // Updates the title's attachment row and inserts one if the update touched none, so a second run
  // replaces the stored report. The COMMIT inside the block also commits whatever else is pending
  // in the same session.
  auto bloco = NovaConsulta(
      "BEGIN\n"
      "  UPDATE KOVRA_FIN.TITULO_RECEBER_ANEXO SET NOME_RELATORIO = :NOME, RELATORIO_APROVACAO = :RELATORIO\n"
      "   WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE;\n"
      "  IF SQL%ROWCOUNT = 0 THEN\n"
      "    INSERT INTO KOVRA_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO,\n"
      "      RELATORIO_APROVACAO)\n"
      "    VALUES (KOVRA_FIN.SQ_TITULO_RECEBER_ANEXO.NEXTVAL, :CHAVE, :NOME, :RELATORIO);\n"
      "  END IF;\n"
      "  COMMIT;\n"
      "END;");
  bloco->ParamByName("NOME")->SetAsString(nome);
  bloco->ParamByName("RELATORIO")->SetAsBlob(pdf.readAll());
  bloco->ParamByName("CHAVE")->SetAsFloat(Chave);
  bloco->ExecSQL();
}

void TF_Titulo_Receber_Novo::InsereInconsistencia(const QString &mensagem, double sequencial_titulo_receber) {
  auto q = NovaConsulta(
      "INSERT INTO KOVRA_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER,\n"
      "  MENSAGEM) VALUES (kovra_fin.sq_titulo_receb_inconsistencia.nextval, :SEQUENCIAL, :MENSAGEM)");
  q->ParamByName("SEQUENCIAL")->SetAsFloat(sequencial_titulo_receber);
  q->ParamByName("MENSAGEM")->SetAsString(mensagem);
  q->ExecSQL();
  // Besides the stored row, the message goes into the list that b_BoletoClick shows at the end of
  // the batch and empties at its start.
  BoletosInconsistentes << NumeroTitulo(sequencial_titulo_receber) + ": " + mensagem;
}

// The receivables list as a screen of its own.
KOVRA_EXPORT void ex_titulo_receber(void *, unsigned char Modal) {
  // Owned by Application, so the list does not depend on another form; a Modal other than 0 shows
  // it as a modal screen.
  auto *lista = CreateForm<TF_Titulo_Receber_Novo>(Application);
  ExibeFormulario(lista, Modal != 0);
}
