// Vendas > Nota Avulsa and Vendas > Devolução de Produtos as a clerk walks them with data he
// types himself: a stand-alone note with its receivable title sent with its slip, and a
// shipped note returned in part, then the rest, then once more, refused.
#include "DiaDoFaturista.h"

namespace {

const QString Avulsa = "F_Nota_Avulsa", Detalhe = "F_Nota_Avulsa_Detalhe",
              Titulo = "F_Titulo_Receber_Novo_Detalhe", Edoc = "F_eDoc_Nativo", Devolucao = "F_DevolucaoMercadoria",
              Assistente = "F_DevolucaoMercadoriaAssistente";

class WalkAvulsa : public DiaDoFaturista {};

// On "Devolução de Produtos" with the returned items chosen: the wizard's way through, the
// reason typed, the order updated, the instruction screen seen and the return concluded.
void ConcluiDevolucao(Clerk &c) {
  c.Click(Devolucao, "B_Assistente");
  c.Window(Assistente);
  c.Type(Assistente, "CurrencyEdit1", "92001");
  c.Click(Assistente, "B_Avancar6");
  c.Click(Assistente, "B_AtualizaPedido");
  c.Answer("Confirma atualização do pedido?", "Sim");
  c.Answer("Processamento Concluído!", "OK");
  c.Click(Assistente, "B_Avancar0");
  c.Click(Assistente, "B_Instrucao1");
  c.Window("F_Instrucao_Titulo");
  c.Grab();
  c.Close("F_Instrucao_Titulo");
  c.Gone("F_Instrucao_Titulo");
  c.Click(Assistente, "B_Avancar1");
  c.Gone(Assistente);
}

// A new note for customer 1002 with one product, on payment condition 1 (30/60 days); its two
// titles generated on the "Títulos" tab and put on the collection kind and the bank whose Bradesco slips are approved; closed and sent from "e&Doc": authorised, and its slip made and stored with the send.
TEST_F(WalkAvulsa, NotaAvulsaEnviadaComOBoleto) {
  Caminha([this](Clerk &c) {
    const QString numero = DigitaNotaAvulsa(c, "avulsa-boleto");
    const QString nota = Banco("select sequencial_nota_saida from kovra_mat.nota_saida where origem = 'M' and nota_saida = " +
                               numero + " and serie = '1'");

    // the title the tab generates goes to the collection kind and the bank of the slip
    c.Step("avulsa-boleto-titulo");
    c.Tab(Detalhe, "PageControl1", "Títulos");
    // "30/60 DIAS": two instalments, the second with the rounding rest
    for (const QString valor : {"148,62", "148,63"}) {
      c.ClickCell(Detalhe, "DBGrid2", "Valor", valor, "Valor");
      c.Click(Detalhe, "b_modifica_titulo");
      c.Window(Titulo);
      c.Type(Titulo, "DBEdit8", "22001");
      c.Type(Titulo, "DBEdit27", "237");
      c.Grab();
      c.Click(Titulo, "B_Grava");
      c.Gone(Titulo);
    }
    c.Click(Detalhe, "B_Sair");
    c.Gone(Detalhe);
    EXPECT_EQ(Banco("select string_agg(t.parcela || ' ' || t.codigo_banco || ' ' || t.id_especie_cobranca || ' ' || t.valor,"
                    " ';' order by t.parcela) from kovra_fin.titulo_receber t where t.sequencial_nota_saida = " + nota),
              "1 237 22001 148.62;2 237 22001 148.63");

    c.Step("avulsa-boleto-fecha");
    c.ClickCell(Avulsa, "DBGrid1", "Documento", numero, "Documento", true);
    c.Window(Detalhe);
    c.Click(Detalhe, "b_conferir_nota");
    c.Gone(Detalhe);

    c.Step("avulsa-boleto-envia");
    c.ClickCell(Avulsa, "DBGrid1", "Documento", numero, "Documento");
    c.Click(Avulsa, "b_eDoc");
    c.Window(Edoc);
    c.Click(Edoc, "btnEnvia");
    c.WaitFor([&] { return c.Text(Edoc, "RichProgresso").contains("Boletos"); }, "o boleto da nota avulsa " + numero, 90000);
    // the bank's range of slip numbers nears its end: the clerk is told so and goes on
    c.Window("F_MensagemNossoNumero", 60000);
    c.Grab();
    c.Click("F_MensagemNossoNumero", "B_Sair");
    c.WaitFor([&] { return c.Text(Edoc, "RichProgresso").contains("Geração dos Boletos Concluída...") ||
                           c.Text(Edoc, "RichProgresso").contains("Falha"); },
              "o fim da geração dos boletos", 90000);
    EXPECT_TRUE(c.Text(Edoc, "RichProgresso").contains("Geração dos Boletos Concluída..."))
        << c.Text(Edoc, "RichProgresso").toStdString();
    EXPECT_EQ(Banco("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = " + nota), "I");
    // sold by the kilo: the authorised NF-e bills the 20,5 kg typed, not the 2 pieces
    EXPECT_TRUE(Banco("select nf.arquivo_nfe from kovra_nfe.nota_fiscal nf join kovra_mat.nota_saida n"
                      " on n.id_nota_fiscal = nf.id_nota_fiscal where n.sequencial_nota_saida = " + nota)
                    .contains("<uCom>KG</uCom><qCom>20.5000</qCom><vUnCom>14.5000000000</vUnCom><vProd>297.25</vProd>"));
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber_boleto b join kovra_fin.titulo_receber t"
                    " using (sequencial_titulo_receber) where t.sequencial_nota_saida = " + nota +
                    " and t.numero_titulo_banco is not null"),
              "2");
    c.Grab();
    c.Close(Edoc);
    c.Gone(Edoc);
  });
}

// Note 92000 of the demo (five products shipped to customer 1002): 100 of the 320 kg of 1001
// come back, the rest of the note on a second return, and a third finds nothing left.
TEST_F(WalkAvulsa, DevolucaoParcialDepoisORestoEUmaTerceiraRecusada) {
  const auto conclui = ConcluiDevolucao;
  // Vendas > Devolução de Produtos on note 92000
  auto pesquisa = [](Clerk &c) {
    c.Menu("ex_devolucao_mercadoria");
    c.Window(Devolucao);
    c.Type(Devolucao, "Edit_Nota", "92000");
    c.Click(Devolucao, "B_Pesquisa");
  };
  const QString devolvido = "select string_agg(p.codigo_produto || ':' || coalesce(i.quantidade_devolvida, 0), ',' order by "
                            "p.codigo_produto) from kovra_ven.item_pedido i join kovra_ven.produto p using "
                            "(sequencial_produto) where i.sequencial_pedido = 92000";
  Caminha([&](Clerk &c) {
    c.Step("devolucao-parcial");
    pesquisa(c);
    c.SeeInGrid(Devolucao, "DBGrid1", "Produto", "1001");
    c.TypeInCell(Devolucao, "DBGrid1", "Produto", "1001", "Qtde Devolvida", "100");
    for (const char *fora : {"1002", "2001", "2002", "2003"}) {
      c.ClickCell(Devolucao, "DBGrid1", "Produto", fora, "Descrição");
      c.Click(Devolucao, "B_RemoveItem");
    }
    EXPECT_EQ(c.Column(Devolucao, "DBGrid1", "Produto"), QStringList({"1001"}));
    c.Grab();
    conclui(c);
    EXPECT_EQ(Banco(devolvido), "1001:100.0000,1002:0,2001:0,2002:0,2003:0");
    // a note without an authorised NF-e gets no return NF-e, which names it by its key: refused,
    // saying so, and nothing written
    c.Click(Devolucao, "B_NotaDevolucao");
    c.Answer("A nota 92000 não tem NF-e autorizada: a NF-e de devolução referencia a nota devolvida pela sua chave.", "OK");
    EXPECT_EQ(Banco("select count(*) from kovra_ven.devolucao_cliente where id_devolucao_pedido is not null"), "0");
    EXPECT_TRUE(c.Enabled(Devolucao, "B_NotaDevolucao"));
    c.Close(Devolucao);
    c.Gone(Devolucao);

    c.Step("devolucao-resto");
    pesquisa(c);
    EXPECT_EQ(c.Cell(Devolucao, "DBGrid1", "Produto", "1001", "A Devolver"), "220,000");
    EXPECT_EQ(c.Cell(Devolucao, "DBGrid1", "Produto", "1001", "Qtde Devolvida"), "220,000");
    // one kilo more than is left is refused as it is typed, the cell as it was
    c.TypeInCell(Devolucao, "DBGrid1", "Produto", "1001", "Qtde Devolvida", "221");
    c.Answer("é maior que o saldo a devolver da nota (220,000)", "OK");
    c.TypeInCell(Devolucao, "DBGrid1", "Produto", "1001", "Qtde Devolvida", "220");
    c.Grab();
    conclui(c);
    EXPECT_EQ(Banco(devolvido), "1001:320.0000,1002:246.0000,2001:20.0000,2002:5.0000,2003:2.0000");
    c.Close(Devolucao);
    c.Gone(Devolucao);

    c.Step("devolucao-terceira");
    pesquisa(c);
    c.Answer("A nota fiscal 92000 já foi devolvida por inteiro: não há produtos a devolver.", "OK");
    c.Grab();
    c.Close(Devolucao);
    c.Gone(Devolucao);
    EXPECT_EQ(Banco("select count(*) from kovra_ven.devolucao_pedido where sequencial_pedido = 92000"), "2");
  });
}

// Half of the 410 kg of note 1238 (customer 1001, its NF-e authorised) come back: the return
// registered, its return note generated, its NF-e, an entry that returns the note's NF-e, sent
// from "eDoc", authorised and its DANFE printed; "Devoluções Notas Saída" lists the return.
TEST_F(WalkAvulsa, ADevolucaoRegistradaTemSuaNotaESuaNFeEnviadaEImpressa) {
  const QString nfe = "select nf.situacao from kovra_nfe.nota_fiscal nf join kovra_ven.devolucao_cliente dc"
                      " on dc.sequencial_nota_entrada = nf.sequencial_nota where nf.origem = 'DS'";
  Caminha([&](Clerk &c) {
    c.Step("devolucao-com-nota");
    c.Menu("ex_devolucao_mercadoria");
    c.Window(Devolucao);
    c.Type(Devolucao, "Edit_Nota", "1238");
    c.Click(Devolucao, "B_Pesquisa");
    c.TypeInCell(Devolucao, "DBGrid1", "Produto", "1002", "Qtde Devolvida", "205");
    EXPECT_FALSE(c.Enabled(Devolucao, "B_NotaDevolucao"));
    ConcluiDevolucao(c);
    EXPECT_EQ(c.Text(Devolucao, "Lb_Total"), "5.084,00");
    EXPECT_TRUE(c.Text(Devolucao, "Lb_Devolucao").contains("registrada. Gere sua nota em \"Gerar Nota\"."))
        << c.Text(Devolucao, "Lb_Devolucao").toStdString();

    c.Step("devolucao-nota-gerada");
    c.Click(Devolucao, "B_NotaDevolucao");
    c.WaitFor([&] { return c.Text(Devolucao, "Lb_Devolucao").startsWith("Nota de devolução "); }, "a nota de devolução gerada",
              30000);
    const QString numero = Banco("select ne.nota_entrada from kovra_ven.devolucao_cliente dc join kovra_mat.nota_entrada ne"
                                 " on ne.sequencial_nota_entrada = dc.sequencial_nota_entrada where dc.id_devolucao_pedido"
                                 " is not null");
    EXPECT_TRUE(c.Text(Devolucao, "Lb_Devolucao").startsWith("Nota de devolução " + numero + " gerada"))
        << c.Text(Devolucao, "Lb_Devolucao").toStdString();
    EXPECT_FALSE(c.Enabled(Devolucao, "B_NotaDevolucao"));
    // the returned half: 205 kg at 24,80 and half of the note's ICMS, entering as a return from
    // another state (6107 out, 2202 back)
    EXPECT_EQ(Banco("select concat_ws('|', i.cfop, i.quantidade, i.valor_total, i.base_icms, i.valor_icms, nf.tipo_documento,"
                    " nf.finalidade, nf.valor_total) from kovra_nfe.item_nota_fiscal i join kovra_nfe.nota_fiscal nf"
                    " using (id_nota_fiscal) where nf.origem = 'DS'"),
              "2202|205.0000|5084.00|5084.00|610.08|0|4|5084.00");
    c.Grab();
    c.Close(Devolucao);
    c.Gone(Devolucao);

    // the screen closed before the NF-e went: the note searched again offers it
    c.Step("devolucao-nfe-enviada");
    c.Menu("ex_devolucao_mercadoria");
    c.Window(Devolucao);
    c.Type(Devolucao, "Edit_Nota", "1238");
    c.Click(Devolucao, "B_Pesquisa");
    c.WaitFor([&] { return c.Text(Devolucao, "Lb_Devolucao").contains("ainda não foi autorizada"); },
              "a NF-e de devolução a enviar", 30000);
    EXPECT_EQ(c.Text(Devolucao, "Lb_Devolucao"),
              "A NF-e da nota de devolução " + numero + " ainda não foi autorizada: envie-a em \"eDoc\".");
    c.Click(Devolucao, "B_eDoc");
    c.Window(Edoc);
    c.Click(Edoc, "btnEnvia");
    c.WaitFor([&] { return Banco(nfe) == "A" || c.Text(Edoc, "RichProgresso").contains("Rejeição"); }, "a NF-e autorizada",
              120000);
    EXPECT_EQ(Banco(nfe), "A") << c.Text(Edoc, "RichProgresso").toStdString();
    // what went is an entry that returns the note's NF-e by its key
    const QString xml = Banco("select nf.arquivo_nfe from kovra_nfe.nota_fiscal nf where nf.origem = 'DS'");
    const QString chave = Banco("select nf.chave_acesso from kovra_nfe.nota_fiscal nf join kovra_mat.nota_saida n"
                                " on n.id_nota_fiscal = nf.id_nota_fiscal where n.sequencial_nota_saida = 1001");
    EXPECT_TRUE(xml.contains("<tpNF>0</tpNF>") && xml.contains("<finNFe>4</finNFe>") &&
                xml.contains("<refNFe>" + chave + "</refNFe>"))
        << xml.toStdString();
    c.WaitFor([&] { return c.Enabled(Edoc, "btnPreview"); }, "o fim do envio", 90000);
    c.Grab();

    c.Step("devolucao-danfe");
    const QString folha = ImprimeDanfePelaPrevia(c, "danfe-devolucao");
    const QString nove = QString("%1").arg(numero.toInt(), 9, 10, QChar('0'));
    const QString numerado = nove.left(3) + "." + nove.mid(3, 3) + "." + nove.right(3);
    EXPECT_TRUE(folha.contains("DEVOLUCAO DE VENDA") && folha.contains("Nº " + numerado) &&
                folha.contains("chave " + chave))
        << folha.toStdString();
    c.Close(Edoc);
    c.Gone(Edoc);
    c.Close(Devolucao);
    c.Gone(Devolucao);

    c.Step("devolucao-na-lista");
    c.Menu("devolucao_nota_saida");
    c.Window("F_Devolucao_Nota_Saida");
    c.SeeInGrid("F_Devolucao_Nota_Saida", "DBGrid1", "Nota", numero);
    c.Grab();
    c.Close("F_Devolucao_Nota_Saida");
    c.Gone("F_Devolucao_Nota_Saida");
  });
}

}  // namespace
