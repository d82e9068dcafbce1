// The third-generation mapping screen: a supplier's NF-e 4.00, signed and authorised at the
// tax-authority stand-in, handed over as the browser hands it; the clerk gives the entry date and
// category, the grid maps itself from the category's memory (or from the entry-tax rules), and
// "&Importar" writes the invoice, its items, bills and the memory, closes it and confirms it.
#include "FiscalFixtures.h"
#include "MapeamentoXmlFixture.h"
#include "NativoAutoridade.h"
#include "TelaFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Mapeamento.h"
#include "U_Datamodule_Library.h"
#include "U_Nota_Entrada_Novo.h"

#include <StdCtrls.h>
#include <SupplierDocument.h>
#include <cxEdits.h>
#include <cxGrid.h>
#include <spdNFe.h>

#include <QFile>
#include <QThread>

#include <atomic>
#include <thread>
#include <QRegularExpression>

namespace {

class MapeamentoXml : public MapeamentoXmlFixture {
protected:
  // A note of the demo supplier 100001 to company 1, signed and authorised; `muda` edits its TX2.
  QString Autoriza(const QString &nNF, const std::function<void(QString &)> &muda = {}) {
    std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(1);
    nfe->SetCNPJ("04252011000110");
    QString chave;
    QString tx2 = DemoNFeTx2Terceiro(nNF, "04252011000110", "11222333000181", chave);
    if (muda) muda(tx2);
    const QString enviado = nfe->EnviarNF("1", nfe->AssinarNota(nfe->ConverterLoteParaXml(tx2)));
    nfe->ConsultarRecibo(QRegularExpression("<nRec>(\\d+)</nRec>").match(enviado).captured(1));
    EXPECT_EQ(authority.NoteState(chave), "100");
    return chave;
  }
  TSupplierDocument Documento(const QString &chave) {
    QFile f(programa.filePath("xml/" + chave + "-nfe.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return browser->LeDocumentoMapeamento(1, QString::fromUtf8(f.readAll()), chave, "NFE");
  }
  // The browser's hand-over of an NF-e; the screen is driven by `tela` while it is shown.
  void Entrega(const QString &chave, const std::function<void(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &)> &tela) {
    const TSupplierDocument d = Documento(chave);
    TEntregaMapeamento e;
    e.CodigoEmpresa = 1;
    e.UfEmpresa = "GO";
    e.nChaveAcesso = chave;
    e.nEspecie = "NFE";
    e.codigo_fornecedor = FornecedorDoCnpj(d.Value("emit.CNPJ").Text());
    e.Documento = &d;
    dialogs.OnModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
                    [&](TForm &f) { tela(static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &>(f)); });
    EntregaMapeamento(gmV3, e);
  }
  static void Categoria(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t, const QString &categoria, QDate entrada = {}) {
    t.edt_Data->SetDate(entrada.isValid() ? entrada : QDate::currentDate());
    t.edt_CategoriaEntrada->SetText(categoria);
    Application->Invoke(&t, [&] { t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada); });
  }
  // The grid's rows as "DE>PARA" texts of one column pair, in document order.
  static QStringList Linhas(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t, const QStringList &campos) {
    QStringList linhas;
    TRxMemoryData *d = t.RxMemoryData;
    d->SortOnFields("id_item");
    for (d->First(); !d->Eof(); d->Next()) {
      QStringList v;
      for (const QString &c : campos) v << d->FieldByName(c)->AsString();
      linhas << v.join('|');
    }
    return linhas;
  }
};

TEST_F(MapeamentoXml, AnNFeMapsItselfFromTheCategoryMemoryAndImportsAClosedConfirmedInvoice) {
  const QString chave = Autoriza("110001");
  // the supplier's memory in the category: both products, their CFOP and situations
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    EXPECT_EQ(t.Caption(), "Importação de XML CTe 3.00 e NFe 4.00");
    EXPECT_EQ(t.L_Documento->Caption(), "110001");
    EXPECT_EQ(t.L_Remetente->Caption(), "AGROPECUARIA SERRA AZUL LTDA");
    EXPECT_TRUE(t.lbPreenchimento->Visible());
    EXPECT_EQ(t.RxMemoryData->RecordCount(), 0);
    // the document's two bills
    EXPECT_EQ(Coluna(t.RxMTitulos, "Valor"), (QStringList{"750", "750"}));
    Categoria(t, "110001");
    EXPECT_FALSE(t.lbPreenchimento->Visible());
    EXPECT_EQ(Linhas(t, {"ProdutoDe", "ProdutoPara", "DescricaoProdutoPara", "CfopDe", "CfopPara", "IcmsDe", "IcmsPara",
                         "IpiDe", "IpiPara", "CofinsDe", "CofinsPara", "QuantidadeConvertida", "CodigoAlmoxarifado"}),
              (QStringList{"1001|101|DIANTEIRO BOVINO|6101|2102|000|000|53|49|01|50|200|91001",
                           "1002|102|TRASEIRO BOVINO|6102|2102|060|060||49|01|50|100|91001"}));
    // the document's rates and values (manual mapping); PIS as written
    EXPECT_EQ(Linhas(t, {"AliquotaIcms", "BaseCalculoIcms", "ValorIcms", "AliquotaPis", "ValorPIS", "ProdutoValorLiquido"}),
              (QStringList{"12|1000|120|1,65|16,5|1000", "0|||1,65|8,25|500"}));
    t.SetBounds(0, 0, 1280, 760);
    Grab(&t, "mapeamento_v3_nfe_manual");
    dialogs.Answer(mrOk, "Dados Importados com sucesso");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Nota(chave, "nota_entrada, serie, especie, codigo_fornecedor, sequencial_categoria_entrada, valor_total, "
                        "total_produtos, importada, tipo_frete, length(arquivo_xml) > 5000"),
            "110001|1|NFe|100001|110001|1500.00|1500.00|1|C|t");
  EXPECT_EQ(Itens(chave, "i.codigo_material, i.quantidade, i.codigo_natureza_operacao, i.codigo_situacao_tributaria, "
                         "i.situacao_tributaria_ipi, i.situacao_tributaria_pis, i.valor_total, i.valor_icms_nfe, "
                         "i.valor_pis_nfe"),
            "101|200.0000|2102.0|000|49|50|1000.00|120.00|16.50,102|100.0000|2102.0|060|49|50|500.00|0.00|8.25");
  EXPECT_EQ(Committed("select string_agg(t.numero_titulo || ':' || t.valor, ',' order by t.numero_titulo) from "
                      "kovra_fin.titulo_pagar t join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                      "t.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
            "110001-1:750.00,110001-2:750.00");
  // closed, and confirmed once to the tax authority
  EXPECT_EQ(Nota(chave, "situacao"), "F");
  const auto confirmacoes = [&] {
    int n = 0;
    for (const FakeAuthorityRequest &r : authority.Requests())
      n += r.Service == "NFeRecepcaoEvento4" && r.Message.contains("210200") && r.Message.contains(chave.toUtf8());
    return n;
  };
  EXPECT_EQ(confirmacoes(), 1);
  EXPECT_EQ(Committed("select count(*) from kovra_nfe.historico_manifesto where codigo_evento = '1' and chave_acesso = '" +
                      chave + "'"),
            "1");
  // the same key again is refused before the screen, by the callers' check
  EXPECT_TRUE(NotaEntradaComChave(1, chave).has_value());
}

// Rows of one material become one item: values and quantities summed; a row marked "Agrupar"
// gives its quantity instead of adding it.
TEST_F(MapeamentoXml, RowsOfOneMaterialMergeIntoOneItem) {
  struct Caso {
    const char *nNF, *agrupa, *item;
  };
  for (const Caso &c : {Caso{"110007", "False", "101|300.0000|1500.00|5.0000000"},
                        Caso{"110008", "True", "101|100.0000|1500.00|15.0000000"}}) {
    SCOPED_TRACE(c.nNF);
    const QString chave = Autoriza(c.nNF);
    Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
      Categoria(t, "110001");
      // (the first import moved the supplier's memory of material 101 to product 1002)
      for (const char *produto : {"1001", "1002"}) {
        ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", produto));
        t.RxMemoryData->Edit();
        t.RxMemoryData->FieldByName("ProdutoPara")->SetAsString("101");
      }
      t.RxMemoryData->Edit();
      t.RxMemoryData->FieldByName("AgruparMaterial")->SetAsString(c.agrupa);
      t.RxMemoryData->Post();
      // a quantity that differs from the document's is a divergence the closing tells the clerk
      if (QString(c.agrupa) == "True")
        dialogs.Answer(mrOk, "Não pode utilizar esta CFOP").Answer(mrOk, "Não pode utilizar esta CFOP");
      dialogs.Answer(mrOk, QString("Documento ") + c.nNF + " - ");
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
      Clica(t.B_Grava);
    });
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(Itens(chave, "i.codigo_material, i.quantidade, i.valor_mercadoria, i.valor_unitario_item"), c.item);
  }
}

// The rebuilt base of a taxed IPI whose document base is 0: each part to the cent, freight and
// expenses in, the discount out; the IPI on it joins the item's total.
TEST_F(MapeamentoXml, ATaxedIpiWithoutBaseTakesTheRebuiltBase) {
  const QString chave = Autoriza("110009");
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "110001");
    ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", "1001"));
    t.RxMemoryData->Edit();
    for (auto [campo, valor] : {std::pair{"DescontoItem", 10.0}, {"DespesasAcessorias", 2.5}, {"ValorFrete", 5.0},
                                {"BaseCalculoIPI", 0.0}, {"AliquotaIPI", 10.0}})
      t.RxMemoryData->FieldByName(campo)->SetAsFloat(valor);
    t.RxMemoryData->FieldByName("IpiPara")->SetAsString("00");
    t.RxMemoryData->Post();
    dialogs.Answer(mrOk, "Documento 110009 - ");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Itens(chave, "i.codigo_material, i.base_calculo_ipi, i.valor_ipi_nfe, i.valor_mercadoria, i.valor_total, "
                         "i.valor_pis_nfe"),
            "101|997.50|99.75|990.00|1089.75|16.50,102|500.00|0.00|500.00|500.00|8.25");
}

// A settled advance of the supplier larger than the note becomes its one bill, for the note's
// total, and is linked to the invoice instead of a new bill.
TEST_F(MapeamentoXml, ASettledAdvanceLargerThanTheNoteBecomesItsOneBill) {
  db.Exec("insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, codigo_empresa, origem, "
          "numero_titulo, valor, valor_pago, data_emissao, data_vencimento, data_baixa) values (110901, 100001, 1, 'A', "
          "'ADT-110901', 2000.00, 2000.00, current_date - 10, current_date - 5, current_date - 5)");
  const QString chave = Autoriza("110010");
  dialogs.Answer(mrYes, "Foi localizado um título de adiantamento lançado para esse fornecedor");
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    EXPECT_EQ(Coluna(t.RxMTitulos, "Valor"), QStringList{"1500"});
    EXPECT_EQ(Coluna(t.RxMTitulos, "Adiantamento"), QStringList{"1"});
    Categoria(t, "110001");
    dialogs.Answer(mrOk, "Documento 110010 - ");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select string_agg(t.numero_titulo, ',') from kovra_fin.titulo_pagar t join "
                      "kovra_mat.nota_entrada n on n.sequencial_nota_entrada = t.sequencial_nota_entrada where "
                      "n.chave_acesso_nfe = '" + chave + "'"),
            "ADT-110901");
}

// The checks before the transaction write nothing; a refusal inside rolls everything back and
// names the invoice.
TEST_F(MapeamentoXml, EachRefusalStopsTheImportAndWritesNothing) {
  const QString chave = Autoriza("110002");
  const QString memoria = "select (select count(*) from kovra_mat.depara_natureza_operacao) || '|' || "
                          "(select count(*) from kovra_mat.material_fornecedor)";
  const QString antes = Committed(memoria);
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    const auto importa = [&](const QString &caixa) {
      dialogs.Answer(mrOk, caixa);
      Clica(t.B_Grava);
    };
    // the clerk empties the date the screen offered
    t.edt_Data->Clear();
    importa("Operação não realizada! Data Entrada deve ser informada");
    t.edt_Data->SetDate(QDate::currentDate().addDays(1));
    importa("Operação não realizada! Data Entrada não pode ser superior a data atual.");
    t.edt_Data->SetDate(QDate::currentDate());
    importa("Operação não realizada! Categoria de Entrada deve ser informada.");
    EXPECT_EQ(falhas, QStringList());
    // an unknown category is refused and leaves the grid empty
    t.edt_CategoriaEntrada->SetText("999999");
    Application->Invoke(&t, [&] { t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada); });
    EXPECT_EQ(falhas, QStringList{"Categoria de entrada não cadastrada"});
    EXPECT_EQ(t.old_Categoria, 0);
    falhas.clear();
    Categoria(t, "110001");
    // inside the transaction: an empty PARA value, then bills that miss the total by a cent
    t.RxMemoryData->First();
    t.RxMemoryData->Edit();
    t.RxMemoryData->FieldByName("CofinsPara")->Clear();
    t.RxMemoryData->Post();
    importa("Existe campo Para do Pis/Cofins que deve ser informado.");
    EXPECT_EQ(falhas, QStringList{"Erro ao importar nota 110002 - Operation aborted"});
    falhas.clear();
    t.RxMemoryData->First();
    t.RxMemoryData->Edit();
    t.RxMemoryData->FieldByName("CofinsPara")->SetAsString("50");
    t.RxMemoryData->Post();
    t.RxMTitulos->Last();
    t.RxMTitulos->Edit();
    t.RxMTitulos->FieldByName("Valor")->SetAsFloat(749.99);
    t.RxMTitulos->Post();
    importa("Valor dos Títulos não confere com os itens da nota.");
    EXPECT_EQ(falhas, QStringList{"Erro ao importar nota 110002 - Operation aborted"});
    falhas.clear();
    // a material that is not active empties the row's PARA code and name
    t.RxMemoryData->First();
    t.RxMemoryData->Edit();
    t.RxMemoryData->FieldByName("ProdutoPara")->SetAsString("999999");
    EXPECT_EQ(t.RxMemoryData->FieldByName("ProdutoPara")->AsString(), "");
    EXPECT_EQ(t.RxMemoryData->FieldByName("DescricaoProdutoPara")->AsString(), "");
    t.RxMemoryData->Cancel();
    // a returned shipment the supplier never received is refused
    t.RxMemoryData->First();
    t.RxMemoryData->Edit();
    dialogs.Answer(mrOk, "Nota Remessa inválido ou não localizada.");
    Application->Invoke(&t, [&] { t.RxMemoryData->FieldByName("NotaRemessa")->SetAsInteger(987654); });
    EXPECT_TRUE(t.RxMemoryData->FieldByName("NotaRemessa")->IsNull());
    t.RxMemoryData->Cancel();
    t.Close();
  });
  EXPECT_EQ(Nota(chave, "count(*)"), "0");
  EXPECT_EQ(Committed(memoria), antes);
}

// With automatic entry taxes from a start date, the rules give the PARA values; a missing
// rule stops the mapping naming the product and the category.
TEST_F(MapeamentoXml, AutomaticTaxesMapFromTheRulesAndAGapNamesTheMissingRule) {
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = '01/2020'");
  const auto dentroDoEstado = [](QString &tx2) {
    tx2.replace("CFOP_I08=6101", "CFOP_I08=5101").replace("CFOP_I08=6102", "CFOP_I08=5102");
  };
  const QString chave = Autoriza("110003", dentroDoEstado);
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "100001");
    EXPECT_TRUE(t.vImpostoEntradaAutomatico);
    EXPECT_TRUE(t.btnVisualizaRegrasImpostos->Visible());
    EXPECT_EQ(Linhas(t, {"ProdutoPara", "CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "CofinsPara", "AliquotaPis",
                         "id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"}),
              (QStringList{"101|1102|000|12|03|50|1,65|110001|110011|110021",
                           "102|1102|000|12|03|50|1,65|110001|110011|110021"}));
    // the rule columns are not worked by hand meanwhile
    EXPECT_TRUE(t.cxGrid1DBBandedTableView1->ColumnByFieldName("CfopPara")->ReadOnly());
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_RegrasImposto", [](TForm &v) { v.Close(); });
    Clica(t.btnVisualizaRegrasImpostos);
    t.SetBounds(0, 0, 1280, 760);
    Grab(&t, "mapeamento_v3_nfe_automatico");
    dialogs.Answer(mrOk, "Dados Importados com sucesso");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  // the ICMS the item routine computes on the net value, the rules' ids kept
  EXPECT_EQ(Itens(chave, "i.codigo_material, i.base_calculo_icms, i.valor_icms_nfe, i.liberado_valor_icms_nfe, "
                         "i.id_parametro_imp_ent_icms, i.id_parametro_imp_ent_piscofins"),
            "101|1000.00|120.00|0|110001|110021,102|500.00|60.00|0|110001|110021");

  // category 100002 has an ICMS rule but none for IPI
  const QString outra = Autoriza("110004", dentroDoEstado);
  Entrega(outra, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "100002");
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas[0].startsWith("Ocorreu um erro ao buscar as Regras de Impostos de IPI: \rNão foi encontrado uma "
                                     "Regra de impostos de IPI para entrada desse produto: \r Produto: 101 - CARNE "
                                     "BOVINA CONGELADA - DIANTEIRO\r Categoria: 100002 - COMPRA DE MERCADORIAS NF-E"))
        << falhas[0].toStdString();
    falhas.clear();
    t.Close();
  });
  EXPECT_EQ(Nota(outra, "count(*)"), "0");
}

// Two clerks import one key: the second waits for the first and is refused naming the key; a
// session killed in the middle of its import leaves nothing behind.
TEST_F(MapeamentoXml, TwoClerksImportingOneKeyGetOneInvoiceAndAKilledSessionLeavesNothing) {
  const QString chave = Autoriza("110005");
  const auto executa = [](PGconn *c, const QString &sql) { PQclear(PQexec(c, sql.toUtf8().constData())); };
  // the other clerk is writing the same key: it holds the key's lock until it commits
  PGconn *outro = db.ConnectAdmin();
  executa(outro, "begin; select pg_advisory_xact_lock(hashtext('nota_entrada:1:" + chave + "'));"
                 "insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
                 "especie, codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, valor_total, "
                 "situacao, origem, codigo_indice, importada, chave_acesso_nfe) values (110901, 1, 110005, '1', 'NFe', "
                 "100001, 110001, current_date, current_date, 1500, 'A', 'M', 1, 1, '" + chave + "')");
  std::thread confirma([&] {
    QThread::msleep(400);
    executa(outro, "commit");
  });
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "110001");
    Clica(t.B_Grava);
    EXPECT_EQ(falhas, QStringList{"Erro ao importar nota 110005 - Uma nota de entrada com a chave de acesso " + chave +
                                  " já existe cadastrada no sistema"});
    falhas.clear();
    t.Close();
  });
  confirma.join();
  PQfinish(outro);
  EXPECT_EQ(Nota(chave, "count(*)"), "1");

  // killed while it waits for a memory row another session holds: header and items go with it
  const QString segunda = Autoriza("110006");
  Entrega(segunda, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "110001");
    MataNaEspera("select 1 from kovra_mat.depara_natureza_operacao where id_depara_natureza_operacao = 110001 for update",
                 [&] { Clica(t.B_Grava); });
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas[0].startsWith("Erro ao importar nota 110006 - ")) << falhas[0].toStdString();
    falhas.clear();
    t.Close();
  });
  EXPECT_EQ(Nota(segunda, "count(*)"), "0");
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where nota_entrada = 110006"), "0");
}

// The tax groups of a document item: each reader takes the first group present and returns the
// situation, leaving what the group does not carry empty.
TEST_F(MapeamentoXml, TheTaxGroupReadersTakeTheFirstGroupPresent) {
  auto *t = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
  struct Caso {
    const char *imposto, *grupo;
    QString esperado;
  };
  const Caso casos[] = {
      {"<ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00></ICMS>",
       "icms", "000|12.00|100.00|12.00|||||"},
      {"<ICMS><ICMS20><orig>1</orig><CST>20</CST><pRedBC>10.00</pRedBC><vBC>90.00</vBC><pICMS>12.00</pICMS>"
       "<vICMS>10.80</vICMS></ICMS20></ICMS>",
       "icms", "120|12.00|90.00|10.80|10.00||||"},
      {"<ICMS><ICMS30><orig>0</orig><CST>30</CST><pRedBCST>5.00</pRedBCST><vBCST>50.00</vBCST><pICMSST>18.00</pICMSST>"
       "<vICMSST>9.00</vICMSST></ICMS30></ICMS>",
       "icms", "030|||||18.00|50.00|9.00|5.00"},
      {"<ICMS><ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>3.00</vICMSDeson></ICMS40></ICMS>", "icms",
       "040|||3.00|||||"},
      {"<ICMS><ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>2.50</pCredSN><vCredICMSSN>2.50</vCredICMSSN>"
       "</ICMSSN101></ICMS>",
       "icms", "101|2.50||2.50|||||"},
      {"<ICMS><ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>40.00</vBCSTRet><vICMSSTRet>6.00</vICMSSTRet>"
       "</ICMSSN500></ICMS>",
       "icms", "500||40.00||||6.00||"},
      {"<ICMS><ICMSST><orig>0</orig><CST>60</CST></ICMSST></ICMS>", "icms", "||||||||"},
      {"<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT><IPITrib><CST>50</CST><pIPI>5</pIPI></IPITrib></IPI>", "ipi",
       "53|||"},
      {"<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>5.00</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>",
       "ipi", "50|5.00|100.00|5.00"},
      {"<PIS><PISQtde><CST>03</CST><qBCProd>10</qBCProd><vAliqProd>0.1</vAliqProd><vPIS>1.00</vPIS></PISQtde></PIS>",
       "pis", "03|||1.00"},
      {"<COFINS><COFINSOutr><CST>99</CST><vBC>10.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>0.76</vCOFINS></COFINSOutr>"
       "</COFINS>",
       "cofins", "99|7.60|10.00|0.76"},
      {"<PIS><PISNT><CST>07</CST></PISNT></PIS>", "pis", "07|||"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.imposto);
    const TSupplierXML xml = TSupplierXML::Load(QByteArray("<det><imposto>") + c.imposto + "</imposto></det>");
    const TSupplierXMLNode det = xml.Root();
    const QString g = c.grupo;
    QStringList lido;
    if (g == "icms")
      lido = {t->retornaIcmsNFe(det), t->AliquotaICMS,   t->BaseICMS,   t->ValorICMS,      t->AliquotaICMSReducao,
              t->AliquotaICMSST,      t->BaseICMSST,     t->ValorICMSST, t->AliquotaICMSReducaoST};
    else if (g == "ipi")
      lido = {t->retornaIpi(det), t->AliquotaIPI, t->BaseIPI, t->ValorIPI};
    else if (g == "pis")
      lido = {t->retornaPis(det), t->AliquotaPIS, t->BasePIS, t->ValorPIS};
    else
      lido = {t->retornaCofins(det), t->AliquotaCOFINS, t->BaseCOFINS, t->ValorCOFINS};
    EXPECT_EQ(lido.join('|'), c.esperado);
  }
  delete t;
}

}  // namespace
