// The title editor's header and "Documento" fields: lookups, exit checks, the bank and
// account rules with the correspondent substitution, the accounting rules, the values
// of a new title and the discount and local-company switches.
#include "U_Titulo_Receber_Novo_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"
#include "Recusa.h"
#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo.h"

namespace {

// DBEdit8Exit relies on the empty string to recognise a title without a collection type.
QString Codigo(TField *f) { return f->IsNull() ? QString() : f->AsString(); }

// The entity of a client or an agent must be active.
void VerificaEntidade(const QString &tabela, const QString &chave, const QString &codigo, const QString &papel) {
  // The entity is reached through the client or agent row, so one check serves both tables. A null
  // ID_ENTIDADE is passed on as 0.
  const QVariant entidade = RetornaCampo(tabela, "ID_ENTIDADE", chave, {}, codigo);
  if (RetornaEntidadeAtiva(entidade.toDouble()) == 0)
    Recusa("Atenção! Esse " + papel + " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError);
}

}  // namespace

// Builds a condition that accepts the company itself and any company it is registered under as a
// branch. If FILIAL lists 5 as a branch of 1, then EMPRESA = 5 matches rows of 5 and of 1. The
// column name goes straight into the SQL text, and the caller has to bind EMPRESA.
QString TF_Titulo_Receber_Novo_Detalhe::DaEmpresa(const QString &Coluna) {
  return QStringLiteral(
             "(%1 = :EMPRESA OR %1 IN (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = "
             ":EMPRESA))")
      .arg(Coluna);
}

QString TF_Titulo_Receber_Novo_Detalhe::SqlPesquisaContaContabil() const {
  // The code must stay in the second column: Pesquisa returns column 2 as the key, and the ORDER
  // BY at the end sorts by that same position.
  QString sql = "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
                "FROM KOVRA_GER.EMPENHO E JOIN KOVRA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
                "WHERE G.TIPO IN ('R', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
                "  AND UPPER(E.DESCRICAO) LIKE :WordSearch";
  // With the unified chart, the list offers only accounts without children that belong to the
  // company, the same conditions DBEdit3Exit checks on a typed code. This branch also brings the
  // EMPRESA parameter into the query; without it there is none to bind.
  if (plano_contas_unificado == 1)
    sql += "\n  AND E.CODIGO_EMPENHO IN (SELECT CC.CONTA FROM KOVRA_FIS.CONTA_CONTABIL CC WHERE " +
           DaEmpresa("CC.CODIGO_EMPRESA") + "\n    AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0)";
  return sql + "\nORDER BY 2";
}

// ---- lookups ------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::Pesquisa(TDBEdit *Edit) {
  // One routine serves the lookup buttons: the edit decides the query, the chosen key is written
  // to that edit's field, and the edit's own exit handler then fills in the descriptions and runs
  // the checks, just as for a typed code. An edit with no branch here does nothing.
  TQuery *t = MainTable;
  if (Edit->CanFocus()) Edit->SetFocus();
  // The account has its own path because the edit shows NUMERO_CONTA while the search returns
  // SEQUENCIAL_CONTA_CORRENTE, its fifth column. Number and name are then read back from the
  // chosen account.
  if (Edit == DBEdit17) {
    const QVariant conta = pesquisaContaCorrente(5);
    if (conta.isNull()) return;
    if (!Editando()) t->Edit();
    t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(conta);
    auto q = NovaConsulta("SELECT NUMERO_CONTA, NOME FROM KOVRA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :C");
    q->ParamByName("C")->SetAsFloat(conta.toDouble());
    q->Open();
    t->FieldByName("NUMERO_CONTA")->SetAsString(q->FieldByName("NUMERO_CONTA")->AsString());
    t->FieldByName("NOME_CONTA_CORRENTE")->SetAsString(q->FieldByName("NOME")->AsString());
    // Writing the number can raise DBEdit17Change, which sets this flag. Left set, DBEdit17Exit
    // would resolve the number again and, where several accounts share it, ask the user a second
    // time.
    PesquisarConta = false;
    return;
  }
  QString sql;
  // Position, counted from 1, of the key among the selected columns. The queries put the code
  // second, except the collection type query, which puts it first and sets this to 1.
  int resultado = 2;
  // Must agree with the SQL: true when the query has a :WordSearch parameter, false for the title
  // type and currency lists, which have none.
  bool palavra = true;
  const double empresa = t->FieldByName("CODIGO_EMPRESA")->AsFloat();
  const QString entidades = "FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                            "WHERE UPPER(C.RAZAO_SOCIAL) LIKE :WordSearch";
  if (Edit == DBEdit2 || Edit == edtCedente) {
    sql = "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\"\n" + entidades;
  } else if (Edit == DBEdit14) {
    sql = "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\"\n" + entidades;
  } else if (Edit == DBEdit16) {
    sql = "SELECT R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\"\n"
          "FROM KOVRA_FIN.REPRESENTANTE R WHERE UPPER(R.RAZAO_SOCIAL) LIKE :WordSearch";
    // The CLIENTE parameter exists only when this setting adds the condition; it limits the agents
    // to those linked to the title's client.
    if (RetornaConfiguracao("FILTRA_AGENTE_TITULO_RECEBER").toInt() == 1)
      sql += "\n  AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE FROM KOVRA_FIN.CLIENTE_REPRESENTANTE CR\n"
             "    WHERE CR.CODIGO_CLIENTE = :CLIENTE)";
  } else if (Edit == DBEdit3) {
    sql = SqlPesquisaContaContabil();
  } else if (Edit == DBEdit15) {
    QString filtro;
    if (plano_contas_unificado == 1) {
      // Reloads Q_ContaContabil for the title's current account, so the filter below cannot be
      // built from an account looked up earlier. It also fills or clears the cost object and locks
      // or unlocks its edit.
      verifica_conta_contabil(t->FieldByName("CODIGO_EMPENHO")->Value());
      // The code goes through qint64 because QString::number on a double keeps six significant
      // digits: 1234567 would enter the SQL as 1.23457e+06.
      if (Q_ContaContabil->Active() && Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() > 1)
        filtro = "\n  AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
                 "    WHERE X.CODIGO_CONTA_CONTABIL = " +
                 QString::number(qint64(Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat())) + ")";
    }
    QVariant escolhido;
    F_PesquisaGlobal5->Open("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
                            "FROM KOVRA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1" + filtro,
                            2, escolhido, {}, pgWordSearch);
    // This lookup uses the other search dialog, which takes the SQL as an argument, so it writes
    // its result and calls its exit handler here instead of falling through to the common end.
    if (escolhido.isNull()) return;
    if (!Editando()) t->Edit();
    t->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(escolhido);
    return DBEdit15Exit(Edit);
  } else if (Edit == DBEdit8) {
    sql = "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIN.ESPECIE_COBRANCA\n"
          "WHERE UPPER(DESCRICAO) LIKE :WordSearch";
    resultado = 1;
  } else if (Edit == DBEdit27) {
    sql = "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KOVRA_FIN.BANCO WHERE UPPER(NOME) LIKE :WordSearch";
  } else if (Edit == DBEdit30 || Edit == DBEdit11) {
    sql = "SELECT RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\" FROM KOVRA_FIS.EMPRESA\n"
          "WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 AND UPPER(RAZAO_SOCIAL) LIKE :WordSearch";
  } else if (Edit == DBEdit12) {
    sql = "SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM KOVRA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO";
    palavra = false;
  } else if (Edit == DBEdit13) {
    sql = "SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM KOVRA_FIN.INDICE";
    palavra = false;
  } else {
    return;
  }
  F_PesquisaGlobal->Query->SQL()->SetText(sql);
  // FindParam gives null when the chosen SQL lacks the parameter, so both are bound only where a
  // branch put them in: EMPRESA by the account query, CLIENTE by the filtered agent query.
  if (TParam *p = F_PesquisaGlobal->Query->Params().FindParam("EMPRESA")) p->SetAsFloat(empresa);
  if (TParam *p = F_PesquisaGlobal->Query->Params().FindParam("CLIENTE"))
    p->SetAsFloat(t->FieldByName("CODIGO_CLIENTE")->AsFloat());
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  // A null result means nothing was chosen; leaving before Edit() keeps a browsing title out of
  // edit state.
  if (escolhido.isNull()) return;
  if (!Editando()) t->Edit();
  Edit->Field()->SetValue(escolhido);
  // A value set in code does not pass through the control's exit event, so the handler is called
  // by hand to bring descriptions and checks into line with the new key.
  if (Edit->OnExit) Edit->OnExit(Edit);
}

// ---- exits -----------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit(TComponent *) {
  TQuery *t = MainTable;
  // Exit events also fire while a title is merely browsed; writing fields then would fail, so the
  // handlers that write leave early unless the record is being edited.
  if (DBEdit2->Text().trimmed().isEmpty() || !Editando()) return;
  const QString cliente = Codigo(t->FieldByName("CODIGO_CLIENTE"));
  t->FieldByName("RAZAO_SOCIAL_CLIENTE")->SetValue(RetornaCampo("KOVRA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", {}, cliente));
  VerificaEntidade("KOVRA_FIN.CLIENTE", "CODIGO_CLIENTE", cliente, "Cliente");
  Label_CGC->SetCaption(RetornaCampo("KOVRA_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE", {}, cliente).toString());
  // A null code reads as 0, so a title without a drawer takes the client as its drawer. One
  // already filled in is kept, even when the client changes later.
  if (t->FieldByName("CODIGO_CEDENTE")->AsFloat() == 0) {
    t->FieldByName("CODIGO_CEDENTE")->SetAsString(cliente);
    // The code was set from here, not typed, so the drawer's name and active check have to be
    // triggered explicitly.
    edtCedenteExit(edtCedente);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::edtCedenteExit(TComponent *) {
  TQuery *t = MainTable;
  if (t->FieldByName("CODIGO_CEDENTE")->IsNull() || !Editando()) return;
  const QString cedente = Codigo(t->FieldByName("CODIGO_CEDENTE"));
  t->FieldByName("RAZAO_SOCIAL_CEDENTE")->SetValue(RetornaCampo("KOVRA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", {}, cedente));
  VerificaEntidade("KOVRA_FIN.CLIENTE", "CODIGO_CLIENTE", cedente, "Cedente");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  const QString emitente = Codigo(t->FieldByName("CODIGO_CLIENTE_EMITENTE"));
  const QVariant nome = RetornaCampo("KOVRA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", {}, emitente);
  // Written even when the lookup found nothing, so that clearing the code or typing an unknown one
  // also removes the previous issuer's name. The active check is skipped in that case, as there is
  // no entity to look at.
  t->FieldByName("EMITENTE")->SetValue(nome);
  if (!nome.isNull()) VerificaEntidade("KOVRA_FIN.CLIENTE", "CODIGO_CLIENTE", emitente, "Emitente");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  const QString agente = Codigo(t->FieldByName("CODIGO_REPRESENTANTE"));
  const QVariant nome = RetornaCampo("KOVRA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", {}, agente);
  // Same rule as for the issuer: a missing agent blanks the name and skips the active check.
  t->FieldByName("RAZAO_SOCIAL_REPRESENTANTE")->SetValue(nome);
  if (!nome.isNull()) VerificaEntidade("KOVRA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", agente, "Agente");
}

// Fills the account's description and then checks that it can be posted to. The unified chart has
// its own query with a company condition and returns before the plain check, so exactly one of the
// two sets of messages applies.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit(TComponent *) {
  TQuery *t = MainTable;
  if (DBEdit3->Text().trimmed().isEmpty() || !Editando()) return;
  const QString conta = t->FieldByName("CODIGO_EMPENHO")->AsString();
  t->FieldByName("DESCRICAO_EMPENHO")->SetValue(RetornaCampo("KOVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", {}, conta));
  if (plano_contas_unificado == 1) {
    // Has to follow a change of account: it decides whether the title's cost object is imposed,
    // free or not allowed for the new one.
    verifica_conta_contabil(conta);
    auto q = NovaConsulta("SELECT KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) POSSUI_FILHOS, E.ATIVO,\n"
                      "  E.TIPO_EMPENHO_FINANCEIRO\n"
                      "FROM KOVRA_GER.EMPENHO E JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
                      "WHERE E.CODIGO_EMPENHO = :CONTA AND " + DaEmpresa("CC.CODIGO_EMPRESA"));
    q->ParamByName("CONTA")->SetAsString(conta);
    q->ParamByName("EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
    q->Open();
    // An account with children is only a grouping level; postings go to the last level.
    if (q->FieldByName("POSSUI_FILHOS")->AsInteger() == 1)
      Recusa("Não pode haver lançamentos para conta " + conta + " porque ela não é do Ultimo Nível", mtWarning, DBEdit3);
    // An empty result means the account is not in the chart of the title's company. It gets the
    // same message as a deactivated one.
    if (q->IsEmpty() || q->FieldByName("ATIVO")->AsInteger() == 0) Recusa("Conta Contábil Desativada!!", mtWarning, DBEdit3);
    if (q->FieldByName("TIPO_EMPENHO_FINANCEIRO")->AsInteger() == 0)
      Recusa("Conta Contábil não ativada para Financeiro!!", mtWarning, DBEdit3);
    return;
  }
  // Without the unified chart the account does not depend on a company, so the code alone
  // identifies the row.
  auto q = NovaConsulta("SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM KOVRA_GER.EMPENHO WHERE CODIGO_EMPENHO = :CONTA");
  q->ParamByName("CONTA")->SetAsString(conta);
  q->Open();
  if (q->FieldByName("ATIVO")->AsInteger() == 0) Recusa("Empenho Desativado!!", mtWarning, DBEdit3);
  if (q->FieldByName("TIPO_EMPENHO_FINANCEIRO")->AsInteger() == 0)
    Recusa("Empenho não ativado para Financeiro!!", mtWarning, DBEdit3);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit(TComponent *) {
  TQuery *t = MainTable;
  if (DBEdit15->Text().trimmed().isEmpty() || !Editando()) return;
  const QString objeto = t->FieldByName("CODIGO_OBJETO_CUSTO")->AsString();
  t->FieldByName("DESCRICAO_OBJETO_CUSTO")
      ->SetValue(RetornaCampo("KOVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", {}, objeto));
  // A null lookup result converts to 0, so a code that does not exist is refused like a
  // deactivated one.
  if (RetornaCampo("KOVRA_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", {}, objeto).toInt() == 0)
    Recusa("Objeto de Custo Desativado!!", mtWarning, DBEdit15);
}

// Applies the account's cost object rule to the title. When both flags are 1, the account's single
// object is copied in and locked; with any other nonzero cost centre flag the user chooses; with a
// cost centre flag of 0 the title may have none. For example, flags 1 and 3 unlock the edit, while
// 0 and 3 clear and lock it.
void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(const QVariant &codigo_empenho) {
  TQuery *t = MainTable;
  Q_ContaContabil->Close();
  Q_ContaContabil->ParamByName("codigo_empenho")->SetAsString(codigo_empenho.toString());
  Q_ContaContabil->ParamByName("codigo_empresa")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_ContaContabil->Open();
  // The branches below write fields, so a browsing title is put into edit state first. Callers
  // must expect the state to have changed when this returns.
  if (t->State() == dsBrowse) t->Edit();
  const bool editando = Editando();
  if (Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 1 &&
      Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() == 1) {
    if (editando) {
      t->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
      t->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(Q_ContaContabil->FieldByName("DESCRICAO")->Value());
    }
    b_objeto_custo->SetEnabled(false);
    DBEdit15->SetReadOnly(true);
    return;
  }
  if (Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() != 0) {
    b_objeto_custo->SetEnabled(true);
    DBEdit15->SetReadOnly(false);
    return;
  }
  // Tested for null first so that a title that already has no cost object is not written to
  // needlessly.
  if (editando && !t->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull()) {
    t->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    t->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
  }
  b_objeto_custo->SetEnabled(false);
  DBEdit15->SetReadOnly(true);
}

// Chooses where bank, daily interest and fine come from. With item 0 selected, a collection type
// of kind CO dictates all three and locks the bank; with any other kind, or any other item, the
// user fills them in.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit(TComponent *Sender) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  const QString especie = Codigo(t->FieldByName("ID_ESPECIE_COBRANCA"));
  // A title without a collection type shows a fixed text instead of a looked-up name.
  t->FieldByName("DESCRICAO_ESPECIE_COBRANCA")
      ->SetValue(especie.isEmpty() ? QVariant("< Todos >")
                                   : RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", {}, especie));
  if (ZoruzoDBRadioGroup1->ItemIndex() != 0) {
    for (TWinControl *c : {DBEdit27, DBEdit_Mora, DBEdit_Multa}) {
      c->SetEnabled(true);
      Trava(c, false);
    }
    b_banco->SetEnabled(true);
  } else {
    auto q = NovaConsulta("SELECT TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM KOVRA_FIN.ESPECIE_COBRANCA\n"
                      "WHERE ID_ESPECIE_COBRANCA = :E");
    q->ParamByName("E")->SetAsFloat(t->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
    q->Open();
    // Must come before the bank is set: the old account belongs to the old bank, and DBEdit27Exit
    // below may put in the new bank's default account, which a later clearing would wipe.
    LimpaContaCorrente();
    if (q->FieldByName("TIPO")->AsString() != "CO") {
      DBEdit27->SetEnabled(true);
      Trava(DBEdit27, false);
      b_banco->SetEnabled(true);
      // Zero stands for "no imposed rate"; DBEdit_ValorExit then leaves both amounts alone and
      // their edits open.
      mora = multa = 0;
      for (TWinControl *c : {DBEdit_Mora, DBEdit_Multa}) {
        c->SetEnabled(true);
        Trava(c, false);
      }
    } else {
      t->FieldByName("CODIGO_BANCO")->SetValue(q->FieldByName("CODIGO_BANCO")->Value());
      // Exit runs before Enter on purpose. Going from bank 10 to 20, Exit sees 20 against the
      // remembered 10 and fetches the default account; Enter then remembers 20. The other way
      // round, both values would be 20 and the account would stay empty.
      DBEdit27Exit(DBEdit27);
      DBEdit27Enter(DBEdit27);
      DBEdit27->SetEnabled(false);
      DBEdit27->SetColor(clBtnFace);
      b_banco->SetEnabled(false);
      // Only the rates are kept here. The title's amounts are worked out from them when the value
      // edit is left, in DBEdit_ValorExit.
      mora = q->FieldByName("PERCENTUAL_MORA_DIARIA")->AsFloat();
      multa = q->FieldByName("MULTA")->AsFloat();
    }
  }
  PageControl1Change(Sender);
}

// Remembers the bank on arrival so that DBEdit27Exit can tell a real change from simply passing
// through the field.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter(TComponent *) {
  OldCodBanco = MainTable->FieldByName("CODIGO_BANCO")->AsFloat();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit(TComponent *) {
  TQuery *t = MainTable;
  NewCodBanco = t->FieldByName("CODIGO_BANCO")->AsFloat();
  if (!Editando() || t->FieldByName("CODIGO_BANCO")->IsNull()) return;
  t->FieldByName("NOME_BANCO")->SetValue(
      RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, t->FieldByName("CODIGO_BANCO")->AsString()));
  // The default account is suggested only when the setting asks for it and the bank has changed;
  // otherwise leaving the field would overwrite an account the user had picked.
  if (RetornaConfiguracao("conta_corrente_titulo_receber").toInt() != 1 || NewCodBanco == OldCodBanco) return;
  double conta = 0;
  QString numero, nome;
  // A bank without a usable default account leaves the title's account fields as they are.
  if (!ContaPadraoDoBanco(NewCodBanco, t->FieldByName("CODIGO_EMPRESA")->AsFloat(), conta, numero, nome)) return;
  t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(conta);
  t->FieldByName("NUMERO_CONTA")->SetAsString(numero);
  t->FieldByName("NOME_CONTA_CORRENTE")->SetAsString(nome);
}

// Finds the account set as default on the bank's own record. The three output arguments are
// written only when the result is true, so a caller must not read them after false.
bool TF_Titulo_Receber_Novo_Detalhe::ContaPadraoDoBanco(double Banco, double Empresa, double &Conta, QString &Numero,
                                                        QString &Nome) {
  QString sql = "SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME FROM KOVRA_FIN.BANCO B\n"
                "  JOIN KOVRA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
                "WHERE B.CODIGO_BANCO = :BANCO";
  // The condition and its EMPRESA parameter go together: the same test decides the binding below,
  // because a parameter that is not in the SQL cannot be bound.
  if (nUtilizaEmpresaLocal == 1) sql += " AND " + DaEmpresa("CC.CODIGO_EMPRESA");
  auto q = NovaConsulta(sql);
  q->ParamByName("BANCO")->SetAsFloat(Banco);
  if (nUtilizaEmpresaLocal == 1) q->ParamByName("EMPRESA")->SetAsFloat(Empresa);
  q->Open();
  // An account without a number counts as no default, since the number is what the title shows.
  if (q->IsEmpty() || q->FieldByName("NUMERO_CONTA")->IsNull()) return false;
  Conta = q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
  Numero = q->FieldByName("NUMERO_CONTA")->AsString();
  Nome = q->FieldByName("NOME")->AsString();
  return true;
}

// Marks the number as changed since it was last resolved. DBEdit17Exit uses up the mark, so
// leaving the field untouched runs no query.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change(TComponent *) {
  if (Editando()) PesquisarConta = true;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit(TComponent *) {
  if (!PesquisarConta) return;
  // Cleared before any work, so that another exit event raised while the message or the search is
  // open returns at once.
  PesquisarConta = false;
  TQuery *t = MainTable;
  if (!Editando()) return;
  try {
    const QString numero = t->FieldByName("NUMERO_CONTA")->AsString();
    // An emptied number takes the hidden key and the name with it; otherwise the title would keep
    // pointing at an account that is no longer shown.
    if (numero.isEmpty()) {
      t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Clear();
      t->FieldByName("NOME_CONTA_CORRENTE")->Clear();
      return;
    }
    const auto contas = ContasDoNumero(t->FieldByName("CODIGO_BANCO")->AsFloat(), numero,
                                       t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat());
    // No match clears key and name but keeps the typed number; one match is taken without asking;
    // from two on, the number is ambiguous and the user has to choose.
    if (contas.size() < 2) {
      t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(contas.isEmpty() ? QVariant() : QVariant(contas.first().first));
      t->FieldByName("NOME_CONTA_CORRENTE")->SetValue(contas.isEmpty() ? QVariant() : QVariant(contas.first().second));
      return;
    }
    MessageDlg("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a "
               "seguir!",
               mtWarning, {mbOK});
    const QVariant escolhida = pesquisaContaCorrente(5);
    t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(escolhida);
    // Leaving the search without a choice empties the number too, because it cannot say which of
    // the accounts was meant.
    if (escolhida.isNull()) {
      t->FieldByName("NUMERO_CONTA")->Clear();
      t->FieldByName("NOME_CONTA_CORRENTE")->Clear();
    } else {
      t->FieldByName("NOME_CONTA_CORRENTE")->SetValue(
          RetornaCampo("KOVRA_FIN.CONTA_CORRENTE", "NOME", "SEQUENCIAL_CONTA_CORRENTE", {}, escolhida.toString()));
    }
  } catch (const EAbort &) {
    // An abort goes on to the caller unchanged; only a database failure is absorbed here.
    throw;
  } catch (const EDatabaseError &) {
    // After a failed lookup the title is left with no account at all, not with a number whose key
    // was never resolved.
    LimpaContaCorrente();
  }
}

// Lists the key and name of each account with this number at the bank. The bank is known only
// through the agency, so two agencies of one bank can hold the same number, which is why a list is
// returned and not a single account.
QList<QPair<double, QString>> TF_Titulo_Receber_Novo_Detalhe::ContasDoNumero(double Banco, const QString &Numero,
                                                                              double EmpresaLocal) {
  QString sql = "SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NOME FROM KOVRA_FIN.CONTA_CORRENTE CC\n"
                "  JOIN KOVRA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
                "WHERE A.CODIGO_BANCO = :BANCO AND CC.NUMERO_CONTA = :NUMERO";
  if (nUtilizaEmpresaLocal == 1) sql += " AND " + DaEmpresa("CC.CODIGO_EMPRESA");
  auto q = NovaConsulta(sql);
  q->ParamByName("BANCO")->SetAsFloat(Banco);
  q->ParamByName("NUMERO")->SetAsString(Numero);
  if (nUtilizaEmpresaLocal == 1) q->ParamByName("EMPRESA")->SetAsFloat(EmpresaLocal);
  q->Open();
  QList<QPair<double, QString>> contas;
  for (q->First(); !q->Eof(); q->Next())
    contas << qMakePair(q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat(), q->FieldByName("NOME")->AsString());
  return contas;
}

// Supplies the open title's bank and local company to the overload below, which does not read the
// title and so also works with values from elsewhere.
QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno) {
  return pesquisaContaCorrente(colunaRetorno, MainTable->FieldByName("CODIGO_BANCO")->AsFloat(),
                               MainTable->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat());
}

// colunaRetorno counts the selected columns from 1; callers pass 5 for the account's key. Moving
// or adding a column before it changes what they receive. A null result means nothing was chosen.
QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno, double Banco, double EmpresaLocal) {
  QString sql = "SELECT CC.NUMERO_CONTA \"Conta\", CC.NOME \"Nome\", B.NOME \"Banco\", A.NUMERO_AGENCIA \"Agência\",\n"
                "  CC.SEQUENCIAL_CONTA_CORRENTE \"ID\"\n"
                "FROM KOVRA_FIN.CONTA_CORRENTE CC JOIN KOVRA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
                "  JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
                "WHERE A.CODIGO_BANCO = :BANCO AND UPPER(CC.NOME) LIKE :WordSearch";
  if (nUtilizaEmpresaLocal == 1) sql += " AND " + DaEmpresa("CC.CODIGO_EMPRESA");
  F_PesquisaGlobal->Query->SQL()->SetText(sql);
  F_PesquisaGlobal->Query->ParamByName("BANCO")->SetAsFloat(Banco);
  if (nUtilizaEmpresaLocal == 1) F_PesquisaGlobal->Query->ParamByName("EMPRESA")->SetAsFloat(EmpresaLocal);
  F_PesquisaGlobal->ResultField = colunaRetorno;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  return escolhido;
}

// Writes only the account's name, so the title must be in edit or insert state. The joins are
// inner ones: an account without an agency or bank counts as not found, and the name in the title
// then stays as it was.
bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(double SEQUENCIAL_CONTA_CORRENTE) {
  auto q = NovaConsulta("SELECT CC.NOME FROM KOVRA_FIN.CONTA_CORRENTE CC\n"
                    "  JOIN KOVRA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
                    "  JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
                    "WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :C");
  q->ParamByName("C")->SetAsFloat(SEQUENCIAL_CONTA_CORRENTE);
  q->Open();
  if (q->IsEmpty()) return false;
  MainTable->FieldByName("NOME_CONTA_CORRENTE")->SetValue(q->FieldByName("NOME")->Value());
  return true;
}

// Key, number and name are cleared together so that none of them is left describing a different
// account. The title must be in edit or insert state.
void TF_Titulo_Receber_Novo_Detalhe::LimpaContaCorrente() {
  for (const char *c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"}) MainTable->FieldByName(c)->Clear();
}

// Checks that the chosen account exists at the title's bank and, for a correspondent bank, swaps
// in the correspondent's account. The pair of bank and account that last passed is remembered in
// old_banco and old_conta, so an unchanged title is not checked again. A refusal shows a message
// and aborts.
void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
  TQuery *t = MainTable;
  new_banco = t->FieldByName("CODIGO_BANCO")->AsFloat();
  new_conta = t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
  // The destructor remembers the pair on the way out, but only if ok was set; after a refusal the
  // old pair stays, so the next call checks again. It reads the fields anew instead of using
  // new_banco and new_conta because the substitution may have replaced them: typed 20 and 7 may
  // have become 10 and 3, and 10 and 3 must be remembered.
  struct Lembra {
    TF_Titulo_Receber_Novo_Detalhe *d;
    bool ok = false;
    ~Lembra() {
      if (!ok) return;
      d->old_banco = d->MainTable->FieldByName("CODIGO_BANCO")->AsFloat();
      d->old_conta = d->MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
    }
  } lembra{this};
  // A title with a settlement date is accepted as it stands, and its account is neither checked
  // nor substituted.
  if (!t->FieldByName("DATA_BAIXA")->IsNull()) {
    lembra.ok = true;
    return;
  }
  // Never returns, since Abort throws; the code after each call can count on the condition being
  // met. The typed number stays visible for correction, and PesquisarConta makes the next exit
  // from the field resolve it again.
  auto recusa = [&](const QString &mensagem) {
    PesquisarConta = true;
    MessageDlg(mensagem, mtError, {mbOK});
    t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Clear();
    t->FieldByName("NOME_CONTA_CORRENTE")->Clear();
    if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
    Abort();
  };
  const bool comNumero = !t->FieldByName("NUMERO_CONTA")->AsString().isEmpty();
  if (comNumero && (old_conta != new_conta || old_banco != new_banco)) {
    // Filtering by account and bank together makes an empty result cover both an unknown account
    // and one of another bank. The correspondent is joined with LEFT JOIN so that an account
    // without one still returns its row.
    auto q = NovaConsulta(
        "SELECT CC.NOME, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, A.CODIGO_BANCO, B.BANCO_CORRESPONDENTE,\n"
        "  CC.SEQ_CONTA_CORRESPONDENTE, CR.NUMERO_CONTA NUMERO_CORRESPONDENTE, CR.NOME NOME_CORRESPONDENTE,\n"
        "  AR.CODIGO_BANCO BANCO_DA_CORRESPONDENTE, CC.CODIGO_EMPRESA\n"
        "FROM KOVRA_FIN.CONTA_CORRENTE CC JOIN KOVRA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        "  JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CR ON CR.SEQUENCIAL_CONTA_CORRENTE = CC.SEQ_CONTA_CORRESPONDENTE\n"
        "  LEFT JOIN KOVRA_FIN.AGENCIA AR ON AR.SEQUENCIAL_AGENCIA = CR.SEQUENCIAL_AGENCIA\n"
        "WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND A.CODIGO_BANCO = :BANCO");
    q->ParamByName("CONTA")->SetAsFloat(new_conta);
    q->ParamByName("BANCO")->SetAsFloat(new_banco);
    q->Open();
    if (q->IsEmpty()) recusa("Conta corrente inválida ou não pertence ao banco informado!");
    if (nUtilizaEmpresaLocal == 1 &&
        q->FieldByName("CODIGO_EMPRESA")->AsFloat() != t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat())
      recusa("A Conta Corrente informada pertence a outra empresa. Por favor verifique!");
    t->FieldByName("NOME_CONTA_CORRENTE")->SetValue(q->FieldByName("NOME")->Value());
    const double correspondente = q->FieldByName("SEQ_CONTA_CORRESPONDENTE")->AsFloat();
    // Both conditions are needed: the bank must be flagged as working through a correspondent, and
    // the account must name one. A null key reads as 0 and means none.
    if (q->FieldByName("BANCO_CORRESPONDENTE")->AsInteger() == 1 && correspondente != 0) {
      // The title moves to the correspondent's account and keeps the typed one beside it.
      t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(correspondente);
      t->FieldByName("CODIGO_BANCO")->SetValue(q->FieldByName("BANCO_DA_CORRESPONDENTE")->Value());
      t->FieldByName("NUMERO_CONTA")->SetValue(q->FieldByName("NUMERO_CORRESPONDENTE")->Value());
      t->FieldByName("NOME_CONTA_CORRENTE")->SetValue(q->FieldByName("NOME_CORRESPONDENTE")->Value());
      t->FieldByName("NOME_BANCO")->SetValue(
          RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, q->FieldByName("BANCO_DA_CORRESPONDENTE")->AsString()));
      // On the title these fields hold the account that was typed, not the correspondent's. If
      // account 7 of bank 20 points to account 3 of bank 10, the title ends with account 3 and
      // bank 10 in its main fields, and with 7 and 20 in SEQ_CONTA_CORRESPONDENTE and
      // BANCO_CORRESPONDENTE.
      t->FieldByName("BANCO_CORRESPONDENTE")->SetValue(q->FieldByName("CODIGO_BANCO")->Value());
      t->FieldByName("NOME_BANCO_CORRESPONDENTE")
          ->SetValue(RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, q->FieldByName("CODIGO_BANCO")->AsString()));
      t->FieldByName("SEQ_CONTA_CORRESPONDENTE")->SetValue(q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value());
      t->FieldByName("NUMERO_CONTA_CORRES")->SetValue(q->FieldByName("NUMERO_CONTA")->Value());
      t->FieldByName("NOME_CONTA_CORRES")->SetValue(q->FieldByName("NOME")->Value());
    } else {
      // An ordinary account must not keep the correspondent keys left by an earlier substitution.
      t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value());
      t->FieldByName("SEQ_CONTA_CORRESPONDENTE")->Clear();
      t->FieldByName("BANCO_CORRESPONDENTE")->Clear();
    }
  } else if (old_conta != new_conta && !t->FieldByName("BANCO_CORRESPONDENTE")->IsNull()) {
    if (RetornaCampo("KOVRA_FIN.CONTA_CORRENTE", "ATIVA", "SEQUENCIAL_CONTA_CORRENTE", {}, QString::number(qint64(new_conta)))
            .toString() == "S") {
      PesquisarConta = true;
      t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Clear();
      MessageDlg("Número da conta inválido! Verifique!", mtWarning, {mbOK});
      if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
      Abort();
    }
  }
  // Without a number the whole group goes, correspondent fields included, so that no hidden key
  // outlives the number the user removed.
  if (!comNumero)
    for (const char *c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE", "NOME_CONTA_CORRES",
                          "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
      t->FieldByName(c)->Clear();
  lembra.ok = true;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit(TComponent *) {
  TQuery *t = MainTable;
  if (t->State() == dsEdit)
    t->FieldByName("RAZAO_SOCIAL_EMPRESA")->SetValue(
        RetornaCampo("KOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, t->FieldByName("CODIGO_EMPRESA")->AsString()));
  // The parameters belong to the company, so they are reloaded on each exit, also while the title
  // is only browsed.
  Q_Parametro->Close();
  Q_Parametro->ParamByName("CODIGO_EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Parametro->Open();
  // Only ever turns the cost object controls on; a company without the requirement leaves their
  // visibility as it finds it.
  if (Q_Parametro->FieldByName("OBRIGATORIO_OBJETO_CUSTO")->AsInteger() == 1)
    for (TControl *c : std::initializer_list<TControl *>{DBEdit15, Label_ObjetoCusto, b_objeto_custo, DBText_ObjetoCusto})
      c->SetVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  t->FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM")->SetValue(RetornaCampo(
      "KOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsString()));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  t->FieldByName("DESCRICAO_ESPECIE_TITULO")->SetValue(
      RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", {}, t->FieldByName("CODIGO_ESPECIE")->AsString()));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit(TComponent *) {
  TQuery *t = MainTable;
  const double nacional = RetornaConfiguracao("MOEDA_NACIONAL").toDouble();
  // The null test matters: a null currency reads as 0, which differs from the national code and
  // would otherwise pass for a foreign one.
  const bool estrangeira = !t->FieldByName("CODIGO_INDICE")->IsNull() && t->FieldByName("CODIGO_INDICE")->AsFloat() != nacional;
  Label_CifraNacional1->SetVisible(estrangeira);
  if (Editando()) {
    t->FieldByName("DESCRICAO_INDICE")->SetValue(
        RetornaCampo("KOVRA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", {}, t->FieldByName("CODIGO_INDICE")->AsString()));
    if (estrangeira) {
      // The text is put together by the database, so it uses the server's date and the session's
      // decimal sign: a rate of 5.1234 reads 5,12340 where that sign is a comma. The mask has room
      // for four digits before it.
      auto q = NovaConsulta("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') || ' - R$ ' ||\n"
                        "  TO_CHAR(KOVRA_FIN.VALOR_INDICE(:INDICE, TRUNC(SYSDATE)), 'FM9999D00000') TEXTO FROM DUAL");
      q->ParamByName("INDICE")->SetAsFloat(t->FieldByName("CODIGO_INDICE")->AsFloat());
      q->Open();
      t->FieldByName("COTACAO_DIA")->SetValue(q->FieldByName("TEXTO")->Value());
    }
    Panel_CotacaoDia->SetVisible(estrangeira);
  }
  // The other amounts take over the format of VALOR so that they show the same decimals. This also
  // runs while browsing.
  const QString formato = t->FieldByName("VALOR")->DisplayFormat();
  for (const char *c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
    t->FieldByName(c)->SetDisplayFormat(formato);
}

double TF_Titulo_Receber_Novo_Detalhe::RetornaValorIndice(double indice) {
  auto q = NovaConsulta("SELECT KOVRA_FIN.VALOR_INDICE(:INDICE, :DATA) VALOR FROM DUAL");
  q->ParamByName("INDICE")->SetAsFloat(indice);
  // The rate is taken for the server's date, so a wrong workstation clock cannot change a
  // conversion.
  q->ParamByName("DATA")->SetAsDate(DateTimeToQDateTime(RetornaDataHoraServidor()).date());
  q->Open();
  // A missing rate counts as 1, so the amount passes through unconverted: 100 stays 100.
  return q->IsEmpty() || q->FieldByName("VALOR")->IsNull() ? 1 : q->FieldByName("VALOR")->AsFloat();
}

QString TF_Titulo_Receber_Novo_Detalhe::RetornaCifraMoeda(double codigo) {
  return RetornaCampo("KOVRA_FIN.INDICE", "CIFRA", "CODIGO_INDICE", {}, QString::number(qint64(codigo))).toString();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ValorExit(TComponent *) {
  TQuery *t = MainTable;
  const double indice = t->FieldByName("CODIGO_INDICE")->AsFloat();
  // The converted amounts are worked out only for a new title. On an existing one, leaving the
  // value edit keeps what is stored.
  if (t->State() == dsInsert) {
    Q_Cotacao->Close();
    Q_Cotacao->ParamByName("ORIGEM")->SetAsString(t->FieldByName("ORIGEM")->AsString());
    Q_Cotacao->ParamByName("VALOR_CAMBIO_FATURAMENTO")->SetValue(t->FieldByName("VALOR_CAMBIO_FATURAMENTO")->Value());
    Q_Cotacao->ParamByName("CODIGO_INDICE")->SetAsFloat(indice);
    // A title without an issue date yet is quoted as of today.
    const QDate emissao = t->FieldByName("DATA_EMISSAO")->IsNull() ? CurrentDate() : t->FieldByName("DATA_EMISSAO")->AsDateTime().date();
    Q_Cotacao->ParamByName("HOJE")->SetAsDate(emissao);
    Q_Cotacao->ParamByName("ONTEM")->SetAsDate(DateTimeToQDateTime(RetornaDataHoraServidor()).date().addDays(-1));
    Q_Cotacao->Open();
    const double taxa = RetornaValorIndice(indice), valor = t->FieldByName("VALOR")->AsFloat();
    // With a value of 100 and a rate of 5, VALOR_ABERTO becomes 500 and VALOR_TOTAL_CONVERTIDO
    // keeps the typed 100. Index 1 skips these two fields, while the converted and updated values
    // below are set for any index, here 500 each.
    if (indice != 1) {
      t->FieldByName("VALOR_ABERTO")->SetAsFloat(valor * taxa);
      t->FieldByName("VALOR_TOTAL_CONVERTIDO")->SetAsFloat(valor);
    }
    t->FieldByName("VALOR_CONVERTIDO")->SetAsFloat(valor * taxa);
    t->FieldByName("VALOR_ATUALIZADO")->SetAsFloat(valor * taxa);
    t->FieldByName("VALOR_CAMBIO")->SetValue(Q_Cotacao->FieldByName("VALOR_CAMBIO")->Value());
    t->FieldByName("COTACAO_HOJE")->SetValue(Q_Cotacao->FieldByName("COTACAO_HOJE")->Value());
  }
  const bool estrangeira = indice != RetornaConfiguracao("MOEDA_NACIONAL").toDouble() && !t->FieldByName("CODIGO_INDICE")->IsNull();
  ExibePaineisMoeda(estrangeira);
  if (estrangeira) Label_MoedaEstrangeira->SetCaption(RetornaCifraMoeda(indice));
  // mora and multa come from the collection type through DBEdit8Exit and apply only to item 0. The
  // currency panels above are refreshed in any case, even while browsing.
  if (ZoruzoDBRadioGroup1->ItemIndex() != 0 || !Editando()) return;
  const QString metodoMora = RetornaConfiguracao("CALCULO_MORA").toString().toUpper();
  const QString metodoMulta = RetornaConfiguracao("CALCULO_MULTA").toString().toUpper();
  const double valor = t->FieldByName("VALOR")->AsFloat();
  // The rate normally becomes an amount per day: 2000 at 0.1 gives 2000 * 0.1 / 100 = 2. Under
  // METODO_C the configured 0.1 is stored as it is. An imposed rate locks the edit; a rate of zero
  // leaves it to the user.
  if (mora != 0) {
    t->FieldByName("MORA_DIARIA")->SetAsFloat(metodoMora != "METODO_C" ? valor * mora / 100 : mora);
    DBEdit_Mora->SetEnabled(false);
    DBEdit_Mora->SetColor(clBtnFace);
  } else {
    DBEdit_Mora->SetEnabled(true);
    DBEdit_Mora->SetColor(clWindow);
  }
  // The fine works the opposite way to the interest: normally a configured 2 is stored as 2, and
  // only METODO_C turns it into an amount, 40 on a value of 2000.
  if (multa != 0) {
    t->FieldByName("MULTA")->SetAsFloat(metodoMulta != "METODO_C" ? multa : valor * multa / 100);
    DBEdit_Multa->SetEnabled(false);
    DBEdit_Multa->SetColor(clBtnFace);
  } else {
    DBEdit_Multa->SetEnabled(true);
    DBEdit_Multa->SetColor(clWindow);
  }
}

// Opens the discount date as soon as the user enters the discount. On exit, AjustaDataDesconto
// closes it again if no discount was given.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_DescontoEnter(TComponent *) {
  DBDate_Desconto->SetReadOnly(false);
  DBDate_Desconto->SetColor(clWindow);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_DescontoExit(TComponent *) {
  // An empty discount is stored as 0, so later arithmetic does not meet a null.
  if (Editando() && MainTable->FieldByName("DESCONTO")->IsNull()) MainTable->FieldByName("DESCONTO")->SetAsFloat(0);
  AjustaDataDesconto();
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaDataDesconto() {
  const bool habilitado = DBEdit_Desconto->Enabled();
  TField *d = MainTable->FieldByName("DESCONTO");
  // A discount other than zero needs its date, so the date stays as it is and open for editing.
  if (habilitado && !d->IsNull() && d->AsFloat() != 0) return;
  // The stored date is dropped only when the discount edit is enabled and the title is being
  // edited. With a disabled discount the date is locked but keeps its value.
  if (habilitado && Editando()) MainTable->FieldByName("DATA_DESCONTO")->Clear();
  DBDate_Desconto->SetReadOnly(true);
  DBDate_Desconto->SetColor(clMenu);
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto(bool Habilita) {
  // Sets only the enabled state and the colour. Whether the date accepts typing also depends on
  // its read-only flag, which DBEdit_DescontoEnter and AjustaDataDesconto control.
  for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit_Desconto, DBDate_Desconto}) {
    c->SetEnabled(Habilita);
    c->SetColor(Habilita ? clWindow : clMenu);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaEmpresaLocal(bool Habilita) {
  // Edit and lookup button change together; otherwise the company could still be changed through
  // the search while the edit is locked.
  DBEdit11->SetEnabled(Habilita);
  DBEdit11->SetColor(Habilita ? clWindow : clMenu);
  b_Local->SetEnabled(Habilita);
}

void TF_Titulo_Receber_Novo_Detalhe::ZoruzoDBDateTimeEdit3Exit(TComponent *) {
  TQuery *t = MainTable;
  // The original due date is copied only for a new title or after instalments were generated. On
  // other titles the current due date may have been moved on purpose and must not be reset.
  if (t->State() != dsInsert && !gerou_parcela) return;
  if (!Editando()) return;
  // Moving the focus leaves this edit again: the second exit has nothing to do.
  static bool saindo = false;
  if (saindo) return;
  saindo = true;
  // Resets the flag even when a statement below throws. The flag is static and so shared by all
  // instances; left set, it would switch this handler off until the program ends.
  struct Fim {
    ~Fim() { saindo = false; }
  } fim;
  t->FieldByName("DATA_VENCIMENTO")->SetValue(t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value());
  ZoruzoDBDateTimeEdit2->SetEnabled(false);
  if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
}

// Sets up the client, issuer, bank and account controls for the selected item. It first opens the
// controls common to all items, which undoes locks left by the previous choice, and then settles
// the issuer.
void TF_Titulo_Receber_Novo_Detalhe::ZoruzoDBRadioGroup1Change(TComponent *) {
  AtualizaBotaoAprovacao();
  const int item = ZoruzoDBRadioGroup1->ItemIndex();
  for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit2, DBEdit3}) c->SetEnabled(true);
  b_cliente->SetEnabled(true);
  b_empenho->SetEnabled(true);
  DBEdit27->SetEnabled(true);
  DBEdit27->SetColor(clWindow);
  b_banco->SetVisible(true);
  if (item == 2 || item == 1) {
    // Only a new title loses its client on changing to item 1; an existing one keeps the client it
    // was saved with.
    if (item == 1 && Editando() && MainTable->State() == dsInsert) MainTable->FieldByName("CODIGO_CLIENTE")->Clear();
    Label_DocumentoOrigem->SetVisible(item == 2);
    DBText_DocumentoOrigem->SetVisible(item == 2);
    DBEdit14->SetEnabled(true);
    DBEdit14->SetColor(clWindow);
    b_emitente->SetEnabled(true);
  } else {
    Label_DocumentoOrigem->SetVisible(false);
    DBText_DocumentoOrigem->SetVisible(false);
    // For the remaining items the issuer is optional, and the setting decides whether it can be
    // filled in.
    const bool emitente = RetornaConfiguracao("UTILIZA_EMITENTE_TITULO").toInt() != 0;
    DBEdit14->SetEnabled(emitente);
    DBEdit14->SetColor(emitente ? clWindow : clBtnFace);
    b_emitente->SetEnabled(emitente);
  }
  // The account copies the bank edit's state, so this must stay after the bank has been opened
  // above: an account can only be looked up within a bank.
  DBEdit17->SetEnabled(DBEdit27->Enabled());
  DBEdit17->SetColor(DBEdit27->Color());
  b_conta_corrente->SetEnabled(DBEdit17->Enabled());
}
