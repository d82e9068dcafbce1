/*
 * Asks for the accounting data of a bill in two panels, payable above and receivable below. On
 * showing, the fields are filled in layers: the company's parameters, then the values the bill's
 * cargo nature imposes, then the descriptions of the resulting codes. A search button writes the
 * chosen code and runs the same exit that checks a typed one. Under a unified chart of accounts,
 * checking an account also decides whether its side's cost object is filled, free or locked, so
 * the two must be changed together. OK copies the fields to the owning list.
 */
#include "U_Fretes_CTRC_Titulo.h"

#include "C_PesquisaGlobal2.h"
#include "U_Fretes_CTRC.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Points at the latest dialog built; the destructor resets it only if it still holds that same
// dialog.
TF_Fretes_CTRC_Titulo *F_Fretes_CTRC_Titulo = nullptr;

namespace {

// An account of the company or of a company it is a branch of.
const QString ContaDaEmpresa = "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN\n"
                               "   (SELECT FI.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// Carries the three controls of a row back from Campo together, so the constructor can spread them
// over the form's own members.
struct TCampoTitulo {
  TEdit *Edit;
  TSpeedButton *Botao;
  TLabel *Descricao;
};

// Lays out one row: caption, edit from 120 to 210, search button at 211 and description at 240.
// Rotulo is passed just for the receivable account, whose caption FormShow changes; the other
// captions are never touched again.
TCampoTitulo Campo(TForm *form, TWinControl *pai, const QString &nome, const QString &rotulo, int y,
                   const std::function<void()> &clique, TLabel **Rotulo = nullptr) {
  TLabel *r = CriaRotulo(form, pai, nome + "_Rotulo", rotulo, 10, y + 3, 110);
  if (Rotulo) *Rotulo = r;
  auto *e = CreateControl<TEdit>(form, pai, nome);
  e->SetBounds(120, y, 90, 21);
  auto *b = CriaBotaoPesquisa(form, pai, "b_" + nome, 211, y);
  // clique refers to a temporary made at the call, so the handler keeps its own copy; a captured
  // reference would dangle as soon as that call ended.
  b->OnClick = [clique](TComponent *) { clique(); };
  // F3 stands for the button only while the button is enabled, so a field locked by Fixa or by its
  // account cannot be searched from the keyboard either.
  e->OnKeyDown = [b](TComponent *, int &key, TShiftState) {
    if (key == VK_F3 && b->Enabled()) b->Click();
  };
  TLabel *d = CriaRotulo(form, pai, "l_" + nome, "", 240, y + 3, 300);
  return {e, b, d};
}

}  // namespace

// Builds the controls and defines the queries without opening them; the reading waits for
// FormShow, because it depends on the bill the list stands on at that moment.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC *AOwner) : TFilter(AOwner), lista(AOwner) {
  SetName("F_Fretes_CTRC_Titulo");
  SetCaption("Informações para o Título");
  SetClientWidth(560);
  SetHeight(399);
  F_Fretes_CTRC_Titulo = this;

  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(160);
  GroupBox1 = CreateControl<TGroupBox>(this, Panel1, "GroupBox1");
  GroupBox1->SetAlign(alClient);
  GroupBox1->SetCaption("Título a Pagar");
  auto c1 = Campo(this, GroupBox1, "Edit1", "Objeto de Custo", 20, [this] { ObjetoCustoClick("P"); });
  Edit1 = c1.Edit, b_objeto_pagar = c1.Botao, l_objeto_pagar = c1.Descricao;
  auto c5 = Campo(this, GroupBox1, "Edit5", "Conta Contábil", 46, [this] { ContaClick("P"); });
  Edit5 = c5.Edit, b_conta_pagar = c5.Botao, l_conta_pagar = c5.Descricao;
  Label_Vencimento_Pagar = CriaRotulo(this, GroupBox1, "Label_Vencimento_Pagar", "Vencimento", 10, 75, 110);
  Vencimento_Pagar = CreateControl<TDateTimePicker>(this, GroupBox1, "Vencimento_Pagar");
  Vencimento_Pagar->SetBounds(120, 72, 110, 21);
  CriaRotulo(this, GroupBox1, "Memo1_Rotulo", "Observação", 10, 101, 110);
  Memo1 = CreateControl<TMemo>(this, GroupBox1, "Memo1");
  Memo1->SetMaxLength(1024);
  Memo1->SetBounds(120, 98, 420, 50);

  Panel2 = CreateControl<TPanel>(this, this, "Panel2");
  Panel2->SetAlign(alClient);
  GroupBox2 = CreateControl<TGroupBox>(this, Panel2, "GroupBox2");
  GroupBox2->SetAlign(alClient);
  GroupBox2->SetCaption("Título a Receber");
  auto c2 = Campo(this, GroupBox2, "Edit2", "Objeto de Custo", 20, [this] { ObjetoCustoClick("R"); });
  Edit2 = c2.Edit, b_objeto_receber = c2.Botao, l_objeto_receber = c2.Descricao;
  auto c3 = Campo(this, GroupBox2, "Edit3", "Espécie Cobrança", 46, [this] { EspecieClick(Edit3); });
  Edit3 = c3.Edit, b_especie = c3.Botao, l_especie = c3.Descricao;
  auto c4 = Campo(this, GroupBox2, "Edit4", "Conta Contábil", 72, [this] { ContaClick("R"); }, &Label_Conta_Receber);
  Edit4 = c4.Edit, b_conta_receber = c4.Botao, l_conta_receber = c4.Descricao;
  CriaRotulo(this, GroupBox2, "Vencimento_Receber_Rotulo", "Vencimento", 10, 101, 110);
  Vencimento_Receber = CreateControl<TDateTimePicker>(this, GroupBox2, "Vencimento_Receber");
  Vencimento_Receber->SetBounds(120, 98, 110, 21);
  CriaRotulo(this, GroupBox2, "Memo2_Rotulo", "Observação", 10, 127, 110);
  Memo2 = CreateControl<TMemo>(this, GroupBox2, "Memo2");
  Memo2->SetMaxLength(1024);
  Memo2->SetBounds(120, 124, 420, 50);

  // Both sides share the cost object and account exits. P stands for the payable pair, Edit5 and
  // Edit1, and R for the receivable pair, Edit4 and Edit2.
  Edit1->OnExit = [this](TComponent *) { ObjetoCustoExit(Edit1, l_objeto_pagar); };
  Edit2->OnExit = [this](TComponent *) { ObjetoCustoExit(Edit2, l_objeto_receber); };
  Edit3->OnExit = [this](TComponent *s) { EspecieExit(s); };
  Edit4->OnExit = [this](TComponent *) { ContaExit("R"); };
  Edit5->OnExit = [this](TComponent *) { ContaExit("P"); };
  Vencimento_Pagar->OnExit = [this](TComponent *) { VencimentoExit(Vencimento_Pagar); };
  Vencimento_Receber->OnExit = [this](TComponent *) { VencimentoExit(Vencimento_Receber); };

  Q_Parametro_Receber = ConsultaNomeada(this, "Q_Parametro_Receber",
                                        "SELECT OBJETO_CUSTO_RECEBER_FRETE, ESPECIE_COBRANCA_FRETE, EMPENHO_RECEBER_DE_FRETE,\n"
                                        "       EMPENHO_RECEBER_FE_FRETE, EMPENHO_FRETE\n"
                                        "  FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  // A null column leaves the clerk free to choose; a filled one is imposed through Fixa.
  Q_NaturezaCarga = ConsultaNomeada(this, "Q_NaturezaCarga",
                                    "SELECT INCLUI_TITULO_PAGAR, CODIGO_EMPENHO_PAGAR, CODIGO_EMPENHO_RECEBER, OBJETO_CUSTO_PAGAR,\n"
                                    "       OBJETO_CUSTO_RECEBER\n"
                                    "  FROM KOVRA_PEC.NATUREZA_CARGA WHERE ID_NATUREZA_CARGA = :ID_NATUREZA_CARGA");
  // The joins are all inner, so a sender or recipient whose state is not in ESTADO yields no row,
  // and FormShow then sets no parameter default for the receivable account.
  Q_FreteCTRC = ConsultaNomeada(this, "Q_FreteCTRC",
                                "SELECT ER.CODIGO_REGIAO_UF REGIAO_REMETENTE, ED.CODIGO_REGIAO_UF REGIAO_DESTINATARIO\n"
                                "  FROM KOVRA_PEC.FRETE_CTRC F, KOVRA_VEN.ENTIDADE R, KOVRA_VEN.ENTIDADE D,\n"
                                "       KOVRA_MAT.ESTADO ER, KOVRA_MAT.ESTADO ED\n"
                                " WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC AND R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
                                "   AND D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO AND ER.UF = R.UF AND ED.UF = D.UF");
  // POSSUI_OBJETO_CUSTO is a count, not a flag. MIN gives the linked cost object itself when that
  // count is 1, the one case in which verifica_conta_contabil reads it.
  Q_ContaContabil = ConsultaNomeada(
      this, "Q_ContaContabil",
      "SELECT NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL,\n"
      "       (SELECT COUNT(*) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
      "         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
      "       (SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
      "         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO\n"
      "  FROM KOVRA_FIS.CONTA_CONTABIL CC\n"
      " WHERE CC.CONTA = :CONTA AND " + ContaDaEmpresa);
  OnShow = [this](TComponent *s) { FormShow(s); };
}

TF_Fretes_CTRC_Titulo::~TF_Fretes_CTRC_Titulo() {
  if (F_Fretes_CTRC_Titulo == this) F_Fretes_CTRC_Titulo = nullptr;
}

double TF_Fretes_CTRC_Titulo::Empresa() const { return lista->Empresa(); }

// Imposes a value when the nature has one: the edit takes it, turns grey and is disabled together
// with its button. A null value keeps the text already there and enables both again, so a
// parameter default survives as a suggestion. Fixado, when given, reports which of the two
// happened.
void TF_Fretes_CTRC_Titulo::Fixa(TEdit *Edit, TSpeedButton *Botao, const QVariant &Valor, bool *Fixado) {
  const bool fixo = !Valor.isNull();
  if (fixo) Edit->SetText(Valor.toString());
  Edit->SetEnabled(!fixo);
  Edit->SetColor(fixo ? clMenu : clWindow);
  Botao->SetEnabled(!fixo);
  if (Fixado) *Fixado = fixo;
}

void TF_Fretes_CTRC_Titulo::FormShow(TComponent *) {
  // Read first, because the caption, ContaExit and the searches branch on it. The value 1 turns on
  // the cost object rules, while any nonzero value makes ContaExit look the account up in the
  // company's chart.
  plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
  Label_Conta_Receber->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  Q_Parametro_Receber->Close();
  Q_Parametro_Receber->ParamByName("EMPRESA")->SetAsFloat(Empresa());
  Q_Parametro_Receber->Open();
  if (!Q_Parametro_Receber->IsEmpty()) {
    Edit2->SetText(Q_Parametro_Receber->FieldByName("OBJETO_CUSTO_RECEBER_FRETE")->AsString());
    Edit3->SetText(Q_Parametro_Receber->FieldByName("ESPECIE_COBRANCA_FRETE")->AsString());
    Vencimento_Receber->SetDateTime(lista->vencimento_receber);
    Edit5->SetText(Q_Parametro_Receber->FieldByName("EMPENHO_FRETE")->AsString());
    Q_FreteCTRC->Close();
    Q_FreteCTRC->ParamByName("ID_FRETE_CTRC")->SetAsFloat(lista->Q_Fretes->FieldByName("ID_FRETE_CTRC")->AsFloat());
    Q_FreteCTRC->Open();
    // The sender's region picks the account: DE takes EMPENHO_RECEBER_DE_FRETE, any other region
    // EMPENHO_RECEBER_FE_FRETE.
    if (!Q_FreteCTRC->IsEmpty())
      Edit4->SetText(Q_Parametro_Receber
                         ->FieldByName(Q_FreteCTRC->FieldByName("REGIAO_REMETENTE")->AsString() == "DE"
                                           ? "EMPENHO_RECEBER_DE_FRETE"
                                           : "EMPENHO_RECEBER_FE_FRETE")
                         ->AsString());
  }
  Q_NaturezaCarga->Close();
  Q_NaturezaCarga->ParamByName("ID_NATUREZA_CARGA")->SetAsFloat(lista->Q_Fretes->FieldByName("ID_NATUREZA_CARGA")->AsFloat());
  Q_NaturezaCarga->Open();
  auto natureza = [this](const char *c) { return Q_NaturezaCarga->FieldByName(c)->AsVariant(); };
  // Placed after the parameter defaults so that the nature wins, and before the exits below so
  // that verifica_conta_contabil already knows which cost objects are fixed. The accounts need no
  // such flag, as nothing else here enables or disables them.
  Fixa(Edit5, b_conta_pagar, natureza("CODIGO_EMPENHO_PAGAR"));
  Fixa(Edit1, b_objeto_pagar, natureza("OBJETO_CUSTO_PAGAR"), &fixa_objeto_pagar);
  Fixa(Edit4, b_conta_receber, natureza("CODIGO_EMPENHO_RECEBER"));
  Fixa(Edit2, b_objeto_receber, natureza("OBJETO_CUSTO_RECEBER"), &fixa_objeto_receber);
  // Setting text from code fires no exit, so the exits are run by hand to fill the descriptions.
  // Accounts come last because they may replace or clear their side's cost object. An inactive
  // default account shows its warning while the dialog is still opening.
  ObjetoCustoExit(Edit1, l_objeto_pagar);
  ObjetoCustoExit(Edit2, l_objeto_receber);
  EspecieExit(Edit3);
  ContaExit("R");
  ContaExit("P");
  const bool coligada = !lista->Q_Verifica_Coligada->IsEmpty();
  const bool sempre = RetornaConfiguracao("gerar_titulo_frete_ctrc").toInt() == 1;
  // With the setting at 1, a nature that includes the payable shows both panels at height 399, any
  // other just the receivable at 242. For an affiliate alone the receivable is hidden, and the top
  // panel, if the nature includes it, becomes a Nota de Entrada without a due date. When neither
  // holds, the panels stay as they were.
  if (sempre || coligada) {
    const bool pagar = Q_NaturezaCarga->FieldByName("INCLUI_TITULO_PAGAR")->AsInteger() == 1;
    Panel1->SetVisible(pagar);
    SetHeight(pagar ? 399 : 242);
    Panel2->SetVisible(sempre);
    Vencimento_Pagar->SetVisible(sempre);
    Label_Vencimento_Pagar->SetVisible(sempre);
    if (sempre) {
      Vencimento_Pagar->SetDateTime(lista->vencimento_pagar);
      GroupBox1->SetCaption("Título a Pagar");
    } else {
      GroupBox1->SetCaption("Nota de Entrada");
      SetHeight(242);
    }
  }
  // Tested last because it overrides the layout chosen above: rows in Q_Terceiros leave just the
  // receivable panel, at 239, which is the full 399 less the 160 of Panel1.
  if (!lista->Q_Terceiros->IsEmpty()) {
    Panel1->SetVisible(false);
    Panel2->SetVisible(true);
    SetHeight(239);
  }
}

// The list's members are written here and nowhere else in the dialog, so leaving by Cancel changes
// none of them. Both sides are copied whatever panel is visible, and the codes travel as text.
void TF_Fretes_CTRC_Titulo::B_OKClick(TComponent *Sender) {
  lista->objeto_custo = Edit1->Text();
  lista->observacao = Memo1->Text();
  lista->observacao_receber = Memo2->Text();
  lista->vencimento_pagar = Vencimento_Pagar->DateTime();
  lista->objeto_custo_receber = Edit2->Text();
  lista->especie_cobranca_receber = Edit3->Text();
  lista->vencimento_receber = Vencimento_Receber->DateTime();
  lista->empenho_receber = Edit4->Text();
  lista->empenho_pagar = Edit5->Text();
  TFilter::B_OKClick(Sender);
  SetModalResult(mrOk);
}

// Looks up the description of a code. An unknown code gives a null, which empties the edit and,
// converted to text, the description as well. An empty edit returns at once, so code that clears
// the edit has to clear the description itself, as verifica_conta_contabil does.
void TF_Fretes_CTRC_Titulo::ObjetoCustoExit(TEdit *Edit, TLabel *Descricao) {
  if (Edit->Text().trimmed().isEmpty()) return;
  const QVariant d = RetornaCampo("KOVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", {}, Edit->Text().trimmed());
  if (d.isNull()) Edit->SetText("");
  Descricao->SetCaption(d.toString());
}

void TF_Fretes_CTRC_Titulo::EspecieExit(TComponent *) {
  if (Edit3->Text().trimmed().isEmpty()) return;
  const QVariant d = RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", {}, Edit3->Text().trimmed());
  if (d.isNull()) Edit3->SetText("");
  l_especie->SetCaption(d.toString());
}

// Checks the account of one side in three steps: description, cost object rules, then whether it
// is active and open to finance. A failed check warns and tries to return the focus, but raises
// nothing, so FormShow can call this for both sides in a row.
void TF_Fretes_CTRC_Titulo::ContaExit(const QString &Lado) {
  TEdit *edit = Lado == "R" ? Edit4 : Edit5;
  TLabel *descricao = Lado == "R" ? l_conta_receber : l_conta_pagar;
  const QString conta = edit->Text().trimmed();
  if (conta.isEmpty()) return;
  const QVariant d = RetornaCampo("KOVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", {}, conta);
  if (d.isNull()) edit->SetText("");
  descricao->SetCaption(d.toString());
  // Runs after an unknown code has been erased, so the cost object follows the field as it now
  // stands and not the refused code.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Lado, edit->Text().trimmed());
  // With a unified chart the account must also belong to the company, or to a company it is a
  // branch of, and have no child accounts; otherwise the query returns no row.
  auto estado = NovaConsulta(plano_contas_unificado != 0
                                 ? "SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM KOVRA_GER.EMPENHO E, KOVRA_FIS.CONTA_CONTABIL CC\n"
                                   " WHERE E.CODIGO_EMPENHO = :CONTA AND CC.CONTA = E.CODIGO_EMPENHO AND " + ContaDaEmpresa +
                                       "\n   AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0"
                                 : "SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM KOVRA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :CONTA");
  estado->ParamByName("CONTA")->SetAsString(edit->Text().trimmed());
  // The EMPRESA parameter exists only in the first statement, so it is bound under the condition
  // that selected that statement.
  if (plano_contas_unificado != 0) estado->ParamByName("EMPRESA")->SetAsFloat(Empresa());
  estado->Open();
  const bool unificado = plano_contas_unificado != 0;
  // An account fixed by the nature is disabled, and focusing a control that cannot take the focus
  // raises an error, hence the test.
  auto volta = [edit] {
    if (edit->CanFocus()) edit->SetFocus();
  };
  // A missing row counts both as inactive and as closed to finance, so it brings both messages; an
  // active account of type 0 brings just the second.
  if (estado->IsEmpty() || estado->FieldByName("ATIVO")->AsInteger() == 0) {
    MessageDlg(unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!", mtWarning, {mbOK});
    volta();
  }
  if (estado->IsEmpty() || estado->FieldByName("TIPO_EMPENHO_FINANCEIRO")->AsInteger() == 0) {
    MessageDlg(unificado ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!",
               mtWarning, {mbOK});
    volta();
  }
}

// Compares midnight of the chosen day with the server's clock, so the workstation's date plays no
// part. A refusal leaves the date in place for the clerk to correct.
void TF_Fretes_CTRC_Titulo::VencimentoExit(TDateTimePicker *Data) {
  if (QDateTime(Data->Date(), QTime(0, 0)) < DateTimeToQDateTime(RetornaDataHoraServidor())) {
    MessageDlg("Data Inválida para o Vencimento", mtInformation, {mbOK});
    if (Data->CanFocus()) Data->SetFocus();
  }
}

void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(const QString &Lado, const QString &Conta) {
  // An empty or unknown account has no cost object to offer: the side's is cleared and locked.
  Q_ContaContabil->Close();
  Q_ContaContabil->ParamByName("CONTA")->SetAsString(Conta);
  Q_ContaContabil->ParamByName("EMPRESA")->SetAsFloat(Empresa());
  Q_ContaContabil->Open();
  const bool pagar = Lado == "P";
  // Tested after the query is open, because ObjetoCustoClick reads its row once this method
  // returns. A cost object fixed by the nature stays as it is, whatever the account says.
  if (pagar ? fixa_objeto_pagar : fixa_objeto_receber) return;
  TEdit *objeto = pagar ? Edit1 : Edit2;
  TSpeedButton *botao = pagar ? b_objeto_pagar : b_objeto_receber;
  TLabel *descricao = pagar ? l_objeto_pagar : l_objeto_receber;
  const int centro = Q_ContaContabil->IsEmpty() ? 0 : Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger();
  const int objetos = Q_ContaContabil->IsEmpty() ? 0 : Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger();
  // A cost centre account with 1 linked object gets that object, locked. With 0 or 3 linked
  // objects the field is free, and for 3 the search is narrowed to them. An account without a cost
  // centre ends with the field empty and locked. ReadOnly is used here and Enabled in Fixa, so the
  // two locks on the edit stay independent.
  if (centro == 1 && objetos == 1) {
    objeto->SetText(Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO")->AsString());
    ObjetoCustoExit(objeto, descricao);
    objeto->SetReadOnly(true);
    botao->SetEnabled(false);
  } else if (centro != 0) {
    objeto->SetReadOnly(false);
    botao->SetEnabled(true);
  } else {
    objeto->SetText("");
    descricao->SetCaption("");
    objeto->SetReadOnly(true);
    botao->SetEnabled(false);
  }
}

// Searches the active cost objects. Under the unified chart it first applies the account's rules
// again, which also leaves Q_ContaContabil on that account for the filter below.
void TF_Fretes_CTRC_Titulo::ObjetoCustoClick(const QString &Lado) {
  TEdit *objeto = Lado == "P" ? Edit1 : Edit2;
  const QString conta = (Lado == "P" ? Edit5 : Edit4)->Text().trimmed();
  if (objeto->CanFocus()) objeto->SetFocus();
  QString sql = "SELECT O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Descrição\" FROM KOVRA_GER.OBJETO_CUSTO O\n"
                " WHERE O.ATIVO = 1";
  if (plano_contas_unificado == 1) {
    verifica_conta_contabil(Lado, conta);
    // The search takes plain SQL, so the account's key is written into the text. Format 'f' with
    // no decimals keeps it whole: 12345678 would otherwise become 1.23457e+07.
    if (!Q_ContaContabil->IsEmpty() && Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() > 1)
      sql += "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
             "                                  WHERE X.CODIGO_CONTA_CONTABIL = " +
             QString::number(Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat(), 'f', 0) + ")";
  }
  QVariant escolha;
  F_PesquisaGlobal2->Open(sql, 1, escolha, pgWordSearch, 2, 2);
  if (escolha.isNull()) return;
  objeto->SetText(escolha.toString());
  ObjetoCustoExit(objeto, Lado == "P" ? l_objeto_pagar : l_objeto_receber);
}

void TF_Fretes_CTRC_Titulo::EspecieClick(TComponent *) {
  QVariant escolha;
  F_PesquisaGlobal2->Open("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIN.ESPECIE_COBRANCA", 1,
                          escolha, pgWordSearch, 2, 2);
  if (escolha.isNull()) return;
  Edit3->SetText(escolha.toString());
  EspecieExit(Edit3);
}

// Offers accounts that are active and open to finance, the same two conditions ContaExit tests.
// The code is the second column of the search, hence result column 2.
void TF_Fretes_CTRC_Titulo::ContaClick(const QString &Lado) {
  QString sql = "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM KOVRA_GER.EMPENHO E, KOVRA_GER.GRUPO_EMPENHO G\n"
                " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
                "   AND G.TIPO IN ('R', 'I')";
  // The search receives no parameters, so the company number replaces both :EMPRESA marks in a
  // copy of the shared condition; for company 12 it reads CC.CODIGO_EMPRESA = 12.
  if (plano_contas_unificado == 1)
    sql += "\n   AND E.CODIGO_EMPENHO IN (SELECT CC.CONTA FROM KOVRA_FIS.CONTA_CONTABIL CC WHERE " +
           QString(ContaDaEmpresa).replace(":EMPRESA", QString::number(Empresa(), 'f', 0)) +
           "\n     AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0)";
  // Added last because the optional condition above must still fall inside the WHERE clause.
  // Column 2 is the account code.
  sql += "\n ORDER BY 2";
  QVariant escolha;
  F_PesquisaGlobal2->Open(sql, 2, escolha, pgWordSearch, 2, 1);
  if (escolha.isNull()) return;
  (Lado == "R" ? Edit4 : Edit5)->SetText(escolha.toString());
  // The chosen account goes through the same checks as a typed one, which also brings the cost
  // object into line with it.
  ContaExit(Lado);
}
