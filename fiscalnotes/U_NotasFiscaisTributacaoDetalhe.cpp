/*
 * Builds and runs the form that edits one tax row through the editor's Q_Tributacao_Saida query.
 * The handlers read and write that query's fields directly, so the row is shared with the editor
 * and no copy is kept here. A lookup button stores the chosen code and then calls the matching
 * exit handler, which fills in the description. Changes of tax or taxation type end in
 * EstadosPorTributacao, which opens or closes the edits, and a change of rate recalculates the
 * value. Saving first tells the editor whether the row was altered.
 */
#include "U_NotasFiscaisTributacaoDetalhe.h"

#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_NotasFiscaisDetalhe.h"

#include <Graphics.h>

TF_NotasFiscaisTributacaoDetalhe *F_NotasFiscaisTributacaoDetalhe = nullptr;

namespace {

// The radio group's items: "Tributado" (1), "Isentas" (2), "Outras" (3), "Substituição Tributária" (5).
enum { Tributado = 0, Isentas = 1, Outras = 2, Substituicao = 3 };

}  // namespace

// Editor is dereferenced while the controls are being built, so it must not be null and its
// DS_Tributacao_Saida must already exist.
TF_NotasFiscaisTributacaoDetalhe::TF_NotasFiscaisTributacaoDetalhe(TComponent *AOwner, TF_NotasFiscaisDetalhe *Editor)
    : TF_DetailGrid5(AOwner), editor(Editor) {
  SetName("F_NotasFiscaisTributacaoDetalhe");
  SetCaption("Detalhe Tributação de Impostos");
  SetBounds(0, 0, 600, 340);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  TDataSource *ds = editor->DS_Tributacao_Saida;
  // The last argument never falls below 130: the 70 wide code edits pass 130, the 560 wide
  // observations edit passes 560.
  const auto edit = [this, ds](const QString &nome, const QString &titulo, const QString &campo, int x, int y, int w) {
    return CriaEditDetalhe(this, this, nome, titulo, ds, campo, x, y, w, std::max(w, 130));
  };
  const auto texto = [this, ds](const QString &nome, const QString &campo, int x, int y) {
    return CriaTextoDetalhe(this, this, nome, ds, campo, x, y, 400);
  };
  const auto lupa = [this](const QString &nome, TDBEdit *e) { return CriaLupaDetalhe(this, this, nome, e); };

  DBEdit1 = edit("DBEdit1", "Natureza Operação", "CODIGO_NATUREZA_OPERACAO", 8, 44, 70);
  btnNatureza = lupa("btnNatureza", DBEdit1);
  DBTextNome = texto("DBTextNome", "NOME", 108, 44);
  DBEdit3 = edit("DBEdit3", "Imposto", "CODIGO_TIPO_IMPOSTO", 8, 88, 70);
  b_imposto = lupa("b_imposto", DBEdit3);
  DBTextImposto = texto("DBTextImposto", "DESCRICAO_TIPO_IMPOSTO", 108, 88);
  ZoruzoDBRadioGroup2 = CreateControl<TDBRadioGroup>(this, this, "ZoruzoDBRadioGroup2");
  ZoruzoDBRadioGroup2->SetCaption("Tipo");
  for (const char *t : {"Tributado", "Isentas", "Outras", "Substituição Tributária"}) ZoruzoDBRadioGroup2->Items()->Add(t);
  // Values pair with the items by position, so index and stored value differ: "Substituição
  // Tributária" is index 3 but stores 5. Compare ItemIndex with the enum and the field with these
  // values.
  ZoruzoDBRadioGroup2->SetValues({"1", "2", "3", "5"});
  ZoruzoDBRadioGroup2->SetDataSource(ds);
  ZoruzoDBRadioGroup2->SetDataField("CODIGO_TIPO_TRIBUTACAO");
  ZoruzoDBRadioGroup2->SetBounds(8, 132, 200, 112);
  // The label is made apart from DBEdit4, which gets an empty title, because EstadosPorTributacao
  // rewrites the caption for each taxation type.
  lblBase = CriaRotulo(this, this, "lblBase", "Base Cálculo", 220, 132, 110);
  DBEdit4 = edit("DBEdit4", {}, "BASE_CALCULO", 220, 132, 100);
  DBEdit5 = edit("DBEdit5", "Alíquota (%)", "ALIQUOTA", 330, 132, 80);
  DBEdit2 = edit("DBEdit2", "Valor", "IMPOSTO_DEBITADO", 420, 132, 100);
  CriaRotulo(this, this, "lblDBEdit6", "Alíquota Correspondente (%)", 220, 180, 220);
  DBEdit6 = edit("DBEdit6", {}, "ALIQUOTA_ICMS_CORRESP", 220, 180, 100);
  DBEdit7 = edit("DBEdit7", "Observações", "OBSERVACOES", 8, 250, 560);

  // Handlers are attached last, once the controls they reach across to exist.
  btnNatureza->OnClick = [this](TComponent *s) { btnNaturezaClick(s); };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  b_imposto->OnClick = [this](TComponent *s) { b_impostoClick(s); };
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit3Exit(s); };
  DBEdit5->OnChange = [this](TComponent *s) { DBEdit5Change(s); };
  ZoruzoDBRadioGroup2->OnClick = [this](TComponent *s) { ZoruzoDBRadioGroup2Click(s); };
}

void TF_NotasFiscaisTributacaoDetalhe::Estado(TWinControl *Controle, bool Habilitado, TColor Desabilitado) {
  Controle->SetEnabled(Habilitado);
  Controle->SetColor(Habilitado ? clWindow : Desabilitado);
}

void TF_NotasFiscaisTributacaoDetalhe::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid5::FormShow(Sender);
  // HabilitaDesabilita sets this edit only for taxes 1 and 2, so it is closed first to give the
  // other rows a defined state.
  Estado(DBEdit6, false);
  HabilitaDesabilita();
}

void TF_NotasFiscaisTributacaoDetalhe::btnNaturezaClick(TComponent *) {
  TQuery *nota = editor->MainTable;
  const QString empresa = nota->FieldByName("UF_EMPRESA")->AsString();
  const QString destino = nota->FieldByName("ESTADO_CLIENTE")->AsString();
  // "EX" is tested first and wins over the state comparison. With company SP, a customer in SP
  // gives "DE", one in RJ gives "FE" and one in "EX" gives "EI".
  const QString tipo = destino == "EX" ? "EI" : empresa == destino ? "DE" : "FE";
  QVariant codigo;
  // The natures query is wrapped as N, so it must supply NOME, CODIGO_NATUREZA_OPERACAO and
  // TIPO_NATUREZA. The 2 matches the place of the code in the SELECT; b_impostoClick lists the
  // code first and passes 1.
  F_PesquisaGlobal5->Open("SELECT NOME, CODIGO_NATUREZA_OPERACAO \"Código\" FROM (" + QString(NaturezasSaidaNota()) +
                              ") N WHERE TIPO_NATUREZA = '" + tipo + "' ORDER BY NOME",
                          2, codigo, {}, pgWordSearch, 1, 2);
  if (codigo.isNull()) return;
  editor->Q_Tributacao_Saida->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(codigo);
  // Setting the field does not make the edit lose focus, so its exit handler is called by hand to
  // refresh the name.
  DBEdit1Exit(DBEdit1);
}

void TF_NotasFiscaisTributacaoDetalhe::DBEdit1Exit(TComponent *) {
  TQuery *t = editor->Q_Tributacao_Saida;
  const QString cfop = t->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString();
  // NOME is written only for a non-blank code and while the row is being edited or inserted, since
  // a dataset in browse state refuses field assignments.
  if (cfop.trimmed().isEmpty() || (t->State() != dsEdit && t->State() != dsInsert)) return;
  t->FieldByName("NOME")->SetValue(RetornaCampo("KOVRA_MAT.NATUREZA_OPERACAO", "NVL(NOME, DESCRICAO)",
                                                "CODIGO_NATUREZA_OPERACAO", {}, cfop));
}

void TF_NotasFiscaisTributacaoDetalhe::b_impostoClick(TComponent *) {
  QVariant codigo;
  // Offers the taxes of the company's country that have SAIDA = 1. The company code goes through
  // qint64 to be written as plain digits; as a double, 1234567 would come out as 1.23457e+06.
  F_PesquisaGlobal5->Open(
      "SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"\n"
      "FROM KOVRA_FIS.EMPRESA E, KOVRA_FIS.PAIS PA, KOVRA_FIS.PAIS_TIPO_IMPOSTO PT, KOVRA_FIS.TIPO_IMPOSTO T\n"
      "WHERE PT.ID_PAIS = PA.ID_PAIS AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND PA.ID_PAIS = E.ID_PAIS\n"
      "  AND T.SAIDA = 1 AND E.CODIGO_EMPRESA = " +
          QString::number(qint64(editor->MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat())),
      1, codigo, {}, pgSingle);
  if (codigo.isNull()) return;
  editor->Q_Tributacao_Saida->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(codigo);
  DBEdit3Exit(DBEdit3);
}

void TF_NotasFiscaisTributacaoDetalhe::DBEdit3Exit(TComponent *) {
  TQuery *t = editor->Q_Tributacao_Saida;
  if (t->State() == dsEdit || t->State() == dsInsert)
    t->FieldByName("DESCRICAO_TIPO_IMPOSTO")
        ->SetValue(RetornaCampo("KOVRA_FIS.TIPO_IMPOSTO", "DESCRICAO", "CODIGO_TIPO_IMPOSTO", {},
                                t->FieldByName("CODIGO_TIPO_IMPOSTO")->AsString()));
  // Runs in browse state too, because which controls are open depends on the row's tax even when
  // nothing is being edited.
  HabilitaDesabilita();
}

void TF_NotasFiscaisTributacaoDetalhe::DBEdit5Change(TComponent *) { CalculaImpostoDebitado(); }

void TF_NotasFiscaisTributacaoDetalhe::CalculaImpostoDebitado() {
  TQuery *t = editor->Q_Tributacao_Saida;
  // a new row is in insert state: its value is typed, not worked out
  if (t->State() != dsEdit) return;
  // The 1 is the stored value of "Tributado", not its index. A rate of 18 on a base of 1000 gives
  // 180; other types give 0.
  const double valor = t->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1
                           ? t->FieldByName("ALIQUOTA")->AsFloat() / 100 * t->FieldByName("BASE_CALCULO")->AsFloat()
                           : 0;
  // An equal value is not written again. A null reads as 0, so it is tested separately; otherwise
  // a result of 0 would leave the field null.
  if (t->FieldByName("IMPOSTO_DEBITADO")->AsFloat() != valor || t->FieldByName("IMPOSTO_DEBITADO")->IsNull())
    t->FieldByName("IMPOSTO_DEBITADO")->SetAsFloat(valor);
}

void TF_NotasFiscaisTributacaoDetalhe::EstadosPorTributacao(int Escolha, bool Aliquota, TColor AliquotaSubstituicao) {
  lblBase->SetCaption(Escolha == Isentas ? "Valor Isentas" : Escolha == Outras ? "Valor Outras" : "Base Cálculo");
  // With nothing selected the index is -1: the caption has already gone back to "Base Cálculo",
  // but the edits keep their state.
  if (Escolha < Tributado || Escolha > Substituicao) return;
  if (Aliquota) Estado(DBEdit5, Escolha == Tributado, Escolha == Substituicao ? AliquotaSubstituicao : clMenu);
  Estado(DBEdit2, Escolha == Tributado || Escolha == Substituicao);
}

void TF_NotasFiscaisTributacaoDetalhe::ZoruzoDBRadioGroup2Click(TComponent *) {
  TQuery *t = editor->Q_Tributacao_Saida;
  const int escolha = ZoruzoDBRadioGroup2->ItemIndex();
  const bool editando = t->State() == dsEdit || t->State() == dsInsert;
  const QString imposto = DBEdit3->Text().trimmed();
  // The corresponding rate is open only for tax 1 or 2 combined with "Isentas" or "Outras"; in
  // other cases it is closed and, on a row being edited, emptied.
  if ((imposto == "1" || imposto == "2") && (escolha == Isentas || escolha == Outras)) {
    Estado(DBEdit6, true);
  } else {
    Estado(DBEdit6, false);
    if (editando && !t->FieldByName("ALIQUOTA_ICMS_CORRESP")->IsNull()) t->FieldByName("ALIQUOTA_ICMS_CORRESP")->Clear();
  }
  // Zeroing the rate can set off CalculaImpostoDebitado, which then also arrives at 0, so the two
  // writes agree.
  if (editando && (escolha == Isentas || escolha == Outras))
    for (const char *c : {"IMPOSTO_DEBITADO", "ALIQUOTA"}) t->FieldByName(c)->SetAsFloat(0);
  // "Outras" chosen leaves the rate as it was
  EstadosPorTributacao(escolha, escolha != Outras, clMenu);
}

void TF_NotasFiscaisTributacaoDetalhe::HabilitaDesabilita() {
  TQuery *t = editor->Q_Tributacao_Saida;
  const int escolha = ZoruzoDBRadioGroup2->ItemIndex();
  EstadosPorTributacao(escolha, true, clInactiveBorder);
  // Null is kept apart because it would read as 0 and pass for a tax other than 1.
  const bool vazio = t->FieldByName("CODIGO_TIPO_IMPOSTO")->IsNull();
  const int imposto = t->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger();
  if (!vazio && (imposto == 1 || imposto == 2)) {
    Estado(DBEdit6, false);
    if (escolha == Isentas || escolha == Outras) Estado(DBEdit6, true);
  }
  // Substitution stays available for tax 1 and for a row with no tax yet; tax 2, for example,
  // disables its button.
  const bool semST = !vazio && imposto != 1;
  ZoruzoDBRadioGroup2->Buttons(Substituicao)->SetEnabled(!semST);
  // A row that holds type 5 under such a tax is moved to type 1. This may put the row into edit
  // state merely by showing the form.
  if (semST && escolha == Substituicao) {
    if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
    t->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsFloat(1);
  }
}

void TF_NotasFiscaisTributacaoDetalhe::B_GravaClick(TComponent *Sender) {
  ExecutaOnExit();
  TQuery *t = editor->Q_Tributacao_Saida;
  // Tested after ExecutaOnExit, so that its writes count, and before the inherited save, which may
  // leave nothing pending. The flag is only ever raised here, so an earlier change stays recorded.
  if (t->UpdatesPending() || VerificaRegistroAlterado(t)) editor->alterou_tributacao = true;
  TF_DetailGrid5::B_GravaClick(Sender);
}
