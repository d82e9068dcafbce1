/*
 * Lets the clerk type the tax rows of a stand-alone note, one record of the editor's Q_Tributacao
 * at a time. The controls are bound to that query, so the handlers read and write its fields, and
 * they write them only while the record is being edited or inserted. Inserting a row gives it its
 * key, its note and zero amounts; leaving an edit fills in names and amounts; the tax type and the
 * taxation option then decide which edits are open. Before the row is posted the operation and the
 * tax type are checked again and the descriptions rebuilt, whatever the exits did earlier.
 */
#include "U_Nota_Avulsa_Detalhe_Tributacao.h"

#include "DecimalRound.h"
#include "U_Nota_Avulsa.h"
#include "U_Nota_Avulsa_Detalhe.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>

namespace {


// The tax types a clerk may not type. b_impostoClick repeats the same five numbers in its SQL, so
// a change here must be made there too, or the search would offer a type that ValidaLinha refuses.
bool TipoSoGerado(int tipo) { return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 11; }

}  // namespace

// The rate is a percentage, so rate times base is already the tax in hundredths: 18 x 100.05 =
// 1800.9, rounded to 1801, then divided to 18.01. Dividing before the rounding would round to
// whole units instead.
double TF_Nota_Avulsa_Detalhe_Tributacao::ImpostoDebitado(double Aliquota, double Base) {
  // round-half-even of the hundredths, as the books were kept (18 % of 100.05 is 18.01, 10 % of 0.25 is 0.02)
  return RoundStored(Aliquota * Base, 0, arMetadePar) / 100;
}

// The editor's data source and query must exist before this runs: the controls are bound to the
// first and the insert and post events are set on the second.
TF_Nota_Avulsa_Detalhe_Tributacao::TF_Nota_Avulsa_Detalhe_Tributacao(TF_Nota_Avulsa_Detalhe *AOwner)
    : TF_DetailGrid2(AOwner), editor(AOwner) {
  SetName("F_Nota_Avulsa_Detalhe_Tributacao");
  SetCaption("Tributação Nota Avulsa");
  SetBounds(0, 0, 560, 330);
  TDataSource *ds = editor->DS_Tributacao;
  // An empty title makes no label. The base's edit uses this, because its label is created apart
  // and kept in lblBase for HabilitaDesabilita to rename.
  auto edit = [&](const QString &nome, const QString &titulo, const QString &campo, int x, int y, int w) {
    if (!titulo.isEmpty()) CriaRotulo(this, this, "lbl" + nome, titulo, x, y, std::max(w, 120));
    auto *e = CreateControl<TDBEdit>(this, this, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, w, 22);
    return e;
  };
  auto texto = [&](const QString &nome, const QString &campo, int x, int y) {
    auto *t = CreateControl<TDBText>(this, this, nome);
    t->SetDataSource(ds);
    t->SetDataField(campo);
    t->SetBounds(x, y + 19, 360, 18);
    return t;
  };
  DBEdit1 = edit("DBEdit1", "Natureza Operação", "CODIGO_NATUREZA_OPERACAO", 8, 40, 70);
  b_nop = CreateControl<TSpeedButton>(this, this, "b_nop");
  b_nop->SetCaption("...");
  b_nop->SetBounds(80, 56, 22, 22);
  DBTextNatureza = texto("DBTextNatureza", "NOME_NATUREZA_OPERACAO", 108, 40);
  DBEdit3 = edit("DBEdit3", "Imposto", "CODIGO_TIPO_IMPOSTO", 8, 84, 70);
  b_imposto = CreateControl<TSpeedButton>(this, this, "b_imposto");
  b_imposto->SetCaption("...");
  b_imposto->SetBounds(80, 100, 22, 22);
  DBTextImposto = texto("DBTextImposto", "DESCRICAO_TIPO_IMPOSTO", 108, 84);
  ZoruzoDBRadioGroup2 = CreateControl<TDBRadioGroup>(this, this, "ZoruzoDBRadioGroup2");
  ZoruzoDBRadioGroup2->SetCaption("Tipo");
  for (const char *t : {"Tributado", "Isentas", "Outras", "Substituição Tributária"}) ZoruzoDBRadioGroup2->Items()->Add(t);
  // Values pair with the captions by position: the fourth button stores 5, not 4, and is the one
  // HabilitaDesabilita reaches as Buttons(3).
  ZoruzoDBRadioGroup2->SetValues({"1", "2", "3", "5"});
  ZoruzoDBRadioGroup2->SetDataSource(ds);
  ZoruzoDBRadioGroup2->SetDataField("CODIGO_TIPO_TRIBUTACAO");
  ZoruzoDBRadioGroup2->SetBounds(8, 128, 200, 110);
  DBEdit4 = edit("DBEdit4", {}, "BASE_CALCULO", 220, 128, 100);
  lblBase = CriaRotulo(this, this, "lblBase", "Base Cálculo", 220, 128, 110);
  DBEdit5 = edit("DBEdit5", "Alíquota", "ALIQUOTA", 330, 128, 70);
  DBEdit2 = edit("DBEdit2", "Valor", "IMPOSTO_DEBITADO", 410, 128, 100);
  DBEdit6 = edit("DBEdit6", "Alíquota Correspondente", "ALIQUOTA_ICMS_CORRESP", 220, 172, 100);
  DBEdit7 = edit("DBEdit7", "Observações", "OBSERVACOES", 8, 244, 520);

  b_nop->OnClick = [this](TComponent *) {
    QVariant codigo;
    TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
    editor->Q_UF->Close();
    editor->Q_UF->ParamByName("sequencial_nota_saida")->SetValue(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    editor->Q_UF->Open();
    const QString destino = editor->Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
    // "EX" is tested first, since it also differs from the company's state and would otherwise
    // fall into "FE". A company in SP gets "FE" for a customer in RJ and "DE" for one in SP.
    const QString tipo = destino == "EX" ? "EI" : destino != n->FieldByName("UF_EMPRESA")->AsString() ? "FE" : "DE";
    F_PesquisaGlobal2->Open("SELECT UPPER(NOME) \"Nome\", CFOP \"Código\" FROM (" + QString(NaturezasSaida) +
                                ")\nWHERE TIPO_NATUREZA = '" + tipo + "' ORDER BY NOME",
                            2, codigo, pgWordSearch, 1, 1);
    if (codigo.isNull()) return;
    DBEdit1->Field()->SetAsString(codigo.toString());
    // Choosing from the search does not leave the edit, so its exit is called by hand to check the
    // code and fill the name.
    DBEdit1Exit(DBEdit1);
  };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit3Exit(s); };
  DBEdit5->OnExit = [this](TComponent *s) { DBEdit5Exit(s); };
  // The click adjusts the edits at once, and options 2 and 3 lose rate and tax there. Option 5
  // loses its rate only when the group is left.
  ZoruzoDBRadioGroup2->OnClick = [this](TComponent *) { HabilitaDesabilita(); };
  ZoruzoDBRadioGroup2->OnExit = [this](TComponent *s) { ZoruzoDBRadioGroup2Exit(s); };
  DBEdit1->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_nop->Click();
  };
  b_imposto->OnClick = [this](TComponent *s) { b_impostoClick(s); };
  DBEdit3->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && b_imposto->Enabled()) b_imposto->Click();
  };

  TQuery *q = editor->Q_Tributacao;
  // These events belong to the editor's query, so they run for each insert and post made on it,
  // not just for those started from this form.
  q->AfterInsert = [this, q](TDataSet *) {
    q->FieldByName("SEQUENCIAL_TRIBUTACAO_SAIDA")->SetAsFloat(RetornaProximoSequencial("kovra_fis.sq_tributacao_saida"));
    q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(F_Nota_Avulsa->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsFloat(1);
    for (const char *f : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"}) q->FieldByName(f)->SetAsFloat(0);
  };
  q->BeforePost = [this](TDataSet *) { ValidaLinha(); };
}

void TF_Nota_Avulsa_Detalhe_Tributacao::ValidaNatureza() {
  TQuery *t = editor->Q_Tributacao;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  editor->Q_UF->Close();
  // A parameter takes effect when the query opens, hence the close first; reading again picks up
  // the note's current customer state.
  editor->Q_UF->ParamByName("sequencial_nota_saida")->SetValue(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  editor->Q_UF->Open();
  QString nome;
  const QString recusa = ConfereNaturezaSaida(t->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(),
                                              F_Nota_Avulsa->Q_Empresa->FieldByName("UF")->AsString(),
                                              editor->Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString(), nome);
  if (!recusa.isEmpty()) RecusaNota(recusa, DBEdit1);
  t->FieldByName("NOME_NATUREZA_OPERACAO")->SetAsString(nome);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::ValidaLinha() {
  TQuery *t = editor->Q_Tributacao;
  // Must come first: it writes the operation's name, which the next statement joins to the code,
  // as in "5102 - VENDA".
  ValidaNatureza();
  t->FieldByName("CODIGO_NOME_NATUREZA_OPERACAO")
      ->SetAsString(t->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString() + " - " + t->FieldByName("NOME_NATUREZA_OPERACAO")->AsString());
  const int tributacao = t->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
  // An option other than 1, 2, 3 or 5 stores an empty description.
  t->FieldByName("DESCRICAO_TIPO_TRIBUTACAO")
      ->SetAsString(tributacao == 1 ? "Tributado" : tributacao == 2 ? "Isentas" : tributacao == 3 ? "Outras" : tributacao == 5 ? "Substituicao" : "");
  const int tipo = t->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger();
  // The type must be an output tax and be listed for the country of the note's company; otherwise
  // nothing is found. The company code passes through qint64 because a double of seven digits or
  // more could be printed in exponent form, such as 1.23457e+06.
  const QVariant saida = RetornaCampo("KOVRA_FIS.TIPO_IMPOSTO TI, KOVRA_FIS.PAIS_TIPO_IMPOSTO PTI, KOVRA_FIS.EMPRESA E",
                                      "TI.CODIGO_TIPO_IMPOSTO", "TI.CODIGO_TIPO_IMPOSTO",
                                      "TI.SAIDA = 1 AND PTI.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO AND PTI.ID_PAIS = E.ID_PAIS "
                                      "AND E.CODIGO_EMPRESA = " +
                                          QString::number(qint64(F_Nota_Avulsa->Q_Nota_Saida->FieldByName("CODIGO_EMPRESA")->AsFloat())),
                                      QString::number(tipo));
  if (saida.isNull()) RecusaNota("Tipo imposto inválido !", DBEdit3);
  // A type can be valid for the country and still be refused here, because those of TipoSoGerado
  // are not typed by hand.
  if (TipoSoGerado(tipo)) RecusaNota("Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!", DBEdit3);
  t->FieldByName("DESCRICAO_TIPO_IMPOSTO")
      ->SetValue(RetornaCampo("KOVRA_FIS.TIPO_IMPOSTO", "DESCRICAO", "CODIGO_TIPO_IMPOSTO", {}, QString::number(tipo)));
}

void TF_Nota_Avulsa_Detalhe_Tributacao::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  // Nothing has been clicked or left yet when the form shows, so both routines are called by hand
  // to fit the edits to the current row.
  ZoruzoDBRadioGroup2Exit(this);
  HabilitaDesabilita();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit1Exit(TComponent *) {
  TQuery *t = editor->Q_Tributacao;
  // An empty code passes here, so the clerk can leave the edit and fill it later; ValidaLinha
  // makes the same check at post without this exception.
  if ((t->State() != dsEdit && t->State() != dsInsert) || DBEdit1->Text().trimmed().isEmpty()) return;
  ValidaNatureza();
}

// The output taxes of the note's company's country that a clerk may type (the generated ones left out).
void TF_Nota_Avulsa_Detalhe_Tributacao::b_impostoClick(TComponent *) {
  // A speed button takes no focus, so moving it here makes the edit that had it store its text and
  // run its exit before the search opens.
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(
      "SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"\n"
      "FROM KOVRA_FIS.EMPRESA E, KOVRA_FIS.PAIS_TIPO_IMPOSTO PT, KOVRA_FIS.TIPO_IMPOSTO T\n"
      "WHERE PT.ID_PAIS = E.ID_PAIS AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND T.SAIDA = 1\n"
      "  AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11) AND E.CODIGO_EMPRESA = :empresa\n"
      "ORDER BY 1");
  F_PesquisaGlobal->Query->ParamByName("empresa")->SetValue(F_Nota_Avulsa->Q_Nota_Saida->FieldByName("CODIGO_EMPRESA")->Value());
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  QVariant codigo;
  F_PesquisaGlobal->Open(codigo);
  if (codigo.isNull()) return;
  TQuery *t = editor->Q_Tributacao;
  if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
  t->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(codigo);
  DBEdit3Exit(DBEdit3);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit3Exit(TComponent *) {
  TQuery *t = editor->Q_Tributacao;
  const int tipo = t->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger();
  // A type of TipoSoGerado, such as 4, gets a blank description and no message at this point; the
  // refusal waits for the post. Outside editing only the controls are refreshed.
  if (t->State() == dsEdit || t->State() == dsInsert)
    t->FieldByName("DESCRICAO_TIPO_IMPOSTO")
        ->SetValue(TipoSoGerado(tipo) ? QVariant()
                                      : RetornaCampo("KOVRA_FIS.TIPO_IMPOSTO", "DESCRICAO", "CODIGO_TIPO_IMPOSTO", {},
                                                     QString::number(tipo)));
  HabilitaDesabilita();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit5Exit(TComponent *) {
  TQuery *t = editor->Q_Tributacao;
  const double base = t->FieldByName("BASE_CALCULO")->AsFloat();
  // With a zero base the tax amount stays as it is. Otherwise it is replaced: a rate of 18 on 1000
  // gives 180.
  if (base != 0 && (t->State() == dsEdit || t->State() == dsInsert))
    t->FieldByName("IMPOSTO_DEBITADO")->SetAsFloat(ImpostoDebitado(t->FieldByName("ALIQUOTA")->AsFloat(), base));
}

void TF_Nota_Avulsa_Detalhe_Tributacao::ZoruzoDBRadioGroup2Exit(TComponent *) {
  TQuery *t = editor->Q_Tributacao;
  if (!MainTable || !t->Active()) return;
  const bool tributado = t->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1;
  DBEdit5->SetReadOnly(!tributado);
  DBEdit5->SetColor(tributado ? clWindow : clBtnFace);
  if (!tributado && (t->State() == dsEdit || t->State() == dsInsert)) {
    t->FieldByName("ALIQUOTA")->SetAsFloat(0);
    // With the rate now zero, this call brings the tax to zero as well when there is a base.
    DBEdit5Exit(DBEdit5);
  }
}

void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaDesabilita() {
  TQuery *t = editor->Q_Tributacao;
  if (!t->Active()) return;
  const bool editando = t->State() == dsEdit || t->State() == dsInsert;
  const int opcao = t->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
  const int tipo = t->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger();
  lblBase->SetCaption(opcao == 2 ? "Valor Isentas" : opcao == 3 ? "Valor Outras" : "Base Cálculo");
  // Options 2 and 3 carry an amount but no tax, so rate and tax are zeroed and their edits closed.
  // Option 5 closes the rate alone and leaves the tax open for typing.
  const bool semValor = opcao == 2 || opcao == 3;
  if (semValor && editando) {
    t->FieldByName("ALIQUOTA")->SetAsFloat(0);
    t->FieldByName("IMPOSTO_DEBITADO")->SetAsFloat(0);
  }
  DBEdit5->SetEnabled(opcao == 1);
  DBEdit5->SetColor(opcao == 1 ? clWindow : clBtnFace);
  DBEdit2->SetEnabled(!semValor);
  // The corresponding rate applies to type 1 under any option, and to type 2 only under options 2
  // and 3. In other cases it is cleared to null, not to zero.
  const bool correspondente = tipo == 1 || (tipo == 2 && semValor);
  DBEdit6->SetEnabled(correspondente);
  DBEdit6->SetColor(correspondente ? clWindow : clBtnFace);
  if (!correspondente && editando) t->FieldByName("ALIQUOTA_ICMS_CORRESP")->Clear();
  // A null type reads as 0, which would pass for "not type 1", so it is tested apart to keep
  // option 5 open until a type is typed.
  const bool semST = !t->FieldByName("CODIGO_TIPO_IMPOSTO")->IsNull() && tipo != 1;
  // The row may have been set to 5 before its type was known; once that is not 1 it returns to 1,
  // as the button for 5 is disabled below.
  if (semST && opcao == 5 && editando) t->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsFloat(1);
  // tax substitution is offered only for the ICMS (type 1) or while no type is typed
  ZoruzoDBRadioGroup2->Buttons(3)->SetEnabled(!semST);
}
