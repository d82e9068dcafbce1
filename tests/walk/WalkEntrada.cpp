// Fiscal > Notas de Entrada, a supplier's invoice from its XML to its payable titles: the clerk
// maps the demo supplier's NF-e whose XML came down, changes a tax of its item by hand, imports
// it closed with the titles its billing lists, reopens it, changes the item and closes it again;
// the same XML is then refused. A carrier's CT-e paid by its plan (criterion 'T') is imported
// and closed; and a note whose XML bills nothing takes its titles from its category's plan.
#include "DiaDoFaturista.h"

#include <SysUtils.h>

#include <QDate>
#include <QRegularExpression>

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
    c.Click(Entrada, "btnLocaliza");
    c.ClickCell(Entrada, Lista, "Documento", documento, "");
    c.Click(Entrada, "b_importa_nota");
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

// The demo supplier is its own carrier too: its CT-e paid by its plan, a third at 10, 20 and
// 30 days with criterion 'T', comes in under the freight category whole, the last instalment
// taking the cents, and closed.
TEST_F(NotaDoFornecedor, ImportaEFechaOCTeDaTransportadoraPeloPlanoComCriterioT) {
  db.Exec("update kovra.config_kovra set utiliza_fechamento_fin_frete = 1;"
          "insert into kovra_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) values "
          "(130601, 'UM TERCO A CADA DEZ DIAS');"
          "insert into kovra_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, "
          "numero, percentual, dias_vencimento) values (130601, 130601, 1, 33.33, 10), (130602, 130601, 2, 33.33, 20), "
          "(130603, 130601, 3, 33.33, 30);"
          "insert into kovra_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
          "id_transp_parametros_regras, criterio_aprovacao_parcelas) select 130601, id_entidade, razao_social, 130601, "
          "'T' from kovra_mat.fornecedor where codigo_fornecedor = 100001");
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
// a carrier's plan (freight), and the supplier is its own carrier with 40 % at 30 days and
// 60 % at 60: the note comes in closed without titles, the clerk reopens it, adds its titles
// on "Financeiro", which the plan makes, and closes it again with them.
TEST_F(NotaDoFornecedor, ANotaSemCobrancaFechaComOsTitulosDoPlanoDaCategoria) {
  db.Exec("update kovra.config_kovra set utiliza_fechamento_fin_frete = 1;"
          "update kovra_mat.categoria_nota_entrada set frete = 1 where categoria = 110001;"
          "insert into kovra_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) values "
          "(133601, 'QUARENTA E SESSENTA');"
          "insert into kovra_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, "
          "numero, percentual, dias_vencimento) values (133601, 133601, 1, 40, 30), (133602, 133601, 2, 60, 60);"
          "insert into kovra_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
          "id_transp_parametros_regras, criterio_aprovacao_parcelas) select 133601, id_entidade, razao_social, 133601, "
          "'T' from kovra_mat.fornecedor where codigo_fornecedor = 100001");
  const QString xml = Banco("select arquivo_xml from kovra_fis.mde_xmlnfe where id_mdeconsultaretorno = 101006");
  ASSERT_FALSE(xml.isEmpty());
  EXPECT_FALSE(xml.contains("<cobr>")) << xml.toStdString();
  const QDate hoje = CurrentDate();
  Caminha([&](Clerk &c) {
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
