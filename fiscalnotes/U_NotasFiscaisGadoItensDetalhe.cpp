/*
 * Builds the edit form for one item row of the editor's Q_Item_Gado and keeps that row consistent
 * while the user types. Code edits and their lookup buttons meet in the same exit handlers, which
 * fill the matching description field from the database. The amount handler derives the total from
 * quantity and unit price. The CFOP is checked against the company's state and the state of the
 * note's recipient, read through Q_UF. The row lives in the editor, so the editor must outlive
 * this form.
 */
#include "U_NotasFiscaisGadoItensDetalhe.h"

#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_NotasFiscaisDetalhe.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

TF_NotasFiscaisGadoItensDetalhe *F_NotasFiscaisGadoItensDetalhe = nullptr;

namespace {

// Exit handlers also fire when the user merely tabs through a row that is being browsed. Assigning
// a field in that state raises an error, so the handlers ask this first.
bool Editando(TDataSet *d) { return d->State() == dsEdit || d->State() == dsInsert; }

}  // namespace

// Controls are bound to the editor's data source as they are created, so DS_Item_Gado must already
// exist. The event handlers are attached at the end, when the controls they refer to have been
// created.
TF_NotasFiscaisGadoItensDetalhe::TF_NotasFiscaisGadoItensDetalhe(TComponent *AOwner, TF_NotasFiscaisDetalhe *Editor)
    : TF_DetailGrid5(AOwner), editor(Editor) {
  SetName("F_NotasFiscaisGadoItensDetalhe");
  SetCaption("Detalhes Item");
  SetBounds(0, 0, 620, 380);
  // items are only corrected here
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  TDataSource *ds = editor->DS_Item_Gado;
  // The caption gets at least 160 pixels, since a 60-pixel code edit would otherwise cut off a
  // title such as "Código Natureza Operação".
  const auto edit = [this, ds](const QString &nome, const QString &titulo, const QString &campo, int x, int y, int w) {
    return CriaEditDetalhe(this, this, nome, titulo, ds, campo, x, y, w, std::max(w, 160));
  };
  const auto texto = [this, ds](const QString &nome, const QString &campo, int x, int y) {
    return CriaTextoDetalhe(this, this, nome, ds, campo, x, y, 420);
  };
  const auto lupa = [this](const QString &nome, TDBEdit *e) { return CriaLupaDetalhe(this, this, nome, e); };

  DBEdit4 = edit("DBEdit4", "Descrição", "DESCRICAO", 8, 44, 420);
  DBEdit6 = edit("DBEdit6", "Nota Entrada", "NOTA_ENTRADA", 440, 44, 100);
  DBEdit6->SetReadOnly(true);
  DBEdit6->SetColor(clMenu);
  DBEdit11 = edit("DBEdit11", "Unidade Medida", "CODIGO_UNIDADE_MEDIDA", 8, 88, 60);
  b_unidade = lupa("b_unidade", DBEdit11);
  DBTextUnidade = texto("DBTextUnidade", "UNIDADE_MEDIDA", 98, 88);
  DBEdit5 = edit("DBEdit5", "Quantidade", "QUANTIDADE", 8, 132, 100);
  DBEdit3 = edit("DBEdit3", "Valor Unitário", "VALOR_UNITARIO", 120, 132, 120);
  DBEdit7 = edit("DBEdit7", "Valor Total", "VALOR_TOTAL", 252, 132, 120);
  // The total is derived from quantity and unit price in DBEdit5Exit, so typing over it is
  // blocked.
  DBEdit7->SetReadOnly(true);
  DBEdit7->SetColor(clMenu);
  DBEdit25 = edit("DBEdit25", "Situação Tributária ICMS", "SITUACAO_TRIBUTARIA_ICMS", 8, 176, 60);
  b_situacao_ICMS = lupa("b_situacao_ICMS", DBEdit25);
  DBTextSituacaoICMS = texto("DBTextSituacaoICMS", "DESCRICAO_SITUACAO_ICMS", 98, 176);
  DBEdit1 = edit("DBEdit1", "Situação Tributária IPI", "SITUACAO_TRIBUTARIA_IPI", 8, 220, 60);
  b_situacao_IPI = lupa("b_situacao_IPI", DBEdit1);
  DBTextSituacaoIPI = texto("DBTextSituacaoIPI", "DESCRICAO_SITUACAO_IPI", 98, 220);
  DBEdit2 = edit("DBEdit2", "Código Natureza Operação", "CODIGO_NATUREZA_OPERACAO", 8, 264, 60);
  SpeedButton1 = lupa("SpeedButton1", DBEdit2);
  DBTextNatureza = texto("DBTextNatureza", "DESCRICAO_NATUREZA_OPERACAO", 98, 264);
  // The column is renamed to UF_CLIENTE_FORNECEDOR, the name under which UfDestinatario reads it.
  Q_UF = ConsultaNomeada(this, "Q_UF", "SELECT UF UF_CLIENTE_FORNECEDOR FROM KOVRA_MAT.NOTA_SAIDA"
                                       " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");

  b_unidade->OnClick = [this](TComponent *) {
    QVariant codigo;
    // The 2 picks the second selected column, the code, as the value handed back in codigo.
    F_PesquisaGlobal5->Open("SELECT DESCRICAO \"Descrição\", CODIGO_UNIDADE_MEDIDA \"Código\" FROM KOVRA_MAT.UNIDADE_MEDIDA",
                            2, codigo, {}, pgSingle);
    // A null code means nothing was chosen, and the row keeps its present unit.
    if (codigo.isNull()) return;
    editor->Q_Item_Gado->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetValue(codigo);
    // Assigning the field from code does not fire the edit's OnExit, so the handler is called
    // directly to refresh the description.
    DBEdit11Exit(DBEdit11);
  };
  DBEdit11->OnExit = [this](TComponent *s) { DBEdit11Exit(s); };
  DBEdit5->OnExit = [this](TComponent *s) { DBEdit5Exit(s); };
  // Quantity and unit price share one handler, because a change in either alters the same total.
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit5Exit(s); };
  b_situacao_ICMS->OnClick = [this](TComponent *) {
    QVariant codigo;
    F_PesquisaGlobal5->Open("SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Situação Tributária\""
                            " FROM KOVRA_FIS.SITUACAO_TRIBUTARIA",
                            2, codigo, {}, pgWordSearch, 1, 2);
    if (codigo.isNull()) return;
    editor->Q_Item_Gado->FieldByName("SITUACAO_TRIBUTARIA_ICMS")->SetAsString(codigo.toString());
    DBEdit25Exit(DBEdit25);
  };
  DBEdit25->OnExit = [this](TComponent *s) { DBEdit25Exit(s); };
  b_situacao_IPI->OnClick = [this](TComponent *) {
    QVariant codigo;
    F_PesquisaGlobal5->Open("SELECT S.DESCRICAO \"Descrição\", S.CODIGO_SITUACAO_IPI \"Código Situação Tributária\""
                            " FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI S ORDER BY S.CODIGO_SITUACAO_IPI",
                            2, codigo, {}, pgWordSearch, 1, 2);
    if (codigo.isNull()) return;
    editor->Q_Item_Gado->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString(codigo.toString());
    DBEdit1Exit(DBEdit1);
  };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  DBEdit2->OnExit = [this](TComponent *s) { DBEdit2Exit(s); };
}

// The right to change amounts is asked again on each showing, so a form that is reused follows the
// current answer. Quantity and unit price are opened or locked as a pair, which DBEdit5Exit relies
// on.
void TF_NotasFiscaisGadoItensDetalhe::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit4;
  TF_DetailGrid5::FormShow(Sender);
  const bool autorizado = editor->Usuario_Autorizado_Alterar_Notas();
  for (TDBEdit *e : {DBEdit5, DBEdit3}) {
    e->SetEnabled(autorizado);
    e->SetReadOnly(!autorizado);
    e->SetColor(autorizado ? clWhite : clMenu);
  }
}

void TF_NotasFiscaisGadoItensDetalhe::DBEdit11Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Gado;
  if (!Editando(i)) return;
  i->FieldByName("UNIDADE_MEDIDA")
      ->SetValue(RetornaCampo("KOVRA_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", {},
                              i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString()));
}

// The enabled state of the quantity edit stands for both amounts. While they are locked, passing
// through them must not rewrite a stored total that may differ from the plain product. When open,
// 10 units at 250.50 give 2505.00; no rounding is done here.
void TF_NotasFiscaisGadoItensDetalhe::DBEdit5Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Gado;
  if (!Editando(i) || !DBEdit5->Enabled()) return;
  i->FieldByName("VALOR_TOTAL")
      ->SetAsFloat(i->FieldByName("QUANTIDADE")->AsFloat() * i->FieldByName("VALOR_UNITARIO")->AsFloat());
}

// The description is a copy kept in the row for display, looked up again from the code each time
// the edit is left.
void TF_NotasFiscaisGadoItensDetalhe::DBEdit25Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Gado;
  if (!Editando(i)) return;
  i->FieldByName("DESCRICAO_SITUACAO_ICMS")
      ->SetValue(RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", {},
                              i->FieldByName("SITUACAO_TRIBUTARIA_ICMS")->AsString()));
}

void TF_NotasFiscaisGadoItensDetalhe::DBEdit1Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Gado;
  if (!Editando(i)) return;
  i->FieldByName("DESCRICAO_SITUACAO_IPI")
      ->SetValue(RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI", {},
                              i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString()));
}

// The query is closed before the parameter changes, since an open one would still show the state
// of the previously read note.
QString TF_NotasFiscaisGadoItensDetalhe::UfDestinatario(const QVariant &Nota) {
  Q_UF->Close();
  Q_UF->ParamByName("sequencial_nota_saida")->SetValue(Nota);
  Q_UF->Open();
  return Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
}

// A speed button takes no focus when clicked, so the focus is moved first. That makes the edit the
// user was typing in run its exit handler before the search begins. The note key comes from the
// item itself here, while DBEdit2Exit takes it from the main table.
void TF_NotasFiscaisGadoItensDetalhe::SpeedButton1Click(TComponent *) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  TQuery *i = editor->Q_Item_Gado;
  const QString destino = UfDestinatario(i->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  const QVariant codigo = editor->PesquisaNaturezaItem(destino, 1);
  if (codigo.isNull()) return;
  i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(codigo);
  DBEdit2Exit(DBEdit2);
}

// Runs for typed and searched codes alike. A blank code is not checked. Otherwise
// RecusaNaturezaSaida returns an empty text when the CFOP is acceptable and fills nome with the
// description to store; the editor's valida_cfop setting is passed on to it as a flag.
void TF_NotasFiscaisGadoItensDetalhe::DBEdit2Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Gado;
  if (!Editando(i) || DBEdit2->Text().trimmed().isEmpty()) return;
  const QString destino = UfDestinatario(editor->MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  QString nome;
  const QString recusa =
      RecusaNaturezaSaida(i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat(), editor->valida_cfop == 1,
                          editor->MainTable->FieldByName("UF_EMPRESA")->AsString(), destino, nome);
  if (!recusa.isEmpty()) RecusaDetalhe(recusa, DBEdit2);
  i->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(nome);
}
