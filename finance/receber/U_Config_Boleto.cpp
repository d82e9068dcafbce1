/*
 * Edits one row of a barcode type's field list through data-aware controls bound to the data
 * source of the form that opened it. The column name is typed and checked on leaving the edit, or
 * picked from the database's own column list with the button or F3. What is entered goes straight
 * to the fields of the row; the form keeps no copy.
 */
#include "U_Config_Boleto.h"

#include <Dialogs.h>

#include "C_PesquisaGlobal.h"
#include "U_KOVRA.h"
#include "U_TipoCodBar.h"

TF_Config_Boleto::TF_Config_Boleto(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Config_Boleto");
  SetCaption("Detalhes Pagamento Eletrônico");
  SetBounds(0, 0, 520, 300);
  // AOwner must be a TF_TipoCodBar, since the cast is not checked.
  TDataSource *ds = static_cast<TF_TipoCodBar *>(AOwner)->DS_Config_Boleto;
  auto edit = [this, ds](const QString &nome, const QString &rotulo, const char *campo, int x, int y, int w) {
    CriaRotulo(this, this, "Label_" + nome, rotulo, x, y, w + 40);
    auto *e = CreateControl<TDBEdit>(this, this, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 18, w, 22);
    return e;
  };
  DBEdit1 = edit("DBEdit1", "Ordem", "ORDEM", 12, 52, 60);
  DBEdit2 = edit("DBEdit2", "Campo", "NOME_CAMPO", 84, 52, 220);
  DBEdit2->SetCharCase(ecUpperCase);
  B_Campo = CreateControl<TSpeedButton>(this, this, "B_Campo");
  B_Campo->SetCaption("...");
  B_Campo->SetHint("Pesquisa Proprietário");
  B_Campo->SetBounds(306, 70, 22, 22);
  DBEdit3 = edit("DBEdit3", "Descrição", "DESCRICAO", 12, 100, 316);
  DBEdit4 = edit("DBEdit4", "Posição", "POSICAO", 12, 148, 70);
  DBEdit5 = edit("DBEdit5", "Tamanho", "TAMANHO", 96, 148, 70);
  DBRadioGroup1 = CreateControl<TDBRadioGroup>(this, this, "DBRadioGroup1");
  DBRadioGroup1->SetCaption(" Tipo ");
  DBRadioGroup1->Items()->SetText("Código Barra\nLinha Digitável");
  // Values pair with Items by position: Código Barra stores 0 in TIPO, Linha Digitável stores 1.
  // Reordering one list needs the same change in the other.
  DBRadioGroup1->SetValues({"0", "1"});
  DBRadioGroup1->SetDataSource(ds);
  DBRadioGroup1->SetDataField("TIPO");
  DBRadioGroup1->SetBounds(344, 52, 150, 70);
  DBEdit2->OnExit = [this](TComponent *s) { DBEdit2Exit(s); };
  DBEdit2->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) B_Campo->Click();
  };
  B_Campo->OnClick = [this](TComponent *s) { B_CampoClick(s); };
}

void TF_Config_Boleto::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit2;
  TF_DetailGrid2::FormShow(Sender);
}

// A wrong name is told at once; the save refuses it.
void TF_Config_Boleto::DBEdit2Exit(TComponent *) {
  const QString nome = MainTable->FieldByName("NOME_CAMPO")->AsString().trimmed();
  if (!nome.isEmpty() && !CampoDoPagamentoEletronico(nome)) MessageDlg("Nome de Campo Inválido!", mtError, {mbOK});
  // Only a new row takes the name as its description, and only while that is empty: VALOR with no
  // description gives VALOR, while a text already written stays.
  if (MainTable->State() == dsInsert && MainTable->FieldByName("DESCRICAO")->AsString().isEmpty())
    MainTable->FieldByName("DESCRICAO")->SetAsString(nome);
}

void TF_Config_Boleto::B_CampoClick(TComponent *) {
  F_PesquisaGlobal->Query->SQL()->SetText(
      "SELECT COLUMN_NAME \"Nome do Campo\" FROM ALL_TAB_COLUMNS\n"
      " WHERE OWNER = 'KOVRA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' ORDER BY COLUMN_NAME");
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  if (escolhido.isNull()) return;
  // A field can be set only in edit or insert state, so a browsed row is opened first and a row
  // being inserted stays so.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("NOME_CAMPO")->SetValue(escolhido);
}
