// The companies' parameters (KOVRA_VEN.PARAMETROS, one row a company, made by the installation)
// as far as an administrator sets them from the host: whether the freight integration brings the
// carriers' CT-e into the incoming invoices' "Multi CTe" tab, whether an order is cut to what the
// stock holds, whether a payable's advance is offset against its invoice's titles (the finance
// parameters, KOVRA_FIN.PARAMETROS), whether the purchasing console takes the incoming
// invoices' divergences (KOVRA_MAT.NOTA_ENTRADA_PARAMETROS) and the cost discount a new
// incoming item takes (KOVRA_MAT.PARAMETRO_MATERIAIS).
#include "Cadastro.h"
#include "U_KOVRA.h"

#include <DBTables.h>

namespace {

// The company's row of another table of parameters: the values written, the row made when the
// company has none yet and one of them is set.
void GravaParametros(const QString &Tabela, const QStringList &Colunas, TDataSet *Linha) {
  const double empresa = Linha->FieldByName("CODIGO_EMPRESA")->AsFloat();
  QStringList atribuicoes, parametros;
  bool algum = false;
  for (const QString &c : Colunas) {
    atribuicoes << c + " = :" + c;
    parametros << ":" + c;
    TField *f = Linha->FieldByName(c);
    algum = algum || (!f->IsNull() && f->AsFloat() != 0);
  }
  const bool existe = ExisteLinha(QString("SELECT 1 FROM %1 WHERE CODIGO_EMPRESA = :E").arg(Tabela), {{"E", empresa}});
  if (!existe && !algum) return;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(existe ? QString("UPDATE %1 SET %2 WHERE CODIGO_EMPRESA = :E").arg(Tabela, atribuicoes.join(", "))
                          : QString("INSERT INTO %1 (CODIGO_EMPRESA, %2) VALUES (:E, %3)")
                                .arg(Tabela, Colunas.join(", "), parametros.join(", ")));
  q.ParamByName("E")->SetAsFloat(empresa);
  for (const QString &c : Colunas) q.ParamByName(c)->SetValue(Linha->FieldByName(c)->Value());
  q.ExecSQL();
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
            "       NVL(N.UTILIZA_CONSOLE_DIVERGENCIA, 0) UTILIZA_CONSOLE_DIVERGENCIA,\n"
            "       NVL(M.DESCONTO_AUTOMATICO_CUSTO, 0) DESCONTO_AUTOMATICO_CUSTO, M.PERCENTUAL_DESCONTO_CUSTO\n"
            "  FROM KOVRA_VEN.PARAMETROS P JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
            "  LEFT JOIN KOVRA_FIN.PARAMETROS F ON F.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
            "  LEFT JOIN KOVRA_MAT.NOTA_ENTRADA_PARAMETROS N ON N.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
            "  LEFT JOIN KOVRA_MAT.PARAMETRO_MATERIAIS M ON M.CODIGO_EMPRESA = P.CODIGO_EMPRESA";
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
        marca("DESCONTO_AUTOMATICO_CUSTO", "Desconto automático no custo do item novo da nota de entrada"),
        {.Campo = "PERCENTUAL_DESCONTO_CUSTO", .Rotulo = "% Desconto no Custo", .Largura = 80,
         .Verifica = [](TDataSet *l) {
           TField *p = l->FieldByName("PERCENTUAL_DESCONTO_CUSTO");
           if (!p->IsNull() && (p->AsFloat() < 0 || p->AsFloat() > 100))
             return QString("O % Desconto no Custo deve estar entre 0 e 100.");
           if (l->FieldByName("DESCONTO_AUTOMATICO_CUSTO")->AsInteger() == 1 && p->IsNull())
             return QString("Informe o % Desconto no Custo do desconto automático.");
           return QString();
         },
         .VerificaComMudancaDe = {"DESCONTO_AUTOMATICO_CUSTO"}},
    };
    c.Grava = [](TDataSet *l) {
      GravaParametros("KOVRA_FIN.PARAMETROS", {"UTILIZA_COMPENSACAO_FINANCEIRA"}, l);
      GravaParametros("KOVRA_MAT.NOTA_ENTRADA_PARAMETROS", {"UTILIZA_CONSOLE_DIVERGENCIA"}, l);
      GravaParametros("KOVRA_MAT.PARAMETRO_MATERIAIS", {"DESCONTO_AUTOMATICO_CUSTO", "PERCENTUAL_DESCONTO_CUSTO"}, l);
    };
    c.Identifica = [](TDataSet *l) {
      return QString("da empresa %1").arg(qint64(l->FieldByName("CODIGO_EMPRESA")->AsFloat()));
    };
    return c;
  }();
  return d;
}
