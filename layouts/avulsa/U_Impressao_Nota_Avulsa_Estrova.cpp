// Estrova's form for stand-alone notes, and the table that Nebrisa's and Ulmora's forms vary.
#include "U_Impressao_Nota_Avulsa_Estrova.h"

#include "U_Impressao_Nota_Avulsa_Teluma.h"

namespace {

const char *const M = "###,###,##0.00";

TBanda Titulo(int linha, int coluna) {
  return {{linha, coluna, "NUMERO_TITULO", "", 20, ajDireita}, {linha + 2, coluna, "DATA_VENCIMENTO", "", 20, ajDireita},
          {linha + 3, coluna, "VALOR", M, 20, ajDireita}};
}

const TFormularioAvulsa Estrova = FormularioEstrova({
    .numero = {4, 106, "@NUMERO", "", 0, ajTexto, comp12}, .linhaXX = 6,
    .natureza = 14, .cliente = 18, .saida = 20, .endereco = 21, .cidade = 23,
    .parcelas = 26, .itens = 34, .totais1 = 61, .totais2 = 64,
    .transportadora = 68, .colunaFrete = 99, .colunaPlaca = 104, .enderecoTransportadora = 71,
    .volumes = 73, .colunaEspecie = 28, .adicionais = 79, .tabela = 78, .classificacao = 85,
});

}  // namespace

TFormularioAvulsa FormularioEstrova(const TLinhasEstrova &L) {
  TFormularioAvulsa f = {
      .linhas = 100, .colunas = 165, .lpp = Oito,
      .cabecalho = {L.numero, {L.natureza, 12, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta}, {L.natureza, 58, "@CFOP"},
                    {L.cliente, 12, "NOME_CLIENTE"}, {L.cliente, 110, "@CNPJ"}, {L.cliente, 149, "DATA_EMISSAO"},
                    {L.saida, 149, "DATA_SAIDA"}, {L.endereco, 12, "ENDERECO_CLIENTE"}, {L.endereco, 86, "BAIRRO_CLIENTE"},
                    {L.endereco, 120, "CEP_CLIENTE"}, {L.cidade, 12, "CIDADE_CLIENTE"}, {L.cidade, 66, "FONE_CLIENTE"},
                    {L.cidade, 97, "UF_CLIENTE"}, {L.cidade, 104, "@IE"}},
      .titulos = {Titulo(L.parcelas, 59), Titulo(L.parcelas, 85), Titulo(L.parcelas, 113), Titulo(L.parcelas, 139)},
      .unidadePeso = false,
      .linhaItens = L.itens,
      .itens = {{0, 11, "CODIGO_PRODUTO", "", 7, ajDireita}, {0, 20, "@DESCRICAO"},
                {0, 79, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 91, "CODIGO_SITUACAO_TRIBUTARIA"},
                {0, 99, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta}, {0, 109, "PESO", "#####.00", 6, ajDireita},
                {0, 124, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita}, {0, 145, "VALOR_TOTAL", M, 10, ajDireita},
                {0, 157, "ICMS", "#0.0"}},
      .descricao = {45, 4, 20},
      .observacaoCorpo = {133, 2, 20}, .observacaoGrupo = {133, 3, 20},
      .limiarBranco = 0, .colunaFrete = 0, .limite = 20,
      .totais = {{L.totais1, 23, L.colunasUlmora ? "BASE_ICMS_NOTA" : "BASE_ICMS", M}, {L.totais1, 52, "IMPOSTO_ICMS", M},
                 TextoFixo(L.totais1, 83, "0,00"), TextoFixo(L.totais1, 111, "0,00"), {L.totais1, 141, "TOTAL_PRODUTOS", M},
                 {L.totais2, 23, "@FRETE"}, TextoFixo(L.totais2, 52, "0,00"), {L.totais2, 83, "DESPESAS_ACESSORIAS", M},
                 {L.totais2, 111, "VALOR_TOTAL_IPI", M}, {L.totais2, 141, "VALOR_TOTAL", M}},
      .transporte = {{L.transportadora, 12, L.colunasUlmora ? "TRANSPORTADORA_NOTA" : "RAZAO_SOCIAL_TRANSPORTADORA"},
                     {L.transportadora, L.colunaFrete, "TIPO_FRETE"},
                     {L.transportadora, L.colunaPlaca, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                     {L.transportadora, 133, "CGC_TRANSPORTADORA"}, {L.enderecoTransportadora, 12, "ENDERECO_TRANSPORTADORA"},
                     {L.enderecoTransportadora, 87, "CIDADE_TRANSPORTADORA"},
                     {L.enderecoTransportadora, 127, "UF_TRANSPORTADORA"},
                     {L.enderecoTransportadora, 133, "INSCRICAO_ESTADUAL_TRANSP"}, {L.volumes, 15, "QUANTIDADE_VOLUMES"},
                     {L.volumes, L.colunaEspecie, "ESPECIE_VOLUMES"}, {L.volumes, 120, "PESO_BRUTO", "###.000"},
                     {L.volumes, 141, "PESO_LIQUIDO", "###.000"}},
      .adicionais = {70, 6, 12},
      .linhaAdicionais = L.adicionais,
  };
  if (L.linhaXX) f.cabecalho.push_back(TextoFixo(L.linhaXX, 108, "XX"));
  if (L.tabela) {
    f.linhaTabela = L.tabela;
    f.colunasTabela = {98, 104, 117, 135, 152};
    f.tituloTabela = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota";
    f.colunaTituloTabela = 97;
  }
  if (L.classificacao) {
    f.linhaClassificacao = L.classificacao;
    f.colunasClassificacao = {91, 107, 123, 139};
  }
  if (L.colunasUlmora)
    f.colunasNotas = ",\n       DECODE(KOVRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),0,0,\n"
                     "              KOVRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) BASE_ICMS_NOTA,\n"
                     "       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN ' '\n"
                     "             ELSE TRANSPORTADORA.RAZAO_SOCIAL END) TRANSPORTADORA_NOTA";
  return f;
}

void ImprimeFormularioEstrova(TComponent *Chamador, TRDprint *RDprint, const TFormularioAvulsa &Formulario) {
  EntregaNotasAvulsas(Chamador, RDprint, {{3, impressao_nota_avulsa_teluma}});
  ImprimeFormularioAvulsa(Chamador, RDprint, Formulario);
}

void impressao_nota_avulsa_estrova(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioEstrova(Chamador, RDprint, Estrova);
}
