/*
 * Edits one further tax row of an incoming invoice: type, optional retention code, base, rate and
 * amount. Leaving the type runs DBEdit4Exit, which checks it against the invoice's category, may
 * fix the rate and shows or hides the retention code. Leaving the base or the rate recomputes the
 * amount in BaseAliquotaExit. Ticking the release box hands the amount to the user, until a
 * changed base or rate takes it back. The methods share the tax row in MainTable, the invoice in
 * detalhe and the remembered old values, which FormShow must load before its final recalculation.
 */
#include "U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo *F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = nullptr;

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(
    TF_Nota_Entrada_Detalhe_Novo *AOwner)
    : TF_DetailGrid2(AOwner), detalhe(AOwner) {
  SetName("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo");
  SetCaption("Detalhes Imposto");
  SetBounds(0, 0, 520, 260);
  TDataSource *ds = detalhe->DS_Outra_Tributacao;
  // Places the title at y and the box 16 below it, so y = 40 puts the box at 56. The label is at
  // least 110 wide because titles are longer than the 70-wide code boxes.
  auto edit = [&](TWinControl *pai, const QString &nome, const QString &titulo, const QString &campo, int x, int y, int w) {
    CriaRotulo(this, pai, "lbl" + nome, titulo, x, y, std::max(w, 110));
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, w, 22);
    return e;
  };
  auto lupa = [&](TWinControl *pai, const QString &nome, int x, int y) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption("...");
    b->SetBounds(x, y + 16, 22, 22);
    return b;
  };
  auto texto = [&](TWinControl *pai, const QString &nome, const QString &campo, int x, int y) {
    auto *t = CreateControl<TDBText>(this, pai, nome);
    t->SetDataSource(ds);
    t->SetDataField(campo);
    t->SetBounds(x, y + 19, 330, 18);
    return t;
  };
  DBEdit4 = edit(this, "DBEdit4", "Tipo Imposto", "CODIGO_TIPO_IMPOSTO", 8, 40, 70);
  b_tipo_imposto = lupa(this, "b_tipo_imposto", 80, 40);
  dbNomeImposto = texto(this, "dbNomeImposto", "NOME_IMPOSTO", 108, 40);
  PanelCodigoRetencao = CreateControl<TPanel>(this, this, "PanelCodigoRetencao");
  PanelCodigoRetencao->SetBounds(0, 84, 520, 46);
  DBEdit5 = edit(PanelCodigoRetencao, "DBEdit5", "Código Retenção", "CODIGO_RETENCAO", 8, 0, 70);
  b_codigo_retencao = lupa(PanelCodigoRetencao, "b_codigo_retencao", 80, 0);
  dbDescricaoRetencao = texto(PanelCodigoRetencao, "dbDescricaoRetencao", "DESCRICAO_CODIGO_RETENCAO", 108, 0);
  // Stays hidden until DBEdit4Exit finds a tax type that asks for a retention code.
  PanelCodigoRetencao->SetVisible(false);
  DBEdit1 = edit(this, "DBEdit1", "Base Cálculo", "BASE_CALCULO", 8, 134, 110);
  DBEdit2 = edit(this, "DBEdit2", "Alíquota", "ALIQUOTA", 128, 134, 80);
  DBEdit3 = edit(this, "DBEdit3", "Valor", "IMPOSTO_CREDITADO", 218, 134, 110);
  chkLiberadoImposto = CreateControl<TDBCheckBox>(this, this, "chkLiberadoImposto");
  chkLiberadoImposto->SetCaption("Liberar");
  chkLiberadoImposto->SetHint("Alterar o valor do imposto");
  chkLiberadoImposto->SetShowHint(true);
  chkLiberadoImposto->SetBounds(338, 152, 80, 20);
  DBEdit4->OnExit = [this](TComponent *s) { DBEdit4Exit(s); };
  DBEdit5->OnExit = [this](TComponent *s) { DBEdit5Exit(s); };
  // Base and rate share one handler, which tells them apart by the sender.
  DBEdit1->OnExit = [this](TComponent *s) { BaseAliquotaExit(s); };
  DBEdit2->OnExit = [this](TComponent *s) { BaseAliquotaExit(s); };
  chkLiberadoImposto->OnClick = [this](TComponent *s) { chkLiberadoImpostoClick(s); };
  b_tipo_imposto->OnClick = [this](TComponent *s) { b_tipo_impostoClick(s); };
  b_codigo_retencao->OnClick = [this](TComponent *s) { b_codigo_retencaoClick(s); };
  for (auto [e, b] : {std::pair{DBEdit4, b_tipo_imposto}, std::pair{DBEdit5, b_codigo_retencao}}) {
    // A structured binding cannot be captured portably by a lambda, hence the plain copy. It is
    // captured by value because the loop variable is gone by the time a key is pressed. Testing
    // Enabled keeps F3 from opening the search on a locked field.
    TSpeedButton *botao = b;
    e->OnKeyDown = [botao](TComponent *, int &key, TShiftState) {
      if (key == VK_F3 && botao->Enabled()) botao->Click();
    };
  }
}

// Guards the writes to the tax row: outside these two states the dataset refuses changes, and the
// form can also show a row just for viewing.
bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::Editando() const {
  return MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit);
}

// Returns the query from FROM onwards, so the caller puts its own SELECT in front and the ORDER BY
// behind. A type qualifies if it accepts all categories, which a null flag also means, or if it is
// registered for the invoice's category.
QString TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TiposPermitidos() const {
  TQuery *nota = detalhe->MainTable;
  // On a freight note only types 1 and 2 are barred; on others 3, 4, 8 and 11 are barred too.
  // DBEdit4Exit repeats both lists, so they must change together.
  const bool frete = nota->FieldByName("EH_FRETE")->AsInteger() != 0;
  // The category is written with format f and no decimals, because the default would turn 12345678
  // into 1.23457e+07.
  return QString("FROM KOVRA_FIS.TIPO_IMPOSTO T JOIN KOVRA_FIS.PAIS_TIPO_IMPOSTO PT ON PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
                 "  JOIN KOVRA_FIS.PAIS P ON P.ID_PAIS = PT.ID_PAIS\n"
                 "WHERE P.CODIGO_PAIS = %1 AND T.ENTRADA = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (%2)\n"
                 "  AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1 OR EXISTS (SELECT 1 FROM KOVRA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
                 "       WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = %3))")
      .arg(nota->FieldByName("CODIGO_PAIS")->AsInteger())
      .arg(frete ? "1, 2" : "1, 2, 3, 4, 8, 11")
      .arg(nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat(), 0, 'f', 0);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit4;
  TF_DetailGrid2::FormShow(Sender);
  // A row that already has a type goes through the exit handler so that the retention panel and
  // the rate box match it. A new row has no type yet and is left alone.
  if (MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->AsFloat() > 0) DBEdit4Exit(DBEdit4);
  const QString situacao = detalhe->MainTable->FieldByName("SITUACAO")->AsString();
  // Situations F and C lock the whole form, including new and save.
  const bool leitura = situacao == "F" || situacao == "C";
  for (TMenuItem *m : {Novo1, Grava1}) m->SetEnabled(!leitura);
  for (TSpeedButton *b : {B_Novo, B_Grava}) b->SetEnabled(!leitura);
  auto pinta = [](TWinControl *c, bool ativo) {
    c->SetEnabled(ativo);
    c->SetColor(ativo ? clWindow : clMenu);
  };
  if (leitura) {
    for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit4, DBEdit5, DBEdit1, DBEdit2, DBEdit3}) pinta(c, false);
    for (TSpeedButton *b : {b_tipo_imposto, b_codigo_retencao}) b->SetEnabled(false);
    chkLiberadoImposto->SetEnabled(false);
  } else {
    for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit1, DBEdit2, DBEdit3}) pinta(c, true);
    chkLiberadoImposto->SetEnabled(true);
    const bool novo = MainTable->State() == dsInsert;
    // Type and retention code can be chosen only while the row is being inserted; on a stored row
    // just base, rate and amount stay open.
    for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit4, DBEdit5}) pinta(c, novo);
    for (TSpeedButton *b : {b_tipo_imposto, b_codigo_retencao}) b->SetEnabled(novo);
    // The loop above has just enabled the rate again, so a fixed rate, marked F, has to be locked
    // once more.
    if (!novo && MainTable->FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO")->AsString() == "F") pinta(DBEdit2, false);
  }
  // On a stored row the type is disabled, so the focus goes to the base. CanFocus is asked first
  // because focusing a disabled or hidden control raises an error.
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  else if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // Loaded from the row so that merely passing through base or rate does not look like a change
  // and untick the release box.
  baseCalculo_Old = MainTable->FieldByName("BASE_CALCULO")->AsFloat();
  aliquota_Old = MainTable->FieldByName("ALIQUOTA")->AsFloat();
  baseCalculo_New = aliquota_New = 0;
  // Brings the amount box in line with the stored release flag; an unreleased row that is being
  // edited is also recalculated.
  chkLiberadoImpostoClick(chkLiberadoImposto);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_tipo_impostoClick(TComponent *) {
  QVariant escolha;
  F_PesquisaGlobal5->Open("SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"\n" + TiposPermitidos() +
                              "\nORDER BY 1",
                          1, escolha);
  if (escolha.isNull()) return;
  // Edit mode starts only after a choice, so a cancelled search leaves the row as it was.
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(escolha);
  DBEdit4Exit(DBEdit4);
}

// Applies the rules of the chosen tax type to the row and the screen. Writes are guarded by
// Editando because FormShow also calls this for rows that are only viewed.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit(TComponent *) {
  TQuery *q = MainTable;
  auto t = NovaConsulta("SELECT T.DESCRICAO, NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS,\n"
                        "  T.TIPO_ALIQUOTA_IMP_RETENCAO, T.ALIQUOTA_FIXA_IMP_RETENCAO, NVL(T.INCLUIR_DIRF, 0) INCLUIR_DIRF,\n"
                        "  CASE WHEN EXISTS (SELECT 1 FROM KOVRA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
                        "    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)\n"
                        "    THEN 1 ELSE 0 END POSSUI_CATEGORIA\n"
                        "FROM KOVRA_FIS.TIPO_IMPOSTO T WHERE T.CODIGO_TIPO_IMPOSTO = :TIPO AND T.CODIGO_TIPO_IMPOSTO NOT IN (" +
                            QString(detalhe->MainTable->FieldByName("EH_FRETE")->AsInteger() != 0 ? "1, 2" : "1, 2, 3, 4, 8, 11") +
                            ")",
                        {{"CATEGORIA", detalhe->MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat()},
                         {"TIPO", q->FieldByName("CODIGO_TIPO_IMPOSTO")->AsFloat()}});
  t->Open();
  const bool achou = !t->IsEmpty();
  if (achou) {
    if (Editando()) q->FieldByName("NOME_IMPOSTO")->SetValue(t->FieldByName("DESCRICAO")->Value());
    // Refuses a type that is limited to certain categories when the invoice's category is not
    // among them.
    if (t->FieldByName("PERMITIR_TODAS_CATEGORIAS")->AsInteger() == 0 && t->FieldByName("POSSUI_CATEGORIA")->AsInteger() == 0) {
      MessageDlg("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de "
                 "Tipo Imposto!",
                 mtWarning, {mbOK});
      // Abort raises a silent exception: the message above is all the user sees, and none of the
      // steps below run.
      Abort();
    }
    const QString situacao = detalhe->MainTable->FieldByName("SITUACAO")->AsString();
    // A fixed rate is copied from the tax type and locked against typing. Any other type unlocks
    // the rate, except on an F or C invoice, which must stay read-only.
    if (t->FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO")->AsString() == "F") {
      DBEdit2->SetEnabled(false);
      DBEdit2->SetColor(clMenu);
      if (Editando()) q->FieldByName("ALIQUOTA")->SetValue(t->FieldByName("ALIQUOTA_FIXA_IMP_RETENCAO")->Value());
    } else if (situacao != "F" && situacao != "C") {
      DBEdit2->SetEnabled(true);
      DBEdit2->SetColor(clWindow);
    }
  }
  if (achou && t->FieldByName("INCLUIR_DIRF")->AsInteger() == 1) {
    PanelCodigoRetencao->SetVisible(true);
    if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
  } else {
    PanelCodigoRetencao->SetVisible(false);
    // The code is cleared along with hiding its panel; otherwise a code from a former type would
    // stay in the row unseen.
    if (Editando()) q->FieldByName("CODIGO_RETENCAO")->Clear();
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  }
}

// Offers only the retention codes allowed for the row's current tax type, so the type has to be
// chosen first.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_codigo_retencaoClick(TComponent *) {
  QVariant escolha;
  F_PesquisaGlobal5->Open(QString("SELECT R.CODIGO_RETENCAO \"Código Retenção\", R.DESCRICAO \"Descrição\"\n"
                                  "FROM KOVRA_FIS.TIPO_RETENCAO_IRRF R JOIN KOVRA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P\n"
                                  "  ON P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF\n"
                                  "WHERE P.CODIGO_TIPO_IMPOSTO = %1 ORDER BY 1")
                              .arg(MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->AsFloat(), 0, 'f', 0),
                          1, escolha);
  if (escolha.isNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_RETENCAO")->SetValue(escolha);
  DBEdit5Exit(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit(TComponent *) {
  TQuery *q = MainTable;
  // An empty field reads as 0, so a missing code is stopped here too.
  if (q->FieldByName("CODIGO_RETENCAO")->AsFloat() <= 0) {
    MessageDlg("Atenção! Código Retenção não localizado. Por favor verifique.", mtWarning, {mbOK});
    Abort();
  }
  // Joining on the tax type makes this test more than existence: a valid code that belongs to
  // another tax is also refused.
  auto r = NovaConsulta("SELECT R.DESCRICAO FROM KOVRA_FIS.TIPO_RETENCAO_IRRF R JOIN KOVRA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P\n"
                        "  ON P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF\n"
                        "WHERE R.CODIGO_RETENCAO = :CODIGO AND P.CODIGO_TIPO_IMPOSTO = :TIPO",
                        {{"CODIGO", q->FieldByName("CODIGO_RETENCAO")->AsFloat()},
                         {"TIPO", q->FieldByName("CODIGO_TIPO_IMPOSTO")->AsFloat()}});
  r->Open();
  if (r->IsEmpty()) {
    MessageDlg("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
               mtWarning, {mbOK});
    Abort();
  }
  if (Editando()) q->FieldByName("DESCRICAO_CODIGO_RETENCAO")->SetValue(r->FieldByName("DESCRICAO")->Value());
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::BaseAliquotaExit(TComponent *Sender) {
  TQuery *q = MainTable;
  if (!Editando()) return;
  const bool base = Sender == DBEdit1;
  // References to the pair that belongs to the sender, so the assignments below update the form's
  // own fields.
  double &antigo = base ? baseCalculo_Old : aliquota_Old, &novo = base ? baseCalculo_New : aliquota_New;
  novo = q->FieldByName(base ? "BASE_CALCULO" : "ALIQUOTA")->AsFloat();
  // A changed base or rate ends the manual release, so the amount is calculated again.
  if (novo != antigo) chkLiberadoImposto->SetChecked(false);
  // A base of 1000 at a rate of 1.5 gives 1.5 / 100 * 1000 = 15. A rate of 0 leaves the amount as
  // it stands, and so does a ticked release box, which protects a typed amount.
  if (q->FieldByName("ALIQUOTA")->AsFloat() != 0 && !chkLiberadoImposto->Checked())
    q->FieldByName("IMPOSTO_CREDITADO")
        ->SetAsFloat(q->FieldByName("ALIQUOTA")->AsFloat() / 100 * q->FieldByName("BASE_CALCULO")->AsFloat());
  // The new value becomes the reference for the next exit, so the same change is not counted
  // twice.
  antigo = novo;
}

// Stores the release flag as 1 or 0 and opens the amount for typing only while it is ticked, with
// a different colour for each case.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick(TComponent *) {
  if (!Editando()) return;
  const bool liberado = chkLiberadoImposto->Checked();
  MainTable->FieldByName("LIBERADO_IMPOSTO_CREDITADO")->SetAsInteger(liberado ? 1 : 0);
  DBEdit3->SetReadOnly(!liberado);
  DBEdit3->SetColor(liberado ? RGB(255, 255, 128) : clBtnFace);
  if (liberado) {
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  } else {
    // Unticking discards a typed amount: 20 entered over a base of 1000 at 1.5 goes back to 15.
    // Passing the rate box as sender makes the handler compare the rate with its remembered value.
    BaseAliquotaExit(DBEdit2);
  }
}
