/*
 * Builds a lookup dialog over TF_PesquisaGlobalComum whose search button is enabled only while a
 * word is typed. Abre receives the caller's statement, and the overrides adapt the shared steps:
 * the field list loses ROWID, the focus depends on whether the search panel is shown, and a search
 * confirms or stops according to the number of rows. Each opening of the query passes through
 * QueryAfterOpen, so ROWID stays hidden after a search too.
 */
#include "C_PesquisaGlobal5.h"

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

// DefaultOperator counts from 1 in this list: 1 is "Iniciado" here but "Contendo" in
// TF_PesquisaGlobal2.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent *AOwner)
    : TF_PesquisaGlobalComum(AOwner, {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}) {
  SetName("F_PesquisaGlobal5");
  ToolBar1->SetName("ToolBar2");
  ToolButton1 = CriaDivisor(this, ToolBar1, "ToolButton1");
  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro", FamiliaNova);
  B_Localiza->SetEnabled(false);
  B_Tabela = CriaBotao(this, ToolBar1, "B_Tabela", "&Tabela", "", FamiliaNova);
  B_Tabela->SetVisible(false);
  Word_Search->SetPopupMenu(PopupMenu2);
  Localizar1->SetCaption("Localizar");

  OnShow = [this](TComponent *s) { FormShow(s); };
  B_Localiza->OnClick = [this](TComponent *s) { B_LocalizaClick(s); };
  Word_Search->OnChange = [this](TComponent *s) { Word_SearchChange(s); };
  Query->AfterOpen = [this](TDataSet *d) { QueryAfterOpen(d); };
}

void TF_PesquisaGlobal5::Open(const QString &sql, int ResultField, QVariant &Result, const QString &OrderField,
                              pgStyle Style, int DefaultOperator, int DefaultField) {
  Abre(sql, ResultField, Result, OrderField, Style, DefaultOperator, DefaultField);
}

void TF_PesquisaGlobal5::MostraPesquisa(bool mostra) {
  B_Localiza->SetVisible(mostra);
  Panel1->SetVisible(mostra);
  // FormShow reads the tag to choose between the search box and the grid for the focus.
  SetTag(mostra ? 1 : 0);
}

void TF_PesquisaGlobal5::PreencheCampos(int DefaultField) {
  TF_PesquisaGlobalComum::PreencheCampos(DefaultField);
  // Deleting an entry shifts those after it, so the choice is kept by its text: with ROWID first,
  // index 2 becomes 1.
  const QString escolhido = ComboBox1->Text();
  const int rowid = ComboBox1->Items()->IndexOf("ROWID");
  if (rowid < 0) return;
  ComboBox1->Items()->Delete(rowid);
  ComboBox1->SetItemIndex(ComboBox1->Items()->IndexOf(escolhido));
}

void TF_PesquisaGlobal5::FormShow(TComponent *) {
  if (Tag() == 1) {
    SetActiveControl(Word_Search);
    Word_Search->SelectAll();
  } else {
    SetActiveControl(DBGrid1);
  }
}

void TF_PesquisaGlobal5::Pesquisa() {
  ExecutaPesquisa();
  if (Lista()->RecordCount() == 1) {
    B_OK->Click();
  } else if (Lista()->RecordCount() > 1) {
    Lista()->First();
    Abort();  // the user picks among the rows: nothing else of this action happens
  }
}

void TF_PesquisaGlobal5::B_LocalizaClick(TComponent *) { Pesquisa(); }

void TF_PesquisaGlobal5::Word_SearchChange(TComponent *) { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); }

void TF_PesquisaGlobal5::QueryAfterOpen(TDataSet *DataSet) {
  // The grid shows a column per visible field.
  for (TField *field : DataSet->Fields())
    if (field->FieldName().compare("ROWID", Qt::CaseInsensitive) == 0) field->SetVisible(false);
  LarguraPelosTitulos(DataSet);
}

void TF_PesquisaGlobal5::Pesquisar1Click(TComponent *) { B_Localiza->Click(); }
