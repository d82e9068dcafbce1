// The customers: KOVRA_FIN.CLIENTE with its entity (the code an order is typed with) and its
// agent (KOVRA_FIN.CLIENTE_REPRESENTANTE) and usual way of paying
// (KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE), the tax data the notes carry, the addresses the orders
// check and the NF-e's recipient is sent with (the entity's, KOVRA_VEN.ENTIDADE_ENDERECO), the
// credit limit and block, whether he buys as a final consumer, the customer's situation, the e-mail his letters and slips go to (the
// entity's), the region and the credit situation whose
// payment conditions the orders offer.
#include "Cadastro.h"
#include "Campos.h"
#include "Entidade.h"
#include "U_KOVRA.h"

const TDescricaoCadastro &CadastroClientes() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Clientes";
    c.Titulo = "Clientes";
    c.Singular = "o cliente";
    c.Tabela = "KOVRA_FIN.CLIENTE";
    c.Chave = "CODIGO_CLIENTE";
    c.Sql = "SELECT C.*, R.NOME REGIAO,\n"
            "  (SELECT MIN(CR.CODIGO_REPRESENTANTE) FROM KOVRA_FIN.CLIENTE_REPRESENTANTE CR\n"
            "    WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND CR.DATA_EXCLUSAO IS NULL) CODIGO_REPRESENTANTE,\n"
            "  (SELECT MIN(EC.ID_ESPECIE_COBRANCA) FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE EC\n"
            "    WHERE EC.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND EC.PADRAO = 1) ID_ESPECIE_COBRANCA\n"
            "  FROM KOVRA_FIN.CLIENTE C LEFT JOIN KOVRA_FIN.REGIAO_VENDA R ON R.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA";
    c.Gravadas = {"CODIGO_CLIENTE", "ID_ENTIDADE", "TIPO_PESSOA", "CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA",
                  "INSCRICAO_ESTADUAL", "UF", "CIDADE", "ENDERECO", "NUMERO", "BAIRRO", "CEP", "TELEFONE", "E_MAIL",
                  "LIMITE_CREDITO", "BLOQUEIO_LIMITE", "CONSUMIDOR_FINAL", "SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_SITUACAO_CLIENTE",
                  "ID_SITUACAO_CLIENTE"};
    c.Colunas = {{"CODIGO_CLIENTE", "Código", 70}, {"RAZAO_SOCIAL", "Razão Social", 260}, {"CGC", "CNPJ/CPF", 130},
                 {"UF", "UF", 30}, {"CIDADE", "Cidade", 140}, {"REGIAO", "Região", 140}};
    c.Campos = {
        CampoPessoa(),
        CampoCnpjCpf(),
        {.Campo = "RAZAO_SOCIAL", .Rotulo = "Razão Social", .Largura = 320, .Obrigatorio = true},
        {.Campo = "NOME_FANTAZIA", .Rotulo = "Nome Fantasia", .Largura = 320},
        CampoUF(),
        CampoInscricaoEstadual(),
        CampoCep(),
        // the NF-e's recipient needs the whole address
        {.Campo = "CIDADE", .Rotulo = "Cidade", .Largura = 240, .Obrigatorio = true},
        {.Campo = "ENDERECO", .Rotulo = "Endereço", .Largura = 320, .Obrigatorio = true},
        {.Campo = "NUMERO", .Rotulo = "Número", .Largura = 80, .Obrigatorio = true},
        {.Campo = "BAIRRO", .Rotulo = "Bairro", .Largura = 240, .Obrigatorio = true},
        {.Campo = "TELEFONE", .Rotulo = "Telefone", .Largura = 160},
        {.Campo = "E_MAIL", .Rotulo = "E-mail", .Largura = 320},
        {.Campo = "LIMITE_CREDITO",
         .Rotulo = "Limite de Crédito",
         .Largura = 140,
         .Verifica = [](TDataSet *l) {
           return l->FieldByName("LIMITE_CREDITO")->AsFloat() < 0 ? QString("O Limite de Crédito não pode ser negativo.")
                                                                   : QString();
         }},
        {.Campo = "BLOQUEIO_LIMITE", .Rotulo = "Crédito bloqueado", .Largura = 200, .Tipo = TTipoCampo::Marca},
        // buys for his own use: no ST, the IPI in the ICMS base and, from another state, the DIFAL
        {.Campo = "CONSUMIDOR_FINAL", .Rotulo = "Consumidor final", .Largura = 200, .Tipo = TTipoCampo::Marca},
        // the customer's situation, which his orders are listed with
        {.Campo = "ID_SITUACAO_CLIENTE",
         .Rotulo = "Situação",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT ID_SITUACAO_CLIENTE CODIGO, ID_SITUACAO_CLIENTE || ' - ' || DESCRICAO NOME\n"
                     "  FROM KOVRA_FIN.SITUACAO_CLIENTE ORDER BY 1",
         .Obrigatorio = true},
        {.Campo = "CODIGO_REPRESENTANTE",
         .Rotulo = "Representante",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         // named by the code the order's "Agente" takes (his entity's), and for an entity behind
         // two agent rows, the row that code gives the order
         .ListaSql = "SELECT CODIGO, NOME FROM (SELECT DISTINCT ON (E.CODIGO_ENTIDADE) R.CODIGO_REPRESENTANTE CODIGO,\n"
                     "    E.CODIGO_ENTIDADE || ' - ' || R.RAZAO_SOCIAL NOME, R.RAZAO_SOCIAL\n"
                     "  FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                     " ORDER BY E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE) A ORDER BY RAZAO_SOCIAL",
         .Obrigatorio = true},
        {.Campo = "SEQUENCIAL_REGIAO_VENDA",
         .Rotulo = "Região de Venda",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT SEQUENCIAL_REGIAO_VENDA CODIGO, NOME FROM KOVRA_FIN.REGIAO_VENDA ORDER BY NOME",
         .Obrigatorio = true},
        // the customer's usual way of paying, which his orders take
        {.Campo = "ID_ESPECIE_COBRANCA",
         .Rotulo = "Espécie de Cobrança",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT ID_ESPECIE_COBRANCA CODIGO, ID_ESPECIE_COBRANCA || ' - ' || DESCRICAO NOME\n"
                     "  FROM KOVRA_FIN.ESPECIE_COBRANCA ORDER BY 1",
         .Obrigatorio = true},
        // the credit situation, by the payment conditions it gives the customer's orders
        {.Campo = "SEQUENCIAL_SITUACAO_CLIENTE",
         .Rotulo = "Condições de Pagamento",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT S.SEQUENCIAL_SITUACAO_CLIENTE CODIGO,\n"
                     "  S.SEQUENCIAL_SITUACAO_CLIENTE || ' - ' || STRING_AGG(P.DESCRICAO, ', ' ORDER BY P.DESCRICAO) NOME\n"
                     "  FROM KOVRA_FIN.CONDICAO_SITUACAO S JOIN KOVRA_VEN.CONDICAO_PAGAMENTO P\n"
                     "    ON P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                     " GROUP BY S.SEQUENCIAL_SITUACAO_CLIENTE ORDER BY 1",
         .Obrigatorio = true},
    };
    c.Referencias = {
        {"pedidos", "SELECT NUMERO_PEDIDO FROM KOVRA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :CHAVE ORDER BY 1"},
        {"notas fiscais", "SELECT NOTA_SAIDA FROM KOVRA_MAT.NOTA_SAIDA WHERE CODIGO_CLIENTE = :CHAVE ORDER BY 1"},
        {"títulos a receber",
         "SELECT NUMERO_TITULO FROM KOVRA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE = :CHAVE ORDER BY 1"},
    };
    c.Novo = [](TDataSet *l) {
      // the customer's code is his entity's: free among both
      l->FieldByName("CODIGO_CLIENTE")->SetAsFloat(ProximoCodigoEntidade());
      l->FieldByName("TIPO_PESSOA")->SetAsString("J");
      l->FieldByName("LIMITE_CREDITO")->SetAsFloat(0);
      l->FieldByName("BLOQUEIO_LIMITE")->SetAsInteger(0);
      l->FieldByName("CONSUMIDOR_FINAL")->SetAsInteger(0);
    };
    c.Normaliza = [](TDataSet *l) {
      NormalizaEndereco(l);
      if (l->FieldByName("ID_ENTIDADE")->IsNull()) l->FieldByName("ID_ENTIDADE")->SetAsFloat(NovaEntidade());
    };
    c.Grava = [](TDataSet *l) {
      const double cliente = l->FieldByName("CODIGO_CLIENTE")->AsFloat();
      GravaEntidade(l, cliente);
      GravaEnderecoEntidade(l);
      GravaEmailsEntidade(l, {"FA", "FI"});
      ExecutaComando("UPDATE KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE SET PADRAO = 0 WHERE CODIGO_CLIENTE = :CLIENTE",
                     {{"CLIENTE", cliente}});
      ExecutaComando("INSERT INTO KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO)\n"
                     "VALUES (:CLIENTE, :ESPECIE, 1) ON CONFLICT (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) DO UPDATE SET PADRAO = 1",
                     {{"CLIENTE", cliente}, {"ESPECIE", l->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat()}});
      if (l->FieldByName("CODIGO_REPRESENTANTE")->IsNull()) return;
      // the agent's link, opened again when it was closed; the customer's other agents stay
      ExecutaComando("INSERT INTO KOVRA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)\n"
                     "VALUES (:CLIENTE, :REPRESENTANTE)\n"
                     "ON CONFLICT (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)\n"
                     "  DO UPDATE SET DATA_EXCLUSAO = NULL, USUARIO_EXCLUSAO = NULL",
                     {{"CLIENTE", cliente}, {"REPRESENTANTE", l->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()}});
    };
    c.Exclui = [](double cliente) {
      for (const char *tabela : {"KOVRA_FIN.CLIENTE_REPRESENTANTE", "KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE"})
        ExecutaComando(QString("DELETE FROM %1 WHERE CODIGO_CLIENTE = :CLIENTE").arg(tabela), {{"CLIENTE", cliente}});
    };
    c.ExcluiEntidade = true;
    return c;
  }();
  return d;
}
