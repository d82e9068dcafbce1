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
    c.Sql = "SELECT R.*, E.CODIGO_ENTIDADE FROM KOVRA_FIN.REPRESENTANTE R\n"
            "  LEFT JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE";
    c.Gravadas = {"CODIGO_REPRESENTANTE", "ID_ENTIDADE", "RAZAO_SOCIAL", "NOME_FANTASIA", "TELEFONE", "E_MAIL"};
    c.Colunas = {{"CODIGO_REPRESENTANTE", "Código", 70}, {"CODIGO_ENTIDADE", "Entidade", 70},
                 {"RAZAO_SOCIAL", "Nome", 300}, {"NOME_FANTASIA", "Nome Fantasia", 180}, {"TELEFONE", "Telefone", 120}};
    c.Campos = {
        {.Campo = "RAZAO_SOCIAL", .Rotulo = "Nome", .Largura = 320, .Obrigatorio = true},
        {.Campo = "NOME_FANTASIA", .Rotulo = "Nome Fantasia", .Largura = 320},
        {.Campo = "TELEFONE", .Rotulo = "Telefone", .Largura = 160},
        {.Campo = "E_MAIL", .Rotulo = "E-mail", .Largura = 320},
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
    };
    return c;
  }();
  return d;
}
