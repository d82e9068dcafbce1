/*
 * Edits the amounts of the title row current in the settlement screen's data source, so that
 * screen must exist before this form is built. The constructor creates the bound controls and
 * their handlers; FormShow then applies the company's permissions and refreshes the account names
 * for the row shown. Leaving an amount runs Atualiza_Valor, and B_GravaClick runs it again before
 * checking the accounts and writing. A goods return follows its own path through saving, leaving
 * and closing, because the surrounding wizard owns that transaction.
 */
#include "U_Recebimento_Titulo_Banco_Detalhe.h"

#include "U_KOVRA.h"
#include "U_Recebimento_Titulo.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_Recebimento_Titulo_Banco_Detalhe *F_Recebimento_Titulo_Banco_Detalhe = nullptr;

// Reads F_Recebimento_Titulo without testing it, so the settlement screen has to be created first.
// The global pointer is taken over here: the newest instance is the one other units reach.
TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Recebimento_Titulo_Banco_Detalhe");
  SetCaption("Detalhes Recebimento Título");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 620, 420);
  F_Recebimento_Titulo_Banco_Detalhe = this;
  TDataSource *ds = F_Recebimento_Titulo->DS_Recebimento_Titulo;
  auto texto = [this, ds](const QString &nome, const char *campo, int x, int y, int w) {
    return TF_Recebimento_Titulo::CriaCampo<TDBText>(this, nome, ds, campo, x, y, w, 18);
  };
  auto edit = [this, ds](const QString &nome, const char *campo, int x, int y, int w) {
    return TF_Recebimento_Titulo::CriaCampo<TDBEdit>(this, nome, ds, campo, x, y, w);
  };
  auto botao = [this](const QString &nome, int x, int y) {
    auto *b = CreateControl<TSpeedButton>(this, this, nome);
    b->SetCaption("...");
    b->SetBounds(x, y, 22, 22);
    return b;
  };
  CriaRotulo(this, this, "Label_Titulo", "Título", 8, 50, 80);
  DBText1 = texto("DBText1", "CODIGO_ESPECIE", 8, 68, 40);
  DBText2 = texto("DBText2", "NUMERO_TITULO", 50, 68, 110);
  CriaRotulo(this, this, "Label_Vencimento", "Vencimento", 170, 50, 90);
  DBText3 = texto("DBText3", "DATA_VENCIMENTO", 170, 68, 90);
  CriaRotulo(this, this, "Label_Valor", "Valor", 280, 50, 90);
  DBText4 = texto("DBText4", "VALOR_TITULO", 280, 68, 100);
  CriaRotulo(this, this, "Label_Aberto", "Valor em Aberto", 400, 50, 110);
  DBText5 = texto("DBText5", "VALOR_ABERTO", 400, 68, 100);

  Radio_Bruto = CreateControl<TRadioButton>(this, this, "Radio_Bruto");
  Radio_Bruto->SetCaption("&Bruto");
  Radio_Bruto->SetBounds(8, 96, 90, 20);
  DBEdit1 = edit("DBEdit1", "VALOR_BRUTO", 8, 118, 110);
  Radio_Liquido = CreateControl<TRadioButton>(this, this, "Radio_Liquido");
  Radio_Liquido->SetCaption("&Líquido");
  Radio_Liquido->SetBounds(8, 300, 90, 20);
  DBEdit6 = edit("DBEdit6", "VALOR_LIQUIDO", 8, 322, 110);
  // Set before the OnClick handlers are assigned below, so no handler of this form runs for it;
  // FormShow calls Verifica_Opcao to bring both edits into line.
  Radio_Bruto->SetChecked(true);

  // One row per addition and deduction: its amount, its account with lookup and the account's name.
  struct TLinha {
    // References to the form's pointer members: what the loop below assigns through them lands in
    // DBEdit7 to DBEdit14, the buttons and the labels.
    TDBEdit *&valor, *&conta;
    TSpeedButton *&botaoConta;
    TLabel *&nome;
    const char *nomeValor, *campoValor, *nomeConta, *campoConta, *nomeBotao, *nomeRotulo;
    int y;
  };
  const TLinha linhas[] = {
      {DBEdit7, DBEdit11, b_ca1, Label22, "DBEdit7", "ACRESCIMO1", "DBEdit11", "CONTA_CA1", "b_ca1", "Label22", 168},
      {DBEdit8, DBEdit12, b_ca2, Label1, "DBEdit8", "ACRESCIMO2", "DBEdit12", "CONTA_CA2", "b_ca2", "Label1", 194},
      {DBEdit9, DBEdit13, b_cd1, Label2, "DBEdit9", "DESCONTO1", "DBEdit13", "CONTA_CD1", "b_cd1", "Label2", 242},
      {DBEdit10, DBEdit14, b_cd2, Label3, "DBEdit10", "DESCONTO2", "DBEdit14", "CONTA_CD2", "b_cd2", "Label3", 268}};
  CriaRotulo(this, this, "Label_Acrescimo", "Acréscimo", 8, 150, 90);
  CriaRotulo(this, this, "Label_Desconto", "Desconto", 8, 224, 90);
  for (const TLinha &l : linhas) {
    l.valor = edit(l.nomeValor, l.campoValor, 8, l.y, 110);
    l.conta = edit(l.nomeConta, l.campoConta, 126, l.y, 100);
    l.botaoConta = botao(l.nomeBotao, 228, l.y);
    l.nome = CriaRotulo(this, this, l.nomeRotulo, "", 256, l.y + 3, 340);
  }

  CriaRotulo(this, this, "Label_Data", "Data", 140, 300, 90);
  ZoruzoDBDateTimeEdit1 = TF_Recebimento_Titulo::CriaCampo<TDBDateEdit>(this, "ZoruzoDBDateTimeEdit1", ds, "DATA", 140, 322, 100);
  // The date is shown but not typed; unless something enables it again, FormShow gives the first
  // focus to the gross or net edit.
  ZoruzoDBDateTimeEdit1->SetEnabled(false);
  CriaRotulo(this, this, "Label_Observacoes", "Observações", 256, 300, 100);
  DBMemo1 = TF_Recebimento_Titulo::CriaCampo<TDBMemo>(this, "DBMemo1", ds, "OBSERVACAO", 256, 318, 350, 60);
  DBMemo1->SetMaxLength(512);

  Radio_Bruto->OnClick = [this](TComponent *s) { Verifica_Opcao(s); };
  Radio_Liquido->OnClick = [this](TComponent *s) { Verifica_Opcao(s); };
  for (TDBEdit *e : {DBEdit1, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10})
    e->OnExit = [this](TComponent *) { Atualiza_Valor(); };
  // Copies the pointers, unlike linhas above, so it must stay after the loop that creates the
  // controls.
  const std::tuple<TDBEdit *, TSpeedButton *, TLabel *> contas[] = {
      {DBEdit11, b_ca1, Label22}, {DBEdit12, b_ca2, Label1}, {DBEdit13, b_cd1, Label2}, {DBEdit14, b_cd2, Label3}};
  for (const auto &[conta, botaoConta, descricao] : contas) {
    conta->OnExit = [this, conta, descricao](TComponent *) { MostraConta(conta, descricao); };
    // F3 works as the lookup button, and only while that is enabled: an account locked by the
    // parameters in FormShow stays closed to the keyboard lookup too.
    conta->OnKeyDown = [b = botaoConta](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
    botaoConta->OnClick = [this, conta, descricao](TComponent *) { PesquisaConta(conta, descricao); };
  }
}

TF_Recebimento_Titulo_Banco_Detalhe::~TF_Recebimento_Titulo_Banco_Detalhe() {
  // A newer instance may have taken the global pointer over; clearing it then would cut off a form
  // still in use.
  if (F_Recebimento_Titulo_Banco_Detalhe == this) F_Recebimento_Titulo_Banco_Detalhe = nullptr;
}

bool TF_Recebimento_Titulo_Banco_Detalhe::Devolucao() const {
  return F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao;
}

// Accepts the local company's accounts and those of a company that lists it as a branch in FILIAL.
// The OR is not bracketed, so a query that adds an AND must bracket it, as PesquisaConta does. The
// cast to qint64 keeps the code in plain digits: a double 1234567 would enter the SQL as
// 1.23457e+06.
QString TF_Recebimento_Titulo_Banco_Detalhe::CondicaoEmpresa() const {
  return QString("CODIGO_EMPRESA = %1 OR CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL "
                 "WHERE CODIGO_EMPRESA_FILIAL = %1)")
      .arg(qint64(F_Recebimento_Titulo->EmpresaLocal()));
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(TComponent *Sender) {
  // Chosen before the base FormShow runs, so the field is already set when the base takes over.
  FirstTabField = ZoruzoDBDateTimeEdit1->Enabled() ? static_cast<TWinControl *>(ZoruzoDBDateTimeEdit1)
                  : Radio_Bruto->Checked()         ? DBEdit1
                                                   : DBEdit6;
  TF_DetailGrid2::FormShow(Sender);
  // The answer starts as "left" at each showing; only a completed B_GravaClick changes it to 1.
  SetTag(0);
  B_Novo->SetEnabled(false);
  Verifica_Opcao(nullptr);
  auto q = NovaConsulta("SELECT * FROM Kovra_Fin.Parametros WHERE codigo_empresa = :codigo_empresa");
  q->ParamByName("codigo_empresa")->SetAsFloat(F_Recebimento_Titulo->EmpresaLocal());
  q->Open();
  // A company without a parameter row may use everything. Once the row exists, only the value 1
  // permits: 0 and null both lock the control.
  auto permite = [&](const char *c) { return q->IsEmpty() || q->FieldByName(c)->AsInteger() == 1; };
  auto habilita = [](TControl *c, bool sim) {
    c->SetEnabled(sim);
    c->SetColor(sim ? clWindow : clBtnFace);
  };
  const std::tuple<const char *, const char *, TDBEdit *, TDBEdit *, TSpeedButton *> linhas[] = {
      {"REC_ACRESCIMO1_PERMITE_CONTA", "REC_ACRESCIMO1_PERMITE_VALOR", DBEdit7, DBEdit11, b_ca1},
      {"REC_ACRESCIMO2_PERMITE_CONTA", "REC_ACRESCIMO2_PERMITE_VALOR", DBEdit8, DBEdit12, b_ca2},
      {"REC_DESCONTO1_PERMITE_CONTA", "REC_DESCONTO1_PERMITE_VALOR", DBEdit9, DBEdit13, b_cd1},
      {"REC_DESCONTO2_PERMITE_CONTA", "REC_DESCONTO2_PERMITE_VALOR", DBEdit10, DBEdit14, b_cd2}};
  // Account and amount have separate permissions, so one can be open while the other is locked.
  // The lookup button follows the account.
  for (const auto &[conta, valor, editValor, editConta, botao] : linhas) {
    habilita(editConta, permite(conta));
    botao->SetEnabled(permite(conta));
    habilita(editValor, permite(valor));
  }
  // The name labels are not bound to data; without these calls they would still show the accounts
  // of the row edited before.
  MostraConta(DBEdit11, Label22);
  MostraConta(DBEdit12, Label1);
  MostraConta(DBEdit13, Label2);
  MostraConta(DBEdit14, Label3);
}

// Only switches which of the two edits accepts typing. No amount changes here; the other side is
// recomputed when an amount is left or the row is saved.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao(TComponent *) {
  const bool bruto = Radio_Bruto->Checked();
  DBEdit1->SetEnabled(bruto);
  DBEdit1->SetColor(bruto ? clWindow : clBtnFace);
  DBEdit6->SetEnabled(!bruto);
  DBEdit6->SetColor(bruto ? clBtnFace : clWindow);
}

// Recomputes the side that is not typed. Gross 1000 with additions 20 and 5 and deduction 10 gives
// net 1015; with net 1015 typed, gross becomes 1015 - 25 + 10 = 1000. Empty amounts count as zero.
// Outside edit or insert state it does nothing, since assigning a field there raises an exception.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor() {
  TQuery *t = MainTable;
  if (!t || (t->State() != dsEdit && t->State() != dsInsert)) return;
  auto v = [t](const char *c) { return t->FieldByName(c)->AsFloat(); };
  const double mais = v("ACRESCIMO1") + v("ACRESCIMO2"), menos = v("DESCONTO1") + v("DESCONTO2");
  if (Radio_Bruto->Checked()) t->FieldByName("VALOR_LIQUIDO")->SetAsFloat(v("VALOR_BRUTO") + mais - menos);
  else t->FieldByName("VALOR_BRUTO")->SetAsFloat(v("VALOR_LIQUIDO") - mais + menos);
}

// An empty or unknown number simply blanks the label: this shows a name, it does not validate. An
// empty one is not even looked up.
void TF_Recebimento_Titulo_Banco_Detalhe::MostraConta(TDBEdit *Conta, TLabel *Descricao) {
  const QString numero = Conta->Field() ? Conta->Field()->AsString().trimmed() : QString();
  const QVariant d = numero.isEmpty() ? QVariant()
                                      : RetornaCampo("KOVRA_FIS.Conta_Contabil", "Descricao", "Conta", CondicaoEmpresa(), numero);
  Descricao->SetCaption(d.isNull() ? QString() : d.toString());
}

void TF_Recebimento_Titulo_Banco_Detalhe::PesquisaConta(TDBEdit *Conta, TLabel *Descricao) {
  FocaControle(Conta);
  const QVariant resultado = TF_Recebimento_Titulo::Pesquisa(
      "SELECT Descricao \"Descrição\", Conta \"Conta Contábil\" FROM KOVRA_FIS.Conta_Contabil\n"
      " WHERE Descricao like :wordsearch AND (" +
          CondicaoEmpresa() + ")\n ORDER BY Descricao",
      2, true);
  // A cancelled lookup leaves the row and its state untouched.
  if (resultado.isNull()) return;
  // A field can only be assigned in edit or insert state, and the lookup may be opened before
  // anything was typed.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  Conta->Field()->SetAsString(resultado.toString());
  // Assigning the field does not pass through the edit's OnExit, so the name is refreshed here.
  MostraConta(Conta, Descricao);
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(TComponent *) {
  // Comes first so that the exit work of the control being edited is done before the amounts are
  // read.
  ExecutaOnExit();
  TQuery *t = MainTable;
  // Has to precede Atualiza_Valor, which returns without computing while the row is only being
  // browsed.
  if (t->State() == dsBrowse) t->Edit();
  Atualiza_Valor();
  auto v = [t](const char *c) { return t->FieldByName(c)->AsFloat(); };
  t->FieldByName("ACRESCIMOS")->SetAsFloat(v("ACRESCIMO1") + v("ACRESCIMO2"));
  t->FieldByName("DESCONTOS")->SetAsFloat(v("DESCONTO1") + v("DESCONTO2"));
  const std::tuple<const char *, TDBEdit *, const char *> exigidas[] = {
      {"ACRESCIMO1", DBEdit11, "Falta Conta Acréscimo 1 !"},
      {"ACRESCIMO2", DBEdit12, "Falta Conta Acréscimo 2 !"},
      {"DESCONTO1", DBEdit13, "Falta Conta Desconto 1 !"},
      {"DESCONTO2", DBEdit14, "Falta Conta Desconto 2 !"}};
  // An amount above zero needs a ledger account; zero or empty needs none. The first gap in table
  // order is reported, and Abort ends the save before Grava, so nothing is written and Tag stays
  // 0.
  for (const auto &[valor, conta, mensagem] : exigidas)
    if (v(valor) > 0 && conta->Field()->AsString().trimmed().isEmpty()) {
      MessageDlg(mensagem, mtError, {mbOK});
      FocaControle(conta);
      Abort();
    }
  // In a goods return the row is written too, inside the wizard's transaction, which the
  // wizard confirms: what the clerk confirmed is what the settlement takes. (The cheque
  // dialog's own detail never commits: its OK does.)
  struct Restaura {
    // Puts the flag back on every way out, an exception from Grava included. The cheque dialog
    // sets it to false once for its own instance, and that must survive each save.
    bool &confirma, antes;
    ~Restaura() { confirma = antes; }
  } restaura{ConfirmaTransacao, ConfirmaTransacao};
  if (Devolucao()) ConfirmaTransacao = false;
  Grava();
  // Reached only when Grava returned normally, so a failed write never reports 1 to the caller.
  SetTag(1);
  Close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(TComponent *Sender) {
  ExecutaOnExit();
  // Brings gross and net into agreement before leaving; a row that is only browsed is not touched.
  Atualiza_Valor();
  SetTag(0);
  // In a goods return the base handler is bypassed and the form just closes.
  if (Devolucao()) Close();
  else TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(TComponent *Sender, TCloseAction &Action) {
  // In a goods return the base's closing work is skipped and Action keeps the value it came with.
  if (!Devolucao()) TF_DetailGrid2::FormClose(Sender, Action);
}
