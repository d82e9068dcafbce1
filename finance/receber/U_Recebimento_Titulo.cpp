/*
 * Runs the screen that settles receivable titles: it finds open titles by one of six criteria,
 * lists them with their charges at a base date and stages receipts in WORK_RECEBIMENTO. FormCreate
 * keeps the texts of the queries as first built, and each search adds its condition to the text
 * from TextoTituloAberto before reopening Q_Titulo_Aberto. Reativa_Sql repeats the current search.
 * Writes stand inside a TGravacao, which undoes what Confirma has not confirmed; the two Trava
 * methods need that transaction, since their row locks last as long as it does.
 */
#include "U_Recebimento_Titulo.h"

#include "Biblioteca.h"
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "ModuleExport.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <algorithm>

TF_Recebimento_Titulo *F_Recebimento_Titulo = nullptr;

namespace {

// The 1 keeps the slashes in Text(), so an untouched editor does not read as empty text; DataDe
// strips slashes and underscores before judging it blank.
const char *const MascaraData = "!99/99/0000;1;_";

// The values are compared with ComboBox1->ItemIndex(), so their order must stay that of the items
// the constructor adds: 0 is "Chave" and 5 is "Representante".
enum TModo { ModoChave, ModoNumero, ModoCliente, ModoPeriodo, ModoCodigoBarras, ModoRepresentante };

// The fine, interest and updated value worked out from the listed title's own columns and
// what is still to be received of it (the view reads that once per title); the permitted
// companies joined rather than asked per title.
const QString SQL_Titulo_Aberto = QStringLiteral(
    "SELECT V.*,\n"
    "       KOVRA_FIN.PKG_TITULO_RECEBER.MULTA_DE(V.VALOR_ABERTO, V.DATA_VENCIMENTO, V.MULTA, :DATA_BASE) VALOR_MULTA,\n"
    "       KOVRA_FIN.PKG_TITULO_RECEBER.MORA_DE(V.DATA_VENCIMENTO, V.MORA_DIARIA, :DATA_BASE) VALOR_MORA,\n"
    "       KOVRA_FIN.PKG_TITULO_RECEBER.ATUALIZADO_DE(V.VALOR_ABERTO, V.DATA_VENCIMENTO, V.MULTA, V.MORA_DIARIA,\n"
    "         V.DATA_DESCONTO, V.DESCONTO, NULL, V.ABATIMENTO, :DATA_BASE) VALOR_ATUALIZADO\n"
    "  FROM KOVRA_FIN.V_TITULO_RECEBER_ABERTO V\n"
    " WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)\n"
    "   AND V.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND V.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KOVRA.EMPRESAS_PERMITIDAS EP)\n");

// Staged rows: WORK_RECEBIMENTO, or a settlement table under its alias.
const QString SQL_Recebimento_Select = QStringLiteral(
    "SELECT WORK_RECEBIMENTO.*,\n"
    "       E.CODIGO_ESPECIE, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.CODIGO_INDICE, T.NUMERO_TITULO,\n"
    "       T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR VALOR_TITULO, T.CODIGO_REPRESENTANTE,\n"
    "       T.ID_ESPECIE_COBRANCA, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
    "       KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
    "       NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "       NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2, 0) DESCONTOS\n");
// Continues the FROM list begun by TextoRecebimento and ends inside the WHERE, ready for further
// AND conditions. The join to the title is inner, while species and the four accounts are
// outer-joined, so a row without accounts is still listed.
const QString SQL_Recebimento_Juncoes = QStringLiteral(
    "       KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.ESPECIE_TITULO E, KOVRA_FIS.CONTA_CONTABIL CA1,\n"
    "       KOVRA_FIS.CONTA_CONTABIL CA2, KOVRA_FIS.CONTA_CONTABIL CD1, KOVRA_FIS.CONTA_CONTABIL CD2\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "   AND CA1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO1\n"
    "   AND CA2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO2\n"
    "   AND CD1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO1\n"
    "   AND CD2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO2\n");

// The insert and update texts of the work table are both generated from this list, so a column
// added here enters both. The first three columns are the row's key.
const QStringList ColunasWork = {
    "SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_CHEQUE_PRE", "SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1",
    "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA",
    "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2", "OBSERVACAO"};

// What the work rows keep of a date: its day.
QString ValorGravado(const QString &c) { return c == "DATA" ? "TRUNC(:DATA)" : ":" + c; }

}  // namespace

// Gives a null value both for a blank editor and for text that is no date, such as 31/02/2030;
// callers cannot tell the two apart. The stripping is done on a copy, and the date is parsed from
// the editor's own text.
QVariant TF_Recebimento_Titulo::DataDe(TMaskEdit *e) {
  TDateTime d;
  QString t = e->Text();
  if (t.remove('/').remove('_').trimmed().isEmpty() || !TryStrToDate(e->Text(), d)) return {};
  return DateTimeToQDateTime(d).date();
}

namespace {

void PoeData(TMaskEdit *e, const QVariant &d) {
  e->SetText(d.isNull() ? QString() : d.toDate().toString("dd/MM/yyyy"));
}

}  // namespace


// ---- writes: all or none ------------------------------------------------------------

TF_Recebimento_Titulo::TGravacao::TGravacao(bool devolucao) {
  // Three cases. A return inside an open transaction sets a savepoint, so it can be undone without
  // losing the caller's work. With no transaction open, one is started and owned here. Otherwise
  // neither flag is set, and commit and rollback are left to whoever opened the transaction.
  TDatabase *db = DataModule_Library->Database1;
  if (devolucao && db->InTransaction()) {
    db->Savepoint("LIQUIDACAO_TITULO");
    savepoint = true;
  } else if (!db->InTransaction()) {
    db->StartTransaction();
    propria = true;
  }
}

TF_Recebimento_Titulo::TGravacao::~TGravacao() {
  // Reached without Confirma, by an exception or an early return, the work is undone as far as it
  // belongs to this object: to the savepoint, or the whole transaction it started. With neither
  // flag set nothing is done here, and the outer owner decides.
  if (confirmada) return;
  TDatabase *db = DataModule_Library->Database1;
  // The destructor may be running because another exception is on its way; one escaping from here
  // would end the program, so a failing rollback is swallowed.
  try {
    if (savepoint) {
      db->RollbackToSavepoint("LIQUIDACAO_TITULO");
      // Rolling back to a savepoint leaves it defined, so it is released as well and the name is
      // free for the next return in the same transaction.
      db->ReleaseSavepoint("LIQUIDACAO_TITULO");
    }
    else if (propria && db->InTransaction()) db->Rollback();
  } catch (...) {
  }
}

void TF_Recebimento_Titulo::TGravacao::Confirma() {
  TDatabase *db = DataModule_Library->Database1;
  if (savepoint) db->ReleaseSavepoint("LIQUIDACAO_TITULO");
  else if (propria) db->Commit();
  // Set last: if the commit or the release raises, the object still counts as unconfirmed and its
  // destructor rolls back.
  confirmada = true;
}

// Takes pairs of title key and gross amount about to be settled, and raises when a title can no
// longer take its amount. The list is taken by value, so sorting it leaves the caller's order
// alone. A transaction must be open, or the locks would not outlast the check.
void TF_Recebimento_Titulo::TravaTitulosAbertos(QList<QPair<double, double>> Titulos) {
  std::sort(Titulos.begin(), Titulos.end());  // one order for every clerk: no deadlock
  auto trava = NovaConsulta("SELECT SEQUENCIAL_TITULO_RECEBER FROM KOVRA_FIN.TITULO_RECEBER\n"
                            " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO FOR UPDATE");
  // read after the lock: what a clerk who held it committed is seen
  auto aberto = NovaConsulta(
      "SELECT T.NUMERO_TITULO, T.DATA_BAIXA, NVL(T.VALOR, 0) - NVL(T.ABATIMENTO, 0)\n"
      "  - (SELECT NVL(SUM(R.VALOR_BRUTO), 0) FROM KOVRA_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n"
      "  - (SELECT NVL(SUM(F.VALOR_BRUTO), 0) FROM KOVRA_FIN.RECEBIMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n"
      "  - (SELECT NVL(SUM(C.VALOR_BRUTO), 0) FROM KOVRA_FIN.RECEBIMENTO_TITULO_CHEQUE C WHERE C.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) ABERTO\n"
      "  FROM KOVRA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO");
  // Every title is locked before the first one is checked, so the balances read in the second loop
  // cannot be changed by another clerk until this transaction ends.
  for (const auto &[titulo, bruto] : Titulos) {
    trava->Close();
    trava->ParamByName("TITULO")->SetAsFloat(titulo);
    trava->Open();
  }
  for (const auto &[titulo, bruto] : Titulos) {
    aberto->Close();
    aberto->ParamByName("TITULO")->SetAsFloat(titulo);
    aberto->Open();
    // A key that has no title row is passed over without a message.
    if (aberto->IsEmpty()) continue;
    const double resta = aberto->FieldByName("ABERTO")->AsFloat();
    // Half a cent absorbs the rounding of binary fractions: with 100.00 open, an amount of 100.00
    // passes and 100.01 is refused, being above 100.005. An amount of zero or less asks just that
    // the title has no DATA_BAIXA.
    if (aberto->FieldByName("DATA_BAIXA")->IsNull() && (bruto <= 0 || bruto <= resta + 0.005)) continue;
    MessageDlg("O título " + aberto->FieldByName("NUMERO_TITULO")->AsString() +
                   " já foi liquidado por outro usuário (em aberto: " + FormatFloat("#,##0.00", std::max(resta, 0.0)) +
                   "). Nada foi gravado.",
               mtWarning, {mbOK});
    // Abort raises a silent exception, so the user sees just the message above; as it unwinds, the
    // caller's TGravacao undoes what had been written.
    Abort();
  }
}

void TF_Recebimento_Titulo::TravaBaixa(const QString &Tabela, const QString &Chave, double Valor,
                                      const QString &Documento) {
  // a row another clerk deleted and committed while this one waited for it is not returned
  auto trava = NovaConsulta("SELECT " + Chave + " FROM " + Tabela + " WHERE " + Chave + " = :CHAVE FOR UPDATE");
  // Tabela and Chave go into the statement as they are, so they must be fixed names from the code;
  // the value alone is bound. As with the titles, the lock is of use just inside an open
  // transaction.
  trava->ParamByName("CHAVE")->SetAsFloat(Valor);
  trava->Open();
  // A row found is both proof that the settlement still exists and the lock on it; the caller may
  // go on to cancel it.
  if (!trava->IsEmpty()) return;
  MessageDlg("A baixa de " + Documento + " já foi cancelada por outro usuário. Nada foi gravado.", mtWarning, {mbOK});
  Abort();
}

// ---- the form -----------------------------------------------------------------------

TF_Recebimento_Titulo::TF_Recebimento_Titulo(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Recebimento_Titulo");
  SetCaption("Liquidação de Títulos");
  SetBounds(0, 0, 960, 600);
  SetPosition(poScreenCenter);
  F_Recebimento_Titulo = this;

  auto fonte = [this](TDataSet *d, const QString &nome) { return CriaFonte(this, d, nome); };
  // Shared by both company lists, which differ in the added row 0 "<Todas>" of Q_Empresa. That 0
  // reaches :EMPRESA in the title query, where DECODE turns it into no restriction; the local has
  // no such row and has to be one company.
  const QString empresas = "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL NOME\n"
                           "  FROM KOVRA_FIS.EMPRESA E WHERE KOVRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n";
  Q_Local = ConsultaNomeada(this, "Q_Local", empresas + " ORDER BY 2");
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa", "SELECT * FROM (SELECT 0 CODIGO_EMPRESA, '(0) <Todas> ' NOME FROM DUAL\n"
                                                 " UNION ALL\n" +
                                                     empresas + ") X ORDER BY CODIGO_EMPRESA");
  DS_Local = fonte(Q_Local, "DS_Local");
  DS_Empresa = fonte(Q_Empresa, "DS_Empresa");
  Q_Titulo_Aberto = ConsultaNomeada(this, "Q_Titulo_Aberto", SQL_Titulo_Aberto);
  DS_Titulo_Aberto = fonte(Q_Titulo_Aberto, "DS_Titulo_Aberto");

  Q_Recebimento_Titulo = ConsultaNomeada(
      this, "Q_Recebimento_Titulo",
      TextoRecebimento("WORK_RECEBIMENTO", "   AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO > 0\n"
                                           "   AND WORK_RECEBIMENTO.SEQUENCIAL_CHEQUE_PRE > 0\n"
                                           "   AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER > 0\n"));
  Upd_Recebimento_Titulo = new TUpdateSQL(this);
  Upd_Recebimento_Titulo->SetName("Upd_Recebimento_Titulo");
  {
    QStringList valores, atribuicoes;
    for (const QString &c : ColunasWork) {
      valores << ValorGravado(c);
      atribuicoes << c + " = " + ValorGravado(c);
    }
    // The OLD_ parameters hold the key as it was read, so an edit that changes a key column still
    // finds its row.
    const QString chave = " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                          "   AND SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE\n"
                          "   AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER";
    Upd_Recebimento_Titulo->InsertSQL()->SetText("INSERT INTO WORK_RECEBIMENTO (" + ColunasWork.join(", ") +
                                                 ")\nVALUES (" + valores.join(", ") + ")");
    Upd_Recebimento_Titulo->ModifySQL()->SetText("UPDATE WORK_RECEBIMENTO SET " + atribuicoes.join(",\n  ") + "\n" +
                                                 chave);
    Upd_Recebimento_Titulo->DeleteSQL()->SetText("DELETE FROM WORK_RECEBIMENTO\n" + chave);
  }
  // The rows come from a join with computed columns, which cannot be written back as a whole.
  // Edits are therefore cached, and the update object writes just the columns of WORK_RECEBIMENTO.
  Q_Recebimento_Titulo->SetCachedUpdates(true);
  Q_Recebimento_Titulo->SetUpdateObject(Upd_Recebimento_Titulo);
  DS_Recebimento_Titulo = fonte(Q_Recebimento_Titulo, "DS_Recebimento_Titulo");

  Q_Movimento = ConsultaNomeada(this, "Q_Movimento",
                                "SELECT * FROM KOVRA_FIN.MOVIMENTO_BANCARIO\n"
                                " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial_movimento_bancario");
  Upd_Movimento = new TUpdateSQL(this);
  Upd_Movimento->SetName("Upd_Movimento");
  {
    const QStringList colunas = {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_COBRANCA", "CODIGO_OBJETO_CUSTO",
                                 "SEQUENCIAL_CONTA_CORRENTE", "DATA", "CODIGO_EMPENHO", "CODIGO_HISTORICO",
                                 "CODIGO_ESPECIE_MOVIMENTO", "DOCUMENTO", "COMPLEMENTO", "NOMINAL", "VALOR",
                                 "DATA_CONCILIACAO", "ORIGEM", "USUARIO_ESTORNO", "JUSTIFICATIVA_ESTORNO",
                                 "DATA_ESTORNO"};
    // The movement's day (the reconciliation and reversal dates are never set here).
    auto valor = [](const QString &c) { return c == "DATA" ? "TRUNC(:" + c + ")" : ":" + c; };
    QStringList valores, atribuicoes;
    for (const QString &c : colunas) {
      valores << valor(c);
      atribuicoes << c + " = " + valor(c);
    }
    // CODIGO_EMPRESA is added to the insert alone: a movement gets its company when it is created,
    // in Q_MovimentoAfterInsert, and the update text leaves it as it is.
    Upd_Movimento->InsertSQL()->SetText("INSERT INTO KOVRA_FIN.MOVIMENTO_BANCARIO (" + colunas.join(", ") +
                                        ", CODIGO_EMPRESA)\nVALUES (" + valores.join(", ") + ", :CODIGO_EMPRESA)");
    Upd_Movimento->ModifySQL()->SetText("UPDATE KOVRA_FIN.MOVIMENTO_BANCARIO SET " + atribuicoes.join(", ") +
                                        "\n WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
    Upd_Movimento->DeleteSQL()->SetText("DELETE FROM KOVRA_FIN.MOVIMENTO_BANCARIO\n"
                                        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
  }
  Q_Movimento->SetCachedUpdates(true);
  Q_Movimento->SetUpdateObject(Upd_Movimento);

  Q_Tipo_Baixa = ConsultaNomeada(this, "Q_Tipo_Baixa",
                                 "SELECT 0 CODIGO_TIPO_BAIXA, '<Todos>' DESCRICAO FROM DUAL\n"
                                 "UNION ALL\n"
                                 "SELECT CODIGO_TIPO_BAIXA, DESCRICAO FROM KOVRA_FIN.TIPO_BAIXA\n"
                                 " WHERE TIPO IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1\n"
                                 "   AND KOVRA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1\n"
                                 " ORDER BY 1");
  DS_Tipo_Baixa = fonte(Q_Tipo_Baixa, "DS_Tipo_Baixa");

  // ---- search panel
  Panel_Pesquisa = CreateControl<TPanel>(this, this, "Panel_Pesquisa");
  Panel_Pesquisa->SetAlign(alTop);
  Panel_Pesquisa->SetHeight(124);
  auto rotulo = [this](const QString &nome, const QString &texto, int x, int y, int w) {
    return CriaRotulo(this, Panel_Pesquisa, nome, texto, x, y, w);
  };
  auto combo = [this](const QString &nome, TDataSource *lista, int x, int w) {
    // Both lists return the columns CODIGO_EMPRESA and NOME, which is what lets one helper serve
    // the local and the company.
    auto *c = CreateControl<TDBLookupComboBox>(this, Panel_Pesquisa, nome);
    c->SetListSource(lista);
    c->SetKeyField("CODIGO_EMPRESA");
    c->SetListField("NOME");
    c->SetBounds(x, 24, w, 22);
    return c;
  };
  auto data = [this](const QString &nome, int x, int y) {
    auto *e = CreateControl<TMaskEdit>(this, Panel_Pesquisa, nome);
    e->SetEditMask(MascaraData);
    e->SetBounds(x, y, 96, 22);
    return e;
  };
  auto edit = [this](const QString &nome, int x, int y, int w) { return CriaEdit(this, Panel_Pesquisa, nome, x, y, w); };
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y, int w) {
    return CriaBotaoEm(this, pai, nome, caption, x, y, w);
  };
  rotulo("Label_Local", "&Local", 8, 6, 120);
  DBLookupComboBox1 = combo("DBLookupComboBox1", DS_Local, 8, 300);
  rotulo("Label_Empresa", "&Empresa", 316, 6, 120);
  DBLookupComboBox3 = combo("DBLookupComboBox3", DS_Empresa, 316, 300);
  rotulo("Label_DataBase", "Da&ta Base", 624, 6, 96);
  DataBase = data("DataBase", 624, 24);
  rotulo("Label_Criterio", "&Critério", 8, 54, 120);
  ComboBox1 = CreateControl<TComboBox>(this, Panel_Pesquisa, "ComboBox1");
  ComboBox1->SetStyle(csDropDownList);
  for (const char *m : {"Chave", "Número Título", "Cliente", "Período", "Código Barras", "Representante"})
    ComboBox1->Items()->Add(m);
  ComboBox1->SetBounds(8, 73, 140, 22);
  // Edit1, Edit4, Edit2 and DateEdit1 share the position 156, 73; MostraEditoresModo shows the one
  // that the chosen criterion uses.
  Edit1 = edit("Edit1", 156, 73, 120);
  Edit4 = edit("Edit4", 156, 73, 160);
  Edit2 = edit("Edit2", 156, 73, 70);
  b_cliente = botao(Panel_Pesquisa, "b_cliente", "...", 228, 73, 24);
  Label2 = rotulo("Label2", "", 258, 76, 300);
  Label_Mes = rotulo("Label_Mes", "Mês &Vencimento", 8, 100, 100);
  Edit_Mes = edit("Edit_Mes", 156, 97, 40);
  DateEdit1 = data("DateEdit1", 156, 73);
  Label_Ate = rotulo("Label_Ate", "até", 258, 76, 30);
  DateEdit2 = data("DateEdit2", 290, 73);
  b_executa = botao(Panel_Pesquisa, "b_executa", "&Pesquisar", 461, 73, 90);

  // ---- tabs
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  TabSheet1 = CriaAba(this, PageControl1, "TabSheet1", "Títulos Pendentes");
  TabSheet2 = CriaAba(this, PageControl1, "TabSheet2", "Títulos Liquidados");
  CriaLiquidados();
  CriaCheques();
  auto *tipo = CreateControl<TPanel>(this, TabSheet1, "Panel_TipoBaixa");
  tipo->SetAlign(alTop);
  tipo->SetHeight(36);
  CriaRotulo(this, tipo, "Label_TipoBaixa", "T&ipo Baixa", 8, 10, 70);
  Edit3 = CreateControl<TEdit>(this, tipo, "Edit3");
  Edit3->SetBounds(80, 6, 60, 22);
  b_tipobaixa = botao(tipo, "b_tipobaixa", "...", 142, 6, 24);
  Label4 = CriaRotulo(this, tipo, "Label4", "", 172, 10, 280);
  b_baixar = botao(tipo, "b_baixar", "&Baixar", 460, 5, 90);
  DBGrid3 = CriaGradeLeitura(this, TabSheet1, "DBGrid3", DS_Titulo_Aberto,
                             {{"CODIGO_EMPRESA", "Empresa", 60},
                              {"SEQUENCIAL_TITULO_RECEBER", "Chave", 70},
                              {"CODIGO_ESPECIE", "Espécie", 60},
                              {"NUMERO_TITULO", "Título", 100},
                              {"DESCRICAO", "Favorecido", 240},
                              {"DATA_VENCIMENTO", "Vencimento", 86},
                              {"VALOR", "Valor", 96},
                              {"VALOR_ABERTO", "Valor Aberto", 96},
                              {"VALOR_ATUALIZADO", "Valor Atualizado", 110}});
  DBGrid3->SetAlign(alClient);

  b_detalhes = CriaBotao(this, ToolBar1, "b_detalhes", "&Detalhes", "Detalhes do título", FamiliaAntiga);

  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  MenuItem1 = CriaItem(this, PopupMenu1, "MenuItem1", "Insere Títulos", "Ins");
  MenuItem2 = CriaItem(this, PopupMenu1, "MenuItem2", "Executa Consulta", "F9");
  MenuItem3 = CriaItem(this, PopupMenu1, "MenuItem3", "&Sair", "Esc");
  Panel_Pesquisa->SetPopupMenu(PopupMenu1);

  // ---- events
  ComboBox1->OnChange = [this](TComponent *s) { ComboBox1Change(s); };
  b_executa->OnClick = [this](TComponent *s) { b_executaClick(s); };
  // Leaving the month runs the search, so a customer or representative can be searched from the
  // keyboard without reaching the button.
  Edit_Mes->OnExit = [this](TComponent *s) { b_executaClick(s); };
  // For key, number and bar code there is no search button: leaving the editor looks the title up
  // and adds it to the list.
  for (TEdit *e : {Edit1, Edit4})
    e->OnExit = [this, e](TComponent *) { PesquisaChave(e); };
  // Insert adds the typed title and puts the focus back in the same editor, ready for the next
  // one. PesquisaChave ignores a blank editor, so the exit that may follow adds nothing twice.
  auto insere = [this](TComponent *, int &Key, TShiftState) {
    if (Key != VK_INSERT) return;
    TEdit *e = ComboBox1->ItemIndex() == ModoChave ? Edit1 : Edit4;
    PesquisaChave(e);
    FocaControle(e);
  };
  Edit1->OnKeyDown = insere;
  Edit4->OnKeyDown = insere;
  Edit2->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_cliente->Click();
  };
  Edit3->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_tipobaixa->Click();
  };
  Edit2->OnExit = [this](TComponent *s) { Edit2Exit(s); };
  b_cliente->OnClick = [this](TComponent *s) { b_clienteClick(s); };
  Edit3->OnExit = [this](TComponent *s) { Edit3Exit(s); };
  b_tipobaixa->OnClick = [this](TComponent *s) { b_tipobaixaClick(s); };
  b_baixar->OnClick = [this](TComponent *s) { b_baixarClick(s); };
  b_detalhes->OnClick = [this](TComponent *s) { b_detalhesClick(s); };
  DataBase->OnEnter = [this](TComponent *s) { DataBaseEnter(s); };
  // The pair works together: entering keeps the date, and leaving recalculates the list just when
  // the date has changed.
  DataBase->OnExit = [this](TComponent *s) { DataBaseExit(s); };
  DBLookupComboBox1->OnCloseUp = [this](TComponent *s) { DBLookupComboBox1CloseUp(s); };
  DBLookupComboBox1->OnExit = [this](TComponent *s) { DBLookupComboBox1CloseUp(s); };
  DBGrid3->OnDblClick = [this](TComponent *) {
    if (b_detalhes->Enabled()) b_detalhes->Click();
  };
  for (TDBGrid *g : {DBGrid3, DBGrid1, DBGrid2})
    g->OnTitleClick = [this, g](TColumn *c) {
      // a client's list read a page at a time, sorted by a column of ties, would repeat and skip
      // titles between its pages: sorted, it is read whole
      if (g == DBGrid3) {
        Q_Titulo_Aberto->SetPacketRecords(0);
        DBGrid3->DataController()->SetGridMode(false);
      }
      OrdenaColunaPorMarcadores(c, TVarianteMarcadores::Padrao);
    };
  PageControl1->OnChange = [this](TComponent *s) { PageControl1Change(s); };
  // F9 runs the search of the tab in view. On the pending titles it does nothing while b_executa
  // is hidden, as it is for key, number and bar code, where the editor itself starts the search.
  MenuItem2->OnClick = [this](TComponent *) {
    if (PageControl1->ActivePage() == TabSheet2) SpeedButton1->Click();
    else if (b_executa->Visible()) b_executa->Click();
  };
  MenuItem3->OnClick = [this](TComponent *) {
    if (PageControl1->ActivePage() == TabSheet2) Close();
  };
  // FindField gives null for a column the list lacks, so the same handler serves the screen's own
  // text and the one used for a return, whichever columns they select.
  Q_Titulo_Aberto->AfterOpen = [this](TDataSet *d) {
    for (const char *c : {"VALOR", "VALOR_RECEBIDO", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
      if (TField *f = d->FindField(c)) f->SetDisplayFormat(FormatoValor);
    b_detalhes->SetEnabled(!d->IsEmpty());
  };
  Q_Recebimento_Titulo->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                          "VALOR_TITULO", "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"})
      if (TField *f = d->FindField(c)) f->SetDisplayFormat(FormatoValor);
  };
  Q_Recebimento_Titulo->BeforePost = [this](TDataSet *d) { Q_Recebimento_TituloBeforePost(d); };
  Q_Movimento->AfterInsert = [this](TDataSet *d) { Q_MovimentoAfterInsert(d); };
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo() {
  if (F_Recebimento_Titulo == this) F_Recebimento_Titulo = nullptr;
}

TSpeedButton *TF_Recebimento_Titulo::CriaBotaoEm(TForm *Form, TWinControl *Parent, const QString &Nome,
                                                 const QString &Caption, int X, int Y, int W) {
  auto *b = CreateControl<TSpeedButton>(Form, Parent, Nome);
  b->SetCaption(Caption);
  b->SetBounds(X, Y, W, 24);
  return b;
}

TEdit *TF_Recebimento_Titulo::CriaEdit(TForm *Form, TWinControl *Parent, const QString &Nome, int X, int Y, int W) {
  auto *e = CreateControl<TEdit>(Form, Parent, Nome);
  e->SetBounds(X, Y, W, 22);
  return e;
}

TDataSource *TF_Recebimento_Titulo::CriaFonte(TForm *Form, TDataSet *DataSet, const QString &Nome) {
  auto *s = new TDataSource(Form);
  s->SetName(Nome);
  s->SetDataSet(DataSet);
  return s;
}

// Borrows the query of the shared search window, so its earlier text is lost. Parametros runs
// after the text is set, because the parameters come from that text. Resultado is the number of
// the column handed back: with 2, the tipo baixa search returns its "Código". A null result means
// nothing was chosen.
QVariant TF_Recebimento_Titulo::Pesquisa(const QString &Sql, int Resultado, bool PorPalavra,
                                         const std::function<void(TQuery *)> &Parametros) {
  TQuery *q = F_PesquisaGlobal->Query;
  q->Close();
  q->SQL()->SetText(Sql);
  if (Parametros) Parametros(q);
  F_PesquisaGlobal->ResultField = Resultado;
  F_PesquisaGlobal->WordSearch = PorPalavra;
  QVariant resultado;
  F_PesquisaGlobal->Open(resultado);
  return resultado;
}

// Copies one staged row into the parameters of an insert; Numeros names the plain numeric ones,
// and a null among them goes in as read by AsFloat.
void TF_Recebimento_Titulo::ParametrosRecebimento(TQuery *Insercao, TDataSet *Linha,
                                                  std::initializer_list<const char *> Numeros) {
  for (const char *c : Numeros) Insercao->ParamByName(c)->SetAsFloat(Linha->FieldByName(c)->AsFloat());
  for (const char *c : {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"}) {
    TParam *p = Insercao->ParamByName(c);
    TField *f = Linha->FieldByName(c);
    if (f->IsNull() || f->AsFloat() == 0) {
      // An account that is null or 0 is stored as null, since 0 is no account code. The type is
      // set before clearing so that the null parameter still has one.
      p->SetDataType(ftFloat);
      p->Clear();
    } else p->SetAsFloat(f->AsFloat());
  }
  Insercao->ParamByName("DATA")->SetAsDateTime(Linha->FieldByName("DATA")->AsDateTime());
}

// The select list names its table WORK_RECEBIMENTO, so another table is given that name as its
// alias, as in "FROM X WORK_RECEBIMENTO" for a Tabela of X. Condicao has to start with AND,
// because the joins have already opened the WHERE.
QString TF_Recebimento_Titulo::TextoRecebimento(const QString &Tabela, const QString &Condicao) {
  return SQL_Recebimento_Select + "  FROM " + (Tabela == "WORK_RECEBIMENTO" ? Tabela : Tabela + " WORK_RECEBIMENTO") +
         ",\n" + SQL_Recebimento_Juncoes + Condicao;
}

void TF_Recebimento_Titulo::FormCreate(TComponent *Sender) {
  TF_Single_Form::FormCreate(Sender);
  // Taken before any search has changed them: Q_Titulo_Aberto is given a new text by each search,
  // and this copy is what the next one starts from.
  sql_anterior_titulo = Q_Titulo_Aberto->SQL()->Text();
  sql_anterior = Q_Recebimento_Titulo->SQL()->Text();
  sql_anterior_cheque = Q_Cheque_Pre->SQL()->Text();
  // The session's work rows of an earlier settlement are not this one's.
  DataModule_Library->Database1->Execute("DELETE FROM WORK_RECEBIMENTO");
}

void TF_Recebimento_Titulo::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  PageControl1->SetActivePage(TabSheet1);
  Q_Empresa->Open();
  // For a return the list is searched at once from sql_titulo_aberto_devolucao. Q_Local is not
  // opened in that case, which is why EmpresaLocal then reads the company from the listed title
  // instead of the combo.
  if (devolucao) b_executa->Click();
  else {
    Q_Local->Open();
    DBLookupComboBox1->SetKeyValue(RetornaEmpresa());
    DBLookupComboBox3->SetKeyValue(0);
    PoeData(DataBase, DateTimeToQDateTime(RetornaDataHoraServidor()).date());
    ComboBox1->SetItemIndex(ModoChave);
    MostraEditoresModo();
    b_detalhes->SetEnabled(false);
    b_baixar->SetEnabled(false);
  }
  // Read each time the screen is shown, by the user's name; a user without a row in FUNCIONARIO,
  // or with the column null, gets 0.
  const QVariant p = RetornaCampo("KOVRA_RH.FUNCIONARIO", "CANCELAR_LIQUIDACAO", "USERNAME", {}, RetornaUsuario());
  permite_cancelar = p.isNull() ? 0 : p.toInt();
  if (!devolucao) FocaControle(DataBase);
}

QDate TF_Recebimento_Titulo::DataBaseValor() const {
  // A blank or invalid base date falls back to today, so the charges in the list always have a
  // date to be worked out at.
  const QVariant d = DataDe(DataBase);
  return d.isNull() ? CurrentDate() : d.toDate();
}

double TF_Recebimento_Titulo::EmpresaLocal() const {
  // For a return the local is that of the current row, and 0 while the list is closed or empty;
  // callers need the list open before they rely on it.
  if (devolucao) return Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty()
                            ? Q_Titulo_Aberto->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat()
                            : 0;
  return DBLookupComboBox1->KeyValue().toDouble();
}

// Blank or non-numeric text converts to 0, which Edit3Exit takes as no type chosen.
double TF_Recebimento_Titulo::TipoBaixa() const { return Edit3->Text().trimmed().toDouble(); }

// ---- search --------------------------------------------------------------------------

void TF_Recebimento_Titulo::MostraEditoresModo() {
  // Shows just the editors of the chosen criterion. The search button appears for customer,
  // representative and period, and moves to stand beside the last editor of each: next to the
  // month, or next to the final date.
  const int modo = ComboBox1->ItemIndex();
  const bool cliente = modo == ModoCliente || modo == ModoRepresentante;
  const bool periodo = modo == ModoPeriodo;
  Edit1->SetVisible(modo == ModoChave);
  Edit4->SetVisible(modo == ModoNumero || modo == ModoCodigoBarras);
  for (TControl *c : std::initializer_list<TControl *>{Edit2, b_cliente, Label2, Edit_Mes, Label_Mes})
    c->SetVisible(cliente);
  for (TControl *c : std::initializer_list<TControl *>{DateEdit1, DateEdit2, Label_Ate}) c->SetVisible(periodo);
  b_executa->SetVisible(cliente || periodo);
  if (cliente) b_executa->SetBounds(238, 97, 90, 24);
  if (periodo) b_executa->SetBounds(461, 73, 90, 24);
}

void TF_Recebimento_Titulo::ComboBox1Change(TComponent *) {
  // The gathered keys belong to one criterion, so changing it starts a new list; otherwise the
  // next title typed would bring the earlier ones back.
  clausula_in_titulo.clear();
  Q_Titulo_Aberto->Close();
  for (TEdit *e : {Edit1, Edit4, Edit2}) e->SetText({});
  DateEdit1->SetText({});
  DateEdit2->SetText({});
  Label2->SetCaption({});
  MostraEditoresModo();
  b_detalhes->SetEnabled(false);
}

QString TF_Recebimento_Titulo::TextoTituloAberto() const {
  // Callers add their condition straight after this text, some without a space in front. It
  // therefore has to end inside its WHERE and on a line break or blank, and to know the parameters
  // empresa, local and data_base; the text given for a return must meet the same terms.
  return devolucao ? sql_titulo_aberto_devolucao : sql_anterior_titulo;
}

void TF_Recebimento_Titulo::AbreLista(const QString &Texto, bool Periodo) {
  TQuery *q = Q_Titulo_Aberto;
  q->Close();
  // A customer search may have left the query reading 100 rows at a time with the grid in paged
  // mode. Both are reset, so these lists are read whole.
  q->SetPacketRecords(0);
  DBGrid3->DataController()->SetGridMode(false);
  q->SQL()->SetText(Texto);
  if (Periodo) {
    q->ParamByName("inicial")->SetAsDate(DataDe(DateEdit1).toDate());
    q->ParamByName("final")->SetAsDate(DataDe(DateEdit2).toDate());
  }
  // Parameters are set after the text, which defines them. Company 0 means every permitted
  // company.
  q->ParamByName("empresa")->SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
  q->ParamByName("local")->SetAsFloat(devolucao ? 0 : DBLookupComboBox1->KeyValue().toDouble());
  q->ParamByName("data_base")->SetAsDate(DataBaseValor());
  q->Open();
}

void TF_Recebimento_Titulo::PesquisaChave(TEdit *Editor) {
  // The refusal's message box takes the focus from the editor: that exit is no new entry.
  if (pesquisando) return;
  pesquisando = true;
  // Clears the flag on every way out, including the Abort of a title not found; left set, it would
  // block all later entries.
  struct Fim {
    bool &f;
    ~Fim() { f = false; }
  } fim{pesquisando};
  const int modo = ComboBox1->ItemIndex();
  const QString texto = Editor->Text().trimmed();
  // A blank editor, or a key of 0, is no entry: the user may pass through the field without a
  // message.
  if (texto.isEmpty() || (modo == ModoChave && texto.toDouble() == 0)) return;
  QString condicao, mensagem;
  auto q = NovaConsulta({});
  if (modo == ModoChave) {
    condicao = "SEQUENCIAL_TITULO_RECEBER = :valor AND DATA_BAIXA IS NULL";
    mensagem = "Título receber inexistente nesta empresa ou já liquidado !";
  } else if (modo == ModoNumero) {
    condicao = "NUMERO_TITULO = :valor AND DATA_BAIXA IS NULL";
    mensagem = "Título receber inexistente nesta empresa ou já liquidado!";
  } else {
    // The bar code mode compares the bank's number of the title and, unlike the other two, does
    // not ask for DATA_BAIXA to be null; its message therefore says nothing about titles already
    // settled.
    condicao = "NUMERO_TITULO_BANCO = :valor";
    mensagem = "Título receber inexistente nesta empresa!";
  }
  q->SQL()->SetText("SELECT SEQUENCIAL_TITULO_RECEBER FROM KOVRA_FIN.TITULO_RECEBER\n"
                    " WHERE CODIGO_EMPRESA = DECODE(:codigo_empresa, 0, CODIGO_EMPRESA, :codigo_empresa)\n"
                    "   AND CODIGO_EMPRESA_LOCAL = :local AND " +
                    condicao + "\n ORDER BY SEQUENCIAL_TITULO_RECEBER");
  q->ParamByName("codigo_empresa")->SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
  q->ParamByName("local")->SetAsFloat(EmpresaLocal());
  // The key is compared as a number, the title and bank numbers as text, so leading zeros in what
  // was typed still count.
  if (modo == ModoChave) q->ParamByName("valor")->SetAsFloat(texto.toDouble());
  else q->ParamByName("valor")->SetAsString(texto);
  q->Open();
  // The focus goes back to the editor before Abort, which also ends the caller's action: after
  // Insert, the lines that follow in the handler do not run.
  if (q->IsEmpty()) {
    MessageDlg(mensagem, mtError, {mbOK});
    FocaControle(Editor);
    Abort();
  }
  // When several titles share the number, the lowest key is taken, the query being ordered by it.
  // The cast to an integer matters: a double such as 1234567 would be written as 1.23457e+06.
  const QString chave = QString::number(qint64(q->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat()));
  // The list grows with each entry: "15" becomes "15,27" after a second title. A title entered
  // twice repeats its key, which an IN list takes without repeating the row.
  clausula_in_titulo += (clausula_in_titulo.isEmpty() ? "" : ",") + chave;
  // The gathered keys are numbers this screen read from the database, never typed text.
  AbreLista(TextoTituloAberto() + "AND SEQUENCIAL_TITULO_RECEBER IN (" + clausula_in_titulo + ")", false);
  Editor->SetText({});
  FocaControle(Editor);
}

void TF_Recebimento_Titulo::b_executaClick(TComponent *) {
  const int modo = ComboBox1->ItemIndex();
  Q_Titulo_Aberto->Close();
  if (modo != ModoCliente && modo != ModoRepresentante) {
    const QVariant inicial = DataDe(DateEdit1), final_ = DataDe(DateEdit2);
    // The order is tested when both dates are given. On refusal the list stays closed, as it was
    // closed above.
    if (!inicial.isNull() && !final_.isNull() && final_.toDate() < inicial.toDate()) {
      MessageDlg("Data Inicial não pode ser maior que Data Final !", mtError, {mbOK});
      DateEdit1->SetText({});
      FocaControle(DateEdit1);
      return;
    }
    AbreLista(TextoTituloAberto() + " AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) ", true);
  } else {
    const double codigo = Edit2->Text().trimmed().toDouble();
    // Without a code no search is made, and the list stays closed.
    if (codigo != 0) {
      TQuery *q = Q_Titulo_Aberto;
      // A client's open titles by due date, a page at a time as the grid reaches them (a client
      // holds tens of thousands after some years): read in that order through their index, the
      // page's last row ends the read. A title's click on a column sorts after the marker.
      const bool cliente = modo == ModoCliente;
      q->SetPacketRecords(cliente ? 100 : 0);
      DBGrid3->DataController()->SetGridMode(cliente);
      q->SQL()->SetText(TextoTituloAberto() + (cliente ? "AND CODIGO_CLIENTE = :codigo " : "AND CODIGO_REPRESENTANTE = :codigo ") +
                        "\nAND TO_CHAR(Data_Vencimento, 'MM') = DECODE( :MES, 0, TO_CHAR(Data_Vencimento, 'MM'), :MES ) " +
                        (cliente ? "\n" + MarcadorOrderBy + "\nORDER BY DATA_VENCIMENTO, SEQUENCIAL_TITULO_RECEBER" : QString()));
      q->ParamByName("codigo")->SetAsFloat(codigo);
      q->ParamByName("empresa")->SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
      q->ParamByName("local")->SetAsFloat(devolucao ? 0 : DBLookupComboBox1->KeyValue().toDouble());
      // The month is compared as two digits: 3 becomes "03" and 15 is held to "12". A blank month
      // becomes "00", which DECODE matches with 0 and so accepts every month.
      q->ParamByName("mes")->SetAsString(QString::number(qBound(0, Edit_Mes->Text().trimmed().toInt(), 12))
                                             .rightJustified(2, '0'));
      q->ParamByName("data_base")->SetAsDate(DataBaseValor());
      q->Open();
    }
  }
  PageControl1->SetActivePage(TabSheet1);
}

// Runs the current search again so that the list shows the data as it now stands. For a period the
// dates are read again from the editors; for the other criteria the text and the bound parameters
// are reused, so a changed value has to be bound before calling.
void TF_Recebimento_Titulo::Reativa_Sql() {
  TQuery *q = Q_Titulo_Aberto;
  if (ComboBox1->ItemIndex() == ModoPeriodo)
    AbreLista(TextoTituloAberto() + " AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) ", true);
  else if (!q->SQL()->Text().isEmpty() && (q->Active() || !clausula_in_titulo.isEmpty() || devolucao)) {
    q->Close();
    q->Open();
  }
  b_detalhes->SetEnabled(PageControl1->ActivePage() == TabSheet1 && q->Active() && !q->IsEmpty());
}

void TF_Recebimento_Titulo::DataBaseEnter(TComponent *) { v_data_base = DataDe(DataBase); }

void TF_Recebimento_Titulo::DataBaseExit(TComponent *) {
  const QVariant d = DataDe(DataBase);
  // Two blank or invalid dates compare as equal, so leaving an untouched blank field does not
  // reopen the list.
  if (d == v_data_base) return;
  v_data_base = d;
  if (!Q_Titulo_Aberto->Active()) return;
  // Bound here because Reativa_Sql, outside the period search, reopens the query with the
  // parameters it already has.
  Q_Titulo_Aberto->ParamByName("data_base")->SetAsDate(DataBaseValor());
  Reativa_Sql();
}

void TF_Recebimento_Titulo::DBLookupComboBox1CloseUp(TComponent *) {
  TWinControl *foco = ActiveControl();
  // The company follows the local, also when the combo is merely left. With the focus on one of
  // the date editors the company is kept, so a different choice made there is not overwritten.
  if (foco == DataBase || foco == DateEdit1 || foco == DateEdit2) return;
  DBLookupComboBox3->SetKeyValue(DBLookupComboBox1->KeyValue());
}

void TF_Recebimento_Titulo::Edit2Exit(TComponent *) {
  const bool cliente = ComboBox1->ItemIndex() == ModoCliente;
  // The same editor holds a customer's or a representative's code, and the criterion decides which
  // table is asked. An unknown code just empties the name beside it.
  const QVariant nome = RetornaCampo(cliente ? "KOVRA_FIN.CLIENTE" : "KOVRA_FIN.REPRESENTANTE", "RAZAO_SOCIAL",
                                     cliente ? "CODIGO_CLIENTE" : "CODIGO_REPRESENTANTE", {}, Edit2->Text().trimmed());
  Label2->SetCaption(nome.isNull() ? QString() : nome.toString());
}

void TF_Recebimento_Titulo::b_clienteClick(TComponent *) {
  const bool cliente = ComboBox1->ItemIndex() == ModoCliente;
  const QString sql = cliente ? "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_CLIENTE \"Código\", NOME_FANTAZIA \"Fantasia\"\n"
                                "  FROM KOVRA_FIN.CLIENTE"
                              : "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\", NOME_FANTASIA \"Fantasia\"\n"
                                "  FROM KOVRA_FIN.REPRESENTANTE";
  QVariant resultado;
  // The 2 is the column returned, the code, which goes to Edit2; the name is then read by the same
  // path as for a typed code.
  F_PesquisaGlobal2->Open(sql, 2, resultado, pgWordSearch, 1, 1);
  if (resultado.isNull()) return;
  Edit2->SetText(resultado.toString());
  Edit2Exit(Edit2);
}

void TF_Recebimento_Titulo::Edit3Exit(TComponent *) {
  const double codigo = TipoBaixa();
  // Emptied before anything is looked up, so a type that is refused cannot leave the previous one
  // in force.
  v_tipo_baixa.clear();
  if (codigo == 0) {
    b_baixar->SetEnabled(false);
    return;
  }
  // Both reads use the same condition, so a type the user has no permission for looks just like
  // one that does not exist: empty name, no type, and b_baixar off.
  const QString condicao = "RECEBER = 1 AND kovra_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1";
  const QVariant descricao = RetornaCampo("KOVRA_FIN.Tipo_Baixa", "Descricao", "Codigo_Tipo_Baixa", condicao, codigo);
  const QVariant tipo = RetornaCampo("KOVRA_FIN.Tipo_Baixa", "Tipo", "Codigo_Tipo_Baixa", condicao, codigo);
  Label4->SetCaption(descricao.isNull() ? QString() : descricao.toString());
  v_tipo_baixa = tipo.isNull() ? QString() : tipo.toString();
  if (v_tipo_baixa.isEmpty()) {
    b_baixar->SetEnabled(false);
    Abort();
  }
  if (QStringList{"N", "D", "F"}.contains(v_tipo_baixa)) {
    // Cancellation, cash and payroll deduction are done one title at a time. The marked rows are
    // cleared before multiple selection is switched off, so that no earlier marks remain on the
    // grid.
    DBGrid3->SelectedRows()->Clear();
    DBGrid3->SetOptions(DBGrid3->Options() & ~dgMultiSelect);
  } else if (QStringList{"B", "C", "V"}.contains(v_tipo_baixa)) {
    DBGrid3->SetOptions(DBGrid3->Options() | dgMultiSelect);
  } else {
    MessageDlg("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
               "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.",
               mtInformation, {mbOK});
    b_baixar->SetEnabled(false);
    FocaControle(Edit3);
    Abort();
  }
  b_baixar->SetEnabled(true);
}

void TF_Recebimento_Titulo::b_tipobaixaClick(TComponent *) {
  const QVariant resultado = Pesquisa(
      "SELECT Descricao \"Descrição\", Codigo_Tipo_Baixa \"Código\",\n"
      "       DECODE(Tipo, 'D', 'A Vista', 'F', 'Desconto Folha', 'N', 'Cancelamento', 'B', 'Banco',\n"
      "              'C', 'Cheque Pré-Datado', 'V', 'Conversão', '') \"Tipo\"\n"
      "  FROM KOVRA_FIN.Tipo_Baixa\n"
      " WHERE Descricao like :wordsearch\n"
      "   AND Tipo IN ('D', 'F', 'N', 'B', 'C', 'V') AND RECEBER = 1\n"
      "   AND kovra_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1",
      2, true);
  if (resultado.isNull()) return;
  Edit3->SetText(resultado.toString());
  // Called directly, so that a type picked from the search passes the same permission check as a
  // typed one and sets the grid's selection and b_baixar.
  Edit3Exit(Edit3);
}

void TF_Recebimento_Titulo::b_detalhesClick(TComponent *) {
  if (!Q_Titulo_Aberto->Active() || Q_Titulo_Aberto->IsEmpty()) return;
  const double empresa = Q_Titulo_Aberto->FieldByName("CODIGO_EMPRESA")->AsFloat();
  const double chave = Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  EditaTitulosReceber(Application, [&](TF_Titulo_Receber_Novo &lista) {
    lista.AbreTitulo(empresa, chave, true);
    TF_Titulo_Receber_Novo_Detalhe *detalhe = lista.Detalhe();
    // The order matters: everything on the detail form is disabled first and the exit button
    // enabled again after, which leaves the title readable and the form closable.
    HabilitaControles(detalhe, false);
    detalhe->B_Sair->SetEnabled(true);
    detalhe->ShowModal();
  });
}

void TF_Recebimento_Titulo::PageControl1Change(TComponent *) {
  if (PageControl1->ActivePage() == TabSheet1) {
    b_detalhes->SetEnabled(Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty());
    return;
  }
  b_detalhes->SetEnabled(false);
  // The period of the pending search is carried over just while both dates of the settled tab are
  // blank, so dates the user entered there are kept.
  if (DataDe(ZoruzoDateTimeEdit1).isNull() && DataDe(ZoruzoDateTimeEdit2).isNull() &&
      ComboBox1->ItemIndex() == ModoPeriodo) {
    ZoruzoDateTimeEdit1->SetText(DateEdit1->Text());
    ZoruzoDateTimeEdit2->SetText(DateEdit2->Text());
  }
  // Opened on the first visit; later visits keep the type chosen meanwhile.
  if (!Q_Tipo_Baixa->Active()) {
    Q_Tipo_Baixa->Open();
    DBLookupComboBox2->SetKeyValue(0);
  }
  // With both dates present the settled titles are searched on arriving at the tab, unless their
  // list is already open.
  if (!Q_Baixa->Active() && !DataDe(ZoruzoDateTimeEdit1).isNull() && !DataDe(ZoruzoDateTimeEdit2).isNull())
    SpeedButton1->Click();
}

// Account numbers typed become the ledger accounts of the local or its branches; a zero
// amount keeps no account.
void TF_Recebimento_Titulo::Q_Recebimento_TituloBeforePost(TDataSet *DataSet) {
  const double empresa = EmpresaLocal();
  // arg() fills both places of %1, so the account is looked for in the local itself and in the
  // companies that FILIAL ties to it.
  const QString condicao = QString("CODIGO_EMPRESA = %1 OR CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM "
                                   "KOVRA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = %1)")
                               .arg(qint64(empresa));
  const std::tuple<const char *, const char *, const char *> contas[] = {{"CONTA_CA1", "CONTA_ACRESCIMO1", "ACRESCIMO1"},
                                                                         {"CONTA_CA2", "CONTA_ACRESCIMO2", "ACRESCIMO2"},
                                                                         {"CONTA_CD1", "CONTA_DESCONTO1", "DESCONTO1"},
                                                                         {"CONTA_CD2", "CONTA_DESCONTO2", "DESCONTO2"}};
  // The rule that a zero amount drops its account applies while Q_Recebimento_Titulo writes
  // through the work table's update object. With another one attached, a typed account is looked
  // up whatever its amount.
  const bool trabalho = Q_Recebimento_Titulo->UpdateObject() == Upd_Recebimento_Titulo;
  for (const auto &[numero, codigo, valor] : contas) {
    TField *n = DataSet->FieldByName(numero);
    const QString texto = n->AsString().trimmed();
    // Stays null for a blank number, for "0" and for a dropped account, and that null overwrites
    // the code stored before.
    QVariant chave;
    if (!texto.isEmpty() && texto != "0" && (!trabalho || DataSet->FieldByName(valor)->AsFloat() != 0))
      chave = RetornaCampo("KOVRA_FIS.Conta_Contabil", "Codigo_Conta_Contabil", "Conta", condicao, texto);
    DataSet->FieldByName(codigo)->SetValue(chave);
  }
}

void TF_Recebimento_Titulo::Q_MovimentoAfterInsert(TDataSet *DataSet) {
  // The company is taken from the current staged row, so Q_Recebimento_Titulo has to be open and
  // on the right row before a movement is inserted.
  DataSet->FieldByName("CODIGO_EMPRESA")->SetValue(Q_Recebimento_Titulo->FieldByName("CODIGO_EMPRESA")->Value());
}

// ---- entry point ----------------------------------------------------------------------

// The settlement screen on its own, with the session's company as the local.
KOVRA_EXPORT void ex_recebimento_titulo(void *, unsigned char Modal) {
  auto *tela = CreateForm<TF_Recebimento_Titulo>(Application);
  ExibeFormulario(tela, Modal != 0);
}
