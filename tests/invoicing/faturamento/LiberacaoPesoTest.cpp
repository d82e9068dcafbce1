// The release of a divergent truck weighing: load list 2007 weighs 1,000 kg net
// on the scale against 980 kg loaded, beyond its fleet type's 19 kg; load list
// 2912 shares the weighing. The supervisor answers to the demo's administrator
// (two personal addresses).
#include <gtest/gtest.h>

#include "FakeSmtpServer.h"
#include "FaturamentoFixture.h"
#include "U_PesagemJustificativaDivergenciaCarregamento.h"
#include "U_Verifica_Senha.h"
#include "U_VerificaPeso.h"

namespace {

// Drives the release through its chain of nested dialogs: invoicing opens the weight check, its
// release button leads to the password and then the justification, and a stored release is mailed
// to a fake SMTP server. All of this happens inside the single click on b_faturar, so each test
// queues its dialog scripts and answers before calling Libera. The tests then compare the release
// columns of both load lists, the captured mails and the notes made, for a full release, for
// refusals at different links of the chain and for a failing mail server.
class LiberacaoPesoTest : public FaturamentoFixture {
 protected:
  void SetUp() override {
    FaturamentoFixture::SetUp();
    db.Exec("update kovra_fro.tipo_frota set peso_maximo_frota_balancao = 19, peso_minimo_frota_balancao = 19 "
            "where id_tipo_frota = 1");
    // Weighing 50 is the one load list 2007 uses; Liberacoes selects by it and so reads both load
    // lists.
    db.Exec("insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, "
            "id_pesagem) values (2912, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 'A', 50)");
    // The fake server's port is known only at run time, so the company's mail settings are pointed
    // at it here.
    db.Exec(QString("update kovra_fis.empresa set porta = %1 where codigo_empresa = 1").arg(smtp.Port()));
  }
  // Invoices load list 2007; the supervisor asks to release the difference and
  // confirms with the given password.
  void Libera(const QString &senha) {
    TF_Faturamento &f = TelaListada();
    Marca(2007);
    dialogs.OnModal("F_VerificaPeso", [&](TForm &form) {
      Grab(&form, "verifica-peso");
      auto &verifica = static_cast<TF_VerificaPeso &>(form);
      Clica(verifica.btnLiberarDivergencia);
      // A granted release closes the dialog with mrOk. After a refusal it would stay open and the
      // click on b_faturar would never return, so the script closes it.
      if (form.ModalResult() != mrOk) form.Close();
    });
    dialogs.OnModal("F_Verifica_Senha", [&](TForm &form) {
      auto &login = static_cast<TF_Verifica_Senha &>(form);
      login.Usuario->SetText("SUPERVISOR");
      login.Senha->SetText(senha);
      Clica(login.B_OK);
    });
    Clica(f.b_faturar);
  }
  // The justification the supervisor writes and saves, when asked for it.
  void Justifica(const QString &texto) {
    // The text is captured by value because this script runs later, from Libera, when the argument
    // of Justifica is gone.
    dialogs.OnModal("F_PesagemJustificativaDivergenciaCarregamento", [texto](TForm &form) {
      auto &j = static_cast<TF_PesagemJustificativaDivergenciaCarregamento &>(form);
      Grab(&form, "justificativa-peso");
      j.Justificativa->SetText(texto);
      Clica(j.btnGravar);
      if (form.ModalResult() != mrOk) form.Close();
    });
  }
  QString Liberacoes() {
    // A null would make the whole concatenation null and string_agg would skip the row, so missing
    // values become '-': an unreleased pair reads "2007:-:- 2912:-:-".
    return TelaFixture::Committed(
        "select string_agg(sequencial_romaneio || ':' || coalesce(usuario_liberacao_peso, '-') || ':' || "
        "coalesce(justificativa_liberacao_peso, '-'), ' ' order by sequencial_romaneio) from kovra_ven.romaneio "
        "where id_pesagem = 50");
  }
  // Built with the fixture object, so it has a port before SetUp runs, and it holds the mails of
  // one test only.
  FakeSmtpServer smtp;
};

TEST_F(LiberacaoPesoTest, OneReleaseCoversEveryLoadListOfTheWeighingAndIsMailedToEachSuperior) {
  // 6 to 43 makes 38 managers with one address each; the administrator's two bring the total to
  // 40.
  for (int i = 6; i < 44; ++i) {  // forty addresses in all
    db.Exec(QString("insert into kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, ativa) values "
                    "(%1, %2, 'GERENTE %1', 1)")
                .arg(100 + i)
                .arg(9100 + i));
    db.Exec(QString("insert into kovra_rh.funcionario (codigo_funcionario, nome, username, id_entidade) values "
                    "(%1, 'GERENTE %1', 'GERENTE%1', %2)")
                .arg(i)
                .arg(100 + i));
    db.Exec(QString("insert into kovra_ven.entidade_email values (nextval('kovra_ven.sq_entidade_email'), %1, "
                    "'PE', 'gerente.numero.%2@frigorifico.example')")
                .arg(100 + i)
                .arg(i));
    // Places each new manager above employee 2, which is what brings their addresses into the
    // mail.
    db.Exec(QString("insert into kovra_rh.funcionario_subordinado values (%1, 2)").arg(i));
  }
  Justifica("  Balança recalibrada após a pesagem  ");
  dialogs.Answer(mrYes, "Confirma").Answer(mrOk, "Processamento Concluído!");
  Libera("supervisor");
  // The justification is stored with its outer spaces. The three spaces before 2912 are its two
  // trailing ones plus the separator of string_agg.
  EXPECT_EQ(Liberacoes(),
            "2007:SUPERVISOR:  Balança recalibrada após a pesagem   2912:SUPERVISOR:  Balança recalibrada após a "
            "pesagem  ");
  EXPECT_GT(NotasDo(2007), 0);  // invoiced once released

  const auto mails = smtp.Mails();
  // One message carries all forty recipients and both load lists; it is not repeated for either.
  ASSERT_EQ(mails.size(), 1u);
  const FakeMail &mail = mails[0];
  EXPECT_EQ(mail.From, "faturamento@frigorifico.example");
  EXPECT_EQ(mail.Recipients.size(), 40);
  EXPECT_EQ(mail.Recipients.mid(0, 2),
            QStringList({"administrador@frigorifico.example", "administrador.celular@frigorifico.example"}));
  EXPECT_FALSE(mail.Recipients.contains("faturamento.gerencia@frigorifico.example"));
  EXPECT_EQ(mail.Header("Subject"), "Liberação Romaneio 2007, 2912 com divergência de peso");
  const QString corpo = QString::fromUtf8(mail.Parts().at(0).Content);
  // The comma is the decimal sign: 1000 - 980 gives 20,000, twenty kilograms to three places,
  // padded on the left.
  EXPECT_TRUE(corpo.contains(" o usuário SUPERVISOR, liberou para faturamento o romaneio 2007, 2912 que apresenta "
                             "uma diferença de pesagem no Balanção de      20,000 kg. "))
      << corpo.toStdString();
  EXPECT_TRUE(corpo.contains("Peso Balanção:        1000 kg ")) << corpo.toStdString();
  EXPECT_TRUE(corpo.contains("Peso Carregamento:     980,000 kg ")) << corpo.toStdString();
  // The carriage return right after the last word shows that the mail, unlike the stored column,
  // has the text trimmed.
  EXPECT_TRUE(corpo.contains("Justificativa da liberação: Balança recalibrada após a pesagem\r")) << corpo.toStdString();
  EXPECT_TRUE(corpo.endsWith("utilizar o  \"Relatório de Divergências Balanção X Carregamento\"")) << corpo.toStdString();
}

TEST_F(LiberacaoPesoTest, RefusalsStoreAndMailNothing) {
  // a justification of nine characters between spaces
  Justifica("   123456789   ");
  // The text is 15 characters long with its spaces, but the minimum of 10 is measured against the
  // 9 that remain without them.
  dialogs.Answer(mrOk, "pelo menos 10 (Dez) caracteres");
  Libera("supervisor");
  // a wrong password, three times
  for (int i = 0; i < 3; ++i) dialogs.Answer(mrOk, "Senha e usuário não combinam !");
  // All three attempts are made within one opening of the dialog, whereas the script in Libera
  // makes a single one.
  dialogs.OnModal("F_Verifica_Senha", [](TForm &form) {
    auto &login = static_cast<TF_Verifica_Senha &>(form);
    for (int i = 0; i < 3; ++i) {
      login.Usuario->SetText("SUPERVISOR");
      login.Senha->SetText("errada");
      Clica(login.B_OK);
    }
  });
  delete F_Faturamento;
  {
    TF_Faturamento &f = TelaListada();
    Marca(2007);
    dialogs.OnModal("F_VerificaPeso", [](TForm &form) {
      Clica(static_cast<TF_VerificaPeso &>(form).btnLiberarDivergencia);
      form.Close();
    });
    Clica(f.b_faturar);
  }
  delete F_Faturamento;
  // a justification the load list cannot hold: the save fails
  Justifica(QString(600, 'x'));
  // 600 characters pass the minimum length, so here it is the database write that fails.
  dialogs.Answer(mrOk, "Operação Cancelada! Erro ao gravar justificativa. \r");
  Libera("supervisor");
  delete F_Faturamento;
  // a supervisor without the right
  db.Exec("update kovra_rh.funcionario set libera_carregamento_divergente = 0 where username = 'SUPERVISOR'");
  // No justification is queued, since this refusal comes before one is asked for.
  dialogs.Answer(mrOk, "Usuário sem permissão para Liberar Divergência de Peso!");
  Libera("supervisor");
  // Checked once at the end: a release stored by any of the four attempts would still show here.
  EXPECT_EQ(Liberacoes(), "2007:-:- 2912:-:-");
  EXPECT_TRUE(smtp.Mails().empty());
  EXPECT_EQ(NotasDo(2007), 0);
}

TEST_F(LiberacaoPesoTest, AMailFailureAfterTheReleaseSaysTheReleaseIsStored) {
  // The fake server listens on another port, so the mail cannot be delivered.
  db.Exec("update kovra_fis.empresa set porta = 1 where codigo_empresa = 1");
  Justifica("Balança recalibrada após a pesagem");
  // The warning comes first; answering No to the confirmation after it stops before invoicing,
  // leaving just the release to check.
  dialogs.Answer(mrOk, "A liberação foi gravada, mas o e-mail aos superiores não foi enviado").Answer(mrNo, "Confirma");
  Libera("supervisor");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("|").toStdString();
  // The release stays on both load lists, so a failed mail does not roll it back.
  EXPECT_EQ(Liberacoes(),
            "2007:SUPERVISOR:Balança recalibrada após a pesagem 2912:SUPERVISOR:Balança recalibrada após a pesagem");
}

}  // namespace
