// Freight: the branch's loads sent to the transport-management service (MultiCTe) and
// their CT-e taken in, the freight bills of a load list and their cargo manifest.
#include "DiaDaPlanta.h"

#include "FakeTransportServices.h"
#include "U_KOVRA.h"

#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

using namespace planta;

// The branch hands its authorised load list 160001 to the transport-management service:
// "&Multi CTe" sends its three NF-e as one cargo, "Resolve" brings back a CT-e per note and
// the MDF-e, each CT-e taken in as an incoming invoice of the carrier once the owner has
// turned the automatic entry taxes on: the demo has the rest (the branch's freight account).
TEST_F(Filial2, EnviaEResolveACargaDoRomaneioNoMultiCTe) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  Caminha([this](Clerk &c) {
    const QString tela = "F_MultiCTe";
    c.Step("multicte-160001");
    AbreMultiCTe(c, "160001");
    EXPECT_EQ(c.Text(tela, "btnEnviarNFe"), "Envia");
    c.Grab();

    c.Step("multicte-160001-envia");
    c.Click(tela, "btnEnviarNFe");
    c.WaitFor([&] { return c.Text(tela, "btnEnviarNFe") == "Reenvia"; }, "a carga enviada", 60000);
    EXPECT_EQ(Banco("select count(*) from kovra_ven.item_multicte where sequencial_romaneio = 160001"), "3");
    c.Grab();

    c.Step("multicte-160001-resolve");
    c.Click(tela, "btnResolveNFe");
    c.WaitFor([&] { return c.Enabled(tela, "btnVisualizaMDFe"); }, "o MDF-e da carga", 60000);
    // the CT-e are taken in after the documents came
    c.WaitFor([&] {
      return Banco("select count(*) from kovra_ven.item_multicte i join kovra_mat.nota_entrada n "
                   "on n.chave_acesso_nfe = i.cte_chave_acesso where i.sequencial_romaneio = 160001") == "3";
    }, "as notas de entrada dos CT-e", 120000);
    EXPECT_EQ(Banco("select string_agg(cte_situacao || integrado, ',' order by sequencial_pedido) "
                    "from kovra_ven.item_multicte where sequencial_romaneio = 160001"),
              "A1,A1,A1");
    EXPECT_EQ(Banco("select string_agg(n.codigo_fornecedor::text, ',' order by i.sequencial_pedido) "
                    "from kovra_ven.item_multicte i join kovra_mat.nota_entrada n on n.chave_acesso_nfe = i.cte_chave_acesso "
                    "where i.sequencial_romaneio = 160001"),
              "100002,100002,100002")
        << Banco("select string_agg(coalesce(cte_log_erros, '-'), ' | ' order by sequencial_pedido) "
                 "from kovra_ven.item_multicte where sequencial_romaneio = 160001")
               .toStdString();
    // each CT-e's one service component, "FRETE PESO", the branch's freight material by its parameter
    EXPECT_EQ(Banco("select count(*) || '|' || string_agg(distinct e.codigo_material::text, ',') "
                    "from kovra_ven.item_multicte i join kovra_mat.nota_entrada n on n.chave_acesso_nfe = i.cte_chave_acesso "
                    "join kovra_mat.item_entrada e on e.sequencial_nota_entrada = n.sequencial_nota_entrada "
                    "where i.sequencial_romaneio = 160001"),
              "3|160905");
    // each CT-e came in closed, and the log ends without a red line
    EXPECT_EQ(c.Text(tela, "reLog").count("Nota Fiscal de Entrada importada com sucesso."), 3);
    EXPECT_FALSE(c.Text(tela, "reLog").contains("inconsistências")) << c.Text(tela, "reLog").toStdString();
    EXPECT_EQ(Banco("select string_agg(distinct n.situacao, ',') from kovra_ven.item_multicte i join kovra_mat.nota_entrada n "
                    "on n.chave_acesso_nfe = i.cte_chave_acesso where i.sequencial_romaneio = 160001"),
              "F");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
}

// The branch's other MultiCTe load lists: 160002, whose second note is still in typing, is
// refused at "Envia" with nothing sent; 160004 has its cancellation under way: "Resolve" only
// asks about it until the service decides, then the load list reads as not sent.
TEST_F(Filial2, UmaNotaEmDigitacaoEUmCancelamentoEmAndamentoNoMultiCTe) {
  auto &servico = *std::static_pointer_cast<FakeTransportServices>(sandbox.at("transport"));
  Caminha([&](Clerk &c) {
    const QString tela = "F_MultiCTe";
    c.Step("multicte-160002-em-digitacao");
    AbreMultiCTe(c, "160002");
    c.Click(tela, "btnEnviarNFe");
    c.WaitFor([&] { return c.Text(tela, "reLog").contains("Para o envio do Multi CTe todas as notas"); },
              "a recusa da nota em digitação", 60000);
    EXPECT_EQ(Banco("select count(*) from kovra_ven.item_multicte where sequencial_romaneio = 160002"), "0");
    EXPECT_TRUE(servico.Requests("AdicionarCarga").empty());
    c.Grab();
    c.Close(tela);
    c.Gone(tela);

    c.Step("multicte-160004-cancelamento-em-andamento");
    if (c.Ticked(Fat, Grade, "Romaneio", "160002")) c.ClickCell(Fat, Grade, "Romaneio", "160002", "");
    Marca(c, "160004");
    c.Click(Fat, "b_MultiCTe");
    c.Window(tela);
    const auto cancelamento = [&] {
      return Banco("select string_agg(coalesce(situacao_cancelamento, '-'), ',' order by id_romaneio_multicte) "
                   "from kovra_ven.romaneio_multicte where sequencial_romaneio = 160004");
    };
    c.Click(tela, "btnResolveNFe");
    c.WaitFor([&] { return servico.Requests("ConsultarDetalhesCancelamentoDaCarga").size() == 1; }, "a consulta", 60000);
    c.WaitFor([&] { return c.Enabled(tela, "btnResolveNFe"); }, "o fim da consulta", 60000);
    EXPECT_EQ(cancelamento(), "E");
    EXPECT_TRUE(servico.Requests("EnviarArquivoXMLNFe").empty());
    c.Grab();
    c.Step("multicte-160004-cancelado");
    servico.DecideCancelamentos();
    c.Click(tela, "btnResolveNFe");
    c.WaitFor([&] { return cancelamento() == "C,-"; }, "o cancelamento decidido", 60000);
    EXPECT_EQ(Banco("select situacao_carga_multicte from kovra_ven.romaneio_multicte where sequencial_romaneio = 160004 "
                    "and situacao_cancelamento is null"),
              "Cancelada");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
}

// The branch's load list 160003 of three notes in typing: "&eDoc" has the document manager
// authorise them first (its fiscal engine signs them with the branch's certificate, the tax
// authority authorises them), then "&Multi CTe" sends them as one cargo and "Resolve" brings
// back a CT-e per note and the MDF-e.
TEST_F(Filial2, AutorizaNoEDocEEnviaAoMultiCTe) {
  Caminha([this](Clerk &c) {
    const QString tela = "F_MultiCTe";
    AutorizaEResolve160003(c);
    EXPECT_EQ(Banco("select string_agg(cte_situacao || integrado, ',' order by sequencial_pedido) "
                    "from kovra_ven.item_multicte where sequencial_romaneio = 160003"),
              "A1,A1,A1")
        << c.Text(tela, "reLog").toStdString();
    EXPECT_EQ(Banco("select mdfe_situacao from kovra_ven.romaneio_multicte where sequencial_romaneio = 160003"), "A");
    // the demo's automatic entry taxes are off: the first CT-e keeps the reason the import
    // stopped, shown in red, and stays off the manifest list for a later "Resolve"
    EXPECT_EQ(Banco("select string_agg(coalesce(cte_log_erros, '-'), ' | ' order by sequencial_pedido) "
                    "from kovra_ven.item_multicte where sequencial_romaneio = 160003"),
              "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte | - | -");
    EXPECT_EQ(Banco("select count(*) from kovra_fis.mde_consultaretorno m join kovra_ven.item_multicte i "
                    "on i.cte_chave_acesso = m.chave where i.sequencial_romaneio = 160003"),
              "0");
    EXPECT_TRUE(c.Text(tela, "reLog").contains("Houveram inconsistências na importação da Nota Fiscal de Entrada."));
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
}

// The same load list 160003 once the automatic entry taxes are on (their start date typed in
// the administrator's Cadastros > Configurações do Sistema): "Resolve" takes each CT-e in as the
// carrier's incoming invoice, entered on the server's day, its freight item taxed by the freight category's rules and the invoice
// closed with the carrier's invoice as its freight payable; the clerk finds them under
// Fiscal > Notas de Entrada by their keys, and the payable under Financeiro > Títulos a Pagar.
TEST_F(Filial2, AutorizaNoEDocEImportaOsCTeComAsRegrasDeImpostoLigadas) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  db.Exec("UPDATE kovra_nfe.parametros SET diretorio_esquemas = '" + SchemaDir() + "' WHERE codigo_empresa = 2");
  const QString notas = "from kovra_ven.item_multicte i join kovra_mat.nota_entrada n on n.chave_acesso_nfe = "
                        "i.cte_chave_acesso where i.sequencial_romaneio = 160003";
  Caminha([&](Clerk &c) {
    const QString tela = "F_MultiCTe";
    AutorizaEResolve160003(c);
    c.WaitFor([&] { return Banco("select count(*) " + notas) == "3"; }, "as notas de entrada dos CT-e", 120000);
    EXPECT_EQ(Banco("select string_agg(coalesce(cte_log_erros, '-'), ' | ' order by sequencial_pedido) "
                    "from kovra_ven.item_multicte where sequencial_romaneio = 160003"),
              "- | - | -");
    EXPECT_EQ(c.Text(tela, "reLog").count("Nota Fiscal de Entrada importada com sucesso."), 3);
    // closed, of the carrier's supplier, entered on the server's day
    EXPECT_EQ(Banco("select string_agg(distinct n.situacao || '|' || n.codigo_fornecedor || '|' || "
                    "(trunc(n.data_entrada) = trunc(oracle.sysdate())), ',') " + notas),
              "F|100002|true");
    // the freight item by the category's rules: CFOP 2353, ICMS 000 at 12 % of the freight,
    // PIS/COFINS 50 with its credit base
    EXPECT_EQ(Banco("select string_agg(distinct concat_ws('|', e.codigo_material, e.codigo_natureza_operacao::int, "
                    "e.codigo_situacao_tributaria, e.icms::float8, (e.valor_icms_nfe = round(e.base_calculo_icms * 0.12, 2)), "
                    "(e.base_calculo_icms = n.valor_total), e.situacao_tributaria_pis, e.codigo_base_credito), ',') "
                    "from kovra_ven.item_multicte i join kovra_mat.nota_entrada n on n.chave_acesso_nfe = i.cte_chave_acesso "
                    "join kovra_mat.item_entrada e on e.sequencial_nota_entrada = n.sequencial_nota_entrada "
                    "where i.sequencial_romaneio = 160003"),
              "160905|2353|000|12|t|t|50|3");
    // the carrier bills each freight by its CT-e's invoice: one payable of the whole freight,
    // of the freight category's species, the clerk's, waiting for its visto
    EXPECT_EQ(Banco("select string_agg(distinct concat_ws('|', t.codigo_fornecedor, t.numero_titulo = n.nota_entrada || '-1', "
                    "t.valor = n.valor_total, e.codigo_especie, t.usuario_criacao, coalesce(t.situacao_aprovacao, 'N'), "
                    "t.codigo_empresa), ',') || ':' || count(*) "
                    "from kovra_ven.item_multicte i join kovra_mat.nota_entrada n on n.chave_acesso_nfe = i.cte_chave_acesso "
                    "join kovra_fin.titulo_pagar t on t.sequencial_nota_entrada = n.sequencial_nota_entrada "
                    "join kovra_fin.especie_titulo e on e.sequencial_especie_titulo = t.sequencial_especie_titulo "
                    "where i.sequencial_romaneio = 160003"),
              "100002|t|t|DUP|FATURISTA|N|2:3");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);

    c.Step("multicte-160003-notas-de-entrada");
    const QString entrada = "F_Nota_Entrada_Novo", grade = "grd_NotasEntrada";
    const QString chave = Banco("select i.cte_chave_acesso " + notas + " order by i.sequencial_pedido limit 1");
    const QString numero = Banco("select n.nota_entrada " + notas + " order by i.sequencial_pedido limit 1");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(entrada);
    c.Choose(entrada, "Combo_Empresa", "<Todas>");
    c.Choose(entrada, "ComboCampo", "Chave de Acesso");
    c.Type(entrada, "Word_Search", chave);
    c.Click(entrada, "btnLocaliza");
    EXPECT_EQ(c.Column(entrada, grade, "Documento"), QStringList{numero});
    EXPECT_EQ(c.Cell(entrada, grade, "Documento", numero, "Situação"), "Fechada");
    c.Grab();
    c.Close(entrada);
    c.Gone(entrada);

    // the freight payable is listed in Financeiro > Títulos a Pagar, open and pending
    c.Step("multicte-160003-frete-a-pagar");
    const QString lista = "F_Titulo_Pagar";
    const QString valor = Banco("select translate(to_char(n.valor_total, 'FM999,999,990.00'), ',.', '.,') " + notas +
                                " order by i.sequencial_pedido limit 1");
    c.Menu("ex_titulo_pagar");
    c.Window(lista);
    const QString titulo = numero + "-1";
    c.Type(lista, "Word_Search", titulo);
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "DBGrid1", "Número", titulo);
    EXPECT_EQ(c.Cell(lista, "DBGrid1", "Número", titulo, "Esp."), "DUP");
    EXPECT_EQ(c.Cell(lista, "DBGrid1", "Número", titulo, "Valor"), valor);
    EXPECT_EQ(c.Cell(lista, "DBGrid1", "Número", titulo, "Liquidação"), "");
    c.Grab();
  });
}

// The branch's resolved load list 160005: the carrier's three CT-e and the MDF-e came back
// with their DACTE and DAMDFE; "Imprimir" prints the marked notes' CT-e merged into one
// document, then the MDF-e's; "Resolve" again finds the same documents at the service.
TEST_F(Filial2, ImprimeOsDocumentosDoRomaneioResolvidoNoMultiCTe) {
  Caminha([&](Clerk &c) {
    const QString tela = "F_MultiCTe";
    const QString chaves = "select string_agg(cte_chave_acesso, ',' order by sequencial_pedido) "
                           "from kovra_ven.item_multicte where sequencial_romaneio = 160005";
    const QString emitidas = Banco(chaves);
    ASSERT_EQ(emitidas.split(',').size(), 3);
    c.Step("multicte-160005-resolvido");
    AbreMultiCTe(c, "160005");
    EXPECT_EQ(c.Text(tela, "btnEnviarNFe"), "Reenvia");
    EXPECT_TRUE(c.Enabled(tela, "btnImprimeCTe"));
    EXPECT_TRUE(c.Enabled(tela, "btnImprimeMDFe"));
    c.Grab();

    const auto imprime = [&](const QString &botao, const QString &copia) {
      const QStringList antes = Impressos();
      c.Click(tela, botao);
      c.WaitFor([&] { return Impressos().size() > antes.size(); }, "o documento impresso", 60000);
      QStringList novos = Impressos();
      for (const QString &a : antes) novos.removeAll(a);
      EXPECT_EQ(novos.size(), 1) << novos.join(", ").toStdString();
      EXPECT_TRUE(novos.value(0).endsWith("Merge.pdf")) << novos.value(0).toStdString();
      const QString arquivo = pasta + "/" + copia;
      QFile::remove(arquivo);
      EXPECT_TRUE(QFile::copy(QDir(impressoes).filePath(novos.value(0)), arquivo));
      QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", arquivo, arquivo.chopped(4)});
      return TextoDoPdf(arquivo);
    };
    c.Step("multicte-160005-imprime-cte");
    c.Click(tela, "b_SelecionarTodos");
    const QString ctes = imprime("btnImprimeCTe", "dacte-160005.pdf");
    EXPECT_EQ(ctes.count("DACTE"), 3) << ctes.left(1500).toStdString();
    EXPECT_TRUE(ctes.contains("TRANSPORTES RIO VERDE LTDA")) << ctes.left(1500).toStdString();
    for (const char *cliente : {"EMPORIO DAS CARNES CUIABA LTDA", "SUPERMERCADO PANTANAL LTDA", "ACOUGUE VARZEA GRANDE LTDA"})
      EXPECT_TRUE(ctes.contains(cliente)) << cliente;
    c.Step("multicte-160005-imprime-mdfe");
    const QString mdfe = imprime("btnImprimeMDFe", "damdfe-160005.pdf");
    EXPECT_TRUE(mdfe.contains("DAMDFE")) << mdfe.left(1500).toStdString();
    EXPECT_TRUE(mdfe.contains("MCT1A60")) << mdfe.left(1500).toStdString();

    c.Step("multicte-160005-resolve");
    c.Click(tela, "btnResolveNFe");
    c.WaitFor([&] { return c.Text(tela, "reLog").contains("Busca de MDFes por Carga realizada com sucesso!"); },
              "os documentos da carga", 60000);
    EXPECT_EQ(Banco(chaves), emitidas);
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
}

// Load list 161500 of plant 75, carried by the group's transport company and consolidated for
// notes made by hand, its note made: from "Gera Nota Fiscal"'s "Detalhes" the clerk bills the
// freight of its notes in automatic mode, prints the new bill with its receivable title's data
// (the customer, outside the group, pays), releases it for CT-e issue, and starts its cargo
// manifest with the bill's notes, which he prints. The company's settings are the demo's.
TEST_F(Dia, GeraImprimeLiberaEManifestaOFreteDoRomaneio161500) {
  Caminha([this](Clerk &c) {
    const QString gerar = "F_GerarFrete", lista = "F_Fretes_CTRC", titulo = "F_Fretes_CTRC_Titulo",
                  manifesto = "F_ManifestoCargaDetalhe";
    const QString frete = "from kovra_pec.frete_ctrc where sequencial_nota_saida = 161501";
    // the bill's receivable title, charged to the customer who pays the freight
    const QString receber = "from kovra_fin.titulo_receber t join kovra_pec.frete_ctrc f on f.sequencial_titulo_receber = "
                            "t.sequencial_titulo_receber where f.sequencial_nota_saida = 161501";

    c.Step("faturamento-75");
    c.Menu("executa_faturamento");
    c.Window(Fat);
    c.Choose(Fat, "combo_empresas", Sudoeste);
    ListaTodos(c);
    c.SeeInGrid(Fat, Grade, "Romaneio", "161500");
    c.ClickCell(Fat, Grade, "Romaneio", "161500", "Romaneio");
    c.WaitFor([&] { return c.Visible(Fat, "b_distribuir"); }, "Distribuir no romaneio 161500", 10000);
    c.Grab();

    c.Step("notas-faturadas-161500");
    c.Click(Fat, "b_distribuir");
    c.Window(GeraNota);
    c.Click(GeraNota, "b_Detalhe");
    c.Window(Notas);
    c.SeeInGrid(Notas, GradeNotas, "Nota Fiscal", "161501");
    EXPECT_EQ(c.Cell(Notas, GradeNotas, "Nota Fiscal", "161501", "Situação"), "Gerada");
    EXPECT_EQ(c.Text(Notas, "b_Exportacao_Frete"), "Gerar CTRC");
    c.Grab();

    c.Step("gerar-ctrc-automatico");
    c.Click(Notas, "b_Selecionar");
    c.Click(Notas, "b_Exportacao_Frete");
    c.Window(gerar);
    EXPECT_FALSE(c.Visible(gerar, "GroupBox3"));  // no price row: the orders' freight
    // no entity of the company's own: the head plant sends the goods, the customer pays
    c.Type(gerar, "NumEdit1", "71001");
    c.Type(gerar, "NumEdit9", "161001");
    EXPECT_EQ(c.Text(gerar, "l_natureza_automatica"), "CARNE BOVINA RESFRIADA");
    c.Pick(gerar, "cxRadioGroup1", "Carne");
    c.Grab();
    c.Foto("gerar-ctrc");

    c.Step("fretes-ctrc-lista");
    c.Click(gerar, "b_gerar");
    c.Window(lista);
    const QString numero = Banco("select numero_ctrc " + frete);
    ASSERT_FALSE(numero.isEmpty());
    const auto foca = [&] { c.ClickCell(lista, "DBGrid1", "Número", numero, "Número"); };
    // the list opens on the company of the bill just made, not the session's
    EXPECT_EQ(c.Text(lista, "DBLookupComboBox1"), Sudoeste);
    c.SeeInGrid(lista, "DBGrid1", "Número", numero);
    // 2 128,5 kg (the order's weights with their tares) at 85,00 a tonne
    EXPECT_EQ(Banco("select situacao || ' ' || peso_frete || ' ' || valor_total || ' ' || tipo_preco " + frete),
              "P 2128.500 180.92 1");
    EXPECT_EQ(c.Cell(lista, "DBGrid1", "Número", numero, "Romaneio"), "161500");
    // today's bills in their colours: pending, printed and cancelled
    c.Check(lista, "cbImpressos", true);
    c.Check(lista, "cbCancelados", true);
    c.SeeInGrid(lista, "DBGrid1", "Número", "161503");
    c.Grab();
    c.Foto("fretes-ctrc");

    // the generated bill completed in the editor: its tax situation, and a vehicle with its
    // carrier registration in place of the load list's, which has none
    c.Step("fretes-ctrc-editor");
    const QString editor = "F_Fretes_CTRC_Detalhe";
    foca();
    c.Click(lista, "B_Altera");
    c.Window(editor);
    EXPECT_EQ(c.Text(editor, "DBEditPlaca"), "FRT3C61");  // the load list's truck
    c.Type(editor, "DBEditSituacao", "000");
    c.Tab(editor, "PageControl1", "Dados Adicionais");
    c.Type(editor, "DBMemoObservacao", "conferir lacre");
    c.Click(editor, "B_Grava");
    c.Answer("Registro Nacional de Transportadores(RNTRC)", "OK");
    c.Tab(editor, "PageControl1", "CTRC");
    c.Type(editor, "DBEditVeiculo", "161001");
    c.Type(editor, "DBEditCidadePlaca", "");
    c.WaitFor([&] { return c.Text(editor, "DBEditMarca") == "VOLVO"; }, "a marca do veículo", 10000);
    c.Grab();
    c.Foto("ctrc-editor");
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    EXPECT_EQ(Banco("select situacao_tributacao_icms || ' ' || codigo_veiculo || ' ' || placa || ' ' || observacao || ' ' || "
                    "alterado " + frete),
              "000 161001 FRT1C61 CONFERIR LACRE 1");

    c.Step("fretes-ctrc-titulo");
    foca();
    c.Click(lista, "B_Print");
    c.Window(titulo);
    c.Type(titulo, "Edit2", "36001");
    c.Grab();

    c.Step("fretes-ctrc-imprime");
    const QStringList antes = Impressos();
    c.Click(titulo, "B_OK");
    c.Gone(titulo);
    c.WaitFor([&] { return Impressos().size() > antes.size() && Impressos().filter(".pdf").size() > antes.filter(".pdf").size(); },
              "o CTRC na pasta de impressão", 60000);
    const QString trabalho = Impressos().filter(".grid.txt").last().section('.', 0, 0);
    const QString pagina = Pagina(trabalho);
    EXPECT_TRUE(pagina.contains("180,92")) << pagina.toStdString();
    EXPECT_TRUE(TextoDoPdf(QDir(impressoes).filePath(trabalho + ".pdf")).contains("180,92"));
    // printed, with its receivable title (no incoming note: the customer pays)
    EXPECT_EQ(Banco("select situacao || ' ' || (sequencial_titulo_receber is not null) || ' ' || "
                    "(sequencial_nota_entrada is null) " + frete),
              "I true true");
    EXPECT_EQ(Banco("select t.codigo_objeto_custo || ' ' || t.codigo_cliente || ' ' || t.valor " + receber),
              "36001 1002 180.92");

    c.Step("fretes-ctrc-libera");
    foca();
    c.Click(lista, "b_LiberarEmissao");
    c.Window(titulo);
    c.Type(titulo, "Edit2", "36001");
    c.Click(titulo, "B_OK");
    c.Gone(titulo);
    c.WaitFor([&] { return Banco("select liberado || situacao_cte " + frete) == "1D"; }, "o CTRC liberado", 30000);
    foca();
    EXPECT_EQ(c.Text(lista, "b_LiberarEmissao"), "Liberar p/ Alteração");
    // the documents done again, not doubled
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber t join kovra_pec.frete_ctrc f "
                    "on f.codigo_empresa = t.codigo_empresa and t.numero_titulo = 'CTRC ' || f.numero_ctrc "
                    "where f.sequencial_nota_saida = 161501"),
              "1");

    c.Step("manifesto-carga");
    c.Click(lista, "b_Manifesto");
    c.Window(manifesto);
    EXPECT_EQ(c.Text(manifesto, "DBNumEdit2").remove('.'), numero);  // shown with its thousands
    c.Click(manifesto, "b_anexa");
    c.SeeInGrid(manifesto, "DBGrid1", "Nota Fiscal", "161501");
    c.Type(manifesto, "DBMemo1", "conferido na doca 1");
    c.Grab();
    c.Foto("manifesto-carga");
    c.Click(manifesto, "B_Grava");
    c.Gone(manifesto);
    const QString manifestado = "from kovra_pec.manifesto_carga m join kovra_pec.frete_ctrc f "
                                "on f.id_frete_ctrc = m.id_frete_ctrc where f.sequencial_nota_saida = 161501";
    EXPECT_EQ(Banco("select m.numero_manifesto || ' ' || m.situacao || ' ' || m.observacao || ' ' || "
                    "(select string_agg(n.nota_saida::text, ',') from kovra_pec.item_manifesto_carga i "
                    "join kovra_mat.nota_saida n on n.sequencial_nota_saida = i.sequencial_nota_saida "
                    "where i.id_manifesto_carga = m.id_manifesto_carga) " + manifestado),
              "161002 G CONFERIDO NA DOCA 1 161501");

    c.Step("manifesto-carga-imprime");
    const QStringList antesManifesto = Impressos();
    foca();
    c.Click(lista, "b_ImprimeManifesto");
    c.WaitFor([&] { return Impressos().filter(".grid.txt").size() > antesManifesto.filter(".grid.txt").size(); },
              "o manifesto na pasta de impressão", 60000);
    const QString conferencia = Pagina(Impressos().filter(".grid.txt").last().section('.', 0, 0));
    EXPECT_TRUE(conferencia.contains("CONFERIDO NA DOCA 1") && conferencia.contains("161501")) << conferencia.toStdString();
    EXPECT_EQ(Banco("select m.situacao " + manifestado), "I");

    // cancelled with its title, then back to pending without documents
    c.Step("fretes-ctrc-cancela");
    foca();
    c.Click(lista, "b_Cancelar");
    c.Answer("Deseja Realmente Cancelar o CTRC ???", "Sim");
    c.WaitFor([&] { return Banco("select situacao " + frete) == "C"; }, "o CTRC cancelado", 30000);
    EXPECT_EQ(Banco("select f.situacao || ' ' || t.situacao " + receber), "C C");
    c.Step("fretes-ctrc-volta-pendente");
    foca();
    c.Click(lista, "b_Liberar");
    c.Answer("Deseja Voltar o Frete para a Situação Pendente ???", "Sim");
    c.WaitFor([&] { return Banco("select situacao " + frete) == "P"; }, "o CTRC pendente", 30000);
    EXPECT_EQ(Banco("select (sequencial_titulo_receber is null) || ' ' || alterado " + frete), "true 1");
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber where codigo_empresa = 75 and numero_titulo = 'CTRC " +
                    numero + "'"),
              "0");
    c.Grab();

    // back in the invoiced notes: every note has its bill
    c.Step("notas-faturadas-ctrc");
    c.Click(lista, "B_Sair");
    c.Gone(lista);
    c.Gone(gerar);
    EXPECT_EQ(c.Text(Notas, "b_Exportacao_Frete"), "CTRC");
    c.Grab();
  });
}

// Fiscal > Notas de Entrada of the branch: the meat distributor that also hauls for it still sends
// some CT-e in the layout 2.00, as files. "Dados XML" finds one by its key in the folder of
// received CT-e; the clerk maps its freight by hand in the second generation on the freight
// category (the carrier's rule 30/30/40 makes its titles), and the import teaches the category
// its component "FRETE PESO". Then, the automatic entry taxes on, "Multi CTe": the distributor's
// CT-e 4.00, each taken in without the clerk and mapped by what the clerk's import taught, in the
// rule's parcels 10, 20 and 30 days after the emission, the first approved; the demo supplier,
// its own carrier without a rule, is paid by the one title of its CT-e's invoice.
TEST_F(Dia, OMultiCTeDaFilialPagaOFreteNasParcelasDaRegraDaTransportadora) {
  MarcaParametroDaEmpresa(1, "Check_ATIVAR_INTEGRACAO_MULTI_CTE");
  // the titles of an invoice (number, value, days after its emission, approval)
  const auto titulos = [this](const QString &condicao) {
    return Banco("select string_agg(concat_ws('|', t.numero_titulo, t.valor, t.data_vencimento::date - "
                 "n.data_emissao::date, coalesce(t.situacao_aprovacao, '-')), ',' order by t.numero_titulo) from "
                 "kovra_mat.nota_entrada n join kovra_fin.titulo_pagar t on t.sequencial_nota_entrada = "
                 "n.sequencial_nota_entrada where " + condicao);
  };
  // the invoice's supplier, items and titles
  const auto entrada = [&](const char *id) {
    const QString nota = "from kovra_ven.item_multicte m join kovra_mat.nota_entrada n on n.chave_acesso_nfe = "
                         "m.cte_chave_acesso ";
    return Banco("select n.codigo_fornecedor " + nota + "where m.id_item_multicte = " + id) + " " +
           Banco("select string_agg(i.codigo_material || '|' || i.valor_total, ',') " + nota +
                 "join kovra_mat.item_entrada i on i.sequencial_nota_entrada = n.sequencial_nota_entrada "
                 "where m.id_item_multicte = " + id) + " " +
           titulos("n.chave_acesso_nfe = (select cte_chave_acesso from kovra_ven.item_multicte where "
                   "id_item_multicte = " + QString(id) + ")");
  };
  const QString chave = Banco("select chave from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 111014");
  const QString recebidos = programa.filePath("xml/cte-recebidos"), importados = programa.filePath("xml/cte-importados");
  const QString Dados = "F_Dados_XML_Novo", V2 = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                Itens = "cxGrid1DBBandedTableView1";
  Caminha([&](Clerk &c) {
    c.Step("cte-200-dados-xml-pela-chave");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Choose(Entrada, "Combo_Empresa", Filial);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    c.Click(Entrada, "btnDadosXml");
    c.Window(Dados);
    c.Pick(Dados, "RGPTIPO", "CTe");
    c.Pick(Dados, "RGTipoImportacao", "Pasta");
    c.Type(Dados, "edt_ChaveAcesso", recebidos);
    c.Type(Dados, "edtChaveAcesso", chave);
    c.Type(Dados, "edtCaminhoBackup", importados);
    c.Grab();
    c.Click(Dados, "B_Importa");

    c.Step("cte-200-frete-mapeado-a-mao");
    c.Window(V2);
    EXPECT_EQ(c.Text(V2, "L_Documento"), "111714");
    c.Type(V2, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
    c.Type(V2, "edt_CategoriaEntrada", "100004");
    // the category knows no "FRETE PESO" yet: its material, CFOP and situations are the clerk's
    // (the automatic entry taxes are not on yet)
    EXPECT_EQ(c.Cell(V2, Itens, "Descrição", "FRETE PESO", "Código#2"), "");
    for (const auto &[coluna, valor] : {std::pair<QString, QString>{"Código#2", "160905"}, {"PARA#1", "2353"},
                                        {"PARA#2", "000"}, {"PARA#3", "49"}, {"PARA#4", "50"}}) {
      c.TypeInCell(V2, Itens, "Descrição", "FRETE PESO", coluna, valor);
      c.WaitFor([&] { return c.Cell(V2, Itens, "Descrição", "FRETE PESO", coluna) == valor; }, coluna, 10000);
    }
    EXPECT_EQ(c.Column(V2, "gridTitulos", "Valor"), QStringList({"300,00", "300,00", "400,00"}));
    c.Grab();

    c.Step("cte-200-importa-e-ensina");
    c.Click(V2, "B_Grava");
    c.Answer("Documento 111714 - Dados Importados com sucesso", "OK");
    c.Window(EntradaDetalhe);
    c.Close(EntradaDetalhe);
    c.Gone(EntradaDetalhe);
    c.Close(Dados);
    c.Gone(Dados);
    EXPECT_EQ(titulos("n.chave_acesso_nfe = '" + chave + "'").toStdString(),
              "111714-1|300.00|10|A,111714-2|300.00|20|-,111714-3|400.00|30|-");
    EXPECT_EQ(Banco("select string_agg(concat_ws('|', codigo_material, unidade_medida, cst_icms, cst_ipi, "
                    "cst_pis_cofins), ',') from kovra_mat.parametro_import_xml_cte where sequencial_categoria_entrada "
                    "= 100004 and material_descricao_de = 'FRETE PESO'").toStdString(),
              "160905|UN|000|49|50");
    // the file went to the folder of the imported ones
    EXPECT_TRUE(QFile::exists(importados + "/" + chave + "-cte.xml"));
    EXPECT_FALSE(QFile::exists(recebidos + "/" + chave + "-cte.xml"));
    c.Close(Entrada);
    c.Gone(Entrada);
  });
  // the administrator turns the automatic entry taxes on, which the tab's unattended import asks for
  LigaImpostoEntradaAutomatico("01/01/2020");
  Caminha([&](Clerk &c) {
    const QString Grade = "view_MultiCTE";
    c.Step("multicte-filial-regra-30-30-40");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Choose(Entrada, "Combo_Empresa", Filial);
    c.Tab(Entrada, "PageControl1", "Multi CTe");
    c.Type(Entrada, "DataInicialMultiCTeEd", CurrentDate().addDays(-60).toString("dd/MM/yyyy"));
    c.Click(Entrada, "btnLocaliza");
    for (const char *id : {"111701", "111702", "111703"}) {
      c.ClickCell(Entrada, Grade, "Id", id, "Chave de Acesso");
      c.Click(Entrada, "btnImportarMultiCTE");
      EXPECT_EQ(c.Cell(Entrada, Grade, "Id", id, "Erro").toStdString(), "") << id;
      EXPECT_EQ(c.Showing().toStdString(), "") << id;
    }
    c.Grab();
    EXPECT_EQ(entrada("111701").toStdString(), "110001 160905|1000.01 "
                                 "111711-1|300.00|10|A,111711-2|300.00|20|-,111711-3|400.01|30|-");
    EXPECT_EQ(entrada("111702").toStdString(), "110001 160905|1000.15 "
                                 "111712-1|300.05|10|A,111712-2|300.05|20|-,111712-3|400.05|30|-");
    EXPECT_EQ(entrada("111703").toStdString(), "100001 160905|640.00 111713-1|640.00|0|-");
  });
}

}  // namespace
