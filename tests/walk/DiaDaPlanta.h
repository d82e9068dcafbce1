// The plant's day shared by the walks over the demo (company 1 and its branch): the
// invoicing screen's steps, the payables' detail, and the fixtures of the plant and the branch.
#pragma once
#include "DiaDoFaturista.h"

#include "FakeManagerEdoc.h"
#include "FiscalFixtures.h"
#include "U_KOVRA.h"

#include <SysUtils.h>

#include <QFile>
#include <QFileInfo>

namespace planta {

inline const QString Fat = "F_Faturamento", Grade = "cxGrid1DBTableView1";

// Today's load lists of the screen's company in every situation.
inline void ListaTodos(Clerk &c) {
  for (const char *caixa : {"cbPendentes", "cbAptosFaturar", "cbFaturados", "cbAutorizados"}) c.Check(Fat, caixa, true);
  c.Click(Fat, "B_Localiza");
}

// Ticks one load list of the grid (left as it is when it is ticked already).
inline void Marca(Clerk &c, const QString &romaneio) {
  c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
  if (!c.Ticked(Fat, Grade, "Romaneio", romaneio)) c.ClickCell(Fat, Grade, "Romaneio", romaneio, "");
}

// Ticks a load list and starts its invoicing, confirmed.
inline void Fatura(Clerk &c, const QString &romaneio) {
  Marca(c, romaneio);
  c.Click(Fat, "b_faturar");
  c.Answer("Confirma a geração do Faturamento ?", "Sim");
}

// Attaches a file from the attachment page of a detail: "Adiciona", the file picked in the
// open dialog (its path typed into the name box), a description, stored.
inline void AnexaArquivo(Clerk &c, const QString &detalhe, const QString &anexo, const QString &arquivo,
                         const QString &descricao) {
  c.Click(detalhe, "B_AdicionaAnexos");
  c.Window(anexo);
  c.Click(anexo, "B_Anexo");
  c.Window("QFileDialog");
  c.Type("QFileDialog", "fileNameEdit", arquivo);
  c.Key("QFileDialog", Qt::Key_Return);
  EXPECT_EQ(c.Text(anexo, "edtArquivo"), QFileInfo(arquivo).fileName());
  c.Type(anexo, "edtDescricao", descricao);
  c.Click(anexo, "B_Grava");
  c.Gone(anexo);
}

class Dia : public DiaDoFaturista {
protected:
  // The demo supplier's NF-e to the plant, signed and authorised at the sandbox's authority.
  QString AutorizaNotaDoFornecedor(const QString &nNF);
  // Fiscal > Certificado de Inspeção on a load list of 65 days ago, all its orders selected,
  // the document's kind and number chosen.
  static void EscolheRomaneio(Clerk &c, const QString &Romaneio, const QString &Placa, const QString &Pedido,
                              const QString &Tipo, const QString &Numero) {
    const QString Certificado = "F_CertificadoInspecao";
    const QString emissao = CurrentDate().addDays(-65).toString("dd/MM/yyyy");
    c.Menu("certificado_inspecao");
    c.Window(Certificado);
    c.Type(Certificado, "ADTDataInicial", emissao);
    c.Type(Certificado, "ADTDataFinal", emissao);
    c.Click(Certificado, "B_Localiza");
    c.Choose(Certificado, "combo_romaneio", Romaneio + " - " + emissao + " - " + Placa);
    c.SeeInGrid(Certificado, "DBGrid2", "Pedido", Pedido);
    c.Click(Certificado, "B_SelecionaTodos");
    c.Pick(Certificado, "ZoruzoRadioGroup1", Tipo);
    c.Type(Certificado, "edNumeroDocumento", Numero);
  }
  // On the certificate form: the document previewed (nothing stamped), then printed; the
  // printed page carries every text, and the form is closed.
  void VisualizaEImprime(Clerk &c, const QString &Passo, const QString &Carimbados, const QString &Titulo,
                         std::initializer_list<const char *> Textos) {
    const QString Certificado = "F_CertificadoInspecao";
    c.Step(Passo + "-visualiza");
    c.Click(Certificado, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    EXPECT_EQ(Banco(Carimbados), "0");

    c.Step(Passo + "-imprime");
    c.Click(Certificado, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-" + Titulo + ".grid.txt"); }, Titulo, 30000);
    const QString pagina = Pagina("001-" + Titulo);
    for (const char *texto : Textos) EXPECT_TRUE(pagina.contains(texto)) << texto << "\n" << pagina.toStdString();
    c.Close(Certificado);
    c.Gone(Certificado);
  }
};

inline const QString Planta = "( 01) FRIGORIFICO VALE DO RIO VERDE LTDA", Filial = "( 02) FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA",
              Agro = "( 03) AGROCENTER INSUMOS AGRICOLAS LTDA",
              Sudoeste = "( 75) FRIGOVALE CARNES DO SUDOESTE LTDA";

// The branch's invoicing screen of today, its load list ticked and its "&Multi CTe" opened.
inline void AbreMultiCTe(Clerk &c, const QString &romaneio) {
  c.Menu("executa_faturamento");
  c.Choose(Fat, "combo_empresas", Filial);
  ListaTodos(c);
  Marca(c, romaneio);
  c.Click(Fat, "b_MultiCTe");
  c.Window("F_MultiCTe");
}

inline const QString Notas = "F_Nota_Faturada", GradeNotas = "DBGrid1", GeraNota = "F_Gera_Nota_Saida";
inline const QString Boletos = "F_Nota_Faturada_Detalhe_Impressao";

class Filial2 : public DiaDoFaturista {
protected:
  // The branch's load list 160003 of three notes in typing: "&eDoc" has the document manager
  // authorise them (its fiscal engine signs them with the branch's certificate, the tax
  // authority authorises them), then "&Multi CTe" sends them as one cargo and "Resolve" brings
  // back a CT-e per note and the MDF-e; the MultiCTe screen is left open.
  void AutorizaEResolve160003(Clerk &c) {
    const TTestCertificates &certs = TTestCertificates::Shared();
    std::static_pointer_cast<FakeManagerEdoc>(sandbox.at("managerdoc"))
      ->UseFiscalEngine({programa.filePath("nfeConfig.ini"), "11222333000262", "MT", certs.a1, certs.password, {}, {},
                         {}, {}});
    const QString edoc = "F_eDoc", tela = "F_MultiCTe";
    const QString situacoes = "select string_agg(situacao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal "
                            "where id_nota_fiscal between 160031 and 160033";
    c.Step("multicte-160003-edoc");
    c.Menu("executa_faturamento");
    c.Choose(Fat, "combo_empresas", Filial);
    ListaTodos(c);
    Marca(c, "160003");
    c.Click(Fat, "b_eDoc");
    c.Window(edoc);
    c.SeeInGrid(edoc, "GridRomaneio", "Número", "160033");
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return Banco(situacoes) == "A,A,A"; }, "as notas do romaneio 160003 autorizadas", 90000);
    EXPECT_EQ(Banco("select count(*) from kovra_nfe.nota_fiscal where id_nota_fiscal between 160031 and 160033 "
                    "and arquivo_nfe like '%<nfeProc%<cStat>100</cStat>%'"),
              "3");
    c.Grab();
    c.WaitFor([&] { return c.Enabled(edoc, "btnEnvia"); }, "o fim do envio", 60000);
    c.Close(edoc);
    c.Gone(edoc);

    c.Step("multicte-160003-envia");
    ListaTodos(c);
    Marca(c, "160003");
    c.Click(Fat, "b_MultiCTe");
    c.Window(tela);
    c.Click(tela, "btnEnviarNFe");
    c.WaitFor([&] { return c.Text(tela, "btnEnviarNFe") == "Reenvia"; }, "a carga enviada", 60000);
    c.Step("multicte-160003-resolve");
    c.Click(tela, "btnResolveNFe");
    c.WaitFor([&] { return c.Enabled(tela, "btnVisualizaMDFe"); }, "o MDF-e da carga", 90000);
    c.WaitFor([&] { return c.Enabled(tela, "btnResolveNFe"); }, "o fim do Resolve", 90000);
  }
};

inline const QString Avulsa = "F_Nota_Avulsa", Detalhe = "F_Nota_Avulsa_Detalhe";

// A plant whose stand-alone note layout is installed (a Faturix with a layout of test in
// place of the plants' own): Opções > Impressão por nome asks for the list first, then
// prints the notes the clerk names through the layout, the list open beside it.
class ImpressaoPorNome : public DiaDoFaturista {
protected:
  void SetUp() override {
    qputenv("KOVRA_MODULE_DIR", KOVRA_MODULOS_TESTE);
    DiaDoFaturista::SetUp();
  }
  void TearDown() override {
    DiaDoFaturista::TearDown();
    qunsetenv("KOVRA_MODULE_DIR");
  }
};

inline const QString Entrada = "F_Nota_Entrada_Novo", EntradaDetalhe = "F_Nota_Entrada_Detalhe_Novo",
              ItemEntrada = "F_Nota_Entrada_Detalhe_Item_Novo", Mapeamento = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";

}  // namespace planta
