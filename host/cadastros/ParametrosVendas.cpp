// The companies' sales parameters (KOVRA_VEN.PARAMETROS, one row a company, made by the
// installation) as far as an administrator sets them from the host: whether the freight
// integration brings the carriers' CT-e into the incoming invoices' "Multi CTe" tab, and
// whether an order is cut to what the stock holds.
#include "Cadastro.h"

#include <DBTables.h>

const TDescricaoCadastro &CadastroParametrosVendas() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_ParametrosVendas";
    c.Titulo = "Parâmetros de Vendas das Empresas";
    c.Singular = "o parâmetro de vendas";
    c.Tabela = "KOVRA_VEN.PARAMETROS";
    c.Chave = "CODIGO_EMPRESA";
    c.ChaveDigitada = true;
    c.SoAltera = true;
    c.Sql = "SELECT P.CODIGO_EMPRESA, E.RAZAO_SOCIAL, P.ATIVAR_INTEGRACAO_MULTI_CTE, P.CORTE_AUTOMATICO_PEDIDO\n"
            "  FROM KOVRA_VEN.PARAMETROS P JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA";
    c.Gravadas = {"ATIVAR_INTEGRACAO_MULTI_CTE", "CORTE_AUTOMATICO_PEDIDO"};
    c.Colunas = {{"CODIGO_EMPRESA", "Empresa", 60}, {"RAZAO_SOCIAL", "Razão Social", 320}};
    c.Campos = {
        {.Campo = "ATIVAR_INTEGRACAO_MULTI_CTE",
         .Rotulo = "Integração Multi CTe (CT-e das transportadoras nas notas de entrada)",
         .Largura = 420,
         .Tipo = TTipoCampo::Marca},
        {.Campo = "CORTE_AUTOMATICO_PEDIDO",
         .Rotulo = "Corte automático do pedido pelo estoque",
         .Largura = 420,
         .Tipo = TTipoCampo::Marca},
    };
    c.Identifica = [](TDataSet *l) {
      return QString("da empresa %1").arg(qint64(l->FieldByName("CODIGO_EMPRESA")->AsFloat()));
    };
    return c;
  }();
  return d;
}
