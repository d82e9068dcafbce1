// "Distribuição Financeira" and "Histórico do Bem" of the incoming invoice: where its value
// goes (commitments or accounts, cost objects), typed row by row or spread by a table, and
// the notes on the assets its items worked on; the header's own commitment and cost object.
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <Buttons.h>
#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

#include <algorithm>

namespace nota_entrada {

// Accepts an account of the company itself or of a company that has it as a branch. The query it's
// pasted into must use the alias CC for the account and bind :EMPRESA, or replace that name as
// SqlContaContabil does.
const char *const ContaDaEmpresa =
    "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL FI\n"
    "   WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))";
// Needs the alias E for the commitment in the surrounding query.
const char *const GrupoDespesa =
    "EXISTS (SELECT 1 FROM KOVRA_GER.GRUPO_EMPENHO GE WHERE GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
    "   AND GE.TIPO IN ('D', 'I'))";
// USER is the database session's user, so the result depends on who is connected and takes no
// parameter. It returns a single column, ready to go inside IN (...).
const char *const ObjetosDoUsuario =
    "SELECT OCF.CODIGO_OBJETO_CUSTO FROM KOVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
    "  JOIN KOVRA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO WHERE FU.USERNAME = TRIM(USER)";

// Keeps the parameters whose name appears in the SQL, in their order, because the clauses are
// optional: without a reference rule the text has no :NOTA, and NOTA is dropped. The test is a
// plain substring search, so a placeholder such as :NOTA_X would also bring in NOTA; names must
// not be the beginning of one another.
Parametros Usados(const QString &sql, const Parametros &todos) {
  Parametros usados;
  for (const auto &p : todos)
    if (sql.contains(":" + p.first, Qt::CaseInsensitive)) usados.push_back(p);
  return usados;
}

// One query tells how an account treats cost objects: whether it keeps a cost centre, how many
// objects are linked to it, and the object itself when there is exactly one. Its parameters are
// :codigo_empenho and :codigo_empresa. Several accounts may match, and the lowest code comes
// first, which is the row the callers read.
QString SqlContaContabil() {
  // HAVING COUNT(*) = 1 makes the object's code and description null unless the link is unique:
  // with objects 10 and 20 linked, POSSUI_OBJETO_CUSTO is 2 and CODIGO_OBJETO_CUSTO is null. The
  // outer join to EMPENHO keeps accounts that have no commitment of the same number.
  return "SELECT E.CODIGO_EMPENHO, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
         "  (SELECT COUNT(*) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
         "    WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
         "  (SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
         "    WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL HAVING COUNT(*) = 1) CODIGO_OBJETO_CUSTO,\n"
         "  CC.CODIGO_CONTA_CONTABIL, CC.CONTA,\n"
         "  (SELECT MIN(O.DESCRICAO) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN KOVRA_GER.OBJETO_CUSTO O\n"
         "     ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
         "    WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL HAVING COUNT(*) = 1) DESCRICAO\n"
         "FROM KOVRA_FIS.CONTA_CONTABIL CC LEFT JOIN KOVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = CC.CONTA\n"
         "WHERE CC.CONTA = :codigo_empenho AND " +
         QString(ContaDaEmpresa).replace(":EMPRESA", ":codigo_empresa") + "\nORDER BY CC.CODIGO_CONTA_CONTABIL";
}

// Builds a condition to append to a query that already has its WHERE. Conta is the column to
// restrict and goes into the text as it is, so it must be a name from the code and not typed
// input. The result needs :NOTA under both rules, and under rule 2 also :EMPRESA, plus :MATERIAL
// when PorMaterial is set.
QString ContasDaReferencia(int Regra, const QString &Conta, bool PorMaterial, bool Filiais) {
  // Rule 1 allows the accounts already used in the distribution of the notes this one refers to.
  if (Regra == 1)
    return "\n  AND " + Conta +
           " IN (SELECT C.CODIGO_CONTA_CONTABIL FROM KOVRA_MAT.NOTA_ENTRADA_CUSTO C JOIN KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
           "    ON D.NOTA_ENTRADA_RELACIONADA = C.SEQUENCIAL_NOTA_ENTRADA WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA)";
  // Rule 2 allows the stock expense accounts set up for the family and group of the materials
  // among the note's items. PorMaterial narrows that to one material, and Filiais also takes the
  // setup of a company this one is a branch of.
  if (Regra == 2)
    return "\n  AND " + Conta +
           " IN (SELECT GC.CONTA_DESPESA_ESTOQUE FROM KOVRA_MAT.GRUPO_CONTA_CONTABIL GC JOIN KOVRA_MAT.MATERIAL M\n"
           "    ON M.CODIGO_FAMILIA = GC.CODIGO_FAMILIA AND M.CODIGO_GRUPO = GC.CODIGO_GRUPO\n"
           "    JOIN KOVRA_MAT.ITEM_ENTRADA I ON I.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND I.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
           "   WHERE " +
           QString(PorMaterial ? "M.CODIGO_MATERIAL = :MATERIAL AND " : "") + "(GC.CODIGO_EMPRESA = :EMPRESA" +
           QString(Filiais ? " OR GC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL FI\n"
                             "     WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA)"
                           : "") +
           "))";
  // Another rule adds no restriction.
  return {};
}

// Both forms end inside their WHERE clause and carry no ORDER BY, so a caller can append further
// AND conditions, as the check before a post does. DISTINCT is needed because the joins can repeat
// a commitment, once for each matching account or cost object.
QString SqlEmpenhos(bool Unificado) {
  if (Unificado)
    return "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\" FROM KOVRA_GER.EMPENHO E\n"
           "  JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
           "WHERE " + QString(ContaDaEmpresa) + " AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND " + GrupoDespesa +
           "\n  AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0";
  // Without the unified chart the commitment must be linked, for this company, to a cost object of
  // the session's user.
  return "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\" FROM KOVRA_GER.EMPENHO E\n"
         "  JOIN KOVRA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA\n"
         "WHERE EC.CODIGO_OBJETO_CUSTO IN (" + QString(ObjetosDoUsuario) + ")\n"
         "  AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND " + GrupoDespesa;
}

// Starts from the user's own cost objects and narrows them. Modo 0 needs :EMPENHO and :EMPRESA
// bound; Modo 1 needs :CONTA, and only with PorConta; other combinations need no parameter. With
// Ativos false, inactive objects come too and the extra ATIVO column tells them apart.
QString SqlObjetosCusto(int Modo, bool PorConta, bool Ativos) {
  QString sql = QString("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"") +
                (Ativos ? "" : ", NVL(O.ATIVO, 0) ATIVO") + "\nFROM KOVRA_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO IN (" +
                ObjetosDoUsuario + ")";
  if (Ativos) sql += " AND O.ATIVO = 1";
  if (Modo == 0)
    sql += "\n  AND EXISTS (SELECT 1 FROM KOVRA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
           "    AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)";
  else if (Modo == 1 && PorConta)
    sql += "\n  AND EXISTS (SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
           "    AND X.CODIGO_CONTA_CONTABIL = :CONTA)";
  return sql;
}

// Applies the row SqlContaContabil returned to a cost object field and its controls. No cost
// centre: the field is emptied and locked. Cost centre 1 with a single linked object: that object
// is filled in and locked. Otherwise the user chooses. With Muda false the values stay as they are
// and only the controls follow.
void AplicaContaContabil(TQuery *Conta, TField *Objeto, TField *Descricao, TDBEdit *Edit, TSpeedButton *Botao, bool Muda) {
  const int centro = Conta->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger();
  const int objetos = Conta->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger();
  // With cost centre 1, three linked objects leave the choice open, while one linked object closes
  // it because nothing is left to choose.
  const bool livre = centro != 0 && !(centro == 1 && objetos == 1);
  if (Muda && centro == 1 && objetos == 1) {
    Objeto->SetValue(Conta->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
    Descricao->SetValue(Conta->FieldByName("DESCRICAO")->Value());
  } else if (Muda && centro == 0) {
    Objeto->Clear();
    Descricao->Clear();
  }
  Botao->SetEnabled(livre);
  Edit->SetReadOnly(!livre);
}

}  // namespace nota_entrada

using nota_entrada::Consulta;
using nota_entrada::ContaDaEmpresa;
using nota_entrada::GrupoDespesa;
using nota_entrada::ObjetosDoUsuario;

namespace {

const char *const SemPermissaoAlterar = "Usuário não possui permissão para alterar a Distribuição Financeira !";
const char *const SemPermissaoExcluir = "Usuário não possui permissão para excluir a Distribuição Financeira !";

// The session user's switch of the employee record: null without a record.
QVariant DireitoDoUsuario(const QString &sql) {
  // Null covers both a missing record and a null switch, and the two callers read it in opposite
  // ways.
  auto q = NovaConsulta(sql);
  q->Open();
  return q->IsEmpty() ? QVariant() : q->Fields(0)->Value();
}

// A null switch converts to 0, so a user without an employee record is refused. Changing a
// distribution asks for this same right, not just deleting one.
bool PodeExcluirDistribuicao() {
  return DireitoDoUsuario("SELECT /*PRG #4050*/ PERMITE_EXCLUIR_DISTRIB_FIN FROM KOVRA_RH.FUNCIONARIO"
                          " WHERE USERNAME = USER")
             .toInt() != 0;
}

// False when a title approved or endorsed outside the purchase flow forbids it to the user.
bool PodeMexerNoTitulo(TQuery *Titulo) {
  const QString aprovacao = Titulo->FieldByName("SITUACAO_APROVACAO")->AsString();
  // The user's right matters just for situations "A" and "V" with an origin other than "P"; the
  // rest return here without a query.
  if ((aprovacao != "A" && aprovacao != "V") || Titulo->FieldByName("ORIGEM")->AsString() == "P") return true;
  const QVariant direito =
      DireitoDoUsuario("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME = USER");
  // Null grants the right here, unlike the deletion right above: only an explicit 0 refuses.
  return direito.isNull() || direito.toInt() != 0;
}

}  // namespace

// Prepares the two tabs: SQL of the queries and updates, the datasets' events, then the controls.
// It has to run before the queries are opened, since they get their text here and the row heights,
// defaults and checks hang on the events.
void TF_Nota_Entrada_Detalhe_Novo::CriaCusto() {
  // The outer joins keep rows whose commitment, cost object or account is blank or has no match.
  // The joined descriptions and CONTA serve the screen and the checks; the statements below don't
  // write them.
  Q_DistribuicaoCusto->SQL()->SetText(
      "SELECT N.*, E.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO, C.DESCRICAO DESCRICAO_CONTA_CONTABIL,\n"
      "  C.CONTA\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA_CUSTO N\n"
      "  LEFT JOIN KOVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = TO_CHAR(N.CODIGO_EMPENHO)\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = N.CODIGO_OBJETO_CUSTO\n"
      "  LEFT JOIN KOVRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = N.CODIGO_CONTA_CONTABIL\n"
      "WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ORDER BY N.ID_NOTA_ENTRADA_CUSTO");
  Upd_DistribuicaoCusto->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO,\n"
      "  CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)\n"
      "VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO,\n"
      "  :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM)");
  // ORIGEM isn't among the columns updated, so a row keeps the origin it was inserted with. The
  // OLD_ parameter is the key as it was read, which finds the row whatever the edit did.
  Upd_DistribuicaoCusto->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.NOTA_ENTRADA_CUSTO SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
      "  CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR = :VALOR\n"
      "WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO");
  Upd_DistribuicaoCusto->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO");
  // an ICMS-transfer note of value 0 distributes the ICMS it credits
  Q_Total_Custo->SQL()->SetText(
      "SELECT X.VALOR_NOTA, X.VALOR_DISTRIBUIDO, X.VALOR_NOTA - X.VALOR_DISTRIBUIDO A_DISTRIBUIR FROM (\n"
      "  SELECT DECODE(NVL(N.VALOR_TOTAL, 0), 0, DECODE(NVL(CAT.NOTA_TRANSFERENCIA_ICMS, 0), 1,\n"
      "      NVL((SELECT SUM(T.IMPOSTO_CREDITADO) FROM KOVRA_MAT.V_TRIBUTACAO_ENTRADA T\n"
      "            WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_IMPOSTO = 1\n"
      "              AND T.CODIGO_TIPO_TRIBUTACAO <> 2 AND T.IMPOSTO_CREDITADO > 0), 0), 0), N.VALOR_TOTAL) VALOR_NOTA,\n"
      "    (SELECT NVL(SUM(C.VALOR), 0) FROM KOVRA_MAT.NOTA_ENTRADA_CUSTO C\n"
      "      WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) VALOR_DISTRIBUIDO\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA N\n"
      "    LEFT JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "  WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X");
  // Returns a row when the commitment of the distribution also appears in the distribution of the
  // note's items; b_ModificaCustoClick then refuses the change.
  Q_validaAlteracaoDistribuicao->SQL()->SetText(
      "SELECT C.ID_NOTA_ENTRADA_CUSTO FROM KOVRA_MAT.NOTA_ENTRADA_CUSTO C\n"
      "WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND C.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
      "  AND EXISTS (SELECT 1 FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
      "               WHERE O.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_EMPENHO = C.CODIGO_EMPENHO)");
  Q_ContaContabil->SQL()->SetText(nota_entrada::SqlContaContabil());
  // OBSERVACAO is a cut of 50 characters for the grid; OBSERVACOES holds the full text and is the
  // one the statements save.
  Q_HistoricoEquip->SQL()->SetText(
      "SELECT B.DESCRICAO, B.CODIGO_BEM, H.*, RPAD(H.OBSERVACOES, 50) OBSERVACAO\n"
      "FROM KOVRA_MAT.HISTORICO_NOTA_EQUIPAMENTO H JOIN KOVRA_FIS.BEM B ON B.ID_BEM = H.ID_BEM\n"
      "WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ORDER BY H.ID_HISTORICO_NOTA_EQUIPAMENTO");
  Upd_HistoricoEquip->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.HISTORICO_NOTA_EQUIPAMENTO (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM, SEQUENCIAL_NOTA_ENTRADA,\n"
      "  OBSERVACOES) VALUES (:ID_HISTORICO_NOTA_EQUIPAMENTO, :ID_BEM, :SEQUENCIAL_NOTA_ENTRADA, :OBSERVACOES)");
  Upd_HistoricoEquip->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.HISTORICO_NOTA_EQUIPAMENTO SET ID_BEM = :ID_BEM, OBSERVACOES = :OBSERVACOES\n"
      "WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO");
  Upd_HistoricoEquip->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.HISTORICO_NOTA_EQUIPAMENTO WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO");

  Q_DistribuicaoCusto->AfterOpen = [this](TDataSet *d) {
    d->FieldByName("VALOR")->SetDisplayFormat(",0.00");
    // half the tab, or as high as its rows (ten at most), never below 115
    const int linhas = std::min(d->RecordCount(), 10);
    // Three rows give 20 + 30 + 26 + 20 + 60 - 2 = 154, ten or more give 294. One row gives 114,
    // which the next line raises to 115.
    const int altura = linhas > 0 ? 20 + 30 + 26 + 20 + 20 * linhas - 2 : tbsFinanceiro->Height() / 2;
    grpDistribuicaoCusto->SetHeight(std::max(115, altura));
  };
  // Defaults of a new row: key from the sequence, link to the note, origin "M", and as value what
  // is still undistributed, 400 for a note of 1000 with 600 stored. The totals are reopened first
  // so that the suggestion follows the latest stored rows.
  Q_DistribuicaoCusto->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("ID_NOTA_ENTRADA_CUSTO")->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_NOTA_ENTRADA_CUSTO"));
    d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    d->FieldByName("ORIGEM")->SetAsString("M");
    AbreDaNota(Q_Total_Custo);
    d->FieldByName("VALOR")->SetAsFloat(Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat());
  };
  Q_DistribuicaoCusto->BeforePost = [this](TDataSet *d) { Q_DistribuicaoCustoBeforePost(d); };
  Q_DistribuicaoCusto->AfterScroll = [this](TDataSet *) { Q_DistribuicaoCustoAfterScroll(); };
  Q_Total_Custo->AfterOpen = [this](TDataSet *d) { Q_Total_CustoAfterOpen(d); };
  // The key comes from the sequence before the post because the insert statement expects it as a
  // parameter.
  Q_HistoricoEquip->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    d->FieldByName("ID_HISTORICO_NOTA_EQUIPAMENTO")
        ->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO"));
  };
  Q_HistoricoEquip->BeforePost = [this](TDataSet *d) { Q_HistoricoEquipBeforePost(d); };
  DS_Total_Custo = CriaFonteLeitura(this, "DS_Total_Custo", Q_Total_Custo);
  DS_HistoricoEquip = CriaFonteLeitura(this, "DS_HistoricoEquip", Q_HistoricoEquip);

  // the distribution's group: totals, the table panel, the rows and their buttons
  view_DistribuicaoCusto->SetTop(44);
  view_DistribuicaoCusto->SetHeight(std::max(40, grpDistribuicaoCusto->Height() - 50));
  int x = 8;
  for (auto [nome, titulo, campo] : {std::tuple{"dbValorNota", "Valor Nota", "VALOR_NOTA"},
                                     std::tuple{"dbDistribuido", "Distribuído", "VALOR_DISTRIBUIDO"},
                                     std::tuple{"dbADistribuir", "A Distribuir", "A_DISTRIBUIR"}}) {
    // nome + 2 skips the "db" prefix, so "dbValorNota" gets the label "lblValorNota".
    CriaRotulo(this, grpDistribuicaoCusto, QString("lbl") + (nome + 2), titulo, x, 20, 70);
    TDBText *t = CriaTextoDados(this, grpDistribuicaoCusto, nome, DS_Total_Custo, campo, x + 72, 20, 90);
    t->SetAlignment(taRightJustify);
    // The three pairs start at 8, 188 and 368; the last ends at 368 + 72 + 90 = 530, just short of
    // the table panel at 550. A fourth pair would run into it.
    x += 180;
  }
  pnlTabela = CreateControl<TPanel>(this, grpDistribuicaoCusto, "pnlTabela");
  pnlTabela->SetBounds(550, 14, 330, 28);
  CriaRotulo(this, pnlTabela, "lblTabela", "Tabela", 2, 6, 40);
  Edit2 = CreateControl<TEdit>(this, pnlTabela, "Edit2");
  Edit2->SetBounds(44, 2, 60, 22);
  SpeedButton2 = CriaBotaoPesquisa(this, pnlTabela, "SpeedButton2", 106, 2);
  Label39 = CriaRotulo(this, pnlTabela, "Label39", "", 132, 6, 150);
  SpeedButton3 = CreateControl<TSpeedButton>(this, pnlTabela, "SpeedButton3");
  SpeedButton3->SetBounds(286, 2, 40, 24);
  SpeedButton3->SetCaption("OK");
  SpeedButton3->SetHint("Incluir a Distribuição Financeira com base na Tabela");
  pnlTabela->SetVisible(false);
  SpeedButton2->OnClick = [this](TComponent *) { SpeedButton2Click(); };
  SpeedButton3->OnClick = [this](TComponent *) { SpeedButton3Click(); };
  Edit2->OnExit = [this](TComponent *) { Edit2Exit(); };
  // F3 opens the same search as the button, and does nothing while the button is disabled.
  Edit2->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && SpeedButton2->Enabled()) SpeedButton2->Click();
  };
  view_DistribuicaoCusto->AddColumn("CODIGO_CONTA_CONTABIL", "Cód.", 60);
  view_DistribuicaoCusto->AddColumn("DESCRICAO_CONTA_CONTABIL", "Conta Contábil", 200);
  b_AdicionaCusto->OnClick = [this](TComponent *) { b_AdicionaCustoClick(); };
  b_ModificaCusto->OnClick = [this](TComponent *) { b_ModificaCustoClick(); };
  b_ExcluiCusto->OnClick = [this](TComponent *) { b_ExcluiCustoClick(); };
  // Goes through the button, so a double click and the button share one path and its checks.
  view_DistribuicaoCusto->OnDblClick = [this](TComponent *) { b_ModificaCusto->Click(); };
  MenuDaGrade(view_DistribuicaoCusto, "PopupCusto",
              {{"Adiciona", "Ins", b_AdicionaCusto}, {"Modifica", "Enter", b_ModificaCusto},
               {"Exclui", "Ctrl+Del", b_ExcluiCusto}});

  // the assets' history
  b_AdicionaHistorico = BotaoDaAba(tbsHistoricoBem, "b_AdicionaHistorico", "Adiciona", 4);
  b_ModificaHist = BotaoDaAba(tbsHistoricoBem, "b_ModificaHist", "Modifica", 98);
  b_ExcluiHistorico = BotaoDaAba(tbsHistoricoBem, "b_ExcluiHistorico", "Exclui", 192);
  view_HistoricoEquip = CriaGradeLeitura(this, tbsHistoricoBem, "view_HistoricoEquip", DS_HistoricoEquip,
                                         {{"CODIGO_BEM", "Bem", 90}, {"DESCRICAO", "Descrição", 300},
                                          {"OBSERVACAO", "Observação", 360}});
  view_HistoricoEquip->SetBounds(4, 34, 800, 200);
  b_AdicionaHistorico->OnClick = [this](TComponent *) { b_AdicionaHistoricoClick(); };
  b_ModificaHist->OnClick = [this](TComponent *) { b_ModificaHistClick(); };
  b_ExcluiHistorico->OnClick = [this](TComponent *) { b_ExcluiHistoricoClick(); };
  view_HistoricoEquip->OnDblClick = [this](TComponent *) { b_ModificaHist->Click(); };
  MenuDaGrade(view_HistoricoEquip, "PopupHistorico",
              {{"Adiciona", "Ins", b_AdicionaHistorico}, {"Modifica", "Enter", b_ModificaHist},
               {"Exclui", "Ctrl+Del", b_ExcluiHistorico}});
}

TF_Nota_Entrada_Detalhe_Custo_Novo *TF_Nota_Entrada_Detalhe_Novo::TelaCusto() {
  // Created on first use and then kept, with this form as owner. The same instance serves later
  // calls, so settings made on it, such as vchecaFormShow, carry over to the next one.
  if (!FCusto) FCusto = new TF_Nota_Entrada_Detalhe_Custo_Novo(this);
  return FCusto;
}

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo *TF_Nota_Entrada_Detalhe_Novo::TelaHistorico() {
  if (!FHistorico) FHistorico = new TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(this);
  return FHistorico;
}

// ---- the cost-date rule

bool TF_Nota_Entrada_Detalhe_Novo::DistribuiPelaDataCusto() const {
  // Without a configured date, or without an entry date, the rule doesn't apply and the answer is
  // false.
  const QVariant inicio = RetornaConfiguracao("Data_Sistema_Custo_NE");
  // The first day is included: with a start of 01/05, an entry on 01/05 follows the rule and one
  // on 30/04 doesn't.
  return !inicio.isNull() && !Nota("DATA_ENTRADA")->IsNull() &&
         inicio.toDate() <= Nota("DATA_ENTRADA")->AsDateTime().date();
}

// Lets the caller go on when either date is missing, unlike DistribuiPelaDataCusto, which answers
// false then. It stops just the entry known to be earlier than the start.
void TF_Nota_Entrada_Detalhe_Novo::VerificaDataCusto() {
  const QVariant inicio = RetornaConfiguracao("Data_Sistema_Custo_NE");
  if (inicio.isNull() || Nota("DATA_ENTRADA")->IsNull() || inicio.toDate() <= Nota("DATA_ENTRADA")->AsDateTime().date())
    return;
  MessageDlg("Data de Entrada menor que a Data do Sistema de Custo!!!", mtWarning, {mbOK});
  // Raises the silent exception, so the calling handler ends here with no second message.
  Abort();
}

// ---- the header's commitment and cost object

void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(double ContaContabil) {
  Q_ContaContabil->Close();
  // No commitment becomes an empty string, which matches no account in Oracle. The 'f' format
  // keeps long codes whole: 3110200001 would otherwise turn into 3.1102e+09 and match nothing.
  Q_ContaContabil->ParamByName("codigo_empenho")->SetAsString(ContaContabil == 0 ? QString() : QString::number(ContaContabil, 'f', 0));
  Q_ContaContabil->ParamByName("codigo_empresa")->SetAsFloat(Nota("CODIGO_EMPRESA")->AsFloat());
  Q_ContaContabil->Open();
  // The branches below may write to the header, so the note is put into edit mode first.
  if (!Editando()) MainTable->Edit();
  const int centro = Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger();
  // A single linked object leaves no choice: it's filled in and the field locked.
  if (centro == 1 && Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() == 1) {
    Nota("CODIGO_OBJETO_CUSTO")->SetValue(Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
    Nota("DESCRICAO_OBJETO_CUSTO")->SetValue(Q_ContaContabil->FieldByName("DESCRICAO")->Value());
    b_objeto_custo->SetEnabled(false);
    DBEdit24->SetReadOnly(true);
  } else if (centro != 0) {
    // In situation "F" the controls stay as they are; the other two branches don't make this
    // exception.
    if (Situacao() == "F") return;
    b_objeto_custo->SetEnabled(true);
    DBEdit24->SetReadOnly(false);
  } else {
    // An account without a cost centre, and likewise no account found, empties the object and
    // locks the field.
    Nota("CODIGO_OBJETO_CUSTO")->Clear();
    Nota("DESCRICAO_OBJETO_CUSTO")->Clear();
    b_objeto_custo->SetEnabled(false);
    DBEdit24->SetReadOnly(true);
  }
}

// The commitments the header takes: the active financial ones, and under the unified chart
// only those that are a last-level account of the note's company or of a company it is a
// branch of.
QString TF_Nota_Entrada_Detalhe_Novo::SqlEmpenhosDoCabecalho() {
  // The inner query is wrapped as X so that its alias "Código" can be joined on, and so that
  // callers can append an ORDER BY or wrap the whole once more.
  const QString sql = "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM KOVRA_GER.EMPENHO E\n"
                      "WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
  if (plano_contas_unificado != 1) return "SELECT X.* FROM (" + sql + ") X";
  // The company's number is written into the text in place of :EMPRESA because the function
  // returns bare SQL with no parameters to bind.
  return "SELECT X.* FROM (" + sql + ") X JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CONTA = X.\"Código\"\n"
         "WHERE " + QString(ContaDaEmpresa).replace(":EMPRESA", QString::number(Nota("CODIGO_EMPRESA")->AsFloat(), 'f', 0)) +
         "\n  AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0";
}

void TF_Nota_Entrada_Detalhe_Novo::b_empenhoClick() {
  if (DBEdit23->CanFocus()) DBEdit23->SetFocus();
  Escolhe(DBEdit23, nota_entrada::Pesquisa(SqlEmpenhosDoCabecalho() + "\nORDER BY 1", 2, false));
}

// The header's account as a save of the note checks it under the unified chart: the cost
// object the account allows (none when it keeps no cost centre), and an account of the company
// the financial module sees. A refusal puts the focus on its field.
void TF_Nota_Entrada_Detalhe_Novo::VerificaContaContabilGravacao() {
  // Runs first because the checks below read Q_ContaContabil, which must hold the account of the
  // commitment now in the header and not that of an earlier one.
  verifica_conta_contabil(Nota("CODIGO_EMPENHO")->AsFloat());
  // Shows the message, moves the focus if the form is on screen, and raises the silent exception
  // that stops the save.
  const auto recusa = [this](const QString &mensagem, TWinControl *campo) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (Showing() && campo->CanFocus()) campo->SetFocus();
    Abort();
  };
  // Applies once the account has a linked object: with 10 and 20 linked, 30 is refused, and so is
  // an inactive 10. An account without links accepts whatever object is there.
  if (Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() >= 1 &&
      Consulta("SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN KOVRA_GER.OBJETO_CUSTO O\n"
               "  ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
               "WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :OBJETO",
               {{"CONTA", Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat()},
                {"OBJETO", Nota("CODIGO_OBJETO_CUSTO")->AsFloat()}})
          ->IsEmpty())
    recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", DBEdit24);
  if (Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 0) Nota("CODIGO_OBJETO_CUSTO")->Clear();
  // Uses the same SQL as the search button, so what the user can pick and what a save accepts
  // can't drift apart. An empty commitment passes.
  if (!Nota("CODIGO_EMPENHO")->IsNull() &&
      Consulta("SELECT 1 FROM (" + SqlEmpenhosDoCabecalho() + ") C WHERE C.\"Código\" = :EMPENHO",
               {{"EMPENHO", Nota("CODIGO_EMPENHO")->AsString()}})
          ->IsEmpty())
    recusa("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
           "configurá-la no cadastro de Plano de Contas! ",
           DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick() {
  if (DBEdit24->CanFocus()) DBEdit24->SetFocus();
  const bool unificado = plano_contas_unificado == 1;
  // Refreshes Q_ContaContabil, whose count of linked objects and account code are read just below.
  if (unificado) verifica_conta_contabil(Nota("CODIGO_EMPENHO")->AsFloat());
  QString sql = "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM KOVRA_GER.OBJETO_CUSTO O\n"
                "WHERE O.ATIVO = 1";
  // The list is narrowed from two linked objects up; with none, the active objects are offered in
  // full.
  if (unificado && Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() > 1)
    sql += "\n  AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
           "    WHERE X.CODIGO_CONTA_CONTABIL = " +
           QString::number(Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat(), 'f', 0) + ")";
  Escolhe(DBEdit24, nota_entrada::Pesquisa(sql + "\nORDER BY 1", 2, false));
}

// ---- distribution rows

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick() {
  if (!b_AdicionaCusto->Enabled()) return;
  // Comes before the save below, so a refused date leaves the note's edit untouched.
  VerificaDataCusto();
  if (Editando()) GravaAntesDeVincular();
  AbreDaNota(Q_Total_Custo);
  // Both conditions are needed: a note of value 0 with no rows has nothing left to distribute
  // either, yet it may still receive its first row.
  if (Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat() == 0 && Q_Total_Custo->FieldByName("VALOR_DISTRIBUIDO")->AsFloat() > 0) {
    MessageDlg("Não há mais Saldo a ser Distribuído!!!", mtWarning, {mbOK});
    return;
  }
  if (!Q_DistribuicaoCusto->Active()) AbreDaNota(Q_DistribuicaoCusto);
  TelaCusto()->NovoRegistro(Q_DistribuicaoCusto);
  // the rows as they are stored, the new one last
  if (!Q_DistribuicaoCusto->UpdatesPending()) AbreDaNota(Q_DistribuicaoCusto);
  // Totals again, because the new row changes what is left to distribute.
  AbreDaNota(Q_Total_Custo);
}

// Refuses in a fixed order: rows that come from the items first, then the disabled button, the
// user's right and the approved titles. Since the origin is tested before the button, the user
// gets the explanation even when the button is off.
void TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick() {
  if (Q_DistribuicaoCusto->IsEmpty()) return;
  // 1, 2: what the items' distribution made is changed there
  Q_validaAlteracaoDistribuicao->Close();
  Q_validaAlteracaoDistribuicao->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  Q_validaAlteracaoDistribuicao->ParamByName("CODIGO_EMPENHO")->SetAsFloat(Q_DistribuicaoCusto->FieldByName("CODIGO_EMPENHO")->AsFloat());
  Q_validaAlteracaoDistribuicao->Open();
  if (!Q_validaAlteracaoDistribuicao->IsEmpty()) {
    MessageDlg("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por "
               "favor, altere a distribuição pelo item !",
               mtInformation, {mbOK});
    return;
  }
  // Origin "A" marks a row produced from the material's account and cost object settings, so the
  // message sends the user there.
  if (Q_DistribuicaoCusto->FieldByName("ORIGEM")->AsString() == "A") {
    MessageDlg("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.\rCaso "
               "deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!",
               mtInformation, {mbOK});
    return;
  }
  // 3
  if (!b_ModificaCusto->Enabled()) return;
  vNotaImportada = false;
  if (!PodeExcluirDistribuicao()) {
    MessageDlg(SemPermissaoAlterar, mtWarning, {mbOK});
    return;
  }
  // 4: every title from the current one on
  if (RetornaConfiguracao("APROVACAO_PAGAMENTO").toInt() == 1 && Q_Titulo_Pagar->Active()) {
    // Moves the query's own cursor: it ends past the last title, or on the title that caused the
    // refusal.
    for (; !Q_Titulo_Pagar->Eof(); Q_Titulo_Pagar->Next())
      if (!PodeMexerNoTitulo(Q_Titulo_Pagar)) {
        MessageDlg("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !",
                   mtWarning, {mbOK});
        return;
      }
  }
  // 5, 6
  TF_Nota_Entrada_Detalhe_Custo_Novo *tela = TelaCusto();
  try {
    // An edit of the note in progress goes through the save first, except in situation "F", where
    // it's skipped.
    if (Editando() && Situacao() != "F") GravaAntesDeVincular();
    tela->vchecaFormShow = false;
    tela->FirstTabField = tela->DBEdit3;
    tela->AlteraRegistro(Q_DistribuicaoCusto);
    AbreDaNota(Q_Total_Custo);
  } catch (const EAbort &) {
    // Must stand before the general handler: EAbort is itself an Exception and would otherwise
    // show a message box and start a second attempt after a deliberate cancel.
    throw;
  } catch (const Exception &e) {
    Application->MessageBox(e.Message(), "Atenção", MB_ICONWARNING | MB_OK);
    // After another failure the note's pending edit is dropped, a new one is opened and the row is
    // offered once more. An exception from this second attempt goes out to the caller.
    MainTable->Cancel();
    MainTable->Edit();
    tela->AlteraRegistro(Q_DistribuicaoCusto);
    AbreDaNota(Q_Total_Custo);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick() {
  if (!b_ExcluiCusto->Enabled() || Q_DistribuicaoCusto->IsEmpty()) return;
  if (!PodeExcluirDistribuicao()) {
    MessageDlg(SemPermissaoExcluir, mtWarning, {mbOK});
    return;
  }
  if (RetornaConfiguracao("APROVACAO_PAGAMENTO").toInt() == 1 && Q_Titulo_Pagar->Active() && !Q_Titulo_Pagar->IsEmpty() &&
      !PodeMexerNoTitulo(Q_Titulo_Pagar)) {
    MessageDlg("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !",
               mtWarning, {mbOK});
    return;
  }
  // The totals are reopened afterwards, which also sets the title buttons anew through
  // Q_Total_CustoAfterOpen.
  TelaCusto()->ExcluiRegistro(Q_DistribuicaoCusto);
  AbreDaNota(Q_Total_Custo);
}

// The number is the rule ContasDaReferencia takes: 1 and 2 restrict the accounts, another value
// doesn't. It's read from the database at each call.
int TF_Nota_Entrada_Detalhe_Novo::Referenciada() {
  AbreDaNota(Q_VerificaNotasReferenciadas);
  return Q_VerificaNotasReferenciadas->Fields(0)->AsInteger();
}

// Last check before a distribution row is stored. A refusal raises the silent exception, which
// stops the post. It runs in four steps: object with commitment, the commitment's group, the typed
// account, and the rules of the unified chart. The third also writes to the row, turning the
// account's number into its code.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost(TDataSet *d) {
  TF_Nota_Entrada_Detalhe_Custo_Novo *tela = TelaCusto();
  auto recusa = [](const QString &texto, TMsgDlgType tipo, TDBEdit *foco) {
    MessageDlg(texto, tipo, {mbOK});
    // foco may be null, for refusals that belong to no single field.
    if (foco && foco->CanFocus()) foco->SetFocus();
    Abort();
  };
  const QString empenho = d->FieldByName("CODIGO_EMPENHO")->AsString().trimmed();
  const QString objeto = d->FieldByName("CODIGO_OBJETO_CUSTO")->AsString().trimmed();
  const double empresa = Nota("CODIGO_EMPRESA")->AsFloat(), nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // A common set for the optional clauses; Usados picks out what each SQL text names. A blank
  // object becomes 0.
  const nota_entrada::Parametros valores{{"EMPENHO", empenho}, {"OBJETO", objeto.toDouble()}, {"EMPRESA", empresa},
                                         {"NOTA", nota}};
  const bool unificado = plano_contas_unificado != 0;
  // 1
  if (!empenho.isEmpty() && !objeto.isEmpty()) {
    // Without the unified chart, one row must link the object to the commitment, the company and
    // the session's user at once.
    if (!unificado) {
      if (Consulta("SELECT /*PRG #1754*/ O.Descricao, C.Codigo_Objeto_Custo\n"
                   "FROM KOVRA_GER.OBJETO_CUSTO O, KOVRA_GER.OBJETO_CUSTO_FUNCIONARIO C, KOVRA_GER.EMPENHO_CONTA E,\n"
                   "  KOVRA_RH.FUNCIONARIO F\n"
                   "WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                   "  AND E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND E.CODIGO_EMPENHO = :EMPENHO\n"
                   "  AND E.CODIGO_EMPRESA = :EMPRESA AND F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO AND F.USERNAME = USER",
                   {{"OBJETO", objeto.toDouble()}, {"EMPENHO", empenho}, {"EMPRESA", empresa}})
              ->IsEmpty())
        recusa("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!", mtWarning, tela->DBEdit1);
    } else {
      const QString sql =
          "SELECT 1 FROM KOVRA_GER.OBJETO_CUSTO O, KOVRA_GER.EMPENHO EM, KOVRA_FIS.CONTA_CONTABIL CC\n"
          "WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.Ativo = 1 AND O.CODIGO_OBJETO_CUSTO IN (" + QString(ObjetosDoUsuario) +
          ")\n  AND EM.CODIGO_EMPENHO = :EMPENHO AND EM.codigo_empenho = cc.conta AND " + ContaDaEmpresa +
          "\n  AND kovra_fis.pkg_conta_contabil.possui_filhos(cc.conta) = 0" +
          nota_entrada::ContasDaReferencia(Referenciada(), "CC.CODIGO_CONTA_CONTABIL", false, true);
      if (Consulta(sql, nota_entrada::Usados(sql, valores))->IsEmpty() && Q_ContaContabil->Active() &&
          Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() > 1)
        recusa("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!", mtWarning, tela->DBEdit1);
    }
  }
  // 2
  if (!empenho.isEmpty() &&
      Consulta("SELECT 1 FROM KOVRA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :EMPENHO AND " + QString(GrupoDespesa),
               {{"EMPENHO", empenho}})
          ->IsEmpty())
    recusa("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", mtError, nullptr);
  // 3
  const QString conta = d->FieldByName("CONTA")->AsString().trimmed();
  if (!conta.isEmpty()) {
    // The typed number is looked up among the accounts of the company or of one it's a branch of;
    // if several match, the lowest code is taken.
    auto c = Consulta("SELECT CC.CODIGO_CONTA_CONTABIL, KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) FILHOS\n"
                      "FROM KOVRA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :CONTA AND " + QString(ContaDaEmpresa) +
                          "\nORDER BY CC.CODIGO_CONTA_CONTABIL",
                      {{"CONTA", conta}, {"EMPRESA", empresa}});
    // recusa leaves the method by exception, so the next two lines run with a row present.
    if (c->IsEmpty()) recusa("Conta Contábil inválida !", mtError, tela->DBEdit4);
    if (c->FieldByName("FILHOS")->AsInteger() == 1) recusa("Conta Contábil não é do último nível !", mtError, tela->DBEdit4);
    // The row stores the code; CONTA is a joined column and isn't saved.
    d->FieldByName("CODIGO_CONTA_CONTABIL")->SetAsFloat(c->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat());
  }
  // 4
  if (plano_contas_unificado != 1) return;
  tela->verifica_conta_contabil(empenho);
  TQuery *contaDaLinha = tela->Q_ContaContabil;
  // Read from the row again instead of reusing objeto, so the checks below see the value that is
  // there after the call above.
  const QString objetoAgora = d->FieldByName("CODIGO_OBJETO_CUSTO")->AsString().trimmed();
  if (contaDaLinha->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() >= 1 &&
      Consulta("SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN KOVRA_GER.OBJETO_CUSTO O\n"
               "  ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
               "WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :OBJETO",
               {{"CONTA", contaDaLinha->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat()}, {"OBJETO", objetoAgora.toDouble()}})
          ->IsEmpty())
    recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", mtError, nullptr);
  // A filled object is refused here, while the header's check clears it in the same case.
  if (contaDaLinha->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 0 && !objetoAgora.isEmpty())
    recusa("Objeto de Custo não Permitido! A Conta Contábil " + empenho +
               " não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !",
           mtError, nullptr);
  if (!empenho.isEmpty()) {
    // The SQL of the list of commitments, limited to the accounts of the referenced notes or
    // materials and then to this one commitment. An empty result means the list wouldn't have
    // offered it.
    const QString sql = nota_entrada::SqlEmpenhos(true) +
                        nota_entrada::ContasDaReferencia(Referenciada(), "CC.CODIGO_CONTA_CONTABIL", false, true) +
                        "\n  AND E.CODIGO_EMPENHO = :EMPENHO";
    if (Consulta(sql, nota_entrada::Usados(sql, valores))->IsEmpty())
      recusa("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
             "configurá-la no cadastro de Plano de Contas! ",
             mtError, nullptr);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll() {
  if (Situacao() == "F") return;
  // Reopening the totals on each move between rows also runs Q_Total_CustoAfterOpen and with it
  // the state of the title buttons.
  AbreDaNota(Q_Total_Custo);
  // Rows of origin "A" come from the items and can't be deleted here.
  b_ExcluiCusto->SetEnabled(Q_DistribuicaoCusto->FieldByName("ORIGEM")->AsString() != "A");
}

// From the cost date on, the titles follow the distribution: none is added or removed while
// something is left to distribute.
void TF_Nota_Entrada_Detalhe_Novo::Q_Total_CustoAfterOpen(TDataSet *d) {
  for (const char *c : {"VALOR_NOTA", "VALOR_DISTRIBUIDO", "A_DISTRIBUIR"}) d->FieldByName(c)->SetDisplayFormat(",0.00");
  // The query may open while the note isn't, so the note's table is tested before its entry date
  // is read.
  if (!MainTable || !MainTable->Active() || !DistribuiPelaDataCusto()) return;
  const bool credito = v_credito_icms_ativo_permanente != 0;
  // A difference in either direction counts: 1000 with 1200 distributed gives -200 and also
  // switches the buttons off. The grid stays enabled, so the titles can still be looked at.
  if (d->FieldByName("A_DISTRIBUIR")->AsFloat() != 0) {
    view_TitulosPagar->SetEnabled(true);
    for (TSpeedButton *b : {btnAddTitulo, btnAltTitulo, btnDelTitulo}) b->SetEnabled(false);
  } else if (Situacao() != "F" && vObrigatorioTituloPagar != 2) {
    for (TSpeedButton *b : {btnAddTitulo, btnAltTitulo, btnDelTitulo}) b->SetEnabled(!credito);
  } else {
    // In situation "F", or when vObrigatorioTituloPagar is 2, titles may be changed but not added
    // or removed, and a credit of ICMS on fixed assets blocks the change too.
    btnAddTitulo->SetEnabled(false);
    btnDelTitulo->SetEnabled(false);
    btnAltTitulo->SetEnabled(!credito);
  }
}

// ---- distribution by a table

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton2Click() {
  if (Edit2->CanFocus()) Edit2->SetFocus();
  const QVariant tabela = nota_entrada::Pesquisa5(
      "SELECT T.ID_TABELA_RATEIO \"Tabela\", T.DESCRICAO \"Descrição\" FROM KOVRA_GER.TABELA_RATEIO T ORDER BY 1", {}, 1);
  // Null means nothing was chosen, and the number already typed stays.
  if (tabela.isNull()) return;
  Edit2->SetText(tabela.toString());
  // Setting the text from code isn't an exit from the field, so the description is refreshed by
  // hand.
  Edit2Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::Edit2Exit() {
  bool numero = false;
  const double tabela = Edit2->Text().trimmed().toDouble(&numero);
  // Text that isn't a number empties the description without a query.
  Label39->SetCaption(numero ? RetornaCampo("KOVRA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "", tabela).toString()
                             : QString());
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click() {
  VerificaDataCusto();
  if (Editando()) GravaAntesDeVincular();
  if (Edit2->Text().trimmed().isEmpty()) return;
  // Refreshes the description first, so the question names the table now typed.
  Edit2Exit();
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + Label39->Caption() + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // The database package creates the rows. The COMMIT in the block ends the session's transaction,
  // so the spread can't be rolled back from here afterwards.
  auto q = NovaConsulta(
      "BEGIN\n"
      "  kovra_ger.pkg_tabela_rateio_item.incluir_nota_entrada_custo(:p_id_tabela_rateio, :p_sequencial_nota_entrada);\n"
      "  COMMIT;\n"
      "END;");
  q->ParamByName("p_id_tabela_rateio")->SetAsFloat(StrToFloat(Edit2->Text().trimmed()));
  q->ParamByName("p_sequencial_nota_entrada")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  q->ExecSQL();
  // The rows were inserted by the server, past this dataset, and show up only after it is opened
  // again.
  AbreDaNota(Q_DistribuicaoCusto);
  AbreDaNota(Q_Total_Custo);
}

// ---- the assets' history

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaHistoricoClick() {
  if (!b_AdicionaHistorico->Enabled()) return;
  // Called without testing for an edit in progress, unlike the distribution's button.
  GravaAntesDeVincular();
  if (!Q_HistoricoEquip->Active()) AbreDaNota(Q_HistoricoEquip);
  TelaHistorico()->NovoRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaHistClick() {
  if (!b_ModificaHist->Enabled() || Q_HistoricoEquip->IsEmpty()) return;
  TelaHistorico()->AlteraRegistro(Q_HistoricoEquip);
  // Opened again so that the asset's description and the shortened note, both computed by the
  // query, match what was stored.
  AbreDaNota(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiHistoricoClick() {
  if (!b_ExcluiHistorico->Enabled() || Q_HistoricoEquip->IsEmpty()) return;
  TelaHistorico()->ExcluiRegistro(Q_HistoricoEquip);
}

// An asset is accepted only if the distribution of this note's items already mentions it, so items
// come before history. A refusal returns the focus to the asset's field and stops the post.
void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost(TDataSet *d) {
  if (Consulta("SELECT /*PRG #1754*/ O.ID_BEM FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
               "WHERE O.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND O.ID_BEM = :ID_BEM",
               {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}, {"ID_BEM", d->FieldByName("ID_BEM")->AsFloat()}})
          ->IsEmpty()) {
    MessageDlg("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !", mtInformation, {mbOK});
    if (TelaHistorico()->DBEdit1->CanFocus()) TelaHistorico()->DBEdit1->SetFocus();
    Abort();
  }
  // Fills the grid's column until the query is opened again; the insert and update save
  // OBSERVACOES, so this cut to 40 characters loses nothing.
  d->FieldByName("OBSERVACAO")->SetAsString(d->FieldByName("OBSERVACOES")->AsString().left(40));
}
