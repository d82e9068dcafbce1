/*
 * Edits one new title of the conversion, directly on the row of the conversion dialog's dataset,
 * to which the controls are bound. Lookup buttons and typed codes end in the same exit handlers,
 * which fetch the description beside the code. Grava posts and applies the row at once, in its own
 * TGravacao, and the post runs the checks the conversion dialog attached to the dataset. The
 * conversion dialog must exist before this form is built, and it reads plano_contas_unificado back
 * from here when it validates.
 */
#include "U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "U_KOVRA.h"
#include "U_Recebimento_Titulo.h"
#include "U_Recebimento_Titulo_Conversao.h"

#include <Dialogs.h>

// The conversion dialog reaches this form through this pointer, both from its buttons and from its
// BeforePost check.
TF_Recebimento_Titulo_Conversao_Detalhe *F_Recebimento_Titulo_Conversao_Detalhe = nullptr;

namespace {

// Shared by the two company lookups. It lists only companies for which the permission function
// returns 1, and the code is the second column, the number both lookups ask for.
const QString EmpresasPermitidas = QStringLiteral(
    "SELECT Razao_Social \"Empresa\", Codigo_Empresa \"Código\" FROM KOVRA_FIS.Empresa\n"
    " WHERE Razao_Social LIKE :wordsearch AND KOVRA.PERMISSAO_EMPRESA(Empresa.Codigo_Empresa) = 1");

}  // namespace

// Binds to DS_Titulo_Destino through the global pointer, so the conversion dialog must have
// created that data source already.
TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner) {
  SetName("F_Recebimento_Titulo_Conversao_Detalhe");
  SetCaption("Detalhes Recebimento");
  SetBorderStyle(bsDialog);
  SetBounds(0, 0, 760, 520);
  F_Recebimento_Titulo_Conversao_Detalhe = this;
  TDataSource *ds = F_Recebimento_Titulo_Conversao->DS_Titulo_Destino;
  // The component name comes from the position: a label at 8, 48 becomes Label_8_48. Two labels at
  // the same point would get the same name, which an owner does not accept.
  auto rotulo = [this](const QString &texto, int x, int y, int w) {
    return CriaRotulo(this, this, "Label_" + QString::number(x) + "_" + QString::number(y), texto, x, y, w);
  };
  auto texto = [this, ds](const QString &nome, const char *campo, int x, int y, int w) {
    return TF_Recebimento_Titulo::CriaCampo<TDBText>(this, nome, ds, campo, x, y, w, 18);
  };
  auto edit = [this, ds](const QString &nome, const char *campo, int x, int y, int w) {
    return TF_Recebimento_Titulo::CriaCampo<TDBEdit>(this, nome, ds, campo, x, y, w);
  };
  auto data = [this, ds](const QString &nome, const char *campo, int x, int y) {
    return TF_Recebimento_Titulo::CriaCampo<TDBDateEdit>(this, nome, ds, campo, x, y, 100);
  };
  auto botao = [this](const QString &nome, int x, int y) {
    return TF_Recebimento_Titulo::CriaBotaoEm(this, this, nome, "...", x, y, 22);
  };

  rotulo("Chave", 8, 48, 60);
  DBText1 = texto("DBText1", "SEQUENCIAL_TITULO_RECEBER", 8, 66, 90);
  rotulo("Número", 110, 48, 80);
  DBEdit1 = edit("DBEdit1", "NUMERO_TITULO", 110, 64, 130);
  rotulo("Cliente", 250, 48, 80);
  DBEdit2 = edit("DBEdit2", "CODIGO_CLIENTE", 250, 64, 70);
  // The customer comes from the origin title and cannot be changed here, so the new titles stay
  // with the same customer.
  DBEdit2->SetReadOnly(true);
  DBEdit2->SetColor(clBtnFace);
  Label30 = rotulo({}, 326, 68, 420);
  // Replaces the name built from the position with a fixed one. This label is not bound to a
  // field; FormShow fills it.
  Label30->SetName("Label30");

  // One row per coded field: its edit, its lookup button and what names the code.
  rotulo("Empresa", 8, 94, 80);
  DBEdit30 = edit("DBEdit30", "CODIGO_EMPRESA", 8, 110, 60);
  b_empresa = botao("b_empresa", 70, 110);
  // Not bound to a field either: DBEdit30Exit writes the company name into it.
  Label42 = rotulo({}, 96, 114, 270);
  Label42->SetName("Label42");
  rotulo("Local", 380, 94, 80);
  DBEdit11 = edit("DBEdit11", "CODIGO_EMPRESA_LOCAL", 380, 110, 60);
  b_Local = botao("b_Local", 442, 110);
  // Shows the name that DBEdit11Exit looks up from CODIGO_EMPRESA_LOCAL, the code in the edit
  // beside it.
  DBText23 = texto("DBText23", "RAZAO_SOCIAL_EMPRESA_ORIGEM", 468, 114, 280);
  rotulo("Espécie", 8, 138, 80);
  DBEdit12 = edit("DBEdit12", "CODIGO_ESPECIE", 8, 154, 60);
  B_Especie = botao("B_Especie", 70, 154);
  DBText10 = texto("DBText10", "DESCRICAO_ESPECIE_TITULO", 96, 158, 270);
  rotulo("Agente", 380, 138, 80);
  DBEdit16 = edit("DBEdit16", "CODIGO_REPRESENTANTE", 380, 154, 60);
  b_representante = botao("b_representante", 442, 154);
  DBText5 = texto("DBText5", "RAZAO_SOCIAL_REPRESENTANTE", 468, 158, 280);
  Label4 = rotulo("Empenho", 8, 182, 120);
  Label4->SetName("Label4");
  DBEdit3 = edit("DBEdit3", "CODIGO_EMPENHO", 8, 198, 90);
  b_empenho = botao("b_empenho", 100, 198);
  DBText3 = texto("DBText3", "DESCRICAO_EMPENHO", 126, 202, 240);
  rotulo("Espécie Cobrança", 380, 182, 120);
  DBEdit8 = edit("DBEdit8", "ID_ESPECIE_COBRANCA", 380, 198, 60);
  b_Especie_Cobranca = botao("b_Especie_Cobranca", 442, 198);
  DBText4 = texto("DBText4", "DESCRICAO_ESPECIE_COBRANCA", 468, 202, 280);
  rotulo("Banco", 8, 226, 80);
  DBEdit27 = edit("DBEdit27", "CODIGO_BANCO", 8, 242, 60);
  b_banco = botao("b_banco", 70, 242);
  // The query joins no bank table, so the bank name is a plain label kept up to date by
  // DBEdit27Exit.
  Label36 = rotulo({}, 96, 246, 270);
  Label36->SetName("Label36");
  rotulo("Moeda", 380, 226, 80);
  DBEdit13 = edit("DBEdit13", "CODIGO_INDICE", 380, 242, 60);
  b_indice = botao("b_indice", 442, 242);
  DBText11 = texto("DBText11", "DESCRICAO_INDICE", 468, 246, 280);

  rotulo("Emissão", 8, 272, 100);
  ZoruzoDBDateTimeEdit1 = data("ZoruzoDBDateTimeEdit1", "DATA_EMISSAO", 8, 288);
  rotulo("Vencimento Original", 120, 272, 130);
  ZoruzoDBDateTimeEdit2 = data("ZoruzoDBDateTimeEdit2", "DATA_VENCIMENTO_ORIGINAL", 120, 288);
  rotulo("Vencimento", 260, 272, 100);
  ZoruzoDBDateTimeEdit3 = data("ZoruzoDBDateTimeEdit3", "DATA_VENCIMENTO", 260, 288);
  ZoruzoDBRadioGroup1 = CreateControl<TDBRadioGroup>(this, this, "ZoruzoDBRadioGroup1");
  ZoruzoDBRadioGroup1->SetCaption("Origem");
  ZoruzoDBRadioGroup1->Items()->SetText("Faturamento\nDigitado\nOutros");
  // Matched to the captions by position, so both lists must keep the same order: "D" selects
  // "Digitado", the value given to a new title.
  ZoruzoDBRadioGroup1->SetValues({"F", "D", "O"});
  ZoruzoDBRadioGroup1->SetDataSource(ds);
  ZoruzoDBRadioGroup1->SetDataField("ORIGEM");
  ZoruzoDBRadioGroup1->SetReadOnly(true);
  ZoruzoDBRadioGroup1->SetBounds(420, 270, 330, 44);
  ZoruzoDBRadioGroup1->SetColumns(3);

  rotulo("Valor", 8, 318, 100);
  DBEdit4 = edit("DBEdit4", "VALOR", 8, 334, 100);
  rotulo("Multa %", 120, 318, 80);
  DBEdit5 = edit("DBEdit5", "MULTA", 120, 334, 80);
  rotulo("Mora Diária R$", 212, 318, 90);
  DBEdit6 = edit("DBEdit6", "MORA_DIARIA", 212, 334, 80);
  rotulo("Desconto", 304, 318, 80);
  DBEdit7 = edit("DBEdit7", "DESCONTO", 304, 334, 70);
  rotulo("%  até", 380, 318, 60);
  DBDateEdit4 = data("DBDateEdit4", "DATA_DESCONTO", 380, 334);
  rotulo("Despesas", 8, 362, 80);
  DBEdit9 = edit("DBEdit9", "DESPESAS", 8, 378, 100);
  rotulo("Nº Título Banco", 120, 362, 120);
  DBEdit10 = edit("DBEdit10", "NUMERO_TITULO_BANCO", 120, 378, 170);
  rotulo("Observação", 8, 406, 100);
  DBMemo1 = CreateControl<TDBMemo>(this, this, "DBMemo1");
  DBMemo1->SetDataSource(ds);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->SetMaxLength(1024);
  DBMemo1->SetBounds(8, 422, 742, 60);
  FirstTabField = DBEdit11;

  DBEdit11->OnExit = [this](TComponent *s) { DBEdit11Exit(s); };
  DBEdit30->OnExit = [this](TComponent *s) { DBEdit30Exit(s); };
  DBEdit12->OnExit = [this](TComponent *s) { DBEdit12Exit(s); };
  DBEdit16->OnExit = [this](TComponent *s) { DBEdit16Exit(s); };
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit3Exit(s); };
  DBEdit8->OnExit = [this](TComponent *s) { DBEdit8Exit(s); };
  DBEdit27->OnExit = [this](TComponent *s) { DBEdit27Exit(s); };
  DBEdit13->OnExit = [this](TComponent *s) { DBEdit13Exit(s); };
  ZoruzoDBDateTimeEdit2->OnExit = [this](TComponent *s) { ZoruzoDBDateTimeEdit2Exit(s); };
  DBEdit7->OnEnter = [this](TComponent *s) { DBEdit7Enter(s); };
  DBDateEdit4->OnEnter = [this](TComponent *s) { DBDateEdit4Enter(s); };

  // The lookups: the chosen row's column into the field, then the edit's exit.
  struct TPesquisa {
    TDBEdit *edit;
    TSpeedButton *botao;
    QString sql;
    // Counted from 1, this is the column of the SQL that holds the code. It is 2 for most lookups
    // and 1 for ESPECIE_COBRANCA, which lists the code first.
    int resultado;
    // True exactly for the statements that contain :wordsearch; a new entry must keep the two in
    // step.
    bool porPalavra;
  };
  const TPesquisa pesquisas[] = {
      {DBEdit11, b_Local, EmpresasPermitidas, 2, true},
      {DBEdit30, b_empresa, EmpresasPermitidas, 2, true},
      {DBEdit12, B_Especie,
       "SELECT Descricao \"Descrição\", Codigo_Especie \"Código\" FROM KOVRA_FIN.ESPECIE_TITULO ORDER BY Descricao", 2,
       false},
      {DBEdit16, b_representante,
       "SELECT Razao_Social \"Razão Social\", Codigo_Representante \"Código\" FROM KOVRA_FIN.Representante\n"
       " WHERE Razao_Social LIKE :wordsearch",
       2, true},
      {DBEdit8, b_Especie_Cobranca,
       "SELECT ID_ESPECIE_COBRANCA \"Código\", Descricao \"Descrição\" FROM KOVRA_FIN.ESPECIE_COBRANCA\n"
       " WHERE Descricao LIKE :wordsearch",
       1, true},
      {DBEdit27, b_banco, "SELECT Nome \"Nome\", Codigo_Banco \"Código\" FROM KOVRA_FIN.Banco WHERE Nome LIKE :wordsearch",
       2, true},
      {DBEdit13, b_indice, "SELECT Descricao \"Descricao\", Codigo_Indice \"Código\" FROM KOVRA_FIN.Indice", 2, false},
  };
  // Each entry is captured by copy because the array is gone once the constructor returns.
  for (const TPesquisa &p : pesquisas)
    p.botao->OnClick = [this, p](TComponent *) {
      FocaControle(p.edit);
      const QVariant resultado = TF_Recebimento_Titulo::Pesquisa(p.sql, p.resultado, p.porPalavra);
      // Nothing was chosen, so neither the field nor the state of the dataset changes.
      if (resultado.isNull()) return;
      // A field can be written only while its row is being edited or inserted, so a row that is
      // just being viewed enters editing first.
      if (MainTable->State() == dsBrowse) MainTable->Edit();
      p.edit->Field()->SetValue(resultado);
      // Writing the field from code does not fire the edit's OnExit, so it is called by hand to
      // refresh the description.
      if (p.edit->OnExit) p.edit->OnExit(p.edit);
    };
  // Kept out of the table because its SQL depends on the chart of accounts setting and may need
  // the company as a parameter.
  b_empenho->OnClick = [this](TComponent *s) { b_empenhoClick(s); };
  const std::pair<TDBEdit *, TSpeedButton *> f3[] = {{DBEdit11, b_Local},     {DBEdit30, b_empresa},
                                                     {DBEdit12, B_Especie},   {DBEdit16, b_representante},
                                                     {DBEdit3, b_empenho},    {DBEdit8, b_Especie_Cobranca},
                                                     {DBEdit27, b_banco},     {DBEdit13, b_indice}};
  // F3 in an edit does the same as its lookup button, and respects the button being disabled.
  for (const auto &[e, b] : f3)
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
}

TF_Recebimento_Titulo_Conversao_Detalhe::~TF_Recebimento_Titulo_Conversao_Detalhe() {
  if (F_Recebimento_Titulo_Conversao_Detalhe == this) F_Recebimento_Titulo_Conversao_Detalhe = nullptr;
}

// Also answers false before a dataset has been assigned, so the exit handlers can call it at any
// time.
bool TF_Recebimento_Titulo_Conversao_Detalhe::Editando() const {
  return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(TComponent *Sender) {
  // The inherited FormShow runs right after this, so the first field has to be set before it.
  FirstTabField = DBEdit11;
  TF_DetailGrid2::FormShow(Sender);
  Label30->SetCaption(
      RetornaCampo("KOVRA_FIN.CLIENTE", "razao_social", "CODIGO_CLIENTE", {}, MainTable->FieldByName("CODIGO_CLIENTE")->AsString())
          .toString());
  // Read again each time the form is shown, and used in three places: the label below, the
  // b_empenho lookup, and the conversion dialog's check before posting.
  plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
  Label4->SetCaption(plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho");
  // These two fill labels that no field feeds, so they have to run when the form opens and not
  // just when the clerk leaves the edit. The sender is ignored, hence the null.
  DBEdit30Exit(nullptr);
  DBEdit27Exit(nullptr);
}

// Saves the title in the database straight away, without waiting for the conversion's OK; that is
// why the conversion dialog deletes saved titles on Cancela.
void TF_Recebimento_Titulo_Conversao_Detalhe::Grava() {
  // Must come before Post: the exit handlers write fields, which is possible only while the row is
  // still in editing.
  ExecutaOnExit();
  TF_Recebimento_Titulo::TGravacao gravacao(F_Recebimento_Titulo->devolucao);
  try {
    // Runs the conversion dialog's BeforePost, which may abort. In that case nothing is applied
    // and the handler below takes over.
    MainTable->Post();
    MainTable->ApplyUpdates();
    gravacao.Confirma();
  } catch (...) {
    Altera();  // the clerk corrects the title and saves again
    throw;
  }
  // Clears the cache only after the write has been confirmed; an error has already left through
  // the throw above.
  MainTable->CommitUpdates();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::ExcluiRegistro(TQuery *MTable) {
  if (MessageDlg(PerguntaExcluir(), mtConfirmation, mbYesNo) != mrYes) return;
  // Deleting does not show the form, so the dataset is assigned here instead of relying on an
  // earlier add or edit.
  MainTable = MTable;
  {
    TF_Recebimento_Titulo::TGravacao gravacao(F_Recebimento_Titulo->devolucao);
    try {
      MainTable->Delete();
      MainTable->ApplyUpdates();
      gravacao.Confirma();
    } catch (...) {
      // Puts the row back into the grid, so the screen still matches the table after a failed
      // deletion.
      MainTable->CancelUpdates();
      throw;
    }
  }
  MainTable->CommitUpdates();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit11Exit(TComponent *) {
  // Leaving the edit while just viewing must not write the field: outside editing or inserting,
  // that raises an error.
  if (!Editando()) return;
  MainTable->FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM")
      ->SetValue(RetornaCampo("KOVRA_FIS.Empresa", "Razao_Social", "CODIGO_EMPRESA", {},
                              MainTable->FieldByName("CODIGO_EMPRESA_LOCAL")->AsString()));
}

// Needs no editing state because it changes a caption and not a field, which lets FormShow call it
// for a row that is only being viewed.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit30Exit(TComponent *) {
  Label42->SetCaption(RetornaCampo("KOVRA_FIS.Empresa", "Razao_Social", "CODIGO_EMPRESA", {},
                                   MainTable->FieldByName("CODIGO_EMPRESA")->AsString())
                          .toString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit12Exit(TComponent *) {
  // Updates only the description shown beside the code. The sequential number that is stored is
  // resolved later, when the row is posted.
  if (!Editando()) return;
  MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO")
      ->SetValue(RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "Descricao", "Codigo_Especie", {},
                              MainTable->FieldByName("CODIGO_ESPECIE")->AsString()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit16Exit(TComponent *) {
  if (!Editando()) return;
  MainTable->FieldByName("RAZAO_SOCIAL_REPRESENTANTE")
      ->SetValue(RetornaCampo("KOVRA_FIN.REPRESENTANTE", "razao_social", "CODIGO_REPRESENTANTE", {},
                              MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsString()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit3Exit(TComponent *) {
  // The blank test looks at the text in the edit, while the lookup below uses the field's value.
  if (!Editando() || DBEdit3->Text().trimmed().isEmpty()) return;
  MainTable->FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(RetornaCampo("KOVRA_GER.EMPENHO", "descricao", "CODIGO_EMPENHO", {},
                              MainTable->FieldByName("CODIGO_EMPENHO")->AsString()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit8Exit(TComponent *) {
  // Without a code there is nothing to look up, and the description is left as it is.
  if (MainTable->FieldByName("ID_ESPECIE_COBRANCA")->IsNull()) return;
  if (MainTable->State() == dsBrowse) return;
  MainTable->FieldByName("DESCRICAO_ESPECIE_COBRANCA")
      ->SetValue(RetornaCampo("KOVRA_FIN.Especie_Cobranca", "Descricao", "id_especie_cobranca", {},
                              MainTable->FieldByName("ID_ESPECIE_COBRANCA")->AsString()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit27Exit(TComponent *) {
  // The field can be absent while the edit is not linked to an open dataset; that case counts as
  // an empty code, which clears the label without a query.
  const QString banco = DBEdit27->Field() ? DBEdit27->Field()->AsString().trimmed() : QString();
  Label36->SetCaption(banco.isEmpty() ? QString()
                                      : RetornaCampo("KOVRA_FIN.Banco", "Nome", "CODIGO_BANCO", {}, banco).toString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit13Exit(TComponent *) {
  const QString indice = MainTable->FieldByName("CODIGO_INDICE")->AsString();
  // The description needs a row in editing, but the mask below belongs to the fields and is
  // applied in any state.
  if (Editando())
    MainTable->FieldByName("DESCRICAO_INDICE")
        ->SetValue(RetornaCampo("KOVRA_FIN.indice", "Descricao", "CODIGO_INDICE", {}, indice));
  const QString mascara = RetornaCampo("KOVRA_FIN.indice", "mascara", "CODIGO_INDICE", {}, indice).toString();
  // The mask replaces the one set when the query opened. As the fields are shared, VALOR changes
  // its look in the conversion dialog's grid too.
  for (const char *c : {"VALOR", "MULTA", "DESPESAS"}) MainTable->FieldByName(c)->SetDisplayFormat(mascara);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::ZoruzoDBDateTimeEdit2Exit(TComponent *) {
  // Only a new title copies the original due date into the current one; on an existing title the
  // two dates may differ and are left alone.
  if (MainTable->State() != dsInsert) return;
  MainTable->FieldByName("DATA_VENCIMENTO")->SetValue(MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value());
  ZoruzoDBDateTimeEdit3->SetEnabled(false);
  // The due date has just been filled and disabled, so the focus goes on to the currency code.
  FocaControle(DBEdit13);
}

// Reopens the date that DBDateEdit4Enter disables, since the clerk may now be about to type a
// discount.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit7Enter(TComponent *) { DBDateEdit4->SetEnabled(true); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBDateEdit4Enter(TComponent *) {
  // A limit date makes sense only with a discount. With 2 in DESCONTO the clerk goes on to the
  // date; with 0 the date is cleared and disabled, and the focus jumps to the expenses.
  if (MainTable->FieldByName("DESCONTO")->AsFloat() != 0) return;
  if (Editando()) MainTable->FieldByName("DATA_DESCONTO")->Clear();
  DBDateEdit4->SetEnabled(false);
  FocaControle(DBEdit9);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_empenhoClick(TComponent *) {
  FocaControle(DBEdit3);
  // The base query is wrapped as X so that the unified case can add a join and filter on the
  // quoted alias. X.* still gives two columns either way, so the code remains column 2 for the
  // search and for ORDER BY.
  QString sql = "SELECT X.* FROM (SELECT E.Descricao \"Descrição\", E.Codigo_Empenho \"Código\"\n"
                "  FROM KOVRA_GER.Empenho E, KOVRA_GER.grupo_empenho G\n"
                " WHERE G.codigo_grupo_empenho = E.codigo_grupo_empenho AND G.tipo IN ('R', 'I')\n"
                "   AND E.Descricao LIKE :wordsearch) X\n";
  const bool unificado = plano_contas_unificado == 1;
  // Keeps only codes that are also accounts of the title's company, or of a company linked to it
  // through FILIAL, and for which POSSUI_FILHOS returns 0.
  if (unificado)
    sql += ", kovra_fis.conta_contabil cc\n"
           " WHERE X.\"Código\" = cc.conta\n"
           "   AND (cc.codigo_empresa = :empresa OR cc.codigo_empresa IN (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F\n"
           "        WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))\n"
           "   AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(cc.conta) = 0\n";
  sql += " ORDER BY 2";
  const double empresa = MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat();
  const QVariant resultado = TF_Recebimento_Titulo::Pesquisa(sql, 2, true, [&](TQuery *q) {
    // The parameter exists only in the unified form of the SQL, so it is set only there.
    if (unificado) q->ParamByName("empresa")->SetAsFloat(empresa);
  });
  if (resultado.isNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  DBEdit3->Field()->SetValue(resultado);
  // The field was written from code, so the exit handler is called here to fetch the description
  // of the new code.
  DBEdit3Exit(b_empenho);
}
