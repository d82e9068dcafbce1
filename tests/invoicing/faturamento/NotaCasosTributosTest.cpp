// Hand-worked cases of what "Faturar" puts on a plant's notes, company 1 in Goiás: a taxpayer
// and a final consumer (CPF, no state registration) inside the state and in São Paulo, the
// demo's sausage sold by weight under tax substitution and its soap sold by the box with IPI,
// a discount, freight, a weight at the third decimal. Every amount of each signed NF-e (the
// signing refuses what the authority's rules refuse) against the figures worked out below,
// the XML valid against its schema; the interstate consumer's DANFE with its DIFAL.
#include "FaturamentoFixture.h"
#include "FiscalFixtures.h"
#include "ListaNotaAvulsa.h"
#include "U_Nota_Avulsa_Detalhe.h"
#include "U_Nota_Avulsa_Detalhe_Item.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc.h"
#include "U_eDoc_Nativo.h"
#include "XmlSchema.h"
#include "spdNFe.h"

#include <QAbstractButton>
#include <QDir>
#include <QProcess>
#include <pugixml.hpp>

namespace {

// One order: its customer, freight, and items (product, units, weight, price, discount %);
// what its note must carry: the indicators, each item's figures, the totals.
struct Caso {
  int romaneio;
  int cliente;
  double frete;
  std::vector<std::tuple<int, double, double, double, double>> itens;
  QString indicadores;      // idDest indFinal indIEDest
  QStringList figuras;      // per item, see Figuras
  QString totais;           // see Totais
};

// Sausage (KG, group ST: CST 010, CFOP 5401, 12 %, MVA 30 %, ST at 17 %) and soap (CX of
// 10 kg, group IPI: CST 000, CFOP 5101, 12 %, IPI 5 %); both PIS 1.65 % and COFINS 7.6 % on
// the goods less the discount. São Paulo's rules (typed below) give its internal 18 % for
// ST and DIFAL. Adjusted MVA to SP: ((1.30 × 0.88) / 0.82 − 1) = 39.51 %.
const std::vector<Caso> &Casos() {
  static const std::vector<Caso> casos = {
      // 1. In-state taxpayer: 100 kg × 32.00 = 3,200.00, ICMS 384.00, ST base 4,160.00 × 17 % =
      //    707.20 − 384.00 = 323.20; 4 boxes (40 kg) × 60.00 = 240.00, IPI 12.00, ICMS 28.80.
      {14501, 1002, 0, {{72901, 100, 100, 32, 0}, {72902, 4, 40, 60, 0}}, "1 0 1",
       {"5401 100.0000 3200.00 - - | 010 3200.00 12.0000 384.00 30.0000 4160.00 17.0000 323.20 | - | - - - - | 52.80 243.20",
        "5101 4.0000 240.00 - - | 000 240.00 12.0000 28.80 - - - - | 12.00 | - - - - | 3.96 18.24"},
       "3440.00 412.80 4160.00 323.20 3440.00 0.00 0.00 12.00 - - 56.76 261.44 3775.20"},
      // 2. Taxpayer in SP with freight 150.00 shared by value (139.53 and 10.47): the interstate
      //    12 %; sausage base 3,339.53, ICMS 400.74, ST 3,339.53 × 1.3951 = 4,658.98 × 18 % =
      //    838.62 − 400.74 = 437.88; soap 250.47, IPI 12.52, ICMS 30.06.
      {14502, 1001, 150, {{72901, 100, 100, 32, 0}, {72902, 4, 40, 60, 0}}, "2 0 1",
       {"6401 100.0000 3200.00 - 139.53 | 010 3339.53 12.0000 400.74 39.5100 4658.98 18.0000 437.88 | - | - - - - | 52.80 243.20",
        "6101 4.0000 240.00 - 10.47 | 000 250.47 12.0000 30.06 - - - - | 12.52 | - - - - | 3.96 18.24"},
       "3590.00 430.80 4658.98 437.88 3440.00 150.00 0.00 12.52 - - 56.76 261.44 4040.40"},
      // 3. Consumer in Goiás, soap with 5 % off and freight 150.00: 240.00 − 12.00 = 228.00; IPI
      //    on 378.00 = 18.90, in his ICMS base: 396.90 × 12 % = 47.63; PIS/COFINS on 228.00.
      {14503, 14501, 150, {{72902, 4, 40, 60, 5}}, "1 1 9",
       {"5101 4.0000 240.00 12.00 150.00 | 000 396.90 12.0000 47.63 - - - - | 18.90 | - - - - | 3.76 17.33"},
       "396.90 47.63 0.00 0.00 240.00 150.00 12.00 18.90 - - 3.76 17.33 396.90"},
      // 4. Consumer in SP: no ST, CFOP 6107, the interstate 12 % and SP's DIFAL at 18 %:
      //    12.345 kg × 32.00 = 395.04, ICMS 47.40, DIFAL 71.11 − 47.40 = 23.71; 2 boxes 120.00,
      //    IPI 6.00 in the base 126.00, ICMS 15.12, DIFAL 22.68 − 15.12 = 7.56.
      {14504, 14502, 0, {{72901, 6, 12.345, 32, 0}, {72902, 2, 20, 60, 0}}, "2 1 9",
       {"6107 12.3450 395.04 - - | 000 395.04 12.0000 47.40 - - - - | - | 395.04 18.0000 12.00 23.71 | 6.52 30.02",
        "6107 2.0000 120.00 - - | 000 126.00 12.0000 15.12 - - - - | 6.00 | 126.00 18.0000 12.00 7.56 | 1.98 9.12"},
       "521.04 62.52 0.00 0.00 515.04 0.00 0.00 6.00 31.27 - 8.50 39.14 521.04"},
      // 5. Consumer in Goiás, soap with 5 % off and no freight: 240.00 − 12.00 = 228.00; IPI 11.40
      //    in his ICMS base: 239.40 × 12 % = 28.73; PIS/COFINS on 228.00.
      {14505, 14501, 0, {{72902, 4, 40, 60, 5}}, "1 1 9",
       {"5101 4.0000 240.00 12.00 - | 000 239.40 12.0000 28.73 - - - - | 11.40 | - - - - | 3.76 17.33"},
       "239.40 28.73 0.00 0.00 240.00 0.00 12.00 11.40 - - 3.76 17.33 239.40"},
      // 6. In-state taxpayer, lard by the unit (UN, no ST, no IPI): 7 × 13.90 = 97.30 whatever
      //    the 3.5 kg it weighs; ICMS 11.676 → 11.68, PIS 1.60545 → 1.61, COFINS 7.3948 → 7.39.
      {14506, 1002, 0, {{72903, 7, 3.5, 13.9, 0}}, "1 0 1",
       {"5101 7.0000 97.30 - - | 000 97.30 12.0000 11.68 - - - - | - | - - - - | 1.61 7.39"},
       "97.30 11.68 0.00 0.00 97.30 0.00 0.00 0.00 - - 1.61 7.39 97.30"},
  };
  return casos;
}

QString Texto(const pugi::xml_node &n) { return n ? QString::fromUtf8(n.text().get()) : QString("-"); }

// An item's figures: CFOP qCom vProd vDesc vFrete | orig+CST vBC pICMS vICMS pMVAST vBCST
// pICMSST vICMSST | vIPI | vBCUFDest pICMSUFDest pICMSInter vICMSUFDest | vPIS vCOFINS; "-" where the
// XML has no such element.
QString Figuras(const pugi::xml_node &det) {
  const pugi::xml_node prod = det.child("prod"), imposto = det.child("imposto");
  const pugi::xml_node icms = imposto.child("ICMS").first_child(), dest = imposto.child("ICMSUFDest");
  QStringList f;
  for (const char *c : {"CFOP", "qCom", "vProd", "vDesc", "vFrete"}) f << Texto(prod.child(c));
  f << "|" << Texto(icms.child("orig")) + Texto(icms.child("CST"));
  for (const char *c : {"vBC", "pICMS", "vICMS", "pMVAST", "vBCST", "pICMSST", "vICMSST"}) f << Texto(icms.child(c));
  f << "|" << Texto(imposto.child("IPI").child("IPITrib").child("vIPI")) << "|";
  for (const char *c : {"vBCUFDest", "pICMSUFDest", "pICMSInter", "vICMSUFDest"}) f << Texto(dest.child(c));
  f << "|" << Texto(imposto.child("PIS").first_child().child("vPIS"))
    << Texto(imposto.child("COFINS").first_child().child("vCOFINS"));
  return f.join(' ');
}

// The totals: vBC vICMS vBCST vST vProd vFrete vDesc vIPI vICMSUFDest vFCPUFDest vPIS vCOFINS vNF.
QString Totais(const pugi::xml_node &inf) {
  const pugi::xml_node t = inf.child("total").child("ICMSTot");
  QStringList f;
  for (const char *c : {"vBC", "vICMS", "vBCST", "vST", "vProd", "vFrete", "vDesc", "vIPI", "vICMSUFDest", "vFCPUFDest",
                        "vPIS", "vCOFINS", "vNF"})
    f << Texto(t.child(c));
  return f.join(' ');
}

class NotaCasosTributos : public FaturamentoFixture {
protected:
  // São Paulo's rules for both groups, as Cadastros › Regras de ICMS keeps them; the two
  // consumers (a copy of the taxpayers of GO and SP with a CPF and no registration); one load
  // list per case with its order.
  void SetUp() override {
    FaturamentoFixture::SetUp();
    // lard sold by the unit: the soap's ICMS group, the sausage's classification (no IPI)
    db.Exec("insert into kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, tipo_material)"
            " values (72903, 'UN', 'BANHA SUINA POTE 500 G', 'P')");
    db.Exec("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material,"
            " codigo_unidade_medida, codigo_unidade_peso, peso_liquido, quantidade_embalagem, tipo_classificacao,"
            " sequencial_linha, tipo_unidade_expedicao, forma_expedicao_padrao, id_classificacao_fiscal, id_grupo_icms)"
            " values (72903, 72903, 'BANHA SUINA POTE 500 G', 72903, 'UN', NULL, 0.5, 1, 'CSO', 72001, 'U', 'L', 72901, 72902)");
    db.Exec("insert into kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_maximo)"
            " values (23001, 72903, 13.9, 0, 0)");
    db.Exec("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, destino, codigo_situacao_tributaria,"
            " cfop, aliquota_icms, calcula_icmsst_retido_ant, margem_lucro, icms_interno, aliquota_interna_dest_difal) values"
            " (14501, 72901, 'SP', '010', '5401', 18, 0, 30, 18, 18), (14502, 72902, 'SP', '000', '5101', 18, 0, NULL, NULL, 18)");
    for (const auto &[id, entidade, cliente, cpf, nome] :
         {std::tuple{14501, 2, 1002, "529.982.247-25", "MARIA CONSUMIDORA"},
          std::tuple{14502, 1, 1001, "123.456.789-09", "JOAO CONSUMIDOR"}}) {
      db.Exec(QString("insert into kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, uf,"
                      " e_mail, ativa, ignorar_consulta_sefaz, cep, tipo_pessoa, cidade, nao_contribuinte_icms)"
                      " select %1, %1, '%4', '%4', '%3', e.uf, e.e_mail, 1, 0, e.cep, 'F', e.cidade, 0"
                      " from kovra_ven.entidade e where e.id_entidade = %2")
                  .arg(id).arg(entidade).arg(cpf, nome));
      db.Exec(QString("insert into kovra_ven.entidade_endereco (id_entidade, logradouro, numero_endereco, bairro,"
                      " codigo_municipio, municipio, cep) select %1, a.logradouro, a.numero_endereco, a.bairro,"
                      " a.codigo_municipio, a.municipio, a.cep from kovra_ven.entidade_endereco a where a.id_entidade = %2")
                  .arg(id).arg(entidade));
      db.Exec(QString("insert into kovra_fin.cliente select (jsonb_populate_record(null::kovra_fin.cliente, to_jsonb(c) ||"
                      " jsonb_build_object('codigo_cliente', %1, 'id_entidade', %1, 'cgc', '%3', 'tipo_pessoa', 'F',"
                      " 'inscricao_estadual', null, 'consumidor_final', 1, 'razao_social', '%4'))).*"
                      " from kovra_fin.cliente c where c.codigo_cliente = %2")
                  .arg(id).arg(cliente).arg(cpf, nome));
    }
    for (const Caso &c : Casos()) {
      db.Exec(QString("insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo,"
                      " uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida)"
                      " values (%1, 1, trunc(oracle.sysdate()) + 0.5, 'A', 'RVD2A34', 'GO', 'L%1', 0, 1, 1, '08:00')")
                  .arg(c.romaneio));
      db.Exec(QString("insert into kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente,"
                      " sequencial_categoria_pedido, sequencial_romaneio, situacao, codigo_condicao_pagamento,"
                      " ordem_carregamento, cobrar_frete_venda, valor_frete_pagar) values (%1, 1, %2, 1, %1, 'A', 2, 1, %3, %4)")
                  .arg(c.romaneio).arg(c.cliente).arg(c.frete > 0 ? 1 : 0).arg(c.frete));
      int n = 0;
      for (const auto &[produto, unidades, peso, preco, desconto] : c.itens)
        db.Exec(QString("insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                        " quantidade, quantidade_faturar, quantidade_peso, preco_unitario, desconto) values"
                        " (%1, %2, %3, %4, %4, %5, %6, %7)")
                    .arg(c.romaneio * 10 + ++n).arg(c.romaneio).arg(produto).arg(unidades).arg(peso).arg(preco).arg(desconto));
    }
  }
  // The signed NF-e of the case's note, as the document manager sends it, or the fiscal
  // components (the native sender).
  QString XmlAssinado(const Caso &c, bool nativo) {
    return XmlAssinado(TelaFixture::Committed(
                           QString("select id_nota_fiscal from kovra_mat.nota_saida where sequencial_romaneio = %1").arg(c.romaneio))
                           .toInt(),
                       nativo);
  }
  QString XmlAssinado(int idNota, bool nativo) {
    TNFe nfe;
    nfe.id_nota = idNota;
    if (nativo) {
      auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
      if (!edoc) throw Exception("sem o gerenciador nativo");
      edoc->lblAmbiente->SetCaption("Homologação");
      edoc->gerarTX2NFe(nfe);
      delete edoc;
    } else {
      auto *edoc = new TF_eDoc(nullptr);
      edoc->AfterConstruction();
      edoc->montarTX2NFe(nfe);
      delete edoc;
    }
    const TTestCertificates &certs = TTestCertificates::Shared();
    TspdNFe spd;
    spd.SetDiretorioEsquemas(SchemaDir());
    spd.SetCaminhoCertificado(certs.a1);
    spd.SetSenhaCertificado(certs.password);
    return spd.AssinarNota(spd.ConverterLoteParaXml(nfe.NFe.join("\r\n")));
  }
};

// What both senders must give alike of each item: uCom qCom vUnCom vProd uTrib qTrib vUnTrib.
QStringList Quantidades(const pugi::xml_node &inf) {
  QStringList q;
  for (pugi::xml_node det = inf.child("det"); det; det = det.next_sibling("det")) {
    QStringList f;
    for (const char *c : {"uCom", "qCom", "vUnCom", "vProd", "uTrib", "qTrib", "vUnTrib"}) f << Texto(det.child("prod").child(c));
    q << f.join(' ');
  }
  return q;
}

TEST_F(NotaCasosTributos, FaturarPutsTheHandWorkedAmountsOnEverySignedNFe) {
  TelaListada();
  for (const Caso &c : Casos()) Fatura(c.romaneio);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  for (const Caso &c : Casos()) {
    QStringList doGerenciador;  // what the document manager sent, for the native sender
    for (const bool nativo : {false, true}) {
      SCOPED_TRACE(QString("%1 %2").arg(c.romaneio).arg(nativo ? "nativo" : "gerenciador").toStdString());
      QString xml;
      try {
        xml = XmlAssinado(c, nativo);
      } catch (const Exception &e) {
        ADD_FAILURE() << e.Message().toStdString();
        continue;
      }
      EXPECT_EQ(ValidateXml(xml.toUtf8(), SchemaDir() + "/nfe/nfe_v4.00.xsd"), QStringList());
      pugi::xml_document doc;
      ASSERT_TRUE(doc.load_string(xml.toUtf8().constData()));
      const pugi::xml_node inf = doc.first_element_by_path("NFe/infNFe");
      EXPECT_EQ(QStringList({Texto(inf.child("ide").child("idDest")), Texto(inf.child("ide").child("indFinal")),
                             Texto(inf.child("dest").child("indIEDest"))})
                    .join(' '),
                c.indicadores);
      QStringList figuras;
      for (pugi::xml_node det = inf.child("det"); det; det = det.next_sibling("det")) figuras << Figuras(det);
      EXPECT_EQ(figuras, c.figuras);
      EXPECT_EQ(Totais(inf), c.totais);
      // both senders give the same quantities and prices
      if (!nativo)
        doGerenciador = Quantidades(inf);
      else
        EXPECT_EQ(Quantidades(inf), doGerenciador);
      // the interstate consumer's DANFE, its DIFAL in the totals, kept as a picture to be looked at
      if (c.romaneio != 14504 || nativo) continue;
      const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
      QDir().mkpath(pasta);
      const QString pdf = pasta + "/danfe-difal.pdf";
      TProgramaComEsquemas programa;
      TspdNFe spd;
      spd.SetDiretorioEsquemas(SchemaDir());
      spd.ExportarDanfe("1", xml, "", 1, pdf);
      QProcess texto;
      texto.start("pdftotext", {"-layout", pdf, "-"});
      ASSERT_TRUE(texto.waitForFinished(60000));
      const QString pagina = QString::fromUtf8(texto.readAllStandardOutput());
      for (const char *valor : {"521,04", "62,52", "31,27", "6107"})
        EXPECT_TRUE(pagina.contains(valor)) << valor << "\n" << pagina.toStdString();
      QProcess::execute("pdftoppm", {"-png", "-r", "80", "-singlefile", pdf, pasta + "/danfe-difal"});
    }
  }
}

// What the rules cannot tax stops "Faturar" before anything is written, naming what is
// missing and the register where the clerk makes it: no rule of the soap's group for São
// Paulo (its rule for every state kept to Goiás), the sausage's ST there without a margin or without São Paulo's internal rate, the
// São Paulo consumer's DIFAL without it. Each gap is mended before the next.
TEST_F(NotaCasosTributos, ASaleTheRulesCannotTaxStopsFaturarNamingWhatIsMissingAndItsRegister) {
  struct Recusa {
    int romaneio;
    QString falta, conserto, mensagem;
  };
  const std::vector<Recusa> recusas = {
      {14502, "update kovra_ven.item_grupo_icms set destino = case id_item_grupo_icms when 14502 then 'RJ' else 'GO' end"
              " where id_item_grupo_icms in (14502, 72902)",
       "update kovra_ven.item_grupo_icms set destino = case id_item_grupo_icms when 14502 then 'SP' end"
       " where id_item_grupo_icms in (14502, 72902)",
       "Não há regra de ICMS do grupo IPI para o destino SP e a categoria 1 (produto 72902): cadastre-a em "
       "Cadastros › Regras de ICMS."},
      // (the list-price table set aside: with a list price the ST needs no margin)
      {14502, "update kovra_ven.item_grupo_icms set margem_lucro = null where id_item_grupo_icms = 14501;"
              " update kovra.config_kovra set tabela_pauta = -tabela_pauta",
       "update kovra_ven.item_grupo_icms set margem_lucro = 30 where id_item_grupo_icms = 14501;"
       " update kovra.config_kovra set tabela_pauta = -tabela_pauta",
       "A regra de ICMS do grupo ST para o destino SP cobra ICMS-ST (CST 010) sem margem de valor agregado (MVA): "
       "informe-a em Cadastros › Regras de ICMS."},
      {14502, "update kovra_ven.item_grupo_icms set icms_interno = null, aliquota_icms = null where id_item_grupo_icms = 14501",
       "update kovra_ven.item_grupo_icms set icms_interno = 18, aliquota_icms = 18 where id_item_grupo_icms = 14501",
       "A regra de ICMS do grupo ST para o destino SP cobra ICMS-ST sem a alíquota interna da UF de destino: informe-a "
       "em Cadastros › Regras de ICMS."},
      {14504, "update kovra_ven.item_grupo_icms set aliquota_interna_dest_difal = null, aliquota_icms = null"
              " where id_item_grupo_icms = 14502",
       "update kovra_ven.item_grupo_icms set aliquota_interna_dest_difal = 18, aliquota_icms = 18"
       " where id_item_grupo_icms = 14502",
       "A regra de ICMS do grupo IPI para o destino SP não tem a alíquota interna da UF de destino para o DIFAL do "
       "consumidor final: informe-a em Cadastros › Regras de ICMS."},
  };
  for (const Recusa &r : recusas) {
    SCOPED_TRACE(r.mensagem.toStdString());
    db.Exec(r.falta);
    falhas.clear();
    TelaListada();
    Marca(r.romaneio);
    dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?");
    Clica(F_Faturamento->b_faturar);
    ASSERT_EQ(falhas.size(), 1) << falhas.join("\n").toStdString();
    EXPECT_TRUE(falhas[0].startsWith(QString("Não foi possível faturar o Romaneio %1: ").arg(r.romaneio)))
        << falhas[0].toStdString();
    EXPECT_TRUE(falhas[0].endsWith(r.mensagem)) << falhas[0].toStdString();
    // nothing half-invoiced: no note, no title, the order still approved
    EXPECT_EQ(TelaFixture::Committed(QString("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = %1")
                                         .arg(r.romaneio)),
              "0");
    EXPECT_EQ(TelaFixture::Committed(QString("select count(*) from kovra_fin.titulo_receber where sequencial_pedido = %1")
                                         .arg(r.romaneio)),
              "0");
    EXPECT_EQ(TelaFixture::Committed(QString("select situacao from kovra_ven.pedido where sequencial_pedido = %1").arg(r.romaneio)),
              "A");
    delete F_Faturamento;
    F_Faturamento = nullptr;
    db.Exec(r.conserto);
  }
  // the rules mended, the load list invoices
  falhas.clear();
  TelaListada();
  Fatura(14502);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The cases typed as stand-alone notes on Vendas › Nota Avulsa, for the same customer with the
// same goods and freight (category 90001, the stand-alone notes'): each signed NF-e, by both
// senders, carries the amounts the case worked out for "Faturar".
class NotaCasosAvulsa : public ListaNotaAvulsaSobre<NotaCasosTributos> {
protected:
  // A value typed into an edit of the form and the edit left, as the clerk does it.
  static void Digita(TDBEdit *edit, TDataSet *q, const QVariant &valor) {
    Application->Invoke(edit, [&] {
      if (edit->OnEnter) edit->OnEnter(edit);
      q->FieldByName(edit->DataField())->SetValue(valor);
      if (edit->OnExit) edit->OnExit(edit);
    });
  }
};

TEST_F(NotaCasosAvulsa, TheStandAloneNoteOfACaseCarriesItsHandWorkedAmounts) {
  // the consumers: in Goiás by the box with IPI and a discount, then with freight as well; in
  // São Paulo by weight and by the box, with his DIFAL; the taxpayers' ST from the margin, in
  // Goiás and in São Paulo with the freight shared over both items; a taxpayer's goods by the unit
  for (const Caso *c : {&Casos()[4], &Casos()[2], &Casos()[3], &Casos()[0], &Casos()[1], &Casos()[5]}) {
    SCOPED_TRACE(c->romaneio);
    falhas.clear();
    dialogs.OnModal("F_Nota_Avulsa_Detalhe", [&](TForm &f) {
      auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(f);
      TQuery *n = lista->Q_Nota_Saida;
      Digita(e.DBEdit17, n, 90001);
      Digita(e.DBEdit1, n, c->cliente);
      n->FieldByName("NUMERO_CUPOM_FISCAL")->SetAsFloat(0);
      if (c->frete > 0) Digita(e.DBEdit14, n, c->frete);
      Clica(e.B_Grava);
      for (const auto &[produto, unidades, peso, preco, desconto] : c->itens) {
        dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &t) {
          auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(t);
          TQuery *i = e.Q_Item_Servico;
          Digita(it.DBEdit9, i, QString::number(produto));
          Digita(it.DBEdit2, i, unidades);
          Digita(it.DBEdit3, i, peso);
          Digita(it.DBEdit4, i, preco);
          if (desconto > 0) Digita(it.DBEdit6, i, desconto);
          // the situations the clerk types: PIS/COFINS taxed at the classification's rates, the
          // soap's IPI taxed, the sausage's none
          Digita(it.DBEditCstIpi, i, produto == 72902 ? "50" : "53");
          Digita(it.DBEditCstPis, i, "01");
          // the PIS/COFINS situation typed after the IPI one leaves that one as typed
          EXPECT_EQ(i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(), produto == 72902 ? "50" : "53");
          EXPECT_TRUE(it.DBEditPis->Enabled() && it.DBEditCofins->Enabled());
          Digita(it.DBEditPis, i, 1.65);
          Digita(it.DBEditCofins, i, 7.6);
          Grab(&it, QString("avulsa-caso-%1-item-%2").arg(c->romaneio).arg(produto));
          // the consumer of another state: the DIFAL page the rule's CFOP opens, its amounts
          // worked out by the rules as the clerk types
          if (c->indicadores.startsWith("2 1")) {
            EXPECT_TRUE(it.TabDIFAL->Enabled());
            EXPECT_GT(i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat(), 0);
          }
          Clica(it.B_Grava);
        });
        Clica(e.b_add_item);
      }
      // closed: a note with divergences stays open on them
      Clica(e.b_conferir_nota);
      if (e.ModalResult() == mrNone) {
        ADD_FAILURE() << Coluna(e.Q_Divergencias, "DESCRICAO").join("; ").toStdString();
        Clica(e.B_Sair);
      }
    });
    Clica(lista->B_Novo);
    ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    const QString nota = TelaFixture::Committed(
        QString("select max(id_nota_fiscal) from kovra_mat.nota_saida where origem = 'M' and codigo_cliente = %1").arg(c->cliente));
    ASSERT_FALSE(nota.isEmpty());
    // the note's own total, its receivables' sum, is what its NF-e charges
    EXPECT_EQ(TelaFixture::Committed(
                  QString("select to_char(valor_total, 'FM999999990.00') from kovra_mat.nota_saida where id_nota_fiscal = %1")
                      .arg(nota)),
              c->totais.section(' ', -1));
    for (const bool nativo : {false, true}) {
      SCOPED_TRACE(nativo ? "nativo" : "gerenciador");
      const QString xml = XmlAssinado(nota.toInt(), nativo);
      EXPECT_EQ(ValidateXml(xml.toUtf8(), SchemaDir() + "/nfe/nfe_v4.00.xsd"), QStringList());
      pugi::xml_document doc;
      ASSERT_TRUE(doc.load_string(xml.toUtf8().constData()));
      const pugi::xml_node inf = doc.first_element_by_path("NFe/infNFe");
      EXPECT_EQ(QStringList({Texto(inf.child("ide").child("idDest")), Texto(inf.child("ide").child("indFinal")),
                             Texto(inf.child("dest").child("indIEDest"))})
                    .join(' '),
                c->indicadores);
      QStringList figuras;
      for (pugi::xml_node det = inf.child("det"); det; det = det.next_sibling("det")) figuras << Figuras(det);
      EXPECT_EQ(figuras, c->figuras);
      EXPECT_EQ(Totais(inf), c->totais);
    }
  }
}
// What the clerk sets by hand on the stand-alone item overrides the rules, as he typed it and
// again when the note's freight is shared at its close: the Goiás consumer's discounted soap
// (rule: base 239.40 with the IPI at 12 %, ICMS 28.73) at a typed 7 %, then on a typed base.
TEST_F(NotaCasosAvulsa, WhatTheClerkSetsByHandOnTheItemOverridesTheRules) {
  const Caso &c = Casos()[2];
  dialogs.OnModal("F_Nota_Avulsa_Detalhe", [&](TForm &f) {
    auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(f);
    TQuery *n = lista->Q_Nota_Saida;
    Digita(e.DBEdit17, n, 90001);
    Digita(e.DBEdit1, n, c.cliente);
    n->FieldByName("NUMERO_CUPOM_FISCAL")->SetAsFloat(0);
    Digita(e.DBEdit14, n, c.frete);
    Clica(e.B_Grava);
    dialogs.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &t) {
      auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(t);
      TQuery *i = e.Q_Item_Servico;
      Digita(it.DBEdit9, i, "72902");
      Digita(it.DBEdit2, i, 4);
      Digita(it.DBEdit3, i, 40);
      Digita(it.DBEdit4, i, 60);
      Digita(it.DBEdit6, i, 5);
      Digita(it.DBEditCstIpi, i, "50");
      Digita(it.DBEditCstPis, i, "01");
      auto icms = [&] {
        return i->FieldByName("BASE_CALCULO_ICMS")->AsString() + " " + i->FieldByName("VALOR_ICMS_NFE")->AsString();
      };
      EXPECT_EQ(icms(), "239,4 28,73");
      Digita(it.DBEditIcms, i, 7);
      EXPECT_EQ(icms(), "239,4 16,76");
      // the box that frees the base, ticked as the clerk ticks it
      ASSERT_TRUE(it.chkLiberadaBaseICMS->Enabled());
      Application->Invoke(it.chkLiberadaBaseICMS,
                          [&] { static_cast<QAbstractButton *>(it.chkLiberadaBaseICMS->Widget())->click(); });
      ASSERT_EQ(i->FieldByName("BASE_ICMS_MANUAL")->AsInteger(), 1);
      Digita(it.DBEditBaseIcms, i, 200);
      EXPECT_EQ(icms(), "200 14");
      Clica(it.B_Grava);
    });
    Clica(e.b_add_item);
    Clica(e.b_conferir_nota);
    if (e.ModalResult() == mrNone) {
      ADD_FAILURE() << Coluna(e.Q_Divergencias, "DESCRICAO").join("; ").toStdString();
      Clica(e.B_Sair);
    }
  });
  Clica(lista->B_Novo);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // the NF-e: the freight on the item and in its IPI, the clerk's base and rate on its ICMS
  EXPECT_EQ(TelaFixture::Committed(
                QString("select concat_ws(' ', i.valor_frete, i.valor_ipi, i.base_icms, i.aliquota_icms, i.valor_icms)"
                        " from kovra_nfe.item_nota_fiscal i where i.id_nota_fiscal = (select max(id_nota_fiscal)"
                        " from kovra_mat.nota_saida where origem = 'M' and codigo_cliente = %1)")
                    .arg(c.cliente)),
            "150.00 18.90 200.00 7.0000 14.00");
}
}  // namespace
