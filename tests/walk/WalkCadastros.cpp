// The clerk registers what the demo does not have, from the host's "&Cadastros" menu: a
// customer, a product with IPI, a carrier and its vehicle, each refused first for what a
// clerk gets wrong (a CNPJ's check digits, an NCM, a plate); then he types an order for the
// new customer and product, and the customer with an order can no longer be deleted.
#include "DiaDoFaturista.h"

namespace {

class Cadastros : public DiaDoFaturista {};

const QString Lista = "F_Cadastro_Clientes", Cliente = "F_Cadastro_Clientes_Detalhe";

// Cadastros > the register, "Novo": its editor's name.
QString Novo(Clerk &c, const QString &menu, const QString &lista) {
  c.Menu(menu);
  c.Window(lista);
  c.Click(lista, "B_Novo");
  c.Window(lista + "_Detalhe");
  return lista + "_Detalhe";
}

// The fields typed (an edit, "Edit_…") or chosen (a list, "Lista_…"), in order.
void Preenche(Clerk &c, const QString &janela, std::initializer_list<std::pair<QString, QString>> campos) {
  for (const auto &[campo, valor] : campos)
    campo.startsWith("Lista_") ? c.Choose(janela, campo, valor) : c.Type(janela, campo, valor);
}

// "Grava" on an editor that saves, and "Sair" of its register.
void GravaEFecha(Clerk &c, const QString &lista) {
  c.Click(lista + "_Detalhe", "B_Grava");
  c.Gone(lista + "_Detalhe");
  c.Click(lista, "B_Sair");
  c.Gone(lista);
}

}  // namespace

TEST_F(Cadastros, RegistraClienteProdutoTransportadoraEVeiculoEFazUmPedido) {
  Caminha([this](Clerk &c) {
    c.Step("cliente-cnpj-errado");
    Novo(c, "cadastro_clientes", Lista);
    c.Pick(Cliente, "Radio_TIPO_PESSOA", "Jurídica");
    Preenche(c, Cliente,
             {{"Edit_CGC", "40.321.456/0001-79"},
              {"Edit_RAZAO_SOCIAL", "MERCADO VILA NOVA LTDA"},
              {"Edit_UF", "SP"},
              {"Edit_INSCRICAO_ESTADUAL", "123.456.785.120"},
              {"Edit_CEP", "01310100"},
              {"Edit_ENDERECO", "AVENIDA PAULISTA"},
              {"Edit_NUMERO", "900"},
              {"Edit_BAIRRO", "BELA VISTA"},
              {"Edit_LIMITE_CREDITO", "50000"},
              {"Lista_CODIGO_REPRESENTANTE", "26001 - REPRESENTACOES CENTRO OESTE LTDA"},
              {"Lista_SEQUENCIAL_REGIAO_VENDA", "GRANDE SAO PAULO"},
              {"Lista_ID_ESPECIE_COBRANCA", "26001 - BOLETO BANCARIO"},
              {"Lista_SEQUENCIAL_SITUACAO_CLIENTE", "71001 - A VISTA"}});
    c.Grab();
    c.Click(Cliente, "B_Grava");
    c.Answer("CNPJ inválido: 40.321.456/0001-79", "OK");
    EXPECT_EQ(Banco("select count(*) from kovra_fin.cliente where razao_social = 'MERCADO VILA NOVA LTDA'"), "0");

    c.Step("cliente-gravado");
    c.Type(Cliente, "Edit_CGC", "40.321.456/0001-78");
    c.Click(Cliente, "B_Grava");
    c.Gone(Cliente);
    const QString codigo = Banco("select codigo_cliente from kovra_fin.cliente where razao_social = 'MERCADO VILA NOVA LTDA'");
    // one customer: his entity (the code an order is typed with) carries the same tax data
    EXPECT_EQ(Banco("select concat_ws('/', c.codigo_cliente, e.codigo_entidade, c.cgc, e.cpf_cnpj, e.rg_inscricao, c.cidade,"
                    " c.limite_credito, (select string_agg(cr.codigo_representante::text, ',')"
                    " from kovra_fin.cliente_representante cr where cr.codigo_cliente = c.codigo_cliente))"
                    " from kovra_fin.cliente c left join kovra_ven.entidade e on e.id_entidade = c.id_entidade"
                    " where c.razao_social = 'MERCADO VILA NOVA LTDA'").toStdString(),
              (codigo + "/" + codigo + "/40.321.456/0001-78/40.321.456/0001-78/123.456.785.120/SAO PAULO/50000.00/26001")
                  .toStdString());
    c.SeeInGrid(Lista, "DBGrid1", "Razão Social", "MERCADO VILA NOVA LTDA");
    c.Grab();
    c.Click(Lista, "B_Sair");
    c.Gone(Lista);

    c.Step("produto-ncm-errado");
    const QString produto = Novo(c, "cadastro_produtos", "F_Cadastro_Produtos");
    Preenche(c, produto,
             {{"Edit_CODIGO_PRODUTO", "74001"},
              {"Edit_DESCRICAO", "PICANHA BOVINA RESFRIADA"},
              {"Lista_CODIGO_UNIDADE_MEDIDA", "KG - QUILOGRAMA"},
              {"Edit_CODIGO_NCM", "0201300"},
              {"Lista_ID_GRUPO_ICMS", "CARN - CARNES BOVINAS"},
              {"Edit_ALIQUOTA_IPI", "5"},
              {"Edit_PESO_LIQUIDO", "1"},
              {"Lista_SEQUENCIAL_LINHA", "LINHA 72001"}});  // the line agent 26001 sells
    c.Click(produto, "B_Grava");
    c.Answer("NCM inválido: 0201300 (o NCM tem 8 dígitos).", "OK");
    c.Type(produto, "Edit_CODIGO_NCM", "0201.30.00");
    GravaEFecha(c, "F_Cadastro_Produtos");
    // the NCM typed finds its fiscal classification (the demo has one for it)
    EXPECT_EQ(Banco("select p.aliquota_ipi || '/' || replace(cf.codigo_ncm, '.', '') from kovra_ven.produto p"
                    " join kovra_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = p.id_classificacao_fiscal"
                    " where p.codigo_produto = '74001'"),
              "5.0000/02013000");
    // the commercial department prices it in the table the agent sells by
    Banco("insert into kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_maximo)"
          " select 23001, sequencial_produto, 55, 40, 70 from kovra_ven.produto where codigo_produto = '74001'");

    c.Step("transportadora");
    const QString transportadora = Novo(c, "cadastro_transportadoras", "F_Cadastro_Transportadoras");
    Preenche(c, transportadora,
             {{"Edit_CGC", "51.357.924/0001-80"},
              {"Edit_RAZAO_SOCIAL", "TRANSPORTES VILA NOVA LTDA"},
              {"Edit_RNTRC", "12345678"},
              {"Edit_UF", "SP"},
              {"Edit_INSCRICAO_ESTADUAL", "ISENTO"},
              {"Edit_CEP", "01310100"},
              {"Edit_ENDERECO", "RUA AUGUSTA"}});
    GravaEFecha(c, "F_Cadastro_Transportadoras");
    EXPECT_EQ(Banco("select t.rntrc || '/' || e.cpf_cnpj || '/' || p.descricao from kovra_ven.transportadora t"
                    " join kovra_ven.entidade e on e.id_entidade = t.id_entidade"
                    " join kovra_fro.proprietario p on p.cnpj_cpf = t.cgc where t.razao_social = 'TRANSPORTES VILA NOVA LTDA'"),
              "12345678/51.357.924/0001-80/TRANSPORTES VILA NOVA LTDA");

    c.Step("veiculo-placa-errada");
    const QString veiculo = Novo(c, "cadastro_veiculos", "F_Cadastro_Veiculos");
    Preenche(c, veiculo,
             {{"Edit_DESCRICAO", "TRUCK BAU VILA NOVA"},
              {"Edit_NUMERO_PLACA", "VN12345"},
              {"Edit_UF_PLACA", "SP"},
              {"Edit_RNTRC", "12345678"},
              {"Edit_CAPACIDADE_CARGA", "14000"},
              {"Lista_CODIGO_PROPRIETARIO", "TRANSPORTES VILA NOVA LTDA"}});
    c.Click(veiculo, "B_Grava");
    c.Answer("Placa inválida: VN12345", "OK");
    c.Type(veiculo, "Edit_NUMERO_PLACA", "vnv-1a23");
    GravaEFecha(c, "F_Cadastro_Veiculos");
    EXPECT_EQ(Banco("select numero_placa || '/' || rntrc || '/' || capacidade_carga from kovra_fro.equipamento"
                    " where descricao = 'TRUCK BAU VILA NOVA'"),
              "VNV1A23/12345678/14000.000");

    // an order for the new customer, of the new product, by the customer's agent
    const QString ped = "F_DigitacaoPedido", det = "F_DigitacaoPedidoDetalhe", item = "F_DigitacaoPedidoDetalheProduto";
    c.Step("pedido-do-cliente-novo");
    c.Menu("ex_digitacao_pedido");
    c.Window(ped);
    c.Click(ped, "B_Localiza");
    c.Click(ped, "B_Novo");
    c.Window(det);
    c.Type(det, "DBEdit1", "2001");
    c.Type(det, "DBEdit4", codigo);
    c.Window(item);
    const QString numero = c.Text(det, "DBEdit_Numero");
    c.Type(item, "Codigo_Produto", "74001");
    c.Type(item, "DBEdit2", "100");
    c.Type(item, "DBEdit3", "55,00");
    c.Grab();
    c.Click(item, "B_Sair");
    c.Gone(item);
    c.Click(det, "B_Grava");
    c.Answer("Fechar o pedido?", "Não");
    c.Gone(det);
    EXPECT_EQ(Banco("select p.codigo_cliente || '/' || pr.codigo_produto || '/' || i.quantidade from kovra_ven.pedido p"
                    " join kovra_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido"
                    " join kovra_ven.produto pr on pr.sequencial_produto = i.sequencial_produto"
                    " where p.numero_pedido = " + numero),
              codigo + "/74001/100.0000");
    c.Click(ped, "B_Sair");
    c.Gone(ped);

    // the customer an order points at stays
    c.Step("cliente-com-pedido-nao-sai");
    c.Menu("cadastro_clientes");
    c.Window(Lista);
    c.ClickCell(Lista, "DBGrid1", "Razão Social", "MERCADO VILA NOVA LTDA", "Razão Social");
    c.Click(Lista, "B_Exclui");
    const QString recusa = c.Answer("Não é possível excluir o cliente " + codigo, "OK");
    EXPECT_TRUE(recusa.contains("pedidos " + numero)) << recusa.toStdString();
    EXPECT_EQ(Banco("select count(*) from kovra_fin.cliente where codigo_cliente = " + codigo), "1");
    c.Click(Lista, "B_Sair");
    c.Gone(Lista);
  });
}
