// Pradela's continuous outbound note: the place of every field, the sheets of 11 body rows
// with the total carried from one to the next.
#include "U_ImpressaoNotaSaidaPradela.h"

#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <SysUtils.h>

namespace {

const char *const M = "###,###,##0.00";
constexpr int RowsPerSheet = 11;

// One object prints every note of the run, and its methods hand state to each other, so the order
// in Nota matters. Corpo sets folhas, which FechaFolha, Classificacoes and the last sheet's lines
// read. linha is the shared print row: Parcelas and Corpo set their own start, Icms leaves it at
// 60, and the observations and then Classificacoes go on from there. suframa is read by Linha, so
// it is decided before Corpo.
class TPradela {
public:
  TPradela(TContextoNotaFaturada &F) : F(F), P(*F.RDprint), N(*F.Q_Imprime_Nota) {}
  void Nota();

private:
  TContextoNotaFaturada &F;
  TRDprint &P;
  TQuery &N;
  int linha = 0, folhas = 0;
  bool suframa = false;

  QString Campo(const char *c) { return N.FieldByName(c)->AsString(); }
  QString Valor(TDataSet &d, const char *c, const char *mascara, int largura) {
    return CompletaEspacosEsquerda(FormatFloat(mascara, d.FieldByName(c)->AsFloat()), largura);
  }
  // Reads the number from the context, not from N, so Nota has to store it there before the first
  // header or footer is printed.
  QString Numero() { return FormatFloat("000000", F.numero_nota_inicial); }
  void Cabecalho(bool primeira);
  void Parcelas();
  void Corpo();
  void Linha(TQuery &i);
  void FechaFolha(int folha);
  void Rodape();
  void Icms();
  void Totais();
  void Classificacoes();
  void AbreObservacoesMetodoC();
};

// Runs for the first sheet and again after each page break; only the first gets the hour, printed
// last for that reason.
void TPradela::Cabecalho(bool primeira) {
  P.Imp(6, 52, "XX");
  P.ImpF(6, 70, Numero(), expandido);
  P.ImpF(11, 2, Campo("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
  const QString cfop = Campo("CODIGO_NATUREZA_OPERACAO").trimmed();
  P.ImpF(11, 28, cfop.left(1) + "." + cfop.mid(1, 15), comp20);
  P.ImpF(14, 2, Campo("NOME_CLIENTE").left(94), comp17);
  const bool exterior = Campo("TIPO_PESSOA") == "E";
  P.Imp(14, 53, DocumentoCliente(Campo("TIPO_PESSOA"), Campo("CGC_CLIENTE")));
  P.Imp(14, 73, Campo("DATA_EMISSAO"));
  P.ImpF(16, 2, Campo("ENDERECO_CLIENTE").left(77), comp17);
  P.ImpF(16, 49, Campo("BAIRRO_CLIENTE").left(23), comp17);
  P.Imp(16, 62, Campo("CEP_CLIENTE"));
  P.Imp(16, 73, Campo("DATA_SAIDA"));
  P.Imp(18, 2, Campo("CIDADE_CLIENTE"));
  P.ImpF(18, 38, Campo("FONE_CLIENTE"), comp17);
  P.Imp(18, 49, Campo("UF_CLIENTE"));
  P.Imp(18, 53, exterior ? QString("ISENTO") : Campo("INSCRICAO_ESTADUAL_CLIENTE"));
  if (!primeira) return;
  P.Imp(18, 74, FormatDateTime("hh:nn:ss", RetornaDataHoraServidor()));
}

// Three to a row from row 21, as many rows as they need.
void TPradela::Parcelas() {
  TQuery &t = *F.Q_Fatura;
  t.Close();
  t.ParamByName("Sequencial_Nota_Saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  t.Open();
  linha = 21;
  for (int k = 0; !t.Eof(); ++k, t.Next()) {
    if (k > 0 && k % 3 == 0) ++linha;
    // Dates start on columns 8, 34 and 60, each amount 11 further right. The fifth instalment has
    // k = 4, so it goes on row 22 with its date on 34 and its amount on 45.
    const int c = 8 + 26 * (k % 3);
    const char *mascara = k < 3 ? M : "###,##0.00";
    P.Imp(linha, c, t.FieldByName("DATA_VENCIMENTO")->AsString());
    P.Imp(linha, c + 11, AlinhaDireita(FormatFloat(mascara, t.FieldByName("VALOR")->AsFloat()), 10));
  }
  t.Close();
}

void TPradela::Linha(TQuery &i) {
  const QString unidade = i.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString();
  const int tipo = i.FieldByName("TIPO")->AsInteger();
  if (!i.FieldByName("CODIGO_PRODUTO")->IsNull()) {
    // An item sold in KG shows its net weight in the quantity column, so the quantity moves into
    // the description, which is cut to 20 characters to make room: 12.5 is added as 012.5. Other
    // units keep 27 characters and the plain quantity.
    const bool kg = unidade == "KG";
    const QString descricao = i.FieldByName("DESCRICAO")->AsString();
    P.ImpF(linha, 2, CompletaEspacosEsquerda(FormatFloat("#####", i.FieldByName("CODIGO_PRODUTO")->AsFloat()), 5), comp12);
    P.ImpF(linha, 8, kg ? descricao.left(20) + " - " + FormatFloat("00#.###", i.FieldByName("QUANTIDADE")->AsFloat())
                        : descricao.left(27), comp12);
    P.ImpF(linha, 31, i.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString().left(25), comp12);
    P.ImpF(linha, 36, i.FieldByName("CODIGO_CLASSIFICACAO")->AsString().left(4), comp12);
    P.ImpF(linha, 40, i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), comp12);
    P.ImpF(linha, 44, unidade.left(3), comp12);
    P.ImpF(linha, 45, Valor(i, kg ? "PESO_LIQUIDO" : "QUANTIDADE", "##,###.000", 12), comp12);
    P.ImpF(linha, 55, Valor(i, "VALOR_UNITARIO", M, 9), comp12);
    P.ImpF(linha, 65, Valor(i, "TOTAL_ITEM", M, 10), comp12);
    if (!suframa) P.ImpF(linha, 76, Valor(i, "ALIQUOTA_ICMS", "#0", 2), comp12);
  } else if (!i.FieldByName("OBSERVACAO_CORPO")->IsNull()) {
    P.ImpF(linha, 2, JuntaLinhas(i.FieldByName("OBSERVACAO_CORPO")->AsString()), comp17);
    // The discount is only shown; the running total in Corpo takes TOTAL_ITEM.
    if (i.FieldByName("DESCONTO_SUFRAMA")->AsFloat() != 0) P.ImpF(linha, 65, Valor(i, "DESCONTO_SUFRAMA", M, 10), comp12);
  } else if (tipo != 3 || Campo("ORDEM_CARREGAMENTO") == Campo("MENOR_ORDEM_CARREGAMENTO")) {
    // the seal only on the note of the load list's first loading; elsewhere a blank row
    P.ImpF(linha, 8, i.FieldByName("DESCRICAO")->AsString().left(40), comp12);
    if (i.FieldByName("TOTAL_ITEM")->AsFloat() > 0) P.ImpF(linha, 65, Valor(i, "TOTAL_ITEM", M, 10), comp12);
  }
}

// Finishes a sheet that is not the last: asterisks go in the boxes that Totais fills on the last
// one. It must run before Novapagina, while the old sheet is still the current page.
void TPradela::FechaFolha(int folha) {
  const auto a = [this](int l, int c, int n) { P.Imp(l, c, ReplicaCaractere('*', n)); };
  P.ImpF(37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32", comp12);
  for (int l : {47, 49})
    for (int c : {2, 20, 36, 50, 67}) a(l, c, 10);
  a(52, 2, 20), a(52, 53, 10), a(52, 63, 2), a(52, 67, 10);
  a(54, 2, 20), a(54, 44, 20), a(54, 63, 2), a(54, 67, 10);
  a(56, 2, 2);
  for (int c : {15, 33, 44, 57, 71}) a(56, c, 10);
  P.Imp(65, 13, "Folha " + FormatFloat("00", folha) + " / " + FormatFloat("00", folhas) + " - Continua...");
  Rodape();
}

// Runs on every sheet, so the note's full value stands at the foot even where the total boxes hold
// asterisks.
void TPradela::Rodape() {
  P.ImpF(69, 24, Campo("NOME_CLIENTE").left(60), comp17);
  P.Imp(69, 57, Valor(N, "VALOR_TOTAL", "#0.00", 10));
  P.ImpF(69, 71, Numero(), expandido);
}

void TPradela::Corpo() {
  TQuery &i = *F.Q_Item_Nota;
  i.Close();
  // The shared item query gets this layout's text for each note; the parameter below can only be
  // found once that text is in place.
  i.SQL()->SetText(F.Q_Item_Nota_Pradela->SQL()->Text());
  i.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  i.Open();
  const int linhas = i.RecordCount();
  // Rounds up: 25 rows give 35 / 11 = 3 sheets and 11 give 21 / 11 = 1. An empty body gives 0,
  // which the later tests for more than one sheet treat like a single sheet.
  folhas = (linhas + RowsPerSheet - 1) / RowsPerSheet;
  int restantes = folhas, folha = 0, naFolha = 0, transportada = 0;
  bool transporta = false;
  double total = 0;
  linha = 24;
  for (i.First(); !i.Eof(); i.Next()) {
    ++linha;
    if (transporta && total > 0) {
      P.ImpF(linha, 8, "DE TRANSPORTE" + ReplicaCaractere('.', 43), comp12);
      P.ImpF(linha, 65, CompletaEspacosEsquerda(FormatFloat(M, total), 10), comp12);
      transportada = 1;
      transporta = false;
      ++linha;
    }
    ++naFolha;
    Linha(i);
    total += i.FieldByName("TOTAL_ITEM")->AsFloat();
    // A note of up to 11 rows never breaks, and otherwise a sheet closes on its 11th row. With 25
    // rows the breaks come after rows 11 and 22, and the last three stay on the third sheet.
    if (naFolha < RowsPerSheet - transportada || linhas <= RowsPerSheet || naFolha <= 10) continue;
    transporta = true;
    ++linha;
    P.ImpF(linha, 8, "A TRANSPORTAR" + ReplicaCaractere('.', 43), comp12);
    // One column further right and one narrower than the amount brought over, so both end on
    // column 74.
    P.ImpF(linha, 66, CompletaEspacosEsquerda(FormatFloat("##,###,##0.00", total), 9), comp12);
    if (restantes == 0) continue;
    FechaFolha(++folha);
    P.Novapagina();
    Cabecalho(false);
    linha = 24;
    --restantes;
    naFolha = 0;
  }
}

// A sale to a public agency shows the ICMS it is spared; any other its reduced bases.
void TPradela::Icms() {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // Shared by both queries, which append their own AND lines to it, so it has to end in a line
  // break. KOVRA_VEN.PRODUTO PR must stay last in the FROM list, spelled exactly so: the second
  // query replaces that text to add TRIBUTACAO_SAIDA, and replace changes nothing when the text is
  // not found, which would leave the alias TS undefined.
  const QString itens =
      "   FROM KOVRA_VEN.ITEM_GRUPO_ICMS IG, KOVRA_MAT.ESTADO ES, KOVRA_VEN.ITEM_SAIDA_PRODUTO IP,\n"
      "        KOVRA_MAT.NOTA_SAIDA NS, KOVRA_VEN.PEDIDO PE, KOVRA_FIN.CLIENTE CL, KOVRA_VEN.PRODUTO PR\n"
      "  WHERE IP.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "    AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "    AND NS.SEQUENCIAL_NOTA_SAIDA = IP.SEQUENCIAL_NOTA_SAIDA\n"
      "    AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND ES.UF = CL.UF\n"
      "    AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "    AND IG.ID_GRUPO_ICMS = PR.ID_GRUPO_ICMS\n"
      "    AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "    AND IG.DESTINO = ES.CODIGO_REGIAO_UF\n";
  linha = 59;
  if (N.FieldByName("VENDA_ORGAO_PUBLICO")->AsFloat() != 0) {
    // Rounds item by item before adding up. A base of 1000 with a reduction of 10 and a rate of 18
    // gives (1000 - 100) * 0.18 = 162.00; a null reduction counts as 0 and gives 180.00.
    q.SQL()->SetText(" SELECT SUM(V.VALOR_ICMS) VALOR_ICMS\n   FROM (\n"
                     "          SELECT ROUND(((IP.BASE_CALCULO - ROUND((IP.BASE_CALCULO * (NVL(IG.REDUCAO,0)/100)),2))"
                     " * (IG.ALIQUOTA_ICMS / 100 )),2) VALOR_ICMS\n" +
                     itens + "             AND IG.ALIQUOTA_ICMS                > 0 \n        )V");
    q.ParamByName("sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q.Open();
    // A SUM without GROUP BY returns a row even when nothing matches, so the end test alone would
    // let an empty sum through.
    if (!q.Eof() && q.FieldByName("VALOR_ICMS")->AsFloat() > 0)
      P.ImpF(59, 2, "Valor do ICMS descontado R$ " + FormatFloat("#,###,##0.00", q.FieldByName("VALOR_ICMS")->AsFloat()),
             comp12);
  } else {
    // DISTINCT drops the repeats the joins bring in; ID_TRIBUTACAO_SAIDA is in the list so that
    // two tax rows with the same rate and base still both count in the sum for their rate.
    q.SQL()->SetText(" SELECT V.ALIQUOTA,\n        'Base C.Reduz.' || TO_CHAR(V.aliquota) || '%.R$' OBSERVACAO, \n"
                     "        SUM(V.BASE_CALCULO) BASE_CALCULO\n   FROM (\n"
                     "          SELECT DISTINCT TS.ALIQUOTA, TS.BASE_CALCULO, TS.ID_TRIBUTACAO_SAIDA\n" +
                     QString(itens).replace("KOVRA_VEN.PRODUTO PR\n", "KOVRA_VEN.PRODUTO PR, KOVRA_FIS.TRIBUTACAO_SAIDA TS\n") +
                     "             AND TS.ID_ITEM_SAIDA_PRODUTO = IP.ID_ITEM_SAIDA_PRODUTO\n"
                     "             AND RTRIM(TS.OBSERVACAO) IS NOT NULL \n"
                     "             AND TS.ALIQUOTA > 0 \n"
                     "             AND IG.REDUCAO   > 0 \n        )V GROUP BY ALIQUOTA ORDER BY ALIQUOTA");
    q.ParamByName("sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q.Open();
    // The first rate prints on columns 2 and 15, the second 25 further right, on 27 and 40.
    for (int desvio = 0; !q.Eof(); desvio = 25, q.Next()) {
      P.ImpF(59, 2 + desvio, q.FieldByName("observacao")->AsString(), comp17);
      P.ImpF(59, 15 + desvio, Valor(q, "base_calculo", M, 10), comp17);
    }
  }
  // The observations start below the ICMS line, whether or not that line was printed.
  linha = 60;
}

// Printed only where a base differs from the products' total.
void TPradela::AbreObservacoesMetodoC() {
  TQuery &o = *F.Q_Observacao;
  o.Close();
  o.SQL()->SetText(F.Q_Observacao_MetodoC->SQL()->Text());
  o.ParamByName("sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  o.Open();
  // With equal amounts nothing is printed and linha stays at 60, so the classifications move up
  // into the observations' place.
  if (N.FieldByName("TOTAL_PRODUTOS")->AsFloat() == N.FieldByName("BASE_ICMS")->AsFloat()) return;
  // Each observation is laid out in three pieces of 70 characters, from positions 1, 71 and 141,
  // which covers its first 210.
  for (; !o.Eof(); o.Next())
    ImprimeTextoQuebrado(P, {{1, 70, 2, comp17}, {71, 70, 2, comp17}, {141, 70, 2, comp17}},
                         o.FieldByName("OBSERVACAO")->AsString(), linha);
}

void TPradela::Totais() {
  F.Q_Parametros->Close();
  F.Q_Parametros->ParamByName("empresa")->SetValue(RetornaEmpresa());
  F.Q_Parametros->Open();
  F.Q_Item_Nota->Last();
  AbreFrete(F, N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  P.Imp(47, 3, Valor(N, "BASE_ICMS", M, 10));
  P.Imp(47, 20, Valor(N, "IMPOSTO_ICMS", M, 10));
  P.Imp(47, 70, Valor(N, "TOTAL_PRODUTOS", M, 10));
  P.Imp(49, 3, CompletaEspacosEsquerda(FreteImpresso(F, N), 10));
  P.Imp(49, 36, Valor(N, "DESPESAS_ACESSORIAS", M, 10));
  P.Imp(49, 50, Valor(N, "VALOR_TOTAL_IPI", M, 10));
  P.Imp(49, 70, Valor(N, "VALOR_TOTAL", M, 10));
  P.Imp(52, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA"));
  P.Imp(52, 50, Campo("TIPO_FRETE"));
  P.ImpF(52, 53, Campo("PLACA_VEICULO"), comp12);
  QString cgc = Campo("CGC_TRANSPORTADORA");
  const QString tipo = Campo("TIPO_PESSOA_TRANSP");
  // A lone dot is printed as it stands, and so is the number of a carrier whose type is neither J
  // nor F.
  if (cgc != "." && tipo == "J") cgc = FormataCNPJ(cgc);
  else if (cgc != "." && tipo == "F") cgc = FormataCPF(cgc);
  P.Imp(52, 65, cgc);
  P.Imp(54, 2, Campo("ENDERECO_TRANSPORTADORA"));
  P.Imp(54, 44, Campo("CIDADE_TRANSPORTADORA"));
  P.Imp(54, 63, Campo("UF_TRANSPORTADORA"));
  if (const QString ie = Campo("INSCRICAO_ESTADUAL_TRANSP"); !ie.isEmpty() && ie != "0") P.Imp(54, 66, ie);
  P.Imp(56, 6, Campo("QUANTIDADE_VOLUMES"));
  P.Imp(56, 19, Campo("ESPECIE_VOLUMES"));
  P.Imp(56, 33, Campo("MARCA"));
  if (Campo("TIPO_PESSOA") == "E") P.Imp(56, 56, Valor(N, "PESO_BRUTO", "###.00", 10));
  P.Imp(56, 70, Valor(N, "PESO_LIQUIDO", "###.00", 10));
  P.ImpF(57, 13, "Vendedor: " + Campo("NOME_FANTASIA_REPRESENTANTE").left(30) + Campo("FONE_REPRESENTANTE"), comp17);
  P.ImpF(58, 7, Campo("NUMERO_PEDIDO"), comp17);
  P.ImpF(58, 28, Campo("CODIGO_REPRESENTANTE"), comp17);
  P.Imp(58, 35, "Seq." + FormatFloat("000", N.FieldByName("ORDEM_CARREGAMENTO")->AsFloat()));
}

// Four to a line, the first eight.
void TPradela::Classificacoes() {
  TQuery q(&F);
  AbreClassificacoesNota(q, N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  if (folhas > 1) ++linha;
  // Columns are 2, 18, 34 and 50. The sixth has k = 5, so it goes on the second line at column 18.
  for (int k = 0; k < 8 && !q.Eof(); ++k, q.Next()) {
    if (k == 4) ++linha;
    P.ImpF(linha, 2 + 16 * (k % 4),
           q.FieldByName("CODIGO_CLASSIFICACAO")->AsString() + "-" + q.FieldByName("CLASSIFICACAO_FISCAL")->AsString(),
           comp17);
  }
}

// One job a note, in preview; the note is marked only once it was printed from there.
void TPradela::Nota() {
  PortaPorTipoFaturamento(F, N, "");
  // Read before the job starts, because Totais closes and reopens Q_Parametros inside it. A closed
  // or empty query means no seal line.
  const bool selo = F.Q_Parametros->Active() && !F.Q_Parametros->Eof() &&
                    F.Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1;
  ImprimeNotaVisualizada(F, N, [&] {
    // Comes first in the job, since the header and the footer both print this number through
    // Numero.
    F.numero_nota_inicial = N.FieldByName("NOTA_SAIDA")->AsFloat();
    Cabecalho(true);
    if (selo) P.Imp(19, 14, "ESTA NF ACOMPANHA SELO FISCAL N. " + Campo("SELO_FISCAL"));
    // A note issued on the last valid day still counts. When this holds, Linha leaves out the ICMS
    // rate of each product.
    suframa = N.FieldByName("VALIDA_SUFRAMA")->AsFloat() != 0 && !N.FieldByName("SUFRAMA")->IsNull() &&
              !(N.FieldByName("DATA_EMISSAO")->AsDateTime() > N.FieldByName("DATA_VALIDADE_SUFRAMA")->AsDateTime());
    Parcelas();
    Corpo();
    Icms();
    AbreObservacoesMetodoC();
    // the last sheet's line is in the form's own font; the continued sheets' is compressed
    if (folhas > 1) P.Imp(37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    Totais();
    // The last sheet has the same count as the others but without the word that announces another
    // one; a one-sheet note prints neither.
    if (folhas > 1) P.Imp(65, 13, "Folha " + FormatFloat("00", folhas) + " / " + FormatFloat("00", folhas));
    Classificacoes();
    Rodape();
  });
}

}  // namespace

// 72 lines at six to the inch make a 12 inch form, so the two settings change together. The
// selected notes are opened before the loop, and moving N is what takes pradela to the next one.
void impressao_nota_saida_pradela(TComponent **F) {
  TRDprint &P = *ContextoNotaFaturada(**F).RDprint;
  P.OpcoesPreview()->SetPreview(true);
  P.SetTamanhoQteLinhas(72);
  P.SetTamanhoQteColunas(83);
  P.SetTamanhoQteLPP(Seis);
  P.SetFonteTamanhoPadrao(S10cpp);
  P.SetUsaGerenciadorImpr(true);
  TQuery &N = *ContextoNotaFaturada(**F).Q_Imprime_Nota;
  AbreNotasSelecionadas(ContextoNotaFaturada(**F));
  TPradela pradela(ContextoNotaFaturada(**F));
  for (; !N.Eof(); N.Next()) pradela.Nota();
  N.Close();
}
