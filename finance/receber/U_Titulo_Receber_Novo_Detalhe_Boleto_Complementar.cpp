/*
 * Builds the dialog that turns a receivable title into a complementary bank slip title, undoes
 * that conversion, and shows or prints the result. The source title is the current row of the
 * detail form's MainTable, read through Origem(), while the generated title is looked up again by
 * AbreGerado() and identified by Gerado(). FormShow fills the fields and proposes a number, the
 * exit handlers validate codes and maintain v_sequencial_conta_corrente, and B_GravarClick
 * converts or undoes depending on SlipConvertido. Work on the generated title needs AbreGerado()
 * first, because Gerado() answers 0 while its query is closed or empty.
 */
#include "U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <memory>

#include "C_FormKit.h"
#include "C_PesquisaGlobal.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_KOVRA.h"
#include "U_PlugBoleto.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"

// Points to the open instance: the constructor sets it and the destructor clears it.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar *F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = nullptr;

namespace {

const char *const Gravar = "&Gravar";

// Warns, moves the focus to the field at fault and then raises the silent abort exception. Callers
// rely on it never returning: the statements after a failed check, such as the conversion itself,
// must not run. The CanFocus() test matters because a disabled field, like a locked bank, cannot
// take the focus.
[[noreturn]] void Aviso(const QString &Mensagem, TWinControl *Foco) {
  MessageDlg(Mensagem, mtWarning, {mbOK});
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  Abort();
}

// Dots are dropped as thousands separators, so "1.234" gives 1234. Empty or non-numeric text gives
// 0, which the callers treat as no code entered.
double Numero(TEdit *Edit) { return Edit->Text().remove('.').trimmed().toDouble(); }

}  // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(
    TComponent *AOwner)
    : TF_Consult_Form5(AOwner), Detalhe(F_Titulo_Receber_Novo_Detalhe) {
  SetName("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar");
  SetCaption("Título a Receber Detalhe - Boleto Complementar");
  SetClientWidth(620);
  SetClientHeight(360);
  // Set while the form is still being built; Detalhe was already taken from the detail form's
  // global pointer in the initializer list, so that form has to exist before this one is created
  // and must outlive it.
  F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = this;
  B_Localiza->SetVisible(false);
  B_Gravar = CriaBotao(this, ToolBar1, "B_Gravar", Gravar, "Gravar boleto complementar", FamiliaNova);
  B_Gravar->OnClick = [this](TComponent *s) { B_GravarClick(s); };
  b_detalhe->OnClick = [this](TComponent *s) { b_detalheClick(s); };
  b_imprime->OnClick = [this](TComponent *s) { b_imprimeClick(s); };
  OnClose = [this](TComponent *, TCloseAction &) { fechaQueriesPlugBoleto(); };

  const auto texto = [this](const QString &nome, int x, int y, int w) {
    auto *l = CreateControl<TLabel>(this, this, nome);
    l->SetBounds(x, y, w, 18);
    l->SetCaption("-");
    return l;
  };
  int y = 56;
  CriaRotulo(this, this, "lblCliente", "Cliente", 16, y, 110);
  txtCliente = texto("txtCliente", 130, y, 470);
  y += 30;
  CriaRotulo(this, this, "lblTitulo", "Título", 16, y, 110);
  edtTitulo = CreateControl<TEdit>(this, this, "edtTitulo");
  edtTitulo->SetBounds(130, y - 2, 140, 22);
  // Adds one row made of label, code field, search button and description, 30 pixels below the
  // previous one. The field, button and description come back through reference parameters bound
  // to the members, so the later handler assignments can use them.
  const auto codigo = [&](const QString &nome, const QString &rotulo, TEdit *&edit, TSpeedButton *&botao,
                          TLabel *&descricao) {
    y += 30;
    CriaRotulo(this, this, "lbl" + nome, rotulo, 16, y, 110);
    edit = CreateControl<TEdit>(this, this, "edt" + nome);
    edit->SetBounds(130, y - 2, 100, 22);
    botao = CreateControl<TSpeedButton>(this, this, "btn" + nome);
    botao->SetCaption("...");
    botao->SetBounds(232, y - 2, 22, 22);
    descricao = texto("txtDescricao" + nome, 260, y, 340);
    // Plain local copies of the pointers, captured by value below, since the handlers run long
    // after this lambda and its parameters are gone.
    TSpeedButton *b = botao;
    TEdit *e = edit;
    // F3 acts as a click on the search button, but only while that button is enabled. Locking the
    // bank therefore blocks the keyboard route as well as the mouse.
    edit->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
    botao->OnClick = [this, e](TComponent *) { Pesquisa(e); };
  };
  codigo("ContaContabil", "Conta Contábil", edtContaContabil, btnContaContabil, txtDescricaoContaContabil);
  codigo("EspecieCobranca", "Espécie Cobrança", edtEspecieCobranca, btnEspecieCobranca, txtDescricaoEspecieCobranca);
  codigo("Banco", "Banco", edtBanco, btnBanco, txtDescricaoBanco);
  codigo("ContaCorrente", "Conta Corrente", edtContaCorrente, btnContaCorrente, txtDescricaoContaCorrente);
  y += 30;
  CriaRotulo(this, this, "lblDataVencimento", "Data Vencimento", 16, y, 110);
  edtDataVencimento = CreateControl<TMaskEdit>(this, this, "edtDataVencimento");
  edtDataVencimento->SetEditMask("!99/99/0000;1;_");
  edtDataVencimento->SetBounds(130, y - 2, 100, 22);
  cxRadioGroupValor = CreateControl<TcxRadioGroup>(this, this, "cxRadioGroupValor");
  cxRadioGroupValor->Items()->Add("Aberto");
  cxRadioGroupValor->Items()->Add("Atualizado");
  cxRadioGroupValor->SetColumns(2);
  // The updated value is preselected before OnClick is attached, so this selection cannot run the
  // handler, which writes to txtValor, a label created only further down.
  cxRadioGroupValor->SetItemIndex(1);
  y += 28;
  cxRadioGroupValor->SetBounds(130, y, 220, 40);
  cxRadioGroupValor->OnClick = [this](TComponent *s) { cxRadioGroupValorClick(s); };
  CriaRotulo(this, this, "lblValor", "Valor", 370, y + 12, 40);
  txtValor = texto("txtValor", 416, y + 12, 110);

  edtContaContabil->OnExit = [this](TComponent *s) { edtContaContabilExit(s); };
  edtEspecieCobranca->OnExit = [this](TComponent *s) { edtEspecieCobrancaExit(s); };
  edtBanco->OnEnter = [this](TComponent *s) { edtBancoEnter(s); };
  edtBanco->OnExit = [this](TComponent *s) { edtBancoExit(s); };
  // Entering the account field also refreshes OldCodBanco from the bank field, through the same
  // handler the bank uses.
  edtContaCorrente->OnEnter = [this](TComponent *s) { edtBancoEnter(s); };
  edtContaCorrente->OnExit = [this](TComponent *s) { edtContaCorrenteExit(s); };

  // The left join keeps the title when its company has no parameter row, and NVL then supplies "-"
  // as the separator.
  Q_NumeroTitulo = ConsultaNomeada(
      this, "Q_NumeroTitulo",
      "SELECT T.NUMERO_TITULO, NVL(P.SEPARADOR_SUFIXO_PARCELA, '-') SEPARADOR\n"
      "  FROM KOVRA_FIN.TITULO_RECEBER T LEFT JOIN KOVRA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
      " WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial");
  // Looks for a title that already holds a candidate number, within one company, client and title
  // species. The same number under another client does not count as taken.
  Q_LocalizaTitulo = ConsultaNomeada(
      this, "Q_LocalizaTitulo",
      "SELECT SEQUENCIAL_TITULO_RECEBER FROM KOVRA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO LIKE :NUMERO_TITULO\n"
      "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "   AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO");
  // Finds the generated titles by following the conversion items: from the source title to the
  // conversions it took part in, and from those to their destination titles. The descending order
  // puts the highest key first, and that is the row Gerado() reads. The plain joins require the
  // account, client, species and both companies to exist; bank, account, representative and the
  // other optional data use left joins, so their absence does not hide the title.
  Q_TituloReceberGerado = ConsultaNomeada(
      this, "Q_TituloReceberGerado",
      "SELECT T.*, CC.NUMERO_CONTA,\n"
      "       EL.CODIGO_EMPRESA || ' - ' || EL.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,\n"
      "       E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
      "       ET.CODIGO_ESPECIE || ' - ' || ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
      "       C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
      "       EMI.CODIGO_CLIENTE || ' - ' || EMI.RAZAO_SOCIAL EMITENTE,\n"
      "       R.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,\n"
      "       EMP.CODIGO_EMPENHO || ' - ' || EMP.DESCRICAO DESCRICAO_EMPENHO,\n"
      "       OC.CODIGO_OBJETO_CUSTO || ' - ' || OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
      "       EC.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
      "       B.CODIGO_BANCO || ' - ' || B.NOME NOME_BANCO,\n"
      "       CC.NUMERO_CONTA || ' - ' || CC.NOME NOME_CONTA_CORRENTE,\n"
      "       BC.CODIGO_BANCO || ' - ' || BC.NOME NOME_BANCO_CORRESPONDENTE,\n"
      "       CCR.NUMERO_CONTA || ' - ' || CCR.NOME NOME_CONTA_CORRES,\n"
      "       I.CODIGO_INDICE || ' - ' || I.DESCRICAO DESCRICAO_INDICE,\n"
      "       KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO,\n"
      "       SUBSTR(T.OBSERVACAO, 1, 250) DESC_OBSERVACAO\n"
      "  FROM KOVRA_FIN.TITULO_RECEBER T\n"
      "  JOIN KOVRA_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
      "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
      "  JOIN KOVRA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
      "  JOIN KOVRA_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n"
      "  LEFT JOIN KOVRA_FIN.CLIENTE EMI ON EMI.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE\n"
      "  LEFT JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = T.CODIGO_OBJETO_CUSTO\n"
      "  LEFT JOIN KOVRA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
      "  LEFT JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
      "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
      "  LEFT JOIN KOVRA_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE\n"
      "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE\n"
      "  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
      " WHERE T.SEQUENCIAL_TITULO_RECEBER IN\n"
      "       (SELECT D.SEQUENCIAL_TITULO_DESTINO FROM KOVRA_FIN.ITEM_CONVERSAO_RECEBER D\n"
      "         WHERE D.SEQUENCIAL_CONVERSAO IN (SELECT O.SEQUENCIAL_CONVERSAO FROM KOVRA_FIN.ITEM_CONVERSAO_RECEBER O\n"
      "                                           WHERE O.SEQUENCIAL_TITULO_ORIGEM = :sequencial_titulo_receber))\n"
      " ORDER BY T.SEQUENCIAL_TITULO_RECEBER DESC");
  DS_TituloReceberGerado = new TDataSource(this);
  DS_TituloReceberGerado->SetName("DS_TituloReceberGerado");
  DS_TituloReceberGerado->SetDataSet(Q_TituloReceberGerado);
  Q_VerificaBoleto = ConsultaNomeada(
      this, "Q_VerificaBoleto",
      "SELECT ID_TITULO_RECEBER_BOLETO FROM KOVRA_FIN.TITULO_RECEBER_BOLETO "
      "WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");
  // The slip data, observation and request of the generated title for the slip service;
  // they carry the account's homologation and assignor like the slip dialog's.
  Q_ParametrosPlugBoleto = ConsultaNomeada(this, "Q_ParametrosPlugBoleto", SQLDadosPlugBoleto());
  Q_Obs_Banco = ConsultaNomeada(this, "Q_Obs_Banco", SQLObservacaoBancoPlugBoleto());
  Q_SolicitaPlugBoleto = ConsultaNomeada(this, "Q_SolicitaPlugBoleto", SQLSolicitacaoPlugBoleto());
  // Parameters are bound each time the query opens, so closing and reopening it is enough to pick
  // up the current generated title. AbreGerado() has to run before that, otherwise the key bound
  // here is 0.
  Q_ParametrosPlugBoleto->BeforeOpen = [this](TDataSet *) {
    Q_ParametrosPlugBoleto->ParamByName("TITULO_RECEBER")->SetAsFloat(Gerado());
    Q_ParametrosPlugBoleto->ParamByName("OPCAO_VALOR")->SetAsInteger(0);
    Q_ParametrosPlugBoleto->ParamByName("DATA_BASE")->SetAsDate(CurrentDate());
  };
  // Reads bank and default account from the row of Q_ParametrosPlugBoleto, so that query must be
  // open before this one.
  Q_Obs_Banco->BeforeOpen = [this](TDataSet *) {
    Q_Obs_Banco->ParamByName("BANCO")->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("CODIGO_BANCO")->AsFloat());
    Q_Obs_Banco->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        ->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat());
  };
  // Takes the title key from Q_ParametrosPlugBoleto too, which therefore has to stay open until
  // this query has been opened.
  Q_SolicitaPlugBoleto->BeforeOpen = [this](TDataSet *) {
    Q_SolicitaPlugBoleto->ParamByName("TITULO_RECEBER")
        ->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
  };
}

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::~TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar() {
  // Clears the global only if it still refers to this instance, so destroying an old form does not
  // wipe the pointer to a newer one.
  if (F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar == this) F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = nullptr;
}

// Hands out the detail form's own query, not a copy. Every read follows its current row, so moving
// that cursor while this dialog is open would change the source title. The query belongs to the
// detail form.
TQuery *TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Origem() const { return Detalhe->MainTable; }

// Key of the generated title, or 0 when the query is closed or found nothing. The value comes from
// the last AbreGerado() call and is not refreshed here.
double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Gerado() const {
  return Q_TituloReceberGerado->Active() && !Q_TituloReceberGerado->IsEmpty()
             ? Q_TituloReceberGerado->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat()
             : 0;
}

// Closes and reopens the query so that a conversion or an undo just executed becomes visible.
// B_GravarClick judges the success of both operations by whether this result is empty.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::AbreGerado() {
  Q_TituloReceberGerado->Close();
  Q_TituloReceberGerado->ParamByName("sequencial_titulo_receber")->SetAsFloat(Origem()->FieldByName("CHAVE")->AsFloat());
  Q_TituloReceberGerado->Open();
  // Formats belong to the field objects, so they are set again after each opening. FindField lets
  // a column that is not in the result be skipped instead of raising an error.
  for (const char *c : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
    if (TField *f = Q_TituloReceberGerado->FindField(c)) f->SetDisplayFormat(",0.00");
  if (TField *f = Q_TituloReceberGerado->FindField("MORA_DIARIA")) f->SetDisplayFormat(",0.0000");
}

// Single place where the dialog changes state. SlipConvertido selects the branch B_GravarClick
// takes, and the caption and the two buttons must agree with it: detail and print only make sense
// once a generated title exists.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Convertido(bool Sim) {
  SlipConvertido = Sim;
  B_Gravar->SetCaption(Sim ? "&Desfazer" : Gravar);
  b_detalhe->SetEnabled(Sim);
  b_imprime->SetEnabled(Sim);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(TComponent *Sender) {
  TF_Consult_Form5::FormShow(Sender);
  B_Gravar->SetLeft(0);
  TQuery *t = Origem();
  txtCliente->SetCaption(t->FieldByName("CODIGO_CLIENTE")->AsString() + " - " +
                         t->FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString());
  edtContaContabil->SetText(t->FieldByName("CODIGO_EMPENHO")->AsString());
  edtEspecieCobranca->SetText(t->FieldByName("ID_ESPECIE_COBRANCA")->AsString());
  // A correspondent bank takes precedence over the title's own bank. The same flag picks the
  // columns for bank, account number, account key and both descriptions, so the five values
  // describe one account; mixing the two sets would make the account check on saving fail.
  const bool correspondente = !t->FieldByName("BANCO_CORRESPONDENTE")->IsNull();
  edtBanco->SetText(t->FieldByName(correspondente ? "BANCO_CORRESPONDENTE" : "CODIGO_BANCO")->AsString());
  edtContaCorrente->SetText(t->FieldByName(correspondente ? "NUMERO_CONTA_CORRES" : "NUMERO_CONTA")->AsString());
  v_sequencial_conta_corrente =
      t->FieldByName(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
  // Called directly to fill the amount for the option already selected.
  cxRadioGroupValorClick(cxRadioGroupValor);
  // Descriptions are copied from the source row rather than obtained by running the exit handlers,
  // because edtEspecieCobrancaExit would clear the account that was just loaded.
  const auto descricao = [](TLabel *l, const QString &texto) { l->SetCaption(texto.isEmpty() ? "-" : texto); };
  descricao(txtDescricaoContaContabil, t->FieldByName("DESCRICAO_EMPENHO")->AsString());
  descricao(txtDescricaoEspecieCobranca, t->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->AsString());
  descricao(txtDescricaoBanco, t->FieldByName(correspondente ? "NOME_BANCO_CORRESPONDENTE" : "NOME_BANCO")->AsString());
  descricao(txtDescricaoContaCorrente,
            t->FieldByName(correspondente ? "NOME_CONTA_CORRES" : "NOME_CONTA_CORRENTE")->AsString());
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  const QDate vencimento = t->FieldByName("DATA_VENCIMENTO")->AsDateTime().date();
  // Proposes the later of the server's date and the original due date, so an overdue title does
  // not get a date in the past. With a due date of 10/03 and a server date of 15/03 the field
  // shows 15/03; with a due date of 20/03 it keeps 20/03.
  edtDataVencimento->SetText((hoje > vencimento ? hoje : vencimento).toString("dd/MM/yyyy"));
  GeraNumeroTituloComplementar(t->FieldByName("CHAVE")->AsFloat());
  edtTitulo->SetText(v_numero_titulo);
  Convertido(false);
  B_Gravar->SetEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::fechaQueriesPlugBoleto() {
  for (TQuery *q : {Q_ParametrosPlugBoleto, Q_Obs_Banco, Q_SolicitaPlugBoleto}) q->Close();
}

// Changes only the amount on display. The amount itself is not sent on saving; the conversion
// receives a code for the chosen option. Index 0 is the open value, following the order in which
// the constructor added the items.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(TComponent *) {
  const char *campo = cxRadioGroupValor->ItemIndex() == 0 ? "VALOR_ABERTO" : "VALOR_ATUALIZADO";
  txtValor->SetCaption(FormatFloat("###,###,##0.00", Origem()->FieldByName(campo)->AsFloat()));
}

// ---- the proposed number ----------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::DivideNumero(double Titulo, QString &Prefixo,
                                                                      double &Parcela, QString &Sufixo) {
  // Splits a title number into prefix, instalment and suffix by the position of its separators.
  // With "1234-01" and "-" the first separator is at position 5, so inicio is 6; there is no third
  // one, so fim is -1. The prefix becomes "1234", the instalment 1 and the suffix stays empty.
  Q_NumeroTitulo->Close();
  Q_NumeroTitulo->ParamByName("sequencial")->SetAsFloat(Titulo);
  Q_NumeroTitulo->Open();
  const QString n = Q_NumeroTitulo->FieldByName("NUMERO_TITULO")->AsString();
  const QString s = Q_NumeroTitulo->FieldByName("SEPARADOR")->AsString().left(1);
  QString f = n;
  // Slashes and hyphens are both turned into the configured separator, so either can divide the
  // number. One character replaces one character, which keeps positions in f valid for cutting n.
  f.replace('/', '-').replace('-', s);
  // Positions count from 1 as the database's INSTR does; 0 when absent.
  const auto posicao = [&](int vez) {
    int p = -1;
    for (int i = 0; i < vez; ++i) {
      p = f.indexOf(s, p + 1);
      if (p < 0) return 0;
    }
    return p + 1;
  };
  const int inicio = posicao(1) + 1;
  const int fim = posicao(3) - 1;
  // The width of fim written as text is what gets subtracted. Without a third separator fim is -1,
  // two characters wide, and 6 - 2 = 4 leaves "1234" without its separator. A number with no
  // separator gives 1 - 2 = -1 and thus an empty prefix.
  const int prefixo = inicio - int(QString::number(fim).size());
  Prefixo = prefixo < 1 ? QString() : n.left(prefixo);
  // The suffix is whatever follows the third separator, cut from n so that its own slashes or
  // hyphens stay as they were typed.
  Sufixo = fim > 0 ? n.mid(fim + 1, 100) : QString();
  const QString parte = (fim < inicio ? f.mid(inicio - 1, 100) : f.mid(inicio - 1, fim - inicio + 1)).trimmed();
  QString digitos;
  for (QChar c : parte)
    if (c.isDigit()) digitos += c;
  // Text without digits counts as instalment 1, so the next number proposed is 2.
  Parcela = digitos.isEmpty() ? 1 : digitos.toDouble();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::GeraNumeroTituloComplementar(double sequencial) {
  // Only the number is derived from the titles visited by the loop. Company, client and species
  // come from the source title throughout, so the search stays within the same group.
  TQuery *t = Origem();
  double titulo = sequencial;
  // A number taken by another title of the same company, client and species is derived
  // again from that title, until a free one is found.
  for (int volta = 0; volta < 1000; ++volta) {
    QString prefixo, sufixo;
    double parcela = 0;
    DivideNumero(titulo, prefixo, parcela, sufixo);
    const double p = parcela + 1;
    // Without a prefix the incremented number takes its place: "1234" has no separator, is read as
    // instalment 1234, and passes "1235" as the prefix.
    v_numero_titulo = FormataNumeroTituloReceber(prefixo.trimmed().isEmpty() ? FormatFloat("0", p) : prefixo, "", "",
                                                 t->FieldByName("CODIGO_EMPRESA")->AsFloat(), p);
    if (!sufixo.isEmpty()) v_numero_titulo += "/" + sufixo;
    Q_LocalizaTitulo->Close();
    Q_LocalizaTitulo->ParamByName("NUMERO_TITULO")->SetAsString(v_numero_titulo);
    Q_LocalizaTitulo->ParamByName("CODIGO_EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
    Q_LocalizaTitulo->ParamByName("CODIGO_CLIENTE")->SetAsFloat(t->FieldByName("CODIGO_CLIENTE")->AsFloat());
    Q_LocalizaTitulo->ParamByName("SEQUENCIAL_ESPECIE_TITULO")
        ->SetAsFloat(t->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsFloat());
    Q_LocalizaTitulo->Open();
    const double achado =
        Q_LocalizaTitulo->IsEmpty() ? 0 : Q_LocalizaTitulo->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    // Stops when nobody holds the number, or when its holder is the very title it was derived
    // from, since going on would repeat the same step. Otherwise the holder becomes the next base:
    // if instalment 2 is taken, that title is split and yields 3. The limit of 1000 rounds bounds
    // the search, and v_numero_titulo then keeps the last candidate.
    if (achado <= 0 || achado == titulo) return;
    titulo = achado;
  }
}

// ---- field rules -------------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Pesquisa(TEdit *Edit) {
  // Accounts have their own search, which returns the account key. Storing the key directly
  // preserves the exact choice even if several accounts share a number; number and name are then
  // looked up from it. A null result means nothing was chosen and leaves the fields untouched.
  if (Edit == edtContaCorrente) {
    const QVariant conta = pesquisaContaCorrente(5);
    if (conta.isNull()) return;
    v_sequencial_conta_corrente = conta.toDouble();
    edtContaCorrente->SetText(
        RetornaCampo("kovra_fin.conta_corrente", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "", conta).toString());
    txtDescricaoContaCorrente->SetCaption(
        RetornaCampo("kovra_fin.conta_corrente", "nome", "SEQUENCIAL_CONTA_CORRENTE", "", conta).toString());
    return;
  }
  QString sql;
  int resultado = 1;
  TQuery *t = Origem();
  if (Edit == edtContaContabil) {
    sql = Detalhe->SqlPesquisaContaContabil();
    // ResultField is the position of the code column in the result. The bank query lists name
    // first and code second, hence 2, whereas the collection species query has its code in column
    // 1.
    resultado = 2;
  } else if (Edit == edtEspecieCobranca) {
    sql = "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIN.ESPECIE_COBRANCA "
          "WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 1";
  } else {
    sql = "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KOVRA_FIN.BANCO WHERE UPPER(NOME) LIKE :WordSearch "
          "ORDER BY 1";
    resultado = 2;
    // Records the bank as it stood before the search puts the chosen code in the field.
    edtBancoEnter(Edit);
  }
  F_PesquisaGlobal->Query->SQL()->SetText(sql);
  // Only some of the search statements have an EMPRESA parameter, so it is filled when present and
  // ignored otherwise.
  if (TParam *p = F_PesquisaGlobal->Query->Params().FindParam("EMPRESA"))
    p->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  if (escolhido.isNull()) return;
  Edit->SetText(escolhido.toString());
  if (Edit->CanFocus()) Edit->SetFocus();
  // Setting the text from code does not leave the field, so the matching exit handler is called by
  // hand to validate the choice and update the description.
  if (Edit == edtContaContabil) edtContaContabilExit(Edit);
  else if (Edit == edtEspecieCobranca) edtEspecieCobrancaExit(Edit);
  else edtBancoExit(Edit);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(TComponent *) {
  // An empty account is accepted without any check. Otherwise the description is shown first and
  // the rules follow, each failure ending in Aviso.
  const QString conta = edtContaContabil->Text().trimmed();
  if (conta.isEmpty()) return;
  txtDescricaoContaContabil->SetCaption(RetornaCampo("KOVRA_GER.EMPENHO", "descricao", "CODIGO_EMPENHO", "", conta).toString());
  const bool unificado = Detalhe->plano_contas_unificado == 1;
  if (unificado) Detalhe->verifica_conta_contabil(conta);
  QString sql = "SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM KOVRA_GER.EMPENHO E";
  // With a unified chart of accounts the code must also exist in the source title's company and
  // have no child accounts. The extra conditions are part of the query, so a code that breaks them
  // comes back as an empty result and gets the same message as a deactivated one. EMPRESA is bound
  // only in this case because only this form of the statement contains it.
  if (unificado)
    sql += " JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO WHERE " +
           TF_Titulo_Receber_Novo_Detalhe::DaEmpresa("CC.CODIGO_EMPRESA") +
           " AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0 AND";
  else
    sql += " WHERE";
  auto q = NovaConsulta(sql + " E.CODIGO_EMPENHO = :CONTA");
  q->ParamByName("CONTA")->SetAsString(conta);
  if (unificado) q->ParamByName("EMPRESA")->SetAsFloat(Origem()->FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->Open();
  if (q->IsEmpty() || q->FieldByName("ATIVO")->AsInteger() == 0)
    Aviso(unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!", edtContaContabil);
  if (q->FieldByName("TIPO_EMPENHO_FINANCEIRO")->AsInteger() == 0)
    Aviso(unificado ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!",
          edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(TComponent *) {
  const QString especie = edtEspecieCobranca->Text().trimmed();
  // Without a species the handler stops here and leaves bank and account as they are.
  if (especie.isEmpty()) {
    txtDescricaoEspecieCobranca->SetCaption("< Todos >");
    return;
  }
  txtDescricaoEspecieCobranca->SetCaption(
      RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "Descricao", "ID_ESPECIE_COBRANCA", "", especie).toString());
  // The account is cleared before the bank is handled, because edtBancoExit below may fill in a
  // default account that must survive.
  LimpaContaCorrenteComplementar();
  const QString tipo = RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "tipo", "ID_ESPECIE_COBRANCA", "", especie).toString();
  // A species of type "CO" dictates the bank, unless the source title works through a
  // correspondent bank. In that case, and for other types, the bank remains editable.
  const bool trava = tipo == "CO" && Origem()->FieldByName("BANCO_CORRESPONDENTE")->IsNull();
  if (trava) {
    // The first call records the old bank, so edtBancoExit can tell whether the species changed it
    // and look up a default account. The second makes the new bank the old one, so a later exit
    // from the field with the same code does not replace the account again.
    edtBancoEnter(edtBanco);
    edtBanco->SetText(
        RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "codigo_banco", "ID_ESPECIE_COBRANCA", "", especie).toString());
    edtBancoExit(edtBanco);
    edtBancoEnter(edtBanco);
  }
  edtBanco->SetEnabled(!trava);
  edtBanco->SetColor(trava ? clBtnFace : clWindow);
  btnBanco->SetEnabled(!trava);
}

// Keeps the bank present on entry; edtBancoExit compares it with the new one to detect a change.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter(TComponent *) { OldCodBanco = Numero(edtBanco); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(TComponent *) {
  const double banco = Numero(edtBanco);
  if (banco == 0) {
    NewCodBanco = 0;
    txtDescricaoBanco->SetCaption("-");
    // Ends without a message, but by exception, so a caller such as edtEspecieCobrancaExit stops
    // at this point as well.
    Abort();
  }
  const QVariant nome = RetornaCampo("KOVRA_FIN.Banco", "Nome", "CODIGO_BANCO", "", banco);
  if (nome.isNull()) Aviso("Banco inválido! Verifique!", edtBanco);
  txtDescricaoBanco->SetCaption(nome.toString());
  NewCodBanco = banco;
  // The default account is sought only if the configuration asks for it and the bank really
  // changed. Going from bank 10 to 20 triggers the lookup; leaving the field with 10 still in it
  // keeps the account the user picked.
  if (RetornaConfiguracao("conta_corrente_titulo_receber").toInt() != 1 || NewCodBanco == OldCodBanco) return;
  QString numeroConta, nomeConta;
  if (!Detalhe->ContaPadraoDoBanco(banco, Origem()->FieldByName("CODIGO_EMPRESA")->AsFloat(), v_sequencial_conta_corrente,
                                   numeroConta, nomeConta))
    return;
  edtContaCorrente->SetText(numeroConta);
  txtDescricaoContaCorrente->SetCaption(nomeConta);
}

// Resets number, description and key together, since a key left behind would point to an account
// no longer shown.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LimpaContaCorrenteComplementar() {
  edtContaCorrente->SetText({});
  txtDescricaoContaCorrente->SetCaption("-");
  v_sequencial_conta_corrente = 0;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(TComponent *) {
  const QString numero = edtContaCorrente->Text().trimmed();
  // "0" is treated like an empty field: both mean that no account is selected.
  if (numero.isEmpty() || numero == "0") {
    v_sequencial_conta_corrente = 0;
    txtDescricaoContaCorrente->SetCaption("-");
    return;
  }
  try {
    auto contas = Detalhe->ContasDoNumero(Numero(edtBanco), numero, Origem()->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat());
    // No match leaves key 0 and "-" as the description; a single match is taken without asking.
    // Only a number shared by several accounts needs the user's decision, and cancelling that
    // search clears the account altogether.
    if (contas.size() < 2) {
      v_sequencial_conta_corrente = contas.isEmpty() ? 0 : contas.first().first;
      txtDescricaoContaCorrente->SetCaption(contas.isEmpty() ? QString("-") : contas.first().second);
      return;
    }
    MessageDlg("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na "
               "pesquisa a seguir!",
               mtWarning, {mbOK});
    const QVariant escolhida = pesquisaContaCorrente(5);
    if (escolhida.isNull()) {
      LimpaContaCorrenteComplementar();
      return;
    }
    v_sequencial_conta_corrente = escolhida.toDouble();
    // The name comes from the list already loaded, so the description changes only if the chosen
    // account is one of those with the typed number.
    for (const auto &[chave, nome] : contas)
      if (chave == v_sequencial_conta_corrente) txtDescricaoContaCorrente->SetCaption(nome);
  } catch (const EAbort &) {
    // A deliberate abort must keep travelling up to interrupt the action in progress. Other
    // standard exceptions end here and are answered by clearing the account.
    throw;
  } catch (const std::exception &) {
    LimpaContaCorrenteComplementar();
  }
}

QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno) {
  // The search is given the bank now in the field and the source title's CODIGO_EMPRESA_LOCAL, the
  // same pair used by the ContasDoNumero calls, so the choices offered match what saving accepts.
  return Detalhe->pesquisaContaCorrente(colunaRetorno, Numero(edtBanco),
                                        Origem()->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat());
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber) {
  // The join is passed as the table name, which is why the columns carry aliases. A title without
  // an account matches no row and yields an empty text, which b_imprimeClick handles like a type
  // other than "PM" and "PA".
  return RetornaCampo("KOVRA_FIN.CONTA_CORRENTE C JOIN KOVRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_CONTA_CORRENTE = "
                      "C.SEQUENCIAL_CONTA_CORRENTE",
                      "C.TIPO_REMESSA", "T.SEQUENCIAL_TITULO_RECEBER", "", ATituloReceber)
      .toString();
}

// ---- convert, undo, view, print ------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(TComponent *) {
  TQuery *t = Origem();
  const double origem = t->FieldByName("CHAVE")->AsFloat();
  if (!SlipConvertido) {
    const double banco = Numero(edtBanco);
    // Bank and account are checked again at this point, so the conversion does not depend on the
    // exit handlers having run for the current text.
    if (RetornaCampo("KOVRA_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", "", banco).isNull())
      Aviso("Banco inválido! Verifique!", edtBanco);
    // The typed number must belong to at least one account of the bank. If a key is selected it
    // has to be among them: key 7 passes with accounts 7 and 9 but fails with 9 alone. Key 0
    // accepts any match, while an empty list fails in both cases.
    bool daConta = false;
    for (const auto &conta :
         Detalhe->ContasDoNumero(banco, edtContaCorrente->Text().trimmed(), t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat()))
      daConta = daConta || conta.first == v_sequencial_conta_corrente || v_sequencial_conta_corrente == 0;
    if (!daConta) Aviso("Número da conta inválido ou não pertence ao Banco! Verifique!", edtContaCorrente);
    // The commit is inside the block, after the procedure, so an error raised by the procedure
    // skips it and nothing is confirmed.
    auto gera = NovaConsulta(
        "begin kovra_fin.pkg_titulo_receber.gera_titulo_complementar(p_sequencial_titulo_receber => :p_titulo, "
        "p_numero_titulo => :p_numero, p_conta_contabil => :p_conta_contabil, p_especie_cobranca => :p_especie, "
        "p_banco => :p_banco, p_conta_corrente => :p_conta, p_data_vencimento => :p_vencimento, "
        "p_origem_processo => :p_origem, p_tipo_valor => :p_tipo_valor); commit; end;");
    gera->ParamByName("p_titulo")->SetAsFloat(origem);
    gera->ParamByName("p_numero")->SetAsString(edtTitulo->Text());
    gera->ParamByName("p_conta_contabil")->SetAsString(edtContaContabil->Text().trimmed());
    gera->ParamByName("p_especie")->SetAsFloat(Numero(edtEspecieCobranca));
    gera->ParamByName("p_banco")->SetAsFloat(banco);
    gera->ParamByName("p_conta")->SetAsFloat(v_sequencial_conta_corrente);
    // The pattern has to match both the edit mask and the text FormShow writes.
    gera->ParamByName("p_vencimento")->SetAsDate(QDate::fromString(edtDataVencimento->Text(), "dd/MM/yyyy"));
    gera->ParamByName("p_origem")->SetAsString(v_origem_processo);
    // "VA" stands for the open value and "VT" for the updated one, following the radio group's
    // order.
    gera->ParamByName("p_tipo_valor")->SetAsString(cxRadioGroupValor->ItemIndex() == 0 ? "VA" : "VT");
    gera->ExecSQL();
    AbreGerado();
    // No generated title means the conversion did not take effect, so the dialog stays in its
    // initial state and no success message appears.
    if (Q_TituloReceberGerado->IsEmpty()) return;
    MessageDlg("Conversão realizada com sucesso! Gerado a Chave " + FloatToStr(Gerado()), mtInformation, {mbOK});
    Convertido(true);
    return;
  }
  if (MessageDlg("Deseja realmente desfazer a Conversão do Título?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // A conversion can be undone only while no slip is recorded for the generated title. The check
  // uses the key of the generated title, whereas the deletion further down receives the key of the
  // source title.
  Q_VerificaBoleto->Close();
  Q_VerificaBoleto->ParamByName("sequencial_titulo_receber")->SetAsFloat(Gerado());
  Q_VerificaBoleto->Open();
  if (!Q_VerificaBoleto->IsEmpty()) {
    MessageDlg("Operação não permitida o boleto já foi impresso!", mtError, {mbOK});
    return;
  }
  auto exclui = NovaConsulta(
      "begin kovra_fin.pkg_titulo_receber.exclui_titulo_complementar(p_sequencial_titulo_receber => :p_titulo); "
      "commit; end;");
  exclui->ParamByName("p_titulo")->SetAsFloat(origem);
  exclui->ExecSQL();
  AbreGerado();
  // If a generated title is still found, the dialog remains in the converted state and the undo
  // stays available.
  if (!Q_TituloReceberGerado->IsEmpty()) return;
  MessageDlg("Conversão desfeita com sucesso!", mtInformation, {mbOK});
  Convertido(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(TComponent *) {
  AbreGerado();
  // The pointer destroys the viewer when the method ends; ownership by this form alone would keep
  // each viewer alive until the dialog itself is destroyed.
  std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza> visualiza(
      new TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(this));
  visualiza->ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(TComponent *) {
  TQuery *t = Origem();
  TQuery *venda = Detalhe->Q_ParametrosVenda;
  // Reopened for the source title's company; the result is needed only at the end, to decide on
  // the document value option.
  venda->Close();
  venda->ParamByName("CODIGO_EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
  venda->Open();
  AbreGerado();
  const double gerado = Gerado();
  Q_VerificaBoleto->Close();
  Q_VerificaBoleto->ParamByName("sequencial_titulo_receber")->SetAsFloat(gerado);
  Q_VerificaBoleto->Open();
  // A recorded slip is printed again without opening the slip dialog. The account's remittance
  // type chooses the route: "PM" and "PA" go through the slip service, other types through the
  // local printing form.
  if (!Q_VerificaBoleto->IsEmpty()) {
    const QString tipo = TipoParametrizacao(gerado);
    if (tipo != "PM" && tipo != "PA") {
      std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(this));
      boletos->Empresa = t->FieldByName("CODIGO_EMPRESA")->AsFloat();
      boletos->ImprimeBoletoGerado(gerado, true);
      return;
    }
    // The order matters: the slip data must be open before the observation query, which takes its
    // bank and account from it. The request query is closed and reopened only after the slips were
    // submitted, so it reads the state that call left behind.
    Q_ParametrosPlugBoleto->Close();
    Q_ParametrosPlugBoleto->Open();
    Q_Obs_Banco->Close();
    if (!Q_ParametrosPlugBoleto->IsEmpty()) Q_Obs_Banco->Open();
    IncluiBoletosPlugBoleto(this, Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
    Q_SolicitaPlugBoleto->Close();
    Q_SolicitaPlugBoleto->Open();
    ImprimeBoletosPlugBoleto(this, Q_SolicitaPlugBoleto, "Print", QString(), nullptr);
    return;
  }
  TQuery *g = Q_TituloReceberGerado;
  // A null correspondent account reads as 0, so the title's own account is used. The approval
  // check below must be made against the account that will issue the slip.
  const bool correspondente = g->FieldByName("SEQ_CONTA_CORRESPONDENTE")->AsFloat() > 0;
  const double conta = g->FieldByName(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "sequencial_conta_corrente")->AsFloat();
  std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(
      F_Titulo_Receber_Novo_Detalhe_Boleto = new TF_Titulo_Receber_Novo_Detalhe_Boleto(this));
  // Resets the global pointer on every way out, including the early return and exceptions. Because
  // fim is declared after dialogo it is destroyed first, so the global is already null when the
  // dialog is deleted.
  struct TFim {
    ~TFim() { F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr; }
  } fim;
  if (!VerificaHomologacaoBoleto(
          RetornaCampo("KOVRA_FIN.CONTA_CORRENTE", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "", conta).toString(),
          true, conta, g->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat()))
    return;
  dialogo->setSequencialTitulo(gerado);
  // The option is offered only if the company has a sales parameter row and its flag is 1; a
  // missing row counts as disabled.
  dialogo->habilitaOpcaoValorDocumento(!venda->IsEmpty() && venda->FieldByName("DESCONTO_ABATIMENTO_BOLETO")->AsInteger() == 1);
  dialogo->ShowModal();
}
