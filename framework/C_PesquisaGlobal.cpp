/*
 * Shows the rows of a statement the caller wrote and hands back the chosen row. The caller sets
 * Query's SQL, ResultField and WordSearch and then calls Open, whose ShowModal triggers FormShow,
 * and that is where the query is opened. Open resets neither setting, so on the shared instance
 * each caller must set both. Title clicks sort by cutting the SQL text at its keywords, since it
 * has no markers.
 */
#include "C_PesquisaGlobal.h"

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

void OrdenaDBGridPorTitulo(TDBGrid *Grid, TColumn *Column) {
  auto *query = dynamic_cast<TQuery *>(Grid->DataSet());
  if (!query) return;
  const QString antigo = query->SQL()->Text();
  // A copy, because clearing the SQL below also empties the query's own parameter list.
  const TParams parametros = query->Params();
  const QString campo = CampoEntreAspas(Column->FieldName());

  // "Up to the end" leaves the text's final line break out.
  const QString corpo = antigo.endsWith("\r\n") ? antigo.left(antigo.size() - 2) : antigo;
  // Lower case serves only to find the keywords; the pieces are cut from corpo, so names and
  // literals keep their case.
  const QString minusculo = corpo.toLower();
  const int where = int(minusculo.indexOf("where"));
  const int orderBy = int(minusculo.indexOf("order by"));
  const QString cabeca = where >= 0 ? corpo.left(where) : orderBy >= 0 ? corpo.left(orderBy) : corpo;
  QString condicao;
  // The 6 skips "where " and the 9 below skips "order by ", each with its following space.
  if (where >= 0) condicao = orderBy > where ? corpo.mid(where + 6, orderBy - where - 6) : corpo.mid(where + 6);
  const QString ordemAntiga = orderBy >= 0 ? corpo.mid(orderBy + 9) : QString();

  QString novo = cabeca;
  if (!Trim(condicao).isEmpty()) novo += " where " + Trim(condicao);
  // The direction is remembered in the SQL itself: finding this exact ascending text turns the
  // sort to DESC, and anything else, a sort on another column included, starts at ASC. Changing
  // the spacing or the comment in one place only would stop the turning.
  const QString direcao = antigo.contains(" order by " + campo + " ASC /* ORDER ASC */")
                              ? QStringLiteral(" DESC /* ORDER DESC */")
                              : QStringLiteral(" ASC /* ORDER ASC */");
  if (ordemAntiga != campo) novo += " order by " + campo + direcao;

  query->SQL()->Clear();
  query->SQL()->Add(novo);
  query->Params().AssignValues(parametros);
  try {
    query->Close();
    query->Open();
  } catch (const std::exception &) {
    MessageDlg("Erro no filtro!", mtError, {mbOK});
    // Puts back the text and values that worked and reopens, so the grid has rows again; Abort
    // then ends the click without a second message.
    query->SQL()->SetText(antigo);
    query->Params().AssignValues(parametros);
    query->Close();
    query->Open();
    Abort();
  }
}

TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_PesquisaGlobal");
  SetCaption("Pesquisa ");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 620, 420);

  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaAntiga);
  Panel_ToolBar = bar.Panel_ToolBar;
  ToolBar1 = bar.ToolBar1;
  B_OK = CriaBotao(this, ToolBar1, "B_OK", "&OK", "", FamiliaAntiga);
  B_Cancela = CriaBotao(this, ToolBar1, "B_Cancela", "&Cancela", "", FamiliaAntiga);
  B_Tabela = CriaBotao(this, ToolBar1, "B_Tabela", "&Tabela", "", FamiliaAntiga);
  B_Tabela->SetVisible(false);

  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(62);
  Panel1->SetBevelOuter(bvNone);
  Label1 = CreateControl<TLabel>(this, Panel1, "Label1");
  Label1->SetCaption("Modo de Pesquisa:");
  Label1->SetBounds(8, 8, 120, 16);
  auto modo = [this](const QString &nome, const QString &caption, const QString &hint, int left) {
    auto *radio = CreateControl<TRadioButton>(this, Panel1, nome);
    radio->SetCaption(caption);
    radio->SetHint(hint);
    radio->SetShowHint(true);
    radio->SetBounds(left, 6, 110, 20);
    return radio;
  };
  RadioButton1 = modo("RadioButton1", "Conteúdo", "Considera o conteúdo do campo para executar a pesquisa", 130);
  RadioButton2 = modo("RadioButton2", "Iniciado por", "Considera o início do campo para executar a pesquisa", 244);
  RadioButton3 = modo("RadioButton3", "Finalizado por", "Considera o final do campo para executar a pesquisa", 358);
  RadioButton1->SetChecked(true);
  Word_Search = CreateControl<TEdit>(this, Panel1, "Word_Search");
  Word_Search->SetBounds(8, 32, 480, 23);
  B_Pesquisa = CreateControl<TButton>(this, Panel1, "B_Pesquisa");
  B_Pesquisa->SetCaption("&Pesquisar");
  B_Pesquisa->SetBounds(496, 31, 100, 25);
  PopupMenu2 = CriaPopup(this, "PopupMenu2");
  Pesquisar2 = CriaItem(this, PopupMenu2, "Pesquisar2", "&Localizar", "Enter");
  // Pesquisar2 and OK1 share the Enter shortcut; tying this popup to the panel makes Enter search
  // there, while elsewhere it belongs to the list.
  Panel1->SetPopupMenu(PopupMenu2);

  CriaListaPesquisa(this, "&Pesquisar", *this);

  OnShow = [this](TComponent *s) { FormShow(s); };
  B_OK->OnClick = [this](TComponent *s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TComponent *s) { B_CancelaClick(s); };
  B_Pesquisa->OnClick = [this](TComponent *s) { B_PesquisaClick(s); };
  Pesquisar2->OnClick = [this](TComponent *s) { Pesquisar2Click(s); };
  DBGrid1->OnDblClick = [this](TComponent *s) { DBGrid1DblClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn *c) { DBGrid1TitleClick(c); };
  OK1->OnClick = [this](TComponent *s) { OK1Click(s); };
  Cancela1->OnClick = [this](TComponent *s) { Cancela1Click(s); };
  Pesquisar1->OnClick = [this](TComponent *s) { Pesquisar1Click(s); };
}

// The query is closed on every way out, but only after the values are copied. Cancelling gives a
// null Result and leaves Results as the previous choice filled it.
void TF_PesquisaGlobal::Open(QVariant &Result) {
  struct Fecha {
    TQuery *query;
    ~Fecha() { query->Close(); }
  } fecha{Query};
  Result = QVariant();
  if (ShowModal() != mrOk) return;
  Result = Query->Fields(ResultField - 1)->Value();
  Results.clear();
  for (TField *field : Query->Fields()) Results << field->Value();
}

// The word is upper-cased, so the caller's statement has to compare it with upper-case text. "
// silva " gives "%SILVA%", "SILVA%" or "%SILVA" by mode; an empty word leaves only "%" signs,
// which match any text.
void TF_PesquisaGlobal::AtribuiPalavra() {
  const QString palavra = UpperCase(Trim(Word_Search->Text()));
  const QString padrao = RadioButton2->Checked()   ? palavra + "%"
                         : RadioButton3->Checked() ? "%" + palavra
                                                   : "%" + palavra + "%";
  Query->ParamByName("WordSearch")->SetAsString(padrao);
}

void TF_PesquisaGlobal::FormShow(TComponent *) {
  Pesquisar1->SetEnabled(WordSearch);
  Word_Search->Clear();
  // Comes before the focus is set, because a control on a hidden panel cannot take it.
  Panel1->SetVisible(WordSearch);
  // Without WordSearch the statement has no :WordSearch, and asking for that parameter would
  // raise. With it, the value must be bound before the query opens; the word was just cleared, so
  // the first list is not narrowed by it.
  if (WordSearch) {
    SetActiveControl(Word_Search);
    AtribuiPalavra();
  }
  Query->Close();
  Query->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(TComponent *) {
  AtribuiPalavra();
  Query->Close();
  Query->Open();
}

void TF_PesquisaGlobal::Pesquisar2Click(TComponent *Sender) {
  B_PesquisaClick(Sender);
  SetActiveControl(DBGrid1);
}

void TF_PesquisaGlobal::B_OKClick(TComponent *) { SetModalResult(mrOk); }
void TF_PesquisaGlobal::B_CancelaClick(TComponent *) { SetModalResult(mrCancel); }
// Double click, menu and button all end in B_OK, so its handler alone decides how a choice is
// accepted.
void TF_PesquisaGlobal::DBGrid1DblClick(TComponent *) { B_OK->Click(); }
void TF_PesquisaGlobal::DBGrid1TitleClick(TColumn *Column) { OrdenaDBGridPorTitulo(DBGrid1, Column); }
void TF_PesquisaGlobal::OK1Click(TComponent *) { B_OK->Click(); }
void TF_PesquisaGlobal::Cancela1Click(TComponent *) { B_Cancela->Click(); }
void TF_PesquisaGlobal::Pesquisar1Click(TComponent *) { B_Pesquisa->Click(); }
