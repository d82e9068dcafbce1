/*
 * Edits the complement and observation of the current row in the pending dataset of the
 * instruction screen. The controls are bound to that screen's data source, so typing changes the
 * row itself. Showing the form puts the row in edit mode and stamps its date; OK validates the
 * complement, and both buttons answer only through the modal result, leaving post or cancel to the
 * caller.
 */
#include "U_Instrucao_Titulo_Detalhe.h"

#include "U_Instrucao_Titulo.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TComponent *AOwner, TF_Instrucao_Titulo *Tela)
    : TFilter(AOwner), Tela(Tela) {
  SetName("F_Instrucao_Titulo_Detalhe");
  SetCaption("Detalhes Instrução");
  SetBounds(0, 0, 460, 300);
  TDataSource *ds = Tela->DS_Pendente;
  CriaRotulo(this, this, "Label1", "Complemento", 8, 48, 100);
  DBEdit1 = CreateControl<TDBEdit>(this, this, "DBEdit1");
  DBEdit1->SetDataSource(ds);
  DBEdit1->SetDataField("COMPLEMENTO");
  DBEdit1->SetBounds(8, 66, 200, 22);
  CriaRotulo(this, this, "Label2", "Data", 220, 48, 100);
  DBDateEdit1 = CreateControl<TDBDateEdit>(this, this, "DBDateEdit1");
  DBDateEdit1->SetDataSource(ds);
  DBDateEdit1->SetDataField("DATA");
  DBDateEdit1->SetBounds(220, 66, 100, 22);
  // Display only: FormShow fills the date from the server.
  DBDateEdit1->SetEnabled(false);
  CriaRotulo(this, this, "Label3", "Observação", 8, 96, 100);
  DBMemo1 = CreateControl<TDBMemo>(this, this, "DBMemo1");
  DBMemo1->SetDataSource(ds);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->SetMaxLength(1024);
  DBMemo1->SetBounds(8, 114, 440, 140);
  OnShow = [this](TComponent *s) { FormShow(s); };
}

void TF_Instrucao_Titulo_Detalhe::FormShow(TComponent *) {
  SetModalResult(mrNone);
  TDataSet *p = Tela->Q_Pendente;
  // A row already being inserted or edited keeps its state.
  if (p->State() == dsBrowse) p->Edit();
  p->FieldByName("DATA")->SetAsDateTime(QDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()).date(), QTime(0, 0)));
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick(TComponent *) {
  SetActiveControl(nullptr);  // the complement being typed reaches the row
  const QVariant tipo = RetornaCampo("KOVRA_FIN.INSTRUCAO_COBRANCA", "TIPO_COMPLEMENTO", "ID_INSTRUCAO_COBRANCA", {},
                                     Tela->Edit_Instrucao->Text().trimmed());
  const QString complemento = Tela->Q_Pendente->FieldByName("COMPLEMENTO")->AsString().trimmed();
  // Type D needs a complement that parses as a date; returning early leaves the result at mrNone,
  // so the form stays open.
  if (tipo.toString() == "D") {
    TDateTime d;
    if (!TryStrToDate(complemento, d)) {
      MessageDlg("Data inválida. Por favor, verifique!", mtError, {mbOK});
      return;
    }
  } else if (tipo.toString() == "N") {
    bool numero = false;
    // The decimal comma becomes a point, so "12,50" reads as 12.5; zero passes, while empty or
    // non-numeric text is refused like a negative.
    const double v = QString(complemento).replace(',', '.').toDouble(&numero);
    if (!numero || v < 0) {
      MessageDlg("Não são permitidos valores negativos!", mtError, {mbOK});
      return;
    }
  }
  SetModalResult(mrOk);
}

void TF_Instrucao_Titulo_Detalhe::B_CancelaClick(TComponent *) {
  SetModalResult(mrCancel);
}
