// One distribution row of an incoming invoice. Which commitments, cost objects and accounts
// it may take follows the chart of accounts, the clerk's employee record and the documents
// the invoice references; a note that is closed shows its rows read-only.
#include "U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include <Buttons.h>
#include <Dialogs.h>
#include <Graphics.h>

using nota_entrada::Consulta;
using nota_entrada::Usados;

namespace {

// The account suggested for a commitment: its own account, else the one the company gives
// it for the cost object, else the account of its number; the first row counts.
const char *const SugestaoConta =
    "SELECT CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO FROM KOVRA_FIS.CONTA_CONTABIL CC,\n"
    "  (SELECT 1 ORDEM, E.CODIGO_CONTA_CONTABIL CONTA FROM KOVRA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :EMPENHO\n"
    "   UNION ALL\n"
    "   SELECT 2, EC.CODIGO_CONTA_CONTABIL FROM KOVRA_GER.EMPENHO_CONTA EC\n"
    "    WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO = :OBJETO\n"
    "   UNION ALL\n"
    "   SELECT 3, C.CODIGO_CONTA_CONTABIL FROM KOVRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :EMPENHO) S\n"
    "WHERE CC.CODIGO_CONTA_CONTABIL = S.CONTA";

// Only the first letter counts, and in upper case: "F" and a longer text starting with F give the
// same result, while an empty situation counts as open.
bool Fechada(const QString &Situacao) {
  return Situacao.startsWith('C') || Situacao.startsWith('F') || Situacao.startsWith('R');
}

}  // namespace

// Builds the controls in code and binds them to the header's data sources. A lookup button writes
// the picked code into the row and then calls the exit handler of its box itself, so picked and
// typed codes pass the same check.
TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(TF_Nota_Entrada_Detalhe_Novo *Detalhe)
    : TF_DetailGrid2(Detalhe), detalhe(Detalhe) {
  SetName("F_Nota_Entrada_Detalhe_Custo_Novo");
  SetCaption("Detalhes Distribuição Financeira");
  SetBounds(0, 0, 560, 290);
  SetPosition(poScreenCenter);
  Q_ContaContabil = ConsultaNomeada(this, "Q_ContaContabil", nota_entrada::SqlContaContabil());
  // The ORDER BY is added here because SugereConta has to append a further AND to SugestaoConta
  // before it. The first row is then the preferred account: a commitment without its own account
  // gives no row for ORDEM 1, since null never joins, and the company's account at ORDEM 2 moves
  // to the front.
  Q_ConsultaConta = ConsultaNomeada(this, "Q_ConsultaConta", QString(SugestaoConta) + "\nORDER BY S.ORDEM");
  // Starts without a statement; SugereConta writes the text before each use, because it depends on
  // the documents referenced at that moment.
  Q_ConsultaContaReferenciada = ConsultaNomeada(this, "Q_ConsultaContaReferenciada", "");
  TDataSource *ds = Detalhe->DS_DistribuicaoCusto;

  pnValor = CreateControl<TPanel>(this, this, "pnValor");
  pnValor->SetBounds(0, 40, 560, 50);
  CriaRotulo(this, pnValor, "lblValor", "Valor", 8, 4, 60);
  DBEdit3 = CriaEditDados(this, pnValor, "DBEdit3", ds, "VALOR", 8, 20, 110);
  CriaRotulo(this, pnValor, "lblDistribuido", "Distribuído R$ ", 150, 24, 96);
  dbDistribuido = CriaTextoDados(this, pnValor, "dbDistribuido", Detalhe->DS_Total_Custo, "VALOR_DISTRIBUIDO", 246, 24, 90);
  CriaRotulo(this, pnValor, "lblADistribuir", "A Distribuir R$ ", 350, 24, 100);
  dbADistribuir = CriaTextoDados(this, pnValor, "dbADistribuir", Detalhe->DS_Total_Custo, "A_DISTRIBUIR", 450, 24, 90);
  dbADistribuir->Font()->SetColor(clRed);
  for (TDBText *t : {dbDistribuido, dbADistribuir}) t->SetAlignment(taRightJustify);

  gbDestino = CreateControl<TGroupBox>(this, this, "gbDestino");
  gbDestino->SetCaption("Destino");
  gbDestino->SetBounds(4, 94, 548, 130);
  // Lays out one row of the group and hands the edit, button and text back through the reference
  // parameters. The label is returned because FormShow renames lblEmpenho and hides lblConta. The
  // text shows a description field of the same record, which the exit handlers fill.
  auto linha = [&](const QString &rotulo, const QString &nomeRotulo, const char *campo, const char *descricao, int y,
                   const QString &nomeEdit, const QString &nomeBotao, TDBEdit *&edit, TSpeedButton *&botao, TDBText *&texto) {
    TLabel *l = CriaRotulo(this, gbDestino, nomeRotulo, rotulo, 8, y + 4, 90);
    edit = CriaEditDados(this, gbDestino, nomeEdit, ds, campo, 100, y, 100);
    botao = CriaBotaoPesquisa(this, gbDestino, nomeBotao, 202, y);
    texto = CriaTextoDados(this, gbDestino, "db" + nomeEdit, ds, descricao, 236, y + 4, 300);
    return l;
  };
  lblEmpenho = linha("Empenho", "lblEmpenho", "CODIGO_EMPENHO", "DESCRICAO_EMPENHO", 20, "DBEdit2", "b_empenho", DBEdit2,
                     b_empenho, dbDescricaoEmpenho);
  linha("Objeto Custo", "lblObjetoCusto", "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO", 56, "DBEdit1", "b_objeto_custo",
        DBEdit1, b_objeto_custo, dbDescricaoObjetoCusto);
  lblConta = linha("Conta Contábil", "lblConta", "CONTA", "DESCRICAO_CONTA_CONTABIL", 92, "DBEdit4", "b_conta", DBEdit4,
                   b_conta, dbDescricaoConta);
  FirstTabField = DBEdit3;

  b_empenho->OnClick = [this](TComponent *) { b_empenhoClick(); };
  b_objeto_custo->OnClick = [this](TComponent *) { b_objeto_custoClick(); };
  b_conta->OnClick = [this](TComponent *) { b_contaClick(); };
  DBEdit2->OnEnter = [this](TComponent *) { DBEdit2Enter(); };
  DBEdit2->OnExit = [this](TComponent *) { DBEdit2Exit(); };
  DBEdit1->OnExit = [this](TComponent *) { DBEdit1Exit(); };
  DBEdit4->OnExit = [this](TComponent *) { DBEdit4Exit(); };
  // The handler outlives the loop variables, so it takes its own copy of the button pointer. F3
  // tests Enabled so that the key cannot open a lookup whose button is disabled.
  for (auto [e, b] : {std::pair{DBEdit2, b_empenho}, std::pair{DBEdit1, b_objeto_custo}, std::pair{DBEdit4, b_conta}})
    e->OnKeyDown = [b = b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
}

TField *TF_Nota_Entrada_Detalhe_Custo_Novo::Linha(const char *Campo) const {
  return detalhe->Q_DistribuicaoCusto->FieldByName(Campo);
}

TField *TF_Nota_Entrada_Detalhe_Custo_Novo::Nota(const char *Campo) const { return detalhe->MainTable->FieldByName(Campo); }

// Tested before the row is written to: a dataset that is only browsing refuses field values, so
// callers switch it to edit mode first and leave a row being inserted as it is.
bool TF_Nota_Entrada_Detalhe_Custo_Novo::Editando() const {
  const TDataSetState s = detalhe->Q_DistribuicaoCusto->State();
  return s == dsEdit || s == dsInsert;
}

int TF_Nota_Entrada_Detalhe_Custo_Novo::Referenciada() const { return detalhe->Referenciada(); }

// Reads the row at the moment of the call, so it must come after the fields or Q_ContaContabil
// have been brought up to date. CONTA is 0 while that query is closed. Callers add CODIGO or
// NUMERO themselves and pass the list through Usados together with the statement.
nota_entrada::Parametros TF_Nota_Entrada_Detalhe_Custo_Novo::Valores() const {
  return {{"EMPRESA", Nota("CODIGO_EMPRESA")->AsFloat()},
          {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
          {"EMPENHO", Linha("CODIGO_EMPENHO")->AsString().trimmed()},
          {"OBJETO", Linha("CODIGO_OBJETO_CUSTO")->AsFloat()},
          {"CONTA", Q_ContaContabil->Active() ? Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat() : 0}};
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow(TComponent *Sender) {
  // 1
  FirstTabField = DBEdit3;
  // Equal values mean "not changed", so the check that step 4 runs on a row in edit mode does not
  // rewrite CONTA.
  new_conta = old_conta = Linha("CODIGO_EMPENHO")->AsFloat();
  v_ConsultaConta = Q_ConsultaConta->SQL()->Text();
  const QString situacao = Nota("SITUACAO")->AsString();
  // 2
  if (!Fechada(situacao)) {
    HabilitaControles(pnValor, true);
    HabilitaControles(gbDestino, true);
  }
  // 3
  if (!vchecaFormShow) {
    // The focus moves while vchecaFormShow is still false, so an exit handler set off by the move
    // returns at once. The flag stays true afterwards, so a later show of the same form does not
    // place the focus here.
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    vchecaFormShow = true;
  }
  // 4
  TF_DetailGrid2::FormShow(Sender);
  // toInt gives 0 for an empty or non-numeric setting, which selects commitments rather than the
  // unified chart.
  plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
  if (detalhe->Q_DistribuicaoCusto->State() == dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(Linha("CODIGO_EMPENHO")->AsString());
  // 5
  lblEmpenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  // Under the unified chart the code typed in DBEdit2 is itself the account, and
  // verifica_conta_contabil copies it into CONTA, so the separate account line is hidden.
  for (TControl *c : std::initializer_list<TControl *>{lblConta, DBEdit4, b_conta, dbDescricaoConta})
    c->SetVisible(plano_contas_unificado != 1);
  // 6
  const bool fechada = situacao == "F";
  if (fechada) {
    HabilitaControles(pnValor, false);
    HabilitaControles(gbDestino, false);
  }
  B_Novo->SetEnabled(!fechada);
  B_Grava->SetEnabled(!fechada);
}

// Reloads the account for the given code and the note's company, then applies its rules to the
// row. Q_ContaContabil is left open on return because Valores and SqlObjetosCusto read from it.
void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(const QString &codigo_empenho) {
  // 1
  Q_ContaContabil->Close();
  Q_ContaContabil->ParamByName("codigo_empenho")->SetAsString(codigo_empenho.trimmed());
  Q_ContaContabil->ParamByName("codigo_empresa")->SetAsFloat(Nota("CODIGO_EMPRESA")->AsFloat());
  // Opened ahead of the test for a closed note, so the account is loaded for those readers even
  // when the row itself must stay untouched.
  Q_ContaContabil->Open();
  // 2
  if (Fechada(Nota("SITUACAO")->AsString())) return;
  // 3
  const bool mudou = detalhe->Q_DistribuicaoCusto->State() == dsInsert || new_conta != old_conta;
  // A row being inserted counts as changed. In edit mode, with 100 on entry and 200 typed,
  // old_conta is 100 and new_conta 200, so CONTA becomes "200"; typing 100 again leaves it alone.
  // The difference lasts until DBEdit2 is entered or the form is shown again, so calls from the
  // cost object box see it too.
  if (mudou) {
    if (!Editando()) detalhe->Q_DistribuicaoCusto->Edit();
    Linha("CONTA")->SetAsString(codigo_empenho.trimmed());
  }
  // 4-6
  nota_entrada::AplicaContaContabil(Q_ContaContabil, Linha("CODIGO_OBJETO_CUSTO"), Linha("DESCRICAO_OBJETO_CUSTO"), DBEdit1,
                                    b_objeto_custo, mudou);
}

// Keeps the code as it was before typing, for verifica_conta_contabil to compare with the
// new_conta that DBEdit2Exit sets.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter() { old_conta = Linha("CODIGO_EMPENHO")->AsFloat(); }

// Serves both the lookup and the exit check, so the two accept the same codes. The conditions are
// appended as AND lines, so the base statement has to end inside its WHERE clause and any ORDER BY
// must be added by the caller, last.
QString TF_Nota_Entrada_Detalhe_Custo_Novo::SqlEmpenhos(bool Codigo) const {
  const bool unificado = plano_contas_unificado != 0;
  QString sql = nota_entrada::SqlEmpenhos(unificado);
  if (unificado) sql += nota_entrada::ContasDaReferencia(Referenciada(), "CC.CODIGO_CONTA_CONTABIL", false, true);
  if (Codigo) sql += "\n  AND E.CODIGO_EMPENHO = :CODIGO";
  return sql;
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick() {
  // Focusing the box first lets DBEdit2Enter record the old code before the picked one replaces
  // it.
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  const QString sql = SqlEmpenhos(false) + "\nORDER BY 1";
  const QVariant codigo = nota_entrada::Pesquisa2(sql, Usados(sql, Valores()), 2);
  if (codigo.isNull()) return;
  if (!Editando()) detalhe->Q_DistribuicaoCusto->Edit();
  Linha("CODIGO_EMPENHO")->SetValue(codigo);
  // Called directly because the focus is still in the box, so no exit event has checked the picked
  // code yet.
  DBEdit2Exit();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::SugereConta() {
  const bool referenciados = detalhe->tbsDocumentosRelacionados->TabVisible() &&
                             detalhe->q_DocumentosRelacionados->Active() && !detalhe->q_DocumentosRelacionados->IsEmpty();
  TQuery *q = Q_ConsultaConta;
  // With referenced documents, only accounts their rule admits may be suggested. An empty rule
  // becomes "AND 1 = 0", which returns no row and so gives no suggestion instead of an
  // unrestricted one.
  if (referenciados) {
    const QString regra = nota_entrada::ContasDaReferencia(Referenciada(), "CC.CODIGO_CONTA_CONTABIL", false, true);
    q = Q_ConsultaContaReferenciada;
    q->SQL()->SetText(QString(SugestaoConta) + (regra.isEmpty() ? "\n  AND 1 = 0" : regra) + "\nORDER BY S.ORDEM");
  } else {
    q->SQL()->SetText(v_ConsultaConta);
  }
  q->Close();
  nota_entrada::Vincula(q, Usados(q->SQL()->Text(), Valores()));
  q->Open();
  // Without a suggestion, CONTA keeps what it had.
  if (q->IsEmpty()) return;
  if (!Editando()) detalhe->Q_DistribuicaoCusto->Edit();
  Linha("CONTA")->SetValue(q->FieldByName("CONTA")->Value());
  // Resolves the suggested number to its key and description. If the account is refused there,
  // Abort also ends the DBEdit2Exit that asked for the suggestion.
  DBEdit4Exit();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit() {
  const QString codigo = Linha("CODIGO_EMPENHO")->AsString().trimmed();
  if (!vchecaFormShow || codigo.isEmpty() || !DBEdit1->Enabled()) return;
  // 1, 2
  new_conta = codigo.toDouble();
  if (plano_contas_unificado == 1) verifica_conta_contabil(codigo);
  else if (plano_contas_unificado == 0) SugereConta();
  // 3
  nota_entrada::Parametros valores = Valores();
  valores.push_back({"CODIGO", codigo});
  const QString sql = SqlEmpenhos(true);
  auto e = Consulta(sql, Usados(sql, valores));
  if (e->IsEmpty()) {
    MessageDlg(plano_contas_unificado != 0
                   ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                     "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
                   : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                     "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
               mtWarning, {mbOK});
    // Abort raises a silent exception, so the row keeps the refused code while its description is
    // not updated, and the user is back in the box.
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    Abort();
  }
  // 4
  if (!Editando()) detalhe->Q_DistribuicaoCusto->Edit();
  // Relies on the description being the first column of the statement from SqlEmpenhos.
  Linha("DESCRICAO_EMPENHO")->SetValue(e->Fields(0)->Value());
}

// The account's flag is read only when the query is open and has a row. A POSSUI_OBJETO_CUSTO of 2
// passes true; 1, or no loaded account, passes false.
QString TF_Nota_Entrada_Detalhe_Custo_Novo::SqlObjetosCusto() const {
  return nota_entrada::SqlObjetosCusto(plano_contas_unificado,
                                       Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty() &&
                                           Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() > 1,
                                       false);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_objeto_custoClick() {
  // Refreshes the account first, since the list of cost objects is built from its flag and key.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Linha("CODIGO_EMPENHO")->AsString());
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // The wrapping SELECT hides inactive cost objects from the list. The exit check leaves that
  // filter out so that it can tell an inactive code from an unknown one.
  const QString sql = "SELECT \"Descrição\", \"Código\" FROM (" + SqlObjetosCusto() + ") X WHERE X.ATIVO = 1 ORDER BY 1";
  const QVariant codigo = nota_entrada::Pesquisa2(sql, Usados(sql, Valores()), 2);
  if (codigo.isNull()) return;
  if (!Editando()) detalhe->Q_DistribuicaoCusto->Edit();
  Linha("CODIGO_OBJETO_CUSTO")->SetValue(codigo);
  DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit() {
  if (!vchecaFormShow || Linha("CODIGO_OBJETO_CUSTO")->AsString().trimmed().isEmpty() || !DBEdit1->Enabled()) return;
  // 1
  if (plano_contas_unificado == 1) verifica_conta_contabil(Linha("CODIGO_EMPENHO")->AsString());
  // an account without cost centre has just taken the cost object away
  if (Linha("CODIGO_OBJETO_CUSTO")->AsString().trimmed().isEmpty()) return;
  // 2
  nota_entrada::Parametros valores = Valores();
  valores.push_back({"CODIGO", Linha("CODIGO_OBJETO_CUSTO")->AsFloat()});
  const QString sql = SqlObjetosCusto() + "\n  AND O.CODIGO_OBJETO_CUSTO = :CODIGO";
  auto o = Consulta(sql, Usados(sql, valores));
  // The empty result is tested first because ATIVO can only be read from a row. A code found with
  // ATIVO 0 gets the second message, and an active one leaves recusa null.
  const char *recusa = o->IsEmpty()                                   ? "Objeto Custo não cadastrado ou não permitido para o usuário!"
                       : o->FieldByName("ATIVO")->AsInteger() != 1 ? "Objeto de Custo não esta Ativo!!"
                                                                     : nullptr;
  if (recusa) {
    MessageDlg(recusa, mtWarning, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    Abort();
  }
  // 3
  if (!Editando()) detalhe->Q_DistribuicaoCusto->Edit();
  Linha("DESCRICAO_OBJETO_CUSTO")->SetValue(o->Fields(0)->Value());
  // 4
  if (plano_contas_unificado == 0) {
    Q_ConsultaConta->SQL()->SetText(v_ConsultaConta);
    Q_ConsultaConta->Close();
    nota_entrada::Vincula(Q_ConsultaConta, Usados(v_ConsultaConta, Valores()));
    Q_ConsultaConta->Open();
    if (Q_ConsultaConta->IsEmpty()) return;
    Linha("CONTA")->SetValue(Q_ConsultaConta->FieldByName("CONTA")->Value());
    DBEdit4Exit();
  }
}

// A null ATIVA counts as active, and accounts with child accounts are left out, so only the lowest
// level can be chosen. The text ends inside the WHERE clause, which lets DBEdit4Exit append its
// own AND.
QString TF_Nota_Entrada_Detalhe_Custo_Novo::SqlContas() const {
  return "SELECT CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO \"Descrição\",\n"
         "  CC.CODIGO_CONTA_CONTABIL\n"
         "FROM KOVRA_FIS.CONTA_CONTABIL CC WHERE NVL(CC.ATIVA, 1) = 1 AND " + QString(nota_entrada::ContaDaEmpresa) +
         "\n  AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0" +
         nota_entrada::ContasDaReferencia(Referenciada(), "CC.CODIGO_CONTA_CONTABIL", false, true);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_contaClick() {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  // The outer SELECT keeps the internal key out of the list, which is sorted by classification.
  // The picked value is the account number; DBEdit4Exit finds the key for it.
  const QString sql = "SELECT \"Conta\", \"Classificação\", \"Descrição\" FROM (" + SqlContas() + ") X ORDER BY 2";
  const QVariant conta = nota_entrada::Pesquisa2(sql, Usados(sql, Valores()), 1, 1, 3);
  if (conta.isNull()) return;
  if (!Editando()) detalhe->Q_DistribuicaoCusto->Edit();
  Linha("CONTA")->SetValue(conta);
  DBEdit4Exit();
}

// Turns the account number into the key and description the row also holds. It runs for typed,
// picked and suggested numbers alike, so a suggestion outside the rules of SqlContas is refused
// too.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit4Exit() {
  const QString conta = Linha("CONTA")->AsString().trimmed();
  if (!vchecaFormShow || conta.isEmpty()) return;
  nota_entrada::Parametros valores = Valores();
  valores.push_back({"NUMERO", conta});
  const QString sql = SqlContas() + "\n  AND CC.CONTA = :NUMERO";
  auto c = Consulta(sql, Usados(sql, valores));
  if (c->IsEmpty()) {
    MessageDlg("Conta contábil não cadastrada ou inativa!", mtWarning, {mbOK});
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    Abort();
  }
  if (!Editando()) detalhe->Q_DistribuicaoCusto->Edit();
  Linha("CODIGO_CONTA_CONTABIL")->SetValue(c->FieldByName("CODIGO_CONTA_CONTABIL")->Value());
  Linha("DESCRICAO_CONTA_CONTABIL")->SetValue(c->FieldByName("Descrição")->Value());
}
