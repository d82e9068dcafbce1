/*
 * Asks for a range of load lists and, where slips are printed, the bank, the print type and the
 * first slip number. FormShow clears the numbers at each showing, the print type click keeps
 * Metodo_Impressao in step and opens or locks the slip numbers, and leaving the final load list
 * queries the range to decide whether the base date may be changed. B_OKClick checks the entries
 * in turn and stores Banco just before closing with mrOk, so Banco holds the choice after an OK.
 * The bank lookup and the control makers are free functions that other dialogs can call with their
 * own edits.
 */
#include "U_Faturamento_Impressao_Parametros.h"

#include <Dialogs.h>

#include "C_PesquisaGlobal.h"
#include "U_KOVRA.h"

TNumEdit *CriaNumero(TForm *form, const QString &nome, int left, int top) {
  auto *edit = CreateControl<TNumEdit>(form, form, nome);
  edit->SetDecimals(0);
  edit->SetBounds(left, top, 110, 23);
  return edit;
}
TLabel *CriaRotulo(TForm *form, const QString &nome, const QString &caption, int left, int top) {
  auto *label = CreateControl<TLabel>(form, form, nome);
  label->SetCaption(caption);
  label->SetBounds(left, top, 150, 18);
  return label;
}

TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_Faturamento_Impressao_Parametros");
  SetCaption("Impressão");
  SetBounds(0, 0, 440, 330);
  Label1 = CriaRotulo(this, "Label1", "Romaneio Inicial", 16, 48);
  Romaneio_Inicial = CriaNumero(this, "Romaneio_Inicial", 16, 66);
  Label2 = CriaRotulo(this, "Label2", "Romaneio Final", 150, 48);
  Romaneio_Final = CriaNumero(this, "Romaneio_Final", 150, 66);
  Label4 = CriaRotulo(this, "Label4", "Banco", 16, 98);
  CurrencyEdit1 = CriaNumero(this, "CurrencyEdit1", 16, 116);
  b_banco = CreateControl<TButton>(this, this, "b_banco");
  b_banco->SetCaption("...");
  b_banco->SetHint("Pesquisa Bancos");
  b_banco->SetShowHint(true);
  b_banco->SetBounds(130, 116, 28, 23);
  Label5 = CriaRotulo(this, "Label5", "<Todos>", 166, 120);
  Label5->SetWidth(250);
  Label5->Font()->SetStyle(fsBold);
  Label5->Font()->SetColor(clNavy);
  Label6 = CriaRotulo(this, "Label6", "Nro. 1º Boleto", 16, 148);
  boleto_1 = CriaNumero(this, "boleto_1", 16, 166);
  Label3 = CriaRotulo(this, "Label3", "Confirma Nro. 1º Boleto", 150, 148);
  boleto_2 = CriaNumero(this, "boleto_2", 150, 166);
  rgTipoImpressao = CreateControl<TRadioGroup>(this, this, "rgTipoImpressao");
  rgTipoImpressao->SetCaption("Tipo de Impressão");
  rgTipoImpressao->SetColumns(2);
  rgTipoImpressao->Items()->Add("&Matricial");
  rgTipoImpressao->Items()->Add("&Laser");
  rgTipoImpressao->SetItemIndex(0);
  rgTipoImpressao->SetBounds(16, 198, 260, 48);
  Label13 = CriaRotulo(this, "Label13", "Data Base", 16, 254);
  ZoruzoDateTimeEdit1 = CreateControl<TcxDateEdit>(this, this, "ZoruzoDateTimeEdit1");
  ZoruzoDateTimeEdit1->SetBounds(16, 272, 120, 23);
  ZoruzoDateTimeEdit1->SetEnabled(false);
  // The handlers are hooked after the print type got its first index, so building the form runs
  // none of them; FormShow makes the first call to rgTipoImpressaoClick itself.
  OnShow = [this](TComponent *s) { FormShow(s); };
  rgTipoImpressao->OnClick = [this](TComponent *s) { rgTipoImpressaoClick(s); };
  CurrencyEdit1->OnExit = [this](TComponent *s) { CurrencyEdit1Exit(s); };
  CurrencyEdit1->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_banco->Click();
  };
  b_banco->OnClick = [this](TComponent *s) { b_bancoClick(s); };
  Romaneio_Final->OnExit = [this](TComponent *s) { Romaneio_FinalExit(s); };
}

// B_OKClick reads the visibility of boleto_1 and of rgTipoImpressao to decide whether the slip
// rules apply, so both must stay in this list.
void TF_Faturamento_Impressao_Parametros::MostraControlesBoleto(bool Mostra) {
  for (TControl *c : std::initializer_list<TControl *>{Label6, boleto_1, Label3, boleto_2, Label4, b_banco,
                                                       CurrencyEdit1, Label5, rgTipoImpressao})
    c->SetVisible(Mostra);
}

// The print type is left as last chosen, which is why its click handler is run at the end: it
// brings Metodo_Impressao and the slip edits in line with it.
void TF_Faturamento_Impressao_Parametros::FormShow(TComponent *) {
  for (TNumEdit *edit : {Romaneio_Inicial, Romaneio_Final, boleto_1, boleto_2, CurrencyEdit1}) edit->SetValue(0);
  Label5->SetCaption("<Todos>");
  if (Romaneio_Inicial->CanFocus()) Romaneio_Inicial->SetFocus();
  rgTipoImpressaoClick(this);
}

// Item 0 gives "M" and leaves the slip numbers open; the other item gives "L" and locks and greys
// them, though their values stay.
void TF_Faturamento_Impressao_Parametros::rgTipoImpressaoClick(TComponent *) {
  const bool matricial = rgTipoImpressao->ItemIndex() == 0;
  Metodo_Impressao = matricial ? "M" : "L";
  for (TNumEdit *edit : {boleto_1, boleto_2}) {
    edit->SetEnabled(matricial);
    edit->SetColor(matricial ? clWindow : clMenu);
  }
}

// The checks run in order and the first that fails keeps the dialog open: both numbers above zero,
// then initial not above final. A range of one load list, such as 500 to 500, passes.
void TF_Faturamento_Impressao_Parametros::B_OKClick(TComponent *) {
  if (Romaneio_Inicial->Value() <= 0 || Romaneio_Final->Value() <= 0) {
    MessageDlg("Romaneio inicial e/ou final deve ser maior que ZERO !", mtError, {mbOK});
    if (Romaneio_Inicial->CanFocus()) Romaneio_Inicial->SetFocus();
    return;
  }
  if (Romaneio_Inicial->Value() > Romaneio_Final->Value()) {
    MessageDlg("Romaneio inicial não pode ser maior que o final !", mtError, {mbOK});
    if (Romaneio_Inicial->CanFocus()) Romaneio_Inicial->SetFocus();
    return;
  }
  if (boleto_1->Visible() && boleto_1->Value() == 0 && Metodo_Impressao == "M") {
    MessageDlg("Digite o número do primeiro boleto!", mtError, {mbOK});
    return;
  }
  // The first slip number is typed twice to catch a slip of the hand: 1050 against 1005 clears
  // both edits and asks again.
  if (boleto_1->Visible() && boleto_1->Value() != boleto_2->Value()) {
    MessageDlg("Número do boleto não confere! Digite novamente!", mtWarning, {mbOK});
    boleto_1->SetValue(0);
    boleto_2->SetValue(0);
    if (boleto_1->CanFocus()) boleto_1->SetFocus();
    return;
  }
  // The laser's bank is asked only while the print type shows; an opener that
  // hides it prints no slips and must not be held by a choice the clerk cannot
  // see.
  if (rgTipoImpressao->Visible() && CurrencyEdit1->Value() == 0 && Metodo_Impressao == "L") {
    MessageDlg("Na Impressão a Laser não é permitido o banco 0!", mtError, {mbOK});
    return;
  }
  // Bank 0 stands for all banks here; it gets this far with the matrix print or with the slip
  // controls hidden.
  Banco = CurrencyEdit1->Value();
  SetModalResult(mrOk);
}

void TF_Faturamento_Impressao_Parametros::B_CancelaClick(TComponent *) { SetModalResult(mrCancel); }

void TF_Faturamento_Impressao_Parametros::CurrencyEdit1Exit(TComponent *) { Label5->SetCaption(NomeBanco(CurrencyEdit1->Value())); }

// Code 0 is answered without a query, because it means no single bank.
QString NomeBanco(double Banco) {
  return Banco != 0 ? RetornaCampo("KOVRA_FIN.BANCO", "Nome", "Codigo_Banco", "", Banco).toString() : QString("<Todos>");
}

void TF_Faturamento_Impressao_Parametros::b_bancoClick(TComponent *) {
  // A value set from code does not leave the edit, so the exit handler is called by hand to show
  // the bank's name.
  if (PesquisaBanco(CurrencyEdit1)) CurrencyEdit1Exit(this);
}

bool PesquisaBanco(TNumEdit *Edit) {
  if (Edit->CanFocus()) Edit->SetFocus();
  F_PesquisaGlobal->Query->SQL()->SetText(
      "SELECT Codigo_Banco \"Código\", Nome \"Nome\"\r\n FROM "
      "KOVRA_FIN.Banco\r\n"
      " WHERE nome like :wordsearch ");
  // The result column counts from 1, so this returns Codigo_Banco; changing the column order of
  // the query means changing this number.
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  // A null result means nothing was chosen: the edit keeps its value and the caller gets false.
  if (escolhido.isNull()) return false;
  Edit->SetValue(escolhido.toDouble());
  return true;
}

// The base date opens when at least one order in the range uses a price table whose codigo_indice
// is not 1, and then starts at the server's date. Otherwise it is locked and its value is left
// alone.
void TF_Faturamento_Impressao_Parametros::Romaneio_FinalExit(TComponent *) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "SELECT 1 FROM kovra_ven.tabela_preco t, kovra_ven.pedido p \r\n"
      " WHERE t.sequencial_Tabela_preco = p.sequencial_tabela_preco \r\n"
      "   AND t.codigo_indice <> 1 \r\n"
      "   AND p.sequencial_romaneio between :romaneio_inicial and "
      ":romaneio_final ");
  q.ParamByName("romaneio_inicial")->SetAsFloat(Romaneio_Inicial->Value());
  q.ParamByName("romaneio_final")->SetAsFloat(Romaneio_Final->Value());
  q.Open();
  const bool indice = !q.IsEmpty();
  ZoruzoDateTimeEdit1->SetEnabled(indice);
  if (indice) ZoruzoDateTimeEdit1->SetDate(DateTimeToQDateTime(RetornaDataHoraServidor()).date());
}
