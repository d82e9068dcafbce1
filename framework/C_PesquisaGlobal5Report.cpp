/*
 * Wraps a caller's statement in an outer SELECT, shows its rows in a grid and returns the chosen
 * values as strings. Open reads parametrosPesquisa, maps the query's fields onto a fixed set of
 * grid columns and runs the form modally; FormShow starts a first search, and later ones also go
 * through B_LocalizaClick, which rebuilds the SQL. In multi-select the ticks live in the query's
 * SEL field, which MarcaLinhas, the double-click and MontaLista share. The parameters serve one
 * call: they are reset when it ends, so they must be filled again before the next Open.
 */
#include "C_PesquisaGlobal5Report.h"

#include <QApplication>
#include <QStyle>

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {

const TColor CorSelecionada = RGB(10, 36, 106);

TSpeedButton *BotaoDeGlifo(TForm *form, TWinControl *parent, const QString &nome, const QString &hint,
                           QStyle::StandardPixmap glifo, int left) {
  auto *botao = CreateControl<TSpeedButton>(form, parent, nome);
  botao->SetHint(hint);
  botao->SetShowHint(true);
  botao->SetFlat(true);
  botao->Glyph()->SetImage(QApplication::style()->standardIcon(glifo).pixmap(16, 16).toImage());
  botao->SetBounds(left, 4, 28, 26);
  return botao;
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_PesquisaGlobal5Report");
  SetCaption("Pesquisa ");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 760, 480);

  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaNova);
  Panel_ToolBar = bar.Panel_ToolBar;
  ToolBar2 = bar.ToolBar1;
  ToolBar2->SetName("ToolBar2");
  B_OK = CriaBotao(this, ToolBar2, "B_OK", "&OK", "", FamiliaNova);
  B_Cancela = CriaBotao(this, ToolBar2, "B_Cancela", "&Cancela", "", FamiliaNova);
  CriaDivisor(this, ToolBar2, "ToolButton1");
  B_Localiza = CriaBotao(this, ToolBar2, "B_Localiza", "&Localizar", "Localiza um registro", FamiliaNova);
  B_Localiza->SetEnabled(false);
  B_Tabela = CriaBotao(this, ToolBar2, "B_Tabela", "&Tabela", "", FamiliaNova);
  B_Tabela->SetVisible(false);

  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(64);
  Panel1->SetBevelOuter(bvNone);
  ComboBox1 = CreateControl<TComboBox>(this, Panel1, "ComboBox1");
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->SetBounds(8, 8, 200, 23);
  ComboBox2 = CreateControl<TComboBox>(this, Panel1, "ComboBox2");
  ComboBox2->SetStyle(csDropDownList);
  ComboBox2->Font()->SetStyle(fsBold);
  ComboBox2->SetBounds(214, 8, 110, 23);
  // DefaultOperator counts from 1 in this order, so its default of 3 selects "Contendo".
  // Reordering the list would change what the callers' numbers mean.
  ComboBox2->Items()->Assign({"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"});
  Word_Search = CreateControl<TEdit>(this, Panel1, "Word_Search");
  Word_Search->SetBounds(330, 8, 250, 23);
  PopupMenu2 = CriaPopup(this, "PopupMenu2");
  Localizar1 = CriaItem(this, PopupMenu2, "Localizar1", "Localizar", "Enter");
  Word_Search->SetPopupMenu(PopupMenu2);
  auto caixa = [this](const QString &nome, const QString &caption, int left) {
    auto *radio = CreateControl<TRadioButton>(this, Panel1, nome);
    radio->SetCaption(caption);
    radio->SetBounds(left, 38, 110, 20);
    return radio;
  };
  RadioMaiuscula = caixa("RadioMaiuscula", "&Maiúsculas", 8);
  RadioMinuscula = caixa("RadioMinuscula", "Mi&núsculas", 122);
  RadioIdentico = caixa("RadioIdentico", "&Idêntico", 236);
  RadioMaiuscula->SetChecked(true);
  pnlAtivo = CreateControl<TPanel>(this, Panel1, "pnlAtivo");
  pnlAtivo->SetBounds(590, 4, 150, 56);
  pnlAtivo->SetBevelOuter(bvNone);
  chkAtivos = CreateControl<TCheckBox>(this, pnlAtivo, "chkAtivos");
  chkAtivos->SetCaption("Ativos");
  chkAtivos->SetBounds(4, 4, 120, 20);
  chkAtivos->SetChecked(true);
  chkInativos = CreateControl<TCheckBox>(this, pnlAtivo, "chkInativos");
  chkInativos->SetCaption("Inativos");
  chkInativos->SetBounds(4, 30, 120, 20);

  pnlMultiplasSelecao = CreateControl<TPanel>(this, this, "pnlMultiplasSelecao");
  pnlMultiplasSelecao->SetAlign(alBottom);
  pnlMultiplasSelecao->SetHeight(34);
  pnlMultiplasSelecao->SetBevelOuter(bvNone);
  b_SelecionarTodos = BotaoDeGlifo(this, pnlMultiplasSelecao, "b_SelecionarTodos", "Selecionar Todos",
                                   QStyle::SP_DialogYesButton, 6);
  b_DesmarcarTodos = BotaoDeGlifo(this, pnlMultiplasSelecao, "b_DesmarcarTodos", "Desmarcar Todos",
                                  QStyle::SP_DialogNoButton, 36);
  b_InverterSelecao = BotaoDeGlifo(this, pnlMultiplasSelecao, "b_InverterSelecao", "Inverter Seleção",
                                   QStyle::SP_BrowserReload, 66);

  Query = new TQuery(this);
  Query->SetName("Query");
  Query->SetDatabaseName("Data_Base");
  // Cached updates keep Edit and Post on SEL in memory, which lets the user tick rows of a
  // statement that could not be written back.
  Query->SetCachedUpdates(true);
  UpdateSQL1 = new TUpdateSQL(this);  // no statements: the ticks are never written
  UpdateSQL1->SetName("UpdateSQL1");
  Query->SetUpdateObject(UpdateSQL1);
  DataSource1 = new TDataSource(this);
  DataSource1->SetName("DataSource1");
  DataSource1->SetDataSet(Query);
  cxGrid1 = CreateControl<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  cxGrid1DBTableView1 = new TcxGridDBTableView(this);
  cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
  cxGrid1DBTableView1->SetDataSource(DataSource1);
  cxGrid1->SetActiveView(cxGrid1DBTableView1);
  grdColunSelecionado = cxGrid1DBTableView1->CreateColumn("grdColunSelecionado", {}, {}, 41);
  grdColunSelecionado->SetCheckBox("1", "0");
  // Nine data columns, Column2 to Column10, are the fixed room for a caller's fields. They are
  // read-only, so the tick is the one visible column left for the user to edit.
  for (int i = 2; i <= 10; ++i) {
    TcxGridDBColumn *coluna = cxGrid1DBTableView1->CreateColumn(QString("cxGrid1DBTableView1Column%1").arg(i));
    coluna->SetReadOnly(true);
    ColunasDados.push_back(coluna);
  }
  grdAtivo = cxGrid1DBTableView1->CreateColumn("grdAtivo");
  grdAtivo->SetVisible(false);

  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  Pesquisar1 = CriaItem(this, PopupMenu1, "Pesquisar1", "&Localizar", "F3");
  OK1 = CriaItem(this, PopupMenu1, "OK1", "OK", "Enter");
  Cancela1 = CriaItem(this, PopupMenu1, "Cancela1", "Cancela", "Esc");
  SetPopupMenu(PopupMenu1);

  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnCloseQuery = [this](TComponent *s, bool &c) { FormCloseQuery(s, c); };
  B_OK->OnClick = [this](TComponent *s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TComponent *s) { B_CancelaClick(s); };
  B_Localiza->OnClick = [this](TComponent *s) { B_LocalizaClick(s); };
  OK1->OnClick = [this](TComponent *s) { OK1Click(s); };
  Cancela1->OnClick = [this](TComponent *s) { Cancela1Click(s); };
  Pesquisar1->OnClick = [this](TComponent *s) { Pesquisar1Click(s); };
  Localizar1->OnClick = [this](TComponent *s) { Localizar1Click(s); };
  Word_Search->OnChange = [this](TComponent *s) { Word_SearchChange(s); };
  chkAtivos->OnClick = [this](TComponent *s) { chkAtivosClick(s); };
  chkInativos->OnClick = [this](TComponent *s) { chkInativosClick(s); };
  cxGrid1DBTableView1->OnDblClick = [this](TComponent *s) { cxGrid1DBTableView1DblClick(s); };
  cxGrid1DBTableView1->OnDrawColumnCell = [this](TComponent *s, const TRect &r, int c, TColumn *col,
                                                 TGridDrawState st) {
    cxGrid1DBTableView1CustomDrawCell(s, r, c, col, st);
  };
  b_SelecionarTodos->OnClick = [this](TComponent *s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TComponent *s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TComponent *s) { b_InverterSelecaoClick(s); };
}

void TF_PesquisaGlobal5Report::FormCreate(TComponent *) { LimpaParametros(); }

// Opens the caller's statement as derived table T, so that conditions can name its result columns
// whatever joins or expressions it contains. The text is rebuilt from parametrosPesquisa.Sql every
// time, so the condition of an earlier search does not linger. Closing the query also drops the
// ticks made until then.
void TF_PesquisaGlobal5Report::MontaSQL() {
  Query->Close();
  TDBStringList *sql = Query->SQL();
  sql->BeginUpdate();
  sql->Clear();
  sql->Add("SELECT T.*  FROM (");
  sql->Add(parametrosPesquisa.Sql);
  sql->Add(") T ");
  sql->Add(MarcadorWhere);
  sql->Add(MarcadorOrderBy);
  sql->EndUpdate();
  Query->Open();
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
  TParametrosPesquisa &p = parametrosPesquisa;
  // The destructor closes the query on every way out, but only after MontaLista has read the rows
  // for the return value.
  struct Fecha {
    TQuery *query;
    ~Fecha() { query->Close(); }
  } fecha{Query};
  try {
    const bool multipla = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->SetVisible(multipla);
    grdColunSelecionado->SetVisible(multipla);
    // Without a named flag column, a statement whose text contains ATIVO in any letter case gets
    // that name, which turns on the active and inactive filter.
    if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains("ATIVO")) p.nomeCampoAtivo = "ATIVO";
    pnlAtivo->SetVisible(!p.nomeCampoAtivo.isEmpty());
    if (pnlAtivo->Visible()) {
      grdAtivo->SetFieldName(p.nomeCampoAtivo);
      chkAtivos->SetVisible(!p.EscondeCheckAtivoInativo);
      chkInativos->SetVisible(!p.EscondeCheckAtivoInativo);
    }
    MontaSQL();

    Panel1->SetVisible(true);
    B_Localiza->SetVisible(true);
    Pesquisar1->SetEnabled(true);
    ComboBox1->Items()->Clear();
    // Slot 0 is the tick, slots 1 to 9 the data columns and slot 10 the active flag. Field i goes
    // to slot i in multi-select, where SEL must therefore come first, and to slot i + 1 otherwise,
    // which leaves the tick slot unused.
    std::vector<TcxGridDBColumn *> colunas{grdColunSelecionado};
    colunas.insert(colunas.end(), ColunasDados.begin(), ColunasDados.end());
    colunas.push_back(grdAtivo);
    for (int i = 0; i < Query->FieldCount(); ++i) {
      const QString nome = Query->Fields(i)->FieldName();
      ComboBox1->Items()->Add(nome);
      const size_t coluna = size_t(multipla ? i : i + 1);
      // With 11 slots, multi-select takes at most 11 fields and single selection 10: there field
      // 10 would need slot 11.
      if (coluna >= colunas.size()) throw Exception("A consulta tem mais colunas do que a grade comporta");
      colunas[coluna]->SetFieldName(nome);
      if (coluna > 0 && coluna < colunas.size() - 1) colunas[coluna]->SetVisible(true);
    }
    if (multipla && !Query->FindField("SEL")) throw Exception("A consulta não tem a coluna SEL");
    const int ativo = ComboBox1->Items()->IndexOf(p.nomeCampoAtivo);
    if (!p.nomeCampoAtivo.isEmpty() && ativo >= 0) ComboBox1->Items()->Delete(ativo);
    // n becomes the first slot to hide. Single selection with three data fields and the flag
    // leaves 3 entries, so n is 4 and slots 4 to 9 are hidden; in multi-select SEL is still
    // counted and takes the place of the added 1. The flag has to be the statement's last field
    // for this to hide it and not a data column.
    const int n = ComboBox1->Items()->Count() + (multipla ? 0 : 1);
    for (int i = std::max(n, 1); i <= 9; ++i) colunas[size_t(i)]->SetVisible(false);
    if (multipla) grdColunSelecionado->SetCaption(" ");
    const int largura = cxGrid1->Width() - (multipla ? grdColunSelecionado->Width() : 0) - 24;
    for (TcxGridDBColumn *coluna : ColunasDados) {
      if (!coluna->Visible()) continue;
      const TField *field = Query->FindField(coluna->FieldName());
      coluna->SetCaption(coluna->FieldName());
      // With more than three entries, SEL included, the width follows the longer of name and field
      // width, the latter capped at 40: a 6-letter name over a 60-wide field gives 8 + 7 * 40 =
      // 288. With three or fewer, the n - 1 data columns share the grid equally, each at least 60
      // wide.
      if (ComboBox1->Items()->Count() > 3)  // sized to the contents
        coluna->SetWidth(8 + 7 * std::max<int>(int(coluna->FieldName().size()), field ? std::min(field->DisplayWidth(), 40) : 10));
      else
        coluna->SetWidth(std::max(60, largura / std::max(1, n - 1)));
    }
    // SEL goes only now, because the counts above include it. DefaultField is then a position from
    // 1 among the remaining fields, so its default of 2 selects the second of them.
    const int sel = ComboBox1->Items()->IndexOf("SEL");
    if (sel >= 0) ComboBox1->Items()->Delete(sel);
    ComboBox1->SetItemIndex(p.DefaultField.toInt() - 1);
    ComboBox2->SetItemIndex(p.DefaultOperator.toInt() - 1);
    SetTag(1);

    // Cancelling needs no reset here, since FormCloseQuery has already cleared the parameters.
    if (ShowModal() != mrOk) return std::nullopt;
    const QStringList lista = MontaLista();
    LimpaParametros();
    return lista;
  } catch (const std::exception &e) {
    // A list that could not be built whole is no answer: the caller gets none.
    LimpaParametros();
    Application->HandleException(this, e);
    return std::nullopt;
  }
}

// Returns one of three shapes. Single selection gives every field of the current row; multi-select
// over exactly one row gives that whole row as well, SEL included and ticked or not; otherwise
// each ticked row adds the one column at position ResultField, counted from 0. With SEL values 1,
// 0, 1, codes 10, 20, 30 in position 1 and ResultField 1, the list is 10, 30. No ticks give an
// empty list, which differs from the empty optional of a cancel.
QStringList TF_PesquisaGlobal5Report::MontaLista() {
  QStringList lista;
  const auto todasAsColunas = [&] {
    for (TField *field : Query->Fields()) lista << field->AsString();
  };
  if (!parametrosPesquisa.utilizaMultiplasSelecao) {
    todasAsColunas();
  } else if (Query->RecordCount() == 1) {
    todasAsColunas();
  } else {
    const int coluna = parametrosPesquisa.ResultField.toInt();
    for (Query->First(); !Query->Eof(); Query->Next())
      if (Query->FieldByName("SEL")->AsInteger() == 1) lista << Query->Fields(coluna)->AsString();
  }
  return lista;
}

void TF_PesquisaGlobal5Report::FormShow(TComponent *) {
  if (Tag() == 1) {
    SetActiveControl(Word_Search);
    Word_Search->SelectAll();
  } else {
    SetActiveControl(cxGrid1DBTableView1);
  }
  // The search ends its own action when it leaves several rows to choose from; the
  // dialog still shows them.
  try {
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    // A direct call runs the first search even while B_Localiza is disabled for an empty word.
    B_LocalizaClick(B_Localiza);
  } catch (const EAbort &) {
  }
}

void TF_PesquisaGlobal5Report::FormCloseQuery(TComponent *, bool &) {
  // After OK the parameters must survive, because MontaLista still reads them; Open resets them
  // afterwards.
  if (ModalResult() != mrOk) LimpaParametros();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(TComponent *) {
  const TParametrosPesquisa &p = parametrosPesquisa;
  if (pnlAtivo->Visible() && !chkAtivos->Checked() && !chkInativos->Checked()) {
    MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", mtInformation, {mbOK});
    return;
  }
  MontaSQL();
  // One ticked box adds a condition, for example " AND ATIVO = 1 "; both ticked add none, so rows
  // of either state are listed. It begins with AND because it continues the search condition.
  QString linhaAtivo;
  if (pnlAtivo->Visible()) {
    if (chkAtivos->Checked() && !chkInativos->Checked())
      linhaAtivo = " AND " + p.nomeCampoAtivo + " = 1 ";
    else if (chkInativos->Checked() && !chkAtivos->Checked())
      linhaAtivo = " AND " + p.nomeCampoAtivo + " = 0 ";
    else
      linhaAtivo = "";
  }
  const TCaixaPesquisa caixa = RadioMaiuscula->Checked()   ? CaixaMaiusculas
                               : RadioMinuscula->Checked() ? CaixaMinusculas
                                                           : CaixaIdentica;
  PesquisaPorMarcadores(Query, ComboBox1->Text(), caixa, ComboBox2->Text(), Word_Search->Text(), linhaAtivo);
  // One row confirms the dialog by itself and no rows leave an empty grid. With several, Abort
  // raises EAbort, so code placed after a call to this method does not run in that case.
  if (Query->RecordCount() == 1) {
    B_OK->Click();
  } else if (Query->RecordCount() > 1) {
    Query->First();
    Abort();  // the user picks among the rows: nothing else of this action happens
  }
}

void TF_PesquisaGlobal5Report::B_OKClick(TComponent *) { SetModalResult(mrOk); }
void TF_PesquisaGlobal5Report::B_CancelaClick(TComponent *) { SetModalResult(mrCancel); }
void TF_PesquisaGlobal5Report::OK1Click(TComponent *) { B_OK->Click(); }
void TF_PesquisaGlobal5Report::Cancela1Click(TComponent *) { B_Cancela->Click(); }
void TF_PesquisaGlobal5Report::Pesquisar1Click(TComponent *) { B_Localiza->Click(); }

void TF_PesquisaGlobal5Report::Localizar1Click(TComponent *Sender) {
  B_LocalizaClick(Sender);
  SetActiveControl(cxGrid1DBTableView1);
}

void TF_PesquisaGlobal5Report::Word_SearchChange(TComponent *) {
  B_Localiza->SetEnabled(!Word_Search->Text().isEmpty());
}

void TF_PesquisaGlobal5Report::chkAtivosClick(TComponent *Sender) { B_LocalizaClick(Sender); }
void TF_PesquisaGlobal5Report::chkInativosClick(TComponent *Sender) { B_LocalizaClick(Sender); }

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(TComponent *) {
  if (Query->IsEmpty()) return;
  // The double-clicked row is ticked first, so MontaLista returns it together with rows ticked
  // earlier.
  if (parametrosPesquisa.utilizaMultiplasSelecao) {
    Query->Edit();
    Query->FieldByName("SEL")->SetAsInteger(1);
    Query->Post();
  }
  B_OK->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(TComponent *, const TRect &Rect, int DataCol,
                                                                 TColumn *Column, TGridDrawState State) {
  TCanvas *canvas = cxGrid1DBTableView1->Canvas();
  if (State & gdSelected) {
    canvas->Brush()->SetColor(CorSelecionada);
    canvas->Font()->SetColor(clWhite);
  } else {
    // Any flag text other than "1", an empty one included, paints the row red. A missing column
    // gives no field and leaves the row black.
    const TField *ativo = Query->FindField(parametrosPesquisa.nomeCampoAtivo);
    const bool inativo = pnlAtivo->Visible() && ativo && ativo->AsString() != "1";
    canvas->Brush()->SetColor(clWindow);
    canvas->Font()->SetColor(inativo ? clRed : clBlack);
  }
  canvas->FillRect(Rect);
  cxGrid1DBTableView1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Moves the query to the record behind each grid row, edits and posts it there, and returns to the
// starting row through the bookmark. The rule sees the present SEL value, which only the inversion
// uses.
void TF_PesquisaGlobal5Report::MarcaLinhas(const std::function<int(int atual)> &regra) {
  if (!Query->Active()) Query->Open();
  if (Query->IsEmpty()) return;
  const TBookmark marca = Query->GetBookmark();
  for (int linha = 0; linha < cxGrid1DBTableView1->RowCount(); ++linha) {
    Query->SetRecNo(cxGrid1DBTableView1->RowRecNo(linha));
    Query->Edit();
    TField *sel = Query->FieldByName("SEL");
    sel->SetAsInteger(regra(sel->AsInteger()));
    Query->Post();
  }
  Query->GotoBookmark(marca);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(TComponent *) {
  MarcaLinhas([](int) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(TComponent *) {
  MarcaLinhas([](int) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(TComponent *) {
  MarcaLinhas([](int atual) { return atual == 0 ? 1 : 0; });
}
