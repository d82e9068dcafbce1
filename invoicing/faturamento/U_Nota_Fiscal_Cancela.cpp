/*
 * Asks for a reason and cancels the browser's current note in a single transaction. FormShow
 * decides whether a replacement note may be requested; BOkClick stores the reason, cancels through
 * the database package or directly, and then decides whether the order is cancelled too. The form
 * reads the note from the browser's open query, so that query must stand on the right row.
 */
#include "U_Nota_Fiscal_Cancela.h"

#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

#include <Dialogs.h>

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(TF_Nota_Faturada *AOwner) : TForm(AOwner), browser(AOwner) {
  SetName("F_Nota_Fiscal_Cancela");
  SetCaption("Cancelamento de Nota Fiscal de Saída");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 380, 150);
  auto *rotulo = CreateControl<TLabel>(this, this, "Label1");
  rotulo->SetCaption("Motivo do Cancelamento");
  rotulo->SetBounds(12, 10, 200, 16);
  Edit1 = CreateControl<TEdit>(this, this, "Edit1");
  Edit1->SetBounds(12, 30, 350, 22);
  Edit1->SetMaxLength(40);
  CheckBox1 = CreateControl<TCheckBox>(this, this, "CheckBox1");
  CheckBox1->SetCaption("Gerar uma nova nota para re-impressão");
  CheckBox1->SetBounds(12, 62, 300, 20);
  BOk = CreateControl<TButton>(this, this, "BOk");
  BOk->SetCaption("OK");
  BOk->SetBounds(196, 100, 80, 26);
  BCancela = CreateControl<TButton>(this, this, "BCancela");
  BCancela->SetCaption("Cancela");
  BCancela->SetBounds(282, 100, 80, 26);
  OnShow = [this](TComponent *s) { FormShow(s); };
  // Runs however the form is closed, so the browser is also refreshed after a plain Cancela.
  OnClose = [this](TComponent *, TCloseAction &) { browser->Ativa_Query(browser->Romaneio()); };
  BOk->OnClick = [this](TComponent *s) { BOkClick(s); };
  BCancela->OnClick = [this](TComponent *) { SetModalResult(mrCancel); };
}

void TF_Nota_Fiscal_Cancela::FormShow(TComponent *) {
  const QString metodo = RetornaConfiguracao("calculo_faturamento").toString();
  CheckBox1->SetChecked(false);
  CheckBox1->SetEnabled(browser->Q_Nota_Fiscal->FieldByName("SITUACAO")->AsString() == "I" && metodo != "METODO_B" &&
                        metodo != "METODO_H");
}

void TF_Nota_Fiscal_Cancela::BOkClick(TComponent *) {
  SetModalResult(mrOk);
  if (MessageDlg("Confirma o cancelamento da Nota de Saida!", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TDataSet *nota = browser->Q_Nota_Fiscal;
  const double chave = nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  const double pedido = nota->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  const int reimprimir = CheckBox1->Checked() ? 1 : 0;
  // Selects the route: the package cancels the note for these lines of business and for METODO_B,
  // otherwise the note is updated here.
  const bool pacote = browser->RamoFrigorifico() || browser->ramo_atividade == "AGRI" ||
                      RetornaConfiguracao("calculo_faturamento").toString() == "METODO_B";
  const bool dividido = browser->Dividido();
  TDatabase *db = DataModule_Library->Database1;
  // An open transaction is joined, and the commit or rollback below then ends it as well.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    TQuery q(this);
    q.SetDatabaseName("Data_Base");
    // One query serves all statements, so it is closed before its text is replaced.
    auto executa = [&q](const QString &sql, std::initializer_list<std::pair<const char *, QVariant>> parametros) {
      q.Close();
      q.SQL()->SetText(sql);
      for (const auto &[nome, valor] : parametros) q.ParamByName(nome)->SetValue(valor);
      q.ExecSQL();
    };
    executa("UPDATE KOVRA_MAT.NOTA_SAIDA SET OBSERVACOES_LIVROS_FISCAIS = :motivo WHERE SEQUENCIAL_NOTA_SAIDA = :nota",
            {{"motivo", Edit1->Text()}, {"nota", chave}});
    if (pacote) {
      executa("BEGIN KOVRA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(:pedido, :nota, :reimprimir); END;",
              {{"pedido", pedido}, {"nota", chave}, {"reimprimir", reimprimir}});
      // The lots are released only for a split order whose note is not to be issued again.
      if (!reimprimir && dividido) browser->LiberaLotes(chave);
    } else {
      // Outside the package the note itself is marked here, so that the browser and the
      // order agree with the message the clerk sees.
      executa("UPDATE KOVRA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = :nota", {{"nota", chave}});
    }
    q.Close();
    // Counted after the cancellation and in the same transaction, so the note just cancelled is no
    // longer included.
    q.SQL()->SetText("SELECT COUNT(*) VIVAS FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :pedido AND SITUACAO <> 'C'");
    q.ParamByName("pedido")->SetValue(pedido);
    q.Open();
    // With three notes on a split order, cancelling one leaves VIVAS at 2 and the order untouched;
    // cancelling the last gives 0 and cancels it. An unsplit order outside the package is
    // cancelled whatever the count.
    if ((!dividido && !pacote) || q.FieldByName("VIVAS")->AsInteger() == 0)
      executa("UPDATE KOVRA_VEN.PEDIDO SET SITUACAO = 'C', REIMPRIMIR_NOTA = :reimprimir WHERE SEQUENCIAL_PEDIDO = :pedido",
              {{"reimprimir", reimprimir}, {"pedido", pedido}});
    db->Commit();
  } catch (...) {
    // The exception is passed on after the rollback, so the success message is not reached.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
  MessageDlg("Cancelamento Concluído!", mtInformation, {mbOK});
}
