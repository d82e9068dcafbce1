// Incoming invoices: typed, their items and taxes, imported from XML and the manifest,
// mapped, released, distributed, their titles and assets.
#include "DiaDaPlanta.h"

#include "BoletoLido.h"
#include "FakeManagerEdoc.h"
#include "FiscalFixtures.h"
#include "U_KOVRA.h"

#include <SysUtils.h>
#include <IdHTTP.h>
#include <SupplierDocument.h>
#include <spdNFe.h>
#include <tuple>

#include <QApplication>
#include <QStatusBar>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace planta;

// The access key of a CT-e, its check digit computed as the tax authority does.
QString ChaveCTe(const QString &cnpj, const QDate &emissao, int serie, int numero) {
  QString chave = "52" + emissao.toString("yyMM") + cnpj + "57" + QString("%1").arg(serie, 3, 10, QChar('0')) +
                  QString("%1").arg(numero, 9, 10, QChar('0')) + "1" + QString("%1").arg(numero, 8, 10, QChar('0'));
  int soma = 0, peso = 2;
  for (int i = chave.size() - 1; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1) soma += chave[i].digitValue() * peso;
  const int resto = soma % 11;
  return chave + QString::number(resto < 2 ? 0 : 11 - resto);
}

// A note of the list opened on its items tab.
void AbreItensDaNota(Clerk &c, const QString &documento) {
  c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", documento, "Documento", true);
  c.Window(EntradaDetalhe);
  c.Tab(EntradaDetalhe, "PageControl1", "Itens");
}

// A new item keyed: material, purchase quantity, unit price, CFOP and ICMS situation.
void DigitaItemNovo(Clerk &c, const QString &material, const QString &quantidade, const QString &preco,
                    const QString &cfop, const QString &situacao) {
  c.Click(EntradaDetalhe, "btnAddItem");
  c.Window(ItemEntrada);
  c.Type(ItemEntrada, "DBEdit1", material);
  c.Type(ItemEntrada, "DBEdit13", quantidade);
  c.Type(ItemEntrada, "edtValorUnitario", preco);
  c.Type(ItemEntrada, "DBEdit18", cfop);
  c.Type(ItemEntrada, "DBEdit20", situacao);
}

// Fiscal > Notas de Entrada: the clerk opens a supplier's invoice and looks through its
// header's tabs, then keys a carrier's CT-e with its category and transport, saves it and
// finds it in the list.
TEST_F(Dia, AbreEDigitaUmaNotaDeEntrada) {
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-lista");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.SeeInGrid(Entrada, "grd_NotasEntrada", "Documento", "4512");
    c.Grab();

    c.Step("nota-entrada-abre-4512");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "4512", "Documento", true);
    c.Window(EntradaDetalhe);
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbRazaoSocial"), "AGROPECUARIA SERRA AZUL LTDA");
    c.Tab(EntradaDetalhe, "PageControl2", "Contábil");
    c.Tab(EntradaDetalhe, "PageControl1", "Financeiro");
    c.Tab(EntradaDetalhe, "PageControl1", "Conferência");
    c.Grab();
    c.Tab(EntradaDetalhe, "PageControl1", "Itens");

    // the clerk adds an item: the material brings its warehouse, the CFOP its credit base
    c.Step("nota-entrada-item-novo-4512");
    c.Click(EntradaDetalhe, "btnAddItem");
    c.Window(ItemEntrada);
    c.Type(ItemEntrada, "DBEdit1", "103");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit11"), "91001");
    c.Choose(ItemEntrada, "DBLookupComboBox1", "KG - QUILOGRAMA");  // the box of 12 kilos is also offered
    c.Type(ItemEntrada, "DBEdit13", "2");
    c.Type(ItemEntrada, "edtValorUnitario", "50,00");
    c.Type(ItemEntrada, "DBEdit18", "1102");
    c.Type(ItemEntrada, "DBEdit20", "000");
    c.Type(ItemEntrada, "edtAliquotaICMS", "12");
    // a taxed situation: the supplier's ICMS is the item's, and the books may print it
    EXPECT_EQ(c.Text(ItemEntrada, "edtICMSDestacado"), "12,00");
    EXPECT_TRUE(c.Enabled(ItemEntrada, "dbCheckImprimeObsLivros"));
    c.Tab(ItemEntrada, "pgcImpostos", "IPI");
    c.Type(ItemEntrada, "DBEdit38", "03");
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select concat_ws('|', codigo_almoxarifado, quantidade_und, valor_mercadoria, base_calculo_icms, "
                    "valor_icms_nfe, codigo_unidade_medida) from kovra_mat.item_entrada where sequencial_nota_entrada = "
                    "100001 and codigo_material = 103"),
              "91001|2.000|100.00|100.00|12.00|KG");
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);

    c.Step("nota-entrada-nova");
    c.Click(Entrada, "B_Novo");
    c.Window(EntradaDetalhe);
    c.Type(EntradaDetalhe, "DBEdit28", "100004");
    c.Type(EntradaDetalhe, "DBEdit1", "100002");
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbRazaoSocial"), "TRANSPORTES RIO VERDE LTDA");
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBEdtModeloDocumento"), "57");
    const QDate hoje = CurrentDate();
    c.Type(EntradaDetalhe, "DBEdit4", "88130");
    c.Type(EntradaDetalhe, "dbDataEmissao", hoje.toString("dd/MM/yyyy"));
    c.Type(EntradaDetalhe, "DBEdit_ChaveAcessoNFe", ChaveCTe("52147896000130", hoje, 1, 88130));
    c.Tab(EntradaDetalhe, "PageControl2", "Transporte");
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbModalidadeTransporte"), "RODOVIÁRIO");  // the category's
    c.Type(EntradaDetalhe, "DBEdit13", "21002");
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbTransportadora"), "RODOVIARIO CERRADO TRANSPORTES LTDA");
    c.Type(EntradaDetalhe, "DBEdit19", "22001");
    c.Type(EntradaDetalhe, "DBEdit22", "22003");
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbCidadeDestino"), "GOIANIA");
    c.Type(EntradaDetalhe, "DBEdit7", "1250,00");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Grava");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', codigo_fornecedor, serie, especie, sequencial_transportadora, "
                    "id_modalidade_transporte, origem_frete, destino_frete, valor_total, situacao) from "
                    "kovra_mat.nota_entrada where nota_entrada = 88130"),
              "100002|1|CTE|21002|100001|22001|22003|1250.00|F");  // nothing found against it: closed

    c.Step("nota-entrada-listada-88130");
    c.Check(Entrada, "CkbFechadas", true);
    c.Click(Entrada, "btnLocaliza");
    c.SeeInGrid(Entrada, "grd_NotasEntrada", "Documento", "88130");
    c.Grab();
  });
}

// Fiscal > Notas de Entrada with entry taxes worked out automatically: the item's material
// brings the CFOP and the ICMS, IPI and PIS/COFINS its category's rules give, locked, and the
// clerk looks at the rules; once the tax department has ended the IPI rule before the entry (in
// Cadastros > Regras de Imposto de Entrada) the next item says which rule lacks.
TEST_F(Dia, DigitaUmItemComAsRegrasAutomaticasDeImpostos) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  const QString regras = "F_Nota_Entrada_Detalhe_Item_RegrasImposto", falta = "F_MsgRegraNaoLocalizada";
  Caminha([this, &regras](Clerk &c) {
    c.Step("nota-entrada-item-regras-automaticas");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    AbreItensDaNota(c, "4512");
    c.Click(EntradaDetalhe, "btnAddItem");
    c.Window(ItemEntrada);
    c.Type(ItemEntrada, "DBEdit1", "103");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit18"), "1102");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit20"), "000");
    EXPECT_FALSE(c.Enabled(ItemEntrada, "DBEdit18"));
    EXPECT_FALSE(c.Enabled(ItemEntrada, "edtAliquotaICMS"));
    c.Type(ItemEntrada, "DBEdit13", "2");
    c.Type(ItemEntrada, "edtValorUnitario", "50,00");
    c.Grab();

    c.Step("nota-entrada-item-visualiza-regras");
    c.Click(ItemEntrada, "btnVisualizaRegrasImpostos");
    c.Window(regras);
    c.Grab();
    c.Click(regras, "B_Sair");
    c.Gone(regras);
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select concat_ws('|', id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi, "
                    "id_parametro_imp_ent_piscofins, codigo_natureza_operacao, valor_icms_nfe, valor_pis_nfe) "
                    "from kovra_mat.item_entrada where sequencial_nota_entrada = 100001 and codigo_material = 103"),
              "110001|110011|110021|1102.0|12.00|1.65");

    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  // the tax department ends the IPI rule the day before the entry, in its register
  const QString vespera =
      Banco("select to_char(data_entrada - 1, 'dd/mm/yyyy') from kovra_mat.nota_entrada where sequencial_nota_entrada = 100001");
  ComoAdministrador([&](Clerk &c) {
    c.Step("regra-ipi-entrada-encerrada");
    const QString lista = "F_Cadastro_Regras_Imposto_Entrada", editor = lista + "_Detalhe";
    EXPECT_EQ(cadastro::Altera(c, "cadastro_regras_imposto_entrada", lista, "Código", "110011"), editor);
    c.Type(editor, "Edit_DATA_FINAL", vespera);
    c.Grab();
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    c.WaitFor([&] { return c.Gui([&] { return janela->statusBar()->currentMessage(); }) ==
                           "Regra de IPI de entrada 110011 alterada."; },
              "\"Regra de IPI de entrada 110011 alterada.\" na linha de status", 10000);
    c.Click(lista, "B_Sair");
    c.Gone(lista);
  });
  EXPECT_EQ(Banco("select to_char(data_final, 'dd/mm/yyyy') || '|' || usuario_alteracao "
                  "from kovra_fis.parametro_imp_ent_ipi where id_parametro_imp_ent_ipi = 110011"),
            vespera + "|KOVRA");
  Caminha([this, &falta](Clerk &c) {
    c.Step("nota-entrada-item-regra-nao-localizada");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    AbreItensDaNota(c, "4512");
    c.Click(EntradaDetalhe, "btnAddItem");
    c.Window(ItemEntrada);
    c.Type(ItemEntrada, "DBEdit1", "102");
    c.Window(falta);
    EXPECT_FALSE(c.Visible(falta, "gbICMS"));
    EXPECT_TRUE(c.Visible(falta, "gbIPI"));
    c.Grab();
    c.Click(falta, "btnOK");
    c.Gone(falta);
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit18"), "");
    c.Click(ItemEntrada, "B_Sair");
    c.Answer("Dados alterados", "Não");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, items keyed by hand: the supplier's ICMS value typed over the
// computed one, a biodiesel item under monophasic ICMS, the tax lines the header makes of
// them; a return from storage names its shipment; a closed purchase shows its item read-only.
TEST_F(Dia, DigitaItensDeEntradaComValorLiberadoCombustivelERemessa) {
  // the purchase of the tax cases, the return from storage and the closed purchase, entered yesterday
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 "
          "where sequencial_nota_entrada in (102001, 120005, 120006)");
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-item-icms-liberado");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    AbreItensDaNota(c, "6101");
    DigitaItemNovo(c, "103", "10", "50,00", "1102", "000");
    c.Type(ItemEntrada, "edtAliquotaICMS", "12");
    EXPECT_EQ(c.Text(ItemEntrada, "edtValorICMS"), "60,00");
    c.Check(ItemEntrada, "chkLiberadoICMS", true);
    c.Type(ItemEntrada, "edtValorICMS", "55,00");
    c.Grab();
    c.Tab(ItemEntrada, "pgcImpostos", "IPI");
    c.Type(ItemEntrada, "DBEdit38", "03");
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select concat_ws('|', valor_mercadoria, base_calculo_icms, valor_icms_nfe, liberado_valor_icms_nfe) "
                    "from kovra_mat.item_entrada where sequencial_nota_entrada = 102001 and codigo_material = 103"),
              "500.00|500.00|55.00|1");

    c.Step("nota-entrada-item-combustivel-15");
    DigitaItemNovo(c, "91101", "1000", "4,00", "1102", "015");
    c.Tab(ItemEntrada, "pgcImpostos", "Tributação Monofásica");
    EXPECT_TRUE(c.Enabled(ItemEntrada, "RdG_MotivoReducaoAdRem"));
    c.Grab();
    c.Tab(ItemEntrada, "pgcImpostos", "IPI");
    c.Type(ItemEntrada, "DBEdit38", "03");
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select concat_ws('|', codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, motredadrem) "
                    "from kovra_mat.item_entrada where sequencial_nota_entrada = 102001 and codigo_material = 91101"),
              "015|1.2000|880.00|1056.00|9");

    c.Step("nota-entrada-impostos-dos-itens");
    c.Tab(EntradaDetalhe, "PageControl1", "Impostos");
    c.SeeInGrid(EntradaDetalhe, "view_Tributacao", "Tipo Imposto", "ICMS");
    // 120.00 of the note's own item, the 55.00 typed and the biodiesel's 1,056.00
    EXPECT_EQ(c.Cell(EntradaDetalhe, "view_Tributacao", "Tipo Imposto", "ICMS", "Valor Imposto"), "1.231,00");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);

    c.Step("nota-entrada-item-nota-remessa");
    AbreItensDaNota(c, "12015");
    DigitaItemNovo(c, "101", "100", "10,00", "1102", "040");
    EXPECT_TRUE(c.Visible(ItemEntrada, "edtNotaRemessa"));
    c.Tab(ItemEntrada, "pgcImpostos", "IPI");
    c.Type(ItemEntrada, "DBEdit38", "03");
    c.Click(ItemEntrada, "btnNotaRemessa");
    c.Window("F_PesquisaGlobal2");
    c.ClickCell("F_PesquisaGlobal2", "DBGrid1", "Nota Saída", "12005", "Nota Saída", true);
    c.Gone("F_PesquisaGlobal2");
    EXPECT_EQ(c.Text(ItemEntrada, "edtNotaRemessa"), "12005");
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select sequencial_nota_saida from kovra_mat.item_entrada where sequencial_nota_entrada = 120005"),
              "120005");
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);

    c.Step("nota-entrada-item-fechada");
    c.Check(Entrada, "CkbFechadas", true);
    c.Click(Entrada, "btnLocaliza");
    AbreItensDaNota(c, "12016");
    c.Click(EntradaDetalhe, "btnAltItem");
    c.Window(ItemEntrada);
    EXPECT_FALSE(c.Enabled(ItemEntrada, "B_Grava"));
    EXPECT_EQ(c.Text(ItemEntrada, "edtValorMercadoria"), "800,00");
    c.Grab();
    c.Click(ItemEntrada, "B_Sair");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada: the branch's note 88120 gets its purchase order and the items
// still to be received, and a file attached; then the freight note 9810 names another goods
// note it carried.
TEST_F(Dia, LigaOrdemDeCompraAnexaArquivoERateiaOFreteNaNotaDeEntrada) {
  QTemporaryDir pasta;
  const QString laudo = pasta.filePath("laudo-88120.pdf");
  {
    QPdfWriter pdf(laudo);
    QPainter pintor(&pdf);
    pintor.drawText(QPointF(200, 400), "Laudo de recebimento das caixas");
  }
  Caminha([&](Clerk &c) {
    const QString Ordem = "F_Nota_Entrada_Detalhe_Ordem_Novo", Anexo = "F_Nota_Entrada_Detalhe_Anexos_Novo",
                  Frete = "F_Nota_Entrada_Frete_Novo";
    c.Step("nota-entrada-ordem-compra");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "88120", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Click(EntradaDetalhe, "btnAddOrdemCompra");
    c.Window(Ordem);
    c.Type(Ordem, "edtNumeroOrdem", "OC-102501");
    c.Key(Ordem, Qt::Key_Return);
    EXPECT_EQ(c.Text(Ordem, "lblValor"), "550,00");
    c.Grab();
    c.Click(Ordem, "B_Novo");  // saves the order and generates its items
    c.Click(Ordem, "B_Sair");
    c.Gone(Ordem);
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBEdit7"), "250,00");
    c.Grab();

    // under the boxes' item the clerk opens what the order still has to deliver of them
    c.Step("nota-entrada-ordem-itens");
    c.Tab(EntradaDetalhe, "PageControl1", "Itens");
    c.ClickRowExpander(EntradaDetalhe, "view_ItensEntrada", "Código", "102501");
    c.SeeInGrid(EntradaDetalhe, "view_ItensOrdemCompra", "Ordem Compra", "2026/102501");
    c.SeeInGrid(EntradaDetalhe, "view_ItensOrdemCompra", "Saldo", "60,0000");
    c.Grab();

    c.Step("nota-entrada-anexo");
    c.Tab(EntradaDetalhe, "PageControl1", "Anexos");
    AnexaArquivo(c, EntradaDetalhe, Anexo, laudo, "Laudo de recebimento");
    c.SeeInGrid(EntradaDetalhe, "view_Anexos", "Arquivo", "laudo-88120.pdf");
    c.Grab();

    c.Step("nota-entrada-anexo-aberto");
    c.ClickCell(EntradaDetalhe, "view_Anexos", "Arquivo", "laudo-88120.pdf", "Arquivo");
    c.Window("PrintPreview");
    EXPECT_EQ(c.Gui([] {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "PrintPreview" && w->isVisible()) return w->windowTitle();
      return QString();
    }), "laudo-88120.pdf");
    c.Grab();
    c.Press("Fechar");
    c.Gone("PrintPreview");
    c.Click(EntradaDetalhe, "B_Grava");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', (select string_agg(numero_ordem_compra::text, ',') from "
                    "kovra_mat.ordem_compra_entregue where sequencial_nota_entrada = 102500), (select count(*) from "
                    "kovra_mat.item_entrada where sequencial_nota_entrada = 102500), (select length(arquivo) "
                    "from kovra_mat.nota_entrada_anexos where sequencial_nota_entrada = 102500))"),
              "102501|2|" + QString::number(QFileInfo(laudo).size()));

    c.Step("nota-entrada-rateio-frete");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "9810", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Rateio de Frete");
    c.SeeInGrid(EntradaDetalhe, "view_FreteNota", "Nota Entrada", "7602");
    c.Click(EntradaDetalhe, "B_Adiciona_Nota");
    c.Window(Frete);
    c.Type(Frete, "edtFornecedor", "100001");
    // a number with a decimal part is refused, and the clerk is put back on it to mend it
    c.Type(Frete, "edtNotaEntrada", "7601,5");
    c.Click(Frete, "B_Grava");
    c.Answer("O número da Nota Entrada deve ser um número inteiro: 7601,5", "OK");
    c.WaitFor(
        [&] {
          for (QWidget *janela : QApplication::topLevelWidgets())
            if (janela->objectName() == Frete && janela->isVisible())
              for (QWidget *w = janela->focusWidget(); w; w = w->parentWidget())
                if (w->objectName() == "edtNotaEntrada") return true;
          return false;
        },
        "o foco de volta no número da nota", 10000);
    c.Type(Frete, "edtNotaEntrada", "7601");
    c.Click(Frete, "B_Grava");
    c.Answer("A nota entrada 7601 a qual irá fazer o rateio possui data entrada", "Sim");
    c.Gone(Frete);
    c.SeeInGrid(EntradaDetalhe, "view_FreteNota", "Nota Entrada", "7601");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select string_agg(sequencial_nota_entrada::text, ',' order by sequencial_nota_entrada) from kovra_mat.frete_nota_entrada "
                    "where sequencial_nota_frete = 102502"),
              "102501,102503");
  });
}

// Fiscal > Notas de Entrada: the clerk relates supplier's note 7601 to note 7602, sharing its
// value by hand, and sees the relation kept once the note is saved.
TEST_F(Dia, RelacionaUmaNotaDeEntradaANotaDeEntrada) {
  Caminha([this](Clerk &c) {
    const QString Documento = "F_Nota_entrada_Detalhe_Documento_Referenciados_Novo";
    c.Step("nota-entrada-documentos-relacionados");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "7602", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Documentos Relacionados");
    c.Choose(EntradaDetalhe, "dbcomboTipo", "Nota Entrada");
    c.Check(EntradaDetalhe, "checkRateioManual", true);
    c.Click(EntradaDetalhe, "b_addDocumentosRelacionados");
    c.Window(Documento);
    c.Type(Documento, "edt_fornecedor_cliente_ne", "04.252.011/0001-10");
    c.Type(Documento, "edt_numero_nota_ne", "7601");
    c.Type(Documento, "edtRateioNE", "640,00");
    c.Grab();
    c.Click(Documento, "B_Grava");
    c.Gone(Documento);
    c.SeeInGrid(EntradaDetalhe, "view_DocRelacionados", "Documento", "7601");
    EXPECT_EQ(c.Cell(EntradaDetalhe, "view_DocRelacionados", "Documento", "7601", "Rateio"), "640,00");
    EXPECT_FALSE(c.Enabled(EntradaDetalhe, "dbcomboTipo"));  // the kind is fixed once a document is related
    c.Grab();
    c.Click(EntradaDetalhe, "B_Grava");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', n.tipo_documentos_relacionados, n.rateio_manual, d.tipo, "
                    "d.nota_entrada_relacionada, d.valor_rateio) from kovra_mat.nota_entrada n join "
                    "kovra_mat.nota_entrada_documentos d on d.sequencial_nota_entrada = n.sequencial_nota_entrada "
                    "where n.sequencial_nota_entrada = 102503"),
              "NE|1|E|102501|640.00");
  });
}

// Fiscal > Notas de Entrada: the clerk opens a supplier's note of three months ago, has its
// tax lines rebuilt from its items under the note's nature, and gives it a discount, which
// the item takes over.
TEST_F(Dia, ReprocessaOsImpostosEDaUmDescontoNaNotaDeEntrada) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 102001;"
          "delete from kovra_mat.tributacao_entrada where sequencial_nota_entrada = 102001");
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-impostos");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "6101", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Impostos");
    c.Type(EntradaDetalhe, "Edit1", "1102");
    c.Click(EntradaDetalhe, "b_gera_tributacao");
    EXPECT_EQ(c.Cell(EntradaDetalhe, "view_Tributacao", "Tipo Imposto", "ICMS", "Base Cálculo"), "1.000,00");
    EXPECT_EQ(c.Cell(EntradaDetalhe, "view_Tributacao", "Tipo Imposto", "COFINS", "Valor Imposto"), "76,00");
    c.Grab();

    c.Step("nota-entrada-desconto");
    c.Type(EntradaDetalhe, "DBEdit8", "10,00");
    c.Tab(EntradaDetalhe, "PageControl1", "Itens");
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBEdit10"), "990,00");
    EXPECT_EQ(Banco("select desconto_nota from kovra_mat.item_entrada where sequencial_item_entrada = 102001"), "10.00");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Grava");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', descontos, valor_total) from kovra_mat.nota_entrada "
                    "where sequencial_nota_entrada = 102001"),
              "10.00|990.00");
  });
}

// Fiscal > Notas de Entrada: a note priced above its order is saved and shows its warning;
// the clerk reads it on "Conferência", releases it with a justification, and reopens the
// closed note.
TEST_F(Dia, ConfereLiberaAAdvertenciaEReabreANotaDeEntrada) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 103002");
  const QString lista = "F_Consulta_Divergencia_Detalhe_Novo", justificativa = "F_Consulta_Divergencia_Baixar";
  const auto situacao = [this] {
    return Banco("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = 103002");
  };
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-advertencia");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93002", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Click(EntradaDetalhe, "B_Grava");
    c.Window(lista);
    EXPECT_EQ(c.Column(lista, "view_Compra", "Tipo"), QStringList({"A"}));
    c.Grab();
    // the save's check, then the closing it starts
    c.Click(lista, "B_Sair");
    c.Window(lista);
    c.Click(lista, "B_Sair");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(situacao(), "V");

    c.Step("nota-entrada-baixa");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93002", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Conferência");
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_Compra", "Tipo"), QStringList({"A"}));
    c.Grab();
    c.Click(EntradaDetalhe, "btnBaixarDivergencias");
    c.Window(justificativa);
    c.Type(justificativa, "Memo1", "Preço negociado com o comprador");
    c.Grab();
    c.Click(justificativa, "B_OK");
    c.Gone(justificativa);
    EXPECT_EQ(situacao(), "F");
    EXPECT_EQ(c.Text(EntradaDetalhe, "b_conferir_nota"), "Reabrir Nota");

    c.Step("nota-entrada-reabre");
    c.Click(EntradaDetalhe, "b_conferir_nota");
    EXPECT_EQ(situacao(), "A");
    EXPECT_EQ(c.Text(EntradaDetalhe, "b_conferir_nota"), "Fechar Nota");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, "Fin&anceiro": the clerk gives note 93004 its titles: the advance
// paid for its order comes in by itself, she picks the supplier's other paid advance, offsets
// the partner's receivables and keys the rest as one title; the carrier's note 93005 gets its
// two parcels from the carrier's rule.
TEST_F(Dia, LancaOsTitulosDaNotaDeEntradaComAdiantamentoECompensacao) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada in (103004, 103005)");
  MarcaParametroDaEmpresa(1, "Check_UTILIZA_COMPENSACAO_FINANCEIRA");
  const QString adiantamento = "F_Nota_Entrada_Detalhe_Titulo_Adiantamento",
                compensacao = "F_Nota_Entrada_Detalhe_Titulos_Compensacao", titulo = "F_Titulo_Pagar_Detalhe";
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-titulos");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93004", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Financeiro");
    c.Click(EntradaDetalhe, "btnAddTitulo");
    c.Answer("Adiantamento gerado a partir da Ordem de Compra 2026/103004 incluído automaticamente.", "OK");
    c.Window(adiantamento);
    c.ClickCell(adiantamento, "DBGrid1", "Número Título", "AD-103032", "Número Título");
    c.Grab();
    c.Click(adiantamento, "b_Adiciona");
    EXPECT_FALSE(c.Column(adiantamento, "DBGrid1", "Número Título").contains("AD-103032"));
    c.Click(adiantamento, "B_Sair");
    c.Gone(adiantamento);
    c.Answer("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?", "Sim");
    c.Window(compensacao);
    c.Click(compensacao, "b_MarcarTodos");
    c.Grab();
    c.Click(compensacao, "btnAdiciona");
    c.Gone(compensacao);
    c.Window(titulo);
    c.Type(titulo, "DBDateEdit2", CurrentDate().addDays(20).toString("dd/MM/yyyy"));
    c.Grab();
    c.Click(titulo, "B_Grava");
    c.Gone(titulo);
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_TitulosPagar", "Valor"), QStringList({"30,00", "20,00", "50,00"}));
    c.Tab(EntradaDetalhe, "pgTitulos", "Título a Receber Compensados");
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_TituloCompensacao", "Título"), QStringList({"RC-103101", "RC-103102"}));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);

    c.Step("nota-entrada-parcelas-transportadora");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93005", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Financeiro");
    c.Click(EntradaDetalhe, "btnAddTitulo");
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_TitulosPagar", "Valor"), QStringList({"30,00", "70,01"}));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco("select string_agg(numero_titulo || ':' || valor, ',' order by data_vencimento, numero_titulo) "
                  "from kovra_fin.titulo_pagar where sequencial_nota_entrada = 103004"),
            "AD-103031:30.00,AD-103032:20.00,93004/1:50.00");
}

// Fiscal > Notas de Entrada: the clerk distributes what is left of the cold room's repair
// (note 93300) to freight on purchases at the slaughter and records the repair in the cold
// room's history.
TEST_F(Dia, DistribuiANotaDeEntradaERegistraOHistoricoDoBem) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 103300");
  ConfiguraSistema({{"Edit_DATA_SISTEMA_CUSTO_NE", Banco("select to_char(current_date - 30, 'DD/MM/YYYY')")}});
  const QString custo = "F_Nota_Entrada_Detalhe_Custo_Novo", historico = "F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo";
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-distribuicao-financeira");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93300", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Financeiro");
    c.Click(EntradaDetalhe, "b_AdicionaCusto");
    c.Window(custo);
    EXPECT_EQ(c.Text(custo, "DBEdit3"), "600");
    c.Type(custo, "DBEdit2", "130001");
    c.Type(custo, "DBEdit1", "36001");
    c.Grab();
    c.Click(custo, "B_Grava");
    c.Gone(custo);
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_DistribuicaoCusto", "Valor"), QStringList({"400,00", "600,00"}));
    c.Grab();

    c.Step("nota-entrada-historico-do-bem");
    c.Tab(EntradaDetalhe, "PageControl1", "Histórico do Bem");
    c.Click(EntradaDetalhe, "b_AdicionaHistorico");
    c.Window(historico);
    c.Type(historico, "DBEdit1", "121011");
    c.Type(historico, "DBMemo1", "Troca do evaporador da câmara fria 3");
    c.Grab();
    c.Click(historico, "B_Grava");
    c.Gone(historico);
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_HistoricoEquip", "Bem"), QStringList({"121011"}));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco("select string_agg(codigo_empenho || ':' || valor || ':' || origem, ',' order by id_nota_entrada_custo) "
                  "from kovra_mat.nota_entrada_custo where sequencial_nota_entrada = 103300"),
            "130002:400.00:A,130001:600.00:M");
}

// Cadastros › Parâmetros das Empresas: the administrator gives company 1 a cost discount of
// 2,5 % on every new incoming item (the item screen takes it as the material is typed); ticked
// without its percentage the save is refused.
TEST_F(Dia, OAdministradorDaAEmpresaUmDescontoNoCustoDosItensDeEntrada) {
  ComoAdministrador([&](Clerk &c) {
    c.Step("parametros-desconto-custo");
    const QString lista = "F_Cadastro_ParametrosEmpresas";
    const QString editor = cadastro::Altera(c, "cadastro_parametros_empresas", lista, "Empresa", "1");
    c.Check(editor, "Check_DESCONTO_AUTOMATICO_CUSTO", true);
    c.Click(editor, "B_Grava");
    c.Answer("Informe o % Desconto no Custo do desconto automático.", "OK");
    c.Type(editor, "Edit_PERCENTUAL_DESCONTO_CUSTO", "2,5");
    c.Grab();
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    c.Click(lista, "B_Sair");
    c.Gone(lista);
  });
  EXPECT_EQ(Banco("select concat_ws('/', desconto_automatico_custo, percentual_desconto_custo) "
                  "from kovra_mat.parametro_materiais where codigo_empresa = 1"),
            "1/2.5000");
}

// Fiscal > Notas de Entrada, "Conferência" with the purchasing console: the save's check finds
// note 93001's twelve boxes against its order's ten; once the console took that divergence into
// an occurrence the clerk finds it on "Divergências Ordem Compra x Nota" and sends it to analysis.
TEST_F(Dia, ConfereADivergenciaQueOConsoleDeComprasTomou) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 103001");
  MarcaParametroDaEmpresa(1, "Check_UTILIZA_CONSOLE_DIVERGENCIA");
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-divergencia-console");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93001", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Click(EntradaDetalhe, "B_Grava");
    c.Answer("Ainda possue(m) divergência(s)", "Sim");
    c.Gone(EntradaDetalhe);
    // the purchasing console, outside the module, takes the divergence into an occurrence
    db.Exec("insert into kovra_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, situacao) values (103300, 'P')");
    db.Exec("insert into kovra_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_divergencia, "
            "id_nota_entrada_ocorrencia, tipo_divergencia, situacao) select 103300, id_nota_entrada_divergencia, 103300, "
            "'NO', 'P' from kovra_mat.nota_entrada_divergencia where sequencial_nota_entrada = 103001");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93001", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Conferência");
    c.Tab(EntradaDetalhe, "pgcConferencia", "Divergências Ordem Compra x Nota");
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_DivergenciaCompra", "Situação Ocorrência"), QStringList({"Pendente"}));
    c.Grab();
    c.Click(EntradaDetalhe, "btnEnviarAnalise");
    c.Answer("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?", "Sim");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = 103001"), "O");
}

// Fiscal > Notas de Entrada: on a new note the clerk drops the entry date's calendar, picks the
// day before the one it shows and sees it in the field, then leaves without saving: no note is
// written. On note 93306 she reads the offal kit's components on "Conferência".
TEST_F(Dia, EscolheADataDeEntradaNoCalendarioEVeOsComponentesRecebidos) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 103306");
  const QString notas = "select count(*) from kovra_mat.nota_entrada";
  const QString antes = Banco(notas);
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-calendario-data-entrada");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Click(Entrada, "B_Novo");
    c.Window(EntradaDetalhe);
    const QString mostrada = c.Text(EntradaDetalhe, "DBDateEdit1");
    const QDate dia = mostrada.trimmed().isEmpty() ? CurrentDate() : QDate::fromString(mostrada, "dd/MM/yyyy");
    c.Click(EntradaDetalhe, "dropDown");
    c.Window("calendar");
    c.Grab();
    c.Key("calendar", Qt::Key_Left);
    c.Key("calendar", Qt::Key_Return);
    c.Gone("calendar");
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBDateEdit1"), dia.addDays(-1).toString("dd/MM/yyyy"));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(EntradaDetalhe);

    c.Step("nota-entrada-recepcao-componentes");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93306", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Conferência");
    EXPECT_EQ(c.Cell(EntradaDetalhe, "view_RecepcaoFisica", "Descrição", "103306 - KIT MIÚDOS BOVINOS", "Kg"),
              "30,0000");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco(notas), antes);
}

TEST_F(Dia, ManifestaUmaNotaDestinadaAPlantaEVeSeuHistorico) {
  // the demo supplier's note to the plant, authorised and listed by the distribution
  const QString chave = AutorizaNotaDoFornecedor("5301");
  ASSERT_EQ(Autoridade().NoteState(chave), "100");
  db.Exec("insert into kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, serie, nnf, nsu, "
          "situacao_nfe, tipo_consulta, cnpj_emitente, valor_total, dhemi) values (101901, 1, '" + chave +
          "', '1', 5301, 101901, 'AUTORIZADA', 'NFE', '04252011000110', 1520.40, localtimestamp)");
  Caminha([&](Clerk &c) {
    const QString Grade = "view_ImportacaoXml", Mde = "F_Notas_Destinadas_Mde", Historico = "F_HistoricoManifesto";
    c.Step("importacao-xml-lista");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    ListaImportacaoXml(c, Entrada);
    c.SeeInGrid(Entrada, Grade, "Documento", "5301");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "101003", "MDe"), "Confirmação da Operação");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "5301", "MDe"), "");
    c.Grab();
    c.Foto("importacao-xml");

    c.Step("importacao-xml-manifesto");
    c.ClickCell(Entrada, Grade, "Documento", "5301", "");
    c.Click(Entrada, "b_mde");
    c.Window(Mde);
    EXPECT_EQ(c.Text(Mde, "Memo1").trimmed(), chave);
    c.Choose(Mde, "ComboBox1", "Conhecimento da Operação");
    c.Grab();
    c.Click(Mde, "SpeedButton2");
    c.Gone(Mde);
    EXPECT_TRUE(c.Text(Entrada, "redtResultado").contains("Manifesto da Chave " + chave + " - Evento registrado"))
        << c.Text(Entrada, "redtResultado").toStdString();
    EXPECT_EQ(Banco("select concat_ws('|', codigo_evento, usuario is not null, webservice_retorno like '%<cStat>135</cStat>%')"
                    " from kovra_nfe.historico_manifesto where chave_acesso = '" + chave + "'"),
              "2|t|t");
    c.Grab();

    c.Step("importacao-xml-historico");
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "5301", "MDe"), "Ciência da Operação");
    c.ClickCellButton(Entrada, Grade, "Documento", "5301", "MDe");
    c.Window(Historico);
    EXPECT_EQ(c.Column(Historico, "DBGrid1", "Evento"), QStringList{"Ciência da Operação"});
    c.Grab();
    c.Click(Historico, "B_Sair");
    c.Gone(Historico);

    c.Step("importacao-xml-gera-nota");
    c.ClickCell(Entrada, Grade, "Documento", "5301", "");
    c.Click(Entrada, "b_importa_nota");
    // the mapping screen shows the note; the clerk leaves it without importing
    c.Window(Mapeamento);
    EXPECT_EQ(c.Text(Mapeamento, "L_Documento"), "5301");
    c.Click(Mapeamento, "B_Sair");
    c.Gone(Mapeamento);
    EXPECT_EQ(Banco("select concat_ws('|', m.xml_download, x.arquivo_xml like '%<nfeProc%') from "
                    "kovra_fis.mde_consultaretorno m join kovra_fis.mde_xmlnfe x on x.chave = m.chave "
                    "where m.chave = '" + chave + "'"),
              "S|t");
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_entrada where chave_acesso_nfe = '" + chave + "'"), "0");
    c.Grab();
  });
}

// Fiscal > Notas de Entrada, a new NF-e of the demo supplier keyed by hand: the header checks
// its key against the notes addressed to the plant; missing from the XML database at first,
// the document manager fetches them from the tax authority and the key is found authorised.
// A key the authority never gave is named not found.
TEST_F(Dia, DigitaUmaChaveDeNFeQueAConsultaAchaNaSefaz) {
  const QString chave = AutorizaNotaDoFornecedor("5501");
  ASSERT_EQ(Autoridade().NoteState(chave), "100");
  const TTestCertificates &certs = TTestCertificates::Shared();
  std::static_pointer_cast<FakeManagerEdoc>(sandbox.at("managerdoc"))
      ->UseDistribution({programa.filePath("nfeConfig.ini"), {}, "GO", certs.a1, certs.password});
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-chave-sefaz");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Click(Entrada, "B_Novo");
    c.Window(EntradaDetalhe);
    c.Type(EntradaDetalhe, "DBEdit28", "100002");
    c.Type(EntradaDetalhe, "DBEdit1", "100001");
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBEdtModeloDocumento"), "55");
    c.Type(EntradaDetalhe, "dbDataEmissao", "05/03/2024");
    EXPECT_TRUE(c.Visible(EntradaDetalhe, "PnConsultaChaveAcesso"));
    c.Type(EntradaDetalhe, "DBEdit_ChaveAcessoNFe", chave);
    EXPECT_TRUE(c.Visible(EntradaDetalhe, "SBResultadoSefazOk"));
    EXPECT_FALSE(c.Visible(EntradaDetalhe, "SBResultadoSefazErro"));
    c.Grab();

    c.Step("nota-entrada-chave-nao-localizada");
    c.Type(EntradaDetalhe, "DBEdit_ChaveAcessoNFe", DemoNFeKey("5599"));
    c.Answer("Nota não localizada na SEFAZ!", "OK");
    EXPECT_EQ(c.Text(EntradaDetalhe, "LblResultadoSefaz"), "Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
    EXPECT_TRUE(c.Visible(EntradaDetalhe, "SBResultadoSefazErro"));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Answer("Dados alterados", "Não");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, "Importação XML": the clerk states the plant's disagreement with a
// carrier's CT-e addressed to it, then withdraws it; each event goes to the tax authority and
// into the key's history.
TEST_F(Dia, ContestaUmCTeDestinadoAPlantaECancelaODesacordo) {
  QTemporaryDir emissor;
  TspdCTe cte;
  ConfiguraParaAutoridade(cte, emissor.path(), "CTe", sandboxDados.filePath("taxauthority") + "/cert.pem",
                          Autoridade().BaseURL());
  ASSERT_TRUE(cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("5302")))).contains("<cStat>100</cStat>"));
  const QString chave = DemoNFeKey("5302", "1", "57");
  db.Exec("insert into kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, serie, nnf, nsu, "
          "situacao_nfe, tipo_consulta, cnpj_emitente, valor_total, dhemi) values (101902, 1, '" + chave +
          "', '1', 5302, 101902, 'AUTORIZADA', 'CTE', '04252011000110', 1250.00, localtimestamp)");
  const auto historico = [&] {
    return Banco("select string_agg(codigo_evento || ':' || (webservice_retorno like '%<cStat>135</cStat>%'), ',' "
                 "order by id_historico_manifesto) from kovra_nfe.historico_manifesto where chave_acesso = '" + chave +
                 "'");
  };
  Caminha([&](Clerk &c) {
    const QString Grade = "view_ImportacaoXml", Mde = "F_Notas_Destinadas_Mde";
    c.Step("importacao-xml-cte-desacordo");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    ListaImportacaoXml(c, Entrada);
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "5302", "MDe"), "");
    c.ClickCell(Entrada, Grade, "Documento", "5302", "");
    c.Click(Entrada, "b_mde");
    c.Window(Mde);
    EXPECT_EQ(c.Text(Mde, "ComboBox1"), "Desacordo");
    c.Type(Mde, "Memo2", "Frete cobrado em duplicidade pela transportadora");
    c.Grab();
    c.Click(Mde, "SpeedButton2");
    c.Gone(Mde);
    EXPECT_TRUE(c.Text(Entrada, "redtResultado").contains("Manifesto da Chave " + chave + " - Evento registrado"))
        << c.Text(Entrada, "redtResultado").toStdString();
    EXPECT_EQ(historico(), "X:true");
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "5302", "MDe"), "Desacordo");
    c.Grab();

    c.Step("importacao-xml-cte-cancela-desacordo");
    c.ClickCell(Entrada, Grade, "Documento", "5302", "");
    c.Click(Entrada, "b_mde");
    c.Window(Mde);
    EXPECT_EQ(c.Text(Mde, "ComboBox1"), "Cancelamento Desacordo");
    EXPECT_FALSE(c.Enabled(Mde, "ComboBox1"));
    c.Click(Mde, "SpeedButton2");
    c.Gone(Mde);
    EXPECT_TRUE(c.Text(Entrada, "redtResultado").contains("Manifesto da Chave " + chave + " - Evento registrado"))
        << c.Text(Entrada, "redtResultado").toStdString();
    EXPECT_EQ(historico(), "X:true,CX:true");
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "5302", "MDe"), "Cancelamento Desacordo");
    c.Grab();
  });
}

// Fiscal > Notas de Entrada, "Multi CTe": the clerk imports a CT-e the freight integration
// brought back; what stops it is written on its row, not in a box.
TEST_F(Dia, ImportaUmMultiCTeEOMotivoFicaNaLinha) {
  MarcaParametroDaEmpresa(1, "Check_ATIVAR_INTEGRACAO_MULTI_CTE");
  Caminha([&](Clerk &c) {
    const QString Grade = "view_MultiCTE";
    c.Step("multicte-importa");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Multi CTe");
    // the tab opens on today's CT-e; the integration brought these back in the last days
    c.Type(Entrada, "DataInicialMultiCTeEd", CurrentDate().addDays(-60).toString("dd/MM/yyyy"));
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Id", "101002", "Tipo"), "MultiCTe Complementar");
    c.ClickCell(Entrada, Grade, "Id", "101001", "Chave de Acesso");
    c.Click(Entrada, "btnImportarMultiCTE");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Id", "101001", "Erro"),
              "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
    c.Grab();
  });
}

// The demo supplier's documents as scripts/fiscal-demo.sh leaves them: a stored NF-e 4.00, the
// branch's NF-e 3.10 and a Multi CTe's CT-e pass the checked reader, and the tax authority
// knows the branch's note. Fiscal >
// Notas de Entrada, "Importação XML": the note nobody manifested comes down as its summary
// only; after the plant's "ciência" it comes down whole and goes to the product mapping, not
// built yet. The incoming invoice entered from another note's XML prints its DANFE from the
// component manager ("e&Doc").
TEST_F(Dia, GeraANotaDoFornecedorDaDemoEImprimeANotaImportada) {
  const auto lista = [&](const char *id, const QString &coluna) {
    return Banco("select " + coluna + " from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = " + id);
  };
  const TSupplierDocumentSettings ajustes{SchemaDir(), TTestCertificates::Shared().caPem};
  const TSupplierDocument nfe = TSupplierDocument::Load(
      Banco("select arquivo_xml from kovra_fis.mde_xmlnfe where id_xmlnfe = 101005").toUtf8(), "101005.xml", ajustes);
  EXPECT_EQ(nfe.Key(), lista("101005", "chave"));
  EXPECT_EQ(nfe.Value("emit.CNPJ").Text(), "04252011000110");
  EXPECT_EQ(nfe.Value("dest.CNPJ").Text(), "11222333000181");
  EXPECT_EQ(nfe.Value("total.vNF").Text(), "4100.00");
  const TSupplierDocument cte = TSupplierDocument::Load(
      Banco("select cte_xml from kovra_ven.item_multicte where id_item_multicte = 101001").toUtf8(), "101001.xml",
      ajustes);
  EXPECT_EQ(cte.Key(), lista("101011", "chave"));
  EXPECT_EQ(cte.Taker().Value("CNPJ").Text(), "11222333000181");
  const TSupplierDocument antiga = TSupplierDocument::Load(
      Banco("select arquivo_xml from kovra_fis.mde_xmlnfe where id_xmlnfe = 101022").toUtf8(), "101022.xml", ajustes);
  EXPECT_EQ(antiga.Layout(), "3.10");
  EXPECT_EQ(antiga.Value("dest.CNPJ").Text(), "11222333000262");
  EXPECT_EQ(Autoridade().NoteState(lista("101021", "chave")), "100");
  const QString chave = lista("101001", "chave");
  Caminha([&](Clerk &c) {
    const QString Grade = "view_ImportacaoXml", Edoc = "F_eDoc_Nativo";
    c.Step("demo-fornecedor-resumo");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    ListaImportacaoXml(c, Entrada);
    c.ClickCell(Entrada, Grade, "Documento", "101001", "");
    c.Click(Entrada, "b_importa_nota");
    EXPECT_TRUE(c.Text(Entrada, "redtResultado").contains("Xml completo ainda não disponível"))
        << c.Text(Entrada, "redtResultado").toStdString();
    // the message shows while the click still runs; the row is written after it
    c.WaitFor([&] { return lista("101001", "concat_ws('|', xml_download, webservice_retorno)") == "N|XML Resumo"; },
              "a linha do resumo gravada", 10000);
    c.Grab();

    c.Step("demo-fornecedor-ciencia");
    const QString ciencia = ManifestaCiencia(c, Entrada, "101001");
    EXPECT_TRUE(ciencia.contains("Manifesto da Chave " + chave + " - Evento registrado")) << ciencia.toStdString();

    c.Step("demo-fornecedor-mapeamento");
    c.Click(Entrada, "btnLocaliza");
    c.ClickCell(Entrada, Grade, "Documento", "101001", "");
    c.Click(Entrada, "b_importa_nota");
    // the entry date and the category: the supplier's products map themselves from its memory
    c.Window(Mapeamento);
    c.Type(Mapeamento, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
    c.Type(Mapeamento, "edt_CategoriaEntrada", "110001");
    EXPECT_EQ(c.Column(Mapeamento, "cxGrid1DBBandedTableView1", "Código"), QStringList{"1001"});
    c.Grab();

    c.Step("demo-fornecedor-importa");
    c.Click(Mapeamento, "B_Grava");
    c.Answer("Dados Importados com sucesso", "OK");
    c.Window("F_Nota_Entrada_Detalhe_Novo");
    c.Grab();
    c.Close("F_Nota_Entrada_Detalhe_Novo");
    c.Gone("F_Nota_Entrada_Detalhe_Novo");
    EXPECT_EQ(Banco("select concat_ws('|', n.situacao, n.sequencial_categoria_entrada, count(i.*)) from "
                    "kovra_mat.nota_entrada n join kovra_fis.mde_consultaretorno m on m.chave = n.chave_acesso_nfe "
                    "join kovra_mat.item_entrada i on i.sequencial_nota_entrada = n.sequencial_nota_entrada "
                    "where m.id_mdeconsultaretorno = 101001 group by n.situacao, n.sequencial_categoria_entrada"),
              "F|110001|1");
    EXPECT_EQ(Banco("select concat_ws('|', m.xml_download, x.arquivo_xml like '%<nfeProc%') from "
                    "kovra_fis.mde_consultaretorno m join kovra_fis.mde_xmlnfe x on x.chave = m.chave "
                    "where m.id_mdeconsultaretorno = 101001"),
              "S|t");

    c.Step("demo-nota-importada-edoc");
    c.Tab(Entrada, "PageControl1", "Notas de Entrada");
    c.Choose(Entrada, "ComboCampo", "Chave de Acesso");
    c.Type(Entrada, "Word_Search", lista("101009", "chave"));
    c.Click(Entrada, "btnLocaliza");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "101009", "Documento");
    c.Click(Entrada, "BtneDoc");
    c.Window(Edoc);
    EXPECT_EQ(c.Text(Edoc, "LblDanfeDacte"), "DANFE");
    c.Grab();
    // the DANFE drawn from the stored XML, merged into the file the manager opens
    const auto danfes = [&] { return QDir(programa.path()).entryList({"Danfe*.pdf"}, QDir::Files); };
    c.Click(Edoc, "btnImprime");
    c.WaitFor([&] { return !danfes().isEmpty(); }, "o DANFE da nota importada", 60000);
    EXPECT_TRUE(TextoDoPdf(programa.filePath(danfes().value(0))).contains("AGROPECUARIA SERRA AZUL"));
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    c.Close(Edoc);
    c.Gone(Edoc);
  });
}

// Fiscal > Notas de Entrada: the clerk finds a supplier's NF-e by its access key among all
// companies and sees its manifest, then opens a return of an order paid by card, whose
// refund rule stays fixed.
TEST_F(Dia, ProcuraNotaDeEntradaPelaChaveEAbreDevolucaoPagaComCartao) {
  Caminha([this](Clerk &c) {
    const QString grade = "grd_NotasEntrada";
    c.Step("nota-entrada-chave");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Choose(Entrada, "Combo_Empresa", "<Todas>");
    c.Choose(Entrada, "ComboCampo", "Chave de Acesso");
    // the key as the DANFE prints it, in groups of four: its year and month are the note's
    QString chave = Banco("select chave_acesso_nfe from kovra_mat.nota_entrada where nota_entrada = 30411");
    for (int i = chave.size() - 4; i > 0; i -= 4) chave.insert(i, ' ');
    c.Type(Entrada, "Word_Search", chave);
    EXPECT_FALSE(c.Enabled(Entrada, "CkbAbertas"));
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Column(Entrada, grade, "Documento"), QStringList{"30411"});
    EXPECT_EQ(c.Cell(Entrada, grade, "Documento", "30411", "MDe"), "Confirmação da Operação");
    EXPECT_EQ(c.Cell(Entrada, grade, "Documento", "30411", "Multi Cte"), "Não");
    c.Grab();

    c.Step("nota-entrada-devolucao-cartao");
    c.Choose(Entrada, "ComboCampo", "Documento");
    c.Type(Entrada, "Word_Search", "5120");
    c.Click(Entrada, "btnLocaliza");
    c.ClickCell(Entrada, grade, "Documento", "5120", "Documento", true);
    c.Window(EntradaDetalhe);
    EXPECT_TRUE(c.Visible(EntradaDetalhe, "grpBoletimOcorrencia"));
    EXPECT_TRUE(c.Visible(EntradaDetalhe, "grpRegraFinanceira"));
    EXPECT_FALSE(c.Enabled(EntradaDetalhe, "cxDB_RegraFinanceira"));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada with entry taxes worked out automatically, a Simples Nacional
// manufacturer's purchase from São Paulo: its item, entered under the category's rule for such a
// supplier, shows CFOP 2102 and ICMS 090 without rate or credit, and an item the clerk adds takes
// the same rule, not the 12 % with DIFAL any other supplier of that state gets.
TEST_F(Dia, AbreACompraDeUmFornecedorDoSimplesNacional) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-simples-item");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    // the note was entered three months ago
    c.Type(Entrada, "DataInicialEd", CurrentDate().addDays(-100).toString("dd/MM/yyyy"));
    c.Click(Entrada, "btnLocaliza");
    AbreItensDaNota(c, "12007");
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbRazaoSocial"), "FRIGORIFICO PAULISTINHA ME");
    c.Click(EntradaDetalhe, "btnAltItem");
    c.Window(ItemEntrada);
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit18"), "2102");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit20"), "090");
    EXPECT_EQ(c.Text(ItemEntrada, "edtAliquotaICMS"), "0,0000");
    EXPECT_EQ(c.Text(ItemEntrada, "edtValorICMS"), "0,00");
    c.Grab();

    c.Step("nota-entrada-simples-item-pis-cofins");
    c.Tab(ItemEntrada, "pgcImpostos", "IPI");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit38"), "03");
    c.Tab(ItemEntrada, "pgcImpostos", "PIS/COFINS");
    EXPECT_EQ(c.Text(ItemEntrada, "edtValorPis"), "16,50");
    EXPECT_EQ(c.Text(ItemEntrada, "edtValorCofins"), "76,00");
    c.Grab();
    // the clerk only looked: nothing is saved
    c.Click(ItemEntrada, "B_Sair");
    c.Answer("Dados alterados", "Não");
    c.Gone(ItemEntrada);

    c.Step("nota-entrada-simples-item-novo");
    c.Click(EntradaDetalhe, "btnAddItem");
    c.Window(ItemEntrada);
    c.Type(ItemEntrada, "DBEdit1", "103");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit18"), "2102");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit20"), "090");
    EXPECT_FALSE(c.Enabled(ItemEntrada, "DBEdit18"));
    c.Type(ItemEntrada, "DBEdit13", "10");
    c.Type(ItemEntrada, "edtValorUnitario", "50,00");
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    // no ICMS credit, the PIS/COFINS credit off the unit cost: (500.00 - 8.25 - 38.00) / 10
    EXPECT_EQ(Banco("select concat_ws('|', id_parametro_imp_ent_icms, codigo_natureza_operacao, codigo_situacao_tributaria, "
                    "base_calculo_icms, valor_icms_nfe, credita_icms, valor_pis_nfe, valor_unitario) from "
                    "kovra_mat.item_entrada where sequencial_nota_entrada = 120007 and codigo_material = 103"),
              "110002|2102.0|090|500.00|0.00|0|8.25|45.375000");
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// In an installation of country 5860 (the owner's setting) the item screen of company 58's
// note shows the IVA tab in place of the Brazilian ICMS: the yerba brings its CFOP, "Rubro",
// "Inciso" and "Casilla", and the company's own warehouse that keeps it.
TEST_F(Dia, DigitaUmItemComIvaNaEmpresaDoPais5860) {
  ConfiguraSistema({{"Edit_CODIGO_PAIS_EMPRESA", "5860"}});
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-item-iva");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Choose(Entrada, "Combo_Empresa", "( 58) FRIGORIFICO DEL CHACO S.A.");
    c.Click(Entrada, "btnLocaliza");
    // its numbers in the company's mask
    AbreItensDaNota(c, "001-000123");
    c.Click(EntradaDetalhe, "btnAddItem");
    c.Answer("Código Situação Tributária de IPI não cadastrado", "OK");
    c.Window(ItemEntrada);
    EXPECT_FALSE(c.Visible(ItemEntrada, "edtAliquotaICMS"));
    c.Type(ItemEntrada, "DBEdit1", "120001");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit11"), "120058");  // the company's own warehouse of it
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit18"), "1102");
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaRubro"), "000");
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaInciso"), "a");
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaCaixa"), "10");
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaAliquota"), "10,0000");
    c.Type(ItemEntrada, "DBEdit13", "100");
    c.Type(ItemEntrada, "edtValorUnitario", "10");
    // the tax inside the 1,000 of goods, in the national currency's whole units
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaValor"), "91,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaBase"), "909,00");
    c.Grab();
    c.Click(ItemEntrada, "B_Sair");
    c.Answer("Dados alterados", "Não");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, "Importação XML", with entry taxes worked out automatically: the
// Cerrado distributor's NF-e 7311 goes to the third mapping screen, which offers the supplier's
// advances; the clerk adds the paid one of 2,000.00, which pays the whole note, the unpaid one
// is refused, and the import maps the item from category 100001's rules and closes the invoice
// with the advance as its bill.
TEST_F(Dia, ImportaANotaDeUmFornecedorComAdiantamento) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  const QString adiantamento = "F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3";
  Caminha([&](Clerk &c) {
    c.Step("mapeamento-adiantamentos");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    ListaImportacaoXml(c, Entrada);
    c.ClickCell(Entrada, "view_ImportacaoXml", "Documento", "7311", "");
    c.Click(Entrada, "b_importa_nota");
    c.Answer("Foram localizados adiantamentos lançados para esse fornecedor", "Sim");
    c.Window(adiantamento);
    c.ClickCell(adiantamento, "DBGrid1", "Número Título", "ADT-110003", "Número Título");
    c.Click(adiantamento, "b_Adiciona");
    c.Answer("O adiantamento não está liquidado! Efetue a liquidação deste título (ADT-110003)", "OK");
    c.ClickCell(adiantamento, "DBGrid1", "Número Título", "ADT-110001", "Número Título");
    c.Grab();
    c.Click(adiantamento, "b_Adiciona");
    EXPECT_FALSE(c.Column(adiantamento, "DBGrid1", "Número Título").contains("ADT-110001"));
    c.Click(adiantamento, "B_Sair");
    c.Gone(adiantamento);

    c.Step("mapeamento-adiantamento-automatico");
    c.Window(Mapeamento);
    c.Type(Mapeamento, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
    c.Type(Mapeamento, "edt_CategoriaEntrada", "100001");
    EXPECT_EQ(c.Column(Mapeamento, "cxGrid1DBBandedTableView1", "Código"), QStringList{"1001"});
    c.Grab();

    c.Step("mapeamento-adiantamento-importa");
    c.Click(Mapeamento, "B_Grava");
    c.Answer("Dados Importados com sucesso", "OK");
    c.Window(EntradaDetalhe);
    c.Grab();
    c.Close(EntradaDetalhe);
    c.Gone(EntradaDetalhe);
  });
  const QString nota = "(select n.sequencial_nota_entrada from kovra_mat.nota_entrada n join kovra_fis.mde_consultaretorno "
                       "m on m.chave = n.chave_acesso_nfe where m.id_mdeconsultaretorno = 110001)";
  EXPECT_EQ(Banco("select concat_ws('|', n.situacao, n.codigo_fornecedor, i.codigo_material, i.id_parametro_imp_ent_icms, "
                  "i.valor_icms_nfe) from kovra_mat.nota_entrada n join kovra_mat.item_entrada i on "
                  "i.sequencial_nota_entrada = n.sequencial_nota_entrada where n.sequencial_nota_entrada = " + nota),
            "F|110001|101|110001|180.00");
  EXPECT_EQ(Banco("select string_agg(numero_titulo, ',') from kovra_fin.titulo_pagar where sequencial_nota_entrada = " +
                  nota),
            "ADT-110001");
}

// Fiscal > Notas de Entrada, the notes entered three months ago: the item of that note opened
// with "Modifica".
static void AbreItemDeEntrada(Clerk &c, const QString &nota) {
  c.Menu("Ex_F_Nota_Entrada_Novo");
  c.Window(Entrada);
  c.Type(Entrada, "DataInicialEd", CurrentDate().addDays(-100).toString("dd/MM/yyyy"));
  c.Click(Entrada, "btnLocaliza");
  c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", nota, "Documento", true);
  c.Window(EntradaDetalhe);
  c.Click(EntradaDetalhe, "btnAltItem");
  c.Window(ItemEntrada);
}

// Fiscal > Notas de Entrada: an import purchase whose declaration is entered; the clerk types
// its two additions, both of the Uruguayan maker, the second with a discount of 12.50, and
// saves. Each addition is written as its dialog saves; reopened, the item lists both.
TEST_F(Dia, DigitaAsDuasAdicoesDeUmItemImportado) {
  Caminha([this](Clerk &c) {
    const QString Adicao = "F_NotaEntradaDetalheItemAdicao_Novo";
    c.Step("nota-entrada-item-importacao-12114");
    AbreItemDeEntrada(c, "12114");
    c.Tab(ItemEntrada, "PageControl1", "Importação");
    EXPECT_EQ(c.Text(ItemEntrada, "dbNomeUFDesembaraco"), "PARANA");
    c.Tab(ItemEntrada, "pgcImportacao", "Adição");
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Número Adição"), QStringList());
    c.Grab();
    for (const auto &[numero, desconto] :
         std::initializer_list<std::pair<const char *, const char *>>{{"1", "0,00"}, {"2", "12,50"}}) {
      c.Step(QString("nota-entrada-item-adicao-%1-12114").arg(numero));
      c.Click(ItemEntrada, "btnAdicionaAdicao");
      c.Window(Adicao);
      c.Type(Adicao, "edtNumeroAdicao", numero);
      c.Type(Adicao, "edtCodigoFabricante", "121002");
      EXPECT_EQ(c.Text(Adicao, "dbNomeFabricante"), "URUGUAY MEAT EQUIPMENT S.A.");
      c.Type(Adicao, "edtDesconto", desconto);
      c.Grab();
      c.Click(Adicao, "B_Grava");
      c.Gone(Adicao);
    }
    // the grid shows the maker's entity, as stored; the second addition stands where it was
    // inserted, before the current one, until the list is read again
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Número Adição"), QStringList({"2", "1"}));
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Código Fabricante"), QStringList({"170003", "170003"}));
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Desconto"), QStringList({"12,50", "0,00"}));
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select string_agg(numero_adicao || ':' || codigo_fabricante || ':' || desconto, ',' "
                    "order by numero_adicao) from kovra_mat.item_entrada_adicao where sequencial_item_entrada = 121014"),
              "1:170003:0.00,2:170003:12.50");

    c.Step("nota-entrada-item-adicao-reaberto-12114");
    c.Click(EntradaDetalhe, "btnAltItem");
    c.Window(ItemEntrada);
    c.Tab(ItemEntrada, "PageControl1", "Importação");
    c.Tab(ItemEntrada, "pgcImportacao", "Adição");
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Número Adição"), QStringList({"1", "2"}));
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Desconto"), QStringList({"0,00", "12,50"}));
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada: a cleaning service of 10,000.00 taken under the retention
// category, its retention not entered yet. The clerk ticks the retention (the base starts
// from the goods: 10,000.00), names the tax type (11 %: 1,100.00) and the service, types the
// subcontracted 200.00 and the bases of 1,000.00 at 15 years (4 %) and 500.00 at 20 years
// (3 %): 40.00 + 15.00 = 55.00. Every product falls on whole cents, so the routine's half to
// even leaves them as they are, and the totals are plain differences. Through "Detalhes" he
// holds back 100.00 by the judicial process and 5.00 by the administrative one: 800.00 and
// 50.00, 850.00 in all; saved and reopened, the item shows the same.
TEST_F(Dia, DigitaARetencaoEOProcessoJudicialDeUmServicoTomado) {
  Caminha([this](Clerk &c) {
    const QString Processos = "F_Nota_Entrada_Detalhe_Item_Processos", Pesquisa = "F_PesquisaGlobal5";
    c.Step("nota-entrada-item-previdencia-12115");
    AbreItemDeEntrada(c, "12115");
    c.Tab(ItemEntrada, "pgcImpostos", "Previdência");
    EXPECT_FALSE(c.Enabled(ItemEntrada, "edtPrevBase"));
    c.Check(ItemEntrada, "chkPossuiContribuicao", true);
    EXPECT_EQ(c.Text(ItemEntrada, "edtPrevBase"), "10.000,00");
    c.Type(ItemEntrada, "edtTipoImposto", "12101");
    EXPECT_EQ(c.Text(ItemEntrada, "dbDescricaoTipoImposto").toStdString(), "INSS RETIDO CESSÃO DE MÃO DE OBRA");
    EXPECT_EQ(c.Text(ItemEntrada, "edtRetencaoPrincipal"), "1.100,00");
    c.Type(ItemEntrada, "edtTipoServico", "100000001");
    EXPECT_EQ(c.Text(ItemEntrada, "dbDescricaoTipoServico"), "Limpeza, conservação ou zeladoria");
    c.Type(ItemEntrada, "edtRetSubcontratado", "200,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalPrincipal"), "900,00");
    c.Grab();
    c.Step("nota-entrada-item-previdencia-adicional-12115");
    c.Tab(ItemEntrada, "pgcPrevidencia", "Retenção Adicional");
    c.Type(ItemEntrada, "edtPrevBase15", "1000,00");
    c.Type(ItemEntrada, "edtPrevBase20", "500,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtRetencaoAdicional"), "55,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalRetencao"), "955,00");
    c.Grab();

    // each page's processes through its own dialog, the process taken from the lookup
    for (const auto &[pagina, link, id, tipo, valor] :
         std::initializer_list<std::tuple<const char *, const char *, const char *, const char *, const char *>>{
             {"Retenção Principal", "lblDetalhesPrincipal", "121001", "Judicial", "100,00"},
             {"Retenção Adicional", "lblDetalhesAdicional", "121002", "Administrativo", "5,00"}}) {
      c.Step(QString("nota-entrada-item-processo-%1-12115").arg(tipo).toLower());
      c.Tab(ItemEntrada, "pgcPrevidencia", pagina);
      c.Click(ItemEntrada, link);
      c.Window(Processos);
      EXPECT_EQ(c.Column(Processos, "grdProcessos", "Processo"), QStringList());
      c.Click(Processos, "btnAdiciona");
      c.Window(Pesquisa);
      c.ClickCell(Pesquisa, "DBGrid1", "ID", id, "ID", true);
      c.Gone(Pesquisa);
      EXPECT_EQ(c.Column(Processos, "grdProcessos", "Tipo"), QStringList({tipo}));
      c.TypeInCell(Processos, "grdProcessos", "Tipo", tipo, "Valor Retido", valor);
      c.Grab();
      c.Click(Processos, "B_Sair");
      c.Gone(Processos);
    }
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalAdicional"), "50,00");
    c.Tab(ItemEntrada, "pgcPrevidencia", "Retenção Principal");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalPrincipal"), "800,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalRetencao"), "850,00");
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select concat_ws('|', prev_possui_contribuicao, codigo_tipo_imposto, codigo_tipo_servico, "
                    "prev_base_calculo, prev_aliquota, prev_retencao_principal, prev_retencao_subcontratado, "
                    "prev_base_15_anos, prev_aliquota_15_anos, prev_base_20_anos, prev_aliquota_20_anos, "
                    "prev_retencao_adicional, libera_retencao_principal, libera_retencao_adicional) "
                    "from kovra_mat.item_entrada where sequencial_item_entrada = 121015"),
              "1|12101|100000001|10000.00|11.0000|1100.00|200.00|1000.00|4.0000|500.00|3.0000|55.00|0|0");
    EXPECT_EQ(Banco("select string_agg(tipo || ':' || id_reinf_processo_suspensao || ':' || valor, ',' order by tipo desc) "
                    "from kovra_mat.item_entrada_processo where sequencial_item_entrada = 121015"),
              "P:121001:100.00,A:121002:5.00");

    c.Step("nota-entrada-item-previdencia-reaberto-12115");
    c.Click(EntradaDetalhe, "btnAltItem");
    c.Window(ItemEntrada);
    c.Tab(ItemEntrada, "pgcImpostos", "Previdência");
    EXPECT_EQ(c.Text(ItemEntrada, "edtProcessoPrincipal"), "100,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalPrincipal"), "800,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalRetencao"), "850,00");
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada: two scales transferred in from another plant with their CIAP;
// the clerk sees the assets the units became and takes the 30 instalments still due.
TEST_F(Dia, GeraAsParcelasDoCiapDeBensTransferidos) {
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-item-patrimonio-12106");
    AbreItemDeEntrada(c, "12106");
    c.Tab(ItemEntrada, "PageControl1", "Patrimônio");
    c.Tab(ItemEntrada, "pgcPatrimonio", "Série e Placa (Registro)");
    EXPECT_EQ(c.Column(ItemEntrada, "grdSeriePlaca", "Seq"), QStringList({"1", "2"}));
    c.Grab();
    c.Step("nota-entrada-item-ciap-12106");
    c.Tab(ItemEntrada, "pgcPatrimonio", "CIAP");
    c.Click(ItemEntrada, "btnGerarParcelas");
    c.WaitFor([&] { return c.Column(ItemEntrada, "grdCiap", "Parcela").size() == 30; }, "the 30 instalments", 30000);
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Answer("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo", "Sim");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada: six carcass saws bought new; the clerk names the assets, takes
// their ICMS credit of 1,000.00 each in 48 instalments and hands the units out over two cost
// objects (2, 1, none and 3); on close the assets go where the rows say, in their order.
TEST_F(Dia, GeraOCiapELocalizaOsBensDeUmaCompraNova) {
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-item-ciap-12105");
    AbreItemDeEntrada(c, "12105");
    c.Tab(ItemEntrada, "PageControl1", "Patrimônio");
    c.Type(ItemEntrada, "edtDescricaoBem", "SERRA DE CARCACA JARVIS");
    c.Tab(ItemEntrada, "pgcPatrimonio", "CIAP");
    c.Check(ItemEntrada, "chkGerarCiap", true);
    c.Type(ItemEntrada, "edtValorBaseCiap", "1000,00");
    c.Click(ItemEntrada, "btnGerarParcelas");
    c.WaitFor([&] { return c.Column(ItemEntrada, "grdCiap", "Parcela").size() == 48; }, "the 48 instalments", 30000);
    const QStringList valores = c.Column(ItemEntrada, "grdCiap", "Valor");
    EXPECT_EQ(valores.count("R$ 20,830"), 47);
    EXPECT_EQ(valores.last(), "R$ 20,990");
    c.Grab();

    c.Step("nota-entrada-item-localizacao-12105");
    c.Tab(ItemEntrada, "pgcPatrimonio", "Localização");
    for (const auto &[objeto, quantidade] : std::initializer_list<std::pair<const char *, const char *>>{
             {"36001", "2"}, {"36002", "1"}, {"36001", "0"}, {"36002", "3"}}) {
      c.Click(ItemEntrada, "btnAdicionaLocal");
      c.TypeInCell(ItemEntrada, "grdLocalizacao", "Objeto Custo", "", "Quantidade", quantidade);
      c.TypeInCell(ItemEntrada, "grdLocalizacao", "Objeto Custo", "", "Objeto Custo", objeto);
    }
    EXPECT_EQ(c.Column(ItemEntrada, "grdLocalizacao", "Quantidade"), QStringList({"2", "1", "0", "3"}));
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', count(*), sum(valor), count(*) filter (where valor = 20.83)) "
                    "from kovra_mat.item_entrada_bem_ciap where sequencial_item_entrada = 121005"),
              "48|1000.00000|47");
    EXPECT_EQ(Banco("select string_agg(codigo_objeto_custo::text, ',' order by id_bem) || '|' || "
                    "count(distinct descricao) || '|' || min(descricao) "
                    "from kovra_fis.bem where sequencial_item_entrada = 121005"),
              "36001,36001,36002,36002,36002,36002|1|SERRA DE CARCACA JARVIS");
    EXPECT_EQ(Banco("select string_agg(codigo_objeto_custo || ':' || quantidade, ',' order by id_localizacao_bem) "
                    "from kovra_fis.localizacao_bem where sequencial_item_entrada = 121005"),
              "36001:2,36002:1,36001:0,36002:3");
  });
}

// Fiscal > Notas de Entrada: twelve kilos of fresh cheese under batch control; entering the tab
// makes a batch at 0 for each of the cheese's products, the clerk fills the one of the 12 kg
// box and saves: the batches left at 0 go.
TEST_F(Dia, GeraECompletaOsLotesDeUmItemDeEntrada) {
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-item-lote-12104");
    AbreItemDeEntrada(c, "12104");
    c.Tab(ItemEntrada, "PageControl1", "Lote Validade");
    c.WaitFor([&] { return c.Column(ItemEntrada, "grdLote", "Qtde").size() == 3; }, "the three batches at 0", 30000);
    EXPECT_EQ(c.Column(ItemEntrada, "grdLote", "Qtde"), QStringList({"0,000", "0,000", "0,000"}));
    c.Grab();
    c.Step("nota-entrada-item-lote-completa-12104");
    const QString validade = CurrentDate().addDays(30).toString("dd/MM/yyyy");
    c.TypeInCell(ItemEntrada, "grdLote", "Código", "121002", "Qtde", "1");
    c.TypeInCell(ItemEntrada, "grdLote", "Código", "121002", "Validade", validade);
    c.TypeInCell(ItemEntrada, "grdLote", "Código", "121002", "N° Lote Fábrica", "QMF-2705");
    c.Key(ItemEntrada, Qt::Key_Tab);  // leaving the batch number posts the batch
    c.WaitFor([&] { return c.Text(ItemEntrada, "dbTotalLote") == "12,000"; }, "the batch total", 10000);
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select string_agg(sequencial_produto || ':' || quantidade || ':' || numero_lote_fabrica || ':' || "
                    "(data_validade::date - current_date), ',') from kovra_mat.lote_validade "
                    "where sequencial_item_entrada = 121004"),
              "121002:1.0000:QMF-2705:30");
  });
}

// Fiscal > Notas de Entrada: the carrier's freight invoice; the clerk imports the trips' fuel
// and tolls still pending into the item's distribution and splits what is left by hand.
TEST_F(Dia, DistribuiOFreteComAsDespesasDeViagem) {
  Caminha([this](Clerk &c) {
    const QString Despesas = "F_Nota_Entrada_Detalhe_Item_Despesa_Novo",
                  Linha = "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo";
    c.Step("nota-entrada-item-despesa-12108");
    AbreItemDeEntrada(c, "12108");
    c.Tab(ItemEntrada, "PageControl1", "Distribuição Financeira");
    c.Click(ItemEntrada, "btnDespesa");
    c.Window(Despesas);
    EXPECT_EQ(c.Column(Despesas, "grdDespesas", "Valor Despesa"), QStringList({"150,00", "249,99"}));
    c.Click(Despesas, "btnSelecionarTodos");
    c.Grab();
    c.Click(Despesas, "B_Grava");
    c.Gone(Despesas);
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Valor"), QStringList({"150,00", "249,99"}));
    c.Step("nota-entrada-item-distribuicao-12108");
    c.Click(ItemEntrada, "b_add_obj_custo_empenho");
    c.Window(Linha);
    EXPECT_EQ(c.Text(Linha, "DBEdit3"), "600,01");
    c.Type(Linha, "DBEdit2", "121001");
    c.Type(Linha, "DBEdit1", "36002");
    c.Grab();
    c.Click(Linha, "B_Grava");
    c.Gone(Linha);
    // the new row stands where it was inserted, before the current one
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Valor"), QStringList({"600,01", "150,00", "249,99"}));
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, on the unified chart of accounts: the carrier's fortnight of
// freight, a service and so a direct application, under a category that demands no split. The
// clerk splits its fixed part by the 25/35 table (1,000.10: 250.025 and 350.035 rounded halves
// away from zero, the last row giving back the cent that makes the table's 600.06: 250.03 and
// 350.03), then takes the trips' fuel and tolls for the 400.04 left, the tolls' 249.99 typed as
// the 250.04 billed; the item saves without a word, its rows adding up to it.
TEST_F(Dia, DistribuiUmItemDeAplicacaoDiretaPelaTabelaEPelasDespesasDeViagem) {
  ConfiguraSistema({{"Check_PLANO_CONTAS_UNIFICADO", "1"}});
  Caminha([this](Clerk &c) {
    const QString Despesas = "F_Nota_Entrada_Detalhe_Item_Despesa_Novo";
    c.Step("nota-entrada-item-tabela-12113");
    AbreItemDeEntrada(c, "12113");
    c.Tab(ItemEntrada, "PageControl1", "Distribuição Financeira");
    c.Type(ItemEntrada, "Edit2", "121002");
    EXPECT_EQ(c.Text(ItemEntrada, "lblTabelaRateio"), "FRETE FIXO: ABATE 25% / DESOSSA 35%");
    c.Click(ItemEntrada, "btnIncluiTabela");
    c.Answer("Deseja incluir a Distribuição Financeira com base na Tabela FRETE FIXO: ABATE 25% / DESOSSA 35%?", "Sim");
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Valor"), QStringList({"250,03", "350,03"}));
    c.Grab();

    c.Step("nota-entrada-item-despesa-12113");
    c.Click(ItemEntrada, "btnDespesa");
    c.Window(Despesas);
    EXPECT_EQ(c.Column(Despesas, "grdDespesas", "Valor Despesa"), QStringList({"150,00", "249,99"}));
    c.TypeInCell(Despesas, "grdDespesas", "Valor Despesa", "249,99", "Valor Despesa", "250,04");
    c.Click(Despesas, "btnSelecionarTodos");
    c.WaitFor([&] { return c.Text(Despesas, "lblTotalSelecionado").endsWith("400,04"); }, "o total selecionado", 10000);
    c.Grab();
    c.Click(Despesas, "B_Grava");
    c.Gone(Despesas);
    c.Step("nota-entrada-item-distribuicao-12113");
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Valor"),
              QStringList({"250,03", "350,03", "150,00", "250,04"}));
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Objeto Custo"),
              QStringList({"36001", "36002", "36001", "36002"}));
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco("select string_agg(concat_ws(':', codigo_empenho, codigo_objeto_custo, valor, id_bem, "
                  "quantidade_combustivel), ',' order by id_objeto_custo_item_entrada) "
                  "from kovra_mat.objeto_custo_item_entrada where sequencial_nota_entrada = 121013"),
            "121004:36001:250.03,121004:36002:350.03,121001:36001:150.00:121010:25.0000,"
            "121002:36002:250.04:121010:0.0000");
  // each expense linked to its own row; the expense keeps what the trip recorded
  EXPECT_EQ(Banco("select string_agg(d.id_cte_viagem_despesa || ':' || d.despesa_valor || ':' || o.valor, ',' "
                  "order by d.id_cte_viagem_despesa) from kovra_fis.cte_viagem_despesa d "
                  "join kovra_mat.objeto_custo_item_entrada o using (id_objeto_custo_item_entrada) "
                  "where o.sequencial_nota_entrada = 121013"),
            "121001:150.00:150.00,121002:249.99:250.04");
  EXPECT_EQ(Banco("select aplicacao_direta || ':' || valor_total from kovra_mat.item_entrada "
                  "where sequencial_item_entrada = 121013"),
            "1:1000.10");
}

// Fiscal > Notas de Entrada: the cold room's repair bought under an industrial-maintenance
// category; the item's distribution row comes with the service order the purchase was
// requested for, and the clerk only names the account and the cost object.
TEST_F(Dia, DistribuiOReparoNaOrdemDeServicoDaCompra) {
  Caminha([this](Clerk &c) {
    const QString Linha = "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo";
    c.Step("nota-entrada-item-manutencao-12112");
    AbreItemDeEntrada(c, "12112");
    c.Tab(ItemEntrada, "PageControl1", "Distribuição Financeira");
    c.Click(ItemEntrada, "b_add_obj_custo_empenho");
    c.Window(Linha);
    EXPECT_EQ(c.Text(Linha, "DBEditNROS"), "121001");
    c.Type(Linha, "DBEdit2", "121002");
    c.Type(Linha, "DBEdit1", "36002");
    c.Grab();
    c.Click(Linha, "B_Grava");
    c.Gone(Linha);
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Valor"), QStringList({"1.800,00"}));
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, "Dados &XML": the demo supplier's NF-e 3.10, which the document
// manager fetched whole from the tax authority, comes by its key to the second generation's
// mapping; the clerk maps its CFOP by hand, saves it as an open invoice whose header opens, and
// the category remembers the CFOP.
// The document manager's own synchronisation, as it runs on its schedule: what the tax
// authority distributes to the plant comes down whole.
void SincronizaManager(std::map<QString, std::shared_ptr<void>> &sandbox, const QTemporaryDir &programa) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  const auto manager = std::static_pointer_cast<FakeManagerEdoc>(sandbox.at("managerdoc"));
  manager->UseDistribution({programa.filePath("nfeConfig.ini"), {}, "GO", certs.a1, certs.password});
  TIdHTTP sincroniza;
  sincroniza.Request.ContentType = "application/x-www-form-urlencoded";
  sincroniza.Request.CustomHeaders = {"Cookie: ManagerAPIWeb=cnpj=11222333000181&grupo=" + manager->Grupo() +
                                      "&usuario=demo&senha=demo"};
  const QString sincronizado =
      sincroniza.Post(manager->BaseURL() + "/ManagerAPIWeb/nfe/envia", QStringList{"arquivo=Documento=dfe"});
  ASSERT_TRUE(sincronizado.startsWith("138|")) << sincronizado.toStdString();
}

// Fiscal > Notas de Entrada, "Importação XML", "Dados &XML": a note's key typed and imported.
void ImportaPelaChave(Clerk &c, const QString &chave, bool grab) {
  c.Menu("Ex_F_Nota_Entrada_Novo");
  c.Window(Entrada);
  c.Tab(Entrada, "PageControl1", "Importação XML");
  c.Click(Entrada, "btnDadosXml");
  c.Window("F_Dados_XML_Novo");
  c.Type("F_Dados_XML_Novo", "edt_ChaveAcesso", chave);
  if (grab) c.Grab();
  c.Click("F_Dados_XML_Novo", "B_Importa");
}

// The demo supplier's 3.10 note by its key in the second generation's mapping, the entry date
// of today and the category typed.
void MapeiaNota310(Clerk &c, const QString &chave, const QString &categoria) {
  const QString V2 = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo";
  ImportaPelaChave(c, chave, false);
  c.Window(V2);
  c.Type(V2, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
  c.Type(V2, "edt_CategoriaEntrada", categoria);
}

// "&Importar" of the second generation: its success box, the new invoice's header it opens
// closed, then the import dialog.
void ImportaNota310(Clerk &c, const QString &nNF) {
  c.Click("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", "B_Grava");
  c.Answer("Documento " + nNF + " - Dados Importados com sucesso", "OK");
  c.Window(EntradaDetalhe);
  c.Close(EntradaDetalhe);
  c.Gone(EntradaDetalhe);
  c.Close("F_Dados_XML_Novo");
  c.Gone("F_Dados_XML_Novo");
}

TEST_F(Dia, ImportaUmaNFe310PelaChaveEMapeiaOCfopAMao) {
  const QString chave = Banco("select chave from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 111001");
  SincronizaManager(sandbox, programa);
  const QString Dados = "F_Dados_XML_Novo", V2 = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                Grade = "cxGrid1DBBandedTableView1";
  Caminha([&](Clerk &c) {
    c.Step("nfe-310-dados-xml");
    ImportaPelaChave(c, chave, true);

    c.Step("nfe-310-mapeamento-a-mao");
    c.Window(V2);
    EXPECT_EQ(c.Text(V2, "L_Documento"), "111901");
    c.Type(V2, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
    c.Type(V2, "edt_CategoriaEntrada", "111001");
    // the category remembers the supplier's interstate CFOPs only: its 5101 is mapped by hand
    EXPECT_EQ(c.Cell(V2, Grade, "Código", "1001", "PARA"), "");
    c.TypeInCell(V2, Grade, "Código", "1001", "PARA", "1102");
    c.WaitFor([&] { return c.Cell(V2, Grade, "Código", "1001", "PARA") == "1102"; }, "o CFOP digitado", 10000);
    c.Grab();

    c.Step("nfe-310-danfe");
    // the supplier's DANFE as the document manager prints it, in the program's preview
    c.Click(V2, "btnPreview");
    c.Window("PrintPreview");
    const QString danfe = TextoDoPdf(QDir(RetornaDiretorioTemporario()).filePath(chave + ".pdf"));
    EXPECT_TRUE(danfe.contains("DANFE") && danfe.contains("Numero 111901") && danfe.contains("Chave " + chave) &&
                danfe.contains("AGROPECUARIA SERRA AZUL"))
        << danfe.toStdString();
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("nfe-310-importa");
    c.Click(V2, "B_Grava");
    c.Answer("Documento 111901 - Dados Importados com sucesso", "OK");
    c.Window(EntradaDetalhe);
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbRazaoSocial"), "AGROPECUARIA SERRA AZUL LTDA");
    c.Grab();
    c.Close(EntradaDetalhe);
    c.Gone(EntradaDetalhe);
    c.Close(Dados);
    c.Gone(Dados);
    EXPECT_EQ(Banco("select concat_ws('|', nota_entrada, situacao, codigo_fornecedor, sequencial_categoria_entrada, "
                    "valor_total, arquivo_xml like '%versao=\"3.10\"%') from kovra_mat.nota_entrada where "
                    "chave_acesso_nfe = '" + chave + "'"),
              "111901|A|100001|111001|1280.00|t");
    EXPECT_EQ(Banco("select string_agg(concat_ws('|', i.codigo_material, i.codigo_natureza_operacao, "
                    "i.situacao_tributaria_ipi, i.situacao_tributaria_pis, i.valor_total), ',') from "
                    "kovra_mat.item_entrada i join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                    "i.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
              "101|1102.0|49|50|1280.00");
    EXPECT_EQ(Banco("select codigo_natureza_operacao_para from kovra_mat.depara_natureza_operacao where "
                    "sequencial_categoria_entrada = 111001 and codigo_natureza_operacao_de = '5101'"),
              "1102");
  });
}

// With the automatic entry taxes on, the second 3.10 note of the demo supplier under category
// 100001 comes mapped by the category's rules (CFOP 1102, ICMS 000, IPI 03, PIS/COFINS 50), its
// tax columns locked; the clerk looks at the rules of the item and imports it: the rules give
// only the rate, so the item's ICMS is its value by the rule's 12 % (760.00 -> 91.20), and its
// unit cost is what is left of 760.00 after the credited ICMS and PIS/COFINS 1.65 % and 7.6 %
// (91.20, 12.54, 57.76): 598.50.
TEST_F(Dia, MapeiaUmaNFe310PelasRegrasAutomaticasDeImpostos) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  const QString chave = Banco("select chave from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 111002");
  SincronizaManager(sandbox, programa);
  const QString Dados = "F_Dados_XML_Novo", V2 = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                Grade = "cxGrid1DBBandedTableView1", Regras = "F_Nota_Entrada_Detalhe_Item_RegrasImposto";
  Caminha([&](Clerk &c) {
    c.Step("nfe-310-regras-automaticas");
    MapeiaNota310(c, chave, "100001");
    c.WaitFor([&] { return c.Cell(V2, Grade, "Código", "1001", "PARA") == "1102"; }, "o CFOP da regra", 10000);
    EXPECT_TRUE(c.Visible(V2, "btnVisualizaRegrasImpostos"));
    c.Grab();

    c.Step("nfe-310-visualiza-regras");
    c.Click(V2, "btnVisualizaRegrasImpostos");
    c.Window(Regras);
    c.Grab();
    c.Click(Regras, "B_Sair");
    c.Gone(Regras);

    c.Step("nfe-310-regras-automaticas-importa");
    ImportaNota310(c, "111902");
    EXPECT_EQ(Banco("select string_agg(concat_ws('|', i.codigo_material, i.codigo_natureza_operacao, "
                    "i.codigo_situacao_tributaria, i.aliquota_icms_nfe, i.base_calculo_icms, i.valor_icms_nfe, "
                    "i.credita_icms, i.id_parametro_imp_ent_icms, round(i.valor_unitario, 4)), ',') from "
                    "kovra_mat.item_entrada i join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                    "i.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
              "101|1102.0|000|12.0000|760.00|91.20|1|110001|598.5000");
  });
}

// The second 3.10 note of the demo supplier delivers its order OC-111303, whose forequarter was
// requested for the plant's kitchen in two parts (300.00 and 700.00, each its own account and
// cost object): choosing the order makes the item one of direct application, its 760.00 split
// 228.00/532.00 in "Distribuição Financeira", and the import writes the split.
TEST_F(Dia, ImportaUmaNFe310ComOrdemDeAplicacaoDiretaEDistribuiOCusto) {
  const QString chave = Banco("select chave from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 111002");
  SincronizaManager(sandbox, programa);
  const QString Dados = "F_Dados_XML_Novo", V2 = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                Grade = "cxGrid1DBBandedTableView1", Pesquisa = "F_PesquisaGlobal5";
  Caminha([&](Clerk &c) {
    c.Step("nfe-310-ordem-direta");
    MapeiaNota310(c, chave, "111001");
    EXPECT_EQ(c.Text(V2, "L_Documento"), "111902");
    c.TypeInCell(V2, Grade, "Código", "1001", "PARA", "1102");
    c.WaitFor([&] { return c.Cell(V2, Grade, "Código", "1001", "PARA") == "1102"; }, "o CFOP digitado", 10000);
    c.Click(V2, "B_OrdemCompra");
    c.Window(Pesquisa);
    c.ClickCell(Pesquisa, "DBGrid1", "Ordem Compra", "2026/111303", "Ordem Compra", true);
    c.Gone(Pesquisa);
    c.WaitFor([&] { return c.Visible(V2, "GBDistribuicao"); }, "a distribuição financeira", 10000);
    c.SeeInGrid(V2, "gridDistribuicao", "Valor", "228,00");
    c.SeeInGrid(V2, "gridDistribuicao", "Valor", "532,00");
    c.Grab();

    c.Step("nfe-310-ordem-direta-importa");
    ImportaNota310(c, "111902");
    EXPECT_EQ(Banco("select string_agg(concat_ws('|', o.codigo_material, o.codigo_empenho, o.codigo_objeto_custo, "
                    "o.valor), ',' order by o.codigo_empenho) from kovra_mat.objeto_custo_item_entrada o join "
                    "kovra_mat.nota_entrada n on n.sequencial_nota_entrada = o.sequencial_nota_entrada where "
                    "n.chave_acesso_nfe = '" + chave + "'"),
              "101|121001|36001|228.00,101|121002|36002|532.00");
    EXPECT_EQ(Banco("select string_agg(concat_ws('|', e.ano_ordem_compra, e.numero_ordem_compra), ',') from "
                    "kovra_mat.ordem_compra_entregue e join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                    "e.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
              "2026|111303");
  });
}

}  // namespace

// Fiscal > Notas de Entrada, "Importação XML": the clerk lists the NF-e the tax authority
// addressed to the plant, manifests her "ciência" of one, reads its history and generates its
// incoming invoice: the note comes down whole and goes to the product mapping, not built yet.
QString planta::Dia::AutorizaNotaDoFornecedor(const QString &nNF) {
  QTemporaryDir emissor;
  TspdNFe nfe;
  ConfiguraParaAutoridade(nfe, emissor.path(), "NFe", sandboxDados.filePath("taxauthority") + "/cert.pem",
                          Autoridade().BaseURL());
  QString chave;
  nfe.SetCNPJ("04252011000110");
  const QString enviado = nfe.EnviarNF(
      "1", nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2Terceiro(nNF, "04252011000110", "11222333000181", chave))));
  nfe.ConsultarRecibo(QRegularExpression("<nRec>(\\d+)</nRec>").match(enviado).captured(1));
  return chave;
}
