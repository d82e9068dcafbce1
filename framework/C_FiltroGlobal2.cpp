/*
 * Lets the user build a filter row by row and rewrites the SQL of the query it is given. The rows
 * live in Q_Criterio, a cached query that starts empty, and each one becomes a condition line
 * through LinhaCriterio, which hands its values to Literal to be bound as parameters. Filtro runs
 * the whole sequence: it lists the fields, shows the dialog, cuts the old filter off a working
 * copy of the SQL, adds the new lines and tries the result on QryTeste. MTable is changed only
 * after that trial passes, so a refused filter leaves its SQL, parameters and rows as they were.
 */
#include "C_FiltroGlobal2.h"

#include <QHash>

#include <algorithm>

namespace {

// Stores the value and returns the placeholder for it, a colon and the name. The number comes from
// the list's size, so with two values stored the next gets number 3; names stay unique only while
// nothing is removed from that list.
QString NovoParametro(std::vector<TParametroFiltro> &valores, const QVariant &valor, TFieldType tipo) {
  const QString nome = NomeParametroFiltro(valores.size() + 1);
  valores.push_back({valor, nome, tipo});
  return u':' + nome;
}

}  // namespace

// The select exists for its column layout: 1 = 0 lets no row through, while the RPAD lengths set
// how much each column holds, 2 characters for CONECTOR, 30 for CAMPO, 15 for OPERADOR and 40 for
// each value.
void PreparaQueryCriterio(TQuery *query, TUpdateSQL *update) {
  query->SetDatabaseName("Data_Base");
  query->SetCachedUpdates(true);
  query->SQL()->Add("SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR,");
  query->SQL()->Add("       RPAD(' ', 40) VALOR1, RPAD(' ', 40) VALOR2");
  query->SQL()->Add("  FROM DUAL");
  query->SQL()->Add(" where 1 = 0");
  update->ModifySQL()->Add("/* inserido para permitir alterar */");
  update->InsertSQL()->Add("/* inserido para permitir inserir */");
  update->DeleteSQL()->Add("/* inserido para permitir excluir */");
  query->SetUpdateObject(update);
}

void CopiaRegistros(TDataSet *origem, TDataSet *destino) {
  // Closing first drops the rows the target had cached, so the copy replaces them instead of
  // adding to them. With an inactive source the target is left open and empty.
  destino->Close();
  destino->Open();
  if (!origem->Active()) return;
  origem->First();
  while (!origem->Eof()) {
    destino->Append();
    // The shorter field list sets the limit. In the criteria layout OPERADOR comes before VALOR1
    // and VALOR2, so a change handler that clears values on a new operator runs before the values
    // are copied in.
    for (int i = 0; i < origem->FieldCount() && i < destino->FieldCount(); ++i)
      destino->Fields(i)->SetValue(origem->Fields(i)->Value());
    destino->Post();
    origem->Next();
  }
}

TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_FiltroGlobal2");
  SetCaption("Filtro");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 640, 400);

  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaNova);
  Panel_ToolBar = bar.Panel_ToolBar;
  ToolBar1 = bar.ToolBar1;
  B_OK = CriaBotao(this, ToolBar1, "B_OK", "&OK", "", FamiliaNova);
  B_Cancela = CriaBotao(this, ToolBar1, "B_Cancela", "&Cancela", "", FamiliaNova);

  Q_Criterio = new TQuery(this);
  Q_Criterio->SetName("Q_Criterio");
  Upd_Criterio = new TUpdateSQL(this);
  Upd_Criterio->SetName("Upd_Criterio");
  // The criteria query is prepared here but not opened; Filtro opens it on first use.
  PreparaQueryCriterio(Q_Criterio, Upd_Criterio);
  DS_Criterio = new TDataSource(this);
  DS_Criterio->SetName("DS_Criterio");
  DS_Criterio->SetDataSet(Q_Criterio);
  QryTeste = new TQuery(this);
  QryTeste->SetName("QryTeste");
  QryTeste->SetDatabaseName("Data_Base");

  Panel_Cabecalho = CreateControl<TPanel>(this, this, "Panel_Cabecalho");
  Panel_Cabecalho->SetAlign(alTop);
  Panel_Cabecalho->SetHeight(48);
  Panel_Cabecalho->SetBevelOuter(bvNone);
  auto rotulo = [this](const QString &nome, const QString &caption, int left, int top, bool negrito) {
    auto *label = CreateControl<TLabel>(this, Panel_Cabecalho, nome);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    if (negrito) label->Font()->SetStyle(fsBold);
  };
  rotulo("Label1", "Critério de Seleção", 8, 4, true);
  rotulo("Label2", "Campo", 70, 28, false);
  rotulo("Label3", "Operador", 262, 28, false);
  rotulo("Label4", "Valor", 384, 28, false);
  DBNavigator1 = CreateControl<TDBNavigator>(this, Panel_Cabecalho, "DBNavigator1");
  DBNavigator1->SetBounds(560, 4, 60, 24);
  DBNavigator1->SetVisibleButtons((1 << nbInsert) | (1 << nbDelete));
  DBNavigator1->SetConfirmDelete(false);
  DBNavigator1->SetDataSource(DS_Criterio);

  DBCtrlGrid1 = CreateControl<TDBCtrlGrid>(this, this, "DBCtrlGrid1");
  DBCtrlGrid1->SetAlign(alClient);
  DBCtrlGrid1->SetRowCount(8);
  DBCtrlGrid1->SetDataSource(DS_Criterio);
  // Controls placed inside the DBCtrlGrid are the pattern for one row and are repeated for each
  // record. The lambda binds each box to its column, and csDropDownList keeps the user from typing
  // text outside the list.
  auto combo = [this](const QString &nome, const QString &campo, int left, int width) {
    auto *box = CreateControl<TDBComboBox>(this, DBCtrlGrid1, nome);
    box->SetBounds(left, 4, width, 23);
    box->SetStyle(csDropDownList);
    box->SetDataSource(DS_Criterio);
    box->SetDataField(campo);
    return box;
  };
  DBComboBox3 = combo("DBComboBox3", "CONECTOR", 6, 56);
  DBComboBox3->Items()->Assign({"E", "OU"});
  DBComboBox1 = combo("DBComboBox1", "CAMPO", 66, 190);
  DBComboBox2 = combo("DBComboBox2", "OPERADOR", 260, 118);
  DBComboBox2->SetSorted(true);
  DBComboBox2->Font()->SetStyle(fsBold);
  DBComboBox2->Items()->Assign({"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL", "INICIADO", "MAIOR",
                                "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"});
  DBEdit1 = CreateControl<TDBEdit>(this, DBCtrlGrid1, "DBEdit1");
  DBEdit1->SetBounds(382, 4, 120, 23);
  DBEdit1->SetDataSource(DS_Criterio);
  DBEdit1->SetDataField("VALOR1");
  DBEdit2 = CreateControl<TDBEdit>(this, DBCtrlGrid1, "DBEdit2");
  DBEdit2->SetBounds(506, 4, 110, 23);
  DBEdit2->SetDataSource(DS_Criterio);
  DBEdit2->SetDataField("VALOR2");

  B_OK->OnClick = [this](TComponent *s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TComponent *s) { B_CancelaClick(s); };
  Q_Criterio->OnNewRecord = [this](TDataSet *d) { Q_CriterioNewRecord(d); };
  // The change handler hangs on the field object, so it is attached after each opening, when the
  // field is there to be found.
  Q_Criterio->AfterOpen = [this](TDataSet *d) {
    d->FieldByName("OPERADOR")->OnChange = [this](TField *f) { OperadorChange(f); };
  };
  DBEdit1->OnEnter = [this](TComponent *s) { DBEdit1Enter(s); };
  // OnEnter fires only when the focus arrives, so a click repeats the check against the row that
  // is then current.
  DBEdit1->OnClick = [this](TComponent *s) { DBEdit1Enter(s); };
  DBEdit2->OnEnter = [this](TComponent *s) { DBEdit2Enter(s); };
  DBEdit2->OnClick = [this](TComponent *s) { DBEdit2Enter(s); };
  DBEdit2->OnDblClick = [this](TComponent *s) { DBEdit2Enter(s); };
}

// A new row starts as E and IGUAL on the first field of the query being filtered. CampoDefault is
// set by Filtro before the dialog is shown.
void TF_FiltroGlobal2::Q_CriterioNewRecord(TDataSet *DataSet) {
  DataSet->FieldByName("CONECTOR")->SetAsString("E");
  DataSet->FieldByName("OPERADOR")->SetAsString("IGUAL");
  if (Trim(DataSet->FieldByName("CAMPO")->AsString()).isEmpty())
    DataSet->FieldByName("CAMPO")->SetAsString(CampoDefault);
}

// Clears values the new operator has no use for, so they don't linger in a row whose edit is read
// only. NULO empties both values, ENTRE keeps both and the others keep just VALOR1.
void TF_FiltroGlobal2::OperadorChange(TField *Sender) {
  TDataSet *criterio = Sender->DataSet();
  const QString operador = Trim(Sender->AsString());
  if (operador == "NULO") criterio->FieldByName("VALOR1")->Clear();
  if (operador != "ENTRE") criterio->FieldByName("VALOR2")->Clear();
}

void TF_FiltroGlobal2::DBEdit1Enter(TComponent *) {
  const bool nulo = Trim(Q_Criterio->FieldByName("OPERADOR")->AsString()) == "NULO";
  DBEdit1->SetReadOnly(nulo);
  DBEdit1->SetCursor(nulo ? crNo : crDefault);
}

// One edit serves all rows of the grid, so its read-only state is worked out again from the
// current row's operator each time it is entered or clicked.
void TF_FiltroGlobal2::DBEdit2Enter(TComponent *) {
  const bool entre = Trim(Q_Criterio->FieldByName("OPERADOR")->AsString()) == "ENTRE";
  DBEdit2->SetReadOnly(!entre);
  DBEdit2->SetCursor(entre ? crDefault : crNo);
}

void TF_FiltroGlobal2::B_OKClick(TComponent *) {
  SetActiveControl(nullptr);  // the value being typed reaches its row
  if (Q_Criterio->State() == dsEdit || Q_Criterio->State() == dsInsert) Q_Criterio->Post();
  SetModalResult(mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick(TComponent *) { SetModalResult(mrCancel); }

QString TF_FiltroGlobal2::Literal(TQuery *MTable, const QString &campo, const QString &valor,
                                  std::vector<TParametroFiltro> &valores) {
  // The field's type decides how the text is bound. Text goes as it is, a date has to parse and is
  // sent as text inside TO_DATE, and the remaining types must parse as a number.
  const TFieldType tipo = MTable->FieldByName(campo)->DataType();
  if (tipo == ftString || tipo == ftWideString || tipo == ftFixedChar || tipo == ftMemo ||
      tipo == ftWideMemo)
    return NovoParametro(valores, valor, ftString);
  if (IsDateTimeType(tipo)) {
    TDateTime data = 0;
    if (!TryStrToDate(Trim(valor), data)) {
      MessageDlg("Data Inválida!\n\rFormato válido : DD/MM/AAAA", mtError, {mbOK});
      // Abort raises EAbort, which Filtro passes on without its own error message, as the user has
      // just been told about the date.
      Abort();
    }
    return "TO_DATE(" + NovoParametro(valores, FormatDateTime("dd/mm/yyyy", data), ftString) + ", 'DD-MM-YYYY')";
  }
  // A value that is no number (an empty one included) fails the test, as the literal
  // typed into the statement would.
  double numero = 0;
  if (!TryStrToFloat(Trim(valor), numero)) throw CriterioInvalido{};
  return NovoParametro(valores, numero, ftFloat);
}

QString TF_FiltroGlobal2::LinhaCriterio(TQuery *MTable, bool primeira, std::vector<TParametroFiltro> &valores) {
  const QString conector = Trim(Q_Criterio->FieldByName("CONECTOR")->AsString());
  const QString campo = Trim(Q_Criterio->FieldByName("CAMPO")->AsString());
  const QString operador = Trim(Q_Criterio->FieldByName("OPERADOR")->AsString());
  const QString valor1 = Trim(Q_Criterio->FieldByName("VALOR1")->AsString());
  const QString valor2 = Trim(Q_Criterio->FieldByName("VALOR2")->AsString());

  // Besides translating the operator, this table is the list of accepted ones. The field name and
  // the operator become part of the statement's text and can't be bound, so both are checked
  // before a line is built.
  static const QHash<QString, QString> operadores{
      {"ENTRE", "BETWEEN"}, {"INICIADO", "LIKE"}, {"FINALIZADO", "LIKE"}, {"CONTENDO", "LIKE"},
      {"IGUAL", "="},       {"MAIOR", ">"},      {"MAIOR IGUAL", ">="},  {"MENOR", "<"},
      {"MENOR IGUAL", "<="}, {"DIFERENTE", "<>"}, {"NULO", "IS NULL"},   {"DENTRO", "IN"}};
  // A row names one of the screen's fields and one of the listed operators, whatever was
  // put into it.
  if (!MTable->FindField(campo) || !operadores.contains(operador)) throw CriterioInvalido{};

  // The first row's connector is ignored because its line follows WHERE. On later rows OU gives OR
  // and anything else gives AND.
  QString linha = primeira ? QString() : conector == "OU" ? QStringLiteral("OR") : QStringLiteral("AND");
  linha += "  " + CampoEntreAspas(campo) + " ";
  if (operador == "NULO") return linha + "IS NULL";
  if (operador == "DENTRO") {
    QStringList itens;
    // Each item between commas gets its own parameter: "1, 2,3" on a number field becomes IN with
    // three placeholders bound to 1, 2 and 3. An empty item on such a field is no number and fails
    // the criteria.
    for (const QString &item : valor1.split(u',')) itens << Literal(MTable, campo, Trim(item), valores);
    return linha + "IN (" + itens.join(", ") + ")";
  }
  QString valor = valor1;
  // The wildcard goes into the bound value, not into the SQL: CONTENDO with ana binds %ana%. On a
  // number field the added % stops the value from parsing, so these three operators are refused
  // there.
  if (operador == "INICIADO") valor = valor + "%";
  if (operador == "FINALIZADO") valor = "%" + valor;
  if (operador == "CONTENDO") valor = "%" + valor + "%";
  linha += operadores.value(operador) + " " + Literal(MTable, campo, valor, valores);
  // ENTRE binds VALOR1 first and VALOR2 second. As a second row joined by OU, IDADE between 18 and
  // 30 gives OR "IDADE" BETWEEN and two placeholders joined by AND.
  if (operador == "ENTRE") linha += " AND " + Literal(MTable, campo, valor2, valores);
  return linha;
}

void TF_FiltroGlobal2::Filtro(TQuery *MTable) {
  // Opened only when closed, so rows from an earlier use of the dialog, or copied in beforehand,
  // are shown again.
  if (!Q_Criterio->Active()) Q_Criterio->Open();
  DBComboBox1->Items()->Clear();
  for (TField *field : MTable->Fields()) DBComboBox1->Items()->Add(field->FieldName());
  CampoDefault = MTable->FieldCount() > 0 ? MTable->Fields(0)->FieldName() : QString();
  ParametersValues.clear();
  TParams &params = MTable->Params();
  // The query's present parameter values are noted now, because they have to be given back once
  // its SQL has been replaced.
  for (int i = 0; i < params.Count(); ++i)
    ParametersValues.push_back({params[i]->Value(), params[i]->Name(), params[i]->DataType()});
  // Empties ParametersValues on every way out of Filtro: cancel, refused criteria, an exception or
  // success.
  struct Limpa {
    std::vector<TParametroFiltro> &valores;
    ~Limpa() { valores.clear(); }
  } limpa{ParametersValues};

  TDBStringList trabalho;
  trabalho.Assign(*MTable->SQL());
  Q_Criterio->First();
  // OK turns true only at the very end, after MTable has reopened, so a caller can tell an applied
  // filter from a cancelled or failed one.
  OK = false;
  if (ShowModal() != mrOk) return;

  TDBStringList cauda;
  const int orderBy = UltimaLinhaContendo(trabalho, MarcadorOrderBy, 1);
  if (orderBy > 0) {
    while (trabalho.Count() > orderBy) {
      cauda.Insert(0, trabalho.Strings(trabalho.Count() - 1));
      trabalho.Delete(trabalho.Count() - 1);
    }
  }
  // The ORDER BY part is already set aside, so everything from the WHERE marker down belongs to
  // the earlier filter and is dropped, the marker included.
  const int where = UltimaLinhaContendo(trabalho, MarcadorWhere, 1);
  if (where > 0)
    while (trabalho.Count() > where) trabalho.Delete(trabalho.Count() - 1);

  std::vector<TParametroFiltro> valores = ParametersValues;
  // Values of an earlier filter are no longer kept: their lines are gone.
  valores.erase(std::remove_if(valores.begin(), valores.end(),
                               [](const TParametroFiltro &p) { return EhParametroFiltro(p.Nome); }),
                valores.end());
  // The new values are collected apart from the kept ones because NovoParametro numbers by list
  // size; starting empty, the filter's names begin at 1 every time.
  std::vector<TParametroFiltro> filtro;
  int linhas = 0;
  bool passou = true;
  try {
    for (Q_Criterio->First(); !Q_Criterio->Eof(); Q_Criterio->Next()) {
      // Marker and WHERE are written only when a first row turns up. With no rows the statement
      // ends up without either, which is how a filter is removed.
      if (linhas++ == 0) {
        trabalho.Add(MarcadorWhere);
        trabalho.Add("WHERE ");
      }
      trabalho.Add(LinhaCriterio(MTable, linhas == 1, filtro));
    }
    valores.insert(valores.end(), filtro.begin(), filtro.end());
    TDBStringList teste;
    teste.Assign(trabalho);
    // The added condition needs AND after criteria lines, but has to open the WHERE itself when
    // there are none. It goes into the copy only, so trabalho stays free of it.
    teste.Add(linhas > 0 ? "AND 1 = 0" : "WHERE 1 = 0");
    QryTeste->Close();
    QryTeste->SQL()->Assign(teste);
    AtribuiParametrosFiltro(QryTeste, valores);
    QryTeste->Open();
    QryTeste->Close();
  } catch (const EAbort &) {
    throw;  // an invalid date: its message is shown, the action ends
  } catch (const CriterioInvalido &) {
    passou = false;
  } catch (const std::exception &) {
    passou = false;
  }
  if (!passou) {
    MessageDlg("Erro no Critério de Seleção!", mtError, {mbOK});
    return;
  }
  // The sort lines set aside earlier return after the new conditions, so filtering keeps the
  // current order.
  for (int i = 0; i < cauda.Count(); ++i) trabalho.Add(cauda.Strings(i));
  MTable->Close();
  MTable->SQL()->Assign(trabalho);
  AtribuiParametrosFiltro(MTable, valores);
  MTable->Open();
  OK = true;
}
