// The older mapping screens: a supplier's NF-e 3.10 (second generation) or 2.00 (first), made
// here from the tax authority's 4.00 note and signed again, handed over as the import dialog
// hands it. The second writes the open invoice in one transaction and opens its header, every
// refusal inside rolled back as "Importação não realizada!"; the first asks everything before
// its transaction and lets the database build the tax lines.
#include "C_PesquisaGlobal5.h"
#include "FiscalFixtures.h"
#include "FormReader.h"
#include "MapeamentoXmlFixture.h"
#include "NativoAutoridade.h"
#include "NotasDemo.h"
#include "XmlSignature.h"
#include "TelaFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_Nota_Entrada_DE_PARA_Produtos.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Mapeamento.h"
#include "U_Nota_Entrada_Novo.h"

#include "Certificate.h"
#include <StdCtrls.h>
#include <SupplierDocument.h>
#include <cxEdits.h>
#include <cxGrid.h>
#include <spdNFe.h>

#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>

namespace {

using TTela = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

class MapeamentoXmlAnteriores : public MapeamentoXmlFixture {
protected:
  // The demo supplier's note to company 1, authorised as 4.00, given back in layout 3.10, or
  // in 2.00 (its date of issue without the time).
  // `ajusta` edits the authorised note's text before it is given back.
  QString Documento(const QString &nNF, TGeracaoMapeamento g, QString &chave,
                    const std::function<void(QString &)> &ajusta = {}) {
    std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(1);
    nfe->SetCNPJ("04252011000110");
    const QString tx2 = DemoNFeTx2Terceiro(nNF, "04252011000110", "11222333000181", chave);
    const QString enviado = nfe->EnviarNF("1", nfe->AssinarNota(nfe->ConverterLoteParaXml(tx2)));
    nfe->ConsultarRecibo(QRegularExpression("<nRec>(\\d+)</nRec>").match(enviado).captured(1));
    QFile f(programa.filePath("xml/" + chave + "-nfe.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const TTestCertificates &certs = TTestCertificates::Shared();
    const auto certificado = TA1Certificate::Load(certs.a1, certs.password);
    QByteArray nfe400 = f.readAll();
    if (ajusta) {
      QString texto = QString::fromUtf8(nfe400);
      ajusta(texto);
      nfe400 = texto.toUtf8();
    }
    emissao = QDate::fromString(QRegularExpression("<dhEmi>(\\d{4}-\\d\\d-\\d\\d)").match(nfe400).captured(1), "yyyy-MM-dd");
    if (g == gmV2) return QString::fromUtf8(NotaNoLeiaute310(nfe400, *certificado));
    const QString v200 = QString::fromUtf8(nfe400)
                             .replace(QRegularExpression("(<infNFe[^>]*versao=)\"4.00\""), "\\1\"2.00\"")
                             .replace(QRegularExpression("<dhEmi>(\\d{4}-\\d\\d-\\d\\d)T[^<]*</dhEmi>"), "<dEmi>\\1</dEmi>");
    return QString::fromUtf8(SignXml(v200.toUtf8(), "infNFe", *certificado));
  }
  // The dialog's hand-over; `tela` drives the screen while it is shown.
  QString Entrega(const QString &nNF, const std::function<void(TTela &)> &tela, TGeracaoMapeamento g = gmV2,
                  const std::function<void(QString &)> &ajusta = {}) {
    QString chave;
    const QString xml = Documento(nNF, g, chave, ajusta);
    // read as the import dialog reads it (the browser's own tab takes 4.00 only)
    const TSupplierDocument d = TSupplierDocument::Load(xml.toUtf8(), chave, CriaComponenteNFe(1)->DocumentosFornecedores());
    EXPECT_EQ(d.Layout(), g == gmV2 ? "3.10" : "2.00");
    TEntregaMapeamento e;
    e.CodigoEmpresa = 1;
    e.UfEmpresa = "GO";
    e.nChaveAcesso = chave;
    e.nEspecie = "NFE";
    e.codigo_fornecedor = FornecedorDoCnpj(d.Value("emit.CNPJ").Text());
    e.Documento = &d;
    dialogs.OnModal(g == gmV2 ? "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo" : "F_Nota_Entrada_DE_PARA_Produtos",
                    [&](TForm &f) { tela(static_cast<TTela &>(f)); });
    EntregaMapeamento(g, e);
    return chave;
  }
  static void Categoria(TTela &t, const QString &categoria) {
    t.edt_Data->SetDate(CurrentDate());
    t.edt_CategoriaEntrada->SetText(categoria);
    Application->Invoke(&t, [&] { t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada); });
  }
  static void Muda(TTela &t, const char *produto, std::initializer_list<std::pair<const char *, QVariant>> campos) {
    ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", produto));
    t.RxMemoryData->Edit();
    for (const auto &[c, v] : campos) t.RxMemoryData->FieldByName(c)->SetValue(v);
    // (a material's change posts the row itself)
    if (t.RxMemoryData->State() != dsBrowse) t.RxMemoryData->Post();
  }
  // The save as the clerk presses it, the header it opens closed again.
  void Importa(TTela &t, const QString &nNF) {
    dialogs.Answer(mrOk, "Documento " + nNF + " - Dados Importados com sucesso.");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
    Clica(t.B_Grava);
  }

  // The demo CT-e given back in an older layout, its text edited by `ajusta`, signed again.
  QByteArray CteAnterior(const QString &nCT, const QString &versao, QString &chave,
                         const std::function<void(QString &)> &ajusta = {}) {
    QString xml = QString::fromUtf8(Cte(nCT, "350.00", chave));
    xml.replace(QRegularExpression("(<infCte[^>]*versao=)\"4.00\""), "\\1\"" + versao + "\"");
    if (ajusta) ajusta(xml);
    const TTestCertificates &testes = TTestCertificates::Shared();
    return SignXml(xml.toUtf8(), "infCte", *TA1Certificate::Load(testes.a1, testes.password));
  }
  // The CT-e's issuer a carrier too, paid by the rule 111001 (30/30/40 at 10, 20 and 30 days) or
  // by 111002 (100 % at 30 days).
  void TransportadoraComRegra() {
    db.Exec("update kovra.config_kovra set utiliza_fechamento_fin_frete = 1;"
            "insert into kovra_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) values "
            "(111001, '30/30/40'), (111002, 'A VISTA EM 30 DIAS');"
            "insert into kovra_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, "
            "numero, percentual, dias_vencimento) values (111001, 111001, 1, 30, 10), (111002, 111001, 2, 30, 20), "
            "(111003, 111001, 3, 40, 30), (111004, 111002, 1, 100, 30);"
            "insert into kovra_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
            "id_transp_parametros_regras, criterio_aprovacao_parcelas) values (111001, 71001, 'EMPORIO PAULISTA LTDA', "
            "111001, 'N')");
  }
  // The CT-e handed over as the import dialog hands it; `tela` drives the screen it opens.
  void EntregaCte(const QByteArray &xml, const QString &chave, TGeracaoMapeamento g, const std::function<void(TTela &)> &tela) {
    const TSupplierDocument d = TSupplierDocument::Load(xml, chave, CriaComponenteNFe(1)->DocumentosFornecedores());
    TEntregaMapeamento e;
    e.CodigoEmpresa = 1;
    e.nChaveAcesso = chave;
    e.nEspecie = "CTE";
    e.Documento = &d;
    dialogs.OnModal(g == gmV2 ? "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo" : "F_Nota_Entrada_DE_PARA_Produtos",
                    [&](TForm &f) { tela(static_cast<TTela &>(f)); });
    EntregaMapeamento(g, e);
  }

  // Every row of a carrier's CT-e mapped to one of the freight material 25001 (CFOP as given,
  // ICMS 090, IPI 49, PIS/COFINS 70), and saved as the generation saves.
  void MapeiaEGravaCte(TTela &t, TGeracaoMapeamento g, const QString &nCT, const char *cfop) {
    for (t.RxMemoryData->First(); !t.RxMemoryData->Eof(); t.RxMemoryData->Next())
      for (const auto &[f, v] : {std::pair{"ProdutoPara", "25001"}, {"CfopPara", cfop}, {"IcmsPara", "090"},
                                 {"IpiPara", "49"}, {"CofinsPara", "70"}}) {
        t.RxMemoryData->Edit();
        t.RxMemoryData->FieldByName(f)->SetAsString(v);
        if (t.RxMemoryData->State() != dsBrowse) t.RxMemoryData->Post();
      }
    if (g == gmV2) {
      Importa(t, nCT);
      return;
    }
    dialogs.Answer(mrOk, "Dados Importados com sucesso.");
    Clica(t.B_Grava);
  }

  // The demo CT-e of one component, its freight "FRETE PESO" of the whole 350.00, in the layout.
  QByteArray CteDoFrete(const QString &nCT, const QString &versao, QString &chave) {
    return CteAnterior(nCT, versao, chave, [](QString &xml) {
      xml.remove("<Comp><xNome>PEDAGIO</xNome><vComp>50.00</vComp></Comp>")
          .replace("<xNome>FRETE PESO</xNome><vComp>300.00</vComp>", "<xNome>FRETE PESO</xNome><vComp>350.00</vComp>");
    });
  }
  // The payable titles the save wrote for the invoice with the key: number, value, due date and
  // approval, by number.
  QString Titulos(const QString &chave) {
    return Committed("select string_agg(concat_ws('|', t.numero_titulo, t.valor, to_char(t.data_vencimento, "
                     "'DD/MM/YYYY'), coalesce(t.situacao_aprovacao, '-')), ',' order by t.numero_titulo) from "
                     "kovra_fin.titulo_pagar t join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                     "t.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'");
  }

  // The cost objects the save wrote for the invoice with the key: material, account, cost object, value.
  QString Custos(const QString &chave) {
    return Committed("select string_agg(concat_ws('|', o.codigo_material, o.codigo_empenho, o.codigo_objeto_custo, "
                     "o.valor), ',' order by o.codigo_empenho, o.codigo_objeto_custo) from "
                     "kovra_mat.objeto_custo_item_entrada o join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                     "o.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'");
  }

  QDate emissao;  // of the last document made
};

TEST_F(MapeamentoXmlAnteriores, AnNFe310IsMappedAndSavedAsAnOpenInvoiceWhoseHeaderOpens) {
  const QString chave = Entrega("111001", [&](TTela &t) {
    EXPECT_EQ(t.Caption(), "Importação de XML CTe 2.00 e NFe 3.10");
    EXPECT_EQ(t.L_Documento->Caption(), "111001");
    Categoria(t, "110001");
    EXPECT_EQ(t.RxMemoryData->RecordCount(), 2);
    // mapped by hand: PIS/COFINS 01 to 70 instead of the memory's 50
    Muda(t, "1001", {{"CofinsPara", "70"}});
    Muda(t, "1002", {{"CofinsPara", "70"}});
    t.SetBounds(0, 0, 1280, 760);
    Grab(&t, "mapeamento_v2_nfe");
    Importa(t, "111001");
  });
  EXPECT_EQ(falhas, QStringList());
  // open, not closed; the 44-digit key; the XML kept whatever its length
  EXPECT_EQ(Nota(chave, "nota_entrada, especie, situacao, codigo_fornecedor, valor_total, importada, "
                        "length(arquivo_xml) > 5000"),
            "111001|NFe|A|100001|1500.00|1|t");
  EXPECT_EQ(Itens(chave, "i.codigo_material, i.codigo_natureza_operacao, i.situacao_tributaria_ipi, "
                         "i.situacao_tributaria_pis, i.valor_total"),
            "101|2102.0|49|70|1000.00,102|2102.0|49|70|500.00");
  // the memory learned the clerk's situation
  EXPECT_EQ(Committed("select codigo_st_pis_cofins_para from kovra_mat.depara_st_pis_cofins where "
                      "sequencial_categoria_entrada = 110001 and codigo_st_pis_cofins_de = '01'"),
            "70");
}

// The bills against the document's total, both rounded to whole units with halves to even.
TEST_F(MapeamentoXmlAnteriores, TheBillsMatchTheTotalInWholeUnitsHalvesToEven) {
  struct Caso {
    const char *nNF, *titulos, *total;
    bool passa;
  };
  for (const Caso &c : {Caso{"111002", "100.40", "99.60", true}, Caso{"111003", "100.40", "101.60", false},
                        Caso{"111004", "100.50", "100.00", true}, Caso{"111005", "101.50", "101.00", false}}) {
    SCOPED_TRACE(c.nNF);
    const QString chave = Entrega(c.nNF, [&](TTela &t) {
      Categoria(t, "110001");
      t.ValorTotal = c.total;
      t.RxMTitulos->EmptyTable();
      t.RxMTitulos->Append();
      t.RxMTitulos->FieldByName("Fornecedor")->SetAsFloat(100001);
      t.RxMTitulos->FieldByName("Valor")->SetAsFloat(QString(c.titulos).toDouble());
      t.RxMTitulos->FieldByName("DataVencimento")->SetAsDateTime(QDateTime(CurrentDate().addDays(30), QTime()));
      t.RxMTitulos->Post();
      if (c.passa) {
        Importa(t, c.nNF);
        return;
      }
      dialogs.Answer(mrOk, " - Valor dos Títulos não confere com os itens da nota.");
      Clica(t.B_Grava);
      // the refusal said why: no second box of an abort
      EXPECT_EQ(falhas, QStringList());
      t.Close();
    });
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(Nota(chave, "count(*)"), c.passa ? "1" : "0");
  }
}

// An item's taxes as this generation books them: a taxed IPI without a document base takes the
// computed base (each part to the cent, halves to even) while VALOR_IPI keeps the document's
// value; PIS and COFINS are computed on the same base and stored as the column holds them.
TEST_F(MapeamentoXmlAnteriores, AnItemTakesTheComputedBaseForIpiPisAndCofins) {
  const QString chave = Entrega("111006", [&](TTela &t) {
    Categoria(t, "110001");
    Muda(t, "1001", {{"DescontoItem", 10.0}, {"DespesasAcessorias", 2.5}, {"ValorFrete", 5.0}, {"BaseCalculoIPI", 0.0},
                     {"AliquotaIPI", 10.0}, {"ValorIPI", 7.0}, {"IpiPara", "00"}, {"BaseCalculoPIS", 0.0},
                     {"BaseCalculoCofins", 0.0}, {"AliquotaPis", 1.65}, {"AliquotaCofins", 7.6}});
    Importa(t, "111006");
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Itens(chave, "i.codigo_material, i.base_calculo_ipi, i.valor_ipi_nfe, i.valor_ipi, i.credita_ipi, "
                         "i.base_calculo_pis, i.valor_pis_nfe, i.valor_cofins_nfe, i.valor_mercadoria")
                .section(',', 0, 0),
            "101|997.50|99.75|7.00|1|997.50|16.46|75.81|990.00");
}

// The four checks before the transaction show their box and write nothing; a refusal inside it
// is rolled back and raised as "Importação não realizada!".
TEST_F(MapeamentoXmlAnteriores, EachRefusalWritesNothing) {
  const QString chave = Entrega("111007", [&](TTela &t) {
    Categoria(t, "110001");
    struct Caso {
      std::function<void()> muda;
      const char *caixa;
    };
    const Caso casos[] = {
        {[&] { t.edt_Data->Clear(); }, " - Operação não realizada! Data Entrada deve ser informada"},
        {[&] { t.edt_Data->SetDate(CurrentDate().addDays(1)); },
         " - Operação não realizada! Data Entrada não pode ser superior a data atual."},
        {[&] {
           t.edt_Data->SetDate(CurrentDate());
           t.edt_DataEmi->SetDate(CurrentDate().addDays(1));
         },
         " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."},
    };
    for (const Caso &c : casos) {
      c.muda();
      dialogs.Answer(mrOk, c.caixa);
      Clica(t.B_Grava);
      EXPECT_EQ(falhas, QStringList()) << c.caixa;
    }
    t.edt_DataEmi->SetDate(CurrentDate());
    // a CFOP of the wrong direction for the supplier's 6101 is refused as it is typed
    dialogs.Answer(mrOk, "O CFOP informado 1102 está inválido para esta operação! Somente é permitido gravar CFOP de "
                         "Entrada para utilização Fora do Estado! Por favor, verifique!");
    ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", "1001"));
    t.RxMemoryData->Edit();
    EXPECT_THROW(t.RxMemoryData->FieldByName("CfopPara")->SetAsString("1102"), EAbort);
    t.RxMemoryData->Cancel();
    EXPECT_EQ(t.RxMemoryData->FieldByName("CfopPara")->AsString(), "2102");
    // situations the tables do not know are refused, and so is a material that does not exist:
    // each said with the note's number in front
    const struct {
      const char *campo, *valor, *texto;
    } desconhecidos[] = {{"IcmsPara", "999", " - ICMS inválido."},
                         {"IpiPara", "99", " - IPI inválido."},
                         {"CofinsPara", "99", " - PIS/Cofins inválido."}};
    for (const auto &d : desconhecidos) {
      dialogs.Answer(mrOk, d.texto);
      t.RxMemoryData->Edit();
      EXPECT_THROW(t.RxMemoryData->FieldByName(d.campo)->SetAsString(d.valor), EAbort) << d.campo;
      t.RxMemoryData->Cancel();
      EXPECT_EQ(dialogs.Calls().back().Request.Text, "111007" + QString::fromUtf8(d.texto));
    }
    dialogs.Answer(mrOk, " - Material não existe ou está bloqueado!");
    t.RxMemoryData->Edit();
    t.RxMemoryData->FieldByName("ProdutoPara")->SetAsString("999999");
    EXPECT_EQ(dialogs.Calls().back().Request.Text, "111007 - Material não existe ou está bloqueado!");
    EXPECT_EQ(t.RxMemoryData->FieldByName("ProdutoPara")->AsString(), "");
    t.RxMemoryData->Cancel();
    dialogs.Answer(mrOk, " - Fornecedor não existe!");
    t.RxMTitulos->Append();
    EXPECT_THROW(t.RxMTitulos->FieldByName("Fornecedor")->SetAsFloat(999999), EAbort);
    EXPECT_EQ(dialogs.Calls().back().Request.Text, "111007 - Fornecedor não existe!");
    EXPECT_EQ(dialogs.Calls().back().Request.Caption, "Títulos");
    t.RxMTitulos->Cancel();
    // inside the transaction: a PARA left empty, then the supplier made inactive meanwhile
    Muda(t, "1001", {{"IcmsPara", ""}});
    dialogs.Answer(mrOk, " - Existe campo Para do ICMS que deve ser informado.");
    Clica(t.B_Grava);
    Muda(t, "1001", {{"IcmsPara", "000"}});
    db.Exec("update kovra_ven.entidade set ativa = 0 where id_entidade = (select id_entidade from kovra_mat.fornecedor "
            "where codigo_fornecedor = 100001)");
    Clica(t.B_Grava);
    EXPECT_EQ(falhas, (QStringList{"Importação não realizada!\r\r - Atenção! Esse Fornecedor encontra-se inativado no "
                                   "Sistema. Verificar o Cadastro de Entidades!"}));
    falhas.clear();
    t.Close();
  });
  EXPECT_EQ(Nota(chave, "count(*)"), "0");
}

// A session killed while the save waits for a memory row another session holds: the one
// transaction goes with it, header, items and bills.
TEST_F(MapeamentoXmlAnteriores, ASessionKilledDuringTheSaveLeavesNothing) {
  const QString titulos = Committed("select count(*) from kovra_fin.titulo_pagar");
  const QString chave = Entrega("111008", [&](TTela &t) {
    Categoria(t, "110001");
    MataNaEspera("select 1 from kovra_mat.depara_natureza_operacao where id_depara_natureza_operacao = 110001 for update",
                 [&] { Clica(t.B_Grava); });
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas[0].startsWith("Importação não realizada!\r\r")) << falhas[0].toStdString();
    falhas.clear();
    t.Close();
  });
  EXPECT_EQ(Nota(chave, "count(*)"), "0");
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where nota_entrada = 111008"), "0");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar"), titulos);
}

// A carrier's CT-e: its bills from the carrier's rule, each parcel its share of the total to the
// cent (halves away from zero) and the last the remainder, the first of several approved, whatever
// approval criterion the carrier has; one parcel of 100 % is one bill, not approved.
TEST_F(MapeamentoXmlAnteriores, TheCarriersRuleSplitsTheFreightIntoParcels) {
  // the plant's own demo CT-e stands for the carrier's: its issuer becomes a supplier and a carrier
  FornecedorDoCte();
  TransportadoraComRegra();
  struct Caso {
    const char *nCT, *total;
    int regra;
    const char *parcelas;  // value:approved, in order
  };
  for (const Caso &c : {Caso{"111201", "1000.01", 111001, "300.00:1,300.00:0,400.01:0"},
                        Caso{"111202", "1000.15", 111001, "300.05:1,300.05:0,400.05:0"},
                        Caso{"111203", "1000.00", 111002, "1000.00:0"}}) {
    SCOPED_TRACE(c.nCT);
    db.Exec(QString("update kovra_ven.transportadora set id_transp_parametros_regras = %1 where "
                    "sequencial_transportadora = 111001").arg(c.regra));
    QString chave;
    const QByteArray xml = Cte(c.nCT, c.total, chave);
    QStringList parcelas;
    EntregaCte(xml, chave, gmV2, [&](TTela &t) {
      Categoria(t, "110002");
      for (t.RxMTitulos->First(); !t.RxMTitulos->Eof(); t.RxMTitulos->Next())
        parcelas << QString::number(t.RxMTitulos->FieldByName("Valor")->AsFloat(), 'f', 2) + ":" +
                        t.RxMTitulos->FieldByName("Aprovado")->AsString();
      if (QString(c.nCT) == "111201") {
        t.SetBounds(0, 0, 1280, 760);
        Grab(&t, "mapeamento_v2_cte_parcelas");
      }
      t.Close();
    });
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(parcelas.join(","), c.parcelas);
  }
}

// The first generation: an NF-e 2.00 (its date without the time, typed by the clerk), its
// purchase orders' items on "Itens Compra", the save without the header, the tax lines built.
TEST_F(MapeamentoXmlAnteriores, AnNFe200IsSavedByTheFirstGenerationWithTheOrdersItemsTab) {
  const QString chave = Entrega(
      "111101",
      [&](TTela &tela) {
        auto &t = static_cast<TF_Nota_Entrada_DE_PARA_Produtos &>(tela);
        EXPECT_EQ(t.Caption(), "Importação de XML");
        EXPECT_EQ(t.B_Grava->Caption(), "&Grava");
        // only dEmi: the date of issue is the clerk's to type
        EXPECT_TRUE(t.edt_DataEmi->Enabled());
        t.edt_DataEmi->SetDate(emissao);
        Categoria(t, "111001");
        t.Memo_OrdemCompra->Lines()->Add("2026/102501");
        t.AtualizaItensCompra();
        EXPECT_EQ(Coluna(t.qryItensCompra, "CODIGO_MATERIAL"), (QStringList{"102501", "102502"}));
        t.pgcItens->SetActivePage(t.tbsItensCompra);
        t.SetBounds(0, 0, 1280, 760);
        Grab(&t, "mapeamento_v1_itens_compra");
        t.pgcItens->SetActivePage(t.tbsItensNota);
        Grab(&t, "mapeamento_v1_nfe");
        dialogs.Answer(mrOk, "Dados Importados com sucesso.");
        Clica(t.B_Grava);
      },
      gmV1);
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Nota(chave, "nota_entrada, situacao, valor_total, length(arquivo_xml) > 5000"), "111101|A|1500.00|t");
  EXPECT_EQ(Committed("select count(*) > 0 from kovra_mat.ordem_compra_entregue e join kovra_mat.nota_entrada n on "
                      "n.sequencial_nota_entrada = e.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
            "t");
  // the tax lines come from the database's own routine over the items
  EXPECT_NE(Committed("select count(*) from kovra_mat.tributacao_entrada t join kovra_mat.nota_entrada n on "
                      "n.sequencial_nota_entrada = t.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
            "0");
}

// What the first generation does its own way, each a case: the bills against the items exactly
// (not the document's total), a credited IPI kept out of VALOR_IPI, a base still 0 at the end
// taking the value less the discount, two rows of one material summed with the first row's
// mapping and the last row's rates and freight, the whole-grid search for an empty PARA.
TEST_F(MapeamentoXmlAnteriores, TheFirstGenerationsOwnRules) {
  struct Caso {
    const char *nNF, *nome;
    std::function<void(TTela &)> muda;
    const char *caixa, *item;
  };
  const auto titulos = [](TTela &t, std::initializer_list<double> valores) {
    t.RxMTitulos->EmptyTable();
    for (double v : valores) {
      t.RxMTitulos->Append();
      t.RxMTitulos->FieldByName("Fornecedor")->SetAsFloat(100001);
      t.RxMTitulos->FieldByName("Valor")->SetAsFloat(v);
      t.RxMTitulos->FieldByName("DataVencimento")->SetAsDateTime(QDateTime(CurrentDate().addDays(30), QTime()));
      t.RxMTitulos->Post();
    }
  };
  // (the cases share one database: each import's memory maps the next one's rows)
  const Caso casos[] = {
      {"111102", "bills 900 + 600 against items of 1000.00 + 500.00",
       [&](TTela &t) { titulos(t, {900.0, 600.0}); }, nullptr, "101|1000.00,102|500.00"},
      {"111103", "bills 900 + 600 against items of 1000.01 + 500.00",
       [&](TTela &t) {
         Muda(t, "1001", {{"ProdutoValor", 1000.01}});
         titulos(t, {900.0, 600.0});
       },
       "Valor dos Títulos não confere com os itens da nota.", nullptr},
      {"111104", "a credited IPI and no bases",
       [&](TTela &t) {
         titulos(t, {});
         Muda(t, "1001", {{"IpiPara", "00"}, {"AliquotaIPI", 10.0}, {"ValorIPI", 7.0}, {"BaseCalculoIPI", 0.0},
                          {"BaseCalculoIcms", 0.0}, {"BaseCalculoIcmsST", 0.0},
                          {"BaseCalculoPIS", 0.0}, {"BaseCalculoCofins", 0.0}, {"DescontoItem", 10.0},
                          {"DespesasAcessorias", 2.5}, {"ValorFrete", 5.0}});
         Muda(t, "1002", {{"BaseCalculoIPI", 0.0}, {"DescontoItem", 10.0}});
       },
       nullptr, "101|0.00|7.00|997.50|997.50|997.50|997.50,102|0.00|0.00|490.00|500.00|500.00|490.00"},
      {"111106", "a row without CFOP after one without ICMS",
       [&](TTela &t) {
         Muda(t, "1001", {{"IcmsPara", ""}});
         Muda(t, "1002", {{"CfopPara", ""}});
       },
       "Existe campo Para do CFOP que deve ser informado.", nullptr},
      {"111105", "two rows of one material",
       [&](TTela &t) {
         titulos(t, {});
         Muda(t, "1001", {{"IpiPara", "49"}, {"ValorFrete", 1.0}});
         Muda(t, "1002", {{"ProdutoPara", "101"}});
         Muda(t, "1002", {{"CofinsPara", "70"}});
         Muda(t, "1002", {{"AliquotaPis", 1.65}, {"AliquotaCofins", 7.6}, {"AliquotaIcms", 7.0}, {"ValorFrete", 3.0}});
       },
       nullptr, "101|1500.00|300.0000|50|7.0000|3.00"},
  };
  const QString colunas[] = {"i.codigo_material, i.valor_mercadoria",
                             "",
                             "i.codigo_material, i.valor_ipi, i.valor_ipi_nfe, i.base_calculo_icms, i.base_calculo_pis, "
                             "i.base_calculo_cofins, i.base_calculo_ipi",
                             "",
                             "i.codigo_material, i.valor_mercadoria, i.quantidade_conversao, i.situacao_tributaria_pis, "
                             "i.icms, i.valor_frete"};
  int n = 0;
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    const QString chave = Entrega(
        c.nNF,
        [&](TTela &t) {
          t.edt_DataEmi->SetDate(emissao);
          Categoria(t, "111001");
          c.muda(t);
          dialogs.Answer(mrOk, c.caixa ? c.caixa : "Dados Importados com sucesso.");
          Clica(t.B_Grava);
          if (c.caixa) t.Close();
        },
        gmV1);
    EXPECT_EQ(falhas, QStringList());
    if (c.item) EXPECT_EQ(Itens(chave, colunas[n]), c.item);
    else EXPECT_EQ(Nota(chave, "count(*)"), "0");
    ++n;
  }
}

// The first generation's CFOP takes its operation's default IPI situation (the demo's 1102: 49).
TEST_F(MapeamentoXmlAnteriores, TheFirstGenerationsCfopBringsItsDefaultIpiSituation) {
  Entrega(
      "111107",
      [&](TTela &t) {
        Categoria(t, "111001");
        Muda(t, "1001", {{"IpiPara", "02"}});
        Muda(t, "1001", {{"CfopPara", "1102"}});
        EXPECT_EQ(t.RxMemoryData->FieldByName("IpiPara")->AsString(), "49");
        t.Close();
      },
      gmV1);
  EXPECT_EQ(falhas, QStringList());
}

// The older screens list the same open orders as the third: those of a branch of the issuer
// too, each with its pending value brought to the entry date.
TEST_F(MapeamentoXmlAnteriores, TheOrderLookupListsTheIssuersGroupOfSuppliers) {
  db.Exec("insert into kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, cgc_matriz, uf, situacao, "
          "natureza_estabelecimento) values (111390, 5, 'AGROPECUARIA SERRA AZUL FILIAL', '04.252.011/0002-00', "
          "'04.252.011/0001-10', 'GO', 'A', 1);"
          "insert into kovra_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
          "codigo_fornecedor, data_emissao, previsao_entrega, valor_total, codigo_indice, enviada, aprovado, direta) values "
          "(2026, 111390, 'OC-111390', 1, 111390, current_date - 3, current_date + 2, 500.00, 1, 1, 'S', 0);"
          "insert into kovra_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
          "codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) values "
          "(111390, 2026, 111390, 111301, 'KG', 100, 40, 5.00, 500.00, 1)");
  QStringList colunas;
  double pendente = 0;
  Entrega("111015", [&](TTela &t) {
    Categoria(t, "110001");
    dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &p) {
      TQuery *q = static_cast<TF_PesquisaGlobal5 &>(p).Query;
      for (int i = 0; i < q->FieldCount(); ++i) colunas << q->Fields(i)->FieldName();
      ASSERT_TRUE(q->Locate("Ordem Compra", "2026/111390"));
      pendente = q->FieldByName("Vr.Pendente")->AsFloat();
      static_cast<TF_PesquisaGlobal5 &>(p).B_OK->Click();
    });
    Clica(t.B_OrdemCompra);
    EXPECT_EQ(t.Memo_OrdemCompra->Lines()->ToList(), QStringList{"2026/111390"});
    t.Close();
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(colunas, (QStringList{"Ordem Compra", "Documento", "Data", "Processo Compra", "Previsão Entrega", "Atraso",
                                  "Valor", "Vr.Pendente", "Índice", "Valor Índice"}));
  EXPECT_EQ(pendente, 300);
}

// The first generation buys a material in the material's own unit: a document unit that the
// material converts brings its factor, not itself.
TEST_F(MapeamentoXmlAnteriores, TheFirstGenerationBuysInTheMaterialsOwnUnit) {
  db.Exec("insert into kovra_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) "
          "values (101, 'CX', 12, 0)");
  Entrega(
      "111113",
      [&](TTela &t) {
        Categoria(t, "111001");
        ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", "1001"));
        const auto v = [&](const char *c) { return t.RxMemoryData->FieldByName(c)->AsString(); };
        EXPECT_EQ(v("ProdutoPara") + "|" + v("UnidadeMedida") + "|" + v("UnidadeMaterial"), "101|CX|KG");
        EXPECT_EQ(t.RxMemoryData->FieldByName("FatorConversao")->AsFloat(), 12);
        EXPECT_EQ(t.RxMemoryData->FieldByName("QuantidadeConvertida")->AsFloat(),
                  12 * t.RxMemoryData->FieldByName("ProdutoQtde")->AsFloat());
        t.Close();
      },
      gmV1, [](QString &xml) { xml.replace(xml.indexOf("<uCom>KG</uCom>"), 15, "<uCom>CX</uCom>"); });
  EXPECT_EQ(falhas, QStringList());
}

// After the first generation's save each item costs by that generation's own rule: the goods
// before the item discount less the credited ICMS on them, 1000.00 − 100.00 over 200 kg = 4.5000,
// not the second generation's 990.00 − 99.00 = 4.4550 that the header's checks would post.
TEST_F(MapeamentoXmlAnteriores, TheFirstGenerationsSaveCostsItsItemsByItsOwnRule) {
  const QString chave = Entrega(
      "111108",
      [&](TTela &t) {
        t.edt_DataEmi->SetDate(emissao);
        Categoria(t, "111001");
        t.RxMTitulos->EmptyTable();
        Muda(t, "1001", {{"DescontoItem", 10.0}, {"IcmsPara", "000"}, {"AliquotaIcms", 10.0}, {"ReducaoIcms", 0.0},
                         {"IpiPara", "49"}, {"ValorIPI", 0.0}, {"CofinsPara", "70"}, {"ValorFrete", 0.0},
                         {"DespesasAcessorias", 0.0}});
        dialogs.Answer(mrOk, "Dados Importados com sucesso.");
        Clica(t.B_Grava);
      },
      gmV1);
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Itens(chave, "i.codigo_material, i.valor_mercadoria, i.credita_icms, round(i.valor_unitario, 4)").section(',', 0, 0),
            "101|990.00|1|4.5000");
}

// A direct-application item's cost follows the requests behind its material's items in the
// listed orders (OC-111301's 300.00 and 700.00: shares 0.3 and 0.7), each share of value,
// discount, expenses and freight to the cent, halves to even: on the screen when the order is
// chosen, and at the save when the clerk left the distribution empty.
TEST_F(MapeamentoXmlAnteriores, ADirectApplicationItemIsDistributedByItsOrdersRequests) {
  QStringList distribuicao;
  Entrega("111009", [&](TTela &t) {
    Categoria(t, "110001");
    Muda(t, "1001", {{"ProdutoPara", "111301"}});
    Muda(t, "1001", {{"DescontoItem", 10.0}, {"DespesasAcessorias", 2.5}, {"ValorFrete", 50.0}});
    dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &p) {
      auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
      ASSERT_TRUE(pesquisa.Query->Locate("Ordem Compra", "2026/111301"));
      pesquisa.B_OK->Click();
    });
    Clica(t.B_OrdemCompra);
    ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", "1001"));
    EXPECT_TRUE(t.GBDistribuicao->Visible());
    for (t.RxMDistribuicaoCusto->First(); !t.RxMDistribuicaoCusto->Eof(); t.RxMDistribuicaoCusto->Next())
      distribuicao << t.RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->AsString() + "|" +
                          t.RxMDistribuicaoCusto->FieldByName("CodigoObjetoCusto")->AsString() + "|" +
                          QString::number(t.RxMDistribuicaoCusto->FieldByName("Valor")->AsFloat(), 'f', 2);
    t.SetBounds(0, 0, 1280, 760);
    Grab(&t, "mapeamento_v2_distribuicao");
    t.Close();
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(distribuicao.join(","), "121001|36001|312.75,121002|36002|729.75");

  const QString chave = Entrega("111010", [&](TTela &t) {
    Categoria(t, "110001");
    Muda(t, "1001", {{"ProdutoPara", "111301"}});
    t.Memo_OrdemCompra->Lines()->Add("2026/111301");
    Importa(t, "111010");
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Custos(chave), "111301|121001|36001|300.00,111301|121002|36002|700.00");
}

// The orders the supplier names on the items (xPed) reach the memo once the category is given,
// after the clerk's own, each once, those of no order left out; the save delivers them.
TEST_F(MapeamentoXmlAnteriores, TheSuppliersOrdersOfTheItemsReachTheMemo) {
  QStringList memo, doSeletor;
  const QString chave = Entrega(
      "111012",
      [&](TTela &t) {
        EXPECT_TRUE(t.Memo_OrdemCompra->Lines()->Text().trimmed().isEmpty());
        t.Memo_OrdemCompra->Lines()->Add("2026/111303");
        Categoria(t, "110001");
        memo = t.OrdensDoMemo();
        for (t.RxMemoryOrdemCompra->First(); !t.RxMemoryOrdemCompra->Eof(); t.RxMemoryOrdemCompra->Next())
          doSeletor << t.RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->AsString();
        Importa(t, "111012");
      },
      gmV2,
      [](QString &xml) {
        // each item names its order: the first in place of the one it names
        const QRegularExpression pedido("<xPed>[^<]*</xPed>");
        int inicio = 0;
        for (const QString &numero : {"2026/111301", "2026/999999"}) {
          const int fim = xml.indexOf("</prod>", inicio);
          ASSERT_GE(fim, 0);
          const QString novo = "<xPed>" + numero + "</xPed>";
          const QRegularExpressionMatch m = pedido.match(xml, inicio);
          if (m.hasMatch() && m.capturedStart() < fim) xml.replace(m.capturedStart(), m.capturedLength(), novo);
          else xml.insert(fim, novo);
          inicio = xml.indexOf("</prod>", inicio) + 7;
        }
      });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(doSeletor, (QStringList{"2026/111301", "2026/999999"}));
  EXPECT_EQ(memo, (QStringList{"2026/111303", "2026/111301"}));
  EXPECT_EQ(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaNumeroOrdem("2026/111301"), "OC-111301");
  EXPECT_EQ(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaNumeroOrdem("2026/999999"), "");
  EXPECT_EQ(Committed("select string_agg(e.ano_ordem_compra || '/' || e.numero_ordem_compra, ',' order by "
                      "e.numero_ordem_compra) from kovra_mat.ordem_compra_entregue e join kovra_mat.nota_entrada n on "
                      "n.sequencial_nota_entrada = e.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
            "2026/111301,2026/111303");
}

// F3 in the grid of an NF-e opens the focused column's lookup (the first generation's CFOP lookup by
// the states alone): the material's lists the materials of
// the memo's orders first, each with its order. The distribution's account lookup lists the
// accounts the material's group allows, the cost-object lookup those of the clerk that the
// split's account names. F3 in a CT-e's grid opens nothing.
TEST_F(MapeamentoXmlAnteriores, TheGridsF3AndTheDistributionsLookups) {
  db.Exec("insert into kovra_mat.grupo (codigo_grupo, nome, codigo_familia, codigo_empenho) values "
          "(111601, 'LUBRIFICANTES', 111, '121001');"
          "update kovra_mat.material set codigo_familia = 111, codigo_grupo = 111601 where codigo_material = 111301");
  const auto f3 = [](TTela &t, const char *coluna) {
    TcxGridDBBandedTableView *grade = t.cxGrid1DBBandedTableView1;
    for (int i = 0; !grade->SelectedField() || grade->SelectedField()->FieldName() != coluna; ++i) {
      ASSERT_LT(i, 100) << coluna;
      grade->SetSelectedIndex(i);
    }
    int tecla = VK_F3;
    Application->Invoke(grade, [&] { grade->OnKeyDown(grade, tecla, {}); });
  };
  // the lookup's first rows (its first columns), then the row of `escolhe` chosen, or none
  const auto lista = [&](QStringList &linhas, int quantas, const QVariant &escolhe) {
    dialogs.OnModal("F_PesquisaGlobal5", [&, quantas, escolhe](TForm &p) {
      auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
      TDataSet *q = pesquisa.Query;
      for (q->First(); !q->Eof() && linhas.size() < quantas; q->Next())
        linhas << q->Fields(0)->AsString() + "|" + q->Fields(1)->AsString();
      if (escolhe.isNull()) {
        pesquisa.Close();
        return;
      }
      ASSERT_TRUE(q->Locate(q->Fields(0)->FieldName(), escolhe));
      pesquisa.B_OK->Click();
    });
  };
  QStringList materiais, cfops, contas, objetos;
  Entrega("111011", [&](TTela &t) {
    Categoria(t, "110001");
    t.Memo_OrdemCompra->Lines()->Add("2026/111301");
    ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", "1001"));
    lista(cfops, 5, "2353");
    f3(t, "CfopPara");
    EXPECT_EQ(t.RxMemoryData->FieldByName("CfopPara")->AsString(), "2353");
    lista(materiais, 2, "111301");
    f3(t, "ProdutoPara");
    EXPECT_EQ(t.RxMemoryData->FieldByName("ProdutoPara")->AsString(), "111301");
    // the direct-application grease's split, its account and cost object from the lookups
    Clica(t.BIncluirDistribuicao);
    const auto botao = [&](const char *coluna) {
      auto *b = static_cast<TcxButtonEditProperties *>(t.gridDistribuicao->ColumnByFieldName(coluna)->Properties());
      Application->Invoke(t.gridDistribuicao, [&] { b->OnButtonClick(t.gridDistribuicao, 0); });
    };
    lista(contas, 10, "121001");
    botao("CodigoContaContabil");
    lista(objetos, 10, QVariant());
    botao("CodigoObjetoCusto");
    EXPECT_EQ(t.RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->AsString(), "121001");
    // an account or a cost object that does not exist is refused, the note and the distribution named
    t.RxMDistribuicaoCusto->FieldByName("Valor")->SetAsFloat(10);
    t.RxMDistribuicaoCusto->Post();
    for (auto [campo, valor, texto] : {std::tuple{"CodigoContaContabil", "999999", "111011 - Conta Contábil não existe!"},
                                       std::tuple{"CodigoObjetoCusto", "99999", "111011 - Objeto de Custo não existe!"}}) {
      dialogs.Answer(mrOk, texto);
      t.RxMDistribuicaoCusto->Edit();
      EXPECT_THROW(t.RxMDistribuicaoCusto->FieldByName(campo)->SetAsString(valor), EAbort) << campo;
      EXPECT_EQ(dialogs.Calls().back().Request.Text, QString::fromUtf8(texto));
      EXPECT_EQ(dialogs.Calls().back().Request.Caption, "Distribuição de Custo");
      t.RxMDistribuicaoCusto->Cancel();
    }
    EXPECT_EQ(t.RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->AsString(), "121001");
    t.Close();
  });
  EXPECT_EQ(falhas, QStringList());
  // (an interstate item's entry CFOPs)
  EXPECT_EQ(cfops, (QStringList{"2102|COMPRA PARA COMERCIALIZAÇÃO (FORA DO ESTADO)", "2353|FRETE DE ENTRADA"}));
  EXPECT_EQ(materiais, (QStringList{"111301|2026/111301", "101|"}));
  // (the grease's group names its own account; the clerk has both cost objects)
  EXPECT_EQ(contas, QStringList{"121001|COMBUSTÍVEIS E LUBRIFICANTES"});
  EXPECT_EQ(objetos, (QStringList{"36001|ABATE", "36002|DESOSSA"}));

  // the first generation's CFOP lookup goes by the states alone: the demo supplier is in GO like
  // the company, whatever the supplier's CFOP 6101 says
  cfops.clear();
  Entrega(
      "111112",
      [&](TTela &t) {
        Categoria(t, "111001");
        ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", "1001"));
        lista(cfops, 5, QVariant());
        f3(t, "CfopPara");
        t.Close();
      },
      gmV1);
  EXPECT_EQ(cfops, QStringList{"1102|COMPRA PARA COMERCIALIZAÇÃO"});

  FornecedorDoCte();
  QString chave;
  EntregaCte(CteAnterior("111233", "2.00", chave), chave, gmV2, [&](TTela &t) {
    Categoria(t, "110002");
    const qsizetype antes = dialogs.Unexpected().size();
    f3(t, "CfopPara");
    EXPECT_EQ(dialogs.Unexpected().size(), antes);
    t.Close();
  });
  EXPECT_EQ(falhas, QStringList());
}

// Both older screens keep the hidden "&Imprimir Divergencias": the company's divergences of today.
TEST_F(MapeamentoXmlAnteriores, TheOlderScreensPrintTodaysDivergencesOfTheCompany) {
  db.Exec("insert into kovra_mat.divergencia_xml (id_divergencia_xml, codigo_empresa, chave_nfe, codigo_retorno_sefaz, "
          "data_importacao, usuario_importacao) values "
          "(111971, 1, '52240304252011000110550010001119711000012345', '101', current_date, 'FATURISTA'),"
          "(111972, 2, '52240304252011000110550010001119721000012342', '110', current_date, 'FATURISTA'),"
          "(111973, 1, '52240304252011000110550010001119731000012340', '110', current_date - 1, 'FATURISTA')");
  for (TGeracaoMapeamento g : {gmV2, gmV1}) {
    SCOPED_TRACE(int(g));
    std::unique_ptr<TTela> t(g == gmV2 ? CreateForm<TTela>(nullptr) : CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(nullptr));
    t->CodigoEmpresa = 1;
    EXPECT_FALSE(t->B_Novo->Visible());
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("divergencias.pdf");
    dialogs.OnModal("F_Preview", [&](TForm &f) {
      t->ppRDivergencia->WritePdf(pdf);
      f.Close();
    });
    Application->Invoke(t.get(), [&] { t->B_NovoClick(t->B_Novo); });
    EXPECT_EQ(falhas, QStringList());
    const QString texto = PdfTexto(pdf);
    EXPECT_EQ(Faltando(texto, {"RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA",
                               "52240304252011000110550010001119711000012345", "Cancelamento de NF-e homologado"}),
              QStringList());
    EXPECT_FALSE(texto.contains("0001119721") || texto.contains("0001119731"));
    if (g == gmV1) GuardaParaVer(pdf, "mapeamento_v1_divergencias");
  }
}

// The first generation writes a direct-application item's cost objects straight from the listed
// orders (value 1000.00, discount 10.00, expenses 2.50, freight 50.00, each share to the cent,
// halves to even): the requests' 0.3/0.7 of OC-111301, the direct OC-111302's own cost rows
// 0.4/0.6, nothing from an order without the material, and the closing box all the same.
TEST_F(MapeamentoXmlAnteriores, TheFirstGenerationWritesADirectItemsCostObjectsFromItsOrders) {
  struct Caso {
    const char *nNF, *ordem, *custos;
  };
  for (const Caso &c : {Caso{"111109", "2026/111301", "111301|121001|36001|312.75,111301|121002|36002|729.75"},
                        Caso{"111110", "2026/111302", "111301|121001|36001|417.00,111301|121002|36002|625.50"},
                        Caso{"111111", "2026/102501", ""}}) {
    SCOPED_TRACE(c.ordem);
    const QString chave = Entrega(
        c.nNF,
        [&](TTela &t) {
          t.edt_DataEmi->SetDate(emissao);
          Categoria(t, "111001");
          t.RxMTitulos->EmptyTable();
          Muda(t, "1001", {{"ProdutoPara", "111301"}});
          Muda(t, "1001", {{"DescontoItem", 10.0}, {"DespesasAcessorias", 2.5}, {"ValorFrete", 50.0}});
          t.Memo_OrdemCompra->Lines()->Add(c.ordem);
          dialogs.Answer(mrOk, "Dados Importados com sucesso.");
          dialogs.Answer(mrOk, "No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota "
                               "de entrada deverá ser informado a distribuição de custos do item.");
          // without cost objects the header warns as the item's cost is recomputed
          if (!*c.custos) dialogs.Answer(mrOk, "O total do rateio custo ( 0,00 ) não confere com o \r\nvalor da nota ( 1.042,50 ) !");
          Clica(t.B_Grava);
        },
        gmV1);
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(Nota(chave, "count(*)"), "1");
    EXPECT_EQ(Custos(chave), c.custos);
  }
}

// A carrier's CT-e of the older layouts names its notes among its normal documents (2.00) or
// under the sender (1.04), where the other layout's are not read. Each screen lists them; the
// save keeps the keys, links the producer note it knows (the demo's 111501 of 01/12/2026,
// 1,000.00) and keeps number, series and date of the paper note it does not know. (No schema of
// these layouts is kept: their documents are read without one.)
TEST_F(MapeamentoXmlAnteriores, TheOlderCtesRelatedNotesWithTheProducerNote) {
  FornecedorDoCte();
  const QString notas =
      "<infNF><mod>04</mod><serie>1</serie><nDoc>111501</nDoc><dEmi>2026-12-01</dEmi><vBC>0.00</vBC><vICMS>0.00</vICMS>"
      "<vBCST>0.00</vBCST><vST>0.00</vST><vProd>1000.00</vProd><vNF>1000.00</vNF><nCFOP>5101</nCFOP></infNF>"
      "<infNF><mod>01</mod><serie>2</serie><nDoc>111502</nDoc><dEmi>2026-12-02</dEmi><vBC>0.00</vBC><vICMS>0.00</vICMS>"
      "<vBCST>0.00</vBCST><vST>0.00</vST><vProd>250.00</vProd><vNF>250.00</vNF><nCFOP>5101</nCFOP></infNF>";
  // (the demo CT-e names 1001 and 1002 by key among its normal documents)
  const QString doRemetente = DemoNFeKey("111213");
  struct Caso {
    const char *nCT, *versao;
    TGeracaoMapeamento g;
    QStringList chaves;  // the NF-e the CT-e names by key, as listed and as saved
  };
  for (const Caso &c : {Caso{"111211", "2.00", gmV2, {DemoNFeKey("1001"), DemoNFeKey("1002")}},
                        Caso{"111212", "1.04", gmV1, {doRemetente}}}) {
    SCOPED_TRACE(c.versao);
    QString chave;
    const QByteArray xml = CteAnterior(c.nCT, c.versao, chave, [&](QString &x) {
      if (c.g == gmV2) x.replace("<infDoc>", "<infDoc>" + notas);
      else x.replace("</rem>", notas + "<infNFe><chave>" + doRemetente + "</chave></infNFe></rem>");
    });
    QStringList listadas, chaves;
    EntregaCte(xml, chave, c.g, [&](TTela &t) {
      Categoria(t, "110002");
      for (t.RxMemoryDocRelacionados->First(); !t.RxMemoryDocRelacionados->Eof(); t.RxMemoryDocRelacionados->Next()) {
        const auto r = [&](const char *f) { return t.RxMemoryDocRelacionados->FieldByName(f)->AsString(); };
        if (!r("chaveacesso").isEmpty()) chaves << r("chaveacesso") + "|" + r("especie") + "|" + r("Mod");
        else listadas << r("especie") + "|" + r("Mod") + "|" + r("Nota") + "|" + r("serie") + "|" + r("DataEmissao") + "|" + r("Valor");
      }
      // (the first generation asks a CFOP of the supplier's state, GO like the company's)
      MapeiaEGravaCte(t, c.g, c.nCT, c.g == gmV1 ? "1102" : "2102");
    });
    EXPECT_EQ(falhas, QStringList());
    QStringList esperadas;
    // a keyed note shows "NFe" as its kind and its model
    for (const QString &k : c.chaves) esperadas << k + "|NFe|NFe";
    EXPECT_EQ(chaves, esperadas);
    EXPECT_EQ(listadas.join(","), "NFP|04|111501|1|01/12/2026|1000.00,NF|01|111502|2|02/12/2026|250.00");
    EXPECT_EQ(Committed("select string_agg(concat_ws('|', d.modelo, d.tipo, d.id_nota_fiscal_produtor, "
                        "d.numero_documento, d.serie, to_char(d.data_emissao, 'DD/MM/YYYY')), ',' order by d.modelo) "
                        "from kovra_mat.nota_entrada_documentos d join kovra_mat.nota_entrada n on "
                        "n.sequencial_nota_entrada = d.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave +
                        "' and d.modelo in ('NF', 'NFP')"),
              "NF|I|111502|2|02/12/2026,NFP|R|111501");
    EXPECT_EQ(Committed("select string_agg(d.chave_acesso, ',' order by d.chave_acesso) from "
                        "kovra_mat.nota_entrada_documentos d join kovra_mat.nota_entrada n on "
                        "n.sequencial_nota_entrada = d.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave +
                        "' and d.chave_acesso <> ''"),
              c.chaves.join(","));
  }
}

// A carrier's CT-e of the older layouts lists a row per component of its service value. A
// component the category has a parameter for (whatever its letter case) comes mapped, quantity 1
// and the parameter's unit; the others come without material, quantity or unit, the IPI situation
// "053" of one carried on to the next (the first generation has it from the first one on). The
// save learns a parameter per item: the second generation from the save's first item only, the
// first until it has inserted one, so a first item whose parameter exists stops only the second.
TEST_F(MapeamentoXmlAnteriores, AnOlderCtesComponentsMakeARowEachAndTeachTheirParameters) {
  FornecedorDoCte();
  db.Exec("insert into kovra_mat.material select (jsonb_populate_record(null::kovra_mat.material, to_jsonb(m) || "
          "jsonb_build_object('codigo_material', 111601, 'descricao', 'PEDAGIO SOBRE COMPRAS'))).* from "
          "kovra_mat.material m where m.codigo_material = 25001;"
          "insert into kovra_mat.estoque (codigo_material, codigo_almoxarifado, quantidade, ativo) values "
          "(111601, 91001, 0, 1);"
          "insert into kovra_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) "
          "values (111601, 'UN', 1, 1)");
  struct Caso {
    const char *nCT, *versao;
    TGeracaoMapeamento g;
    const char *linhas, *aprendidos;
  };
  for (const Caso &c :
       {Caso{"111231", "2.00", gmV2,
             "0|FRETE PESO|1|||300|||49,1|PEDAGIO|1|UN|111601|30|||49,2|SEC/CAT|1|||20||053|49",
             "pedagio|111601"},
        Caso{"111232", "1.04", gmV1,
             "0|FRETE PESO|1|||300||053|49,1|PEDAGIO|1|UN|111601|30|||49,2|SEC/CAT|1|||20||053|49",
             "FRETE PESO|25001,pedagio|111601"}}) {
    SCOPED_TRACE(c.versao);
    // (what the other generation's save taught the category goes)
    db.Exec("delete from kovra_mat.parametro_import_xml_cte where sequencial_categoria_entrada = 111001;"
            "delete from kovra_mat.depara_natureza_operacao where sequencial_categoria_entrada = 111001 and "
            "codigo_natureza_operacao_de = '6353';"
            "delete from kovra_mat.depara_situacao_tributaria where sequencial_categoria_entrada = 111001 and "
            "codigo_st_para = '090';"
            "insert into kovra_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
            "material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, "
            "cst_pis_cofins, aliquota_pis, aliquota_cofins) values (111601, 111001, 'pedagio', 111601, 'UN', '090', 0, "
            "'49', 0, '70', 0, 0)");
    QString chave;
    const QByteArray xml = CteAnterior(c.nCT, c.versao, chave, [](QString &x) {
      x.replace("<xNome>PEDAGIO</xNome><vComp>50.00</vComp></Comp>",
                "<xNome>PEDAGIO</xNome><vComp>30.00</vComp></Comp><Comp><xNome>SEC/CAT</xNome><vComp>20.00</vComp></Comp>");
    });
    QStringList linhas;
    EntregaCte(xml, chave, c.g, [&](TTela &t) {
      Categoria(t, "111001");
      if (t.RxMemoryData->State() != dsBrowse) t.RxMemoryData->Post();
      for (t.RxMemoryData->First(); !t.RxMemoryData->Eof(); t.RxMemoryData->Next()) {
        const auto r = [&](const char *f) { return t.RxMemoryData->FieldByName(f)->AsString(); };
        linhas << r("id_item") + "|" + r("ProdutoDescricao") + "|" + r("ProdutoQtde") + "|" + r("UnidadeMedida") + "|" +
                      r("ProdutoPara") + "|" + r("ProdutoValor") + "|" + r("CfopPara") + "|" + r("IpiDe") + "|" +
                      r("IpiPara");
      }
      linhas.sort();
      // (each component one service) the clerk maps the freight and the fee to the freight material,
      // the toll kept as proposed (the carrier's CT-e ends in SP: an interstate entry CFOP)
      const char *cfop = "2102";
      for (t.RxMemoryData->First(); !t.RxMemoryData->Eof(); t.RxMemoryData->Next()) {
        const bool pedagio = t.RxMemoryData->FieldByName("ProdutoDescricao")->AsString() == "PEDAGIO";
        for (const auto &[f, v] : {std::pair{"ProdutoPara", pedagio ? "111601" : "25001"}, {"CfopPara", cfop},
                                   {"IcmsPara", "090"}, {"IpiPara", "49"}, {"CofinsPara", "70"}}) {
          t.RxMemoryData->Edit();
          t.RxMemoryData->FieldByName(f)->SetAsString(v);
          if (t.RxMemoryData->State() != dsBrowse) t.RxMemoryData->Post();
        }
      }
      if (c.g == gmV2) {
        Importa(t, c.nCT);
        return;
      }
      dialogs.Answer(mrOk, "Dados Importados com sucesso.");
      Clica(t.B_Grava);
    });
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(linhas.join(","), c.linhas);
    // (freight and fee one item of the material: their quantities and values 300.00 + 20.00 summed)
    EXPECT_EQ(Itens(chave, "i.codigo_material, i.quantidade_conversao, i.valor_total"),
              "25001|2.0000|320.00,111601|1.0000|30.00");
    EXPECT_EQ(Committed("select string_agg(concat_ws('|', material_descricao_de, codigo_material), ',' order by "
                        "material_descricao_de) from kovra_mat.parametro_import_xml_cte where "
                        "sequencial_categoria_entrada = 111001"),
              c.aprendidos);
  }
}

// What the clerk maps on a carrier's CT-e of a category without its parameter, the save learns:
// the next CT-e of the category comes mapped from it, in either generation.
TEST_F(MapeamentoXmlAnteriores, TheCtesLearnedParameterMapsTheNextOne) {
  FornecedorDoCte();
  struct Caso {
    const char *primeiro, *segundo, *versao;
    TGeracaoMapeamento g;
  };
  for (const Caso &c : {Caso{"111221", "111222", "2.00", gmV2}, Caso{"111223", "111224", "1.04", gmV1}}) {
    SCOPED_TRACE(c.versao);
    // what the other generation's save taught the category goes (its CFOP and ICMS memory too)
    db.Exec("delete from kovra_mat.parametro_import_xml_cte where sequencial_categoria_entrada = 111001;"
            "delete from kovra_mat.depara_natureza_operacao where sequencial_categoria_entrada = 111001 and "
            "codigo_natureza_operacao_de = '6353';"
            "delete from kovra_mat.depara_situacao_tributaria where sequencial_categoria_entrada = 111001 and "
            "codigo_st_para = '090'");
    QString chave;
    QString mapeada;
    // the rows of the CT-e's two components, freight and toll
    const auto linha = [](TTela &t) {
      if (t.RxMemoryData->State() != dsBrowse) t.RxMemoryData->Post();
      QStringList linhas;
      for (t.RxMemoryData->First(); !t.RxMemoryData->Eof(); t.RxMemoryData->Next()) {
        const auto r = [&](const char *f) { return t.RxMemoryData->FieldByName(f)->AsString(); };
        linhas << r("ProdutoDescricao") + "|" + r("ProdutoPara") + "|" + r("UnidadeMedida") + "|" + r("CfopPara") + "|" +
                      r("IcmsPara") + "|" + r("IpiPara") + "|" + r("CofinsPara");
      }
      linhas.sort();
      return linhas.join(",");
    };
    EntregaCte(CteAnterior(c.primeiro, c.versao, chave), chave, c.g, [&](TTela &t) {
      Categoria(t, "111001");
      mapeada = linha(t);
      // (the carrier's CT-e ends in SP: an interstate entry CFOP)
      MapeiaEGravaCte(t, c.g, c.primeiro, "2102");
    });
    EXPECT_EQ(falhas, QStringList());
    // (without a parameter only the category's IPI memory applies: 000 or 053 to 49)
    EXPECT_EQ(mapeada, "FRETE PESO|||||49|,PEDAGIO|||||49|");
    EXPECT_EQ(Committed("select string_agg(concat_ws('|', material_descricao_de, codigo_material, unidade_medida, "
                        "cst_icms, cst_ipi, cst_pis_cofins), ',') from kovra_mat.parametro_import_xml_cte where "
                        "sequencial_categoria_entrada = 111001"),
              "FRETE PESO|25001|UN|090|49|70");
    EntregaCte(CteAnterior(c.segundo, c.versao, chave), chave, c.g, [&](TTela &t) {
      Categoria(t, "111001");
      mapeada = linha(t);
      t.Close();
    });
    EXPECT_EQ(falhas, QStringList());
    // (the toll, still without its parameter, finds the CFOP and ICMS the save remembered)
    EXPECT_EQ(mapeada, "FRETE PESO|25001|UN|2102|090|49|70,PEDAGIO|||2102|090|49|");
  }
}

// A carrier paid by its rule 30/30/40: the clerk's first CT-e of it, mapped by hand on the freight
// category, is paid in the rule's parcels (the grid closed to the clerk) and teaches the category
// its freight; the carrier's next CT-e 4.00 on the Multi CTe tab is taken in without the clerk,
// mapped by what was learned, in the same parcels; without the rule, its invoice is the one title.
TEST_F(MapeamentoXmlAnteriores, TheRuleCarriersFreightIsParcelledAndWhatItTaughtMapsItsMultiCTe) {
  FornecedorDoCte();
  TransportadoraComRegra();
  // (the CT-e were issued on 05/03/2024: the parcels fall 10, 20 and 30 days after)
  // (N the CT-e's number)
  const QString parcelas = "N-1|105.00|15/03/2024|A,N-2|105.00|25/03/2024|-,N-3|140.00|04/04/2024|-";
  QString chave;
  QStringList grade;
  EntregaCte(CteDoFrete("111241", "2.00", chave), chave, gmV2, [&](TTela &t) {
    Categoria(t, "110002");
    for (t.RxMTitulos->First(); !t.RxMTitulos->Eof(); t.RxMTitulos->Next())
      grade << t.RxMTitulos->FieldByName("Valor")->AsString() + ":" + t.RxMTitulos->FieldByName("Aprovado")->AsString();
    EXPECT_FALSE(t.sbInserirTitulo->Enabled());
    EXPECT_FALSE(t.sbExcluirTitulo->Enabled());
    MapeiaEGravaCte(t, gmV2, "111241", "2102");
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(grade, (QStringList{"105:1", "105:0", "140:0"}));
  EXPECT_EQ(Titulos(chave), QString(parcelas).replace("N-", "111241-"));
  EXPECT_EQ(Committed("select string_agg(concat_ws('|', material_descricao_de, codigo_material, unidade_medida), ',') "
                      "from kovra_mat.parametro_import_xml_cte where sequencial_categoria_entrada = 110002 and "
                      "material_descricao_de <> 'FRETE'"),
            "FRETE PESO|25001|UN");

  // the branch of the freight integration: its CT-e on the tab, imported on the freight category
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = '01/2020';"
          "update kovra_ven.parametros set ativar_integracao_multi_cte = 1, multicte_categoria = 110002 "
          "where codigo_empresa = 1");
  browser->LeParametros();
  browser->PageControl1->SetActivePage(browser->TabMultiCTe);
  browser->DataInicialMultiCTeEd->SetDate(QDate(2024, 3, 1));
  browser->PageControl1->OnChange(browser->PageControl1);
  // the carrier's CT-e nCT on the tab, imported as the clerk presses the button: its log
  const auto importa = [&](const QString &nCT) {
    const QByteArray xml = CteDoFrete(nCT, "4.00", chave);
    db.Exec(QString("insert into kovra_ven.item_multicte (id_item_multicte, sequencial_romaneio, protocolo_integracao, "
                    "cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml, cte_finalizado, "
                    "integrado) values (%1, 2001, %1, %1, '1', '%2', timestamp '2024-03-05 14:07:09', 'A', $x$%3$x$, 0, 1)")
                .arg(nCT, chave, QString::fromUtf8(xml)));
    browser->btnLocaliza->Click();
    EXPECT_TRUE(browser->Q_MultiCTE->Locate("ID_ITEM_MULTICTE", nCT.toInt()));
    const int caixas = dialogs.Texts().size();
    Clica(browser->btnImportarMultiCTE);
    // unattended: no box, and nothing left open on the session
    EXPECT_EQ(dialogs.Texts().size(), caixas) << dialogs.Texts().join('\n').toStdString();
    EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
    return Committed("select coalesce(cte_log_erros, '<vazio>') from kovra_ven.item_multicte where id_item_multicte = " +
                     nCT);
  };
  struct Caso {
    const char *nCT;
    const char *regra;  // the carrier's
    QString titulos;
  };
  for (const Caso &c : {Caso{"111242", "111001", parcelas}, Caso{"111243", "null", "N-1|350.00|05/03/2024|-"}}) {
    SCOPED_TRACE(c.nCT);
    db.Exec(QString("update kovra_ven.transportadora set id_transp_parametros_regras = %1 where "
                    "sequencial_transportadora = 111001").arg(c.regra));
    EXPECT_EQ(importa(c.nCT), "<vazio>");
    EXPECT_EQ(Itens(chave, "i.codigo_material, i.valor_total"), "25001|350.00");
    EXPECT_EQ(Titulos(chave), QString(c.titulos).replace("N-", QString(c.nCT) + "-"));
  }

  // The item screen refuses the unit cost after the save (the CFOP's credit base unlinked): the
  // invoice stands, the row's log says so and why, and the tab's next import goes through.
  db.Exec("delete from kovra_fis.base_credito_cfop where codigo_natureza_operacao = 2102");
  const QString falhou = importa("111244");
  const QString sequencial = Nota(chave, "sequencial_nota_entrada");
  EXPECT_EQ(falhou, "Nota de entrada 111244 importada (sequencial " + sequencial +
                        "); depois da gravação falhou: Base de Crédito não permitido para o CFOP 2102! ");
  EXPECT_EQ(Itens(chave, "i.codigo_material, i.valor_total"), "25001|350.00");
  db.Exec("insert into kovra_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) values (1, 2102)");
  EXPECT_EQ(importa("111245"), "<vazio>");
  EXPECT_EQ(Itens(chave, "i.codigo_material, i.valor_total"), "25001|350.00");
}

// The material's button while orders are listed: the grease, direct by itself, takes its cost
// from OC-111301's requests; the forequarter, a stock material, is applied directly because a
// type-2 request of the supplier's OC-111303 asks for it (and is split by that order's requests).
TEST_F(MapeamentoXmlAnteriores, TheMaterialsButtonChecksTheListedOrders) {
  db.Exec("update kovra_mat.ordem_compra set ano_processo = 2026, numero_processo = 111303 where "
          "numero_ordem_compra = 111303;"
          "update kovra_mat.solicitacao_compra set ano_processo = 2026, numero_processo = 111303 where "
          "id_solicitacao_compra in (111304, 111305)");
  struct Caso {
    const char *ordem, *material;
  };
  for (const Caso &c : {Caso{"2026/111301", "111301"}, Caso{"2026/111303", "101"}}) {
    SCOPED_TRACE(c.material);
    QStringList distribuicao;
    double total = 0, valor = 0;
    Entrega("111013", [&](TTela &t) {
      Categoria(t, "110001");
      Muda(t, "1001", {{"ProdutoPara", "102"}});
      dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &p) {
        auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
        ASSERT_TRUE(pesquisa.Query->Locate("Ordem Compra", c.ordem));
        pesquisa.B_OK->Click();
      });
      Clica(t.B_OrdemCompra);
      ASSERT_TRUE(t.RxMemoryData->Locate("ProdutoDe", "1001"));
      EXPECT_EQ(t.RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger(), 0);
      EXPECT_FALSE(t.GBDistribuicao->Visible());
      dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &p) {
        auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
        ASSERT_TRUE(pesquisa.Query->Locate("Ordem Compra", c.ordem));
        EXPECT_EQ(pesquisa.Query->Fields(0)->AsString(), c.material);
        pesquisa.B_OK->Click();
      });
      auto *botao = static_cast<TcxButtonEditProperties *>(
          t.cxGrid1DBBandedTableView1->ColumnByFieldName("ProdutoPara")->Properties());
      Application->Invoke(&t, [&] { botao->OnButtonClick(nullptr, 0); });
      EXPECT_EQ(t.RxMemoryData->FieldByName("ProdutoPara")->AsString(), c.material);
      EXPECT_EQ(t.RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger(), 1);
      EXPECT_TRUE(t.GBDistribuicao->Visible());
      valor = t.RxMemoryData->FieldByName("ProdutoValor")->AsFloat();
      for (t.RxMDistribuicaoCusto->First(); !t.RxMDistribuicaoCusto->Eof(); t.RxMDistribuicaoCusto->Next()) {
        distribuicao << t.RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->AsString() + "|" +
                            t.RxMDistribuicaoCusto->FieldByName("CodigoObjetoCusto")->AsString();
        total += t.RxMDistribuicaoCusto->FieldByName("Valor")->AsFloat();
      }
      t.RxMemoryData->Cancel();
      t.Close();
    });
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(distribuicao.join(","), "121001|36001,121002|36002");
    EXPECT_NEAR(total, valor, 0.011);
  }
}

// A category that is not registered is told as information (the second generation with the
// note's number in front), the focus back on the field, and nothing is loaded; the next
// category loads the items.
TEST_F(MapeamentoXmlAnteriores, AnUnknownCategoryIsToldAsInformationAndLoadsNothing) {
  struct Caso {
    TGeracaoMapeamento g;
    const char *texto;
  };
  for (const Caso &c : {Caso{gmV2, "111014 - Categoria de entrada não cadastrada"},
                        Caso{gmV1, "Categoria de entrada não cadastrada"}}) {
    SCOPED_TRACE(c.texto);
    Entrega(
        "111014",
        [&](TTela &t) {
          t.edt_Data->SetDate(CurrentDate());
          t.edt_CategoriaEntrada->SetFocus();
          t.edt_CategoriaEntrada->SetText("999999");
          dialogs.Answer(mrOk, "Categoria de entrada não cadastrada");
          Application->Invoke(&t, [&] { t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada); });
          ASSERT_FALSE(dialogs.Calls().empty());
          const TDialogRequest &r = dialogs.Calls().back().Request;
          EXPECT_EQ(r.Text, c.texto);
          EXPECT_EQ(r.Caption, ".:: Informação ::.");
          EXPECT_TRUE(r.Flags & MB_ICONINFORMATION);
          EXPECT_EQ(falhas, QStringList());
          EXPECT_EQ(t.old_Categoria, 0);
          EXPECT_TRUE(t.RxMemoryData->IsEmpty());
          EXPECT_TRUE(t.edt_CategoriaEntrada->Focused());
          // (the first generation would then ask this note's CFOP of the supplier's state)
          if (c.g == gmV2) {
            Categoria(t, "110001");
            EXPECT_EQ(t.RxMemoryData->RecordCount(), 2);
          }
          t.Close();
        },
        c.g);
    EXPECT_EQ(falhas, QStringList());
  }
}

}  // namespace
