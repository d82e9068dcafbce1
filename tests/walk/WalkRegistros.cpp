// The office's administrator (the system owner's login, who keeps the registers the clerks
// only read) registers from the host's "&Cadastros" menu what the demo does not have: a CEP of
// the branch's city filled by the postal-code service and one the service does not know, a
// store and a material kept in it, a product of that material on a price table, a supplier
// with his payment account, the branch's certificate, state registration and NF-e series, an
// employee with his rights, the system's configuration (a wrong start of the automatic entry
// taxes) and an automatic entry-tax rule (an end before its start). Each is refused first for
// what a clerk gets wrong, once, naming the field; each save is told in the status line. Then the product is sold: the order
// proposes the table's price, and a stand-alone note takes it.
#include "DiaDoFaturista.h"
#include "FiscalFixtures.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace {

using cadastro::Altera;
using cadastro::Novo;
using cadastro::Preenche;

// What the main window's status line says.
QString Status(Clerk &c) {
  return c.Gui([] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *janela = qobject_cast<QMainWindow *>(w); janela && w->objectName() == "MainWindow")
        return janela->statusBar()->currentMessage();
    return QString();
  });
}

// "Grava" on an editor that saves, the status line saying so, and "Sair" of its register.
void GravaEFecha(Clerk &c, const QString &lista, const QString &aviso) {
  c.Click(lista + "_Detalhe", "B_Grava");
  c.Gone(lista + "_Detalhe");
  c.WaitFor([&] { return Status(c) == aviso; }, "\"" + aviso + "\" na linha de status", 10000);
  c.Click(lista, "B_Sair");
  c.Gone(lista);
}

// "Grava" refused with the message, once; the editor stays open.
void Recusado(Clerk &c, const QString &editor, const QString &mensagem) {
  c.Click(editor, "B_Grava");
  c.Answer(mensagem, "OK");
  c.Window(editor);
  EXPECT_TRUE(c.Showing().isEmpty()) << c.Showing().toStdString();
}

class Registros : public DiaDoFaturista {
protected:
  Registros() { usuario = "kovra"; }
  // "Grava" on a new row's editor and "Sair" of its register: the row takes the next code of
  // its table (the highest + 1), which the status line names in `aviso` ("Material %1
  // cadastrado."). Returns the code.
  QString GravaNovo(Clerk &c, const QString &lista, const QString &tabela, const QString &coluna, const QString &aviso) {
    const QString codigo = QString::number(Banco(QString("select max(%1) from %2").arg(coluna, tabela)).toLongLong() + 1);
    GravaEFecha(c, lista, aviso.arg(codigo));
    return codigo;
  }
};

}  // namespace

TEST_F(Registros, OAdministradorCadastraOQueOsModulosLeemEOProdutoNovoEVendido) {
  Caminha([this](Clerk &c) {
    // ---- postal codes
    c.Step("cep-do-servico");
    const QString ceps = "F_Cadastro_Ceps";
    QString cep = Novo(c, "cadastro_ceps", ceps);
    c.Type(cep, "Edit_CEP", "78068600");
    c.WaitFor([&] { return c.Text(cep, "Edit_LOGRADOURO") == "AVENIDA FERNANDO CORREA DA COSTA"; },
              "o endereço do serviço de CEP", 15000);
    EXPECT_EQ(c.Text(cep, "Edit_CIDADE"), "CUIABA");
    EXPECT_EQ(c.Text(cep, "Edit_UF"), "MT");
    EXPECT_EQ(c.Text(cep, "Label_Servico"), "Endereço preenchido pelo serviço de CEP.");
    c.Grab();
    c.Foto("cadastro-cep");
    GravaEFecha(c, ceps, "CEP 78068-600 cadastrado.");
    // the city the orders know, with its municipality's code
    EXPECT_EQ(Banco("select ce.logradouro || '/' || ce.bairro || '/' || ci.descricao || '/' || ci.codigo_municipio_ibge"
                    " from kovra_fin.cep ce join kovra_fin.cidade ci on ci.id_cidade = ce.codigo_cidade"
                    " where ce.cep = '78068-600'"),
              "AVENIDA FERNANDO CORREA DA COSTA/COXIPO/CUIABA/5103403");

    c.Step("cep-digitado");
    cep = Novo(c, "cadastro_ceps", ceps);
    c.Type(cep, "Edit_CEP", "78048000");
    c.WaitFor([&] { return c.Text(cep, "Label_Servico").contains("não conhece o CEP 78048-000"); },
              "o serviço sem o CEP", 15000);
    Preenche(c, cep, {{"Edit_LOGRADOURO", "Avenida Historiador Rubens de Mendonça"}, {"Edit_BAIRRO", "Bosque da Saúde"},
                      {"Edit_CIDADE", "Cuiabá"}, {"Edit_UF", "mt"}, {"Edit_CODIGO_MUNICIPIO_IBGE", "5203403"}});
    Recusado(c, cep, "O Código IBGE do Município 5203403 não é de um município de MT (começa por 51).");
    c.Type(cep, "Edit_CODIGO_MUNICIPIO_IBGE", "5103403");
    GravaEFecha(c, ceps, "CEP 78048-000 cadastrado.");
    EXPECT_EQ(Banco("select ce.logradouro || '/' || ci.uf || '/' || ci.codigo_municipio_ibge from kovra_fin.cep ce"
                    " join kovra_fin.cidade ci on ci.id_cidade = ce.codigo_cidade where ce.cep = '78048-000'"),
              "AVENIDA HISTORIADOR RUBENS DE MENDONÇA/MT/5103403");

    // ---- a store and a material kept in it
    c.Step("almoxarifado");
    const QString almoxarifados = "F_Cadastro_Almoxarifados";
    Preenche(c, Novo(c, "cadastro_almoxarifados", almoxarifados),
             {{"Edit_NOME", "camara de maturados"}, {"Lista_CODIGO_EMPRESA", "1 - FRIGORIFICO VALE DO RIO VERDE LTDA"}});
    const QString almoxarifado =
        GravaNovo(c, almoxarifados, "kovra_mat.almoxarifado", "codigo_almoxarifado", "Almoxarifado %1 cadastrado.");

    c.Step("material");
    const QString materiais = "F_Cadastro_Materiais";
    const QString material = Novo(c, "cadastro_materiais", materiais);
    Preenche(c, material,
             {{"Edit_DESCRICAO", "picanha maturada"},
              {"Lista_CODIGO_UNIDADE_MEDIDA", "KG - QUILOGRAMA"},
              {"Edit_CODIGO_NCM", "0201.30.00"},
              {"Lista_CODIGO_TIPO_ITEM_EFD", "04 - Produto Acabado"},
              {"Lista_CODIGO_ALMOXARIFADO", almoxarifado + " - CAMARA DE MATURADOS (empresa 1)"},
              {"Edit_ALMOXARIFADOS", "91001, 777"}});
    Recusado(c, material, "Outros Almoxarifados Permitidos: o almoxarifado 777 não está cadastrado ou está inativo");
    c.Type(material, "Edit_ALMOXARIFADOS", "91001");
    c.Foto("cadastro-material");
    const QString codigoMaterial = GravaNovo(c, materiais, "kovra_mat.material", "codigo_material", "Material %1 cadastrado.");
    EXPECT_EQ(Banco("select m.descricao || '/' || m.codigo_almoxarifado || '/' || (select string_agg(e.codigo_almoxarifado::text,"
                    " ',' order by e.codigo_almoxarifado) from kovra_mat.estoque e where e.codigo_material = m.codigo_material)"
                    " from kovra_mat.material m where m.codigo_material = " + codigoMaterial),
              "PICANHA MATURADA/" + almoxarifado + "/91001," + almoxarifado);

    // ---- the product of that material
    c.Step("produto-recusado");
    const QString produtos = "F_Cadastro_Produtos";
    const QString produto = Novo(c, "cadastro_produtos", produtos);
    Preenche(c, produto,
             {{"Edit_CODIGO_PRODUTO", "74101"},
              {"Edit_DESCRICAO", "PICANHA MATURADA"},
              {"Lista_CODIGO_UNIDADE_MEDIDA", "KG - QUILOGRAMA"},
              {"Edit_CODIGO_NCM", "99999999"},
              {"Lista_ID_GRUPO_ICMS", "CARN - CARNES BOVINAS"},
              {"Lista_SEQUENCIAL_LINHA", "LINHA 72001"}});
    // a letter in a number is refused as the field is left, once
    c.Type(produto, "Edit_PESO_LIQUIDO", "1a");
    c.Answer("Peso Líquido (kg) aceita só números: \"1a\".", "OK");
    EXPECT_TRUE(c.Showing().isEmpty()) << c.Showing().toStdString();
    c.Type(produto, "Edit_PESO_LIQUIDO", "1");
    Recusado(c, produto, "Informe o campo Material (cadastre o material e seus almoxarifados em Cadastros › Materiais).");
    c.Choose(produto, "Lista_CODIGO_MATERIAL", codigoMaterial + " - PICANHA MATURADA");
    Recusado(c, produto, "NCM 99999999 não consta da tabela NCM oficial (Tabela NCM da TEC, Resolução Gecex nº 272/2021, de 01/04/2022).");
    EXPECT_EQ(Banco("select count(*) from kovra_fis.classificacao_fiscal where codigo_ncm = '99999999'"), "0");
    c.Type(produto, "Edit_CODIGO_NCM", "0201.30.00");
    c.Grab();
    GravaNovo(c, produtos, "kovra_ven.produto", "sequencial_produto", "Produto %1 cadastrado.");
    EXPECT_EQ(Banco("select codigo_material || '/' || peso_liquido from kovra_ven.produto where codigo_produto = '74101'"),
              codigoMaterial + "/1.000");

    // ---- on a price table
    c.Step("preco-na-tabela");
    const QString tabelas = "F_Cadastro_TabelasPreco";
    Preenche(c, Novo(c, "cadastro_tabelas_preco", tabelas),
             {{"Edit_DESCRICAO", "tabela maturados"}, {"Lista_CODIGO_EMPRESA", "1 - FRIGORIFICO VALE DO RIO VERDE LTDA"}});
    const QString tabela =
        GravaNovo(c, tabelas, "kovra_ven.tabela_preco", "sequencial_tabela_preco", "Tabela de preço %1 cadastrada.");
    // the agent's table: its orders take its prices as they stand
    c.Check(Altera(c, "cadastro_tabelas_preco", tabelas, "Código", "23001"), "Check_PRECO_FIXO", true);
    GravaEFecha(c, tabelas, "Tabela de preço 23001 alterada.");
    const QString precos = "F_Cadastro_Precos";
    // the table the agent's orders are typed under, and the new one
    for (const QString &t : {QString("23001 - PAUTA FISCAL GO"), tabela + " - TABELA MATURADOS"}) {
      const QString preco = Novo(c, "cadastro_precos", precos);
      Preenche(c, preco, {{"Lista_SEQUENCIAL_TABELA_PRECO", t}, {"Lista_SEQUENCIAL_PRODUTO", "74101 - PICANHA MATURADA"},
                          {"Edit_PRECO", "62,50"}, {"Edit_PRECO_MAXIMO", "60"}});
      Recusado(c, preco, "O Preço Máximo (60,00) é menor que o Preço (62,50).");
      c.Type(preco, "Edit_PRECO_MAXIMO", "80,123456");
      c.Answer("Preço Máximo aceita no máximo 5 casas decimais: \"80,123456\".", "OK");
      c.Type(preco, "Edit_PRECO_MAXIMO", "80");
      GravaEFecha(c, precos, "Preço do produto 74101 na tabela " + t.section(' ', 0, 0) + " cadastrado.");
    }
    EXPECT_EQ(Banco("select string_agg(i.sequencial_tabela_preco || ':' || i.preco || '-' || i.preco_maximo, ','"
                    " order by i.sequencial_tabela_preco) from kovra_ven.item_preco i join kovra_ven.produto p"
                    " on p.sequencial_produto = i.sequencial_produto where p.codigo_produto = '74101'"),
              "23001:62.5000-80.00000," + tabela + ":62.5000-80.00000");

    // ---- a supplier and the account he is paid to
    c.Step("fornecedor");
    const QString fornecedores = "F_Cadastro_Fornecedores";
    const QString fornecedor = Novo(c, "cadastro_fornecedores", fornecedores);
    c.Pick(fornecedor, "Radio_TIPO_PESSOA", "Jurídica");
    Preenche(c, fornecedor,
             {{"Edit_CGC", "04.252.011/0001-10"},
              {"Edit_RAZAO_SOCIAL", "EMBALAGENS PANTANAL LTDA"},
              {"Edit_UF", "MT"},
              {"Edit_INSCRICAO_ESTADUAL", "13204987654"},
              {"Edit_CEP", "78055000"},
              {"Edit_ENDERECO", "AVENIDA HISTORIADOR RUBENS DE MENDONCA"},
              {"Edit_NUMERO", "2000"},
              {"Lista_CODIGO_BANCO", "237 - BANCO BRADESCO S.A."},
              {"Edit_CODIGO_AGENCIA", "1234"},
              {"Edit_CONTA_CORRENTE", "98765"},
              {"Edit_DIGITO_CONTA", "4"}});
    // the incoming invoices find one supplier by the issuer's number
    Recusado(c, fornecedor, "CNPJ/CPF 04.252.011/0001-10 já cadastrado no fornecedor 100001.");
    c.Type(fornecedor, "Edit_CGC", "51.357.924/0001-80");
    // a CEP nobody registered: the refusal names the register that makes it
    Recusado(c, fornecedor, "CEP não cadastrado: 78055-000 (cadastre o CEP e sua cidade em Cadastros › CEPs).");
    c.Type(fornecedor, "Edit_CEP", "78048000");
    const QString codigoFornecedor =
        GravaNovo(c, fornecedores, "kovra_mat.fornecedor", "codigo_fornecedor", "Fornecedor %1 cadastrado.");
    // the entity the incoming invoices look the issuer up by
    EXPECT_EQ(Banco("select concat_ws('/', e.cpf_cnpj, e.cidade, f.codigo_banco, f.codigo_agencia, f.conta_corrente,"
                    " f.digito_conta, f.tipo_conta) from kovra_mat.fornecedor f join kovra_ven.entidade e"
                    " on e.id_entidade = f.id_entidade where f.codigo_fornecedor = " + codigoFornecedor),
              "51.357.924/0001-80/CUIABA/237/1234/98765/4/1");

    // ---- the branch's certificate, state registration and series
    c.Step("certificado-da-filial");
    const QString parametros = "F_Cadastro_ParametrosFiscais", editor = parametros + "_Detalhe";
    Altera(c, "cadastro_parametros_fiscais", parametros, "Empresa", "2");
    const TTestCertificates &certs = TTestCertificates::Shared();
    Preenche(c, editor, {{"Edit_INSCRICAO_ESTADUAL", "987654321"}, {"Edit_SERIE_NFE", "890"},
                         {"Edit_CAMINHO_CERTIFICADO", "/nao/existe/filial.pfx"}, {"Edit_SENHA_CERTIFICADO", certs.password}});
    Recusado(c, editor, "Inscrição Estadual inválida para MT: 987654321 (o dígito verificador não confere).");
    c.Type(editor, "Edit_INSCRICAO_ESTADUAL", "13.204.987-654");
    // the series from 890 on are the authority's
    Recusado(c, editor, "Série da NF-e inválida: 890 (de 0 a 889, sem zeros à esquerda).");
    c.Type(editor, "Edit_SERIE_NFE", "2");
    Recusado(c, editor, "Arquivo do Certificado A1: \"/nao/existe/filial.pfx\" não existe ou não pode ser lido.");
    c.Type(editor, "Edit_CAMINHO_CERTIFICADO", certs.a1);
    c.Grab();
    c.Foto("cadastro-certificado");
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    // the list says a password is saved, never which
    c.WaitFor([&] { return c.Cell(parametros, "DBGrid1", "Empresa", "2", "Senha") == "Gravada"; }, "a senha gravada", 10000);
    EXPECT_EQ(Status(c), "Empresa 2 alterada.");
    c.Click(parametros, "B_Sair");
    c.Gone(parametros);
    // the password is stored encrypted with the installation's key, never in clear
    EXPECT_EQ(Banco("select p.caminho_certificado || '/' || (p.senha_certificado like 'cifra:%') || '/' ||"
                    " (position('" + certs.password + "' in p.senha_certificado) = 0) || '/' || e.inscricao_estadual"
                    " from kovra_nfe.parametros p join kovra_fis.empresa e on e.codigo_empresa = p.codigo_empresa"
                    " where p.codigo_empresa = 2"),
              certs.a1 + "/true/true/13204987654");
    // the branch's next NF-e is numbered in its own series
    EXPECT_EQ(Banco("select kovra_mat.serie_numero_nfe(2, 'NS', null)"), "2");

    // the branch manifests, with its own certificate, its "ciência" of a note its supplier sent it
    c.Step("manifesto-da-filial");
    const QString entrada = "F_Nota_Entrada_Novo";
    const QString chave = Banco("select chave from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 101021");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(entrada);
    c.Choose(entrada, "Combo_Empresa", "( 02) FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA");
    c.Tab(entrada, "PageControl1", "Importação XML");
    // signed with the branch's certificate, the event reached the authority, which answered it
    const QString resultado = ManifestaCiencia(c, entrada, "101021");
    EXPECT_TRUE(resultado.contains("Manifesto da Chave " + chave + " - ")) << resultado.toStdString();
    EXPECT_FALSE(resultado.contains("certificado", Qt::CaseInsensitive)) << resultado.toStdString();
    c.Grab();
    c.Close(entrada);
    c.Gone(entrada);

    // ---- an employee and his rights
    c.Step("funcionario");
    const QString funcionarios = "F_Cadastro_Funcionarios";
    const QString funcionario = Novo(c, "cadastro_funcionarios", funcionarios);
    Preenche(c, funcionario, {{"Edit_NOME", "joao batista operador"}, {"Edit_USERNAME", "fulano"}});
    c.Check(funcionario, "Check_VISUALIZAR_TITULO_PAGAR", true);
    c.Check(funcionario, "Check_VISUALIZAR_PEDIDOS", true);
    c.Check(funcionario, "Check_ALTERAR_DISTRIBUICAO", true);
    c.Pick(funcionario, "Radio_MODO_ALTERACAO_COMISSAO", "Não pode baixar");
    // a date that does not exist, and a year out of range, each refused once as the field is left
    c.Type(funcionario, "Edit_VALIDADE_CNH", "29022027");
    c.Answer("Validade da CNH: \"29/02/2027\" não é uma data válida (dd/mm/aaaa).", "OK");
    c.Type(funcionario, "Edit_VALIDADE_CNH", "31129999");
    c.Answer("Validade da CNH: o ano de \"31/12/9999\" deve estar entre 1900 e 2100.", "OK");
    c.Type(funcionario, "Edit_VALIDADE_CNH", "28022027");
    c.Foto("cadastro-funcionario");
    Recusado(c, funcionario, "Usuário (login): FULANO não é um usuário do KOVRA no banco de dados.");
    c.Type(funcionario, "Edit_USERNAME", "operador");
    const QString codigoFuncionario =
        GravaNovo(c, funcionarios, "kovra_rh.funcionario", "codigo_funcionario", "Funcionário %1 cadastrado.");
    EXPECT_EQ(Banco("select concat_ws('/', nome, username, to_char(validade_cnh, 'DD/MM/YYYY'), visualizar_titulo_pagar,"
                    " visualizar_pedidos, visualizar_titulo_receber, alterar_pedidos, alterar_distribuicao,"
                    " modo_alteracao_comissao, cte_permitir_faturar) from kovra_rh.funcionario"
                    " where codigo_funcionario = " + codigoFuncionario),
              "JOAO BATISTA OPERADOR/OPERADOR/28/02/2027/1/1/0/0/1/0/1");

    // the administrator's own row: he sells to every region
    c.Step("direito-do-administrador");
    c.Check(Altera(c, "cadastro_funcionarios", funcionarios, "Nome", "ADMINISTRADOR KOVRA"), "Check_VISUALIZAR_REGIOES", true);
    c.Grab();
    GravaEFecha(c, funcionarios, "Funcionário 3 alterado.");

    // the installation's one configuration row: changed, never made or deleted; a day that is
    // no date is refused naming the field (the walks of the entry taxes save one)
    c.Step("configuracoes-do-sistema");
    const QString configuracoes = "F_Cadastro_Configuracoes", configuracao = configuracoes + "_Detalhe";
    c.Menu("cadastro_configuracoes");
    c.Window(configuracoes);
    EXPECT_FALSE(c.Visible(configuracoes, "B_Novo"));
    EXPECT_FALSE(c.Visible(configuracoes, "B_Exclui"));
    c.Click(configuracoes, "B_Altera");
    c.Window(configuracao);
    c.Type(configuracao, "Edit_INICIO_IMPOSTO_ENTRADA_AUTO", "31/02/2020");
    c.Grab();
    Recusado(c, configuracao,
             "Início das Regras de Imposto de Entrada Automático inválido: 31/02/2020 (uma data dd/mm/aaaa; vazio "
             "desliga as regras).");
    // a form is one the modules print by that name
    c.Type(configuracao, "Edit_INICIO_IMPOSTO_ENTRADA_AUTO", "");
    c.Type(configuracao, "Edit_IMPRIME_GUIA_TRANSITO", "ex_guia_que_nao_existe");
    Recusado(c, configuracao,
             "Impressão da Guia de Trânsito desconhecida: ex_guia_que_nao_existe (o nome de uma impressão dos módulos).");
    c.Close(configuracao);
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(configuracao);
    c.Click(configuracoes, "B_Sair");
    c.Gone(configuracoes);
    EXPECT_EQ(Banco("select coalesce(inicio_imposto_entrada_auto, 'desligado') from kovra.config_kovra"), "desligado");

    // an entry-tax rule cannot end before it starts; refused naming both days, nothing written
    c.Step("regra-ipi-entrada-final-antes-da-inicial");
    const QString regras = "F_Cadastro_Regras_Imposto_Entrada", regra = regras + "_Detalhe";
    const QString inicial = Banco("select to_char(data_inicial, 'dd/mm/yyyy') || '|' || to_char(data_inicial - 1, "
                                  "'dd/mm/yyyy') from kovra_fis.parametro_imp_ent_ipi where id_parametro_imp_ent_ipi = 110011");
    Altera(c, "cadastro_regras_imposto_entrada", regras, "Código", "110011");
    c.Type(regra, "Edit_DATA_FINAL", inicial.section('|', 1));
    c.Grab();
    Recusado(c, regra,
             "Data final (" + inicial.section('|', 1) + ") anterior à data inicial (" + inicial.section('|', 0, 0) + ").");
    c.Close(regra);
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(regra);
    c.Click(regras, "B_Sair");
    c.Gone(regras);
    EXPECT_EQ(Banco("select coalesce(to_char(data_final, 'dd/mm/yyyy'), 'aberta') from kovra_fis.parametro_imp_ent_ipi "
                    "where id_parametro_imp_ent_ipi = 110011"),
              "aberta");

    // ---- the new product sold: the order proposes the table's price
    c.Step("pedido-do-produto-novo");
    const QString det = "F_DigitacaoPedidoDetalhe", item = "F_DigitacaoPedidoDetalheProduto";
    venda::NovoPedido(c);
    c.Type(det, "DBEdit1", "2001");  // agent 26001, by his entity's code
    c.Type(det, "DBEdit4", "71001");
    c.Window(item);
    c.Type(item, "Codigo_Produto", "74101");
    c.Type(item, "DBEdit2", "10");
    c.WaitFor([&] { return c.Text(item, "DBEdit3").startsWith("62,5"); }, "o preço da tabela proposto", 10000);
    c.Grab();
    c.Close(item);
    c.Gone(item);
    c.Close(det);
    c.Answer("Dados alterados", "Não");
    c.Gone(det);
    c.Close(venda::Ped);
    c.Gone(venda::Ped);

    // ---- and on a stand-alone note
    const QString avulsa = DigitaNotaAvulsa(c, "nota-avulsa-do-produto-novo", "74101", "62,5");
    EXPECT_EQ(Banco("select i.codigo_material || '/' || i.codigo_ncm from kovra_mat.item_nota_servico i"
                    " where i.codigo_produto = 74101"),
              codigoMaterial + "/02013000");
    // on "30/60 DIAS" two instalments, due in 30 and 60 days, that make the note's total
    c.Step("nota-avulsa-do-produto-novo-parcelas");
    const QString notaAvulsa = "F_Nota_Avulsa_Detalhe";
    c.Tab(notaAvulsa, "PageControl1", "Títulos");
    EXPECT_EQ(c.Column(notaAvulsa, "DBGrid2", "Valor").size(), 2);
    c.Grab();
    c.Click(notaAvulsa, "B_Sair");
    c.Gone(editor);
    EXPECT_EQ(Banco("select string_agg(t.parcela || ':' || (t.data_vencimento::date - n.data_emissao::date), ','"
                    " order by t.parcela) || ' ' || (sum(t.valor) = n.valor_total) from kovra_fin.titulo_receber t"
                    " join kovra_mat.nota_saida n on n.sequencial_nota_saida = t.sequencial_nota_saida"
                    " where n.origem = 'M' and n.nota_saida = " + avulsa + " group by n.valor_total"),
              "1:30,2:60 true");
  });
}

// The clerk keeps the registers of his own work, not the administrator's: a supplier, a price,
// an employee or an entry-tax rule is refused before anything is typed, naming the register,
// and so is a change of the system's configuration. A "Novo" he leaves unsaved leaves no row
// and takes no code.
TEST_F(DiaDoFaturista, OFaturistaNaoCadastraOQueEDoAdministradorENovoAbandonadoNaoDeixaNada) {
  Caminha([this](Clerk &c) {
    c.Step("registros-do-administrador");
    for (const auto &[menu, lista, titulo] :
         {std::tuple<QString, QString, QString>{"cadastro_fornecedores", "F_Cadastro_Fornecedores", "Fornecedores"},
          {"cadastro_precos", "F_Cadastro_Precos", "Preços das Tabelas"},
          {"cadastro_funcionarios", "F_Cadastro_Funcionarios", "Funcionários"},
          {"cadastro_regras_imposto_entrada", "F_Cadastro_Regras_Imposto_Entrada", "Regras de Imposto de Entrada (IPI)"}}) {
      c.Menu(menu);
      c.Window(lista);
      c.Click(lista, "B_Novo");
      c.Answer("O usuário FATURISTA não pode incluir no cadastro de " + titulo +
                   ": este cadastro é mantido pelo administrador dos cadastros.",
               "OK");
      c.Click(lista, "B_Sair");
      c.Gone(lista);
    }
    c.Menu("cadastro_configuracoes");
    c.Window("F_Cadastro_Configuracoes");
    c.Click("F_Cadastro_Configuracoes", "B_Altera");
    c.Answer("O usuário FATURISTA não pode alterar no cadastro de Configurações do Sistema: este cadastro é mantido "
             "pelo administrador dos cadastros.",
             "OK");
    c.Click("F_Cadastro_Configuracoes", "B_Sair");
    c.Gone("F_Cadastro_Configuracoes");

    c.Step("novo-abandonado");
    const QString materiais = "F_Cadastro_Materiais", material = materiais + "_Detalhe";
    const QString antes = Banco("select count(*) || '/' || max(codigo_material) from kovra_mat.material");
    c.Menu("cadastro_materiais");
    c.Window(materiais);
    const int linhas = c.Column(materiais, "DBGrid1", "Código").size();
    c.Click(materiais, "B_Novo");
    c.Window(material);
    c.Type(material, "Edit_DESCRICAO", "MATERIAL ABANDONADO");
    c.Close(material);
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(material);
    EXPECT_EQ(c.Column(materiais, "DBGrid1", "Código").size(), linhas);
    c.Grab();
    c.Click(materiais, "B_Sair");
    c.Gone(materiais);
    EXPECT_EQ(Banco("select count(*) || '/' || max(codigo_material) from kovra_mat.material"), antes);
  });
}
