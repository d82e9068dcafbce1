// The installation's configuration (KOVRA.CONFIG_KOVRA, its one row) as far as an administrator
// sets it from the host: the day from which the incoming invoices and the MultiCTe's CT-e take
// their entry taxes from the automatic rules (kept as the modules read it, dd/mm/yyyy; empty
// turns the rules off), the forms the notes, returns, transit guides and sanitary certificates
// print on (a print entry point of the modules, by its name), the company's country, whether the
// chart of accounts is unified, whether an incoming invoice of a freight category is billed by
// its carrier's payment plan, and the day the incoming invoices' values start being distributed
// over cost objects.
#include "Cadastro.h"
#include "ImpressaoPorNome.h"

#include <DBTables.h>

#include <QDate>

const TDescricaoCadastro &CadastroConfiguracoes() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Configuracoes";
    c.Titulo = "Configurações do Sistema";
    c.Singular = "a configuração";
    c.Tabela = "KOVRA.CONFIG_KOVRA";
    c.LinhaUnica = true;
    c.Sql = "SELECT INICIO_IMPOSTO_ENTRADA_AUTO, IMPRIME_NOTA_SAIDA, IMPRIME_NOTA_DEVOLUCAO, IMPRIME_GUIA_TRANSITO,\n"
            "       IMPRIME_CERTIFICADO_INSPECAO, CODIGO_PAIS_EMPRESA, PLANO_CONTAS_UNIFICADO, UTILIZA_FECHAMENTO_FIN_FRETE,\n"
            "       DATA_SISTEMA_CUSTO_NE\n"
            "  FROM KOVRA.CONFIG_KOVRA";
    c.Gravadas = {"INICIO_IMPOSTO_ENTRADA_AUTO",  "IMPRIME_NOTA_SAIDA",  "IMPRIME_NOTA_DEVOLUCAO", "IMPRIME_GUIA_TRANSITO",
                  "IMPRIME_CERTIFICADO_INSPECAO", "CODIGO_PAIS_EMPRESA", "PLANO_CONTAS_UNIFICADO",
                  "UTILIZA_FECHAMENTO_FIN_FRETE", "DATA_SISTEMA_CUSTO_NE"};
    c.Colunas = {{"INICIO_IMPOSTO_ENTRADA_AUTO", "Início das Regras de Imposto de Entrada Automático", 320},
                 {"IMPRIME_NOTA_SAIDA", "Impressão da Nota de Saída", 240},
                 {"IMPRIME_GUIA_TRANSITO", "Impressão da Guia de Trânsito", 240}};
    // a form is one the modules print by that name
    const auto impressao = [](const char *campo, const char *rotulo) {
      return TCampoCadastro{.Campo = campo, .Rotulo = rotulo, .Largura = 320, .Verifica = [campo, rotulo](TDataSet *l) {
                              const QString nome = l->FieldByName(campo)->AsString().trimmed();
                              TArgumentoImpressao tipo;
                              return nome.isEmpty() || ArgumentoImpressao(SessaoDoCadastro(), nome, tipo)
                                         ? QString()
                                         : QString("%1 desconhecida: %2 (o nome de uma impressão dos módulos).")
                                               .arg(rotulo, nome);
                            }};
    };
    c.Campos = {
        {.Campo = "INICIO_IMPOSTO_ENTRADA_AUTO",
         .Rotulo = "Início das Regras de Imposto de Entrada Automático",
         .Largura = 320,
         .Verifica = [](TDataSet *l) {
           const QString inicio = l->FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO")->AsString().trimmed();
           return inicio.isEmpty() || QDate::fromString(inicio, "dd/MM/yyyy").isValid()
                      ? QString()
                      : QString("Início das Regras de Imposto de Entrada Automático inválido: %1 (uma data "
                                "dd/mm/aaaa; vazio desliga as regras).")
                            .arg(inicio);
         }},
        impressao("IMPRIME_NOTA_SAIDA", "Impressão da Nota de Saída"),
        impressao("IMPRIME_NOTA_DEVOLUCAO", "Impressão da Nota de Devolução"),
        impressao("IMPRIME_GUIA_TRANSITO", "Impressão da Guia de Trânsito"),
        impressao("IMPRIME_CERTIFICADO_INSPECAO", "Impressão do Certificado de Inspeção"),
        {.Campo = "CODIGO_PAIS_EMPRESA", .Rotulo = "Código do País da Empresa", .Largura = 80},
        {.Campo = "PLANO_CONTAS_UNIFICADO", .Rotulo = "Plano de Contas Unificado", .Largura = 320, .Tipo = TTipoCampo::Marca},
        {.Campo = "UTILIZA_FECHAMENTO_FIN_FRETE",
         .Rotulo = "Títulos do frete pelo plano de pagamento da transportadora",
         .Largura = 320,
         .Tipo = TTipoCampo::Marca},
        {.Campo = "DATA_SISTEMA_CUSTO_NE",
         .Rotulo = "Início da Distribuição do Custo das Notas de Entrada",
         .Largura = 120,
         .Mascara = "!99/99/9999;1;_"},
    };
    c.Normaliza = [](TDataSet *l) {
      for (const char *campo : {"INICIO_IMPOSTO_ENTRADA_AUTO", "IMPRIME_NOTA_SAIDA", "IMPRIME_NOTA_DEVOLUCAO",
                                "IMPRIME_GUIA_TRANSITO", "IMPRIME_CERTIFICADO_INSPECAO"})
        l->FieldByName(campo)->SetValue(TextoOuNulo(l, campo));
    };
    c.Identifica = [](TDataSet *) { return QString("do sistema"); };
    return c;
  }();
  return d;
}
