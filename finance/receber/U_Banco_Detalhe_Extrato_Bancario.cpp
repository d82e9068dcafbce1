/*
 * Edits one row linking the text of a bank statement line to the bank histories its credits and
 * debits are reconciled to. The controls write straight into DS_HistConcBanco, which belongs to
 * the owning bank form. A history code is typed, or picked in the global search through the "..."
 * button or F3. Either way it ends in ValidaHistorico, which checks that the history exists and
 * has the right movement kind, then copies its description into the row.
 */
#include "U_Banco_Detalhe_Extrato_Bancario.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "C_PesquisaGlobal.h"
#include "U_Banco_Detalhe.h"
#include "U_KOVRA.h"

// The owner must be a TF_Banco_Detalhe whose DS_HistConcBanco already exists: the cast is
// unchecked and the data source is read here.
TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Banco_Detalhe_Extrato_Bancario");
  SetCaption("Histórico de Conciliação do Extrato");
  SetBounds(0, 0, 560, 330);
  TDataSource *ds = static_cast<TF_Banco_Detalhe *>(AOwner)->DS_HistConcBanco;
  CriaRotulo(this, this, "Label1", "Descrição Extrato", 12, 52, 200);
  DBEdit1 = CreateControl<TDBEdit>(this, this, "DBEdit1");
  DBEdit1->SetDataSource(ds);
  DBEdit1->SetDataField("HISTORICO_CORRESPONDENTE");
  DBEdit1->SetCharCase(ecUpperCase);
  DBEdit1->SetMaxLength(100);
  DBEdit1->SetBounds(12, 70, 530, 22);
  // Builds one history row: label, code edit, search button and description text. The controls
  // come back through the reference parameters so that the constructor can wire their events. With
  // y = 100 the label sits at 100 and the edit at 118.
  auto historico = [this, ds](const QString &sufixo, const QString &rotulo, const char *campo, const char *descricao,
                              int y, TDBEdit *&edit, TSpeedButton *&botao, TDBText *&texto, const QString &nomeBotao) {
    CriaRotulo(this, this, "Label" + sufixo, rotulo, 12, y, 240);
    edit = CreateControl<TDBEdit>(this, this, "DBEdit" + sufixo);
    edit->SetDataSource(ds);
    edit->SetDataField(campo);
    edit->SetBounds(12, y + 18, 70, 22);
    botao = CreateControl<TSpeedButton>(this, this, nomeBotao);
    botao->SetCaption("...");
    botao->SetHint("Pesquisa Histórico Bancário");
    botao->SetBounds(84, y + 18, 22, 22);
    texto = CreateControl<TDBText>(this, this, "DBText" + sufixo);
    texto->SetDataSource(ds);
    texto->SetDataField(descricao);
    texto->SetBounds(112, y + 21, 400, 18);
  };
  TDBText *credito = nullptr, *debito = nullptr;
  historico("2", "Histórico Bancário Crédito", "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", 100, DBEdit2, b_banco,
            credito, "b_banco");
  historico("3", "Histórico Bancário Débito", "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", 148, DBEdit3,
            b_bancoDeb, debito, "b_bancoDeb");
  DBText1 = credito;
  DBText2 = debito;
  DBCheckBox1 = CreateControl<TDBCheckBox>(this, this, "DBCheckBox1");
  DBCheckBox1->SetCaption("Atualiza Extrato");
  DBCheckBox1->SetDataSource(ds);
  DBCheckBox1->SetDataField("ATUALIZA_EXTRATO");
  DBCheckBox1->SetValueChecked("1");
  DBCheckBox1->SetValueUnchecked("0");
  DBCheckBox1->SetBounds(12, 204, 140, 20);
  DBRadioGroup1 = CreateControl<TDBRadioGroup>(this, this, "DBRadioGroup1");
  DBRadioGroup1->SetCaption("Forma Busca");
  DBRadioGroup1->Items()->SetText("Texto Exato\nTexto Iniciado Por");
  // Paired with the items by position: "Texto Exato" stores "0" and "Texto Iniciado Por" stores
  // "1".
  DBRadioGroup1->SetValues({"0", "1"});
  DBRadioGroup1->SetDataSource(ds);
  DBRadioGroup1->SetDataField("FORMA_BUSCA_HIST_BANCARIO");
  DBRadioGroup1->SetBounds(200, 196, 300, 64);

  DBEdit2->OnExit = [this](TComponent *s) { DBEdit2Exit(s); };
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit3Exit(s); };
  b_banco->OnClick = [this](TComponent *s) { b_bancoClick(s); };
  b_bancoDeb->OnClick = [this](TComponent *s) { b_bancoDebClick(s); };
  DBEdit2->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_banco->Click();
  };
  DBEdit3->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_bancoDeb->Click();
  };
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick(TComponent *Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::ValidaHistorico(TDBEdit *edit, const QString &campo, const QString &descricao,
                                                        const QString &tipo) {
  // While the row is not being edited there is nothing to write, so leaving the field in browse
  // state neither queries nor complains.
  if (!MainTable || (MainTable->State() != dsEdit && MainTable->State() != dsInsert)) return;
  TField *codigo = MainTable->FieldByName(campo);
  // An empty code is accepted; clearing the description keeps the old text from standing beside
  // it.
  if (codigo->IsNull()) {
    MainTable->FieldByName(descricao)->Clear();
    return;
  }
  // The LEFT JOIN keeps a history without a movement kind: its TIPO reads as an empty string, so
  // it is refused as the wrong kind and not reported as missing.
  auto q = NovaConsulta(
      "SELECT H.DESCRICAO, E.TIPO FROM KOVRA_FIN.HISTORICO_BANCARIO H\n"
      "  LEFT JOIN KOVRA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
      " WHERE H.CODIGO_HISTORICO_BANCARIO = :CODIGO");
  q->ParamByName("CODIGO")->SetAsFloat(codigo->AsFloat());
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Histórico Bancário Inexistente.", mtInformation, {mbOK});
    if (edit->CanFocus()) edit->SetFocus();
    // Abort raises the silent exception, so the caller stops as well and the description is not
    // touched. The typed code stays in the field to be corrected.
    Abort();
  }
  if (q->FieldByName("TIPO")->AsString() != tipo) {
    MessageDlg(tipo == "C" ? "Histórico Bancário não é do tipo 'Crédito'." : "Histórico Bancário não é do tipo 'Débito'.",
               mtInformation, {mbOK});
    if (edit->CanFocus()) edit->SetFocus();
    Abort();
  }
  MainTable->FieldByName(descricao)->SetValue(q->FieldByName("DESCRICAO")->Value());
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2Exit(TComponent *) {
  ValidaHistorico(DBEdit2, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", "C");
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3Exit(TComponent *) {
  ValidaHistorico(DBEdit3, "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", "D");
}

void TF_Banco_Detalhe_Extrato_Bancario::PesquisaHistorico(TDBEdit *edit, const QString &campo, const QString &tipo) {
  if (edit->CanFocus()) edit->SetFocus();
  // The inner join and the TIPO filter offer histories of the asked kind alone. The code is the
  // second column, the one ResultField names.
  F_PesquisaGlobal->Query->SQL()->SetText(
      "SELECT H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\" FROM KOVRA_FIN.HISTORICO_BANCARIO H\n"
      "  JOIN KOVRA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
      " WHERE E.TIPO = :TIPO AND UPPER(H.DESCRICAO) LIKE :WordSearch\n"
      " ORDER BY H.DESCRICAO");
  F_PesquisaGlobal->Query->ParamByName("TIPO")->SetAsString(tipo);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  if (escolhido.isNull()) return;
  // A row in browse state must enter edit before a field is written; one already being edited or
  // inserted keeps its state.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName(campo)->SetValue(escolhido);
  // Writing the field from code does not leave the edit, so its exit handler is called by hand to
  // check the code and fill in the description.
  if (edit == DBEdit2) DBEdit2Exit(edit);
  else DBEdit3Exit(edit);
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick(TComponent *) {
  PesquisaHistorico(DBEdit2, "CODIGO_HISTORICO_BANCARIO", "C");
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick(TComponent *) {
  PesquisaHistorico(DBEdit3, "CODIGO_HISTORICO_BANCARIO_DEB", "D");
}
