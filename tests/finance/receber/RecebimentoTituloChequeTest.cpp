// Settlement by post-dated cheques on the demo titles 36900-36902: the cheques entered typed
// or read from their CMC-7 line by a reader on a pseudo-terminal, the totals, the one-cheque
// rule, the rows OK writes together, and what Cancela and a failure leave.
#include "LinhaCmc7.h"
#include "PseudoTerminal.h"
#include "RecebimentoTituloFixture.h"
#include "U_Recebimento_Titulo_Cheque.h"
#include "U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <QTest>

namespace {

const char *const TipoCheque = "36754";

class RecebimentoTituloChequeTest : public RecebimentoTituloTest {
protected:
  void SetUp() override {
    RecebimentoTituloTest::SetUp();
    qputenv("KOVRA_COMPUTER_NAME", "CAIXA-TESTE");
  }
  void TearDown() override {
    qunsetenv("KOVRA_COMPUTER_NAME");
    RecebimentoTituloTest::TearDown();
  }
  // The workstation's reader: its type, port and stop bits.
  void Leitor(const QString &tipo, const QString &porta = {}, const QString &parada = "1") {
    db.Exec(QString("insert into kovra_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                    "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
                    "values (1, 'CAIXA-TESTE', '%1', '%2', 4800, 8, %3, 'Par', 'Nenhum')")
                .arg(tipo, porta, parada));
  }
  // "&Baixar" of the titles by cheque, the dialog driven by a step.
  void BaixaPorCheque(std::initializer_list<int> titulos, const std::function<void(TF_Recebimento_Titulo_Cheque &)> &passo) {
    Tela();
    Chaves(titulos);
    Tipo(TipoCheque);
    for (int t : titulos) Marca(t);
    dialogs.OnModal("F_Recebimento_Titulo_Cheque", [&](TForm &f) {
      passo(static_cast<TF_Recebimento_Titulo_Cheque &>(f));
      if (f.ModalResult() == mrNone) Clica(static_cast<TF_Recebimento_Titulo_Cheque &>(f).B_Cancela);
    });
    Clica(tela->b_baixar);
  }
  // A cheque added through "Adiciona", filled by a step before it is saved.
  void Cheque(TF_Recebimento_Titulo_Cheque &d, const std::function<void(TF_Recebimento_Titulo_Cheque_Detalhe &)> &passo,
              bool grava = true) {
    dialogs.OnModal("F_Recebimento_Titulo_Cheque_Detalhe", [&](TForm &f) {
      auto &c = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe &>(f);
      if (f.ModalResult() != mrNone) return;  // closed by its show
      passo(c);
      if (grava) Clica(c.B_Grava);
      if (f.ModalResult() == mrNone) {
        dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
        Clica(c.B_Sair);
      }
    });
    Clica(d.SpeedButton1);
  }
  // The reader's code typed into the barcode field and the field left, then the due date.
  static void Digita(TF_Recebimento_Titulo_Cheque_Detalhe &c, const QString &codigo, int dias = 10) {
    if (c.DBEdit4->ReadOnly()) Clica(c.B_CodigoBarra);
    c.MainTable->FieldByName("CODIGO_BARRA")->SetAsString(codigo);
    Application->Invoke(&c, [&] { c.DBEdit4Exit(c.DBEdit4); });
    Vence(c, dias);
  }
  static void Vence(TF_Recebimento_Titulo_Cheque_Detalhe &c, int dias) {
    c.MainTable->FieldByName("VENCIMENTO_ORIGINAL")->SetAsDateTime(CurrentDate().addDays(dias).startOfDay());
    Application->Invoke(&c, [&] { c.DBDateEdit1Exit(c.DBDateEdit1); });
  }
  QString Cheques(const QString &condicao) {
    return Committed("select count(*) from kovra_fin.cheque_pre where " + condicao);
  }
};

// The reader's settings from the workstation's row reach the port; a line read or typed,
// with or without its separators, splits into bank, agency, cheque number and account.
TEST_F(RecebimentoTituloChequeTest, TheReaderLineFillsTheCheque) {
  PseudoTerminal pty;
  const QString linha = LinhaCmc7("237", "3210", "000451", "0000123456");
  const QString codigo = QString(linha).remove('<').remove('>').remove(':');
  ASSERT_EQ(codigo.size(), 30);
  struct Caso {
    const char *parada;
    TStopBits bits;
  } casos[] = {{"1", sbOneStopBit}, {"1.5", sbOne5StopBits}, {"2", sbTwoStopBits}, {"0", sbTwoStopBits}};
  for (const Caso &caso : casos) {
    SCOPED_TRACE(caso.parada);
    db.Exec("delete from kovra_pcp.parametro_balanca");
    Leitor("S", pty.path, caso.parada);
    QStringList visto;
    BaixaPorCheque({36900}, [&](TF_Recebimento_Titulo_Cheque &d) {
      Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) {
        EXPECT_TRUE(c.ComPort->Connected());
        EXPECT_EQ(c.ComPort->StopBits(), caso.bits);
        EXPECT_EQ(c.ComPort->BaudRate(), br4800);
        EXPECT_EQ(c.ComPort->Parity().Bits, prEven);
        EXPECT_EQ(c.ComLed1->Hint(), "Leitor Ativado");
        EXPECT_TRUE(c.DBEdit1->ReadOnly());  // filled only from the reader
        pty.Send("\x02" + linha.toLatin1() + "\x03");  // as the reader frames a line
        EXPECT_TRUE(QTest::qWaitFor([&] { return !c.MainTable->FieldByName("CODIGO_BARRA")->IsNull(); }, 3000));
        for (const char *f : {"CODIGO_BANCO", "BANCO", "CODIGO_AGENCIA", "NUMERO_CHEQUE", "NUMERO_CONTA", "CODIGO_BARRA"})
          visto << c.MainTable->FieldByName(f)->AsString();
        if (caso.bits == sbTwoStopBits) Grab(&c, "recebimento_titulo_cheque_detalhe");
      }, false);
    });
    EXPECT_EQ(visto, QStringList({"237", "BANCO BRADESCO S.A.", "3210", "000451", "123456", codigo}));
    tela->Free();
    tela = nullptr;
  }

  // A keyboard reader types the line into the barcode field: the separators go, 29 digits do not pass.
  db.Exec("update kovra_pcp.parametro_balanca set tipo_leitor = 'L'");
  QStringList visto;
  BaixaPorCheque({36900}, [&](TF_Recebimento_Titulo_Cheque &d) {
    Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) {
      EXPECT_FALSE(c.DBEdit4->ReadOnly());
      EXPECT_FALSE(c.B_CodigoBarra->Enabled());
      dialogs.Answer(mrOk, "Quantidade de caracteres inválida para o código de barras !");
      c.MainTable->FieldByName("CODIGO_BARRA")->SetAsString(codigo.left(29));
      Application->Invoke(&c, [&] { c.DBEdit4Exit(c.DBEdit4); });
      Digita(c, linha.left(33));  // with its three separators, without the closing one
      for (const char *f : {"CODIGO_BANCO", "NUMERO_CHEQUE", "NUMERO_CONTA", "CODIGO_BARRA"})
        visto << c.MainTable->FieldByName(f)->AsString();
    }, false);
  });
  EXPECT_EQ(visto, QStringList({"237", "000451", "123456", codigo}));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A reader that does not open warns; the code is typed after "Código Barra". Without a
// reader the clerk types bank, agency, account and number.
TEST_F(RecebimentoTituloChequeTest, WithoutAReaderTheChequeIsTyped) {
  Leitor("S", "/dev/kovra-sem-leitor");
  const QString linha = LinhaCmc7("001", "4455", "123987", "0000654321");
  QString banco;
  dialogs.Answer(mrOk, "Problemas ao abrir conexão com o leitor de CodBar!");
  BaixaPorCheque({36900}, [&](TF_Recebimento_Titulo_Cheque &d) {
    Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) {
      EXPECT_FALSE(c.ComPort->Connected());
      EXPECT_TRUE(c.DBEdit4->ReadOnly());
      ASSERT_TRUE(c.B_CodigoBarra->Enabled());
      Clica(c.B_CodigoBarra);
      EXPECT_FALSE(c.DBEdit4->ReadOnly());
      Digita(c, linha);
      banco = c.MainTable->FieldByName("BANCO")->AsString();
      EXPECT_TRUE(c.DBEdit4->ReadOnly());  // back to read-only once left
      // "Configurar" points the port at the reader, which then opens
      PseudoTerminal pty;
      dialogs.OnModal("ComSetupForm", [&](TForm &setup) {
        static_cast<TComboBox *>(setup.FindComponent("CB_Port"))->SetText(pty.path);
        static_cast<TButton *>(setup.FindComponent("B_OK"))->Click();
      });
      Clica(c.B_Porta);
      EXPECT_TRUE(c.ComPort->Connected());
      EXPECT_EQ(c.ComLed1->Hint(), "Leitor Ativado");
    }, false);
  });
  EXPECT_EQ(banco, "BANCO DO BRASIL S.A.");
  tela->Free();
  tela = nullptr;

  db.Exec("update kovra.config_kovra set utiliza_leitor_cheque = 0");
  BaixaPorCheque({36900}, [&](TF_Recebimento_Titulo_Cheque &d) {
    Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) {
      EXPECT_FALSE(c.DBEdit1->ReadOnly());
      EXPECT_TRUE(c.b_banco->Enabled());
      EXPECT_TRUE(c.DBEdit4->ReadOnly());
      EXPECT_FALSE(c.B_CodigoBarra->Enabled());
      EXPECT_FALSE(c.B_Porta->Visible());
    }, false);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// Two titles paid by one cheque proposed with their whole amount: a second cheque is not
// offered; OK writes a settlement row per title, each linked to the cheque; the settled
// list shows it, and cancelling it leaves nothing.
TEST_F(RecebimentoTituloChequeTest, OneChequeForTwoTitles) {
  Leitor("L");
  const QString linha = LinhaCmc7("237", "3210", "000777", "0000123456");
  QString proposto, conta, totalTitulos;
  BaixaPorCheque({36901, 36902}, [&](TF_Recebimento_Titulo_Cheque &d) {
    EXPECT_EQ(d.Edit3->Text(), "36002");  // the type's account
    EXPECT_EQ(d.Label12->Caption(), "BRADESCO MOVIMENTO");
    totalTitulos = d.DBText1->Caption();
    auto cheque = [&] {
      Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) {
        proposto = Valor(c.MainTable, "VALOR");
        Digita(c, linha);
        c.MainTable->FieldByName("PORTADOR")->SetAsString("JOSE DA SILVA");
      });
    };
    cheque();
    EXPECT_FALSE(d.SpeedButton1->Enabled());
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(d.SpeedButton3);
    EXPECT_TRUE(d.SpeedButton1->Enabled());
    cheque();
    EXPECT_FALSE(d.SpeedButton1->Enabled());
    EXPECT_EQ(d.lbTotalCheque->Caption(), "380,00");
    EXPECT_EQ(Coluna(tela->Q_Cheque_Pre, "CLIENTE"), QStringList{"ATACADAO CENTRO OESTE LTDA"});
    Grab(&d, "recebimento_titulo_cheque");
    Clica(d.B_OK);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(totalTitulos, "380,00");
  EXPECT_EQ(proposto, "380.00");
  const QString cheque = Committed("select max(sequencial_cheque_pre) from kovra_fin.cheque_pre where numero_cheque = '000777'");
  EXPECT_EQ(Committed("select codigo_banco || '/' || codigo_agencia || '/' || numero_conta || '/' || valor || '/' || "
                      "codigo_cliente || '/' || tipo_pessoa || '/' || sequencial_conta_corrente || '/' || "
                      "sequencial_agencia || '/' || sequencial_especie_titulo || '/' || codigo_empresa_local || '/' || "
                      "(vencimento = current_date + 10) || '/' || (data_vencimento = vencimento) || '/' || portador "
                      "from kovra_fin.cheque_pre where sequencial_cheque_pre = " + cheque),
            "237/3210/123456/380.00/1002/F/36002/36900/36900/1/true/true/JOSE DA SILVA");
  EXPECT_EQ(Committed("select string_agg(r.sequencial_titulo_receber || ':' || r.valor_liquido || ':' || "
                      "coalesce(r.conta_acrescimo1::text, 'null'), ',' order by r.sequencial_titulo_receber) "
                      "from kovra_fin.recebimento_titulo_cheque r join kovra_fin.link_recebimento_cheque l "
                      "using (id_recebimento_titulo_cheque) where l.sequencial_cheque_pre = " + cheque),
            "36901:150.00:null,36902:230.00:null");
  EXPECT_EQ(Aberto(36901) + Aberto(36902), "00");

  tela->PageControl1->SetActivePage(tela->TabSheet2);
  tela->ZoruzoDateTimeEdit1->SetText(CurrentDate().toString("dd/MM/yyyy"));
  tela->ZoruzoDateTimeEdit2->SetText(CurrentDate().toString("dd/MM/yyyy"));
  tela->PageControl1Change(tela->PageControl1);
  ASSERT_TRUE(tela->Q_Baixa->Locate("CHEQUE_PRE", cheque.toDouble()));
  EXPECT_EQ(tela->Q_Baixa->FieldByName("DOCUMENTO")->AsString(), "000777");
  EXPECT_EQ(Coluna(tela->DS_Detalhe_Baixa->DataSet(), "NUMERO_TITULO"), QStringList({"36901-1", "36902-1"}));
  dialogs.Answer(mrYes, "Cancelar a Baixa");
  Clica(tela->b_cancelar);
  EXPECT_EQ(Aberto(36901) + Aberto(36902), "11");
  EXPECT_EQ(Cheques("sequencial_cheque_pre = " + cheque), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// One title paid by two cheques: totals compared to the cent, every cheque linked; the
// cheques are the dialog's own until OK; cancelling one cancels the settlement and both.
TEST_F(RecebimentoTituloChequeTest, TwoChequesForOneTitleAddUpToTheCent) {
  QStringList mensagens;
  BaixaPorCheque({36900}, [&](TF_Recebimento_Titulo_Cheque &d) {
    for (const char *numero : {"000101", "000102"})
      Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) {
        Digita(c, LinhaCmc7("237", "3210", numero, "0000123456"), numero == QString("000101") ? 10 : 40);
        c.MainTable->FieldByName("VALOR")->SetAsFloat(numero == QString("000101") ? 200 : 180.006);
      });
    EXPECT_TRUE(d.SpeedButton1->Enabled());
    EXPECT_EQ(Cheques("numero_cheque in ('000101', '000102')"), "0");  // nothing of them seen outside the dialog
    dialogs.Answer(mrOk, "Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !");
    Clica(d.B_OK);
    EXPECT_EQ(d.ModalResult(), mrNone);
    TQuery *cheques = tela->Q_Cheque_Pre;
    ASSERT_TRUE(cheques->Locate("NUMERO_CHEQUE", "000102"));
    dialogs.OnModal("F_Recebimento_Titulo_Cheque_Detalhe", [&](TForm &f) {
      auto &c = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe &>(f);
      c.MainTable->FieldByName("VALOR")->SetAsFloat(180.004);
      Clica(c.B_Grava);
    });
    Clica(d.SpeedButton2);
    EXPECT_EQ(d.lbTotalCheque->Caption(), "380,00");
    Clica(d.B_OK);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select count(*) || '/' || count(distinct l.id_recebimento_titulo_cheque) "
                      "from kovra_fin.link_recebimento_cheque l join kovra_fin.cheque_pre c using (sequencial_cheque_pre) "
                      "where c.numero_cheque in ('000101', '000102')"),
            "2/1");
  EXPECT_EQ(Aberto(36900), "0");
  const QString primeiro = Committed("select sequencial_cheque_pre from kovra_fin.cheque_pre where numero_cheque = '000101'");
  Database1()->Execute("BEGIN\nkovra_fin.pkg_cheque_pre.excluir(" + primeiro + ");\nEND;");
  EXPECT_EQ(Cheques("numero_cheque in ('000101', '000102')"), "0");
  EXPECT_EQ(Aberto(36900), "1");
}

// Cancela, a cheque due before today, and a statement of OK that fails: nothing stays.
TEST_F(RecebimentoTituloChequeTest, NothingStaysOfACancelledOrFailedSettlement) {
  const QString antes = Committed("select count(*) from kovra_fin.cheque_pre");
  BaixaPorCheque({36900}, [&](TF_Recebimento_Titulo_Cheque &d) {
    Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) {
      Digita(c, LinhaCmc7("237", "3210", "000201", "0000123456"));
      c.MainTable->FieldByName("VALOR")->SetAsFloat(100);
    });
    Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) {
      Digita(c, LinhaCmc7("237", "3210", "000202", "0000123456"));
      c.MainTable->FieldByName("VALOR")->SetAsFloat(280);
    });
    // a cheque already due is refused
    Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) {
      dialogs.Answer(mrOk, "Data de vencimento não pode ser menor que a data atual!");
      Digita(c, LinhaCmc7("237", "3210", "000203", "0000123456"), -1);
      dialogs.Answer(mrOk, "Data de vencimento não pode ser menor que a data atual!");
      c.MainTable->FieldByName("VENCIMENTO")->SetAsDateTime(CurrentDate().addDays(-1).startOfDay());
      Clica(c.B_Grava);
      EXPECT_EQ(c.ModalResult(), mrNone);
    }, false);
    QStringList listados = Coluna(tela->Q_Cheque_Pre, "NUMERO_CHEQUE");
    listados.sort();
    EXPECT_EQ(listados, QStringList({"000201", "000202"}));
    db.Exec("revoke insert on kovra_fin.link_recebimento_cheque from kovra_user");
    Clica(d.B_OK);
    EXPECT_EQ(falhas.size(), 1);
    EXPECT_EQ(d.ModalResult(), mrNone);
    EXPECT_EQ(Visto("select count(*) from kovra_fin.recebimento_titulo_cheque where sequencial_titulo_receber = 36900"), "0");
    EXPECT_EQ(Visto("select count(*) from kovra_fin.cheque_pre where numero_cheque in ('000201', '000202')"), "2");
    Clica(d.B_Cancela);
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.cheque_pre"), antes);
  EXPECT_EQ(Aberto(36900), "1");
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A title's amounts changed in the cheque dialog are part of its work: "Cancela" still
// leaves no cheque of it behind.
TEST_F(RecebimentoTituloChequeTest, ATitleChangedInTheDialogIsUndoneWithItsCheques) {
  const QString antes = Committed("select count(*) from kovra_fin.cheque_pre");
  BaixaPorCheque({36900}, [&](TF_Recebimento_Titulo_Cheque &d) {
    Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) {
      Digita(c, LinhaCmc7("237", "3210", "000401", "0000123456"));
      c.MainTable->FieldByName("VALOR")->SetAsFloat(100);
    });
    dialogs.OnModal("F_Recebimento_Titulo_Banco_Detalhe", [&](TForm &f) {
      auto &t = static_cast<TF_Recebimento_Titulo_Banco_Detalhe &>(f);
      t.MainTable->FieldByName("OBSERVACAO")->SetAsString("Em cheque");
      Clica(t.B_Grava);
    });
    Clica(d.b_modifica);
    EXPECT_EQ(Cheques("numero_cheque = '000401'"), "0");
    Clica(d.B_Cancela);
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.cheque_pre"), antes);
  EXPECT_FALSE(Database1()->InTransaction());
}

// The goods-return wizard's way: its transaction open; the cheque settlement joins it, and
// the wizard's rollback leaves neither cheque nor settlement.
TEST_F(RecebimentoTituloChequeTest, ReturnModeLeavesTheChequesToTheOpener) {
  TelaDevolucao("1001");
  VaiPara(36900);
  Tipo(TipoCheque);
  dialogs.OnModal("F_Recebimento_Titulo_Cheque", [&](TForm &f) {
    auto &d = static_cast<TF_Recebimento_Titulo_Cheque &>(f);
    Cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe &c) { Digita(c, LinhaCmc7("237", "3210", "000301", "0000123456")); });
    Clica(d.B_OK);
  });
  Clica(tela->b_baixar);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(Database1()->InTransaction());
  EXPECT_EQ(Visto("select count(*) from kovra_fin.recebimento_titulo_cheque where sequencial_titulo_receber = 36900"), "1");
  EXPECT_EQ(Cheques("numero_cheque = '000301'"), "0");
  Database1()->Rollback();
  EXPECT_EQ(Cheques("numero_cheque = '000301'"), "0");
  EXPECT_EQ(Aberto(36900), "1");
}

}  // namespace
