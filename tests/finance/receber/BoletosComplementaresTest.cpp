// The editor's slip actions on the demo's titles 36510-36515: the substitute and the
// complementary slip turning a title into a new one and back, their refusals; the
// credit-bureau slip stored on its PEFIN item; a divergent homologation refusing a slip.
#include "BoletoLido.h"
#include "RegistroShell.h"
#include "U_Datamodule_Library.h"
#include "TitulosReceberFixture.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_Notify.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"

#include <DBCtrls.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class BoletosComplementaresTest : public TitulosReceberFixture {
protected:
  void SetUp() override {
    TitulosReceberFixture::SetUp();
    qputenv("KOVRA_TEMP_DIR", temp.path().toUtf8());
    // Bradesco's account is near the end of its range in the demo: no range warnings here.
    db.Exec("update kovra_fin.conta_corrente set flag_mensagem = 0 where sequencial_conta_corrente = 1");
  }
  void TearDown() override {
    qunsetenv("KOVRA_TEMP_DIR");
    TitulosReceberFixture::TearDown();
  }
  // The editor on a title with its "Boleto" tab open, then the step.
  void NaAbaBoleto(double chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe &)> &passo) {
    if (!lista) Lista();
    UmTitulo(chave);
    NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
      d.PageControl1->SetActivePage(d.TabBoleto);
      d.PageControl1Change(d.PageControl1);
      passo(d);
    });
  }
  static QString Gerados(int origem) {
    return Visto(QString("select coalesce(string_agg(t.sequencial_titulo_receber || '|' || t.numero_titulo || '|' || "
                         "t.valor || '|' || coalesce(t.numero_titulo_banco, ''), ','), '') "
                         "from kovra_fin.titulo_receber t join kovra_fin.item_conversao_receber i "
                         "on i.sequencial_titulo_receber = t.sequencial_titulo_receber and i.tipo = 'D' "
                         "where i.sequencial_titulo_origem = %1 and i.origem = 'B'")
                     .arg(origem));
  }
  static QString Baixa(int titulo) {
    return Visto(QString("select coalesce(to_char(data_baixa, 'YYYY-MM-DD'), 'aberto') from kovra_fin.titulo_receber "
                         "where sequencial_titulo_receber = %1")
                     .arg(titulo));
  }

  QTemporaryDir temp;
  RegistroShell shell;
};

// Each refusal of "Substituir" and "Complementar" names what is missing and opens nothing.
TEST_F(BoletosComplementaresTest, SubstituteAndComplementaryRefusals) {
  const struct {
    double chave;
    bool substituto;
    const char *mensagem;
  } casos[] = {
      {36513, true, "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"},
      {36513, false, "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"},
      {36512, true, "Operação não permitida! O título não possui a instrução (36500) de retirada do banco. Por favor "
                    "verifique!"},
      {36512, false, "Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a "
                     "opção Substituir!"},
      {36511, true, "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a "
                    "opção Complementar!"},
  };
  for (const auto &c : casos) {
    dialogs.Answer(mrOk, QString::fromUtf8(c.mensagem));
    NaAbaBoleto(c.chave, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
      Clica(c.substituto ? d.btnSubstituirBoleto : d.btnComplementar);
    });
  }
  // rebated in full, with the withdrawal instruction: nothing left to substitute
  db.Exec("update kovra_fin.titulo_receber set abatimento = 1800 where sequencial_titulo_receber = 36510");
  dialogs.Answer(mrOk, "Operação não permitida porque o título já foi baixado. Por favor verifique!");
  NaAbaBoleto(36510, [&](TF_Titulo_Receber_Novo_Detalhe &d) { Clica(d.btnSubstituirBoleto); });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Visto("select count(*) from kovra_fin.item_conversao_receber where origem = 'B'"), "0");
}

// "Substituir" on 36510: the dialog proposes the next instalment on the source's bank and
// account for today; converting makes the new title and settles the source, undoing puts it
// back; converted again, its slip is printed through the slip dialog, and then undoing is
// refused.
TEST_F(BoletosComplementaresTest, SubstituteSlipConvertsPrintsAndUndoesOnlyWithoutSlip) {
  const QString hoje = CurrentDate().toString("dd/MM/yyyy");
  dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", [&](TForm &form) {
    auto &c = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar &>(form);
    EXPECT_EQ(c.Caption(), "Título a Receber Detalhe - Boleto Substituto");
    EXPECT_EQ(c.v_origem_processo, "S");
    EXPECT_EQ(c.edtTitulo->Text(), "36510-2");
    EXPECT_EQ(c.edtBanco->Text(), "237");
    EXPECT_EQ(c.v_sequencial_conta_corrente, 1);
    EXPECT_EQ(c.edtDataVencimento->Text(), hoje);
    EXPECT_EQ(c.txtValor->Caption(), "1.800,00");
    EXPECT_FALSE(c.b_imprime->Enabled());
    Grab(&c, "titulos_receber_boleto_substituto_a_converter");

    dialogs.Answer(mrOk, "Conversão realizada com sucesso! Gerado a Chave ");
    Clica(c.B_Gravar);
    EXPECT_EQ(c.B_Gravar->Caption(), "&Desfazer");
    EXPECT_TRUE(c.b_detalhe->Enabled() && c.b_imprime->Enabled());
    const QString gerado = Visto("select max(sequencial_titulo_receber) from kovra_fin.titulo_receber");
    EXPECT_EQ(Gerados(36510), gerado + "|36510-2|1800.00|");
    EXPECT_EQ(Baixa(36510), CurrentDate().toString("yyyy-MM-dd"));
    Grab(&c, "titulos_receber_boleto_substituto_convertido");

    dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza", [&](TForm &v) {
      auto *numero = static_cast<TDBText *>(v.FindComponent("txtNUMERO_TITULO"));
      EXPECT_EQ(numero->Caption(), "36510-2");
      Grab(&v, "titulos_receber_boleto_complementar_visualiza");
      v.Close();
    });
    Clica(c.b_detalhe);

    dialogs.Answer(mrYes, "Deseja realmente desfazer a Conversão do Título?")
        .Answer(mrOk, "Conversão desfeita com sucesso!");
    Clica(c.B_Gravar);
    EXPECT_EQ(c.B_Gravar->Caption(), "&Gravar");
    EXPECT_EQ(Gerados(36510), "");
    EXPECT_EQ(Baixa(36510), "aberto");

    dialogs.Answer(mrOk, "Conversão realizada com sucesso!");
    Clica(c.B_Gravar);
    // no slip yet: the slip dialog for the new title, its slip viewed
    dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&](TForm &b) {
      auto &dialogo = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto &>(b);
      EXPECT_EQ(dialogo.SequencialTitulo, Visto("select max(sequencial_titulo_receber) from kovra_fin.titulo_receber").toDouble());
      dialogo.mmJustificativa->SetText("substitui o boleto retirado");
      Clica(dialogo.B_Visualiza);
      dialogo.Close();
    });
    Clica(c.b_imprime);
    const QString novo = Visto("select max(sequencial_titulo_receber) from kovra_fin.titulo_receber");
    EXPECT_EQ(Visto("select origem || '|' || justificativa from kovra_fin.titulo_receber_boleto "
                    "where sequencial_titulo_receber = " + novo),
              "M|substitui o boleto retirado");
    EXPECT_NE(Visto("select coalesce(numero_titulo_banco, '') from kovra_fin.titulo_receber "
                    "where sequencial_titulo_receber = " + novo),
              "");

    dialogs.Answer(mrYes, "Deseja realmente desfazer").Answer(mrOk, "Operação não permitida o boleto já foi impresso!");
    Clica(c.B_Gravar);
    EXPECT_EQ(c.B_Gravar->Caption(), "&Desfazer");
    EXPECT_NE(Gerados(36510), "");
    c.Close();
  });
  NaAbaBoleto(36510, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    Clica(d.btnSubstituirBoleto);
    // the source read again: nothing open on it any more
    EXPECT_EQ(d.MainTable->FieldByName("VALOR_ABERTO")->AsFloat(), 0);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  ASSERT_EQ(shell.chamadas.size(), 1);
  EXPECT_EQ(shell.chamadas[0].first, svOpen);

  // a title made by a slip conversion gets neither a substitute nor a complement
  const QString novo = Visto("select max(sequencial_titulo_receber) from kovra_fin.titulo_receber");
  dialogs.Answer(mrOk, "Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto "
                       "Substituto ou Complementar! ");
  NaAbaBoleto(novo.toDouble(), [&](TF_Titulo_Receber_Novo_Detalhe &d) { Clica(d.btnComplementar); });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// "Complementar" on 36511 (receipts of 1000.00): the new title carries the open 1400.00.
TEST_F(BoletosComplementaresTest, ComplementarySlipCarriesTheOpenValue) {
  dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", [&](TForm &form) {
    auto &c = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar &>(form);
    EXPECT_EQ(c.Caption(), "Título a Receber Detalhe - Boleto Complementar");
    EXPECT_EQ(c.txtValor->Caption(), "1.400,00");
    Grab(&c, "titulos_receber_boleto_complementar");
    dialogs.Answer(mrOk, "Conversão realizada com sucesso!");
    Clica(c.B_Gravar);
    c.Close();
  });
  NaAbaBoleto(36511, [&](TF_Titulo_Receber_Novo_Detalhe &d) { Clica(d.btnComplementar); });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(Gerados(36511).endsWith("|36511-2|1400.00|")) << Gerados(36511).toStdString();
}

// The dialog's fields: a collection species of its own bank sets and locks that bank and
// proposes its default account; an unknown bank and an account of another bank are refused.
TEST_F(BoletosComplementaresTest, ComplementaryFieldsFollowTheSpeciesBankAndAccount) {
  db.Exec("update kovra_fin.especie_cobranca set codigo_banco = 1 where id_especie_cobranca = 22003");
  dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", [&](TForm &form) {
    auto &c = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar &>(form);
    const auto sai = [&](TEdit *e, const QString &texto) {
      e->SetText(texto);
      Application->Invoke(e, [e] { e->OnExit(e); });
    };
    sai(c.edtEspecieCobranca, "22003");
    EXPECT_EQ(c.edtBanco->Text(), "1");
    EXPECT_FALSE(c.edtBanco->Enabled() || c.btnBanco->Enabled());
    EXPECT_EQ(c.edtContaCorrente->Text(), "98765");
    EXPECT_EQ(c.v_sequencial_conta_corrente, 2);
    sai(c.edtEspecieCobranca, "29101");
    EXPECT_TRUE(c.edtBanco->Enabled());
    EXPECT_EQ(c.edtContaCorrente->Text(), "");
    dialogs.Answer(mrOk, "Banco inválido! Verifique!");
    c.edtBancoEnter(c.edtBanco);
    sai(c.edtBanco, "999");
    sai(c.edtBanco, "237");
    EXPECT_EQ(c.edtContaCorrente->Text(), "12345");
    c.edtContaCorrente->SetText("98765");
    dialogs.Answer(mrOk, "Número da conta inválido ou não pertence ao Banco! Verifique!");
    Clica(c.B_Gravar);
    EXPECT_EQ(c.B_Gravar->Caption(), "&Gravar");
    c.Close();
  });
  NaAbaBoleto(36510, [&](TF_Titulo_Receber_Novo_Detalhe &d) { Clica(d.btnSubstituirBoleto); });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Gerados(36510), "");
}

// The number proposed past a taken one, and a number without separator.
TEST_F(BoletosComplementaresTest, ProposedNumberSkipsTakenNumbers) {
  db.Exec("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, "
          "sequencial_especie_titulo, valor) values (36530, 1, '36510-2', 1002, 26001, 1), "
          "(36531, 1, '36510-3', 1002, 26001, 1), (36532, 1, '745', 1002, 26001, 1)");
  Lista();
  UmTitulo(36510);
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &) {
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> c(
        new TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(Application));
    c->GeraNumeroTituloComplementar(36510);
    EXPECT_EQ(c->v_numero_titulo, "36510-4");
    c->GeraNumeroTituloComplementar(36532);
    // no separator: its digits are the instalment, and the next one is both number and instalment
    EXPECT_EQ(c->v_numero_titulo, "746-746");
  });
}

// The PEFIN item of 36513 and 36514 (remittance 365, closed): its slip is made on a title
// drawn for it, stored on the item, and opened; the drawn title goes again. Item 36501 of
// remittance 366, not closed, is refused; a slip that fails leaves no drawn title either.
TEST_F(BoletosComplementaresTest, CreditBureauSlipIsStoredOnTheItem) {
  Lista();
  const auto naAba = [&](double chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe &)> &passo) {
    UmTitulo(chave);
    NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
      d.PageControl1->SetActivePage(d.TabSerasa);
      d.PageControl1Change(d.PageControl1);
      passo(d);
    });
  };
  const QString titulos = Visto("select count(*) from kovra_fin.titulo_receber");
  naAba(36513, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_EQ(Coluna(d.Q_OrigemSerasa, "SEQUENCIAL_TITULO_RECEBER"), QStringList({"36513", "36514"}));
    EXPECT_EQ(Coluna(d.Q_BoletoSerasa, "NUMERO_TITULO"), QStringList({"PEFIN-365"}));
    EXPECT_TRUE(d.btnVisualizaBoletoSerasa->Enabled());
    Grab(&d, "titulos_receber_editor_serasa");
    Clica(d.btnVisualizaBoletoSerasa);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select (substr(encode(boleto_impresso, 'escape'), 1, 5) = '%PDF-') || '|' || "
                      "(length(linha_digitavel) > 40) || '|' || coalesce(sequencial_titulo_gerado::text, 'nenhum') "
                      "from kovra_fin.serasa_pefin_item where id_serasa_pefin_item = 36500"),
            "true|true|nenhum");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber"), titulos);
  ASSERT_EQ(shell.chamadas.size(), 1);
  EXPECT_EQ(shell.chamadas[0].first, svOpen);
  // the slip stored on the item is the one of its typed line: the bar code reads back as it
  const QString pdf = temp.filePath("pefin.pdf");
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex(Committed("select encode(boleto_impresso, 'hex') from kovra_fin.serasa_pefin_item "
                                          "where id_serasa_pefin_item = 36500")
                                    .toLatin1()));
  }
  const QString codigo = CodigoDaLinha(Committed("select linha_digitavel from kovra_fin.serasa_pefin_item "
                                                 "where id_serasa_pefin_item = 36500"));
  ASSERT_EQ(codigo.size(), 44);
  EXPECT_EQ(CodigoLido(pdf), codigo);

  dialogs.Answer(mrOk, "Atenção! Não é possivel visualizar o boleto pois a remessa 366 ainda não foi fechada. Por "
                       "favor, verifique!");
  naAba(36515, [&](TF_Titulo_Receber_Novo_Detalhe &d) { Clica(d.btnVisualizaBoletoSerasa); });

  db.Exec("update kovra_fin.serasa_pefin set data_fechamento = current_date where id_serasa_pefin = 36501");
  db.Exec("update kovra_fin.serasa_pefin_item set sequencial_conta_corrente = 99999, codigo_banco = 999 "
          "where id_serasa_pefin_item = 36501");
  dialogs.Answer(mrOk, "O título referente a nota");
  naAba(36515, [&](TF_Titulo_Receber_Novo_Detalhe &d) { Clica(d.btnVisualizaBoletoSerasa); });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber"), titulos);
  EXPECT_EQ(Committed("select coalesce(sequencial_titulo_gerado::text, 'nenhum') || '|' || (boleto_impresso is null) "
                      "from kovra_fin.serasa_pefin_item where id_serasa_pefin_item = 36501"),
            "nenhum|true");
}

// Inside a transaction the caller holds, the credit-bureau slip commits nothing: its slip
// and its drawn title's removal are the caller's to keep or undo.
TEST_F(BoletosComplementaresTest, CreditBureauSlipCommitsNothingOfTheCallers) {
  Lista();
  const QString titulos = Committed("select count(*) from kovra_fin.titulo_receber");
  UmTitulo(36513);
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    d.PageControl1->SetActivePage(d.TabSerasa);
    d.PageControl1Change(d.PageControl1);
    TDatabase *banco = DataModule_Library->Database1;
    banco->StartTransaction();
    Clica(d.btnVisualizaBoletoSerasa);
    ASSERT_TRUE(banco->InTransaction());
    EXPECT_EQ(Visto("select count(*) from kovra_fin.serasa_pefin_item where id_serasa_pefin_item = 36500 "
                    "and boleto_impresso is not null"),
              "1");
    EXPECT_EQ(Committed("select count(*) from kovra_fin.serasa_pefin_item where id_serasa_pefin_item = 36500 "
                        "and boleto_impresso is not null"),
              "0");
    banco->Rollback();
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber"), titulos);
}

// Bradesco's account 1 with species 22001 homologated on its slips' settings, then its wallet
// changed: the next slip is refused with the divergences shown, nothing stored; in the list's
// batch the refusal comes back as the title's failure.
TEST_F(BoletosComplementaresTest, ADivergentHomologationGetsNoSlip) {
  db.Exec("update kovra_fin.homologacao_boleto set homologado = 0, chave_boleto = null "
          "where sequencial_conta_corrente = 1 and id_especie_cobranca = 22001");
  const auto gera = [&](bool lote) {
    std::unique_ptr<TF_eDocImpressaoBoleto> f(new TF_eDocImpressaoBoleto(Application));
    f->ImpressaoBoletoPelaTelaTituloReceber = lote;
    LimpaClausulaIn(10);
    InsereClausulaIn(10, 36512);
    QString erro;
    try {
      f->GerarBoleto("M", "V", 0, QDateTime(CurrentDate(), QTime()), "homologacao do boleto", true, false, false);
    } catch (const EAbort &) {
      erro = "abort";
    } catch (const std::exception &e) {
      erro = QString::fromUtf8(e.what());
    }
    return qMakePair(f->VDivergenciaHomologacao, erro);
  };
  const auto slips = [] {
    return Visto("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 36512");
  };
  dialogs.Answer(IDOK, "ATENÇÃO! Conta Corrente em Homologação!");
  EXPECT_EQ(gera(false), qMakePair(false, QString()));
  EXPECT_EQ(slips(), "2");
  db.Exec("update kovra_fin.homologacao_boleto set homologado = 1 "
          "where sequencial_conta_corrente = 1 and id_especie_cobranca = 22001");
  EXPECT_EQ(gera(false), qMakePair(false, QString()));
  EXPECT_EQ(slips(), "3");

  db.Exec("update kovra_fin.especie_cobranca set multa = 5 where id_especie_cobranca = 22001");
  QStringList relatorio;
  dialogs.Answer(mrOk, "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
  dialogs.OnModal("F_Preview", [&](TForm &form) {
    relatorio << form.Caption();
    form.SetModalResult(mrCancel);
  });
  EXPECT_EQ(gera(false), qMakePair(true, QString("abort")));
  EXPECT_EQ(relatorio.size(), 1);
  EXPECT_EQ(gera(true), qMakePair(true, QString::fromUtf8("Chave inválida! Não é possível gerar o boleto porque a "
                                                         "parametrização homologada foi alterada!")));
  EXPECT_EQ(slips(), "3");
  const QString divergencias = Visto("select string_agg(campo_alterado || ':' || valor_antigo || '>' || valor_novo, ',') "
                                     "from kovra_fin.divergencia_homologacao_boleto where sequencial_conta_corrente = 1");
  EXPECT_TRUE(divergencias.startsWith("Multa:2") && divergencias.contains(">5") && !divergencias.contains(','))
      << divergencias.toStdString();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// In the list's batch the divergent slip is the title's inconsistency, and after the batch the
// list previews the divergences.
TEST_F(BoletosComplementaresTest, ABatchWithADivergentHomologationShowsTheDivergences) {
  db.Exec("update kovra_fin.homologacao_boleto set homologado = 0, chave_boleto = null "
          "where sequencial_conta_corrente = 1 and id_especie_cobranca = 22001");
  {
    // the key recorded by a slip made while the account was in homologation
    std::unique_ptr<TF_eDocImpressaoBoleto> f(new TF_eDocImpressaoBoleto(Application));
    LimpaClausulaIn(10);
    InsereClausulaIn(10, 36514);
    dialogs.Answer(IDOK, "ATENÇÃO! Conta Corrente em Homologação!");
    f->GerarBoleto("M", "V", 0, QDateTime(CurrentDate(), QTime()), "homologacao do boleto", true, false, false);
  }
  db.Exec("update kovra_fin.homologacao_boleto set homologado = 1 "
          "where sequencial_conta_corrente = 1 and id_especie_cobranca = 22001");
  db.Exec("update kovra_fin.especie_cobranca set multa = 5 where id_especie_cobranca = 22001");
  TF_Titulo_Receber_Novo &l = Lista();
  ASSERT_EQ(Pesquisa(true, false, true, "Numero Titulo", "36513"), QStringList({"36513"}));
  Clica(l.b_SelecionarTodos);
  int relatorios = 0;
  dialogs.Answer(mrYes, "Confirma a geração do boleto do Título selecionado?")
      .OnModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [](TForm &form) {
        auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto &>(form);
        d.mmJustificativa->SetText("boleto do titulo vencido");
        d.B_Visualiza->Click();
      })
      .OnModal("F_Preview", [&](TForm &form) {
        ++relatorios;
        form.SetModalResult(mrCancel);
      })
      .Answer(mrOk, "Título(s) sem boleto, com a inconsistência registrada:\n36513-1: Chave inválida!");
  Clica(l.b_Boleto);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(relatorios, 1);
  EXPECT_EQ(Visto("select string_agg(mensagem, '|') from kovra_fin.titulo_receb_inconsistencia "
                  "where sequencial_titulo_receber = 36513"),
            "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
  EXPECT_EQ(Visto("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 36513"), "0");
}

// The slip buttons by species, origin and supplier code; "Atualizar" refused for a slip
// service's species, for receipts and for a value changed after the slip.
TEST_F(BoletosComplementaresTest, SlipButtonsAndTheRefusalsOfAtualizar) {
  const auto botoes = [](TF_Titulo_Receber_Novo_Detalhe &d) {
    QString estados;
    for (TSpeedButton *b : {d.btnVisualizarBoleto, d.btnEnvia, d.btnNovoBoleto, d.btnSubstituirBoleto, d.btnComplementar})
      estados += b->Enabled() ? '1' : '0';
    return estados;
  };
  NaAbaBoleto(36510, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_EQ(botoes(d), "11111");
    Grab(&d, "titulos_receber_editor_boleto_botoes");
  });
  NaAbaBoleto(36517, [&](TF_Titulo_Receber_Novo_Detalhe &d) { EXPECT_EQ(botoes(d), "11000"); });
  db.Exec("update kovra_fin.titulo_receber set id_especie_cobranca = 29101 where sequencial_titulo_receber = 36512");
  NaAbaBoleto(36512, [&](TF_Titulo_Receber_Novo_Detalhe &d) { EXPECT_EQ(botoes(d), "00000"); });
  db.Exec("update kovra_fin.titulo_receber set origem = 'F' where sequencial_titulo_receber = 36512");
  NaAbaBoleto(36512, [&](TF_Titulo_Receber_Novo_Detalhe &d) { EXPECT_EQ(botoes(d), "11111"); });

  const struct {
    double chave;
    const char *mensagem;
  } recusas[] = {
      {36518, "Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza PlugBoleto! Utilize as "
              "opções substituir ou complementar"},
      {36511, "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
              "Complementar!"},
      {36516, "Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção "
              "Substituir ou Complementar!"},
  };
  for (const auto &r : recusas) {
    dialogs.Answer(mrOk, QString::fromUtf8(r.mensagem));
    NaAbaBoleto(r.chave, [&](TF_Titulo_Receber_Novo_Detalhe &d) { Clica(d.btnNovoBoleto); });
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Visto("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber in "
                  "(36511, 36516, 36518)"),
            "3");
}

// "Atualizar" on 36510 through the slip dialog: a base date of yesterday and a justification
// of 9 characters are refused, 10 are enough; viewing twice makes one slip and shows it twice.
TEST_F(BoletosComplementaresTest, AtualizarThroughTheSlipDialog) {
  int vistas = 0;
  dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&](TForm &form) {
    auto &b = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto &>(form);
    Grab(&b, "titulos_receber_boleto_dialogo");
    b.edtDataBase->SetText(CurrentDate().addDays(-1).toString("dd/MM/yyyy"));
    b.mmJustificativa->SetText("0123456789");
    dialogs.Answer(mrOk, "A Data Base não pode ser menor que a data corrente!");
    Clica(b.B_Visualiza);
    b.edtDataBase->SetText(CurrentDate().toString("dd/MM/yyyy"));
    b.mmJustificativa->SetText("012345678");
    dialogs.Answer(mrOk, "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
    Clica(b.B_Visualiza);
    EXPECT_EQ(Visto("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 36510"), "1");
    b.mmJustificativa->SetText("0123456789");
    Clica(b.B_Visualiza);
    Clica(b.B_Visualiza);
    vistas = shell.chamadas.size();
    b.Close();
  });
  NaAbaBoleto(36510, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    Clica(d.btnNovoBoleto);
    EXPECT_EQ(Coluna(d.qryTituloReceberBoleto, "JUSTIFICATIVA"), QStringList({"0123456789", "Boleto da emissão"}));
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(vistas, 2);
  // with the company's discount on the slip, and in a batch that made no slip yet: no base date asked
  std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> b(new TF_Titulo_Receber_Novo_Detalhe_Boleto(Application));
  b->setSequencialTitulo(36512);
  b->habilitaOpcaoValorDocumento(true);
  EXPECT_TRUE(b->edtDataBase->ReadOnly() && b->edtDataBase->Text().remove(QRegularExpression("[/_ ]")).isEmpty());
  EXPECT_FALSE(b->rdgValorDocumento->Enabled());
  Grab(b.get(), "titulos_receber_boleto_dialogo_desconto");
  b->HabilitaDesabilitaComponentes(false);
  EXPECT_FALSE(b->mmJustificativa->Enabled());
  Grab(b.get(), "titulos_receber_boleto_dialogo_lote");
}

// "Envia" of the tab: the newest slip saved under its name and attached to the e-mail of the
// title's client, with the company's slip text.
TEST_F(BoletosComplementaresTest, EnviaAttachesTheNewestSlip) {
  db.Exec("update kovra_fin.titulo_receber_boleto set boleto_impresso = '%PDF-1.4 boleto'::bytea "
          "where sequencial_titulo_receber = 36510");
  QStringList anexos;
  dialogs.Answer(mrYes, "Deseja Gerar Notificação para o Título Selecionado?");
  dialogs.OnModal("F_Notify", [&](TForm &form) {
    auto &n = static_cast<TF_Notify &>(form);
    anexos = Coluna(n.memAnexos, "ARQUIVO");
    Grab(&n, "titulos_receber_editor_boleto_envia");
    n.Close();
  });
  NaAbaBoleto(36510, [&](TF_Titulo_Receber_Novo_Detalhe &d) { Clica(d.btnEnvia); });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(anexos, QStringList({"boleto_36510.pdf"}));
  QFile salvo(temp.filePath("boleto_36510.pdf"));
  ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
  EXPECT_EQ(salvo.readAll(), QByteArray("%PDF-1.4 boleto"));
}

}  // namespace
