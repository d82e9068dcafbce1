// The agents: KOVRA_FIN.REPRESENTANTE, the names and telephone the orders and the notes print,
// with its entity: an order takes an agent by his entity's code and names him by its trade name.
#include "Cadastro.h"
#include "Entidade.h"
#include "U_KOVRA.h"

#include <DBTables.h>

const TDescricaoCadastro &CadastroRepresentantes() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Representantes";
    c.Titulo = "Representantes";
    c.Singular = "o representante";
    c.Tabela = "KOVRA_FIN.REPRESENTANTE";
    c.Chave = "CODIGO_REPRESENTANTE";
    // the region shown is the first he sells in; choosing one adds him to it
    c.Sql = "SELECT R.*, E.CODIGO_ENTIDADE, (SELECT MIN(RR.SEQUENCIAL_REGIAO_VENDA) FROM KOVRA_FIN.REGIAO_REPRESENTANTE RR\n"
            "                                 WHERE RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE) SEQUENCIAL_REGIAO_VENDA\n"
            "  FROM KOVRA_FIN.REPRESENTANTE R LEFT JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE";
    c.Gravadas = {"CODIGO_REPRESENTANTE", "ID_ENTIDADE", "RAZAO_SOCIAL", "NOME_FANTASIA", "TELEFONE", "E_MAIL"};
    c.Colunas = {{"CODIGO_REPRESENTANTE", "Código", 70}, {"CODIGO_ENTIDADE", "Entidade", 70},
                 {"RAZAO_SOCIAL", "Nome", 300}, {"NOME_FANTASIA", "Nome Fantasia", 180}, {"TELEFONE", "Telefone", 120}};
    c.Campos = {
        {.Campo = "RAZAO_SOCIAL", .Rotulo = "Nome", .Largura = 320, .Obrigatorio = true},
        {.Campo = "NOME_FANTASIA", .Rotulo = "Nome Fantasia", .Largura = 320},
        {.Campo = "TELEFONE", .Rotulo = "Telefone", .Largura = 160},
        {.Campo = "E_MAIL", .Rotulo = "E-mail", .Largura = 320},
        {.Campo = "SEQUENCIAL_REGIAO_VENDA",
         .Rotulo = "Região de Venda",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT SEQUENCIAL_REGIAO_VENDA CODIGO, NOME FROM KOVRA_FIN.REGIAO_VENDA ORDER BY NOME"},
    };
    c.Referencias = {
        {"pedidos", "SELECT NUMERO_PEDIDO FROM KOVRA_VEN.PEDIDO WHERE CODIGO_REPRESENTANTE = :CHAVE ORDER BY 1"},
        {"clientes", "SELECT CODIGO_CLIENTE FROM KOVRA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CHAVE\n"
                     "   AND DATA_EXCLUSAO IS NULL ORDER BY 1"},
    };
    c.ExcluiEntidade = true;
    c.Normaliza = [](TDataSet *l) {
      if (l->FieldByName("ID_ENTIDADE")->IsNull()) l->FieldByName("ID_ENTIDADE")->SetAsFloat(NovaEntidade());
    };
    c.Grava = [](TDataSet *l) {
      GravaEntidade(l, CodigoEntidade(l));
      // the orders name an agent by his entity's trade name: without one of his own, his name
      ExecutaComando("UPDATE KOVRA_VEN.ENTIDADE SET FANTASIA = NVL(FANTASIA, RAZAO_SOCIAL) WHERE ID_ENTIDADE = :ID",
                     {{"ID", l->FieldByName("ID_ENTIDADE")->AsFloat()}});
      // the region chosen is one more he sells in (the orders' regions read it)
      if (TField *regiao = l->FieldByName("SEQUENCIAL_REGIAO_VENDA"); !regiao->IsNull())
        ExecutaComando("INSERT INTO KOVRA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE)\n"
                       "SELECT :REGIAO, :R FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM KOVRA_FIN.REGIAO_REPRESENTANTE\n"
                       "  WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO AND CODIGO_REPRESENTANTE = :R)",
                       {{"REGIAO", regiao->AsFloat()}, {"R", l->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()}});
    };
    c.Exclui = [](double Chave) {
      ExecutaComando("DELETE FROM KOVRA_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :R", {{"R", Chave}});
    };
    return c;
  }();
  return d;
}
