/*
 * Shows the figures of a diverging truck weighing, takes the written reason for letting it
 * through, stores that reason in the database and then mails it. The caller fills
 * dadosJustificativa before showing the form, because FormShow, the update and the mail read their
 * values from it. btnGravarClick controls the order: the length check comes first, then the
 * update, then the modal result, then EnviaEmail. The release counts as done once the update
 * succeeds, so a mail failure produces a warning and nothing is undone. Closing the form blanks
 * the visible texts so that the next showing starts empty.
 */
#include "U_PesagemJustificativaDivergenciaCarregamento.h"

#include <DBTables.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include "C_FormKit.h"
#include "Smtp.h"
#include "U_KOVRA.h"

TF_PesagemJustificativaDivergenciaCarregamento *F_PesagemJustificativaDivergenciaCarregamento = nullptr;

namespace {

// Oracle's TO_CHAR with a "9" mask of the given digits and decimals, the
// decimal comma of the plant's sessions: padded on the left for the sign.
QString NumeroOracle(double valor, int inteiros, int decimais) {
  // Formatting the absolute value keeps the sign out of the rounding step; it is put back below
  // once the rounded text is known.
  QString texto = QString::number(std::abs(valor), 'f', decimais);
  if (valor < 0 && texto.toDouble() != 0) texto.prepend('-');
  texto.replace('.', ',');
  // The width is the digits, plus the comma and decimals if there are any, plus one place for the
  // sign. With 6 and 3 that makes 11, so 12.5 becomes "12,500" behind five blanks; with 6 and 0 it
  // makes 7. A longer number is not cut.
  return texto.rightJustified(inteiros + (decimais ? decimais + 1 : 0) + 1, ' ');
}

}  // namespace

TF_PesagemJustificativaDivergenciaCarregamento::TF_PesagemJustificativaDivergenciaCarregamento(TComponent *AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_PesagemJustificativaDivergenciaCarregamento");
  SetCaption(QString::fromUtf8("Justificativa Diferença de Peso"));
  SetClientWidth(720);
  SetClientHeight(330);
  btnGravar = CriaBotao(this, ToolBar1, "btnGravar", "&Gravar", "Gravar Justificativa", FamiliaNova);
  btnGravar->OnClick = [this](TComponent *Sender) { btnGravarClick(Sender); };

  pnlMensagem = CreateControl<TPanel>(this, this, "pnlMensagem");
  pnlMensagem->SetBounds(0, 40, 720, 32);
  pnlMensagem->Font()->SetStyle(fsBold);
  pnlMensagem->Font()->SetColor(clRed);
  grdPesos = CreateControl<TStringGrid>(this, this, "grdPesos");
  grdPesos->SetBounds(8, 80, 704, 52);
  grdPesos->SetColCount(5);
  grdPesos->SetRowCount(2);
  grdPesos->SetFixedCols(0);
  grdPesos->SetFixedRows(1);
  lblJustifique = CreateControl<TLabel>(this, this, "lblJustifique");
  lblJustifique->SetCaption(QString::fromUtf8("Justifique a diferença para continuar!"));
  lblJustifique->SetBounds(8, 140, 300, 16);
  Justificativa = CreateControl<TMemo>(this, this, "Justificativa");
  Justificativa->SetBounds(8, 160, 704, 160);
  Justificativa->SetMaxLength(1020);

  OnResize = [this](TComponent *) {
    // Five pixels are held back and the rest is divided by five in whole numbers. The last column
    // takes the remainder: a client width of 704 gives 139 to the first four columns and 143 to
    // the fifth.
    const int largura = (grdPesos->ClientWidth() - 5) / 5;
    for (int c = 0; c < 4; ++c) grdPesos->SetColWidths(c, largura);
    grdPesos->SetColWidths(4, grdPesos->ClientWidth() - 4 * largura - 5);
  };
  // The message, both grid rows and the memo are emptied here, while dadosJustificativa keeps its
  // values for the caller.
  OnClose = [this](TComponent *, TCloseAction &) {
    pnlMensagem->SetCaption("");
    for (int c = 0; c < 5; ++c)
      for (int r = 0; r < 2; ++r) grdPesos->SetCells(c, r, "");
    Justificativa->Clear();
  };
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  const TDadosJustificativa &d = dadosJustificativa;
  pnlMensagem->SetCaption(d.strMensagem);
  // Titles and values are matched by position, so a new column must be added to both lists, to the
  // column count and to the loops over five columns. The truck weight and the limits show whole
  // kilos, the load and the difference three decimals.
  const QStringList titulos{"Pesagem Caminhão", "Peso Carregamento", "Diferença", "Limite Maior", "Limite Menor"};
  const QStringList valores{FormatFloat("###,###,##0", d.pesagem1), FormatFloat("###,###,##0.000", d.pesagem2),
                            FormatFloat("###,###,##0.000", d.diferenca), FormatFloat("###,###,##0", d.limiteMaior),
                            FormatFloat("###,###,##0", d.limiteMenor)};
  for (int c = 0; c < 5; ++c) {
    grdPesos->SetCells(c, 0, titulos[c]);
    grdPesos->SetCells(c, 1, valores[c] + " Kg");
  }
  // The resize handler is called by hand so that the columns are fitted even if showing the form
  // triggers no resize.
  if (OnResize) OnResize(this);
}

void TF_PesagemJustificativaDivergenciaCarregamento::btnGravarClick(TComponent *) {
  // Blanks at either end do not count: "ok" followed by ten spaces has a length of 2 and is
  // refused. The form stays open with the text untouched.
  if (Justificativa->Text().trimmed().length() < 10) {
    MessageDlg("A justificativa deverá conter pelo menos 10 (Dez) caracteres!", mtWarning, {mbOK});
    if (Justificativa->CanFocus()) Justificativa->SetFocus();
    return;
  }
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    // The release date is taken from the database clock, not from the workstation. The key is the
    // weighing and not a single load list, so one justification covers every ROMANEIO row with
    // that ID_PESAGEM.
    q.SQL()->SetText(
        "UPDATE /*PRG#8978*/ KOVRA_VEN.ROMANEIO SET           \r\n"
        "      DATA_LIBERACAO_PESO = SYSDATE,                 \r\n"
        "      USUARIO_LIBERACAO_PESO = :USUARIO,             \r\n"
        "      JUSTIFICATIVA_LIBERACAO_PESO = :JUSTIFICATIVA  \r\n"
        "WHERE ID_PESAGEM = :ID_PESAGEM                       ");
    q.ParamByName("USUARIO")->SetAsString(dadosJustificativa.usuario);
    q.ParamByName("JUSTIFICATIVA")->SetAsString(Justificativa->Text());
    q.ParamByName("ID_PESAGEM")->SetAsFloat(dadosJustificativa.idPesagem);
    q.ExecSQL();
  } catch (const EDatabaseError &e) {
    // Returning without a modal result keeps the form open with the typed text, so the user can
    // try again.
    MessageDlg("Operação Cancelada! Erro ao gravar justificativa. \r" + e.Message(), mtError, {mbOK});
    return;
  }
  // The result is set before the mail is attempted, so the caller gets mrOk for a stored release
  // whatever happens to the message.
  SetModalResult(mrOk);
  const auto avisa = [](const QString &erro) {
    MessageDlg("A liberação foi gravada, mas o e-mail aos superiores não foi enviado:\r" + erro, mtWarning, {mbOK});
  };
  // The Indy exception has its own handler ahead of the general one because it descends from
  // Exception and would otherwise be caught there, losing the text of Descricao.
  try {
    EnviaEmail();
  } catch (const EIdException &e) {
    avisa(e.Descricao());
  } catch (const Exception &e) {
    avisa(e.Message());
  }
}

// Throws when sending fails and leaves the reporting to btnGravarClick. It returns quietly when
// the company has no row or when no superior has an address, so neither case brings up a warning.
void TF_PesagemJustificativaDivergenciaCarregamento::EnviaEmail() {
  TDadosJustificativa &d = dadosJustificativa;
  TQuery empresa;
  empresa.SetDatabaseName("Data_Base");
  empresa.SQL()->SetText(
      "select smtp, pop3, mail_faturamento_saida, "
      "kovra.segredo('kovra_fis.empresa.senha_faturamento', codigo_empresa) senha_faturamento, porta, possui_conexao_segura_ssl, "
      "utiliza_autenticacao_servidor, gravar_senha_autenticacao from kovra_fis.empresa where codigo_empresa = "
      ":codigo_empresa");
  empresa.ParamByName("codigo_empresa")->SetAsFloat(d.codigoEmpresa);
  empresa.Open();
  if (empresa.IsEmpty()) return;

  TQuery superiores;
  superiores.SetDatabaseName("Data_Base");
  // The path runs from the user name to the employee, from there through the subordinate table to
  // the superiors, and on to their addresses of type 'PE'. A superior with two such addresses
  // gives two rows, and both become recipients.
  superiores.SQL()->SetText(
      "select e.email from kovra_ven.entidade_email e, kovra_rh.funcionario s, kovra_rh.funcionario_subordinado fs, "
      "kovra_rh.funcionario f where e.id_entidade = s.id_entidade and e.tipo_mail = 'PE' and "
      "fs.codigo_funcionario = s.codigo_funcionario and fs.codigo_subordinado = f.codigo_funcionario and "
      "f.username = trim(:usuario) order by s.codigo_funcionario, e.id_entidade_email");
  superiores.ParamByName("usuario")->SetAsString(d.usuario);
  superiores.Open();
  TMailMessage mail;
  for (superiores.First(); !superiores.Eof(); superiores.Next()) mail.To << superiores.FieldByName("email")->AsString();
  if (mail.To.isEmpty()) return;

  // The trimmed text is written back to dadosJustificativa, so the caller can read it after the
  // form closes; the early returns above leave that field as it was.
  d.strJustificativa = Justificativa->Text().trimmed();
  const QString quando = FormatDateTime("dd/mm/yyyy hh:nn:ss", RetornaDataHoraServidor());
  // Each list entry is one line of the message, joined by a bare carriage return, and the empty
  // entries make the blank lines. NumeroOracle pads the weights to a fixed width.
  mail.Body = QStringList{"Em " + quando + QString::fromUtf8(" o usuário ") + d.usuario +
                              ", liberou para faturamento o romaneio " + d.romaneio +
                              QString::fromUtf8(" que apresenta uma diferença de pesagem no Balanção de ") +
                              NumeroOracle(d.diferenca, 6, 3) + " kg. ",
                          "",
                          QString::fromUtf8("Peso Balanção:     ") + NumeroOracle(d.pesagem1, 6, 0) + " kg ",
                          "Peso Carregamento: " + NumeroOracle(d.pesagem2, 6, 3) + " kg ",
                          "",
                          QString::fromUtf8("Justificativa da liberação: ") + d.strJustificativa,
                          "",
                          QString::fromUtf8("Para maiores detalhes sobre as diferenças apresentadas, utilizar o  "
                                            "\"Relatório de Divergências Balanção X Carregamento\"")}
                  .join(QChar(13));
  mail.Subject = QString::fromUtf8("Liberação Romaneio ") + d.romaneio + QString::fromUtf8(" com divergência de peso");
  mail.From = empresa.FieldByName("mail_faturamento_saida")->AsString();

  TSmtpSettings smtp;
  smtp.Host = empresa.FieldByName("smtp")->AsString();
  smtp.Port = empresa.FieldByName("porta")->AsInteger();
  // Encryption depends on the company flag first and on the port second. With the flag at 1, port
  // 465 speaks TLS from the first byte and another port, such as 587, starts plain and upgrades;
  // with any other flag value the port does not matter.
  smtp.Security = empresa.FieldByName("possui_conexao_segura_ssl")->AsInteger() != 1 ? TSmtpSecurity::None
                  : smtp.Port == 465                                                 ? TSmtpSecurity::TLS
                                                                                     : TSmtpSecurity::StartTLS;
  // The sender address doubles as the login name. Without the flag, both credentials keep the
  // defaults of TSmtpSettings.
  if (empresa.FieldByName("utiliza_autenticacao_servidor")->AsInteger() == 1) {
    smtp.Username = mail.From;
    smtp.Password = empresa.FieldByName("senha_faturamento")->AsString();
  }
  SendMail(smtp, mail);
}
