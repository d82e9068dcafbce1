// The employees (KOVRA_RH.FUNCIONARIO): the row of each login (its USERNAME) whose rights the
// modules read, the browsers' filters (which orders, titles and regions the login sees) and
// the approvals (changing an approved order, reopening one, releasing prices, cancelling a
// settlement …), with the documents a driver carries. The personnel department's register:
// the clerks' role reads it only, so no clerk gives himself a right.
#include "Cadastro.h"
#include "U_KOVRA.h"

#include <DBTables.h>

namespace {

TCampoCadastro Direito(const char *campo, const char *rotulo) {
  return {.Campo = campo, .Rotulo = rotulo, .Largura = 320, .Tipo = TTipoCampo::Marca};
}

// The rights a new employee starts without.
const char *const Direitos[] = {"VISUALIZAR_PEDIDOS", "VISUALIZA_PEDIDOS_USUARIO", "VISUALIZAR_TITULO_RECEBER",
                                "VISUALIZAR_TITULO_PAGAR", "VISUALIZAR_REGIOES", "PERMITE_VISUALIZAR_COMISSAO",
                                "ALTERAR_PEDIDOS", "ALTERA_PEDIDO_APROVADO", "CANCELAR_PEDIDO", "PERMITE_REABRIR_PEDIDO",
                                "PERMITE_LIBERAR_PRECO_VENDA", "ALTERAR_NOTA_SAIDA", "ALTERAR_VALOR_NOTA",
                                "CANCELAR_LIQUIDACAO", "ALTERAR_TITULO", "PERMITE_EXCLUIR_INSTRUCOES"};

}  // namespace

const TDescricaoCadastro &CadastroFuncionarios() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Funcionarios";
    c.Titulo = "Funcionários";
    c.Singular = "o funcionário";
    c.Tabela = "KOVRA_RH.FUNCIONARIO";
    c.Chave = "CODIGO_FUNCIONARIO";
    c.Sql = "SELECT F.* FROM KOVRA_RH.FUNCIONARIO F";
    c.Gravadas = {"CODIGO_FUNCIONARIO", "NOME", "USERNAME", "RG", "CNH", "VALIDADE_CNH", "PIS"};
    for (const char *d : Direitos) c.Gravadas << d;
    c.Colunas = {{"CODIGO_FUNCIONARIO", "Código", 70}, {"NOME", "Nome", 280}, {"USERNAME", "Usuário", 120},
                 {"VISUALIZAR_PEDIDOS", "Vê pedidos", 80}, {"VISUALIZAR_TITULO_PAGAR", "Vê títulos a pagar", 110}};
    c.Campos = {
        {.Campo = "NOME", .Rotulo = "Nome", .Largura = 320, .Obrigatorio = true},
        {.Campo = "USERNAME",
         .Rotulo = "Usuário (login)",
         .Largura = 160,
         .Verifica = [](TDataSet *l) {
           const QString usuario = l->FieldByName("USERNAME")->AsString().trimmed();
           if (usuario.isEmpty()) return QString();
           if (!ExisteLinha("SELECT 1 FROM PG_ROLES R WHERE R.ROLNAME = LOWER(:U) AND R.ROLCANLOGIN\n"
                            "   AND PG_HAS_ROLE(R.OID, 'kovra_user', 'MEMBER')",
                            {{"U", usuario}}))
             return QString("Usuário (login): %1 não é um usuário do KOVRA no banco de dados.").arg(usuario);
           auto outro = AbreConsulta("SELECT MIN(CODIGO_FUNCIONARIO) F FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME = UPPER(:U)\n"
                                     "   AND CODIGO_FUNCIONARIO <> :C",
                                     {{"U", usuario}, {"C", l->FieldByName("CODIGO_FUNCIONARIO")->AsFloat()}});
           return outro->FieldByName("F")->IsNull()
                      ? QString()
                      : QString("Usuário (login): %1 já é do funcionário %2.")
                            .arg(usuario)
                            .arg(qint64(outro->FieldByName("F")->AsFloat()));
         }},
        {.Campo = "RG", .Rotulo = "RG", .Largura = 160},
        {.Campo = "PIS", .Rotulo = "PIS", .Largura = 160},
        {.Campo = "CNH", .Rotulo = "CNH", .Largura = 160},
        {.Campo = "VALIDADE_CNH", .Rotulo = "Validade da CNH", .Largura = 120, .Mascara = "!99/99/9999;1;_"},
        Direito("VISUALIZAR_PEDIDOS", "Vê os pedidos de todos"),
        Direito("VISUALIZA_PEDIDOS_USUARIO", "Vê os pedidos dos seus usuários"),
        Direito("VISUALIZAR_TITULO_RECEBER", "Vê todos os títulos a receber"),
        Direito("VISUALIZAR_TITULO_PAGAR", "Vê todos os títulos a pagar"),
        Direito("VISUALIZAR_REGIOES", "Vê todas as regiões"),
        Direito("PERMITE_VISUALIZAR_COMISSAO", "Vê as comissões"),
        Direito("ALTERAR_PEDIDOS", "Altera pedidos"),
        Direito("ALTERA_PEDIDO_APROVADO", "Altera pedidos aprovados"),
        Direito("CANCELAR_PEDIDO", "Cancela pedidos"),
        Direito("PERMITE_REABRIR_PEDIDO", "Reabre pedidos fechados"),
        Direito("PERMITE_LIBERAR_PRECO_VENDA", "Libera preços de venda"),
        Direito("ALTERAR_NOTA_SAIDA", "Altera notas de saída"),
        Direito("ALTERAR_VALOR_NOTA", "Altera valores das notas"),
        Direito("CANCELAR_LIQUIDACAO", "Cancela liquidações"),
        Direito("ALTERAR_TITULO", "Altera títulos"),
        Direito("PERMITE_EXCLUIR_INSTRUCOES", "Exclui instruções de cobrança"),
    };
    c.Referencias = {
        {"pedidos", "SELECT NUMERO_PEDIDO FROM KOVRA_VEN.PEDIDO P JOIN KOVRA_RH.FUNCIONARIO F\n"
                    "    ON F.USERNAME = P.USUARIO_DIGITACAO WHERE F.CODIGO_FUNCIONARIO = :CHAVE ORDER BY 1"},
    };
    c.Novo = [](TDataSet *l) {
      for (const char *d : Direitos) l->FieldByName(d)->SetAsString("0");
    };
    c.Normaliza = [](TDataSet *l) {
      l->FieldByName("NOME")->SetAsString(l->FieldByName("NOME")->AsString().trimmed().toUpper());
      TField *usuario = l->FieldByName("USERNAME");
      const QString u = usuario->AsString().trimmed().toUpper();
      u.isEmpty() ? usuario->Clear() : usuario->SetAsString(u);
    };
    return c;
  }();
  return d;
}
