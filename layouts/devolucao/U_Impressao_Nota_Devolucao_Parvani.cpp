// Parvani's return note: the place of every field and the closed sheet's asterisks.
#include "U_Impressao_Nota_Devolucao_Parvani.h"
#include "U_Impressao_Nota_Devolucao_Pradela.h"

#include <SysUtils.h>

namespace {

// In this form the amounts get a width of 14 in the footer, 10 for row totals and 9 for unit
// values, so the same mask ends at a different column in each place.
const char *const M = "###,###,##0.00";

// The tax, totals, transport and volumes fields between lines 60 and 72, whose asterisks a
// continued sheet prints in their place.
const TBanda Rodape = {{60, 3, "BASE_ICMS", M, 14, ajDireita},
                       {60, 40, "IMPOSTO_ICMS", M, 14, ajDireita},
                       {60, 145, "TOTAL_PRODUTOS", M, 14, ajDireita},
                       {63, 3, "FRETE", M, 14, ajDireita},
                       {63, 75, "DESPESAS_ACESSORIAS", M, 14, ajDireita},
                       {63, 110, "VALOR_TOTAL_IPI", M, 14, ajDireita},
                       {63, 145, "VALOR_TOTAL", M, 14, ajDireita},
                       {66, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
                       {66, 100, "TIPO_FRETE"},
                       {66, 106, "PLACA_VEICULO"},
                       {66, 140, "@TRANSPORTADORA"},
                       {68, 2, "ENDERECO_TRANSPORTADORA"},
                       {68, 96, "CIDADE_TRANSPORTADORA"},
                       {68, 134, "UF_TRANSPORTADORA"},
                       {68, 140, "INSCRICAO_ESTADUAL_TRANSP"},
                       {71, 8, "QUANTIDADE_VOLUMES"},
                       {71, 22, "ESPECIE_VOLUMES"},
                       {71, 120, "@BRUTO", "###.00", 10, ajDireita},
                       {71, 145, "PESO_LIQUIDO", "###.00", 10, ajDireita}};

// Walks the footer's own entries and puts ten asterisks at the line and column of each, so a field
// moved or added in Rodape is followed here without further work. The 19 footer fields give 19
// asterisk texts, then come the sheet count and the note number. Rodape has to stay defined above
// the form, because this runs while the form is being built and would otherwise read a band not
// yet constructed.
TBanda Continua() {
  TBanda b;
  for (const TCampoNota &c : Rodape) b.push_back(TextoFixo(c.linha, c.coluna, "**********"));
  b.push_back({89, 153, "@FOLHAS"});
  b.push_back({90, 151, "@NUMERO"});
  return b;
}

// Shared by the rows with a product and those without one, which keeps their classification
// columns aligned. The unit is cut to two characters, 100 and 101, because the quantity starts at
// 103.
const TBanda Classificacao = {{0, 87, "CLASSIFICACAO_FISCAL", "", 4, ajCorta},
                              {0, 93, "CODIGO_SITUACAO_TRIBUTARIA"},
                              {0, 100, "CODIGO_UNIDADE_MEDIDA", "", 2, ajCorta}};

const TFormularioDevolucao Parvani = {
    .linhas = 96, .colunas = 175, .lpp = Oito, .fonte = S20cpp, .previa = true,
    .cabecalho = {TextoFixo(4, 125, "XX"),
                  {4, 155, "@NUMERO"},
                  {11, 2, "DESCRICAO_NATUREZA_OPERACAO"},
                  {11, 62, "@CFOP"},
                  {15, 2, "RAZAO_SOCIAL_CLIENTE"},
                  {15, 110, "@DOCUMENTO"},
                  {15, 150, "DATA_EMISSAO"},
                  {17, 2, "ENDERECO_CLIENTE"},
                  {17, 90, "BAIRRO_CLIENTE"},
                  {17, 125, "CEP_CLIENTE"},
                  {17, 150, "DATA_ENTRADA"},
                  {20, 2, "CIDADE_CLIENTE"},
                  {20, 70, "FONE_CLIENTE"},
                  {20, 100, "UF_CLIENTE"},
                  {20, 110, "@INSCRICAO"}},
    .linhaItens = 32,
    .itens = Bandas({{0, 1, "CODIGO_PRODUTO", "#####", 5, ajDireita},
                  {0, 11, "DESCRICAO_PRODUTO", "", 27, ajCorta},
                  {0, 69, "PESO", "##,###.000", 12, ajDireita}},
                 Bandas(Classificacao, {{0, 103, "QUANTIDADE", "##,###.000", 12, ajDireita},
                                     {0, 122, "VALOR_UNITARIO", M, 9, ajDireita},
                                     {0, 145, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
                                     {0, 160, "@ALIQUOTA", "#0"}})),
    .colunaDesconto = 11, .colunaValorDesconto = 145, .colunaObservacao = 11,
    .colunaPecas = 0, .larguraPecas = 150, .limite = 0,
    .rodape = Rodape,
    .linhaNotas = 50, .ultimaLinhaNotas = 56, .colunaNotas = 2,
    .canhoto = {{90, 151, "@NUMERO"}},
    .folhas = FolhasTransporte(15, 31, Continua(), {89, 153, "@FOLHAS"},
                               Bandas({{0, 11, "DESCRICAO_PRODUTO", "", 50, ajCorta}},
                                   Bandas(Classificacao, {{0, 145, "@VALOR", M, 10, ajDireita}}))),
    .marcaPelaNota = true, .itensFaturamento = true,
};

}  // namespace

// The table depends on FolhasTransporte, which lives in Pradela's unit, so a change to the carried
// lines there reaches this form too.
void impressao_nota_devolucao_parvani(TComponent *Tela, TRDprint *RDprint) { ImprimeNotasDevolucao(Tela, RDprint, Parvani); }
