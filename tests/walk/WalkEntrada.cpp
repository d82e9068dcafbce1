// Fiscal > Notas de Entrada, a supplier's invoice from its XML to its payable titles: the clerk
// maps the demo supplier's NF-e whose XML came down, changes a tax of its item by hand, imports
// it closed with the titles its billing lists, reopens it, changes the item and closes it again;
// the same XML is then refused. A carrier's CT-e paid by its plan (criterion 'T') is imported
// and closed; and a note whose XML bills nothing takes its titles from its category's plan.
#include "DiaDoFaturista.h"

#include <SysUtils.h>

#include <QDate>
#include <QRegularExpression>
#include <QStatusBar>

namespace {

const QString Entrada = "F_Nota_Entrada_Novo", EntradaDetalhe = "F_Nota_Entrada_Detalhe_Novo",
              ItemEntrada = "F_Nota_Entrada_Detalhe_Item_Novo", Mapeamento = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
              Lista = "view_ImportacaoXml", Itens = "cxGrid1DBBandedTableView1";

class NotaDoFornecedor : public DiaDoFaturista {
protected:
  // The incoming invoice of a list row, as a query's tail.
  static QString DaLista(const char *id) {
    return QString(" from kovra_mat.nota_entrada n join kovra_fis.mde_consultaretorno m on m.chave = n.chave_acesso_nfe "
                   "where m.id_mdeconsultaretorno = %1")
        .arg(id);
  }
  QString Titulos(const char *id) {
    return Banco("select string_agg(to_char(t.data_vencimento, 'YYYY-MM-DD') || '=' || t.valor, ',' order by "
                 "t.data_vencimento) from kovra_fin.titulo_pagar t where t.sequencial_nota_entrada = "
                 "(select n.sequencial_nota_entrada" + DaLista(id) + ")");
  }
  // The list row's document chosen in the "Importação XML" tab and handed to the mapping.
  static void Importa(Clerk &c, const QString &documento) {
    c.Tab(Entrada, "PageControl1", "Importação XML");
    ListaImportacaoXml(c, Entrada);
    c.ClickCell(Entrada, Lista, "Documento", documento, "");
    c.Click(Entrada, "b_importa_nota");
  }
  void Avisou(Clerk &c, const QString &aviso) {
    c.WaitFor([&] { return c.Gui([&] { return janela->statusBar()->currentMessage(); }) == aviso; },
              "\"" + aviso + "\" na linha de status", 10000);
  }
  // Cadastros > Transportadoras: the demo supplier registered as its own carrier (its CNPJ gives
  // it the supplier's entity), its freight billed by the plan typed ("40/30; 60/60"), each
  // instalment approved in the payables; a plan that is no plan is refused first, naming the field.
  void TransportadoraDoFornecedor(Clerk &c, const QString &errado, const QString &recusa, const QString &plano) {
    c.Step("transportadora-do-fornecedor");
    const QString lista = "F_Cadastro_Transportadoras", editor = cadastro::Novo(c, "cadastro_transportadoras", lista);
    cadastro::Preenche(c, editor,
                       {{"Edit_CGC", "04.252.011/0001-10"},
                        {"Edit_RAZAO_SOCIAL", "AGROPECUARIA SERRA AZUL LTDA"},
                        {"Edit_CEP", "75915172"},
                        {"Edit_ENDERECO", "RODOVIA GO-174 KM 30"},
                        {"Edit_PARCELAS_FRETE", errado}});
    c.Pick(editor, "Radio_CRITERIO_APROVACAO_PARCELAS", "Todas a aprovar");
    c.Click(editor, "B_Grava");
    c.Answer(recusa, "OK");
    c.Window(editor);
    c.Type(editor, "Edit_PARCELAS_FRETE", plano);
    c.Grab();
    const QString codigo =
        QString::number(Banco("select coalesce(max(sequencial_transportadora), 0) from kovra_ven.transportadora").toLongLong() + 1);
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    Avisou(c, "Transportadora " + codigo + " cadastrada.");
    c.Click(lista, "B_Sair");
    c.Gone(lista);
    EXPECT_EQ(Banco("select t.criterio_aprovacao_parcelas from kovra_ven.transportadora t join kovra_mat.fornecedor f "
                    "on f.id_entidade = t.id_entidade where f.codigo_fornecedor = 100001"),
              "T");
  }
};

TEST_F(NotaDoFornecedor, ImportaFechaReabreEFechaANotaDoFornecedorComSeusTitulos) {
  // what the supplier's billing (cobr) lists: two instalments, at 30 and 60 days
  const QString xml = Banco("select arquivo_xml from kovra_fis.mde_xmlnfe where id_mdeconsultaretorno = 101005");
  QStringList duplicatas;
  for (const QRegularExpressionMatch &m :
       QRegularExpression("<dup><nDup>\\d+</nDup><dVenc>([-0-9]+)</dVenc><vDup>([.0-9]+)</vDup></dup>").globalMatch(xml))
    duplicatas << m.captured(1) + "=" + m.captured(2);
  ASSERT_EQ(duplicatas.size(), 2) << xml.toStdString();
  Caminha([&](Clerk &c) {
    c.Step("entrada-xml-mapeia");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    Importa(c, "101005");
    c.Window(Mapeamento);
    EXPECT_EQ(c.Text(Mapeamento, "L_Valor"), "4.100,00");
    c.Type(Mapeamento, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
    c.Type(Mapeamento, "edt_CategoriaEntrada", "110001");
    EXPECT_EQ(c.Column(Mapeamento, Itens, "Código#2"), QStringList{"101"});
    EXPECT_EQ(c.Column(Mapeamento, Itens, "Alíq.PIS"), QStringList{"1,65"});
    // the item's ICMS taken as "outras" by hand
    c.TypeInCell(Mapeamento, Itens, "Código", "1001", "PARA#2", "090");
    EXPECT_EQ(c.Column(Mapeamento, "gridTitulos", "Valor").size(), 2);
    c.Grab();
    c.Foto("mapeamento");

    c.Step("entrada-xml-importa");
    c.Click(Mapeamento, "B_Grava");
    c.Answer("Dados Importados com sucesso", "OK");
    c.Window(EntradaDetalhe);
    c.Grab();
    c.Foto("nota-entrada");
    c.Close(EntradaDetalhe);
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', n.situacao, i.codigo_situacao_tributaria) from kovra_mat.item_entrada i "
                    "join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = i.sequencial_nota_entrada "
                    "where n.sequencial_nota_entrada = (select n.sequencial_nota_entrada" + DaLista("101005") + ")"),
              "F|090");
    EXPECT_EQ(Titulos("101005"), duplicatas.join(','));

    c.Step("entrada-xml-reabre");
    const QString numero = Banco("select n.nota_entrada" + DaLista("101005"));
    const QString chave = Banco("select n.chave_acesso_nfe" + DaLista("101005"));
    c.Tab(Entrada, "PageControl1", "Notas de Entrada");
    c.Choose(Entrada, "ComboCampo", "Chave de Acesso");
    c.Type(Entrada, "Word_Search", chave);
    c.Click(Entrada, "btnLocaliza");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", numero, "Documento", true);
    c.Window(EntradaDetalhe);
    c.Click(EntradaDetalhe, "b_conferir_nota");
    EXPECT_EQ(Banco("select n.situacao" + DaLista("101005")), "A");
    // the key stays on the screen of the reopened note
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBEdit_ChaveAcessoNFe").remove(QRegularExpression("\\D")), chave);
    c.Grab();
    c.Foto("nota-entrada-reaberta");

    c.Step("entrada-xml-item");
    c.Click(EntradaDetalhe, "btnAltItem");
    c.Window(ItemEntrada);
    // the item exempt of ICMS after all
    c.Type(ItemEntrada, "DBEdit20", "040");
    c.Grab();
    c.Foto("item-entrada-impostos");
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select i.codigo_situacao_tributaria from kovra_mat.item_entrada i where i.sequencial_nota_entrada = "
                    "(select n.sequencial_nota_entrada" + DaLista("101005") + ")"),
              "040");

    c.Step("entrada-xml-fecha");
    c.Click(EntradaDetalhe, "b_conferir_nota");
    EXPECT_EQ(Banco("select n.situacao" + DaLista("101005")), "F");
    EXPECT_EQ(Titulos("101005"), duplicatas.join(','));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);

    c.Step("entrada-xml-de-novo");
    // the row left the list with its invoice: the ignored and entered ones come back by key
    c.Tab(Entrada, "PageControl1", "Importação XML");
    c.Choose(Entrada, "ComboCampo", "Chave de Acesso");
    c.Type(Entrada, "Word_Search", chave);
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Column(Entrada, Lista, "Documento"), QStringList{});
    c.Grab();
  });
  EXPECT_EQ(Banco("select count(*)" + DaLista("101005")), "1");
}

// The demo supplier, registered as its own carrier too: its CT-e paid by its plan, a third at 10, 20 and
// 30 days with criterion 'T', comes in under the freight category whole, the last instalment
// taking the cents, and closed.
TEST_F(NotaDoFornecedor, ImportaEFechaOCTeDaTransportadoraPeloPlanoComCriterioT) {
  ConfiguraSistema({{"Check_UTILIZA_FECHAMENTO_FIN_FRETE", "1"}});
  EXPECT_EQ(Banco("select utiliza_fechamento_fin_frete from kovra.config_kovra"), "1");
  ComoAdministrador([&](Clerk &c) {
    TransportadoraDoFornecedor(c, "33,33/10; 33,33 20",
                               "Plano de Pagamento do Frete inválido: \"33,33 20\" (cada parcela como percentual/dias "
                               "após a emissão, separadas por \";\": 40/30; 60/60).",
                               "33,33/10; 33,33/20; 33,33/30");
  });
  // the CT-e's XML came down (the freight integration brought the same document back)
  db.Exec("insert into kovra_fis.mde_xmlnfe (id_xmlnfe, chave, id_mdeconsultaretorno, tipo_consulta, arquivo_xml) "
          "select 130601, m.chave, m.id_mdeconsultaretorno, 'CTE', i.cte_xml from kovra_fis.mde_consultaretorno m "
          "join kovra_ven.item_multicte i on i.cte_chave_acesso = m.chave where m.id_mdeconsultaretorno = 101011;"
          "update kovra_fis.mde_consultaretorno set xml_download = 'S' where id_mdeconsultaretorno = 101011");
  // the goods note it carried, entered before
  db.Exec("insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
          "codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, "
          "situacao, origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete, chave_acesso_nfe) "
          "select 130601, 1, 101001, '1', 'NFE', 100001, 110001, current_date - 2, current_date - 1, 1520.40, 1520.40, "
          "'F', 'M', 1, 1, 55, 'N', 'C', chave from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 101001");
  Caminha([&](Clerk &c) {
    c.Step("entrada-cte-mapeia");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    Importa(c, "101101");
    c.Window(Mapeamento);
    c.Type(Mapeamento, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
    c.Type(Mapeamento, "edt_CategoriaEntrada", "110002");
    EXPECT_EQ(c.Column(Mapeamento, "gridTitulos", "Valor"), (QStringList{"213,31", "213,31", "213,38"}));
    EXPECT_FALSE(c.Enabled(Mapeamento, "sbInserirTitulo"));
    c.Grab();

    c.Step("entrada-cte-importa");
    c.Click(Mapeamento, "B_Grava");
    c.Answer("Dados Importados com sucesso", "OK");
    c.Window(EntradaDetalhe);
    c.Close(EntradaDetalhe);
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco("select n.situacao" + DaLista("101011")), "F");
  EXPECT_EQ(Banco("select string_agg(t.valor || '/' || (t.data_vencimento::date - n.data_emissao::date), ',' "
                  "order by t.data_vencimento) "
                  "from kovra_fin.titulo_pagar t join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                  "t.sequencial_nota_entrada join kovra_fis.mde_consultaretorno m on m.chave = n.chave_acesso_nfe "
                  "where m.id_mdeconsultaretorno = 101011"),
            "213.31/10,213.31/20,213.38/30");
}

// The demo supplier's note 101006 bills nothing in its XML (no cobr). Its goods category pays
// a carrier's plan (freight, ticked on its register), and the supplier is registered as its own
// carrier with 40 % at 30 days and 60 % at 60: the note comes in closed without titles, the
// clerk reopens it, adds its titles on "Financeiro", which the plan makes, and closes it again
// with them.
TEST_F(NotaDoFornecedor, ANotaSemCobrancaFechaComOsTitulosDoPlanoDaCategoria) {
  const QString xml = Banco("select arquivo_xml from kovra_fis.mde_xmlnfe where id_mdeconsultaretorno = 101006");
  ASSERT_FALSE(xml.isEmpty());
  EXPECT_FALSE(xml.contains("<cobr>")) << xml.toStdString();
  const QDate hoje = CurrentDate();
  // how a carrier's freight is paid is the finance side's: the clerk is refused, naming the field
  Caminha([&](Clerk &c) {
    c.Step("plano-do-frete-recusado");
    const QString lista = "F_Cadastro_Transportadoras", editor = cadastro::Novo(c, "cadastro_transportadoras", lista);
    cadastro::Preenche(c, editor,
                       {{"Edit_CGC", "04.252.011/0001-10"},
                        {"Edit_RAZAO_SOCIAL", "AGROPECUARIA SERRA AZUL LTDA"},
                        {"Edit_CEP", "75915172"},
                        {"Edit_ENDERECO", "RODOVIA GO-174 KM 30"},
                        {"Edit_PARCELAS_FRETE", "40/30; 60/60"}});
    c.Click(editor, "B_Grava");
    c.Answer("O usuário FATURISTA não pode alterar o Plano de Pagamento do Frete: os planos são mantidos pelo "
             "administrador dos cadastros.",
             "OK");
    c.Window(editor);
    c.Close(editor);
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(editor);
    c.Click(lista, "B_Sair");
    c.Gone(lista);
  });
  EXPECT_EQ(Banco("select count(*) from kovra_ven.transportadora where cgc = '04.252.011/0001-10'"), "0");
  ComoAdministrador([&](Clerk &c) {
    TransportadoraDoFornecedor(c, "40/30; 70/60",
                               "Plano de Pagamento do Frete: as parcelas somam 110,00 %, mais que o valor do frete "
                               "(até 100 %).",
                               "40/30; 60/60");
  });
  Caminha([&](Clerk &c) {
    // the goods category pays the carrier's plan
    c.Step("categoria-de-frete");
    const QString categorias = "F_Cadastro_CategoriasEntrada",
                  categoria = cadastro::Altera(c, "cadastro_categorias_entrada", categorias, "Categoria", "110001");
    c.Check(categoria, "Check_FRETE", true);
    c.Grab();
    c.Click(categoria, "B_Grava");
    c.Gone(categoria);
    Avisou(c, "Categoria 110001 alterada.");
    c.Click(categorias, "B_Sair");
    c.Gone(categorias);
    EXPECT_EQ(Banco("select frete from kovra_mat.categoria_nota_entrada where categoria = 110001"), "1");

    c.Step("entrada-sem-cobranca-mapeia");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    Importa(c, "101006");
    c.Window(Mapeamento);
    c.Type(Mapeamento, "edt_Data", hoje.toString("dd/MM/yyyy"));
    c.Type(Mapeamento, "edt_CategoriaEntrada", "110001");
    EXPECT_EQ(c.Column(Mapeamento, "gridTitulos", "Valor"), QStringList{});
    c.Grab();

    c.Step("entrada-sem-cobranca-importa");
    c.Click(Mapeamento, "B_Grava");
    c.Answer("Dados Importados com sucesso", "OK");
    c.Window(EntradaDetalhe);
    EXPECT_EQ(Banco("select n.situacao" + DaLista("101006")), "F");
    EXPECT_EQ(Titulos("101006"), "");

    c.Step("entrada-sem-cobranca-titulos");
    c.Click(EntradaDetalhe, "b_conferir_nota");
    EXPECT_EQ(Banco("select n.situacao" + DaLista("101006")), "A");
    c.Tab(EntradaDetalhe, "PageControl1", "Financeiro");
    c.Click(EntradaDetalhe, "btnAddTitulo");
    c.Grab();

    c.Step("entrada-sem-cobranca-fecha");
    c.Click(EntradaDetalhe, "b_conferir_nota");
    EXPECT_EQ(Banco("select n.situacao" + DaLista("101006")), "F");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Titulos("101006"), QString("%1=124.00,%2=186.00")
                                   .arg(hoje.addDays(30).toString("yyyy-MM-dd"), hoje.addDays(60).toString("yyyy-MM-dd")));
}

}  // namespace
