/*
 * Runs a lookup over a caller's statement by rewriting the lines around two SQL markers. Abre
 * wraps the statement, opens it and shows the dialog; each search then replaces only the WHERE
 * part, and a title click only the ORDER BY part, so the two survive each other. Query holds the
 * text being rewritten, while Lista() holds the rows shown, which a descendant may feed from
 * Query. Descendants supply the search button and the visibility of the search controls.
 */
#include "C_PesquisaComum.h"

namespace {
const QString ParametroPesquisa = QStringLiteral("PESQUISA_VALOR");
}

// Only the comparison goes into the SQL; the typed word travels in Valor. "Iniciado" with " Silva
// " gives "LIKE :PESQUISA_VALOR" and "Silva%". An operator outside the three names is copied into
// the SQL as it stands, so it must be a valid SQL comparison.
TPredicado Predicado(const QString &operador, const QString &valor) {
  const QString v = Trim(valor);
  const QString parametro = u':' + ParametroPesquisa;
  if (operador == "Contendo") return {"LIKE " + parametro, "%" + v + "%"};
  if (operador == "Iniciado") return {"LIKE " + parametro, v + "%"};
  if (operador == "Finalizado") return {"LIKE " + parametro, "%" + v};
  return {operador + " " + parametro, v};
}

void PesquisaPorMarcadores(TQuery *query, const QString &coluna, TCaixaPesquisa caixa, const QString &operador,
                           const QString &palavra, const QString &linhaExtra) {
  TCursorAmpulheta ampulheta;
  TDBStringList *sql = query->SQL();
  sql->BeginUpdate();
  int where = UltimaLinhaContendo(*sql, MarcadorWhere);
  const int orderBy = UltimaLinhaContendo(*sql, MarcadorOrderBy);
  if (where < 0) where = orderBy >= 0 ? orderBy : sql->Count();
  // Deletes from the bottom up, so the indexes still to be visited do not shift.
  for (int i = (orderBy > where ? orderBy : sql->Count()) - 1; i >= where; --i) sql->Delete(i);

  QString expressao = CampoEntreAspas(coluna), valor = palavra;
  // Column and word are folded the same way, or the comparison would miss: NOME with "Silva"
  // becomes UPPER("NOME") against "SILVA".
  if (caixa == CaixaMaiusculas) {
    expressao = "UPPER(" + expressao + ")";
    valor = AnsiUpperCase(valor);
  } else if (caixa == CaixaMinusculas) {
    expressao = "LOWER(" + expressao + ")";
    valor = AnsiLowerCase(valor);
  }
  const TPredicado predicado = Predicado(operador, valor);
  sql->Insert(where, MarcadorWhere);
  sql->Insert(where + 1, "WHERE " + expressao + " " + predicado.Texto);
  if (!linhaExtra.isNull()) sql->Add(linhaExtra);
  sql->EndUpdate();
  // The parameter exists only once EndUpdate has let the query parse the new text, so it cannot be
  // bound earlier.
  query->ParamByName(ParametroPesquisa)->SetAsString(predicado.Valor);
  // Open does nothing on an active query, hence the Close first.
  query->Close();
  query->Open();
}

TF_PesquisaGlobalComum::TF_PesquisaGlobalComum(TComponent *AOwner, const QStringList &operadores) : TForm(AOwner) {
  SetCaption("Pesquisa ");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 680, 440);

  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaNova);
  Panel_ToolBar = bar.Panel_ToolBar;
  ToolBar1 = bar.ToolBar1;
  B_OK = CriaBotao(this, ToolBar1, "B_OK", "&OK", "", FamiliaNova);
  B_Cancela = CriaBotao(this, ToolBar1, "B_Cancela", "&Cancela", "", FamiliaNova);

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
  ComboBox2->Items()->Assign(operadores);
  Word_Search = CreateControl<TEdit>(this, Panel1, "Word_Search");
  Word_Search->SetBounds(330, 8, 220, 23);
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
  PopupMenu2 = CriaPopup(this, "PopupMenu2");
  Localizar1 = CriaItem(this, PopupMenu2, "Localizar1", "&Localizar", "Enter");

  // Fills the inherited list members through the TListaPesquisa base; the popup and the grid
  // events below use them, so this has to come first.
  CriaListaPesquisa(this, "&Localizar", *this);
  SetPopupMenu(PopupMenu1);

  // The lambdas call virtual handlers, so a descendant changes a click by overriding its method,
  // without wiring the event again.
  B_OK->OnClick = [this](TComponent *s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TComponent *s) { B_CancelaClick(s); };
  DBGrid1->OnDblClick = [this](TComponent *s) { DBGrid1DblClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn *c) { DBGrid1TitleClick(c); };
  OK1->OnClick = [this](TComponent *s) { OK1Click(s); };
  Cancela1->OnClick = [this](TComponent *s) { Cancela1Click(s); };
  Pesquisar1->OnClick = [this](TComponent *s) { Pesquisar1Click(s); };
  Localizar1->OnClick = [this](TComponent *s) { Localizar1Click(s); };
}

// Takes the names from the open list, so it must run after ReabreLista. DefaultField counts from
// 1: 1 selects item 0, and 0 selects nothing.
void TF_PesquisaGlobalComum::PreencheCampos(int DefaultField) {
  ComboBox1->Items()->Clear();
  for (TField *field : Lista()->Fields()) ComboBox1->Items()->Add(field->FieldName());
  ComboBox1->SetItemIndex(DefaultField - 1);
}

void TF_PesquisaGlobalComum::Abre(const QString &sql, int ResultField, QVariant &Result, const QString &OrderField,
                                  pgStyle Style, int DefaultOperator, int DefaultField) {
  Result = QVariant();
  FechaLista();
  TDBStringList *texto = Query->SQL();
  texto->BeginUpdate();
  texto->Clear();
  texto->Add("SELECT * FROM (");
  // The statement stands on lines of its own, so a "--" comment at its end cannot swallow the
  // closing parenthesis.
  texto->Add(sql);
  texto->Add(")");
  texto->Add(MarcadorWhere);
  texto->Add(MarcadorOrderBy);
  if (!Trim(OrderField).isEmpty()) texto->Add("ORDER BY " + CampoEntreAspas(Trim(OrderField)));
  texto->EndUpdate();
  // Closes the list on every way out, including an exception from the opening or the dialog. It
  // runs after the last line has read the chosen value, which needs the list still open.
  struct Fecha {
    TF_PesquisaGlobalComum *form;
    ~Fecha() { form->FechaLista(); }
  } fecha{this};
  ReabreLista();

  const bool palavra = Style == pgWordSearch;
  MostraPesquisa(palavra);
  Pesquisar1->SetEnabled(palavra);
  if (palavra) {
    PreencheCampos(DefaultField);
    ComboBox2->SetItemIndex(DefaultOperator - 1);
  }
  if (ShowModal() == mrOk) Result = Lista()->Fields(ResultField - 1)->Value();
}

void TF_PesquisaGlobalComum::ReabreLista() {
  Query->Close();
  Query->Open();
}

void TF_PesquisaGlobalComum::FechaLista() { Query->Close(); }

void TF_PesquisaGlobalComum::ExecutaPesquisa(const QString &linhaExtra) {
  const TCaixaPesquisa caixa = RadioMaiuscula->Checked()   ? CaixaMaiusculas
                               : RadioMinuscula->Checked() ? CaixaMinusculas
                                                           : CaixaIdentica;
  PesquisaPorMarcadores(Query, ComboBox1->Text(), caixa, ComboBox2->Text(), Word_Search->Text(), linhaExtra);
  // The search has already reopened Query; only a separate dataset must be filled again from it.
  if (Lista() != Query) ReabreLista();
}

void TF_PesquisaGlobalComum::B_OKClick(TComponent *) { SetModalResult(mrOk); }
void TF_PesquisaGlobalComum::B_CancelaClick(TComponent *) { SetModalResult(mrCancel); }
void TF_PesquisaGlobalComum::DBGrid1DblClick(TComponent *) { B_OK->Click(); }
void TF_PesquisaGlobalComum::OK1Click(TComponent *) { B_OK->Click(); }
void TF_PesquisaGlobalComum::Cancela1Click(TComponent *) { B_Cancela->Click(); }

void TF_PesquisaGlobalComum::DBGrid1TitleClick(TColumn *Column) {
  OrdenaColunaPorMarcadores(Column, TVarianteMarcadores::Pesquisa);
}

// The focus moves to the grid only after the search succeeds; if it raises, the focus stays where
// it was.
void TF_PesquisaGlobalComum::Localizar1Click(TComponent *) {
  Pesquisa();
  SetActiveControl(DBGrid1);
}
