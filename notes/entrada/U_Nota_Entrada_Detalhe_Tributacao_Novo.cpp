/*
 * Edits one tax line of a note through controls bound to the detail screen's own data source, so
 * both work on the same record. FormShow fills in missing tax codes and then calls
 * HabilitaDesabilita, which decides from the record's state and origin what can be typed. Leaving
 * the taxation group fetches the observation text for a new line, and leaving the panel saves it.
 */
#include "U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "C_FormKit.h"

TF_Nota_Entrada_Detalhe_Tributacao_Novo *F_Nota_Entrada_Detalhe_Tributacao_Novo = nullptr;

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(TF_Nota_Entrada_Detalhe_Novo *AOwner)
    : TF_DetailGrid2(AOwner), detalhe(AOwner) {
  SetName("F_Nota_Entrada_Detalhe_Tributacao_Novo");
  SetCaption("Nota Entrada Tributação Detalhe ");
  SetBounds(0, 0, 520, 330);
  TDataSource *ds = detalhe->DS_Grid_Tributacao;
  PnlTributacao = CreateControl<TPanel>(this, this, "PnlTributacao");
  PnlTributacao->SetBounds(0, 36, 520, 290);
  // Labels are at least 120 wide, so the title over an 80-wide box has room. The box sits 16 below
  // its label.
  auto edit = [&](const QString &nome, const QString &titulo, const QString &campo, int x, int y, int w) {
    CriaRotulo(this, PnlTributacao, "lbl" + nome, titulo, x, y, std::max(w, 120));
    auto *e = CreateControl<TDBEdit>(this, PnlTributacao, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, w, 22);
    return e;
  };
  auto grupo = [&](const QString &nome, const QString &titulo, std::initializer_list<const char *> itens,
                   const QStringList &valores, int x, int y, int h) {
    auto *r = CreateControl<TDBRadioGroup>(this, PnlTributacao, nome);
    r->SetCaption(titulo);
    for (const char *t : itens) r->Items()->Add(t);
    r->SetValues(valores);
    r->SetDataSource(ds);
    // The group's name picks its field, so renaming rtipoimposto would bind it to the taxation
    // code. Captions and values pair by position: "Isentas" is stored as 2.
    r->SetDataField(nome == "rtipoimposto" ? "CODIGO_TIPO_IMPOSTO" : "CODIGO_TIPO_TRIBUTACAO");
    r->SetBounds(x, y, 150, h);
    return r;
  };
  DBEdit1 = edit("DBEdit1", "Base Cálculo", "BASE_CALCULO", 8, 8, 110);
  rtipoimposto = grupo("rtipoimposto", "Tipo Imposto", {"ICMS", "IPI"}, {"1", "2"}, 8, 52, 70);
  cx = grupo("cx", "Tributação", {"Tributado", "Isentas", "Outras", "Diferença", "Substituição Tributária"},
             {"1", "2", "3", "4", "5"}, 170, 8, 130);
  DBEdit2 = edit("DBEdit2", "Alíquota", "ALIQUOTA", 330, 8, 80);
  DBEdit3 = edit("DBEdit3", "Valor Imposto", "IMPOSTO_CREDITADO", 330, 52, 110);
  DBEdit4 = edit("DBEdit4", "Alíquota ICMS Corresp.", "ALIQUOTA_ICMS_CORRESP", 330, 96, 80);
  DBEdit5 = edit("DBEdit5", "Observações", "OBSERVACOES", 8, 150, 490);
  rtipoimposto->OnClick = [this](TComponent *) { HabilitaDesabilita(); };
  cx->OnExit = [this](TComponent *s) { cxExit(s); };
  // leaving the panel saves and closes
  PnlTributacao->OnExit = [this](TComponent *) {
    if (MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit)) B_GravaClick(this);
  };
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita() {
  TQuery *q = MainTable;
  const bool frete = detalhe->MainTable->FieldByName("EH_FRETE")->AsInteger() != 0;
  // A new line is open to typing and an existing one only with origin "M"; on a freight note
  // neither is.
  const bool editavel = !frete && (q->State() == dsInsert || (q->State() == dsEdit && q->FieldByName("ORIGEM")->AsString() == "M"));
  auto pinta = [](TWinControl *c, bool ativo) {
    c->SetEnabled(ativo);
    c->SetColor(ativo ? clWindow : clMenu);
  };
  for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit1, rtipoimposto, cx, DBEdit4, DBEdit5}) pinta(c, editavel);
  // Rate and amount are shown but never typed here, whatever the line's state.
  pinta(DBEdit2, false);
  pinta(DBEdit3, false);
  if (!editavel) return;
  // Runs again at each click on the tax type, so on a new line that click puts the taxation back
  // to 2. Buttons 1 and 2 below stand for the values 2 and 3.
  if (q->State() == dsInsert) q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(2);
  // only exempt and other lines are keyed by hand
  for (int i = 0; i < cx->Items()->Count(); ++i) cx->Buttons(i)->SetEnabled(i == 1 || i == 2);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  TQuery *q = MainTable;
  const int tipo = q->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger();
  // A line without a valid tax type starts as ICMS. On an insert, HabilitaDesabilita then turns
  // taxation 1 into 2; on an edit the 1 stays.
  if (tipo != 1 && tipo != 2 && (q->State() == dsInsert || q->State() == dsEdit)) {
    q->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(1);
    q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(1);
  }
  HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick(TComponent *Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  // The line shown before may have left this group disabled.
  rtipoimposto->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit(TComponent *) {
  TQuery *q = MainTable;
  // Existing lines keep their observations; only a new one has them filled, replacing what was
  // typed.
  if (!q || q->State() != dsInsert) return;
  bool numero = false;
  // Text that is not a number, or is blank, is passed as 0: "2102" gives 2102, "abc" gives 0.
  const double cfop = detalhe->Edit1->Text().trimmed().toDouble(&numero);
  q->FieldByName("OBSERVACOES")
      ->SetValue(detalhe->Observacao_Imposto(numero ? cfop : 0, q->FieldByName("CODIGO_TIPO_IMPOSTO")->AsFloat(),
                                             q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsFloat(),
                                             detalhe->MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat()));
}
