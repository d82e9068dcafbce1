// The modality screen's serial barcode reader, fed through a pseudo-terminal as a scanner
// sends: the workstation's settings, every code into the paying bank's barcode edit (checked
// only when the clerk leaves it), the lights and their labels.
#include "ContaDeEnergia.h"
#include "Febraban.h"
#include "PseudoTerminal.h"
#include "TitulosPagarModalidadeFixture.h"

#include <QTest>

namespace {

class TitulosPagarLeitorTest : public TitulosPagarModalidadeFixture {
protected:
  void SetUp() override {
    TitulosPagarModalidadeFixture::SetUp();
    qputenv("KOVRA_COMPUTER_NAME", "PAGAR-TESTE");
  }
  void TearDown() override {
    qunsetenv("KOVRA_COMPUTER_NAME");
    TitulosPagarModalidadeFixture::TearDown();
  }
  void Leitor(const QString &porta, const QString &taxa = "9600", const QString &parada = "1",
              const QString &paridade = "Nenhum", const QString &fluxo = "Nenhum") {
    db.Exec(QString("insert into kovra_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor,"
                    " bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor)"
                    " values (1, 'PAGAR-TESTE', 'S', '%1', %2, 7, %3, '%4', '%5')")
                .arg(porta, taxa, parada, paridade, fluxo));
  }
  static bool Espera(const std::function<bool()> &condicao) { return QTest::qWaitFor(condicao, 3000); }
  static QStringList Luzes(TTela &f, bool acesas) {
    QStringList fora;
    for (int i = 0; i < f.ComponentCount(); ++i)
      if (auto *l = dynamic_cast<TComLed *>(f.Components(i)); l && (l->State() == lsOn) != acesas) fora << l->Name();
    return fora;
  }
};

TEST_F(TitulosPagarLeitorTest, CodesReadGoIntoThePayingBanksEdit) {
  PseudoTerminal pty;
  Leitor(pty.path, "57600", "1.5", "par", "");
  // Itaú's slip of 150,00 due in twelve days, after the title's issue
  const QString codigo = febraban::CodigoBarras(
      "341", febraban::FatorVencimento(CurrentDate().addDays(12), CurrentDate(), "341"), 15000, "1091234567800057123457000");
  const QString linha = febraban::LinhaDigitavel(codigo);
  const QString conta = arrecadacao::CodigoBarras('3', '6', 15000, "0048", "");
  NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    // the row's settings; 57600 is not among the rates, "par" not the even parity's text,
    // and an empty flow control keeps the port's own
    ASSERT_TRUE(f.ComPortLeitor->Connected());
    EXPECT_EQ(f.ComPortLeitor->BaudRate(), br9600);
    EXPECT_EQ(f.ComPortLeitor->DataBits(), dbSeven);
    EXPECT_EQ(f.ComPortLeitor->StopBits(), sbOne5StopBits);
    EXPECT_EQ(f.ComPortLeitor->Parity().Bits, prSpace);
    EXPECT_EQ(f.ComPortLeitor->FlowControl().FlowControl(), fcHardware);
    EXPECT_EQ(Luzes(f, true), QStringList());
    Banco(f, 341);
    Forma(f, 341, "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
    TTelaBanco &itau = *f.TelaDoBanco(341);
    EXPECT_EQ(itau.LabelLed->Caption(), "Leitor CodBar ativado");
    Grab(&f, "modalidade_leitor_itau_aceso");
    // a scanner's line: blanks around the code, CR LF after it; nothing is written yet
    pty.Send("  " + codigo.toLatin1() + " \r\n");
    ASSERT_TRUE(Espera([&] { return itau.CodigoBarra->Text() == codigo; })) << itau.CodigoBarra->Text().toStdString();
    EXPECT_TRUE(Campo(f, "VALOR_DOCUMENTO")->IsNull());
    // two codes in one read: the last one stays; a code cut across two reads arrives whole
    pty.Send(linha.toLatin1() + "\r\n" + codigo.toLatin1() + "\r\n");
    ASSERT_TRUE(Espera([&] { return itau.CodigoBarra->Text() == codigo; }));
    pty.Send(linha.left(20).toLatin1());
    QTest::qWait(100);
    EXPECT_EQ(itau.CodigoBarra->Text(), codigo);
    pty.Send(linha.mid(20).toLatin1() + "\r\n");
    ASSERT_TRUE(Espera([&] { return itau.CodigoBarra->Text() == linha; }));
    // a blank packet empties the edit; noise is refused when the clerk leaves the edit
    pty.Send("   \r\n");
    ASSERT_TRUE(Espera([&] { return itau.CodigoBarra->Text().isEmpty(); }));
    pty.Send("\x1b[?~#\r\n");
    ASSERT_TRUE(Espera([&] { return itau.CodigoBarra->Text() == "\x1b[?~#"; }));
    dialogs.Answer(mrOk, "deve conter somente dígitos!");
    Application->Invoke(itau.CodigoBarra, [&] { itau.CodigoBarra->OnExit(itau.CodigoBarra); });
    EXPECT_TRUE(Campo(f, "VALOR_DOCUMENTO")->IsNull());
    // the slip read, then left: checked and cut
    pty.Send(codigo.toLatin1() + "\r\n");
    ASSERT_TRUE(Espera([&] { return itau.CodigoBarra->Text() == codigo; }));
    Campo(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(341);
    Application->Invoke(itau.BancoBoleto, [&] { itau.BancoBoleto->OnExit(itau.BancoBoleto); });
    int enter = 13;
    Application->Invoke(itau.CodigoBarra, [&] { itau.CodigoBarra->OnKeyDown(itau.CodigoBarra, enter, TShiftState()); });
    EXPECT_EQ(Campo(f, "VALOR_DOCUMENTO")->AsFloat(), 150);
    // Santander's bills: into the bills' barcode, the record's field when the edit is left
    Banco(f, 33);
    Forma(f, 33, "Pagamento de Contas e Tributos com Código de Barras");
    TTelaBanco &santander = *f.TelaDoBanco(33);
    pty.Send(conta.toLatin1() + "\r\n");
    ASSERT_TRUE(Espera([&] { return santander.CodBarContas->Text() == conta; }));
    santander.CodBarContas->DataLink()->UpdateRecord();
    Application->Invoke(santander.CodBarContas, [&] { santander.CodBarContas->OnExit(santander.CodBarContas); });
    EXPECT_DOUBLE_EQ(Campo(f, "VALOR")->AsFloat(), 150);
    EXPECT_EQ(Campo(f, "LINHA_DIGITAVEL_BOLETO")->AsString(), arrecadacao::LinhaDigitavel(conta));
    Grab(&f, "modalidade_leitor_santander_contas");
    // Bradesco on PAGFOR has no bills sub-tab: launch form "11" reads into its slip edit
    db.Exec("update kovra_fin.banco set leiaute_pagfor = 'PAGFOR' where codigo_banco = 237");
    Banco(f, 237);
    Campo(f, "MODALIDADE_PAGAMENTO")->SetAsString("11");
    pty.Send(conta.toLatin1() + "\r\n");
    EXPECT_TRUE(Espera([&] { return static_cast<TEdit *>(f.FindComponent("ed_Codigo_Barra"))->Text() == conta; }));
    // a bank without an edit
    Banco(f, 104);
    dialogs.Answer(mrOk, "Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!");
    pty.Send(codigo.toLatin1() + "\r\n");
    EXPECT_TRUE(Espera([&] { return dialogs.Pending() == 0; }));
    // Safra reads into its slip edit, as Sofisa and Banrisul do
    Banco(f, 422);
    FormaLookup(f, 422, "COB");
    pty.Send(codigo.toLatin1() + "\r\n");
    EXPECT_TRUE(Espera([&] { return f.TelaDoBanco(422)->CodigoBarra->Text() == codigo; }));
    // unplugged: the lights go off, typing still works
    ::close(pty.master);
    pty.master = -1;
    ASSERT_TRUE(Espera([&] { return !f.ComPortLeitor->Connected(); }));
    EXPECT_EQ(Luzes(f, false), QStringList());
    EXPECT_EQ(f.TelaDoBanco(422)->LabelLed->Caption(), "Leitor CodBar desativado");
    Banco(f, 341);
    Grab(&f, "modalidade_leitor_itau_apagado");
    itau.CodigoBarra->SetText(codigo);
    Application->Invoke(itau.CodigoBarra, [&] { itau.CodigoBarra->OnKeyDown(itau.CodigoBarra, enter, TShiftState()); });
    EXPECT_EQ(Campo(f, "VALOR_DOCUMENTO")->AsFloat(), 150);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// The demo's electricity bill of title 132003 (187.50, due on the title's due date) read at
// Santander, stored, and opened again with the same fields.
TEST_F(TitulosPagarLeitorTest, ABillReadAtSantanderIsStoredAndReopened) {
  PseudoTerminal pty;
  Leitor(pty.path);
  const QDate vencimento = QDate::fromString(
      Committed("select to_char(data_vencimento, 'YYYY-MM-DD') from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 132003"),
      Qt::ISODate);
  const QString conta = ContaDeEnergia(vencimento);
  NaTela(132003, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 33);
    Forma(f, 33, "Pagamento de Contas e Tributos com Código de Barras");
    TTelaBanco &t = *f.TelaDoBanco(33);
    EXPECT_EQ(t.LabelLedContas->Caption(), "Leitor CodBar ativado");
    pty.Send(conta.toLatin1() + "\r\n");
    ASSERT_TRUE(Espera([&] { return t.CodBarContas->Text() == conta; }));
    t.CodBarContas->DataLink()->UpdateRecord();
    Application->Invoke(t.CodBarContas, [&] { t.CodBarContas->OnExit(t.CodBarContas); });
    Campo(f, "DATA_PAGAMENTO_BOLETO")->SetAsDateTime(QDateTime(CurrentDate(), QTime(0, 0)));
    Campo(f, "CNPJ_CPF_FAVORECIDO")->SetAsString("11222333000181");
    Clica(f.B_Grava);
    EXPECT_NE(f.ModalResult(), mrNone) << "saved";
  });
  EXPECT_EQ(Committed("select codigo_barra_boleto || '|' || linha_digitavel_boleto || '|' || valor || '|' || valor_documento"
                      " || '|' || to_char(data_vencimento_boleto, 'YYYY-MM-DD') from kovra_fin.titulo_pagar_modalidade"
                      " where sequencial_titulo_pagar = 132003"),
            conta + "|" + arrecadacao::LinhaDigitavel(conta) + "|187.50|187.50|" + vencimento.toString(Qt::ISODate));
  NaTela(132003, &TF_Titulo_Pagar_Detalhe::SpeedButton2, [&](TTela &f) {
    TTelaBanco &t = *f.TelaDoBanco(33);
    EXPECT_TRUE(t.SubAbas[saContas]->TabVisible());
    EXPECT_EQ(t.CodBarContas->Text(), conta);
    EXPECT_EQ(t.Blocos[3]->Text(), "789012345003");
    EXPECT_TRUE(t.VencimentoContas->ReadOnly()) << "the barcode's due date";
    Grab(&f, "contas_santander_reaberta");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// No row for the workstation: nothing said, the port closed. A port that does not open: the
// message, and the screen goes on without the reader. "&Leitor" offers the port's setup.
TEST_F(TitulosPagarLeitorTest, WithoutAReaderTheScreenGoesOn) {
  NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    EXPECT_FALSE(f.ComPortLeitor->Connected());
    EXPECT_EQ(Luzes(f, false), QStringList());
    EXPECT_EQ(f.TelaDoBanco(1)->LabelLed->Caption(), "Leitor CodBar");
  });
  // a serial reader's row without a port is a port that does not open
  Leitor("");
  dialogs.Answer(mrOk, "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
                       "parâmetros ou no botão \"Leitor\" desta Tela!");
  NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_FALSE(f.ComPortLeitor->Connected());
  });
  db.Exec("delete from kovra_pcp.parametro_balanca where estacao = 'PAGAR-TESTE'");
  Leitor("/dev/kovra-sem-leitor");
  dialogs.Answer(mrOk, "Problemas ao abrir conexão com o leitor de CodBar!");
  NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_FALSE(f.ComPortLeitor->Connected());
    Banco(f, 341);
    EXPECT_TRUE(f.TelaDoBanco(341)->Aba->TabVisible()) << "the screen goes on";
    PseudoTerminal pty;
    dialogs.OnModal("ComSetupForm", [&](TForm &setup) {
      static_cast<TComboBox *>(setup.FindComponent("CB_Port"))->SetText(pty.path);
      static_cast<TButton *>(setup.FindComponent("B_OK"))->Click();
    });
    Clica(f.B_Leitor);
    EXPECT_TRUE(f.ComPortLeitor->Connected());
    EXPECT_EQ(f.TelaDoBanco(341)->LabelLed->Caption(), "Leitor CodBar ativado");
    f.ComPortLeitor->Close();
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

}  // namespace
