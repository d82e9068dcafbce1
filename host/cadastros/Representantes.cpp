// The agents: KOVRA_FIN.REPRESENTANTE, the names and telephone the orders and the notes print.
#include "Cadastro.h"

const TDescricaoCadastro &CadastroRepresentantes() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Representantes";
    c.Titulo = "Representantes";
    c.Singular = "o representante";
    c.Tabela = "KOVRA_FIN.REPRESENTANTE";
    c.Chave = "CODIGO_REPRESENTANTE";
    c.Sql = "SELECT R.* FROM KOVRA_FIN.REPRESENTANTE R";
    c.Gravadas = {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL", "NOME_FANTASIA", "TELEFONE", "E_MAIL"};
    c.Colunas = {{"CODIGO_REPRESENTANTE", "Código", 70}, {"RAZAO_SOCIAL", "Nome", 300},
                 {"NOME_FANTASIA", "Nome Fantasia", 180}, {"TELEFONE", "Telefone", 120}};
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
    return c;
  }();
  return d;
}
