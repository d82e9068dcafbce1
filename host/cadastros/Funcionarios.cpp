// The employees (KOVRA_RH.FUNCIONARIO): the row of each login (its USERNAME) whose rights the
// modules read, the browsers' filters (which orders, titles and regions the login sees) and
// the approvals (changing an approved order, reopening one, releasing prices, cancelling a
// settlement, the load lists' and payables' supervisors' rights …) and how he may change a
// commission, with the documents a driver carries. The personnel department's register:
// the clerks' role reads it only, so no clerk gives himself a right.
#include "Cadastro.h"
#include "U_KOVRA.h"

#include <DBTables.h>

namespace {

// The rights, each a check box, with what a new employee starts with (the table's default: a
// right the modules read as given when it is missing starts given).
struct TDireito {
  const char *Campo, *Rotulo;
  int Inicial;
};
const TDireito Direitos[] = {
    {"VISUALIZAR_PEDIDOS", "Vê os pedidos de todos", 0},
    {"VISUALIZA_PEDIDOS_USUARIO", "Vê os pedidos dos seus usuários", 0},
    {"VISUALIZAR_TITULO_RECEBER", "Vê todos os títulos a receber", 0},
    {"VISUALIZAR_TITULO_PAGAR", "Vê todos os títulos a pagar", 0},
    {"VISUALIZAR_REGIOES", "Vê todas as regiões", 0},
    {"PERMITE_VISUALIZAR_COMISSAO", "Vê as comissões", 0},
    {"VISUALIZA_FRETE_PEDIDO", "Vê o frete do pedido", 0},
    {"VISUALIZA_CRITERIO_EXPEDICAO", "Vê o critério de expedição do item", 0},
    {"ALTERAR_PEDIDOS", "Altera pedidos", 0},
    {"ALTERA_PEDIDO_APROVADO", "Altera pedidos aprovados", 0},
    {"CANCELAR_PEDIDO", "Cancela pedidos", 0},
    {"PERMITE_REABRIR_PEDIDO", "Reabre pedidos fechados", 0},
    {"PERMITE_DESATIVAR_VALIDACAO", "Desativa a validação do item do pedido", 0},
    {"LIBERA_PEDIDO_SEM_SINTEGRA", "Libera pedido sem consulta ao Sintegra", 0},
    {"PERMITE_LIBERAR_PRECO_VENDA", "Libera preços de venda", 0},
    {"PERMITE_PREC_FORA_FX_LIBERACAO", "Libera preço fora da faixa", 0},
    {"PERMITE_GERAR_ROM_TELA_PEDIDO", "Gera romaneio na tela de pedidos", 0},
    {"PERMITE_ALTERAR_ROM_INTEGRADO", "Altera romaneio já roteirizado", 0},
    {"PERMITE_CLIENTE_DEV_ROMANEIO", "Libera cliente com devolução no romaneio", 0},
    {"LIBERA_CARREGAMENTO_DIVERGENTE", "Libera carregamento com peso divergente", 0},
    {"LIBERAR_EXPEDICAO", "Libera a expedição", 0},
    {"ENCERRAR_ITEM_EXPEDICAO", "Encerra item da expedição", 0},
    {"PERMITE_INF_QTDE_GANCHOS_ROMAN", "Informa ganchos no romaneio", 1},
    {"PERMITE_INF_QTDE_PALLET_ROMAN", "Informa pallets no romaneio", 1},
    {"PERMITE_FECHAMENTO_FRETE_VENDA", "Fecha o frete de venda", 0},
    {"CTE_PERMITIR_FATURAR", "Manifesta CT-e", 1},
    {"ALTERAR_NOTA_SAIDA", "Altera notas de saída", 0},
    {"ALTERAR_VALOR_NOTA", "Altera valores das notas", 0},
    {"CANCELAR_LIQUIDACAO", "Cancela liquidações", 0},
    {"ALTERAR_TITULO", "Altera títulos", 0},
    {"PERMITE_EXCLUIR_INSTRUCOES", "Exclui instruções de cobrança", 0},
    {"ALTERAR_DISTRIBUICAO", "Altera a distribuição financeira", 0},
    {"PERMITE_EXCLUIR_DISTRIB_FIN", "Exclui a distribuição financeira", 0},
    {"PERMITE_EXCLUIR_OCORRENCIA", "Exclui ocorrências de títulos a pagar", 0},
};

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
    c.Gravadas = {"CODIGO_FUNCIONARIO", "NOME", "ID_ENTIDADE", "USERNAME", "RG", "CNH", "VALIDADE_CNH", "PIS"};
    for (const TDireito &d : Direitos) c.Gravadas << d.Campo;
    c.Gravadas << "MODO_ALTERACAO_COMISSAO";
    c.Colunas = {{"CODIGO_FUNCIONARIO", "Código", 70}, {"NOME", "Nome", 280}, {"USERNAME", "Usuário", 120},
                 {"VISUALIZAR_PEDIDOS", "Vê pedidos", 80}, {"VISUALIZAR_TITULO_PAGAR", "Vê títulos a pagar", 110}};
    c.Campos = {
        {.Campo = "NOME", .Rotulo = "Nome", .Largura = 320, .Obrigatorio = true},
        // the entity he stands on when he is also an agent or a customer of the company
        {.Campo = "ID_ENTIDADE",
         .Rotulo = "Entidade",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT ID_ENTIDADE CODIGO, CODIGO_ENTIDADE || ' - ' || RAZAO_SOCIAL NOME FROM KOVRA_VEN.ENTIDADE\n"
                     " WHERE CODIGO_ENTIDADE IS NOT NULL ORDER BY CODIGO_ENTIDADE"},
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
    };
    for (const TDireito &d : Direitos)
      c.Campos.push_back({.Campo = d.Campo, .Rotulo = d.Rotulo, .Largura = 320, .Tipo = TTipoCampo::Marca});
    // how the employee may change an order item's commission
    c.Campos.push_back({.Campo = "MODO_ALTERACAO_COMISSAO",
                        .Rotulo = "Comissão do item do pedido",
                        .Largura = 660,
                        .Tipo = TTipoCampo::Opcoes,
                        .Opcoes = {"Não pode baixar", "Não pode subir", "Altera livremente"},
                        .Valores = {"0", "1", "2"}});
    c.Referencias = {
        {"pedidos", "SELECT NUMERO_PEDIDO FROM KOVRA_VEN.PEDIDO P JOIN KOVRA_RH.FUNCIONARIO F\n"
                    "    ON F.USERNAME = P.USUARIO_DIGITACAO WHERE F.CODIGO_FUNCIONARIO = :CHAVE ORDER BY 1"},
    };
    c.Novo = [](TDataSet *l) {
      for (const TDireito &d : Direitos) l->FieldByName(d.Campo)->SetAsString(QString::number(d.Inicial));
      l->FieldByName("MODO_ALTERACAO_COMISSAO")->SetAsString("2");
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
