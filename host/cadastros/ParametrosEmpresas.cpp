// The companies' parameters (KOVRA_VEN.PARAMETROS, one row a company, made by the installation)
// as far as an administrator sets them from the host: whether the freight integration brings the
// carriers' CT-e into the incoming invoices' "Multi CTe" tab, whether an order is cut to what the
// stock holds, whether a payable's advance is offset against its invoice's titles (the finance
// parameters, KOVRA_FIN.PARAMETROS) and whether the purchasing console takes the incoming
// invoices' divergences (KOVRA_MAT.NOTA_ENTRADA_PARAMETROS).
#include "Cadastro.h"
#include "U_KOVRA.h"

#include <DBTables.h>

namespace {

// The company's row of another table of parameters: the flag written, the row made when the
// company has none yet.
void GravaMarca(const QString &Tabela, const QString &Coluna, TDataSet *Linha) {
  const int valor = Linha->FieldByName(Coluna)->AsInteger();
  const double empresa = Linha->FieldByName("CODIGO_EMPRESA")->AsFloat();
  if (ExisteLinha(QString("SELECT 1 FROM %1 WHERE CODIGO_EMPRESA = :E").arg(Tabela), {{"E", empresa}}))
    ExecutaComando(QString("UPDATE %1 SET %2 = :V WHERE CODIGO_EMPRESA = :E").arg(Tabela, Coluna), {{"V", valor}, {"E", empresa}});
  else if (valor == 1)
    ExecutaComando(QString("INSERT INTO %1 (CODIGO_EMPRESA, %2) VALUES (:E, :V)").arg(Tabela, Coluna),
                   {{"E", empresa}, {"V", valor}});
}

}  // namespace

const TDescricaoCadastro &CadastroParametrosEmpresas() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_ParametrosEmpresas";
    c.Titulo = "Parâmetros das Empresas";
    c.Singular = "o parâmetro";
    c.Tabela = "KOVRA_VEN.PARAMETROS";
    c.Chave = "CODIGO_EMPRESA";
    c.ChaveDigitada = true;
    c.SoAltera = true;
    c.Sql = "SELECT P.CODIGO_EMPRESA, E.RAZAO_SOCIAL, P.ATIVAR_INTEGRACAO_MULTI_CTE, P.CORTE_AUTOMATICO_PEDIDO,\n"
            "       NVL(F.UTILIZA_COMPENSACAO_FINANCEIRA, 0) UTILIZA_COMPENSACAO_FINANCEIRA,\n"
            "       NVL(N.UTILIZA_CONSOLE_DIVERGENCIA, 0) UTILIZA_CONSOLE_DIVERGENCIA\n"
            "  FROM KOVRA_VEN.PARAMETROS P JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
            "  LEFT JOIN KOVRA_FIN.PARAMETROS F ON F.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
            "  LEFT JOIN KOVRA_MAT.NOTA_ENTRADA_PARAMETROS N ON N.CODIGO_EMPRESA = P.CODIGO_EMPRESA";
    c.Gravadas = {"ATIVAR_INTEGRACAO_MULTI_CTE", "CORTE_AUTOMATICO_PEDIDO"};
    c.Colunas = {{"CODIGO_EMPRESA", "Empresa", 60}, {"RAZAO_SOCIAL", "Razão Social", 320}};
    const auto marca = [](const char *campo, const char *rotulo) {
      return TCampoCadastro{.Campo = campo, .Rotulo = rotulo, .Largura = 440, .Tipo = TTipoCampo::Marca};
    };
    c.Campos = {
        marca("ATIVAR_INTEGRACAO_MULTI_CTE", "Integração Multi CTe (CT-e das transportadoras nas notas de entrada)"),
        marca("CORTE_AUTOMATICO_PEDIDO", "Corte automático do pedido pelo estoque"),
        marca("UTILIZA_COMPENSACAO_FINANCEIRA", "Compensação financeira do adiantamento nos títulos da nota"),
        marca("UTILIZA_CONSOLE_DIVERGENCIA", "Console de compras toma as divergências da nota de entrada"),
    };
    c.Grava = [](TDataSet *l) {
      GravaMarca("KOVRA_FIN.PARAMETROS", "UTILIZA_COMPENSACAO_FINANCEIRA", l);
      GravaMarca("KOVRA_MAT.NOTA_ENTRADA_PARAMETROS", "UTILIZA_CONSOLE_DIVERGENCIA", l);
    };
    c.Identifica = [](TDataSet *l) {
      return QString("da empresa %1").arg(qint64(l->FieldByName("CODIGO_EMPRESA")->AsFloat()));
    };
    return c;
  }();
  return d;
}
