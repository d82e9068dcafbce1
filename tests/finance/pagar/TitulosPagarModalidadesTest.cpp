// The payment modalities of demo title 130000 (1,000.00 of supplier 130000, whose entity's
// account stands in for the payee's) on its detail's "Modalidade Pagamento" page: what a new
// row proposes, the checks that store a row by paying bank and launch form, and the page's
// buttons, which open the modality screen.
#include "DuasSessoesTitulo.h"
#include "TitulosPagarDetalheFixture.h"

#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace {

class TitulosPagarModalidadesTest : public TitulosPagarDetalheFixture {
protected:
  void NasModalidades(const std::function<void(TF_Titulo_Pagar_Detalhe &)> &Faz) {
    NaPagina(130000, &TF_Titulo_Pagar_Detalhe::TabSheet4, Faz);
  }
  void Modalidade(int id, double valor, int banco, const QString &forma) {
    db.Exec(QString("insert into kovra_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                    " valor, codigo_banco_modalidade, modalidade_pagamento) values (%1, 130000, %2, %3, '%4')")
                .arg(id)
                .arg(valor)
                .arg(banco)
                .arg(forma));
  }
  // A new row posted as the modality screen posts it; the refusal's text, empty when stored
  // (the stored row is dropped again).
  QString Posta(TF_Titulo_Pagar_Detalhe &d, const std::function<void(TDataSet *)> &Preenche,
                const QString &recusa = {}) {
    TQuery *m = d.Q_Titulo_Modalidade;
    m->Insert();
    Preenche(m);
    if (!recusa.isEmpty()) dialogs.Answer(mrOk, recusa);
    const size_t antes = dialogs.Calls().size();
    Application->Invoke(m, [m] { m->Post(); });
    QString texto;
    if (dialogs.Calls().size() > antes) texto = dialogs.Calls().back().Request.Text;
    if (m->State() == dsInsert) m->Cancel();
    m->CancelUpdates();
    return texto;
  }
};

// A new row proposes the updated value less what the open rows carry: a rejected row and a
// settled one no longer count; the payee's account comes from the supplier's entity.
TEST_F(TitulosPagarModalidadesTest, ANewRowProposesWhatTheOpenRowsLeave) {
  Modalidade(131900, 300, 341, "01");
  Modalidade(131901, 200, 341, "01");
  Modalidade(131902, 100, 237, "01");
  db.Exec("insert into kovra_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar,"
          " retorno, id_titulo_pagar_modalidade) values (131900, 130000, 'R', 131901)");
  db.Exec("insert into kovra_fin.pagamento_titulo (sequencial_pagamento, sequencial_titulo_pagar, data_pagamento,"
          " codigo_indice, valor, id_titulo_pagar_modalidade) values (131900, 130000, current_date, 1, 100, 131902)");
  NasModalidades([&](TF_Titulo_Pagar_Detalhe &d) {
    TQuery *m = d.Q_Titulo_Modalidade;
    EXPECT_EQ(m->RecordCount(), 3);
    EXPECT_EQ(m->FieldByName("VALOR_TOTAL_LANCADO")->AsFloat(), 600);
    EXPECT_EQ(m->FieldByName("VALOR_TOTAL_REJEITADO")->AsFloat(), 200);
    EXPECT_EQ(m->FieldByName("CODIGO_AGENCIA_FORNECEDOR")->AsString(), "0001");
    EXPECT_EQ(m->FieldByName("CONTA_CORRENTE_FORNECEDOR")->AsString(), "55555");
    EXPECT_EQ(d.ValorModalidadeAberto(), 300);
    // "Valor Carteira": what the net value leaves to new rows, stored with the title
    const double carteira = d.Retorna_Valor_Liquido() - 400;
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_CARTEIRA")->AsFloat(), carteira);
    EXPECT_EQ(Committed("select valor_carteira from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 130000")
                  .toDouble(),
              carteira);
    Grab(&d, "titulo_pagar_detalhe_modalidade");
    m->Insert();
    EXPECT_EQ(m->FieldByName("VALOR")->AsFloat(), d.MainTable->FieldByName("VALOR_ATUALIZADO")->AsFloat() - 300);
    EXPECT_EQ(m->FieldByName("MODALIDADE_PAGAMENTO")->AsString(), "01");
    EXPECT_EQ(m->FieldByName("DESCRICAO_MODALIDADE")->AsString(), "Crédito Conta Corrente");
    EXPECT_EQ(m->FieldByName("TIPO_CONTA")->AsString(), "1");
    m->Cancel();
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// An account comes whole from one place: a row that names its own bank (a slip's, here Banco do
// Brasil's) shows its own empty account, not the supplier's entity's account at another bank;
// the row without a bank shows the entity's.
TEST_F(TitulosPagarModalidadesTest, ARowsAccountIsNeverAnotherBanksAccount) {
  Modalidade(131900, 300, 341, "31");
  Modalidade(131901, 200, 341, "01");
  db.Exec("update kovra_fin.titulo_pagar_modalidade set codigo_banco_fornecedor = 1 where id_titulo_pagar_modalidade = 131900");
  NasModalidades([&](TF_Titulo_Pagar_Detalhe &d) {
    TQuery *m = d.Q_Titulo_Modalidade;
    QStringList contas;
    for (m->First(); !m->Eof(); m->Next())
      contas << m->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString() + "/" +
                    m->FieldByName("CODIGO_AGENCIA_FORNECEDOR")->AsString() + "/" +
                    m->FieldByName("CONTA_CORRENTE_FORNECEDOR")->AsString();
    EXPECT_EQ(contas, QStringList({"1//", Committed("select codigo_banco || '/0001/55555' from kovra_fin.conta_corrente_entidade"
                                                    " where conta_corrente = '55555'")}));
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Opening the page of a title without modalities stores its net value as "Valor Carteira";
// a title only viewed writes nothing.
TEST_F(TitulosPagarModalidadesTest, OpeningThePageStoresValorCarteira) {
  double liquido = 0;
  NasModalidades([&](TF_Titulo_Pagar_Detalhe &d) {
    liquido = d.Retorna_Valor_Liquido();
    EXPECT_GT(liquido, 0);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_CARTEIRA")->AsFloat(), liquido);
  });
  EXPECT_EQ(Committed("select valor_carteira from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 130000")
                .toDouble(),
            liquido);
  // the demo title paid half at Itaú, half by PIX at Bradesco leaves nothing to a new row
  NaPagina(131000, &TF_Titulo_Pagar_Detalhe::TabSheet4, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_EQ(Coluna(d.Q_Titulo_Modalidade, "CODIGO_BANCO_MODALIDADE"), QStringList({"341", "237"}));
    EXPECT_EQ(Coluna(d.Q_Titulo_Modalidade, "CHAVE_PIX"), QStringList({"", "12345678909"}));
    EXPECT_EQ(d.MainTable->FieldByName("VALOR_CARTEIRA")->AsFloat(), 0);
    EXPECT_FALSE(d.SpeedButton1->Enabled());
    EXPECT_FALSE(d.edtFavorecido->Enabled()) << "the payee is on the modalities";
    Grab(&d, "titulo_pagar_detalhe_modalidades_demo");
  });
  NaPagina(130002, &TF_Titulo_Pagar_Detalhe::TabSheet4, [&](TF_Titulo_Pagar_Detalhe &) {});
  EXPECT_EQ(Committed("select valor_carteira from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 130002"),
            "0.00") << "a settled title keeps it";
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The checks of a row by paying bank and launch form, each refusal with its message.
TEST_F(TitulosPagarModalidadesTest, TheChecksOfARowByBankAndLaunchForm) {
  const QString limite = "O valor a pagar não pode ser maior que o valor do título!";
  NasModalidades([&](TF_Titulo_Pagar_Detalhe &d) {
    const double liquido = d.MainTable->FieldByName("VALOR_LIQUIDO")->AsFloat();
    ASSERT_GT(liquido, 0);
    auto base = [&](int banco, const QString &forma) {
      return [=](TDataSet *m) {
        m->FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsFloat(banco);
        m->FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(forma);
        m->FieldByName("VALOR")->SetAsFloat(10);
      };
    };
    const struct {
      const char *caso;
      int banco;
      const char *forma;
      std::function<void(TDataSet *)> mais;
      QString recusa;
    } casos[] = {
        {"one cent over", 341, "01", [&](TDataSet *m) { m->FieldByName("VALOR")->SetAsFloat(liquido + 0.01); }, limite},
        {"equal", 341, "01", [&](TDataSet *m) { m->FieldByName("VALOR")->SetAsFloat(liquido); }, {}},
        {"237/45 key of 12", 237, "45",
         [](TDataSet *m) {
           m->FieldByName("TIPO_CHAVE")->SetAsString("03");
           m->FieldByName("CHAVE_PIX")->SetAsString("123456789012");
         },
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!"},
        {"237/45 no account type", 237, "45",
         [](TDataSet *m) {
           m->FieldByName("TIPO_CHAVE")->SetAsString("03");
           m->FieldByName("CHAVE_PIX")->SetAsString("12345678909");
           m->FieldByName("TIPO_CONTA")->Clear();
           m->FieldByName("FINALIDADE_DOC")->SetAsString("01");
         },
         "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45."},
        {"237/45 e-mail", 237, "45",
         [](TDataSet *m) {
           m->FieldByName("TIPO_CHAVE")->SetAsString("02");
           m->FieldByName("CHAVE_PIX")->SetAsString("financeiro.boavista.com");
         },
         "O padrão do Tipo Chave E-mail está incorreto"},
        {"341/47 without account type", 341, "47",
         [](TDataSet *m) {
           m->FieldByName("PIX_QRCODE")->SetAsString("00020126580014br.gov.bcb.pix");
           m->FieldByName("FINALIDADE_DOC")->SetAsString("01");
           m->FieldByName("TIPO_CONTA")->Clear();
         },
         {}},
        {"409/03 to another bank", 409, "03", [](TDataSet *m) { m->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsFloat(341); },
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."},
        {"409/01 to another bank", 409, "01", [](TDataSet *m) { m->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsFloat(341); },
         {}},
        {"399/01 to another bank", 399, "01", [](TDataSet *m) { m->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsFloat(341); },
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
        {"no paying bank", 0, "01", [](TDataSet *m) { m->FieldByName("CODIGO_BANCO_MODALIDADE")->Clear(); },
         "É necessário informar o Banco! "},
        {"a slip of the open value", 341, "31",
         [&](TDataSet *m) {
           m->FieldByName("VALOR_DOCUMENTO")->SetAsFloat(d.MainTable->FieldByName("VALOR_ABERTO")->AsFloat());
         },
         {}},
        {"a slip of another value", 341, "31", [](TDataSet *m) { m->FieldByName("VALOR_DOCUMENTO")->SetAsFloat(1.23); },
         "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"},
        {"Bradesco's account with a dash", 341, "31",
         [](TDataSet *m) {
           m->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsFloat(237);
           m->FieldByName("CONTA_CORRENTE_FORNECEDOR")->SetAsString("5555-5");
         },
         "Atenção! A Conta Corrente informada(5555-5) possui caracteres especiais."},
    };
    for (const auto &c : casos) {
      const QString texto = Posta(d, [&](TDataSet *m) {
        base(c.banco, c.forma)(m);
        c.mais(m);
      }, c.recusa);
      if (c.recusa.isEmpty()) EXPECT_EQ(texto, "") << c.caso;
      else EXPECT_TRUE(texto.startsWith(c.recusa)) << c.caso << ": " << texto.toStdString();
    }
    // Sicoob keeps tax columns only for launch form 16; a slip at 237 or 756 names its bank
    TQuery *m = d.Q_Titulo_Modalidade;
    m->Insert();
    base(756, "17")(m);
    m->FieldByName("NUMERO_REFERENCIA_TRIBUTO")->SetAsString("REF-1");
    Application->Invoke(m, [m] { m->Post(); });
    EXPECT_TRUE(m->FieldByName("NUMERO_REFERENCIA_TRIBUTO")->IsNull());
    EXPECT_EQ(m->FieldByName("CODIGO_BANCO")->AsString(), "756");
    m->CancelUpdates();
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// The page's buttons open the modality screen: "Ad&iciona" on a new row (left without saving,
// nothing is stored), "&Modifica" on the current one, "Excl&ui" after its question.
TEST_F(TitulosPagarModalidadesTest, TheButtonsOpenTheModalityScreen) {
  Modalidade(131900, 100, 341, "01");
  NasModalidades([&](TF_Titulo_Pagar_Detalhe &d) {
    QList<TDataSetState> estados;
    dialogs.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TForm &f) {
      estados << d.Q_Titulo_Modalidade->State();
      f.SetModalResult(mrCancel);
    });
    Clica(d.SpeedButton1);
    dialogs.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TForm &f) {
      estados << d.Q_Titulo_Modalidade->State();
      EXPECT_EQ(d.Q_Titulo_Modalidade->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->AsInteger(), 131900);
      f.SetModalResult(mrCancel);
    });
    Clica(d.SpeedButton2);
    EXPECT_EQ(estados, QList<TDataSetState>({dsInsert, dsEdit}));
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(d.SpeedButton3);
    EXPECT_TRUE(d.Q_Titulo_Modalidade->IsEmpty());
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 130000"),
            "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// What a CNAB 240 remittance takes of each demo modality (FEBRABAN's segments): a credit
// (segments A and B) the payee's clearing bank in 3 digits, agency in 5 and account in 12
// digits with one-character check digits, the name in 30 characters, the person type and a
// document of up to 14 digits; a PIX key transfer its key type and key, a QR code its text; a
// tribute or vehicle tax without barcode (segment N) the contributor's type and document of
// up to 14 digits, his name in 30 characters, and its revenue code or vehicle data.
TEST(TituloPagarModalidadeRemessa, EveryDemoModalityFitsItsSegments) {
  TestDatabase db;
  const QString linhas = db.Scalar(
      "select string_agg(concat(id_titulo_pagar_modalidade, '|', modalidade_pagamento, '|', codigo_banco_fornecedor,"
      " '|', codigo_agencia_fornecedor, '|', digito_agencia_fornecedor, '|', conta_corrente_fornecedor, '|',"
      " digito_conta_fornecedor, '|', razao_social_favorecido, '|', tipo_pessoa_favorecido, '|', cnpj_cpf_favorecido,"
      " '|', tipo_chave, '|', chave_pix, '|', pix_qrcode, '|', tipo_contribuinte, '|', id_contribuinte, '|',"
      " nome_contribuinte, '|', codigo_receita_tributo, '|', renavam, '|', unidade_federativa, '|', placa), ';'"
      " order by id_titulo_pagar_modalidade) from kovra_fin.titulo_pagar_modalidade");
  ASSERT_FALSE(linhas.isEmpty());
  const QRegularExpression digitos("^[0-9]+$");
  auto cabe = [&](const QString &v, int largura) { return v.size() <= largura && digitos.match(v).hasMatch(); };
  QSet<QString> segmentos;
  for (const QString &linha : linhas.split(';')) {
    const QStringList c = linha.split('|');
    ASSERT_EQ(c.size(), 20) << linha.toStdString();
    const QString forma = c[1];
    const std::string l = linha.toStdString();
    if (QStringList({"16", "17", "18", "22", "25", "26", "27"}).contains(forma)) {
      segmentos << "N";
      EXPECT_TRUE(c[13] == "1" || c[13] == "2") << l;
      EXPECT_TRUE(cabe(c[14], 14)) << l;
      EXPECT_TRUE(!c[15].isEmpty() && c[15].size() <= 30) << l;
      EXPECT_TRUE(forma.toInt() >= 25 ? cabe(c[17], 11) && c[18].size() == 2 && c[19].size() == 7 : cabe(c[16], 6)) << l;
      continue;
    }
    EXPECT_TRUE(c[7].size() <= 30 && !c[7].isEmpty()) << l;
    EXPECT_TRUE(c[8] == "F" || c[8] == "J") << l;
    EXPECT_TRUE(cabe(c[9], 14)) << l;
    if (forma == "45") {
      segmentos << "A";
      EXPECT_TRUE(QStringList({"01", "02", "03", "04", "05"}).contains(c[10])) << l;
      EXPECT_FALSE(c[11].isEmpty()) << l;
    } else if (forma == "47") {
      segmentos << "A";
      EXPECT_TRUE(c[12].startsWith("000201")) << l;
    } else if (forma == "02") {
      // a cheque order names the payee and the agency that pays it out
      segmentos << "A";
      EXPECT_TRUE(cabe(c[2], 3) && cabe(c[3], 5)) << l;
    } else {
      segmentos << "B";
      EXPECT_TRUE(cabe(c[2], 3)) << l;
      EXPECT_TRUE(cabe(c[3], 5) && c[4].size() == 1) << l;
      EXPECT_TRUE(cabe(c[5], 12) && c[6].size() == 1) << l;
    }
  }
  EXPECT_EQ(segmentos, QSet<QString>({"A", "B", "N"}));
}

// KOVRA_MODALIDADE_CARGA: the database. One clerk stores a modality of the whole net value of
// 130000, as the modality screen stores it, and prints the messages he got.
TEST(TituloPagarModalidadeCarga, DISABLED_UmaSessao) {
  TestDatabase db(qEnvironmentVariable("KOVRA_MODALIDADE_CARGA"));
  PGconn *host = ConectaComoHost(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  {
    TScriptedDialogs dialogs;
    dialogs.Answer(mrOk);
    auto *lista = CreateForm<TF_Titulo_Pagar>(Application);
    F_Titulo_Pagar = lista;
    lista->AbreTitulo(0, 130000);
    dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
      auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
      TQuery *m = d.Q_Titulo_Modalidade;
      m->Insert();
      m->FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsFloat(341);
      m->FieldByName("VALOR")->SetAsFloat(d.MainTable->FieldByName("VALOR_LIQUIDO")->AsFloat());
      TDatabase *banco = m->Database();
      banco->StartTransaction();
      Application->Invoke(m, [m] {
        m->Post();
        m->ApplyUpdates();
      });
      if (m->State() == dsBrowse) banco->Commit();
      else {
        banco->Rollback();
        m->Cancel();
      }
      m->CancelUpdates();
      d.Close();
    });
    Application->Invoke(lista->B_Altera, [lista] { lista->B_Altera->Click(); });
    std::printf("MENSAGENS %s\n", qPrintable(dialogs.Texts().filter("valor").join(" | ")));
    lista->Free();
  }
  FinalizaBiblioteca();
  PQfinish(host);
}

// Two clerks store, at once, a modality of the whole open value of one title (both held on
// the title's row until they are both waiting): one row is stored, the other refused, told
// that another clerk paid the title meanwhile, and which title.
TEST(TituloPagarModalidadeDuasSessoes, OneRowIsStoredTheOtherRefused) {
  TestDatabase db;
  const QString numero = db.Scalar("select numero_titulo from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 130000");
  const QStringList mensagens = DuasSessoesNoTitulo(db, 130000, "KOVRA_MODALIDADE_CARGA",
                                                    "TituloPagarModalidadeCarga.DISABLED_UmaSessao");
  ASSERT_EQ(mensagens.size(), 2);
  EXPECT_EQ(mensagens[0], "");
  EXPECT_TRUE(mensagens[1].startsWith("O valor a pagar não pode ser maior que o valor do título!\rOutro usuário lançou "
                                      "modalidades no título " + numero + " enquanto esta era digitada"))
      << mensagens[1].toStdString();
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 130000"),
            "1");
}

}  // namespace
