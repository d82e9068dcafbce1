// The customers of the demo's load list 2202 checked at the tax authority's
// registry through the document manager's stand-in, the registry query with
// its cache, and the postal-code lookup against its stand-in.
#include "FakeManagerEdoc.h"
#include "FakePostalCode.h"
#include "FaturamentoFixture.h"
#include "U_CEP.h"
#include "U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "U_FaturamentoConsultaClienteSefaz.h"
#include "U_SEFAZ.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>

namespace {

class ConsultaSefazTest : public FaturamentoFixture {
protected:
  QTemporaryDir dados;
  std::shared_ptr<void> servico;
  FakeManagerEdoc *manager = nullptr;
  FakePostalCode ceps;

  void SetUp() override {
    FaturamentoFixture::SetUp();
    // the orders of load list 2202 in a category that checks its customers
    db.Exec("insert into kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, "
            "consulta_sit_cliente_sefaz, gerar_nota_remessa) values (22001, 'VENDA COM CONSULTA SEFAZ', 1, 1, 0)");
    db.Exec("update kovra_ven.pedido set sequencial_categoria_pedido = 22001 where sequencial_romaneio = 2202");
    // the kept replies' ages count from now, not from when the test template was loaded
    db.Exec("update kovra.cache_cadastro set data = (localtimestamp(0) - case cnpj when '11.444.777/0001-61'"
            " then interval '23 hours' else interval '25 hours' end)::oracle.date"
            " where cnpj in ('11.444.777/0001-61', '22.333.444/0001-81')");
    int porta = 0;
    servico = StartFakeManagerEdoc(porta, dados.path());
    manager = static_cast<FakeManagerEdoc *>(servico.get());
    Canal("M");
    db.Exec(QString("update kovra.config_kovra set endereco_servico_cep = '%1'").arg(ceps.URL()));
    ceps.Add({"5218805", "75900000", "AVENIDA PRESIDENTE VARGAS", "GO", "RIO VERDE", "CENTRO"});
    ceps.Add({"5107909", "78550000", "AVENIDA DAS ITAUBAS", "MT", "SINOP", "SETOR COMERCIAL"});
  }
  void Canal(const QString &mensageiro) {
    db.Exec(QString("update kovra_nfe.parametros set mensageiro = '%1', edoc_host = 'http://127.0.0.1', edoc_porta = "
                    "'%2', edoc_grupo = 'FRIGOVALE', edoc_usuario = 'demo', edoc_senha = 'demo' where codigo_empresa = 1")
                .arg(mensageiro)
                .arg(manager->Port()));
  }
  QString Situacao(int pedido) {
    return Committed(QString("select coalesce(situacao_sefaz_faturamento, '-') from kovra_ven.pedido where "
                             "sequencial_pedido = %1").arg(pedido));
  }
  int Linhas(const QString &sql) { return Committed(sql).toInt(); }
  QString Committed(const QString &sql) { return TelaFixture::Committed(sql); }
};

TEST_F(ConsultaSefazTest, DemoLoadListMarksEveryOrderAndBlocksTheCustomersTheRegistryRefuses) {
  std::unique_ptr<TF_FaturamentoConsultaClienteSefaz> f(new TF_FaturamentoConsultaClienteSefaz(Application));
  QString relatorio;
  dialogs.OnModal("F_FaturamentoConsultaClienteSefaz", [&](TForm &form) {
    relatorio = f->RichEdit1->Text();
    Grab(&form, "consulta_cliente_sefaz");
    form.Close();
  });
  f->gerenciaConsultaClienteSefaz(2202);
  EXPECT_TRUE(f->bloqueado);
  QStringList bloqueados = f->sMsg.split('\r');
  std::sort(bloqueados.begin(), bloqueados.end());
  EXPECT_EQ(bloqueados, QStringList({"22002", "22005"}));
  // the registry does not know 22006: not consulted, not marked
  EXPECT_EQ(f->qtdeNaoConsultado, 1);
  const QStringList situacoes{Situacao(22011), Situacao(22012), Situacao(22013), Situacao(22014), Situacao(22015),
                              Situacao(22016)};
  EXPECT_EQ(situacoes, QStringList({"H", "B", "H", "H", "-", "-"}));
  // 22001's reply of 23 hours ago serves; 22002's of 25 hours is asked again
  const QStringList consultas = manager->RegistryQueries();
  EXPECT_EQ(consultas.size(), 3) << consultas.join("\n").toStdString();
  EXPECT_FALSE(consultas.join("\n").contains("11.444.777"));
  EXPECT_TRUE(consultas.join("\n").contains("22.333.444"));
  for (const QString &c : consultas) EXPECT_TRUE(c.endsWith(" [autenticada]")) << c.toStdString();
  EXPECT_EQ(Linhas("select count(*) from kovra.cache_cadastro where cnpj = '22.333.444/0001-81' and data > localtimestamp - interval '1 day'"), 1);
  EXPECT_EQ(Linhas("select count(*) from kovra.cache_cadastro where cnpj = '22.333.444/0001-81'"), 1);
  EXPECT_EQ(Linhas("select count(*) from kovra_fin.ocorrencia_cliente where codigo_cliente between 22001 and 22006"), 4);
  EXPECT_EQ(Linhas("select count(*) from kovra_fin.historico_bloqueio_cliente where codigo_cliente = 22002 and "
                   "tipo = 'B' and tipo_motivo = 7"), 1);
  EXPECT_TRUE(relatorio.contains(QString::fromUtf8("|   22012|   22002-INATIVO               | BLOQUEADO       |     SIM    |")))
      << relatorio.toStdString();
  EXPECT_TRUE(relatorio.contains(QString::fromUtf8("|   22014|   22004-JOAO                  | HABILITADO      |     NAO    |")));
  EXPECT_TRUE(relatorio.contains(QString::fromUtf8("|   22015|   22005-BLOQUEADO             | NAO CONSULTADO  |     SIM    |")));

  // the customer now blocked in its history is not asked again
  dialogs.OnModal("F_FaturamentoConsultaClienteSefaz", [&](TForm &form) { form.Close(); });
  f->gerenciaConsultaClienteSefaz(2202);
  EXPECT_FALSE(manager->RegistryQueries().join("\n").mid(consultas.join("\n").size()).contains("22.333.444"));
}

// The dispatch check: customers of exempt entities are left out and the order's
// dispatch column is marked.
TEST_F(ConsultaSefazTest, DispatchCheckMarksItsOwnColumnAndSkipsExemptEntities) {
  db.Exec("update kovra_ven.romaneio set local_expedicao = 'A' where sequencial_romaneio = 2202");
  db.Exec("update kovra_fin.cliente set id_entidade = case when codigo_cliente <= 22003 then 1 else 4 end "
          "where codigo_cliente between 22001 and 22006");
  TF_ExpedicaoNovoConsultaClienteSefaz f(Application);
  dialogs.OnModal("F_ExpedicaoNovoConsultaClienteSefaz", [](TForm &form) { form.Close(); });
  f.gerenciaConsultaClienteSefaz(2202);
  EXPECT_TRUE(f.bloqueado);
  EXPECT_EQ(f.sMsg, "22002");
  EXPECT_EQ(f.qtdeNaoConsultado, 0);
  EXPECT_EQ(Committed("select string_agg(coalesce(situacao_sefaz_expedicao, '-'), '' order by sequencial_pedido) "
                      "from kovra_ven.pedido where sequencial_romaneio = 2202"),
            "HBH---");
  EXPECT_EQ(Linhas("select count(*) from kovra_ven.pedido where sequencial_romaneio = 2202 and "
                   "situacao_sefaz_faturamento is not null"),
            0);
}

TEST_F(ConsultaSefazTest, LoadListWithoutOrdersToCheckShowsNothing) {
  TF_FaturamentoConsultaClienteSefaz f(Application);
  f.bloqueado = true;
  f.gerenciaConsultaClienteSefaz(2201);
  EXPECT_FALSE(f.bloqueado);
  EXPECT_EQ(f.qtdeNaoConsultado, 0);
}

TEST_F(ConsultaSefazTest, RegistryRepliesReadAsTheQueryExpects) {
  TF_SEFAZ sefaz(Application);
  // one registration, not enabled, with its address
  EXPECT_EQ(sefaz.ConsultaCNPJ(1, "22.333.444/0001-81", "GO"), 1);
  EXPECT_EQ(QStringList({sefaz.XMLCadastro.Endereco, sefaz.XMLCadastro.Numero, sefaz.XMLCadastro.Cidade,
                         sefaz.XMLCadastro.CEP}),
            QStringList({"AVENIDA PRESIDENTE VARGAS", "200", "RIO VERDE", "75900-000"}));
  // several registrations: the customer's own (second block) decides
  EXPECT_EQ(sefaz.ConsultaCNPJ(1, "33.222.111/0001-00", "GO"), 0);
  EXPECT_EQ(sefaz.XMLCadastro.IE, "103334442");
  EXPECT_EQ(sefaz.XMLCadastro.CEP, "75900-000");
  // none enabled and none the customer's: not enabled, the last block shown
  manager->AddRegistry({"66.777.888/0001-00", "MT", "131", "SINOP CARNES", "NORTE", "0", "RUA A", "1", "CENTRO",
                        "5107909", "SINOP", "78550000"});
  manager->AddRegistry({"66.777.888/0001-00", "MT", "132", "SINOP CARNES", "SUL", "2", "RUA B", "2", "CENTRO",
                        "5107909", "SINOP", "78550000"});
  EXPECT_EQ(sefaz.ConsultaCNPJ(1, "66.777.888/0001-00", "MT"), 1);
  EXPECT_EQ(sefaz.XMLCadastro.Fantasia, "SUL");
  EXPECT_EQ(sefaz.R_endereco1->Caption(), "RUA B 2 CENTRO SINOP-MT");
  // the manager's exception marker: not consulted, its text alone
  manager->ScriptFault(FakeManagerEdoc::Excecao, "EspdManNFeException");
  EXPECT_EQ(sefaz.ConsultaCNPJ(1, "55.666.777/0001-90", "GO"), -1);
  EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, "Falha simulada em conscad");
  // channel "T": no credentials
  Canal("T");
  EXPECT_EQ(sefaz.ConsultaCNPJ(1, "77.000.000/0001-01", "GO"), -1);
  EXPECT_FALSE(manager->RegistryQueries().last().endsWith("[autenticada]"));
  // a registry that does not answer in time
  manager->ScriptFault(FakeManagerEdoc::Retida, {}, 14000);
  QElapsedTimer relogio;
  relogio.start();
  EXPECT_EQ(sefaz.ConsultaCNPJ(1, "77.000.000/0001-02", "GO"), -1);
  EXPECT_GE(relogio.elapsed(), 11000);
  EXPECT_LT(relogio.elapsed(), 13500);
  // no settings for the company
  db.Exec("delete from kovra_nfe.parametros where codigo_empresa = 1");
  EXPECT_EQ(sefaz.ConsultaCNPJ(1, "55.666.777/0001-90", "GO"), -1);
  EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, QString::fromUtf8("Parametros NFE não configurado para a empresa"));
}

TEST_F(ConsultaSefazTest, PostalCodesAndTheTablesKeptInStep) {
  TF_CEP cep(Application);
  struct Caso {
    const char *cep;
    int resultado;
    int chamadas;
  } casos[] = {{"75900000", -1, 0}, {"7590-0000", -1, 0}, {"75900-000", 0, 1}, {"01001-000", -1, 1}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.cep);
    const size_t antes = ceps.Calls().size();
    EXPECT_EQ(cep.Consulta(c.cep), c.resultado);
    EXPECT_EQ(ceps.Calls().size() - antes, size_t(c.chamadas));
  }
  const auto chamada = ceps.Calls().front();
  EXPECT_EQ(chamada.value("cep"), "75900000");
  EXPECT_EQ(chamada.value("pHashAut"), "0123456789abcdef0123456789abcdef");
  EXPECT_TRUE(chamada.value("pInfo").startsWith("SR:"));
  // a known city gets only its new postal code; a new city is added with it
  EXPECT_EQ(Linhas("select count(*) from kovra_fin.cep where cep = '75900-000'"), 1);
  EXPECT_EQ(cep.Consulta("78550-000"), 0);
  EXPECT_EQ(cep.Dados.Municipio, "SINOP");
  EXPECT_EQ(Linhas("select count(*) from kovra_fin.cidade where descricao = 'SINOP' and codigo_municipio_ibge = 5107909"), 1);
  EXPECT_EQ(Linhas("select count(*) from kovra_fin.cep where cep = '78550-000'"), 1);
  // a fault, and the session description switched off
  ceps.ScriptFault("Servico indisponivel");
  EXPECT_EQ(cep.Consulta("75900-000"), 9);
  db.Exec("update kovra.config_kovra set envia_info_servico_cep = 0");
  EXPECT_EQ(cep.Consulta("75900-000"), 0);
  EXPECT_EQ(ceps.Calls().back().value("pInfo"), "");
  // the search dialog
  cep.edtMunic->SetText("RIO VERDE");
  cep.Show();
  Clica(cep.B_Localiza);
  EXPECT_EQ(cep.CDS->RecordCount(), 1);
  EXPECT_EQ(cep.CDS->FieldByName("Cep")->AsString(), "75900-000");
  Grab(&cep, "cep_pesquisa");
}

TEST_F(ConsultaSefazTest, InteractiveQueryTakesThePostalServicesAddress) {
  TF_SEFAZ sefaz(Application);
  dialogs.OnModal("F_SEFAZ", [&](TForm &) {
    sefaz.cmbUF->SetItemIndex(sefaz.cmbUF->Items()->IndexOf("GO"));
    sefaz.cxButton1->Click();
    Grab(&sefaz, "sefaz_consulta_cadastro");
    sefaz.R_endereco2->SetChecked(true);
    sefaz.b_confirmar->Click();
  });
  EXPECT_EQ(sefaz.ConsultaNovoCNPJ(1, "22.333.444/0001-81"), 0);
  EXPECT_TRUE(sefaz.Panel1->Visible());
  EXPECT_EQ(sefaz.XMLCadastro.Endereco, "AVENIDA PRESIDENTE VARGAS");
  EXPECT_EQ(sefaz.XMLCadastro.Numero, "");
}

// The invoicing action's check of its load list (the screen lists only load lists
// with items, which 2202 has not): a blocked customer refuses it.
TEST_F(ConsultaSefazTest, InvoicingRefusesALoadListWithABlockedCustomer) {
  TF_Faturamento &f = Tela();
  dialogs.OnModal("F_FaturamentoConsultaClienteSefaz", [](TForm &form) { form.Close(); });
  dialogs.Answer(mrOk, QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! O Romaneio (2202) possui Cliente(s) Bloqueado(s). "));
  bool seguiu = false;
  Application->Invoke(f.b_faturar, [&] {
    f.ConsultaClientesSefaz(2202);
    seguiu = true;
  });
  EXPECT_FALSE(seguiu);
  EXPECT_TRUE(dialogs.Texts().join("\n").contains("\r22002") || dialogs.Texts().join("\n").contains("\r22005"));
  // with the blocked customers gone, the one the registry did not know needs a supervisor
  db.Exec("update kovra_ven.pedido set sequencial_romaneio = null where sequencial_pedido in (22012, 22015)");
  dialogs.OnModal("F_FaturamentoConsultaClienteSefaz", [](TForm &form) { form.Close(); });
  dialogs.Answer(mrNo, QString::fromUtf8("Existem pedidos que não puderam ser consultados na Sefaz."));
  Application->Invoke(f.b_faturar, [&] { f.ConsultaClientesSefaz(2202); });
  EXPECT_FALSE(seguiu);
}

}  // namespace
