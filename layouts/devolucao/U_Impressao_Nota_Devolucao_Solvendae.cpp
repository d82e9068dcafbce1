// Solvenda's return note: the place of every field, the continued sheet's asterisks.
#include "U_Impressao_Nota_Devolucao_Solvendae.h"
#include "U_Impressao_Nota_Devolucao_Sabrino.h"

#include <SysUtils.h>

namespace {

const char *const M = "###,###,##0.00";

// Cep: the postcode's field; Hora: the entry time's.
TBanda Cabecalho(const char *Cep, const TCampoNota &Hora) {
  return {TextoFixo(2, 109, "X"),
          {3, 124, "@NUMERO_CURTO"},
          {7, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 25, ajCorta},
          {7, 34, "CODIGO_NATUREZA_OPERACAO"},
          {10, 2, "RAZAO_SOCIAL_PROPRIA"},
          {10, 90, "@CNPJ"},
          {10, 120, "DATA_EMISSAO"},
          {12, 2, "ENDERECO_CLIENTE"},
          {12, 60, "BAIRRO_CLIENTE"},
          {12, 100, Cep},
          {12, 125, "DATA_ENTRADA", "", 10, ajCorta},
          {14, 2, "CIDADE_CLIENTE"},
          {14, 80, "UF_CLIENTE"},
          {14, 90, "INSCRICAO_ESTADUAL_CLIENTE"},
          Hora};
}

const int Totais[] = {8, 30, 52, 74, 96};

TBanda Continua() {
  TBanda b;
  for (int l : {42, 44})
    for (int c : Totais) b.push_back(TextoFixo(l, c, "******"));
  for (int c : {4, 58, 60, 75}) b.push_back(TextoFixo(47, c, "***"));
  for (int c : {4, 48, 71, 75}) b.push_back(TextoFixo(49, c, "***"));
  for (int c : {10, 20, 72, 85}) b.push_back(TextoFixo(51, c, "*****"));
  b.push_back({63, 124, "@NUMERO_CURTO"});
  return b;
}

const TFormularioDevolucao Solvenda = {
    .linhas = 66, .colunas = 140, .lpp = Seis, .fonte = S12cpp,
    .cabecalho = Cabecalho("CEP_CLIENTE", {14, 126, "HORA_ENTRADA"}),
    .linhaItens = 21,
    .itens = {{0, 1, "CODIGO_PRODUTO", "", 8, ajDireita},
              {0, 10, "DESCRICAO_PRODUTO", "", 50, ajCorta},
              {0, 62, "CODIGO_CLASSIFICACAO"},
              {0, 67, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 74, "CODIGO_UNIDADE_MEDIDA"},
              {0, 84, "QUANTIDADE", "##0.000#", 10, ajDireita},
              {0, 95, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 115, "VALOR_TOTAL_PRODUTO", M, 11, ajDireita},
              {0, 132, "@ALIQUOTA_PCT", "", 5, ajDireita}},
    .colunaDesconto = 10, .colunaValorDesconto = 115, .colunaObservacao = 15,
    .colunaPecas = 0, .larguraPecas = 80, .limite = 0,
    .linhaObservacao = 36, .observacao = {{1, 80, 30}, {81, 80, 30}, {161, 80, 30}},
    .rodape = Bandas({{42, Totais[0], "BASE_ICMS", M, 15, ajDireita},
               {42, Totais[1], "IMPOSTO_ICMS", M, 15, ajDireita},
               TextoFixo(42, Totais[2], "           0,00"),
               TextoFixo(42, Totais[3], "           0,00"),
               {42, Totais[4], "TOTAL_PRODUTOS", M, 21, ajDireita},
               {44, Totais[0], "FRETE", M, 15, ajDireita},
               TextoFixo(44, Totais[1], "           0,00"),
               {44, Totais[2], "DESPESAS_ACESSORIAS", M, 15, ajDireita},
               {44, Totais[3], "VALOR_TOTAL_IPI", M, 15, ajDireita},
               {44, Totais[4], "VALOR_TOTAL", M, 21, ajDireita}},
              TransporteSabrino()),
    .linhaNotas = 53, .ultimaLinhaNotas = 57, .colunaNotas = 23,
    .canhoto = {{62, 124, "@NUMERO_CURTO"}},
    .marcaPelaNota = true, .semDescontos = true,
    .estimativa = {.capacidade = 18, .linhaCorpo = 20, .linhasFolha = 18, .colunaDeTransporte = 10,
                   .colunaATransportar = 28, .colunaObservacao = 15, .observacaoConta = false, .continua = Continua(),
                   .cabecalhoContinuado = Cabecalho("@CEP_TRACO", {14, 126, "@HORA_ENTRADA", "", 8, ajCorta})},
    .totalPelaQuantidade = true, .semSetup = true, .ordemPorProduto = true, .marcaImpressa = true, .semSequencia = true,
};

}  // namespace

void impressao_nota_devolucao_solvendae(TComponent *Tela, TRDprint *RDprint) {
  ImprimeNotasDevolucao(Tela, RDprint, Solvenda);
}
