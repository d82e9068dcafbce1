// The cost apportionment of a payable title: the detail's "Distribuição Financeira" page
// with its lines, rights and checks, the form that enters one line, the check that the
// lines add up to the value, the copy that goes with every instalment and the rebuild of a
// note's title from the note's distribution.
#include "U_Titulo_Pagar_Detalhe_Custo.h"

#include <DBGrids.h>
#include <QScopedValueRollback>
#include <Dialogs.h>
#include <SysUtils.h>

#include "C_FormKit.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "U_Datamodule_Library.h"
#include "U_GerarParcelasContasPagar.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"

// The detail's page and this form share one dataset: the page inserts or edits a row of
// Q_Custo_Titulo_Pagar, the form fills it in, and the page's BeforePost handler checks it when it
// is posted. ReabreTotalCusto and the post check accept a null pointer here; the add, change and
// delete buttons use it without testing, so the form has to exist before they are clicked.
TF_Titulo_Pagar_Detalhe_Custo *F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

// The cost objects linked to the session user's employee (only the active ones when asked).
QString ObjetosDoUsuario(bool Ativos) {
  // The text carries no bind variable, so it can be spliced into an IN (...) both in the bound
  // checks and in the lookups, whose statements are plain text. The active filter is appended at
  // the end, so the WHERE clause has to stay last.
  return QString("SELECT OCF.CODIGO_OBJETO_CUSTO FROM KOVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
                 "  JOIN KOVRA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
                 "  JOIN KOVRA_GER.OBJETO_CUSTO OU ON OU.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO\n"
                 " WHERE FU.USERNAME = TRIM(USER)") +
         (Ativos ? " AND OU.ATIVO = 1" : "");
}
// An account (CC) of the title's company (:E), or of a company it is a branch of.
const char *ContaDaEmpresa =
    "(CC.CODIGO_EMPRESA = :E OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL FI\n"
    "   WHERE FI.CODIGO_EMPRESA_FILIAL = :E))";
// A commitment (EM) that takes financial lines.
const char *EmpenhoValido =
    "EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1 AND EXISTS (SELECT 1 FROM KOVRA_GER.GRUPO_EMPENHO GE\n"
    "   WHERE GE.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I'))";
// A valid commitment (:C) that is the number of a leaf account of the title's company.
QString ContaFolhaValida() {
  // Expects :C and :E from the caller, with :E used twice inside ContaDaEmpresa. A result of 0
  // from POSSUI_FILHOS is what makes the account a leaf. Leaving the commitment field and posting
  // the line share this text, so a change here moves both checks together.
  return QString("SELECT 1 FROM KOVRA_GER.EMPENHO EM JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CONTA = EM.CODIGO_EMPENHO\n"
                 " WHERE EM.CODIGO_EMPENHO = :C AND ") +
         EmpenhoValido + " AND " + ContaDaEmpresa + " AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0";
}

// The helpers below read the title's current record at the moment of the call, including edits not
// yet saved. Checks that need the stored value go to the table instead, as ValorAlterado does.
TQuery *Titulo() { return F_Titulo_Pagar->Q_TituloPagar; }
double Empresa() { return Titulo()->FieldByName("CODIGO_EMPRESA")->AsFloat(); }
double Chave() { return Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat(); }
// Chooses between two ways of saving. When true, the code of this page posts and applies the rows
// itself inside a transaction that is already running; when false, the base class TF_DetailGrid2
// does the saving.
bool Devolucao() { return F_Titulo_Pagar->utiliza_devolucao == 1; }

}  // namespace

// ---- the line's form ---------------------------------------------------------------------

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Titulo_Pagar_Detalhe_Custo");
  SetCaption("Distribuição Financeira");
  SetBounds(0, 0, 600, 420);
  // The data source is created by CriaDistribuicao, so the detail form must exist and have built
  // its page before this constructor runs.
  TDataSource *ds = F_Titulo_Pagar_Detalhe->DS_Custo_Titulo_Pagar;
  // HAVING COUNT(*) = 1 makes the two MIN subqueries give a cost object only when the account has
  // exactly one. An account linked to object 7 yields count 1 and code 7; one linked to 7 and 9
  // yields count 2 and a null code. The LEFT JOIN keeps accounts without a commitment, and the
  // ORDER BY fixes which row comes first when several companies' accounts match.
  Q_ContaContabil = ConsultaNomeada(
      this, "Q_ContaContabil",
      QString("SELECT EM.CODIGO_EMPENHO, CC.POSSUI_CENTRO_CUSTO,\n"
              "  (SELECT COUNT(*) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL)\n"
              "    POSSUI_OBJETO_CUSTO,\n"
              "  (SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
              "    WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL HAVING COUNT(*) = 1) CODIGO_OBJETO_CUSTO,\n"
              "  CC.CODIGO_CONTA_CONTABIL, CC.CONTA,\n"
              "  (SELECT MIN(O.DESCRICAO) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN KOVRA_GER.OBJETO_CUSTO O\n"
              "     ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL\n"
              "   HAVING COUNT(*) = 1) DESCRICAO\n"
              "  FROM KOVRA_FIS.CONTA_CONTABIL CC LEFT JOIN KOVRA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = CC.CONTA\n"
              " WHERE CC.CONTA = :C AND ") +
          ContaDaEmpresa + " ORDER BY CC.CODIGO_CONTA_CONTABIL");
  auto *p = CreateControl<TPanel>(this, this, "Panel1");
  p->SetAlign(alClient);
  CriaRotulo(this, p, "Label_Valor", "Valor", 8, 8, 100);
  DBEdit1 = CriaEditDados(this, p, "DBEdit1", ds, "VALOR", 8, 24, 120);
  GroupBox_Destino = CreateControl<TGroupBox>(this, p, "GroupBox_Destino");
  GroupBox_Destino->SetCaption("Destino");
  GroupBox_Destino->SetBounds(8, 54, 575, 210);
  TGroupBox *g = GroupBox_Destino;
  CriaRotulo(this, g, "Label_Objeto", "Objeto Custo", 8, 18, 100);
  edtObjeto = CriaEditDados(this, g, "edtObjeto", ds, "CODIGO_OBJETO_CUSTO", 8, 34, 80);
  b_objeto = CriaBotaoPesquisa(this, g, "b_objeto", 90, 34);
  CriaTextoDados(this, g, "DBText_Objeto", ds, "DESCRICAO_OBJETO_CUSTO", 116, 34, 440);
  lblEmpenho = CriaRotulo(this, g, "lblEmpenho", "Empenho", 8, 62, 100);
  edtEmpenho = CriaEditDados(this, g, "edtEmpenho", ds, "CODIGO_EMPENHO", 8, 78, 80);
  b_empenho = CriaBotaoPesquisa(this, g, "b_empenho", 90, 78);
  CriaTextoDados(this, g, "DBText_Empenho", ds, "DESCRICAO_EMPENHO", 116, 78, 440);
  L_Conta_Contabil = CriaRotulo(this, g, "L_Conta_Contabil", {}, 116, 100, 440);
  CriaRotulo(this, g, "Label_Observacao", "Observaçâo", 8, 120, 100);
  DBMemo1 = CreateControl<TDBMemo>(this, g, "DBMemo1");
  DBMemo1->SetDataSource(ds);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->SetMaxLength(500);
  DBMemo1->SetBounds(8, 136, 555, 64);
  pnlHistorico = CreateControl<TPanel>(this, p, "pnlHistorico");
  pnlHistorico->SetBounds(8, 268, 575, 50);
  CriaRotulo(this, pnlHistorico, "Label_Historico", "Histórico Contábil", 4, 2, 140);
  edtHistorico = CriaEditDados(this, pnlHistorico, "edtHistorico", ds, "CODIGO_HISTORICO", 4, 20, 80);
  btn_historico = CriaBotaoPesquisa(this, pnlHistorico, "btn_historico", 86, 20);
  CriaTextoDados(this, pnlHistorico, "DBText_Historico", ds, "DESCRICAO_HISTORICO", 112, 20, 440);
  CriaRotulo(this, p, "Label_Distribuido", "Distribuído", 8, 326, 100);
  lblDistribuido = CriaRotulo(this, p, "lblDistribuido", {}, 8, 342, 120);
  CriaRotulo(this, p, "Label_ADistribuir", "A Distribuir", 150, 326, 100);
  lblADistribuir = CriaRotulo(this, p, "lblADistribuir", {}, 150, 342, 120);

  // The cost object's edit is locked by making it read-only, which still lets it take keys, so F3
  // has to look at the button's state there. The commitment's edit is disabled together with its
  // button in FormShow, and so its shortcut passes false.
  auto f3 = [](TDBEdit *e, TSpeedButton *b, bool soHabilitado) {
    e->OnKeyDown = [b, soHabilitado](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && (!soHabilitado || b->Enabled())) b->Click();
    };
  };
  f3(edtObjeto, b_objeto, true);
  f3(edtEmpenho, b_empenho, false);
  f3(edtHistorico, btn_historico, true);
  edtObjeto->OnExit = [this](TComponent *s) { edtObjetoExit(s); };
  edtEmpenho->OnExit = [this](TComponent *s) { edtEmpenhoExit(s); };
  edtHistorico->OnExit = [this](TComponent *s) { edtHistoricoExit(s); };
  b_objeto->OnClick = [this](TComponent *s) { b_objetoClick(s); };
  b_empenho->OnClick = [this](TComponent *s) { b_empenhoClick(s); };
  btn_historico->OnClick = [this](TComponent *s) { btn_historicoClick(s); };
}

// Also false while no dataset is assigned, which lets the exit handlers run before the form has
// been given a line.
bool TF_Titulo_Pagar_Detalhe_Custo::Editando() const {
  return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

// Gives the count found by the last verifica_conta_contabil, or 0 when the query is closed or
// found no account. Callers therefore run that check for the right commitment first. They test for
// more than 1 because a single linked object is imposed by the account and leaves no choice to
// verify.
int TF_Titulo_Pagar_Detalhe_Custo::PossuiObjetoCusto() const {
  return Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty()
             ? Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger()
             : 0;
}

// The captions are copied, not calculated, so ReabreTotalCusto has to set the detail's labels
// before calling this. The totals reflect stored lines, not the amount being typed in the form.
void TF_Titulo_Pagar_Detalhe_Custo::MostraTotais() {
  TF_Titulo_Pagar_Detalhe *d = F_Titulo_Pagar_Detalhe;
  lblDistribuido->SetCaption(d->lblDistribuido->Caption());
  lblADistribuir->SetCaption(d->lblADistribuir->Caption());
}

// Uses read-only and not disabled, and edtObjetoExit tests for both states to tell a value typed
// by the clerk from one set by the account.
void TF_Titulo_Pagar_Detalhe_Custo::TravaObjeto(bool Travado) {
  edtObjeto->SetReadOnly(Travado);
  edtObjeto->SetColor(Travado ? clBtnFace : clWindow);
  b_objeto->SetEnabled(!Travado);
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  B_Grava->SetEnabled(true);
  B_Novo->SetEnabled(!Devolucao());
  // With 1, the commitment code is treated as an account number and is checked against
  // CONTA_CONTABIL; with another value it is checked against EMPENHO_CONTA. The field is public to
  // the page, whose post check reads it again in its sixth step.
  plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
  // A line whose ORIGEM is "A" keeps its destination: the cost object and the commitment are
  // closed to editing while the amount stays open.
  const bool livre = MainTable->FieldByName("ORIGEM")->AsString() != "A";
  for (TControl *c : std::initializer_list<TControl *>{edtObjeto, b_objeto, edtEmpenho, b_empenho}) c->SetEnabled(livre);
  // Undoes a lock left by the previous line, since the same form object serves one line after
  // another. The unified chart's check further down sets the lock again when the account asks for
  // it.
  edtObjeto->SetReadOnly(false);
  edtObjeto->SetColor(livre ? clWindow : clBtnFace);
  edtEmpenho->SetColor(livre ? clWindow : clBtnFace);
  // Drops the account read for the previous line, so that PossuiObjetoCusto answers 0 until this
  // line's own commitment has been looked up.
  Q_ContaContabil->Close();
  // A new line has no commitment to show an account for, so the old caption is cleared. An
  // existing line goes through the same routine as leaving the cost object field, which ends by
  // filling the caption.
  if (MainTable->State() == dsInsert) L_Conta_Contabil->SetCaption({});
  else edtObjetoExit(edtObjeto);
  // Restricted to lines opened for editing: this is what restores the account's lock on the cost
  // object, which was lifted a few lines above.
  if (MainTable->State() == dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(MainTable->FieldByName("CODIGO_EMPENHO")->AsString());
  lblEmpenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  L_Conta_Contabil->SetVisible(plano_contas_unificado != 1);
  pnlHistorico->SetVisible(
      RetornaCampo("KOVRA_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME", {}, "p$_visualiza_historico_titulo_pagar").toInt() == 1);
  // Placed after the other enabling rules so that it has the last word: with the entry note
  // closed, the line can be read but neither changed nor saved, and no new one can be started.
  if (F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado) {
    HabilitaControles(GroupBox_Destino, false);
    DBEdit1->SetEnabled(false);
    B_Novo->SetEnabled(false);
    B_Grava->SetEnabled(false);
  }
  MostraTotais();
}

// Looks up the account whose number is the commitment and lets it decide the cost object. With a
// cost centre and one linked object, say 7, it writes 7 and locks the field. With a cost centre
// and none or several objects, the clerk chooses. Without a cost centre the field is emptied and
// locked. When no account is found, the fields and the lock stay as they were.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QString &Empenho) {
  Q_ContaContabil->Close();
  Q_ContaContabil->ParamByName("C")->SetAsString(Empenho);
  Q_ContaContabil->ParamByName("E")->SetAsFloat(Empresa());
  Q_ContaContabil->Open();
  // The fields written below need a dataset in edit or insert state. This happens before the empty
  // test, so a line in browse state enters editing even when no account is found.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  if (Q_ContaContabil->IsEmpty()) return;
  TQuery *c = Q_ContaContabil;
  if (c->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 1 && c->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() == 1) {
    MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(c->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(c->FieldByName("DESCRICAO")->Value());
    TravaObjeto(true);
  } else if (c->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 1) {
    // A line of ORIGEM "A" is left as FormShow set it, because unlocking here would enable the
    // search button again.
    if (MainTable->FieldByName("ORIGEM")->AsString() != "A") TravaObjeto(false);
  } else {
    // A null POSSUI_CENTRO_CUSTO reads as 0 and ends up here too, so whatever object the line had
    // is removed.
    MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
    TravaObjeto(true);
  }
}

// The account the commitment posts to with the line's cost object.
void TF_Titulo_Pagar_Detalhe_Custo::MostraConta() {
  // The database function resolves the account from commitment, company and cost object. A line
  // without an object passes 0 for it, and when nothing is found the caption is blank, not left
  // over from the previous choice.
  auto conta = NovaConsulta(
      "SELECT CC.CONTA || ' - ' || CC.DESCRICAO FROM KOVRA_FIS.CONTA_CONTABIL CC\n"
      " WHERE CC.CONTA = KOVRA_FIN.PROCURA_CONTA_EMPENHO(:C, :E, :O) ORDER BY CC.CODIGO_CONTA_CONTABIL",
      {{"C", MainTable->FieldByName("CODIGO_EMPENHO")->AsString()},
       {"E", Empresa()},
       {"O", MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->AsFloat()}});
  conta->Open();
  L_Conta_Contabil->SetCaption(conta->IsEmpty() ? QString() : conta->Fields(0)->AsString());
}

// Works in two ways. For a locked field it just refreshes the account shown, with no check of
// rights; for an open one it checks that the user may use the object and that it fits the
// commitment or account, then fills in the description and the account.
void TF_Titulo_Pagar_Detalhe_Custo::edtObjetoExit(TComponent *) {
  TQuery *l = MainTable;
  const QString empenho = l->FieldByName("CODIGO_EMPENHO")->AsString();
  if (!edtObjeto->Enabled() || edtObjeto->ReadOnly()) {
    // The caption changes when the line has no object or when commitment, company and object are
    // registered together. For other combinations the previous caption stays.
    if (l->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull() ||
        ExisteLinha("SELECT 1 FROM KOVRA_GER.EMPENHO_CONTA WHERE CODIGO_EMPENHO = :C AND CODIGO_EMPRESA = :E\n"
                    "   AND CODIGO_OBJETO_CUSTO = :O",
                    {{"C", empenho}, {"E", Empresa()}, {"O", l->FieldByName("CODIGO_OBJETO_CUSTO")->AsFloat()}}))
      MostraConta();
    return;
  }
  // An empty object is not refused on leaving the field; whether the line may go without one is
  // settled when it is posted.
  if (l->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull()) return;
  // Read before verifica_conta_contabil, which may itself write the line's cost object, so the
  // checks below judge the value that was in the field on leaving it.
  const double objeto = l->FieldByName("CODIGO_OBJETO_CUSTO")->AsFloat();
  bool permitido;
  if (plano_contas_unificado == 1) {
    // Must come before PossuiObjetoCusto below, which reads the row this call opens.
    verifica_conta_contabil(empenho);
    permitido = ExisteLinha("SELECT 1 FROM DUAL WHERE :O IN (" + ObjetosDoUsuario(false) + ")", {{"O", objeto}});
    // With several objects linked to the account, the chosen one has to be among them. For an
    // account linked to 7 and 9, object 8 fails here even if the user has a right to it. With a
    // count of 0 or 1 the user's own links decide.
    if (permitido && PossuiObjetoCusto() > 1)
      permitido = ExisteLinha("SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = :A\n"
                              "   AND X.CODIGO_OBJETO_CUSTO = :O",
                              {{"A", Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat()}, {"O", objeto}});
  } else
    permitido = ExisteLinha("SELECT 1 FROM KOVRA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :C AND EC.CODIGO_EMPRESA = :E\n"
                            "   AND EC.CODIGO_OBJETO_CUSTO = :O AND EC.CODIGO_OBJETO_CUSTO IN (" +
                                ObjetosDoUsuario(false) + ")",
                            {{"C", empenho}, {"E", Empresa()}, {"O", objeto}});
  if (!permitido)
    RecusaTituloPagar(
        QString("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
                "não pertencer a ") +
            (plano_contas_unificado == 1 ? "esta conta contábil! Verifique no cadastro de Conta Contábil!"
                                         : "este empenho! Verifique no cadastro de empenho!"),
        mtWarning, edtObjeto);
  l->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(
      RetornaCampo("KOVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", {}, objeto));
  MostraConta();
}

// Under the unified chart, the code must be a leaf account of the company and a valid commitment.
// Otherwise it must be a valid commitment with at least one cost object that is registered for the
// company and linked to the user. The object on the line is not compared here; the post check does
// that.
void TF_Titulo_Pagar_Detalhe_Custo::edtEmpenhoExit(TComponent *) {
  TQuery *l = MainTable;
  const QString empenho = l->FieldByName("CODIGO_EMPENHO")->AsString().trimmed();
  // An empty code passes quietly so that the clerk can move about the form; B_GravaClick is where
  // it is refused.
  if (!edtEmpenho->Enabled() || empenho.isEmpty() || !Editando()) return;
  bool valido;
  if (plano_contas_unificado == 1) {
    // Sets the object and its lock before the commitment has been accepted, so a code refused just
    // below may already have changed the cost object.
    verifica_conta_contabil(empenho);
    valido = ExisteLinha(ContaFolhaValida(), {{"C", empenho}, {"E", Empresa()}});
  } else
    valido = ExisteLinha(QString("SELECT 1 FROM KOVRA_GER.EMPENHO EM WHERE EM.CODIGO_EMPENHO = :C AND ") + EmpenhoValido +
                             " AND EXISTS (SELECT 1 FROM KOVRA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = EM.CODIGO_EMPENHO\n"
                             "   AND EC.CODIGO_EMPRESA = :E AND EC.CODIGO_OBJETO_CUSTO IN (" +
                             ObjetosDoUsuario(false) + "))",
                         {{"C", empenho}, {"E", Empresa()}});
  if (!valido)
    RecusaTituloPagar(plano_contas_unificado == 1
                          ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                            "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
                          : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                            "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
                      mtWarning, edtEmpenho);
  // Builds the same "(code) description" form as the page's query, so the text does not change its
  // look when the lines are read again.
  l->FieldByName("DESCRICAO_EMPENHO")->SetAsString(
      "(" + empenho + ") " + RetornaCampo("KOVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", {}, empenho).toString().trimmed());
}

// Fills in the description and nothing else. An unknown code is not refused here, and the
// ID_HISTORICO that gets stored is resolved from the code when the line is posted.
void TF_Titulo_Pagar_Detalhe_Custo::edtHistoricoExit(TComponent *) {
  if (!Editando()) return;
  const QString codigo = MainTable->FieldByName("CODIGO_HISTORICO")->AsString().trimmed();
  MainTable->FieldByName("DESCRICAO_HISTORICO")->SetValue(
      codigo.isEmpty() ? QVariant() : RetornaCampo("KOVRA_FIS.HISTORICO", "DESCRICAO", "CODIGO_HISTORICO", {}, codigo));
}

// Offers the objects linked to the user, narrowed by the same rules that edtObjetoExit applies
// afterwards, so the list and the check have to be changed together.
void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(TComponent *) {
  const QString empenho = MainTable->FieldByName("CODIGO_EMPENHO")->AsString();
  QString sql = "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM KOVRA_GER.OBJETO_CUSTO O\n"
                " WHERE O.CODIGO_OBJETO_CUSTO IN (" +
                ObjetosDoUsuario(false) + ")";
  // the lookup's statement is text: the commitment and the company go in as literals
  const QString literal = "'" + QString(empenho).replace("'", "''") + "'";
  // Format 'f' with no decimals writes the company code out in full. The default number format
  // would turn 1234567 into 1.23457e+06, which is not the same number in the SQL text.
  const QString empresa = QString::number(Empresa(), 'f', 0);
  if (plano_contas_unificado == 1) {
    // Reopened for the current commitment, because the filter below takes both the count and the
    // account's key from this query.
    verifica_conta_contabil(empenho);
    if (PossuiObjetoCusto() > 1)
      sql += " AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
             "   WHERE X.CODIGO_CONTA_CONTABIL = " +
             Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsString() + ")";
  } else
    sql += " AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM KOVRA_GER.EMPENHO_CONTA EC\n"
           "   WHERE EC.CODIGO_EMPENHO = " + literal + " AND EC.CODIGO_EMPRESA = " + empresa + ")";
  QVariant r;
  // The 2 matches the position of the code column in the SELECT, as the 1 does in
  // btn_historicoClick. If the columns are reordered, this number has to follow.
  F_PesquisaGlobal2->Open(sql, 2, r, pgWordSearch, 1, 1);
  // A null result means nothing was chosen. Returning before the Edit call keeps the line from
  // being opened for a change that is not made.
  if (r.isNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(r);
  // A value set from code does not trigger the edit's exit event, so the check and the description
  // are started by hand.
  edtObjetoExit(edtObjeto);
}

// Since the statement is plain text, the company number replaces both :E marks of ContaDaEmpresa
// instead of being bound. DISTINCT is needed because the joins repeat a commitment: one linked to
// three of the user's objects would otherwise be listed three times.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(TComponent *) {
  const QString empresa = QString::number(Empresa(), 'f', 0);
  QString sql;
  if (plano_contas_unificado == 1)
    sql = QString("SELECT DISTINCT EM.DESCRICAO \"Descrição\", EM.CODIGO_EMPENHO \"Conta Contábil\" FROM KOVRA_GER.EMPENHO EM\n"
                  "  JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CONTA = EM.CODIGO_EMPENHO WHERE ") +
          EmpenhoValido + " AND " + QString(ContaDaEmpresa).replace(":E", empresa) +
          " AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0";
  else
    sql = QString("SELECT DISTINCT EM.DESCRICAO \"Descrição\", EM.CODIGO_EMPENHO \"Código Empenho\" FROM KOVRA_GER.EMPENHO EM\n"
                  "  JOIN KOVRA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = EM.CODIGO_EMPENHO WHERE ") +
          EmpenhoValido + " AND EC.CODIGO_EMPRESA = " + empresa + " AND EC.CODIGO_OBJETO_CUSTO IN (" +
          ObjetosDoUsuario(false) + ")";
  QVariant r;
  F_PesquisaGlobal2->Open(sql, 2, r, pgWordSearch, 1, 1);
  if (r.isNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_EMPENHO")->SetValue(r);
  edtEmpenhoExit(edtEmpenho);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(TComponent *) {
  QVariant r;
  F_PesquisaGlobal2->Open("SELECT CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIS.HISTORICO ORDER BY DESCRICAO",
                          1, r, pgWordSearch, 1, 2);
  if (r.isNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_HISTORICO")->SetValue(r);
  // Sets the key straight away. The post check derives it again from CODIGO_HISTORICO, so the code
  // is what counts in the end.
  MainTable->FieldByName("ID_HISTORICO")->SetValue(
      RetornaCampo("KOVRA_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO", {}, r.toString()));
  edtHistoricoExit(edtHistorico);
}

// Outside the Devolucao mode the base class saves the line. In that mode the steps are done here:
// Post runs the page's checks, ApplyUpdates sends the row to the database, and CommitUpdates
// clears it from the cache.
void TF_Titulo_Pagar_Detalhe_Custo::Grava() {
  NaTransacaoDaDevolucao(*this, [this] {
    if (!Devolucao()) return TF_DetailGrid2::Grava();
    try {
      MainTable->Post();
      MainTable->ApplyUpdates();
      MainTable->CommitUpdates();
    } catch (...) {
      // When ApplyUpdates fails, Post has already put the dataset back in browse state. Reopening
      // it keeps the clerk's line editable for another try, and the rethrow lets the surrounding
      // transaction wrapper see the failure.
      if (MainTable->State() == dsBrowse) MainTable->Edit();
      throw;
    }
  });
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TComponent *Sender) {
  ExecutaOnExit();
  // Catches the empty commitment that edtEmpenhoExit lets through, before either way of saving
  // begins.
  if (MainTable->FieldByName("CODIGO_EMPENHO")->AsString().trimmed().isEmpty())
    RecusaTituloPagar("Cadastre um empenho válido!", mtInformation, edtEmpenho);
  if (!Devolucao()) return TF_DetailGrid2::B_GravaClick(Sender);
  // An exception from here skips the Close below, so after a failed save the form stays open with
  // the line still in it.
  Grava();
  Close();
}

// In the Devolucao mode, changed data saves on a yes. A no falls through to the last branch and
// cancels the row, as does an unchanged row still being inserted or edited. The totals are read
// again whichever way the form closes.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TComponent *Sender, TCloseAction &Action) {
  if (!Devolucao()) TF_DetailGrid2::FormClose(Sender, Action);
  else if (DadosAlterados() &&
           MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo}) == mrYes)
    Grava();
  else if (Editando())
    MainTable->Cancel();
  F_Titulo_Pagar_Detalhe->ReabreTotalCusto();
}

// ---- the detail's page -------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::CriaDistribuicao() {
  // The inner join needs a commitment on every line, while cost object and history are optional
  // and joined from the left. DECODE keeps the object's text null when there is no object, where
  // plain concatenation would show empty brackets.
  Q_Custo_Titulo_Pagar = ConsultaNomeada(
      this, "Q_Custo_Titulo_Pagar",
      "SELECT C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.VALOR, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.ORIGEM,\n"
      "  C.OBSERVACAO, C.ID_HISTORICO,\n"
      "  DECODE(O.CODIGO_OBJETO_CUSTO, NULL, NULL,\n"
      "    '(' || TRIM(CAST(O.CODIGO_OBJETO_CUSTO AS VARCHAR)) || ') ' || TRIM(O.DESCRICAO)) DESCRICAO_OBJETO_CUSTO,\n"
      "  '(' || TRIM(E.CODIGO_EMPENHO) || ') ' || TRIM(E.DESCRICAO) DESCRICAO_EMPENHO, H.CODIGO_HISTORICO,\n"
      "  H.DESCRICAO DESCRICAO_HISTORICO\n"
      "  FROM KOVRA_FIN.CUSTO_TITULO_PAGAR C\n"
      "  JOIN KOVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
      "  LEFT JOIN KOVRA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO\n"
      " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR");
  Upd_Custo_Titulo_Pagar = new TUpdateSQL(this);
  Upd_Custo_Titulo_Pagar->SetName("Upd_Custo_Titulo_Pagar");
  // ORIGEM is read by the page but written neither here nor in the UPDATE, so lines entered
  // through the form leave that column to the database. The description columns exist for display
  // and are not stored either.
  Upd_Custo_Titulo_Pagar->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO,\n"
      "  CODIGO_EMPENHO, VALOR, OBSERVACAO, ID_HISTORICO)\n"
      "VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, NVL(:VALOR, 0),\n"
      "  :OBSERVACAO, :ID_HISTORICO)");
  // The row is found by its OLD_ key, the value it had when it was read, and not by the current
  // content of the field.
  Upd_Custo_Titulo_Pagar->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,\n"
      "  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR,\n"
      "  OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR");
  Upd_Custo_Titulo_Pagar->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR");
  // With cached updates, Post keeps a change on the client until ApplyUpdates sends it. Totals and
  // checks that query the table do not see a line that has been posted but not applied.
  Q_Custo_Titulo_Pagar->SetCachedUpdates(true);
  Q_Custo_Titulo_Pagar->SetUpdateObject(Upd_Custo_Titulo_Pagar);
  DS_Custo_Titulo_Pagar = new TDataSource(this);
  DS_Custo_Titulo_Pagar->SetName("DS_Custo_Titulo_Pagar");
  DS_Custo_Titulo_Pagar->SetDataSet(Q_Custo_Titulo_Pagar);
  // Because of the inner join and the GROUP BY, a title without lines gives no row at all, not a
  // zero; ADistribuir covers that case. A stored value of 100 with lines of 60 and 25 gives 85
  // distributed and 15 left.
  Q_Total_Custo = ConsultaNomeada(
      this, "Q_Total_Custo",
      "SELECT SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR FROM KOVRA_FIN.TITULO_PAGAR T\n"
      "  JOIN KOVRA_FIN.CUSTO_TITULO_PAGAR C ON C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR GROUP BY T.VALOR");
  DS_Total_Custo = new TDataSource(this);
  DS_Total_Custo->SetName("DS_Total_Custo");
  DS_Total_Custo->SetDataSet(Q_Total_Custo);

  TTabSheet *p = TabSheet2;
  auto *barra = CreateControl<TPanel>(this, p, "Panel_Custo");
  barra->SetAlign(alTop);
  barra->SetHeight(32);
  auto botao = [&](const QString &nome, const QString &caption, int x) {
    auto *b = CreateControl<TSpeedButton>(this, barra, nome);
    b->SetCaption(caption);
    b->SetBounds(x, 3, 90, 26);
    return b;
  };
  b_adiciona = botao("b_adiciona", "A&diciona", 4);
  b_modifica = botao("b_modifica", "M&odifica", 98);
  b_exclui = botao("b_exclui", "E&xclui", 192);
  auto *totais = CreateControl<TPanel>(this, p, "Panel_TotalCusto");
  totais->SetAlign(alBottom);
  totais->SetHeight(44);
  CriaRotulo(this, totais, "Label_ValorTituloCusto", "Valor Título", 8, 4, 110);
  lblValorTituloCusto = CriaRotulo(this, totais, "lblValorTituloCusto", {}, 8, 20, 110);
  CriaRotulo(this, totais, "Label_Distribuido", "Distribuído", 130, 4, 110);
  lblDistribuido = CriaRotulo(this, totais, "lblDistribuido", {}, 130, 20, 110);
  CriaRotulo(this, totais, "Label_ADistribuir", "A Distribuir", 252, 4, 110);
  lblADistribuir = CriaRotulo(this, totais, "lblADistribuir", {}, 252, 20, 110);
  Panel12 = CreateControl<TPanel>(this, barra, "Panel12");
  Panel12->SetBounds(300, 1, 560, 30);
  CriaRotulo(this, Panel12, "Label_Tabela", "Tabela", 4, 7, 44);
  edtTabela = CreateControl<TEdit>(this, Panel12, "edtTabela");
  edtTabela->SetBounds(50, 4, 70, 22);
  b_tabela = CriaBotaoPesquisa(this, Panel12, "b_tabela", 122, 4);
  lblTabela = CriaRotulo(this, Panel12, "lblTabela", {}, 150, 7, 300);
  b_aplica_tabela = CreateControl<TSpeedButton>(this, Panel12, "b_aplica_tabela");
  b_aplica_tabela->SetCaption("Aplica");
  b_aplica_tabela->SetHint("Inclui a Distribuição Financeira da Tabela");
  b_aplica_tabela->SetBounds(460, 2, 90, 26);
  b_tabela->OnClick = [this](TComponent *s) { b_tabelaClick(s); };
  b_aplica_tabela->OnClick = [this](TComponent *s) { b_aplica_tabelaClick(s); };
  edtTabela->OnExit = [this](TComponent *s) { edtTabelaExit(s); };
  edtTabela->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_tabela->Click();
  };
  DBGrid2 = CriaGradeLeitura(this, p, "DBGrid2", DS_Custo_Titulo_Pagar,
                             {{"VALOR", "Valor", 110}, {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 300},
                              {"DESCRICAO_EMPENHO", "Empenho", 380}});
  DBGrid2->SetAlign(alClient);
  DBGrid2->SetPopupMenu(PopupMenu2);
  b_adiciona->OnClick = [this](TComponent *s) { b_adicionaClick(s); };
  b_modifica->OnClick = [this](TComponent *s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TComponent *s) { b_excluiClick(s); };
  // Menu items and double click go through the buttons' Click, so rights and checks live in one
  // place. The popup menu and its items must have been created before this method runs.
  Adiciona1->OnClick = [this](TComponent *) { b_adiciona->Click(); };
  Modifica1->OnClick = [this](TComponent *) { b_modifica->Click(); };
  Exclui1->OnClick = [this](TComponent *) { b_exclui->Click(); };
  DBGrid2->OnDblClick = [this](TComponent *) { b_modifica->Click(); };
  Q_Custo_Titulo_Pagar->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR")->SetDisplayFormat("##,###,##0.00"); };
  Q_Custo_Titulo_Pagar->AfterInsert = [this](TDataSet *d) { Q_Custo_Titulo_PagarAfterInsert(d); };
  Q_Custo_Titulo_Pagar->BeforePost = [this](TDataSet *d) { Q_Custo_Titulo_PagarBeforePost(d); };
  // the lines are reopened by whoever posted one, once its row is applied
  Q_Custo_Titulo_Pagar->AfterPost = [this](TDataSet *) {
    // Tells GeraCustoTituloPagar that one of these lines is in the middle of its own post, so the
    // dataset must not be closed and reopened under it. The guard restores the flag on an
    // exception too.
    const QScopedValueRollback<bool> postando(postandoCusto, true);
    GeraCustoTituloPagar();
  };
  Q_Custo_Titulo_Pagar->BeforeDelete = [this](TDataSet *d) { Q_Custo_Titulo_PagarBeforeDelete(d); };
  Q_Custo_Titulo_Pagar->AfterScroll = [this](TDataSet *) { ReabreTotalCusto(); };
}

// Closing and opening again loses the current row, so a caller that cares about the position saves
// the line's key and locates it afterwards, as b_modificaClick does.
void TF_Titulo_Pagar_Detalhe::AbreCusto() {
  Q_Custo_Titulo_Pagar->Close();
  Q_Custo_Titulo_Pagar->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(Chave());
  Q_Custo_Titulo_Pagar->Open();
  ReabreTotalCusto();
}

// Reads the sums from the table for the current title, so it is correct after an apply and not
// merely after a post. The title's value shown comes from the record, while the amount left is
// based on the stored value; the two can disagree until the title is saved.
void TF_Titulo_Pagar_Detalhe::ReabreTotalCusto() {
  Q_Total_Custo->Close();
  Q_Total_Custo->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(Chave());
  Q_Total_Custo->Open();
  const QString mascara = Titulo()->FieldByName("MASCARA")->AsString();
  // The title's own MASCARA sets the number format for the three amounts, with two decimals as the
  // fallback.
  auto texto = [&](double v) { return mascara.isEmpty() ? FormatFloat("##,###,##0.00", v) : FormatFloat(mascara, v); };
  lblValorTituloCusto->SetCaption(texto(Titulo()->FieldByName("VALOR")->AsFloat()));
  lblDistribuido->SetCaption(texto(Q_Total_Custo->IsEmpty() ? 0 : Q_Total_Custo->FieldByName("VALOR_DISTRIBUIDO")->AsFloat()));
  lblADistribuir->SetCaption(texto(ADistribuir()));
  // Comes last because the form copies the captions set above; it may be called before the form
  // exists.
  if (F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo->MostraTotais();
}

// With no lines stored, the whole value on the record is still to be distributed. The result goes
// negative when the lines exceed the title: 100 with lines adding to 120 gives -20.
double TF_Titulo_Pagar_Detalhe::ADistribuir() const {
  return Q_Total_Custo->Active() && !Q_Total_Custo->IsEmpty() ? Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat()
                                                              : Titulo()->FieldByName("VALOR")->AsFloat();
}

// Acao picks the word in the message and nothing else: PERMITE_EXCLUIR_DISTRIB_FIN governs adding,
// changing and deleting alike. A user without an employee row, or with a null or 0 there, is
// refused. The click handlers ignore the returned value, so a refusal has to leave by exception.
bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int Acao) {
  const QString palavra = Acao == 0 ? "adicionar" : Acao == 1 ? "alterar" : "excluir";
  auto f = NovaConsulta("SELECT PERMITE_EXCLUIR_DISTRIB_FIN, ALTERAR_DISTRIBUICAO FROM KOVRA_RH.FUNCIONARIO\n"
                        " WHERE USERNAME = TRIM(USER)");
  f->Open();
  if (f->IsEmpty() || f->Fields(0)->AsInteger() == 0)
    RecusaTituloPagar("Usuário não possui permissão para " + palavra + " a Distribuição Financeira !", mtInformation);
  TQuery *t = Titulo();
  const QString situacao = t->FieldByName("SITUACAO_APROVACAO")->AsString();
  // A second limit for titles in situation A or V when payment approval is switched on. It needs
  // an explicit 0 in ALTERAR_DISTRIBUICAO: a null lets the user through, unlike the first right.
  // Titles of ORIGEM "P" are exempt.
  if (Configuracao.value("APROVACAO_PAGAMENTO").toInt() == 1 && (situacao == "A" || situacao == "V") &&
      t->FieldByName("ORIGEM")->AsString() != "P" && !f->Fields(1)->IsNull() && f->Fields(1)->AsInteger() == 0)
    RecusaTituloPagar("Usuário não possui permissão para " + palavra +
                          " a Distribuição Financeira de Títulos Aprovados ou Vistados !",
                      mtInformation);
  return true;
}

namespace {
// Whether the record's value is not the stored one.
bool ValorAlterado() {
  // A title not stored yet counts as changed, which makes the callers save it first. Comparing
  // text with two decimals hides floating-point noise: 10.001 against 10.00 is unchanged, 10.01 is
  // not.
  const QVariant gravado = RetornaCampo("KOVRA_FIN.TITULO_PAGAR", "VALOR", "SEQUENCIAL_TITULO_PAGAR", {}, Chave());
  return gravado.isNull() || FormatFloat("0.00", gravado.toDouble()) !=
                                 FormatFloat("0.00", Titulo()->FieldByName("VALOR")->AsFloat());
}
}  // namespace

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TComponent *) {
  VerificaPermissaoDistribuicao(0);
  TQuery *t = Titulo();
  const bool salvar = t->State() == dsInsert || t->State() == dsEdit || ValorAlterado();
  if (salvar) {
    // The title is saved before the line is inserted because the line carries its key, and because
    // the amount proposed for a new line is worked out from the value stored in the table.
    Gravar(t);
    if (Devolucao()) {
      // Opening the form directly leaves its dataset unset, so it is assigned here, and before
      // ShowModal because FormShow reads the line's fields and state. Insert fires the handler
      // that fills in the key and the proposed amount.
      F_Titulo_Pagar_Detalhe_Custo->MainTable = Q_Custo_Titulo_Pagar;
      Q_Custo_Titulo_Pagar->Insert();
      F_Titulo_Pagar_Detalhe_Custo->ShowModal();
    } else {
      if (t->State() == dsBrowse) t->Edit();
      F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
    }
    AbreCusto();
  }
  if (t->State() == dsBrowse) t->Edit();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(TComponent *) {
  VerificaPermissaoDistribuicao(1);
  if (!b_modifica->Enabled() || !Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty()) return;
  TQuery *t = Titulo();
  // An unsaved value would make the amount left to distribute, which uses the stored value, wrong
  // while the line is edited. The title is therefore saved first and the lines are read again.
  if (t->State() == dsInsert || ValorAlterado()) {
    const QVariant linha = Q_Custo_Titulo_Pagar->FieldByName("ID_CUSTO_TITULO_PAGAR")->Value();
    Gravar(t);
    AbreCusto();
    // the line the clerk chose, not the first of the list read again
    Q_Custo_Titulo_Pagar->Locate("ID_CUSTO_TITULO_PAGAR", linha);
  }
  if (Devolucao()) {
    F_Titulo_Pagar_Detalhe_Custo->MainTable = Q_Custo_Titulo_Pagar;
    // Comes before ShowModal because FormShow looks for the edit state to decide whether to check
    // the line's account.
    Q_Custo_Titulo_Pagar->Edit();
    F_Titulo_Pagar_Detalhe_Custo->ShowModal();
  } else
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
  AbreCusto();
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick(TComponent *) {
  VerificaPermissaoDistribuicao(2);
  TQuery *c = Q_Custo_Titulo_Pagar;
  if (!c->Active() || c->IsEmpty()) return;
  if (Devolucao()) {
    // the wizard's transaction carries the deletion; the line goes at once, under a savepoint
    NaTransacaoDaDevolucao(*F_Titulo_Pagar_Detalhe_Custo, [c] {
      c->Delete();
      c->ApplyUpdates();
      c->CommitUpdates();
    });
  } else
    F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(c);
  AbreCusto();
  // Taken after AbreCusto has read the sums again. Removing a line of 40 from a title of 100 that
  // was fully distributed reports 40 missing. This is a warning only; the deletion stands, and
  // Verifica_Rateio is the check that can refuse the title.
  const double falta = ADistribuir();
  if (falta > 0)
    MessageDlg("Atenção! Faltam " + FloatToStr(falta) + " a serem distribuídos na apuração dos custos!!!", mtWarning, {mbOK});
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(TDataSet *DataSet) {
  // The key is drawn from the sequence on the client, since the INSERT sends it as a value and
  // later updates find the row by it.
  DataSet->FieldByName("ID_CUSTO_TITULO_PAGAR")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_CUSTO_TITULO_PAGAR"));
  DataSet->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(Chave());
  // The sums are refreshed first so that the proposal is current: a title of 100 with 85 already
  // stored proposes 15, and one without lines proposes its full value.
  ReabreTotalCusto();
  DataSet->FieldByName("VALOR")->SetAsFloat(ADistribuir());
}

// True when the title and its entry note both have ORIGEM "M" and the note was entered on or after
// the configured start date. TRUNC compares whole days, so a note entered at 14:30 on the start
// day counts. Without a start date the answer is false and the lines stay free.
bool TF_Titulo_Pagar_Detalhe::CustoPertenceNota() {
  TQuery *t = Titulo();
  if (t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull() || t->FieldByName("ORIGEM")->AsString() != "M") return false;
  return ExisteLinha("SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA N, KOVRA.CONFIG_KOVRA K\n"
                     " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND N.ORIGEM = 'M' AND K.DATA_SISTEMA_CUSTO_NE IS NOT NULL\n"
                     "   AND TRUNC(N.DATA_ENTRADA) >= TRUNC(K.DATA_SISTEMA_CUSTO_NE)",
                     {{"N", t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
}

// Runs ahead of the post and refuses the line at the first rule it breaks. The order matters: the
// sixth step can rewrite the cost object from the account, and the seventh compares the final
// destination with the old one.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(TDataSet *DataSet) {
  TF_Titulo_Pagar_Detalhe_Custo *form = F_Titulo_Pagar_Detalhe_Custo;
  TQuery *t = Titulo();
  auto f = [DataSet](const char *c) { return DataSet->FieldByName(c); };
  const bool unificado = plano_contas_unificado == 1;
  const QString empenho = f("CODIGO_EMPENHO")->AsString();
  const double objeto = f("CODIGO_OBJETO_CUSTO")->AsFloat();  // an empty object is bound as 0
  const bool temObjeto = !f("CODIGO_OBJETO_CUSTO")->IsNull();
  // This is the count for the account the form looked up last. Without the form, or before a
  // lookup, it is 0, and the unified chart's tests that depend on several objects are skipped
  // until the sixth step reads the account again.
  const int objetosConta = form ? form->PossuiObjetoCusto() : 0;
  TWinControl *foco = form ? form->edtEmpenho : nullptr;
  TWinControl *focoObjeto = form ? form->edtObjeto : nullptr;
  // the commitment's accounts, of any company
  const QString contaEmpenho =
      "SELECT CC.CODIGO_CONTA_CONTABIL FROM KOVRA_FIS.CONTA_CONTABIL CC JOIN KOVRA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = CC.CONTA\n"
      " WHERE CC.CONTA = :C";
  // The ativos argument has an effect only together with doUsuario, as it filters the user's
  // objects. With both false the test is just whether the account and the object are linked.
  auto ligadoAConta = [&](bool doUsuario, bool ativos) {
    return ExisteLinha("SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL IN (" + contaEmpenho +
                           ")\n   AND X.CODIGO_OBJETO_CUSTO = :O" +
                           (doUsuario ? " AND X.CODIGO_OBJETO_CUSTO IN (" + ObjetosDoUsuario(ativos) + ")" : QString()),
                       {{"C", empenho}, {"O", objeto}});
  };
  auto ligadoAoEmpenho = [&](bool doUsuario) {
    return ExisteLinha("SELECT 1 FROM KOVRA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :C AND EC.CODIGO_EMPRESA = :E\n"
                       "   AND EC.CODIGO_OBJETO_CUSTO = :O" +
                           (doUsuario ? " AND EC.CODIGO_OBJETO_CUSTO IN (" + ObjetosDoUsuario(false) + ")" : QString()),
                       {{"C", empenho}, {"E", Empresa()}, {"O", objeto}});
  };
  // 1: what the user may use
  if (Configuracao.value("CALCULO_FATURAMENTO").toString() != "METODO_C") {
    // First comes a test that the user has some object under this commitment, then one for the
    // object on the line, so that the message and the focus point at the field to correct. The
    // METODO_C setting skips this step, but the third step tests the user's right to the object
    // regardless.
    if (!unificado) {
      if (!ExisteLinha("SELECT 1 FROM KOVRA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPRESA = :E AND EC.CODIGO_EMPENHO = :C\n"
                       "   AND EC.CODIGO_OBJETO_CUSTO IN (" + ObjetosDoUsuario(false) + ")",
                       {{"E", Empresa()}, {"C", empenho}}))
        RecusaTituloPagar("Empenho Inexistente ou não permitido para o usuário!", mtWarning, foco);
      if (temObjeto && !ligadoAoEmpenho(true))
        RecusaTituloPagar("Objeto Custo Inexistente ou não permitido para o usuário!", mtWarning, focoObjeto);
    } else if (objetosConta > 1) {
      if (!ExisteLinha("SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL IN (" +
                           contaEmpenho + ")\n   AND X.CODIGO_OBJETO_CUSTO IN (" + ObjetosDoUsuario(true) + ")",
                       {{"C", empenho}}))
        RecusaTituloPagar("Conta Contábil Inexistente ou não permitida para o usuário!", mtWarning, foco);
      if (temObjeto && !ligadoAConta(true, true))
        RecusaTituloPagar("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique "
                          "no Plano de Contas Unificado, aba Objeto Custo!",
                          mtWarning, focoObjeto);
    }
  }
  // 2: commitment and cost object go together
  if (!unificado) {
    // The link is required even when the line has no object: it is then searched as object 0, so
    // such a line passes only if the commitment has a link registered under that code.
    if (!ExisteLinha(QString("SELECT 1 FROM KOVRA_GER.EMPENHO_CONTA EC JOIN KOVRA_GER.EMPENHO EM\n"
                             "    ON EM.CODIGO_EMPENHO = EC.CODIGO_EMPENHO\n"
                             " WHERE EC.CODIGO_EMPENHO = :C AND EC.CODIGO_EMPRESA = :E AND EC.CODIGO_OBJETO_CUSTO = :O\n"
                             "   AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1"),
                     {{"C", empenho}, {"E", Empresa()}, {"O", objeto}}))
      RecusaTituloPagar("Empenho não cadastrado ou não permitido para o objeto de custo!", mtWarning, foco);
  } else if (objetosConta > 1 && !ligadoAConta(false, false))
    RecusaTituloPagar("Conta Contábil não cadastrada ou não permitida para o objeto de custo!", mtWarning, foco);
  // 3: the user may use the object with this commitment
  if (temObjeto && (unificado ? objetosConta > 1 && !ligadoAConta(true, true) : !ligadoAoEmpenho(true)))
    RecusaTituloPagar("Objeto Custo não cadastrado ou não permitido para o usuário!", mtWarning, focoObjeto);
  // 4
  if (!ExisteLinha("SELECT 1 FROM KOVRA_GER.EMPENHO EM JOIN KOVRA_GER.GRUPO_EMPENHO GE\n"
                   "    ON GE.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO WHERE EM.CODIGO_EMPENHO = :C AND GE.TIPO IN ('D', 'I')",
                   {{"C", empenho}}))
    RecusaTituloPagar("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", mtError, foco);
  // 5: the shortest due term, the commitment's when it gives one
  {
    // Starting from DUAL with a LEFT JOIN, and taking NVL over MAX, gives one row even for a
    // company without parameters, with a minimum of 0. TRUNC drops the time of day: issued on the
    // 10th and due on the 25th is 15 days.
    auto prazo = NovaConsulta(
        "SELECT NVL(MAX(P.DIAS_MINIMO_VENCIMENTO), 0), TRUNC(CAST(:V AS DATE)) - TRUNC(CAST(:D AS DATE))\n"
        "  FROM DUAL LEFT JOIN KOVRA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = :L",
        {{"V", t->FieldByName("DATA_VENCIMENTO")->Value()},
         {"D", t->FieldByName("DATA_EMISSAO")->Value()},
         {"L", t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat()}});
    prazo->Open();
    // A settled title is freed from the company's minimum, but a minimum set for the commitment
    // below still applies to it.
    int minimo = t->FieldByName("DATA_BAIXA")->IsNull() ? prazo->Fields(0)->AsInteger() : 0;
    const int dias = prazo->Fields(1)->AsInteger();
    const QVariant doEmpenho =
        Um("SELECT MIN(E.DIAS_MINIMO_VENCIMENTO) FROM KOVRA_FIN.PARAMETROS_EMPENHO E JOIN KOVRA_FIN.PARAMETROS P\n"
           "    ON P.ID_PARAMETRO = E.ID_PARAMETRO WHERE P.CODIGO_EMPRESA = :E AND E.CODIGO_EMPENHO = :C",
           {{"E", Empresa()}, {"C", empenho}});
    // The commitment's term replaces the company's, whether shorter or longer. With 10 for the
    // company, a 5 here makes the limit 5 and a 0 turns the check off; a null or negative value
    // leaves the 10.
    if (!doEmpenho.isNull() && doEmpenho.toInt() >= 0) minimo = doEmpenho.toInt();
    // With a minimum of 10, a term of 10 days passes and 9 does not. A missing date skips the
    // check. The release is looked up last, so it is asked for only when the term really is too
    // short.
    if (minimo > 0 && !prazo->Fields(1)->IsNull() && dias < minimo &&
        VerificaLiberacaoVencimentoPagar(t->FieldByName("NUMERO_TITULO")->AsString(), RetornaUsuario().trimmed().toUpper(),
                                         Empresa(), t->FieldByName("CODIGO_FORNECEDOR")->AsFloat(),
                                         QDateTimeToDateTime(t->FieldByName("DATA_VENCIMENTO")->AsDateTime())) == 0)
      RecusaTituloPagar("O prazo de vencimento deve ser maior que " + QString::number(minimo) + " dias!", mtInformation);
  }
  // 6: the unified chart's account decides the cost object
  if (form && form->plano_contas_unificado == 1) {
    // May fill in or clear the line's cost object through the form, in the middle of the post.
    // That is why the tests below read the field again and do not use the copy taken at the start
    // of the method.
    form->verifica_conta_contabil(empenho);
    TQuery *conta = form->Q_ContaContabil;
    if (!conta->IsEmpty() && conta->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() >= 1 &&
        !ExisteLinha("SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN KOVRA_GER.OBJETO_CUSTO O\n"
                     "    ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
                     " WHERE X.CODIGO_CONTA_CONTABIL = :A AND X.CODIGO_OBJETO_CUSTO = :O AND O.ATIVO = 1",
                     {{"A", conta->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat()},
                      {"O", f("CODIGO_OBJETO_CUSTO")->AsFloat()}}))
      RecusaTituloPagar("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", mtError,
                        focoObjeto);
    if (!conta->IsEmpty() && conta->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 0) {
      f("CODIGO_OBJETO_CUSTO")->Clear();
      f("DESCRICAO_OBJETO_CUSTO")->Clear();
    }
    if (!empenho.trimmed().isEmpty() && !ExisteLinha(ContaFolhaValida(), {{"C", empenho}, {"E", Empresa()}}))
      RecusaTituloPagar("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
                        "de Plano de Contas! ",
                        mtError, foco);
  }
  // 7: the note owns where its title's lines go
  if (CustoPertenceNota()) {
    // A new line counts as a changed destination, so it is refused along with a change of
    // commitment or cost object. Amount, remark and history of an existing line can still be
    // edited.
    const bool destinoMudou = DataSet->State() == dsInsert ||
                              f("CODIGO_EMPENHO")->AsString() != f("CODIGO_EMPENHO")->OldValue().toString() ||
                              f("CODIGO_OBJETO_CUSTO")->AsString() != f("CODIGO_OBJETO_CUSTO")->OldValue().toString();
    if (destinoMudou)
      RecusaTituloPagar("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de "
                        "Entrada, é necessário ajustar a Distribuição Financeira da Nota!",
                        mtError);
  }
  // 8
  const QString historico = f("CODIGO_HISTORICO")->AsString().trimmed();
  // Derived again at each post, so the stored key follows the code on the line and an emptied code
  // clears the key.
  f("ID_HISTORICO")->SetValue(historico.isEmpty() ? QVariant()
                                                  : RetornaCampo("KOVRA_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO",
                                                                 {}, historico));
}

// Stricter than the post check, which lets some changes through: a line of such a title cannot be
// deleted from this page whatever it holds.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(TDataSet *) {
  if (CustoPertenceNota())
    RecusaTituloPagar("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de "
                      "Entrada, é necessário ajustar a Distribuição Financeira da Nota!",
                      mtError);
}

// Has the database build the title's lines from its entry note. It acts when the title is stored,
// comes from a note, was issued on or after the configured start date, and either has no lines or
// has a changed value; otherwise it returns without touching anything.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
  if (gerandoCusto) return;  // the title's save below posts it again
  // Leaving a data-bound edit writes its text to the field. Moving the focus away puts what was
  // just typed into the record before the values are compared.
  if (DBEdit7->Focused() && dbMultaPerc->CanFocus()) dbMultaPerc->SetFocus();
  TQuery *t = Titulo();
  if (t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) return;
  // a title not stored yet gets its lines when the save applies it (OnCommit)
  if (RetornaCampo("KOVRA_FIN.TITULO_PAGAR", "VALOR", "SEQUENCIAL_TITULO_PAGAR", {}, Chave()).isNull()) return;
  // Worked out before anything is saved, because once the UPDATE below has run the stored and
  // current values agree and the change can no longer be detected.
  const bool valorMudou = ValorAlterado();
  // Lines that exist are left alone while the value is the same, so adjustments made to them
  // survive a later save.
  if (TemRateio() && !valorMudou) return;
  const QVariant inicio = RetornaConfiguracao("Data_Sistema_Custo_NE");
  if (inicio.isNull() || t->FieldByName("DATA_EMISSAO")->IsNull() ||
      inicio.toDate() > t->FieldByName("DATA_EMISSAO")->AsDateTime().date())
    return;
  const QScopedValueRollback<bool> gerando(gerandoCusto, true);
  // Remembered because the Post further down ends the edit state, and both the failure path and
  // the end of the method need to restore it.
  const bool editando = t->State() == dsEdit;
  auto gera = [&] {
    // The value is stored ahead of the procedure call and in the same transaction. This also
    // covers a title whose value differs although its record is not in edit state.
    if (editando || valorMudou)
      NovaConsulta("UPDATE KOVRA_FIN.TITULO_PAGAR SET VALOR = :V WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                   {{"V", t->FieldByName("VALOR")->AsFloat()}, {"T", Chave()}})
          ->ExecSQL();
    if (editando) {
      t->Post();
      t->ApplyUpdates();
    }
    NovaConsulta("BEGIN KOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,\n"
                 "  :SEQUENCIAL_TITULO_PAGAR, :DATA_VENCIMENTO); END;",
                 {{"SEQUENCIAL_NOTA_ENTRADA", t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                  {"SEQUENCIAL_TITULO_PAGAR", Chave()},
                  {"DATA_VENCIMENTO", t->FieldByName("DATA_VENCIMENTO")->Value()}})
        ->ExecSQL();
  };
  try {
    NaTransacaoDoTitulo(gera);
  } catch (...) {
    // Gives the clerk back an editable title after a failure. CommitUpdates has not run at this
    // point, so the cached changes have not been marked as saved.
    if (editando && t->State() == dsBrowse) t->Edit();
    throw;
  }
  // The cache is cleared only after the transaction helper has returned without error. Doing it
  // inside the action would discard the pending changes even if the database work were then rolled
  // back.
  if (editando) {
    t->CommitUpdates();
    t->Edit();
  }
  // Skipped while a line is being posted, because reopening would close the dataset in the middle
  // of its own event.
  if (!postandoCusto) AbreCusto();
}

// Joins a transaction that is already open and leaves its commit to whoever started it; otherwise
// it opens one, commits when the action succeeds, and rolls back and passes the error on when it
// fails. Statements that must stand or fall together belong in the same action.
void TF_Titulo_Pagar_Detalhe::NaTransacaoDoTitulo(const std::function<void()> &Acao) {
  TDatabase *db = DataModule_Library->Database1;
  if (db->InTransaction()) return NaTransacaoDaDevolucao(*this, Acao);
  db->StartTransaction();
  try {
    Acao();
    db->Commit();
  } catch (...) {
    // The test avoids a rollback with nothing open, in case the transaction already ended before
    // the error arrived here.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}

// ---- the apportionment tables ------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_tabelaClick(TComponent *) {
  QVariant r;
  F_PesquisaGlobal5->Open("SELECT ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM KOVRA_GER.TABELA_RATEIO", 1, r, {},
                          pgWordSearch, 1, 2);
  if (r.isNull()) return;
  edtTabela->SetText(r.toString());
  edtTabelaExit(edtTabela);
}

// Text that is not a number, and a number without a table, both leave the label empty. Nothing is
// refused on leaving the field; b_aplica_tabelaClick refuses the non-numeric text.
void TF_Titulo_Pagar_Detalhe::edtTabelaExit(TComponent *) {
  bool numero = false;
  const double tabela = edtTabela->Text().trimmed().toDouble(&numero);
  lblTabela->SetCaption(numero ? RetornaCampo("KOVRA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", {}, tabela).toString()
                               : QString());
}

void TF_Titulo_Pagar_Detalhe::b_aplica_tabelaClick(TComponent *) {
  TQuery *t = Titulo();
  // The package is given nothing but the title's key, so the title has to be in the database
  // first. A title in edit that already has DATA_BAIXA is saved only if its value changed.
  const bool salvar = t->State() == dsInsert || ValorAlterado() ||
                      (t->State() == dsEdit && t->FieldByName("DATA_BAIXA")->IsNull());
  if (salvar) {
    if (Devolucao()) Gravar(t);
    else Grava();
    if (t->State() == dsBrowse) t->Edit();
  }
  const QString texto = edtTabela->Text().trimmed();
  if (texto.isEmpty()) return;
  bool numero = false;
  const double tabela = texto.toDouble(&numero);
  if (!numero) RecusaTituloPagar("A tabela \"" + texto + "\" não é um número válido.", mtError, edtTabela);
  // Refreshes the label so that the question below names the table now in the field, even if the
  // button was clicked without the edit's exit having run.
  edtTabelaExit(edtTabela);
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + lblTabela->Caption() + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  NaTransacaoDoTitulo([&] {
    NovaConsulta("BEGIN KOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(p_id_tabela_rateio => :TABELA,\n"
                 "  p_sequencial_titulo_pagar => :TITULO); END;",
                 {{"TABELA", tabela}, {"TITULO", Chave()}})
        ->ExecSQL();
  });
  // The package inserts the lines directly in the database, so the page has to read them again to
  // show them and their totals.
  AbreCusto();
}

// ---- the check and the instalments' copy -------------------------------------------------

// Amounts are compared as the clerk reads them, in cents, so half a cent passes.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  TQuery *t = MainTable;
  // A title with value 0 needs no lines, and the check does nothing while AtivaOuDesativa is off.
  if (!AtivaOuDesativa || t->FieldByName("VALOR")->AsFloat() == 0) return;
  // The title's species decides whether the lines must add up; unless its flag is 1, an incomplete
  // distribution is accepted.
  const QVariant obrigatorio = RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "OBRIGATORIO_RATEIO_CUSTO_PAGAR", "CODIGO_ESPECIE",
                                            {}, t->FieldByName("CODIGO_ESPECIE")->AsString());
  if (obrigatorio.toInt() != 1) return;
  // NVL turns a title without lines into a sum of 0, which then fails against its nonzero value.
  // The sum comes from the table, so lines still in the cache do not count.
  auto soma = NovaConsulta("SELECT NVL(SUM(VALOR), 0) FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                           {{"T", t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()}});
  soma->Open();
  // Both amounts go through the same mask and are compared as text: lines adding to 99.999 read as
  // 100.00 and match a title of 100.00, while 99.99 does not.
  const QString total = FormatFloat("##,###,###,##0.00", soma->Fields(0)->AsFloat());
  const QString valor = FormatFloat("##,###,###,##0.00", t->FieldByName("VALOR")->AsFloat());
  if (total == valor) return;
  // The reset and the return to edit state come before the refusal, which ends the method.
  if (F_Parcelas) F_Parcelas->v_new_sequencial = 0;
  if (t->State() == dsBrowse) t->Edit();
  RecusaTituloPagar("O total do rateio custo ( " + total + " ) não confere com o \r\nvalor do título ( " + valor + " ) !",
                    mtError);
}

void TF_Titulo_Pagar_Detalhe::CopiaRateioParcela(double Titulo, double Parcela, double Valor) {
  // An instalment that already has lines is left as it is, so repeating the call does not
  // duplicate them.
  if (ExisteLinha("SELECT 1 FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :P", {{"P", Parcela}})) return;
  // The title's amounts are copied as they stand, without scaling, and the remark is not copied.
  // This statement and the correction below belong together, and no transaction is opened here, so
  // the caller's has to cover both.
  NovaConsulta("INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO,\n"
               "  ORIGEM, ID_CUSTO_TITULO_PAGAR, ID_HISTORICO)\n"
               "SELECT :P, C.CODIGO_OBJETO_CUSTO, C.VALOR, C.CODIGO_EMPENHO, C.ORIGEM, KOVRA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL,\n"
               "  C.ID_HISTORICO FROM KOVRA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = :T",
               {{"P", Parcela}, {"T", Titulo}})
      ->ExecSQL();
  // the last line takes what the instalment's value leaves
  NovaConsulta("UPDATE KOVRA_FIN.CUSTO_TITULO_PAGAR SET VALOR = VALOR + (:V - (SELECT SUM(S.VALOR)\n"
               "  FROM KOVRA_FIN.CUSTO_TITULO_PAGAR S WHERE S.SEQUENCIAL_TITULO_PAGAR = :P))\n"
               " WHERE ID_CUSTO_TITULO_PAGAR = (SELECT MAX(M.ID_CUSTO_TITULO_PAGAR) FROM KOVRA_FIN.CUSTO_TITULO_PAGAR M\n"
               "  WHERE M.SEQUENCIAL_TITULO_PAGAR = :P)",
               {{"P", Parcela}, {"V", Valor}})
      ->ExecSQL();
}
