// The third-generation mapping screen: a supplier's NF-e 4.00, signed and authorised at the
// tax-authority stand-in, handed over as the browser hands it; the clerk gives the entry date and
// category, the grid maps itself from the category's memory (or from the entry-tax rules), and
// "&Importar" writes the invoice, its items, bills and the memory, closes it and confirms it.
#include "FiscalFixtures.h"
#include "FormReader.h"
#include "MapeamentoXmlFixture.h"
#include "NativoAutoridade.h"
#include "TelaFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Mapeamento.h"
#include "U_Datamodule_Library.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"

#include <Decimal.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <SupplierDocument.h>
#include <cxEdits.h>
#include <cxGrid.h>
#include <spdNFe.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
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
    return browser->CarregaMapeamentoCTe(1, QString::fromUtf8(f.readAll()), chave, "NFE");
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
    t.edt_Data->SetDate(entrada.isValid() ? entrada : CurrentDate());
    t.edt_CategoriaEntrada->SetText(categoria);
    Application->Invoke(&t, [&] { t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada); });
  }
  // The clerk picks, in the lookup that opens next, the row whose column holds the value.
  void Escolhe5(const QString &coluna, const QVariant &valor) {
    dialogs.OnModal("F_PesquisaGlobal5", [=](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
      if (p.Query->Locate(coluna, valor)) Clica(p.B_OK);
      else Clica(p.B_Cancela);
    });
  }
  void Escolhe(const QString &coluna, const QVariant &valor) {
    dialogs.OnModal("F_PesquisaGlobal", [=](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal &>(form);
      if (p.Query->Locate(coluna, valor)) Clica(p.B_OK);
      else Clica(p.B_Cancela);
    });
  }
  // The cost splits of the screen, all materials, as "material|account|object|value".
  static QStringList Divisoes(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    QStringList linhas;
    TRxMemoryData *d = t.RxMDistribuicaoCusto;
    d->SetFiltered(false);
    for (d->First(); !d->Eof(); d->Next())
      linhas << QStringList{d->FieldByName("ProdutoPara")->AsString(), d->FieldByName("CodigoContaContabil")->AsString(),
                            d->FieldByName("CodigoObjetoCusto")->AsString(), d->FieldByName("Valor")->AsString()}
                    .join('|');
    return linhas;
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
    // the retained ST's format is offered and shown by its name
    TcxCustomEditProperties *formato =
        t.cxGrid1DBBandedTableView1->ColumnByFieldName("FORMATO_ICMS_ST_RETIDO")->Properties();
    EXPECT_EQ(formato->ListItems(),
              (QStringList{"", "ICMS Retido por ST", "ICMS/ST Apurado no Momento da Entrada no Estabelecimento"}));
    ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", "1002"));
    TField *campoFormato = t.RxMemoryData->FieldByName("FORMATO_ICMS_ST_RETIDO");
    t.RxMemoryData->Edit();
    campoFormato->SetAsFloat(2);
    EXPECT_EQ(formato->DisplayText(campoFormato), "ICMS/ST Apurado no Momento da Entrada no Estabelecimento");
    t.RxMemoryData->Cancel();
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

// The issuer's entity with a second, inactive supplier row of a lower code: the active row is
// the note's supplier (reading: active rows first, then the lowest code among them).
TEST_F(MapeamentoXml, AnEntityWithAnInactiveSupplierRowImportsToItsActiveOne) {
  db.Exec("insert into kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) "
          "select 99999, id_entidade, razao_social, cgc, uf, 'I' from kovra_mat.fornecedor where codigo_fornecedor = 100001");
  const QString chave = Autoriza("110001");
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "110001");
    dialogs.Answer(mrOk, "Dados Importados com sucesso");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Nota(chave, "codigo_fornecedor"), "100001");
}

// Rows of one material become one item: values and quantities summed; a row marked "Agrupar"
// gives its quantity instead of adding it.
TEST_F(MapeamentoXml, RowsOfOneMaterialMergeIntoOneItem) {
  struct Caso {
    const char *nNF, *agrupa, *item, *icms;
  };
  // summed, the second row's situations and rates are the item's; grouped, the first row keeps
  // them (ICMS 000 at 12 % on the rows' summed base and value)
  for (const Caso &c : {Caso{"110007", "False", "101|300.0000|1500.00|5.0000000", "060|0.0000|1000.00|0.00"},
                        Caso{"110008", "True", "101|100.0000|1500.00|15.0000000", "000|12.0000|1000.00|120.00"}}) {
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
      dialogs.Answer(mrOk, QString("Documento ") + c.nNF + " - Dados Importados com sucesso.");
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
      Clica(t.B_Grava);
    });
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(Itens(chave, "i.codigo_material, i.quantidade, i.valor_mercadoria, i.valor_unitario_item"), c.item);
    EXPECT_EQ(Itens(chave, "i.codigo_situacao_tributaria, i.aliquota_icms_nfe, i.base_calculo_icms, i.valor_icms_nfe"),
              c.icms);
    EXPECT_EQ(Nota(chave, "situacao"), "F");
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
    // the advance row is drawn blue, a bill of the clerk's in the window text colour
    t.RxMTitulos->Append();
    t.RxMTitulos->FieldByName("Valor")->SetAsFloat(1);
    t.RxMTitulos->Post();
    QStringList cores;
    auto daTela = t.gridTitulos->OnDrawColumnCell;
    t.gridTitulos->OnDrawColumnCell = [&](TComponent *s, const TRect &r, int c, TColumn *col, TGridDrawState e) {
      daTela(s, r, c, col, e);
      cores << t.RxMTitulos->FieldByName("Adiantamento")->AsString() + ":" +
                   (t.gridTitulos->Canvas()->Font()->Color() == clBlue ? "azul" : "texto");
    };
    QImage imagem(200, 40, QImage::Format_RGB32);
    QPainter pintor(&imagem);
    for (int linha = 0; linha < 2; ++linha) t.gridTitulos->PaintCell(&pintor, QRect(0, linha * 20, 60, 20), linha, 1, false, false);
    t.gridTitulos->OnDrawColumnCell = daTela;
    EXPECT_EQ(cores, (QStringList{"1:azul", "0:texto"}));
    t.RxMTitulos->Last();
    t.RxMTitulos->Delete();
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

// A single advance of the supplier not paid yet pays nothing: refused naming it, the document's
// own bills stay.
TEST_F(MapeamentoXml, AnUnsettledAdvanceOfferedAloneIsRefused) {
  db.Exec("insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, codigo_empresa, origem, "
          "numero_titulo, valor, valor_pago, data_emissao, data_vencimento) values (110945, 100001, 1, 'A', "
          "'ADT-110945', 500.00, 0, current_date - 10, current_date - 5)");
  const QString chave = Autoriza("110018");
  dialogs.Answer(mrYes, "Foi localizado um título de adiantamento lançado para esse fornecedor");
  dialogs.Answer(mrOk, "O adiantamento não está liquidado! Efetue a liquidação deste título (ADT-110945)");
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    EXPECT_EQ(Coluna(t.RxMTitulos, "Adiantamento"), (QStringList{"0", "0"}));
    EXPECT_EQ(Coluna(t.RxMTitulos, "Valor"), (QStringList{"750", "750"}));
    t.Close();
  });
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(falhas, QStringList());
}

// The checks before the transaction write nothing; a refusal inside rolls everything back and
// is said once, by its own box.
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
    t.edt_Data->SetDate(CurrentDate().addDays(1));
    importa("Operação não realizada! Data Entrada não pode ser superior a data atual.");
    t.edt_Data->SetDate(CurrentDate());
    importa("Operação não realizada! Categoria de Entrada deve ser informada.");
    EXPECT_EQ(falhas, QStringList());
    // an unknown category is refused and leaves the grid empty
    t.edt_CategoriaEntrada->SetText("999999");
    Application->Invoke(&t, [&] { t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada); });
    EXPECT_EQ(falhas, QStringList{"Categoria de entrada não cadastrada"});
    EXPECT_EQ(t.old_Categoria, 0);
    falhas.clear();
    Categoria(t, "110001");
    // a contract's installment due before the entry date
    t.contrato_despesa = 1;
    t.edtContrato->SetText("103001");
    t.edtDataVencimento->SetDate(CurrentDate().addDays(-1));
    importa("Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da parcela "
            "do título do contrato");
    EXPECT_EQ(dialogs.Calls().back().Request.Text,
              "Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da parcela "
              "do título do contrato");
    t.contrato_despesa = 0;
    t.edtContrato->SetText("");
    t.edtDataVencimento->Clear();
    // inside the transaction: an empty PARA value, then bills that miss the total by a cent
    t.RxMemoryData->First();
    t.RxMemoryData->Edit();
    t.RxMemoryData->FieldByName("CofinsPara")->Clear();
    t.RxMemoryData->Post();
    importa("Existe campo Para do Pis/Cofins que deve ser informado.");
    EXPECT_EQ(falhas, QStringList());  // the refusal said why: no second word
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
    EXPECT_EQ(falhas, QStringList());  // the refusal said why: no second word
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
  // reading: the routine's switches to compute are 1 and every note total, share and residue input 0: 1000 x 12 % = 120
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

// The automatic ICMS of imported items against hand-worked cents, at 18 %: a half cent goes to
// the even cent both ways, and still does on an item of thirteen digits, whose tax the binary
// product of base and rate would carry a cent past the half.
TEST_F(MapeamentoXml, TheAutomaticIcmsOfTheItemsIsTheExactProductRoundedToTheEvenCent) {
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = '01/2020'");
  db.Exec("update kovra_fis.parametro_imp_ent_icms set aliquota = 18 where id_parametro_imp_ent_icms = 110001");
  struct Caso {
    const char *nNF, *item1, *item2, *esperado;
  } casos[] = {
      // 100.25 x 18 % = 18.045 and 100.75 x 18 % = 18.135
      {"110021", "100.25", "100.75", "101|100.25|18.04,102|100.75|18.14"},
      // 9 999 999 999 488.25 x 18 % = 1 799 999 999 907.885
      {"110022", "9999999999488.25", "500.00", "101|9999999999488.25|1799999999907.88,102|500.00|90.00"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nNF);
    const TDecimal v1 = TDecimal::FromText(c.item1), v2 = TDecimal::FromText(c.item2), total = v1 + v2;
    const QString chave = Autoriza(c.nNF, [&](QString &tx2) {
      // item 1 is 100 000 kg, item 2 100 kg, both sold within the state; two bills, one per item
      const int segundo = tx2.indexOf("nItem_H02=2");
      QString a = tx2.left(segundo), b = tx2.mid(segundo);
      a.replace("CFOP_I08=6101", "CFOP_I08=5101")
          .replace("qCom_I10=200.0000", "qCom_I10=100000.0000")
          .replace("qTrib_I14=200.0000", "qTrib_I14=100000.0000")
          .replace("vUnCom_I10a=5.0000000000", "vUnCom_I10a=" + v1.Div(100000, 10).ToString(10))
          .replace("vUnTrib_I14a=5.0000000000", "vUnTrib_I14a=" + v1.Div(100000, 10).ToString(10))
          .replace("vProd_I11=1000.00", "vProd_I11=" + v1.ToString(2))
          .replace("vDup_Y10=750.00", "vDup_Y10=" + v1.ToString(2));
      b.replace("CFOP_I08=6102", "CFOP_I08=5102")
          .replace("vUnCom_I10a=5.0000000000", "vUnCom_I10a=" + v2.Div(100, 10).ToString(10))
          .replace("vUnTrib_I14a=5.0000000000", "vUnTrib_I14a=" + v2.Div(100, 10).ToString(10))
          .replace("vProd_I11=500.00", "vProd_I11=" + v2.ToString(2));
      a.replace(a.lastIndexOf("vDup_Y10=" + v1.ToString(2)), QString("vDup_Y10=" + v1.ToString(2)).size(),
                "vDup_Y10=" + v2.ToString(2));
      for (const char *campo : {"vProd_W07=", "vNF_W16=", "vOrig_Y04=", "vLiq_Y06="})
        a.replace(QString(campo) + "1500.00", campo + total.ToString(2));
      b.replace("VPAG_YA03=1500.00", "VPAG_YA03=" + total.ToString(2));
      tx2 = a + b;
    });
    Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
      Categoria(t, "100001");
      ASSERT_TRUE(t.vImpostoEntradaAutomatico);
      dialogs.Answer(mrOk, "Dados Importados com sucesso");
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
      Clica(t.B_Grava);
    });
    EXPECT_EQ(falhas, QStringList());
    falhas.clear();
    EXPECT_EQ(Itens(chave, "i.codigo_material, i.base_calculo_icms, i.valor_icms_nfe"), c.esperado);
  }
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

// The link boxes refuse with their warnings and add nothing: an issuer without a customer record,
// a report without items, a contract without supplier, an installment without contract, an
// installment due before the entry.
TEST_F(MapeamentoXml, TheLinkBoxesRefuseWithTheirWarningsAndAddNothing) {
  db.Exec("insert into kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, data, "
          "codigo_cliente, codigo_empresa, operacao, nota_entrada) values (110932, 110932, current_date, 120005, 1, 'I', 0)");
  const QString chave = Autoriza("110013");
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "110001");
    EXPECT_TRUE(t.gbOrdemCompra->Visible());
    struct Caso {
      const char *aviso;
      std::function<void()> acao;
    };
    const double entidade = t.IdEntidade, fornecedor = t.codFornec;
    const Caso casos[] = {
        {"Cliente não encontrado! ",
         [&] {
           t.IdEntidade = 0;
           Clica(t.btnAdicionaBO);
           EXPECT_EQ(t.ClienteBOCodigo, 0);
           t.IdEntidade = entidade;
         }},
        {"Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ",
         [&] {
           Escolhe5("Número", 110932);
           Clica(t.btnAdicionaBO);
           EXPECT_EQ(t.ClienteBOCodigo, 120005);
         }},
        {"É necessário informar o fornecedor!",
         [&] {
           t.edtContrato->SetText("103001");
           t.codFornec = 0;
           Clica(t.btnContrato);
           EXPECT_EQ(t.edtContrato->Text(), "");
           t.codFornec = fornecedor;
         }},
        {"É necessário informar o contrato antes de pesquisar a parcela!", [&] { Clica(t.btnParcela); }},
        {"Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
         "contrato!",
         [&] {
           t.contrato_despesa = 1;
           t.edt_Data->SetDate(QDate(2026, 3, 5));
           t.edtDataVencimento->SetDate(QDate(2026, 3, 1));
           Application->Invoke(&t, [&] { t.edtDataVencimentoExit(t.edtDataVencimento); });
           t.contrato_despesa = 0;
         }},
    };
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.aviso);
      dialogs.Answer(mrOk, c.aviso);
      c.acao();
      EXPECT_EQ(dialogs.Pending(), 0);
    }
    EXPECT_EQ(t.RxMemoryBO->RecordCount(), 0);
    EXPECT_EQ(falhas, QStringList());
    t.Close();
  });
}

// Orders of the issuer linked to an NF-e: the memo follows the order table, a direct-application
// material gets its splits by the shares of the orders' requests (each part to the cent, halves
// to even, no remainder moved), the clerk's splits are checked, and the import writes the
// splits and the delivered order.
TEST_F(MapeamentoXml, LinkedOrdersProposeTheSplitsOfADirectMaterialAndAreDelivered) {
  db.Exec("update kovra_mat.material set aplicacao_direta = 1 where codigo_material = 101;"
          "insert into kovra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, "
          "tipo_empenho_financeiro) values ('110901', 'INSUMOS DA DESOSSA', 36003, 1, 1), "
          "('110902', 'INSUMOS DO ABATE', 36003, 1, 1), ('110903', 'INSUMOS DA EXPEDICAO', 36003, 1, 1);"
          "insert into kovra_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) values "
          "(110901, 1, '110901', 'INSUMOS DA DESOSSA');"
          "insert into kovra_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
          "codigo_fornecedor, data_emissao, previsao_entrega, valor_total, codigo_indice, enviada, aprovado, "
          "forma_pagamento) values (2026, 110911, 'OC-110911', 1, 100001, current_date - 10, current_date - 2, 1000, 1, "
          "1, 'S', '28 DIAS'), (2026, 110912, 'OC-110912', 1, 100001, current_date - 10, current_date - 2, 500, 1, 1, 'S', "
          "'A VISTA');"
          "insert into kovra_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
          "codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) values "
          "(110911, 2026, 110911, 101, 'KG', 60, 0, 5, 300, 1), (110912, 2026, 110911, 101, 'KG', 140, 0, 5, 700, 1), "
          "(110913, 2026, 110911, 101, 'KG', 1, 0, 0, 0, 1), (110914, 2026, 110912, 102, 'KG', 100, 0, 5, 500, 1);"
          "insert into kovra_mat.solicitacao_compra (id_solicitacao_compra, ano_processo, numero_processo, "
          "id_item_compra, codigo_material, tipo, codigo_almoxarifado, codigo_empenho) values "
          "(110911, 2026, 110911, 110911, 101, 2, 91001, '110901'), (110912, 2026, 110911, 110912, 101, 2, 91001, "
          "'110902'), (110913, 2026, 110911, 110913, 101, 2, 91001, '110902')");
  const QString chave = Autoriza("110014");
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "110001");
    for (const char *ordem : {"OC-110911", "OC-110912"}) {
      Escolhe("Documento", ordem);
      Clica(t.b_add_ordem);
    }
    EXPECT_EQ(t.Memo_OrdemCompra->Lines()->ToList(), (QStringList{"2026/110911", "2026/110912"}));
    EXPECT_EQ(Coluna(t.RxMemoryOrdemCompra, "PRAZO_PAGAMENTO"), (QStringList{"28 DIAS", "A VISTA"}));
    // the first order proposed the direct material's splits: 300 and 700 of its 1000.00
    EXPECT_EQ(Divisoes(t), (QStringList{"101|110901||300", "101|110902||700"}));
    t.RxMemoryOrdemCompra->Last();
    dialogs.Answer(mrYes, "Confirma exclusão do registro selecionado?");
    Clica(t.b_exclui_ordem);
    EXPECT_EQ(t.Memo_OrdemCompra->Lines()->ToList(), QStringList{"2026/110911"});

    // the shares by hand: value, discount, expenses, freight, IPI and retained ST each taken by
    // the share and rounded before adding
    struct Caso {
      const char *grupos;  // the three order items' values and requests' accounts
      double desconto, frete, ipi, st;
      QStringList divisoes;
    };
    const Caso casos[] = {
        {"300:110901,700:110902,0:110902", 10, 50, 0, 0, {"101|110901||312", "101|110902||728"}},
        {"750:110901,250:110902,0:110902", 10, 0, 40, 8, {"101|110901||778,5", "101|110902||259,5"}},
        {"1:110901,1:110902,1:110903", 0, 0, 0, 0, {"101|110901||333,33", "101|110902||333,33", "101|110903||333,33"}},
    };
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.grupos);
      ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoPara", "101"));
      int item = 110911;
      for (const QString &g : QString(c.grupos).split(',')) {
        db.Exec(QString("update kovra_mat.item_compra set valor_total = %1 where id_item_compra = %2;"
                        "update kovra_mat.solicitacao_compra set codigo_empenho = '%3' where id_item_compra = %2")
                    .arg(g.section(':', 0, 0))
                    .arg(item)
                    .arg(g.section(':', 1, 1)));
        ++item;
      }
      t.RxMDistribuicaoCusto->SetFiltered(false);
      t.RxMDistribuicaoCusto->EmptyTable();
      t.RxMemoryData->Edit();
      for (auto [campo, valor] : {std::pair{"DescontoItem", c.desconto}, {"ValorFrete", c.frete}, {"ValorIPI", c.ipi},
                                  {"VALOR_ICMS_ST_RETIDO", c.st}})
        t.RxMemoryData->FieldByName(campo)->SetAsFloat(valor);
      t.RxMemoryData->Post();
      t.PropoeDistribuicaoOrdemCompra("101");
      EXPECT_EQ(Divisoes(t), c.divisoes);
    }
    // a material with splits already gets no proposal
    t.PropoeDistribuicaoOrdemCompra("101");
    EXPECT_EQ(Divisoes(t).size(), 3);
    // the thirds leave a cent out: the import refuses them and writes nothing
    Clica(t.B_Grava);
    EXPECT_EQ(falhas, QStringList{"Erro ao importar nota 110014 -  - Valor da Distribuição Financeira 999.99 não confere "
                                  "com os itens da nota. Item:101 = 1000"});
    falhas.clear();
    EXPECT_EQ(Nota(chave, "count(*)"), "0");

    // the clerk's own split: an unknown account, a split without value, an unknown cost object
    t.RxMDistribuicaoCusto->SetFiltered(false);
    t.RxMDistribuicaoCusto->EmptyTable();
    ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoPara", "101"));
    t.MostraDistribuicao();
    EXPECT_TRUE(t.GBDistribuicao->Visible());
    Clica(t.BIncluirDistribuicao);
    ASSERT_EQ(Divisoes(t), QStringList{"101|||0"});
    const auto digita = [&](const char *campo, const QVariant &valor) {
      Application->Invoke(&t, [&] {
        if (t.RxMDistribuicaoCusto->State() == dsBrowse) t.RxMDistribuicaoCusto->Edit();
        t.RxMDistribuicaoCusto->FieldByName(campo)->SetValue(valor);
        t.RxMDistribuicaoCusto->Post();
      });
    };
    digita("CodigoContaContabil", 0);  // "0" looks nothing up
    dialogs.Answer(mrOk, "Conta Contábil não existe!");
    digita("CodigoContaContabil", 110999);
    digita("CodigoContaContabil", 110901);
    EXPECT_EQ(falhas, QStringList{"É necessário informar o Valor! "});
    EXPECT_EQ(t.RxMDistribuicaoCusto->FieldByName("ContaContabil")->AsString(), "INSUMOS DA DESOSSA");
    falhas.clear();
    digita("CodigoObjetoCusto", "1109");
    EXPECT_EQ(falhas, QStringList{"Objeto de Custo não existe!"});
    falhas.clear();
    t.RxMDistribuicaoCusto->Cancel();
    Clica(t.BExcluirDistribuicao);
    EXPECT_EQ(Divisoes(t), QStringList());

    // with no split at all the import proposes them for the whole invoice from the listed orders
    db.Exec("update kovra_mat.item_compra set valor_total = 300 where id_item_compra = 110911;"
            "update kovra_mat.item_compra set valor_total = 700 where id_item_compra = 110912;"
            "update kovra_mat.item_compra set valor_total = 0 where id_item_compra = 110913;"
            "update kovra_mat.solicitacao_compra set codigo_empenho = '110902' where id_item_compra = 110913");
    ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoPara", "101"));
    t.RxMemoryData->Edit();
    for (const char *campo : {"DescontoItem", "ValorFrete", "ValorIPI", "VALOR_ICMS_ST_RETIDO"})
      t.RxMemoryData->FieldByName(campo)->SetAsFloat(0);
    t.RxMemoryData->Post();
    t.SetBounds(0, 0, 1280, 760);
    Grab(&t, "mapeamento_v3_ordens_distribuicao");
    dialogs.Answer(mrOk, "Documento 110014 - ");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
    // the header sees the direct item's divergences of its own
    dialogs.Answer(mrYes, "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?");
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select string_agg(concat_ws('|', o.codigo_material, o.codigo_empenho, o.valor), ',' order by "
                      "o.codigo_empenho) from kovra_mat.objeto_custo_item_entrada o join kovra_mat.nota_entrada n on "
                      "n.sequencial_nota_entrada = o.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
            "101|110901|300.00,101|110902|700.00");
  EXPECT_EQ(Committed("select string_agg(e.ano_ordem_compra || '/' || e.numero_ordem_compra, ',') from "
                      "kovra_mat.ordem_compra_entregue e join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                      "e.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
            "2026/110911");
}

// Listed orders propose each row's warehouse and direct application: a direct order by its item
// ("A" applied, "E" stocked, its own warehouse), any other by the purchase request behind the
// item (type 2 applied); the material's own where the order says nothing. Over the whole grid
// (the orders' refresh) a warehouse of another company is not taken; a material typed in takes
// what it finds. The material's button also makes a row direct for a type-2 request in the
// supplier's listed orders.
TEST_F(MapeamentoXml, ListedOrdersProposeTheWarehouseAndDirectApplication) {
  db.Exec("update kovra_mat.material set codigo_almoxarifado = 91001 where codigo_material in (101, 102);"
          "insert into kovra_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) values "
          "(91671, 'ALMOXARIFADO DA DESOSSA', 1), (91672, 'ALMOXARIFADO DA EXPEDICAO', 1);"
          "insert into kovra_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
          "codigo_fornecedor, data_emissao, previsao_entrega, valor_total, codigo_indice, enviada, aprovado, "
          "ano_processo, numero_processo, direta) values (2026, 110921, 'OC-110921', 1, 100001, current_date - 10, "
          "current_date - 2, 1000, 1, 1, 'S', 2026, 110921, 0);"
          "insert into kovra_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
          "codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) values "
          "(110921, 2026, 110921, 101, 'KG', 200, 0, 5, 1000, 1);"
          "insert into kovra_mat.solicitacao_compra (id_solicitacao_compra, ano_processo, numero_processo, "
          "id_item_compra, codigo_material, tipo, codigo_almoxarifado) values "
          "(110921, 2026, 110921, 110921, 101, 2, 91671), (110922, 2026, 110921, null, 102, 2, null)");
  const QString chave = Autoriza("110020");
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "110001");
    const auto linha = [&](const char *material) {
      EXPECT_TRUE(t.RxMemoryData->Locate("ProdutoPara", material));
      return t.RxMemoryData->FieldByName("CodigoAlmoxarifado")->AsString() + "|" +
             t.RxMemoryData->FieldByName("AplicacaoDireta")->AsString();
    };
    EXPECT_EQ(linha("101"), "91001|0");
    // the order added: its request's warehouse, applied
    Escolhe("Documento", "OC-110921");
    Clica(t.b_add_ordem);
    EXPECT_EQ(linha("101"), "91671|1");

    struct Caso {
      const char *passo;
      int direta;
      const char *tipoItem, *almoxItem, *tipoSolicitacao, *almoxSolicitacao;
      bool todaGrade;
      const char *esperado;
    };
    const Caso casos[] = {
        {"request of stock", 0, "null", "null", "1", "null", true, "91001|0"},
        {"no request", 0, "null", "null", nullptr, nullptr, true, "91001|0"},
        {"direct order, applied", 1, "'A'", "91671", "1", "null", false, "91671|1"},
        {"direct order, stocked", 1, "'E'", "null", "2", "91671", false, "91001|0"},
        {"direct order, neither", 1, "null", "null", "2", "91671", false, "91001|0"},
        {"another company's, refreshed", 1, "'A'", "91002", "1", "null", true, "91672|1"},
        {"another company's, typed", 1, "'A'", "91002", "1", "null", false, "91002|1"},
    };
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.passo);
      db.Exec(QString("update kovra_mat.ordem_compra set direta = %1 where numero_ordem_compra = 110921;"
                      "update kovra_mat.item_compra set tipo_aplicacao = %2, codigo_almoxarifado = %3 where "
                      "id_item_compra = 110921;")
                  .arg(c.direta)
                  .arg(c.tipoItem, c.almoxItem) +
              (c.tipoSolicitacao ? QString("update kovra_mat.solicitacao_compra set id_item_compra = 110921, tipo = %1, "
                                           "codigo_almoxarifado = %2 where id_solicitacao_compra = 110921")
                                       .arg(c.tipoSolicitacao, c.almoxSolicitacao)
                                 : QString("update kovra_mat.solicitacao_compra set id_item_compra = null where "
                                           "id_solicitacao_compra = 110921")));
      ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoPara", "101"));
      t.RxMemoryData->Edit();
      t.RxMemoryData->FieldByName("CodigoAlmoxarifado")->SetAsFloat(91672);
      t.RxMemoryData->Post();
      if (c.todaGrade) {
        t.AtualizaItensMapeados();
      } else {
        // the clerk types the code again
        t.RxMemoryData->Edit();
        t.RxMemoryData->FieldByName("ProdutoPara")->SetAsString("");
        t.RxMemoryData->FieldByName("ProdutoPara")->SetAsString("101");
        if (t.RxMemoryData->State() != dsBrowse) t.RxMemoryData->Post();
      }
      EXPECT_EQ(linha("101"), c.esperado);
    }

    // the material's button: 102 is a stock material, but a type-2 request of the listed order's
    // process asks for it
    ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoPara", "102"));
    EXPECT_EQ(linha("102"), "91001|0");
    Escolhe5("Código Material", 102);
    auto *botao = static_cast<TcxButtonEditProperties *>(
        t.cxGrid1DBBandedTableView1->ColumnByFieldName("ProdutoPara")->Properties());
    Application->Invoke(&t, [&] { botao->OnButtonClick(nullptr, 0); });
    EXPECT_EQ(t.RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger(), 1);
    EXPECT_TRUE(t.GBDistribuicao->Visible());
    t.RxMemoryData->Cancel();
  });
  EXPECT_EQ(falhas, QStringList());
}

// A code typed into the "Código" cell refreshes every mapped row first: a material blocked
// meanwhile is named and cleared from its row, and under a category of returns only the
// products of the current occurrence report stay.
TEST_F(MapeamentoXml, TheRefreshClearsABlockedMaterialAndKeepsOnlyTheReportsProducts) {
  db.Exec("insert into kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, data, "
          "codigo_cliente, codigo_empresa, operacao, nota_entrada) values (110961, 110961, current_date, 120005, 1, "
          "'I', 0);"
          "insert into kovra_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, sequencial_pedido, "
          "id_boletim_ocorrencia_dev, sequencial_produto, quantidade) values (110961, 110961, 110961, 1, 1);"
          "update kovra_mat.categoria_nota_entrada set solicitar_boletim_ocorrencia = 1 where "
          "sequencial_categoria_entrada = 110001;"
          "insert into kovra_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) "
          "values (103, 'KG', 1, 1)");
  const QString chave = Autoriza("110022");
  Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "110001");
    const auto digita = [&](const QString &codigo) {
      TcxGridDBBandedTableView *g = t.cxGrid1DBBandedTableView1;
      int coluna = 0;
      for (TColumn *c : g->VisibleColumns()) {
        if (c->FieldName() == "ProdutoPara") break;
        ++coluna;
      }
      t.RxMemoryData->SortOnFields("id_item");
      g->UserEdited(0, coluna, codigo);
      if (t.RxMemoryData->State() != dsBrowse) t.RxMemoryData->Post();
    };
    const auto materiais = [&] { return Linhas(t, {"ProdutoPara", "DescricaoProdutoPara"}); };
    ASSERT_EQ(materiais(), (QStringList{"101|DIANTEIRO BOVINO", "102|TRASEIRO BOVINO"}));
    const QString picanha = RetornaCampo("KOVRA_MAT.MATERIAL", "DESCRICAO", "CODIGO_MATERIAL", "", 103).toString();

    struct Caso {
      const char *passo, *antes, *depois;
      bool boletim;
    };
    const Caso casos[] = {
        {"blocked meanwhile", "", "update kovra_mat.material set situacao = 'I' where codigo_material = 102", false},
        {"not in the report", "update kovra_mat.material set situacao = 'D' where codigo_material = 102", "", true},
    };
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.passo);
      if (*c.antes) db.Exec(c.antes);
      for (int item : {1, 2}) {
        ASSERT_TRUE(t.RxMemoryData->Locate("id_item", item));
        t.RxMemoryData->Edit();
        t.RxMemoryData->FieldByName("ProdutoPara")->SetAsString(QString::number(100 + item));
        if (t.RxMemoryData->State() != dsBrowse) t.RxMemoryData->Post();
      }
      if (*c.depois) db.Exec(c.depois);
      if (c.boletim) {
        Escolhe5("Número", 110961);
        Clica(t.btnAdicionaBO);
        ASSERT_EQ(Coluna(t.RxMemoryBO, "ID_BOLETIM_OCORRENCIA_DEV"), QStringList{"110961"});
      }
      ASSERT_EQ(materiais(), (QStringList{"101|DIANTEIRO BOVINO", "102|TRASEIRO BOVINO"}));
      // the clerk types 103 over the first row's code
      dialogs.Answer(mrOk, "Material não existe ou está bloqueado!");
      digita("103");
      EXPECT_EQ(dialogs.Calls().back().Request.Caption, "Material");
      EXPECT_EQ(materiais(), (QStringList{"103|" + picanha, "|"}));
    }
    t.Close();
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Nota(chave, "count(*)"), "0");
}

// A category that demands cattle orders, or occurrence reports: the import refuses without one,
// and writes the chosen ones with the invoice.
TEST_F(MapeamentoXml, CattleOrdersAndOccurrenceReportsAreTiedToTheInvoice) {
  db.Exec("update kovra_mat.categoria_nota_entrada set exige_ordem_compra_animais = 1 where "
          "sequencial_categoria_entrada = 110001;"
          "insert into kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, data, "
          "codigo_cliente, codigo_empresa, operacao, nota_entrada) values (110931, 110931, current_date, 120005, 1, "
          "'I', 0), (110933, 110933, current_date, 120005, 1, 'R', 0);"
          "insert into kovra_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, sequencial_pedido, "
          "id_boletim_ocorrencia_dev, quantidade) values (110931, 110931, 110931, 1), (110933, 110933, 110933, 1)");
  const QString gado = Autoriza("110015");
  Entrega(gado, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    Categoria(t, "110001");
    EXPECT_TRUE(t.gbOrdemCompraAnimais->Visible());
    EXPECT_FALSE(t.gbOrdemCompra->Visible());
    dialogs.Answer(mrOk, "Operação não realizada! Uma Ordem de Compra de Animais deve ser informada");
    Clica(t.B_Grava);
    Escolhe5("Número", 102501);
    Clica(t.btnAdicionaOcAnimais);
    EXPECT_EQ(Coluna(t.RxMemoryOcAnimais, "VALOR_TOTAL"), QStringList{"48500"});
    t.SetBounds(0, 0, 1280, 760);
    Grab(&t, "mapeamento_v3_ordem_compra_animais");
    // the header's closing reads its own list of the note's cattle orders, not open for an import
    for (int vez = 0; vez < 2; ++vez)
      dialogs.Answer(mrOk, "A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!");
    dialogs.Answer(mrOk, "Documento 110015 - Importado com inconsistências!");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select string_agg(g.id_ordem_compra_gado::text, ',') from kovra_mat.nota_entrada_ordem_compra_gado "
                      "g join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = g.sequencial_nota_entrada where "
                      "n.chave_acesso_nfe = '" + gado + "'"),
            "102501");

  // the reports: the clerk's financial rule goes with the invoice, but a return of an order paid
  // by card (the demo's card species 99001) is refunded whatever was chosen
  db.Exec("update kovra_mat.categoria_nota_entrada set exige_ordem_compra_animais = 0, solicitar_boletim_ocorrencia = 1 "
          "where sequencial_categoria_entrada = 110001;"
          "insert into kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, "
          "data_emissao, id_especie_cobranca, situacao) values (110935, 1, 120005, 1, current_date - 6, 99001, 'F');"
          "insert into kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, data, "
          "codigo_cliente, codigo_empresa, operacao, nota_entrada) values (110935, 110935, current_date, 120005, 1, "
          "'I', 0);"
          "insert into kovra_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, sequencial_pedido, "
          "id_boletim_ocorrencia_dev, quantidade) values (110935, 110935, 110935, 1)");
  struct Caso {
    const char *nNF;
    int boletim;
    const char *regra;
  };
  for (const Caso &c : {Caso{"110016", 110931, "C"}, Caso{"110019", 110935, "R"}}) {
    SCOPED_TRACE(c.nNF);
    const QString bo = Autoriza(c.nNF);
    Entrega(bo, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
      Categoria(t, "110001");
      EXPECT_TRUE(t.gbBoletimOcorrencia->Visible());
      // a report of a return already booked ('R') is not offered
      QStringList oferecidos;
      dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &form) {
        auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
        oferecidos = Coluna(p.Query, "Número");
        if (p.Query->Locate("Número", c.boletim)) Clica(p.B_OK);
      });
      Clica(t.btnAdicionaBO);
      EXPECT_FALSE(oferecidos.contains("110933"));
      EXPECT_EQ(Coluna(t.RxMemoryBO, "TIPO_DEVOLUCAO"), QStringList{"Integral"});
      // the rule's box shows from the configured start of the new return rule (the demo's)
      EXPECT_TRUE(t.GRB_RegraFinanceira->Visible());
      t.cxDB_RegraFinanceira->SetItemIndex(1);
      if (c.boletim == 110931) {
        t.SetBounds(0, 0, 1280, 760);
        Grab(&t, "mapeamento_v3_boletim_ocorrencia");
      }
      // (the header, left on the first return, tells the second's divergences as it closes it)
      if (c.boletim == 110935)
        dialogs.Answer(mrOk, "Não pode utilizar esta CFOP").Answer(mrOk, "Não pode utilizar esta CFOP");
      dialogs.Answer(mrOk, QString("Documento ") + c.nNF + " - Dados Importados com sucesso.");
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
      Clica(t.B_Grava);
    });
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(Committed(QString("select concat_ws('|', b.nota_entrada, b.sequencial_nota_entrada = "
                                "n.sequencial_nota_entrada, n.regra_financeira_devolucao, n.situacao) from "
                                "kovra_ven.boletim_ocorrencia_dev b, kovra_mat.nota_entrada n where "
                                "b.id_boletim_ocorrencia_dev = %1 and n.chave_acesso_nfe = '")
                            .arg(c.boletim) +
                        bo + "'"),
              QString("1|t|") + c.regra + "|F");
  }
}

// Several open advances of the supplier: the dialog adds the settled ones the invoice can take,
// each for at most its total, and refuses the rest.
TEST_F(MapeamentoXml, TheAdvanceDialogAddsWhatTheInvoiceCanTake) {
  db.Exec("insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, codigo_empresa, origem, "
          "numero_titulo, valor, valor_pago, data_emissao, data_vencimento, data_baixa, situacao_aprovacao) values "
          "(110941, 100001, 1, 'A', 'ADT-110941', 900.00, 900.00, current_date - 10, current_date - 5, current_date - 5, 'A'),"
          "(110942, 100001, 1, 'A', 'ADT-110942', 700.00, 700.00, current_date - 10, current_date - 5, current_date - 5, 'A'),"
          "(110943, 100001, 1, 'T', 'CTR-110943', 2000.00, 0, current_date - 10, current_date - 4, current_date - 4, NULL),"
          "(110944, 100001, 1, 'A', 'ADT-110944', 300.00, 0, current_date - 10, current_date - 3, NULL, NULL)");
  const QString chave = Autoriza("110017");
  const auto tela = [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    EXPECT_EQ(Coluna(t.RxMTitulos, "NumeroDuplicata"), QStringList{"CTR-110943"});
    EXPECT_EQ(Coluna(t.RxMTitulos, "Valor"), QStringList{"1500"});
    EXPECT_EQ(Coluna(t.RxMTitulos, "AdiantamentoDescricao"), QStringList{"Adiantamento"});
    // an advance row is not edited
    t.RxMTitulos->First();
    Application->Invoke(&t, [&] { t.RxMTitulos->Edit(); });
    EXPECT_EQ(t.RxMTitulos->State(), dsBrowse);
    t.Close();
  };
  dialogs.Answer(mrYes, "Foram localizados adiantamentos lançados para esse fornecedor");
  dialogs.OnModal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3", [&](TForm &f) {
    auto &d = static_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 &>(f);
    TDataSet *lista = d.DBGrid1->DataSource()->DataSet();
    const auto marca = [&](std::initializer_list<const char *> titulos) {
      d.DBGrid1->SelectedRows()->Clear();
      for (const char *n : titulos) {
        EXPECT_TRUE(lista->Locate("NUMERO_TITULO", n));
        d.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
      }
    };
    struct Caso {
      std::initializer_list<const char *> titulos;
      const char *aviso;
    };
    const Caso casos[] = {
        {{}, "ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"},
        {{"ADT-110941", "ADT-110942"},
         "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"},
        {{"ADT-110944"}, "O adiantamento não está liquidado! Efetue a liquidação deste título (ADT-110944) para poder "
                         "inclui-lo nos Vencimentos desta Nota!"},
    };
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.aviso);
      marca(c.titulos);
      dialogs.Answer(mrOk, c.aviso);
      Clica(d.b_Adiciona);
      EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->RxMTitulos->RecordCount(), 0);
    }
    EXPECT_FALSE(d.DBGrid1->ColumnByFieldName("OC")->Visible());
    // the contract title of 2000.00 on the note of 1500.00: one advance row of 1500.00, gone from the list
    marca({"CTR-110943"});
    Clica(d.b_Adiciona);
    EXPECT_FALSE(lista->Locate("NUMERO_TITULO", "CTR-110943"));
    EXPECT_EQ(lista->RecordCount(), 3);
    d.SetBounds(0, 0, 1100, 380);
    Grab(&d, "mapeamento_v3_adiantamentos");
    d.Close();
    // the screen's own modal loop starts once its loading (this dialog included) is done
    dialogs.OnModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
                    [&](TForm &f) { tela(static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &>(f)); });
  });
  const TSupplierDocument documento = Documento(chave);
  TEntregaMapeamento e;
  e.CodigoEmpresa = 1;
  e.UfEmpresa = "GO";
  e.nChaveAcesso = chave;
  e.nEspecie = "NFE";
  e.codigo_fornecedor = 100001;
  e.Documento = &documento;
  EntregaMapeamento(gmV3, e);
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(falhas, QStringList());
}

// The carrier's plan splits a CT-e's total each time the clerk confirms the category: the last
// instalment takes what the rounding left and the first of several is approved whatever the
// carrier's approval criterion, the carrier naming the bills; a category that is no freight
// one leaves the CT-e's own invoice and the bill buttons to the clerk.
TEST_F(MapeamentoXml, ACarriersPlanMakesTheCTeBills) {
  FornecedorDoCte();
  db.Exec("update kovra.config_kovra set utiliza_fechamento_fin_frete = 1;"
          "insert into kovra_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) values (110951, 'PLANO');"
          "insert into kovra_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
          "id_transp_parametros_regras, criterio_aprovacao_parcelas) values (110951, 71001, 'TRANSPORTES EMPORIO LTDA', "
          "110951, 'T')");
  struct Caso {
    const char *percentuais, *criterio;
    QStringList titulos;  // value|approved|days|carrier
  };
  struct Documento {
    const char *nCT, *total;
    std::vector<Caso> casos;
  };
  const QString tr = "TRANSPORTES EMPORIO LTDA";
  const Documento documentos[] = {
      {"5830",
       "100.00",
       {{"33.33,33.33,33.33", "T", {"33.33|1|10|" + tr, "33.33|0|20|" + tr, "33.34|0|30|" + tr}},
        {"33.33,33.33,33.33", "S", {"33.33|1|10|" + tr, "33.33|0|20|" + tr, "33.34|0|30|" + tr}},
        {"100", "T", {"100|0|10|" + tr}},
        {"0,50,50", "T", {"50|0|20|" + tr, "50|0|30|" + tr}}}},
      {"5831", "100.01", {{"30,30,40", "N", {"30|1|10|" + tr, "30|0|20|" + tr, "40.01|0|30|" + tr}}}},
  };
  const auto confirma = [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t, const QString &categoria) {
    Application->Invoke(&t, [&] {
      t.edt_CategoriaEntrada->SetText(categoria);
      t.edt_CategoriaEntrada->OnExit(t.edt_CategoriaEntrada);
    });
  };
  const auto titulos = [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
    const QDate emissao = QDate::fromString(t.DataEmissao, "dd/MM/yyyy");
    QStringList linhas;
    for (t.RxMTitulos->First(); !t.RxMTitulos->Eof(); t.RxMTitulos->Next())
      linhas << QStringList{t.RxMTitulos->FieldByName("Valor")->AsString().replace(',', '.'),
                            t.RxMTitulos->FieldByName("Aprovado")->AsString(),
                            QString::number(emissao.daysTo(t.RxMTitulos->FieldByName("DataVencimento")->AsDateTime().date())),
                            t.RxMTitulos->FieldByName("RazaoSocial")->AsString()}
                    .join('|');
    return linhas;
  };
  for (const Documento &d : documentos) {
    SCOPED_TRACE(d.total);
    QString chave;
    const QByteArray xml = Cte(d.nCT, d.total, chave);
    const TSupplierDocument documento = TSupplierDocument::Load(xml, chave, CriaComponenteNFe(1)->DocumentosFornecedores());
    TEntregaMapeamento e;
    e.CodigoEmpresa = 1;
    e.UfEmpresa = "GO";
    e.nChaveAcesso = chave;
    e.nEspecie = "CTE";
    e.Documento = &documento;
    dialogs.OnModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](TForm &f) {
      auto &t = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &>(f);
      t.edt_Data->SetDate(CurrentDate());
      for (const Caso &c : d.casos) {
        SCOPED_TRACE(std::string(c.percentuais) + " " + c.criterio);
        db.Exec(QString("delete from kovra_ven.transp_parametros_parcelas where id_transp_parametros_regras = 110951;"
                        "update kovra_ven.transportadora set criterio_aprovacao_parcelas = '%1' where "
                        "sequencial_transportadora = 110951")
                    .arg(c.criterio));
        int numero = 1;
        for (const QString &p : QString(c.percentuais).split(',')) {
          db.Exec(QString("insert into kovra_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, "
                          "id_transp_parametros_regras, numero, percentual, dias_vencimento) values (%1, 110951, %2, %3, %4)")
                      .arg(110950 + numero)
                      .arg(numero)
                      .arg(p)
                      .arg(numero * 10));
          ++numero;
        }
        confirma(t, "110002");
        EXPECT_EQ(titulos(t), c.titulos);
        EXPECT_FALSE(t.sbInserirTitulo->Enabled());
      }
      // a category that is no freight one: the CT-e's invoice, the buttons the clerk's again
      confirma(t, "110001");
      EXPECT_EQ(titulos(t), QStringList{"350|0|0|" + tr});
      EXPECT_TRUE(t.sbInserirTitulo->Enabled());
      t.B_Sair->Click();
    });
    EntregaMapeamento(gmV3, e);
    EXPECT_EQ(dialogs.Pending(), 0);
  }
}

// The freight rows of a freight category: on the category's account, or on the stock accounts of
// the related incoming note's items by their share; an outbound related document gives none.
TEST_F(MapeamentoXml, AFreightCategoryAddsItsCostRows) {
  db.Exec("update kovra_mat.material set codigo_familia = 1109, codigo_grupo = codigo_material - 100 where "
          "codigo_material in (101, 102);"
          "insert into kovra_mat.grupo_conta_contabil (codigo_empresa, codigo_familia, codigo_grupo, conta_estoque) values "
          "(1, 1109, 1, 121001), (1, 1109, 2, 121002);"
          "insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
          "codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, valor_total, situacao, origem, "
          "codigo_indice, importada) values (110961, 1, 110961, '1', 'NFe', 100001, 110001, current_date, current_date, "
          "1000, 'F', 'M', 1, 1);"
          "insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, quantidade, valor_total) values (110961, 110961, 101, 91001, 1, 300), "
          "(110962, 110961, 102, 91001, 1, 700);"
          "update kovra_mat.categoria_nota_entrada set objeto_custo_frete = 36001, empenho_frete = '110901' where "
          "sequencial_categoria_entrada = 110002");
  auto *t = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
  t->CodigoEmpresa = 1;
  t->RxMemoryData->Append();
  t->RxMemoryData->FieldByName("id_item")->SetAsInteger(1);
  t->RxMemoryData->FieldByName("ProdutoValorLiquido")->SetAsFloat(1000);
  t->RxMemoryData->Post();
  t->RxMemoryData->Edit();
  t->RxMemoryData->FieldByName("ProdutoPara")->SetAsString("25001");
  if (t->RxMemoryData->State() != dsBrowse) t->RxMemoryData->Post();
  struct Caso {
    int contaDoDocumento;
    const char *tipoDocumento;
    QStringList divisoes;
  };
  const Caso casos[] = {
      {1, "Entrada", {"25001|121001|36001|300", "25001|121002|36001|700"}},
      {1, "Saida", {}},
      {0, "Entrada", {"25001|110901|36001|1000"}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.tipoDocumento);
    db.Exec(QString("update kovra_mat.categoria_nota_entrada set obter_conta_doc_referenciado = %1 where "
                    "sequencial_categoria_entrada = 110002")
                .arg(c.contaDoDocumento));
    t->q_CategoriaEntrada->Close();
    t->q_CategoriaEntrada->ParamByName("CATEGORIA")->SetAsFloat(110002);
    t->q_CategoriaEntrada->Open();
    t->RxMDistribuicaoCusto->SetFiltered(false);
    t->RxMDistribuicaoCusto->EmptyTable();
    t->RxMemoryDocRelacionados->EmptyTable();
    t->RxMemoryDocRelacionados->Append();
    t->RxMemoryDocRelacionados->FieldByName("tipo_doc")->SetAsString(c.tipoDocumento);
    t->RxMemoryDocRelacionados->FieldByName("sequencial_nota")->SetAsFloat(110961);
    t->RxMemoryDocRelacionados->Post();
    t->DistribuiCustoFrete();
    EXPECT_EQ(Divisoes(*t), c.divisoes);
  }
  delete t;
}

// "&Imprimir Divergencias": the company's divergences of today, one line each under the title,
// the company and the column captions, with the footer of the user, the emission and the page.
TEST_F(MapeamentoXml, TheDivergenceReportListsTodaysDivergencesOfTheCompany) {
  db.Exec("insert into kovra_mat.divergencia_xml (id_divergencia_xml, codigo_empresa, chave_nfe, codigo_retorno_sefaz, "
          "data_importacao, usuario_importacao) values "
          "(110971, 1, '52240304252011000110550010001109711000012345', '101', current_date + time '09:30', 'FATURISTA'),"
          "(110972, 1, '52240304252011000110550010001109721000012342', '110', current_date + time '10:45', 'FATURISTA'),"
          "(110973, 2, '52240304252011000110550010001109731000012340', '110', current_date + time '11:00', 'FATURISTA'),"
          "(110974, 1, '52240304252011000110550010001109741000012348', '101', current_date - 1, 'FATURISTA')");
  auto *t = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
  t->CodigoEmpresa = 1;
  EXPECT_EQ(t->B_Novo->Caption(), "&Imprimir Divergencias");
  EXPECT_FALSE(t->B_Novo->Visible());
  QTemporaryDir pasta;
  const QString pdf = pasta.filePath("divergencias.pdf");
  QStringList chaves;
  dialogs.OnModal("F_Preview", [&](TForm &f) {
    for (t->Q_Divergencia->First(); !t->Q_Divergencia->Eof(); t->Q_Divergencia->Next())
      chaves << t->Q_Divergencia->FieldByName("CHAVE_NFE")->AsString().mid(25, 9);
    t->ppRDivergencia->WritePdf(pdf);
    f.Close();
  });
  Application->Invoke(t, [&] { t->B_NovoClick(t->B_Novo); });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(chaves, (QStringList{"000110971", "000110972"}));
  const QString texto = PdfTexto(pdf);
  EXPECT_EQ(Faltando(texto, {"RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA", "Empresa:",
                             "Data Importação", "Usuário", "Cód. Divergencia", "Descrição Divergencia", "Chave NFe",
                             "Cancelamento de NF-e homologado", "Uso Denegado", "Sistemas Corporativos - KOVRA",
                             "Emissão:", "Página 1 de 1"}),
            QStringList());
  std::vector<QRegularExpression> mascaras = MascarasDeData();
  mascaras.emplace_back("\\d\\d:\\d\\d");
  const QString golden = ComparaGolden(pdf, KOVRA_PRINT_GOLDEN_DIR, "mapeamento_divergencias", mascaras);
  EXPECT_TRUE(golden.isEmpty()) << golden.toStdString();
  GuardaParaVer(pdf, "mapeamento_divergencias");
  delete t;
}

// An NF-e whose XML bills nothing (no cobr) comes in closed without titles. Reopened, its
// titles are added on "Fin&anceiro": by its category's plan (a freight category, the supplier
// a carrier with a rule of instalments) they are made at once; without a plan the payables
// screen asks the clerk for the title, with what is left of the note. Closed again, the note
// keeps them. The titles as "value/days after the entry", by due date.
class MapeamentoSemCobranca : public MapeamentoXml {
protected:
  QString ImportaReabreEFecha(const QString &nNF, bool plano) {
    db.Exec("insert into kovra_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) values (1, 13001) "
            "on conflict (codigo_empresa) do update set sequencial_especie_default = 13001");
    if (plano)
      db.Exec("update kovra.config_kovra set utiliza_fechamento_fin_frete = 1;"
              "update kovra_mat.categoria_nota_entrada set frete = 1 where categoria = 110001;"
              "insert into kovra_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) values "
              "(133101, 'QUARENTA E SESSENTA');"
              "insert into kovra_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, "
              "id_transp_parametros_regras, numero, percentual, dias_vencimento) values (133101, 133101, 1, 40, 30), "
              "(133102, 133101, 2, 60, 60);"
              "insert into kovra_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
              "id_transp_parametros_regras, criterio_aprovacao_parcelas) select 133101, id_entidade, razao_social, "
              "133101, 'T' from kovra_mat.fornecedor where codigo_fornecedor = 100001");
    // a sale within the state (the supplier is of Goias) that bills nothing
    const QString chave = Autoriza(nNF, [](QString &tx2) {
      tx2.replace("CFOP_I08=6101", "CFOP_I08=5101").replace("CFOP_I08=6102", "CFOP_I08=5102");
      tx2.remove(QRegularExpression("INCLUIRCOBRANCA.*?SALVARCOBRANCA\\s*",
                                    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption));
    });
    bool perguntou = false;
    Entrega(chave, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) {
      EXPECT_EQ(t.RxMTitulos->RecordCount(), 0);
      Categoria(t, "110001");
      // the category's memory knows the supplier's interstate CFOPs only: the clerk types the
      // purchase within the state
      for (const char *de : {"1001", "1002"}) {
        ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", de));
        t.RxMemoryData->Edit();
        t.RxMemoryData->FieldByName("CfopPara")->SetAsString("1102");
        t.RxMemoryData->Post();
      }
      dialogs.Answer(mrOk, "Dados Importados com sucesso");
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [&](TForm &h) {
        auto &d = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(h);
        EXPECT_EQ(Nota(chave, "situacao"), "F");
        EXPECT_EQ(d.b_conferir_nota->Caption(), "&Reabrir Nota");
        Clica(d.b_conferir_nota);
        EXPECT_EQ(Nota(chave, "situacao"), "A");
        d.PageControl1->SetActivePage(d.tbsFinanceiro);
        d.PageControl1Change(d.PageControl1);
        if (!plano)
          dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
          perguntou = true;
          auto &p = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
          EXPECT_EQ(p.MainTable->FieldByName("VALOR")->AsFloat(), 1500);
          p.MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL")
              ->SetAsDateTime(QDateTime(CurrentDate().addDays(20), QTime()));
          p.DBDateEdit2Exit(p.DBDateEdit2);
          Clica(p.B_Grava);
        });
        Clica(d.btnAddTitulo);
        EXPECT_EQ(perguntou, !plano);
        Clica(d.b_conferir_nota);
        h.Close();
      });
      Clica(t.B_Grava);
    });
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(Nota(chave, "situacao"), "F");
    return Committed("select string_agg(t.valor || '/' || (t.data_vencimento::date - n.data_entrada::date), ',' "
                     "order by t.data_vencimento) from kovra_fin.titulo_pagar t join kovra_mat.nota_entrada n on "
                     "n.sequencial_nota_entrada = t.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'");
  }
};

TEST_F(MapeamentoSemCobranca, AnNFeWithoutBillingTakesItsTitlesFromTheCategorysPlan) {
  EXPECT_EQ(ImportaReabreEFecha("110031", true), "600.00/30,900.00/60");
}

TEST_F(MapeamentoSemCobranca, AnNFeWithoutBillingNorPlanAsksForItsTitle) {
  EXPECT_EQ(ImportaReabreEFecha("110032", false), "1500.00/20");
}

}  // namespace
