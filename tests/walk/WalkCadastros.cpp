// The clerk registers what the demo does not have, from the host's "&Cadastros" menu: a
// customer, a product with IPI, a carrier and its vehicle, each refused first for what a
// clerk gets wrong (a CNPJ's check digits, an NCM, a plate); then he types an order for the
// new customer and product, and the customer with an order can no longer be deleted. The new
// truck then carries a load list of the plant, and the freight bill of its note is edited and
// saved on it. An agent he registers is typed in an order by his entity's code. A customer he
// registers has his NF-e authorised with the address he typed, and the new carrier's note its
// DANFE with the carrier's address. A deleted customer's entity goes with him unless another
// row names it.
#include "DiaDoFaturista.h"

#include <SysUtils.h>

#include <QDate>

namespace {

class Cadastros : public DiaDoFaturista {
protected:
  // Cadastros > Funcionários as the administrator: a new employee of that name on that entity
  // (its ID_ENTIDADE), chosen in "Entidade".
  void FuncionarioNaEntidade(const QString &nome, const QString &entidade);
};

const QString Lista = "F_Cadastro_Clientes", Cliente = "F_Cadastro_Clientes_Detalhe";

using cadastro::GravaEFecha;
using cadastro::Novo;
using cadastro::Preenche;
using venda::FechaNoVeiculo;
using venda::SituacaoDaNFe;

const QString Pedido = "F_DigitacaoPedidoDetalhe";
using venda::NovoPedido;

void Cadastros::FuncionarioNaEntidade(const QString &nome, const QString &entidade) {
  const QString item = Banco("select codigo_entidade || ' - ' || razao_social from kovra_ven.entidade where id_entidade = " +
                             entidade);
  ComoAdministrador([&](Clerk &c) {
    c.Step("funcionario-na-entidade");
    const QString funcionarios = "F_Cadastro_Funcionarios";
    Preenche(c, Novo(c, "cadastro_funcionarios", funcionarios), {{"Edit_NOME", nome}, {"Lista_ID_ENTIDADE", item}});
    GravaEFecha(c, funcionarios);
  });
  EXPECT_EQ(Banco("select count(*) from kovra_rh.funcionario where nome = '" + nome + "' and id_entidade = " + entidade), "1");
}

}  // namespace

TEST_F(Cadastros, RegistraClienteProdutoTransportadoraEVeiculoEFazUmPedido) {
  QString codigo;
  Caminha([&](Clerk &c) {
    c.Step("cliente-cnpj-errado");
    cadastro::NovoCliente(c, "Jurídica", "GRANDE SAO PAULO",
                {{"Edit_CGC", "40.321.456/0001-79"},
                 {"Edit_RAZAO_SOCIAL", "MERCADO VILA NOVA LTDA"},
                 {"Edit_UF", "SP"},
                 {"Edit_INSCRICAO_ESTADUAL", "123.456.785.120"},
                 {"Edit_CEP", "01310100"},
                 {"Edit_ENDERECO", "AVENIDA PAULISTA"},
                 {"Edit_NUMERO", "900"},
                 {"Edit_BAIRRO", "BELA VISTA"},
                 {"Edit_E_MAIL", "Financeiro@MercadoVilaNova.com.br"},
                 {"Edit_LIMITE_CREDITO", "50000"}});
    c.Grab();
    c.Click(Cliente, "B_Grava");
    c.Answer("CNPJ inválido: 40.321.456/0001-79", "OK");
    EXPECT_EQ(Banco("select count(*) from kovra_fin.cliente where razao_social = 'MERCADO VILA NOVA LTDA'"), "0");

    c.Step("cliente-gravado");
    c.Type(Cliente, "Edit_CGC", "40.321.456/0001-78");
    c.Click(Cliente, "B_Grava");
    c.Gone(Cliente);
    codigo = Banco("select codigo_cliente from kovra_fin.cliente where razao_social = 'MERCADO VILA NOVA LTDA'");
    Avisou(c, "Cliente " + codigo + " cadastrado.");
    // one customer: his entity (the code an order is typed with) carries the same tax data
    EXPECT_EQ(Banco("select concat_ws('/', c.codigo_cliente, e.codigo_entidade, c.cgc, e.cpf_cnpj, e.rg_inscricao, c.cidade,"
                    " c.limite_credito, (select string_agg(cr.codigo_representante::text, ',')"
                    " from kovra_fin.cliente_representante cr where cr.codigo_cliente = c.codigo_cliente))"
                    " from kovra_fin.cliente c left join kovra_ven.entidade e on e.id_entidade = c.id_entidade"
                    " where c.razao_social = 'MERCADO VILA NOVA LTDA'").toStdString(),
              (codigo + "/" + codigo + "/40.321.456/0001-78/40.321.456/0001-78/123.456.785.120/SAO PAULO/50000.00/26001")
                  .toStdString());
    // his e-mail is his entity's for the notes' letters (FA) and the slips (FI)
    EXPECT_EQ(Banco("select string_agg(m.tipo_mail || ' ' || m.email, ',' order by m.tipo_mail) from kovra_ven.entidade_email m"
                    " join kovra_fin.cliente c on c.id_entidade = m.id_entidade where c.codigo_cliente = " + codigo),
              "FA financeiro@mercadovilanova.com.br,FI financeiro@mercadovilanova.com.br");
    c.SeeInGrid(Lista, "DBGrid1", "Razão Social", "MERCADO VILA NOVA LTDA");
    c.Grab();
    c.Click(Lista, "B_Sair");
    c.Gone(Lista);

    c.Step("produto-ncm-errado");
    const QString produto = Novo(c, "cadastro_produtos", "F_Cadastro_Produtos");
    Preenche(c, produto,
             {{"Edit_CODIGO_PRODUTO", "74001"},
              {"Edit_DESCRICAO", "PICANHA BOVINA RESFRIADA"},
              {"Lista_CODIGO_MATERIAL", "103 - PICANHA BOVINA"},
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
    Avisou(c, "Produto " + Banco("select sequencial_produto from kovra_ven.produto where codigo_produto = '74001'") +
                  " cadastrado.");
    // the NCM typed finds its fiscal classification (the demo has one for it)
    EXPECT_EQ(Banco("select p.aliquota_ipi || '/' || replace(cf.codigo_ncm, '.', '') from kovra_ven.produto p"
                    " join kovra_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = p.id_classificacao_fiscal"
                    " where p.codigo_produto = '74001'"),
              "5.0000/02013000");
  });
  // the commercial department prices it in the table the agent sells by (the clerk may not)
  ComoAdministrador([](Clerk &c) {
    c.Step("preco-do-produto-novo");
    const QString precos = "F_Cadastro_Precos";
    Preenche(c, Novo(c, "cadastro_precos", precos),
             {{"Lista_SEQUENCIAL_TABELA_PRECO", "23001 - PAUTA FISCAL GO"},
              {"Lista_SEQUENCIAL_PRODUTO", "74001 - PICANHA BOVINA RESFRIADA"},
              {"Edit_PRECO", "55,00"},
              {"Edit_PRECO_MINIMO", "40,00"},
              {"Edit_PRECO_MAXIMO", "70,00"}});
    GravaEFecha(c, precos);
  });
  EXPECT_EQ(Banco("select i.preco || '/' || i.preco_minimo || '/' || i.preco_maximo from kovra_ven.item_preco i join"
                  " kovra_ven.produto p on p.sequencial_produto = i.sequencial_produto where p.codigo_produto = '74001'"
                  " and i.sequencial_tabela_preco = 23001"),
            "55.0000/40.00000/70.00000");
  Caminha([&](Clerk &c) {
    RegistraTransportadoraEVeiculo(c);

    // an order for the new customer, of the new product, by the customer's agent
    const QString ped = "F_DigitacaoPedido", det = "F_DigitacaoPedidoDetalhe", item = "F_DigitacaoPedidoDetalheProduto";
    c.Step("pedido-do-cliente-novo");
    NovoPedido(c);
    // the new order starts as the logged-in clerk's agent, named by his entity's trade name
    EXPECT_EQ(c.Text(det, "DBEdit1"), "240001");
    EXPECT_EQ(c.Text(det, "txtDBEdit1"), "MARCOS VENDAS INTERNAS");
    c.Type(det, "DBEdit1", "2001");
    c.Type(det, "DBEdit4", codigo);
    c.Window(item);
    // the one payment condition of the customer's situation ("A VISTA"), taken from him
    EXPECT_EQ(c.Text(det, "DBEdit6"), "2");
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
    // the browser finds the new customer's order by its number
    c.Type(ped, "Word_Search", numero);
    c.Click(ped, "B_Localiza");
    c.SeeInGrid(ped, "view_Pedido", "Nº Pedido", numero);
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

// The new truck carries a load list of the plant: the list made from the orders' browser,
// closed on the truck and invoiced. Then a freight bill, generated from another plant's
// invoiced notes, is edited onto the truck and saves with the carrier registration the
// register wrote.
TEST_F(Cadastros, OVeiculoNovoLevaUmRomaneioEOConhecimentoDeFreteEditadoGrava) {
  Caminha([this](Clerk &c) {
    const QString veiculo = RegistraTransportadoraEVeiculo(c);

    c.Step("romaneio-novo");
    c.Menu("ex_digitacao_pedido");
    c.Window(venda::Ped);
    const QString romaneio = venda::RomaneioEnviado(c, "70003", "293,000 KG");

    c.Step("romaneio-no-veiculo-novo");
    const QString fat = "F_Faturamento", grade = "cxGrid1DBTableView1";
    venda::Faturamento(c, {"cbPendentes", "cbAptosFaturar", "cbFaturados", "cbAutorizados"});
    FechaNoVeiculo(c, romaneio, veiculo, "1");
    EXPECT_EQ(Banco("select codigo_veiculo || '/' || placa_veiculo from kovra_ven.romaneio where sequencial_romaneio = " +
                    romaneio),
              veiculo + "/VNV1A23");

    c.Step("romaneio-faturado");
    // the closed load list is still ticked for its invoicing
    EXPECT_TRUE(c.Ticked(fat, grade, "Romaneio", romaneio));
    c.Click(fat, "b_faturar");
    c.Answer("Confirma a geração do Faturamento ?", "Sim");
    PassaAvisosDaFaixa(c, "Processamento Concluído!");
    c.Answer("Processamento Concluído!", "OK");
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = " + romaneio), "1");

    c.Step("frete-no-veiculo-novo");
    // the plant of the group that bills road freight from its invoiced notes: its load list
    // 161500 travels on a truck without the carrier registration, so the clerk puts the new one
    const QString notas = "F_Nota_Faturada", gerar = "F_GerarFrete", lista = "F_Fretes_CTRC",
                  editor = "F_Fretes_CTRC_Detalhe";
    c.Choose(fat, "combo_empresas", "( 75) FRIGOVALE CARNES DO SUDOESTE LTDA");
    c.Click(fat, "B_Localiza");
    c.ClickCell(fat, grade, "Romaneio", "161500", "Romaneio");
    c.WaitFor([&] { return c.Visible(fat, "b_distribuir"); }, "Distribuir no romaneio 161500", 10000);
    c.Click(fat, "b_distribuir");
    c.Window("F_Gera_Nota_Saida");
    c.Click("F_Gera_Nota_Saida", "b_Detalhe");
    c.Window(notas);
    c.Click(notas, "b_Selecionar");
    c.Click(notas, "b_Exportacao_Frete");
    c.Window(gerar);
    c.Type(gerar, "NumEdit1", "71001");
    c.Type(gerar, "NumEdit9", "161001");
    c.Pick(gerar, "cxRadioGroup1", "Carne");
    c.Click(gerar, "b_gerar");
    c.Window(lista);
    const QString frete = "from kovra_pec.frete_ctrc where sequencial_nota_saida = 161501";
    const QString numero = Banco("select numero_ctrc " + frete);
    ASSERT_FALSE(numero.isEmpty());

    c.Step("frete-editado-grava");
    c.ClickCell(lista, "DBGrid1", "Número", numero, "Número");
    c.Click(lista, "B_Altera");
    c.Window(editor);
    c.Type(editor, "DBEditSituacao", "000");
    c.Type(editor, "DBEditVeiculo", veiculo);
    c.Type(editor, "DBEditCidadePlaca", "");
    c.WaitFor([&] { return c.Text(editor, "l_veiculo").startsWith("TRUCK BAU VILA NOVA"); }, "o veículo novo", 10000);
    c.Tab(editor, "PageControl1", "Dados Adicionais");
    c.Type(editor, "DBMemoObservacao", "truck novo da vila nova");
    c.Tab(editor, "PageControl1", "CTRC");
    c.Grab();
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    EXPECT_EQ(Banco("select codigo_veiculo || ' ' || placa || ' ' || observacao || ' ' || alterado " + frete),
              veiculo + " VNV1A23 TRUCK NOVO DA VILA NOVA 1");
    c.Click(lista, "B_Sair");
    c.Gone(lista);
  });
}

// An agent the clerk registers stands on an entity of his own: the list shows its code, an order
// takes the agent by that code and names him, by his name where he was given no trade name.
TEST_F(Cadastros, OAgenteNovoEDigitadoNoPedidoPeloCodigoDaSuaEntidadeComSeuNome) {
  QString lucia, paulo;
  Caminha([&](Clerk &c) {
    c.Step("agente-novo");
    const QString agentes = "F_Cadastro_Representantes";
    const QString agente = Novo(c, "cadastro_representantes", agentes);
    // she sells in the region the clerk sells in
    Preenche(c, agente, {{"Edit_RAZAO_SOCIAL", "LUCIA MOREIRA REPRESENTACOES LTDA"}, {"Edit_TELEFONE", "(62) 3241-7788"},
                         {"Lista_SEQUENCIAL_REGIAO_VENDA", "SUDOESTE GOIANO"}});
    GravaEFecha(c, agentes);
    c.Menu("cadastro_representantes");
    c.Window(agentes);
    const QString codigo = c.Cell(agentes, "DBGrid1", "Nome", "LUCIA MOREIRA REPRESENTACOES LTDA", "Entidade");
    ASSERT_FALSE(codigo.isEmpty());
    c.Grab();
    c.Click(agentes, "B_Sair");
    c.Gone(agentes);
    EXPECT_EQ(Banco("select string_agg(rr.sequencial_regiao_venda::text, ',') from kovra_fin.regiao_representante rr"
                    " join kovra_fin.representante r using (codigo_representante)"
                    " where r.razao_social = 'LUCIA MOREIRA REPRESENTACOES LTDA'"),
              "70001");

    c.Step("pedido-do-agente-novo");
    NovoPedido(c);
    c.Type(Pedido, "DBEdit1", codigo);
    EXPECT_EQ(c.Text(Pedido, "txtDBEdit1"), "LUCIA MOREIRA REPRESENTACOES LTDA");
    c.Grab();
    // the order is not the point: left unsaved
    c.Close(Pedido);
    c.Answer("Dados alterados", "Não");
    c.Gone(Pedido);

    // deleted, the agent takes his entity with him; another's entity that an employee also
    // stands on stays
    c.Step("agentes-excluidos");
    Preenche(c, Novo(c, "cadastro_representantes", agentes), {{"Edit_RAZAO_SOCIAL", "PAULO NERY REPRESENTACOES LTDA"}});
    GravaEFecha(c, agentes);
    const auto entidade = [this](const QString &nome) {
      return Banco("select id_entidade from kovra_fin.representante where razao_social = '" + nome + "'");
    };
    lucia = entidade("LUCIA MOREIRA REPRESENTACOES LTDA");
    paulo = entidade("PAULO NERY REPRESENTACOES LTDA");
  });
  // Paulo is also an employee of the company, on his entity
  FuncionarioNaEntidade("PAULO NERY", paulo);
  Caminha([&](Clerk &c) {
    c.Step("agentes-excluidos-da-lista");
    const QString agentes = "F_Cadastro_Representantes";
    c.Menu("cadastro_representantes");
    c.Window(agentes);
    for (const char *nome : {"LUCIA MOREIRA REPRESENTACOES LTDA", "PAULO NERY REPRESENTACOES LTDA"}) {
      c.ClickCell(agentes, "DBGrid1", "Nome", nome, "Nome");
      c.Click(agentes, "B_Exclui");
      c.Answer("Deseja excluir registro?", "Sim");
      c.WaitFor([&] { return !c.Column(agentes, "DBGrid1", "Nome").contains(nome); }, QString("%1 fora da lista").arg(nome),
                10000);
    }
    EXPECT_EQ(Banco("select string_agg(id_entidade::text, ',' order by id_entidade) from kovra_ven.entidade"
                    " where id_entidade in (" + lucia + ", " + paulo + ")")
                  .toStdString(),
              paulo.toStdString());
    c.Click(agentes, "B_Sair");
    c.Gone(agentes);
  });
}

// A customer of Goiânia the clerk registers gets through the day: refused first for a CEP of
// another state and for the district the NF-e needs, saved with his address on his entity,
// then an order of his is put on a load list, invoiced and sent; the authority authorises the
// NF-e and its DANFE shows him by his CNPJ (typed as bare digits, kept in its mask) at the street
// he typed; the note's correction letter is e-mailed to the address he was registered with.
TEST_F(Cadastros, OClienteNovoTemSuaNFeAutorizadaComOEnderecoDigitado) {
  using namespace venda;
  Caminha([this](Clerk &c) {
    c.Step("cliente-recusado");
    cadastro::NovoCliente(c, "Jurídica", "SUDOESTE GOIANO",
                {{"Edit_CGC", "27481593000101"},
                 {"Edit_RAZAO_SOCIAL", "ACOUGUE BOI DOURADO LTDA"},
                 {"Edit_E_MAIL", "compras@boidourado.example"},
                 {"Edit_UF", "SP"},
                 {"Edit_CEP", "74000010"},
                 {"Edit_ENDERECO", "AVENIDA ANHANGUERA"},
                 {"Edit_NUMERO", "1500"},
                 {"Edit_TELEFONE", "(62) 3225-4410"}});
    // what the NF-e could not be sent with, one refusal at a time, each mended as typed next
    const std::pair<QString, std::vector<std::pair<QString, QString>>> recusas[] = {
        {"O CEP 74000-010 é de GOIANIA-GO, não da UF SP.",
         {{"Edit_UF", "GO"}, {"Edit_INSCRICAO_ESTADUAL", "10.748.213-4"}}},
        {"Informe o campo Bairro.", {{"Edit_BAIRRO", "SETOR CENTRAL"}}},
    };
    for (const auto &[mensagem, emenda] : recusas) {
      c.Click(Cliente, "B_Grava");
      c.Answer(mensagem, "OK");
      EXPECT_EQ(Banco("select count(*) from kovra_fin.cliente where razao_social = 'ACOUGUE BOI DOURADO LTDA'"), "0");
      Preenche(c, Cliente, emenda);
    }

    c.Step("cliente-de-goiania");
    c.Grab();
    c.Click(Cliente, "B_Grava");
    c.Gone(Cliente);
    const QString codigo = Banco("select codigo_cliente from kovra_fin.cliente where razao_social = 'ACOUGUE BOI DOURADO LTDA'");
    // the CNPJ typed as bare digits is listed, and kept, in its mask; the region as chosen
    EXPECT_EQ(c.Cell(Lista, "DBGrid1", "Código", codigo, "CNPJ/CPF"), "27.481.593/0001-01");
    EXPECT_EQ(c.Cell(Lista, "DBGrid1", "Código", codigo, "Região"), "SUDOESTE GOIANO");
    c.Grab();
    c.Click(Lista, "B_Sair");
    c.Gone(Lista);
    // the address the NF-e's recipient is read from, with the city's code of the CEP
    EXPECT_EQ(Banco("select concat_ws('/', a.logradouro, a.numero_endereco, a.bairro, a.codigo_municipio, a.municipio,"
                    " a.cep, a.inscricao_estadual, a.fone) from kovra_fin.cliente c"
                    " join kovra_ven.entidade_endereco a on a.id_entidade = c.id_entidade where c.codigo_cliente = " +
                    codigo),
              "AVENIDA ANHANGUERA/1500/SETOR CENTRAL/5208707/GOIANIA/74000-010/107482134/6232254410");

    c.Step("pedido-do-cliente-de-goiania");
    const QString pedido = DigitaEFechaPedido(c, codigo, "Estoque");
    const QString romaneio = RomaneioEnviado(c, pedido, "100,000 KG");
    Carrega(c, romaneio);
    Faturamento(c, {"cbPendentes"});
    FechaRomaneio(c, romaneio, "KOV5V03", "09:00");

    c.Step("romaneio-do-cliente-de-goiania-faturado");
    c.Check(Fat, "cbAptosFaturar", true);
    Fatura(c, romaneio);
    EXPECT_EQ(Banco(SituacaoDaNFe(romaneio)), "D");
    const QString folha = DanfeAutorizado(c, romaneio, "do-cliente-de-goiania");

    // the recipient by his CNPJ, state registration and address: in the homologation
    // environment the authority takes no recipient's name but the environment's
    for (const char *texto : {"DANFE", "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL 27.481.593/0001-01",
                              "AVENIDA ANHANGUERA, 1500 SETOR CENTRAL", "GOIANIA GO", "74000-010", "(62) 3225-4410",
                              "107482134"})
      EXPECT_TRUE(folha.contains(texto)) << texto << "\n" << folha.left(3000).toStdString();
    c.Close(Fat);
    c.Gone(Fat);

    // his correction letter goes to the e-mail he was registered with
    c.Step("carta-do-cliente-de-goiania");
    const QString Nf = "F_NotasFiscais", Grid = "cxDBTNotas", Cce = "F_CartaCorrecaoEletronicaComponente",
                  Carta = "F_CartaCorrecaoEletronicaDetalhe";
    const QString numeroNota = Banco("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = " + romaneio);
    c.Menu("Ex_F_NotasFiscais");
    c.Window(Nf);
    c.Type(Nf, "ZoruzoDateTimeEdit1", CurrentDate().addDays(-1).toString("dd/MM/yyyy"));
    c.Type(Nf, "ZoruzoDateTimeEdit2", CurrentDate().toString("dd/MM/yyyy"));
    c.Check(Nf, "CkbEmitidas", true);
    c.Click(Nf, "B_Localiza");
    c.ClickCell(Nf, Grid, "Documento", numeroNota, "Documento");
    c.Click(Nf, "btnCartaCorrecao");
    c.Window(Cce);
    c.Click(Cce, "B_Novo");
    c.Window(Carta);
    c.Type(Carta, "cxMemoTextoCorrecao", "Entrega pela doca 2 do acougue");
    c.Click(Carta, "B_Grava");
    const QString enviada = c.Answer("Carta de Correção enviada com sucesso!", "OK");
    EXPECT_FALSE(enviada.contains("erro de envio de e-mail")) << enviada.toStdString();
    c.Gone(Carta);
    EXPECT_EQ(Banco("select count(*) from kovra_nfe.nota_fiscal_cce c join kovra_mat.nota_saida s on"
                    " s.id_nota_fiscal = c.id_nota_fiscal where c.data_ultimo_email is not null and"
                    " s.sequencial_romaneio = " + romaneio),
              "1");
    c.Grab();
    c.Click(Cce, "B_Sair");
    c.Gone(Cce);
    c.Close(Nf);
    c.Gone(Nf);
  });
}

// The truck and the carrier the clerk registered take a load list of the plant: its NF-e is
// authorised and the DANFE's transport block shows the carrier at the address the register
// wrote.
TEST_F(Cadastros, ATransportadoraNovaSaiNoDanfeComSeuEndereco) {
  using namespace venda;
  Caminha([this](Clerk &c) {
    const QString veiculo = RegistraTransportadoraEVeiculo(c);
    const QString transportadora = Banco("select sequencial_transportadora from kovra_ven.transportadora"
                                         " where razao_social = 'TRANSPORTES VILA NOVA LTDA'");

    c.Step("romaneio-da-transportadora-nova");
    const QString romaneio = RomaneioEnviado(c, DigitaEFechaPedido(c, "71001", "Estoque"), "100,000 KG");
    Carrega(c, romaneio);
    Faturamento(c, {"cbPendentes"});
    FechaNoVeiculo(c, romaneio, veiculo, transportadora);
    c.Check(Fat, "cbAptosFaturar", true);
    Fatura(c, romaneio);
    const QString folha = DanfeAutorizado(c, romaneio, "da-transportadora-nova");
    for (const char *texto : {"TRANSPORTES VILA NOVA LTDA", "RUA AUGUSTA, 1200 SAO PAULO"})
      EXPECT_TRUE(folha.contains(texto)) << texto << "\n" << folha.left(3000).toStdString();
    c.Close(Fat);
    c.Gone(Fat);
  });
}

// Deleted, a customer takes his entity and its address with him; one whose entity an
// employee also stands on leaves it.
TEST_F(Cadastros, OClienteExcluidoLevaSuaEntidadeQuandoNadaMaisAUsa) {
  QStringList entidades;
  Caminha([&](Clerk &c) {
    c.Step("clientes-novos");
    const std::tuple<QString, QString, std::vector<std::pair<QString, QString>>> clientes[] = {
        {"MERCADO VILA NOVA LTDA", "GRANDE SAO PAULO",
         {{"Edit_CGC", "40.321.456/0001-78"},
          {"Edit_UF", "SP"},
          {"Edit_INSCRICAO_ESTADUAL", "123.456.785.120"},
          {"Edit_CEP", "01310100"},
          {"Edit_ENDERECO", "AVENIDA PAULISTA"},
          {"Edit_NUMERO", "900"},
          {"Edit_BAIRRO", "BELA VISTA"},
          {"Edit_E_MAIL", "compras@mercadovilanova.com.br"}}},
        {"ACOUGUE BOI DOURADO LTDA", "SUDOESTE GOIANO",
         {{"Edit_CGC", "27.481.593/0001-01"},
          {"Edit_UF", "GO"},
          {"Edit_INSCRICAO_ESTADUAL", "10.748.213-4"},
          {"Edit_CEP", "74000010"},
          {"Edit_ENDERECO", "AVENIDA ANHANGUERA"},
          {"Edit_NUMERO", "1500"},
          {"Edit_BAIRRO", "SETOR CENTRAL"},
          {"Edit_E_MAIL", "compras@boidourado.com.br"}}},
    };
    for (const auto &[nome, regiao, campos] : clientes) {
      cadastro::NovoCliente(c, "Jurídica", regiao, campos);
      c.Type(Cliente, "Edit_RAZAO_SOCIAL", nome);
      GravaEFecha(c, Lista);
      entidades << Banco("select id_entidade from kovra_fin.cliente where razao_social = '" + nome + "'");
    }
  });
  // the butcher's owner is also an employee, on the butcher's entity
  FuncionarioNaEntidade("JOSE DOURADO", entidades[1]);
  Caminha([&](Clerk &c) {
    c.Step("clientes-excluidos");
    c.Menu("cadastro_clientes");
    c.Window(Lista);
    for (const QString nome : {"MERCADO VILA NOVA LTDA", "ACOUGUE BOI DOURADO LTDA"}) {
      c.ClickCell(Lista, "DBGrid1", "Razão Social", nome, "Razão Social");
      c.Click(Lista, "B_Exclui");
      c.Answer("Deseja excluir registro?", "Sim");
      c.WaitFor([&] { return !c.Column(Lista, "DBGrid1", "Razão Social").contains(nome); },
                QString("%1 fora da lista").arg(nome), 10000);
    }
    EXPECT_EQ(Banco("select count(*) from kovra_fin.cliente where id_entidade in (" + entidades.join(", ") + ")"), "0");
    EXPECT_EQ(Banco("select string_agg(e.id_entidade || ' ' || coalesce(a.logradouro, '-'), ',' order by e.id_entidade)"
                    " from kovra_ven.entidade e left join kovra_ven.entidade_endereco a on a.id_entidade = e.id_entidade"
                    " where e.id_entidade in (" + entidades.join(", ") + ")")
                  .toStdString(),
              (entidades[1] + " AVENIDA ANHANGUERA").toStdString());
    EXPECT_EQ(Banco("select count(*) from kovra_ven.entidade_endereco where id_entidade = " + entidades[0]), "0");
    // the e-mails go with the entity, and stay with the one still in use
    EXPECT_EQ(Banco("select string_agg(id_entidade || ' ' || tipo_mail, ',' order by id_entidade, tipo_mail)"
                    " from kovra_ven.entidade_email where id_entidade in (" + entidades.join(", ") + ")")
                  .toStdString(),
              (entidades[1] + " FA," + entidades[1] + " FI").toStdString());
    c.Click(Lista, "B_Sair");
    c.Gone(Lista);
  });
}

// A customer whose save is refused and who is then left unsaved is not in the customers' list
// (no row the database does not hold).
TEST_F(Cadastros, OClienteRecusadoNaoFicaNaListaDosClientes) {
  Caminha([this](Clerk &c) {
    c.Step("cliente-recusado-fora-da-lista");
    const QString antes = Banco("select count(*) from kovra_fin.cliente");
    cadastro::NovoCliente(c, "Jurídica", "GRANDE SAO PAULO",
                {{"Edit_CGC", "40.321.456/0001-79"},
                 {"Edit_RAZAO_SOCIAL", "MERCADO RECUSADO LTDA"},
                 {"Edit_UF", "SP"},
                 {"Edit_INSCRICAO_ESTADUAL", "123.456.785.120"},
                 {"Edit_CEP", "01310100"},
                 {"Edit_ENDERECO", "AVENIDA PAULISTA"},
                 {"Edit_NUMERO", "900"}});
    c.Click(Cliente, "B_Grava");
    c.Answer("CNPJ inválido: 40.321.456/0001-79", "OK");
    c.Close(Cliente);
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(Cliente);
    c.Grab();
    EXPECT_FALSE(c.Column(Lista, "DBGrid1", "Razão Social").contains("MERCADO RECUSADO LTDA"));
    EXPECT_EQ(QString::number(c.Column(Lista, "DBGrid1", "Código").size()), antes);
    EXPECT_EQ(Banco("select count(*) from kovra_fin.cliente"), antes);
    c.Click(Lista, "B_Sair");
    c.Gone(Lista);
  });
}
