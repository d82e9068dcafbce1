// Pradela's form for stand-alone notes of goods and services, and the item printer of the
// goods-and-services forms: products in their area, services in theirs once the products'
// area of the sheet is full or the products are done, each area's total carried over sheets.
#include "U_Impressao_Nota_Avulsa_Pradela.h"

#include "U_KOVRA.h"
#include "U_Utils.h"

#include <SysUtils.h>

#include <algorithm>
#include <cmath>

namespace {

// Prints from two queries onto sheets with two fixed areas, and exports the pieces that another
// form of this kind needs with its own position table. TItens keeps both cursors, the row in each
// area and the running totals. Its Imprime steps through the products and calls ImprimeItens,
// which turns to the services once ten product rows are used or the products have ended and then
// lets Quebra change the sheet while anything is left. Nota prints the header first, then the
// items, and on the last sheet the additional texts and totals.
const char *const M = "###,###,##0.00";

QString Descricao(TDataSet &i) { return JuntaLinhas(RemoveCaracteresEspeciais(i.FieldByName("DESCRICAO")->AsString())); }

// Products and services share this list so that TItens can read the same field names from either
// query. TIPO is the constant 'I' here, which tells real items from rows a caller adds by UNION.
// The nature code gets a decimal only if it has one: 5102 uses '9999', 5102.1 uses '9999.9'
// because TRUNC(0.1 * 10) is 1.
QString ColunasItem(const char *Origem) {
  return QString(" SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,\n"
                 "        NS.PESO, (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,\n"
                 "        NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
                 "        NS.CODIGO_UNIDADE_MEDIDA, %1,\n"
                 "        TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,\n"
                 "        TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO, DECODE(TRUNC(MOD(NS.CODIGO_NATUREZA_OPERACAO, 1) * 10), 0,\n"
                 "                '9999', '9999.9')) CODIGO_NATUREZA_OPERACAO")
      .arg(Origem);
}

// The item printer of one note: the product rows, each service pass and sheet change.
class TItens {
public:
  TItens(TComponent *C, TRDprint &P, const TFormularioPradela &L, TDataSet &N, TQuery &p, TQuery &s)
      : C(C), P(P), L(L), N(N), p(p), s(s) {}
  TAreasPradela Imprime();

private:
  TComponent *C;
  TRDprint &P;
  const TFormularioPradela &L;
  TDataSet &N;
  TQuery &p, &s;
  // linhaP and linhaS are the current rows of the two areas, folhaP the product rows used on this
  // sheet. estimativa starts from the rows expected and falls by one per product record; abertos
  // starts from the number of services and falls by one per turn of the service loop.
  int linhaP = 0, linhaS = 0, folhaP = 0, estimativa = 0, abertos = 0;
  // These run through the whole note and are not reset at a sheet change, since the carry lines
  // show the sum so far.
  double totalP = 0, totalS = 0, retido = 0;
  // The part of the current service's description still to print; empty means the next turn starts
  // a service.
  QString pendente;

  void ImprimeItens();
  void Quebra();
};

void TItens::ImprimeItens() {
  // Services wait while products remain and fewer than ten product rows are used. Past this point
  // the pass ends the sheet through Quebra if anything is left, even for a note without services:
  // that is how a full product area leads to a new sheet.
  if (!p.Eof() && folhaP < 10) return;
  int passe = 0;
  while (!s.Eof() && passe <= 4) {
    // While products remain, the pass stops when abertos is down to one, which keeps a service
    // back until the products end.
    if (!p.Eof() && abertos == 1) break;
    ++passe;
    // The amount is added when the service starts, so a text split over two sheets counts once and
    // is in the carry line of the first.
    if (pendente.isEmpty()) {
      totalS += s.FieldByName("VALOR_TOTAL")->AsFloat();
      pendente = Descricao(s);
    }
    P.ImpF(linhaS, 8, pendente.left(27), comp12);
    pendente.remove(0, 27);
    // A text of 80 takes two rows in one turn (27 and 27) and a third for the last 26 in the next
    // turn, because a non-empty pendente keeps the cursor where it is.
    if (pendente.size() >= 2) {
      // the rest of the service waits for the next sheet
      if (passe == 5) break;
      ++linhaS;
      ++passe;
      P.ImpF(linhaS, 8, RemoveAcentos(pendente.left(27)), comp12);
      pendente.remove(0, 27);
    }
    const double irrf = s.FieldByName("IRRF")->AsFloat();
    if (pendente.isEmpty() && irrf > 0) {
      ++linhaS;
      // Added once per service, after its last piece. The line shows the sum so far: 1000 at 1.5
      // gives 15, and 2000 at 1.5 after it prints 45.
      retido += s.FieldByName("VALOR_TOTAL")->AsFloat() * irrf / 100;
      P.ImpF(linhaS, 8, "Imposto de Renda Retido na Fonte " + FormatFloat(M, retido), comp12);
    }
    if (pendente.isEmpty()) s.Next();
    ++linhaS;
    --abertos;
  }
  if (!(p.Eof() && s.Eof() && pendente.isEmpty())) Quebra();
}

void TItens::Quebra() {
  // The carry lines use the rows of the sheet being left, so they have to come before linhaP and
  // linhaS are set back.
  if (totalP > 0) P.Imp(linhaP, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalP));
  if (totalS > 0) P.Imp(linhaS, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalS));
  if (s.RecordCount() > 0) ImprimeBandaNotaAvulsa(P, L.asteriscosServicos, N, N);
  ImprimeBandaNotaAvulsa(P, L.asteriscos, N, N);
  ImprimeBandaNotaAvulsa(P, L.rodape, N, N);
  P.Novapagina();
  ImprimeBandaNotaAvulsa(P, L.cabecalho, N, N);
  // This time comes from the server. Titles are not repeated: they belong to
  // ImprimeCabecalhoPradela, which heads the first sheet.
  ImprimeCampoNota(P, L.hora, L.hora.linha, FormatDateTime("hh:nn:ss", RetornaDataHoraServidor()));
  linhaP = L.linhaProdutos;
  linhaS = L.linhaServicos;
  if (totalP > 0) {
    P.Imp(linhaP, 8, "DE TRANSPORTE ..... " + FormatFloat(M, totalP));
    // The carry line takes the first product row and counts as one of the ten, so nine are left.
    folhaP = 1;
    ++linhaP;
  }
  if (totalS > 0) {
    P.Imp(linhaS, 2, "DE TRANSPORTE ..... " + FormatFloat(M, totalS));
    ++linhaS;
  }
}

TAreasPradela TItens::Imprime() {
  for (p.First(); !p.Eof(); p.Next()) {
    const int n = int(p.FieldByName("DESCRICAO")->AsString().size());
    // 27 characters or fewer count 1; 60 give 1 + ceil(60 / 27) = 1 + 3 = 4; from 82 on the added
    // part stays at 4. Dividing by 27.0 keeps the fraction that ceil needs.
    estimativa += 1 + (n > 27 ? std::min(int(std::ceil(n / 27.0)), 4) : 0);
  }
  for (s.First(); !s.Eof(); s.Next()) {
    ++abertos;
    const int n = int(s.FieldByName("DESCRICAO")->AsString().size());
    if (n > 27) estimativa += int(std::ceil(n / 27.0));
  }
  p.First();
  s.First();
  linhaP = L.linhaProdutos;
  linhaS = L.linhaServicos;
  while (!p.Eof() || !s.Eof()) {
    // The last product waits behind more than twelve services only while the product area is
    // full: a service pass then moves on, and otherwise nothing would.
    const bool retido = estimativa == 1 && abertos > 12 && folhaP >= 10;
    // The local retido hides the member of that name, the sum of withheld tax.
    if (!p.Eof() && !retido) {
      totalP += p.FieldByName("VALOR_TOTAL")->AsFloat();
      // Rows added by a caller's UNION have no TIPO 'I': they print nothing, but linhaP still
      // moves, which leaves an empty row, and folhaP does not count it.
      if (p.FieldByName("TIPO")->AsString() == "I") {
        ImprimeBandaNotaAvulsa(P, L.produto, N, p, linhaP);
        if (!p.FieldByName("CODIGO_PRODUTO")->IsNull()) ImprimeBandaNotaAvulsa(P, {L.codigo}, N, p, linhaP);
        ++folhaP;
        const QString descricao = Descricao(p);
        ImprimeCampoNota(P, {0, L.colunaDescricao, "", "", 0, ajTexto, L.fonteDescricao}, linhaP, descricao.left(27));
        // The first row holds 27 characters and the further ones 32: 100 characters give 27, 32,
        // 32 and 9. Starts run 27, 59, 91, 123, 155 and 187, so there are six further rows at
        // most.
        for (int inicio = 27; inicio < 219 && inicio < descricao.size(); inicio += 32) {
          ++linhaP;
          ++folhaP;
          // Called before the piece prints: if the area is full, the sheet changes here and linhaP
          // already points into the new one. The product cursor has not moved yet, so this product
          // still counts as left.
          ImprimeItens();
          ImprimeCampoNota(P, {0, L.colunaDescricao, "", "", 0, ajTexto, L.fonteDescricao}, linhaP, descricao.mid(inicio, 32));
        }
      }
      p.Next();
      ++linhaP;
      --estimativa;
    }
    ImprimeItens();
  }
  return {linhaP, linhaS};
}

const TBanda Cabecalho = {TextoFixo(6, 52, "XX"), {6, 70, "@NUMERO", "", 0, ajTexto, expandido},
                          {11, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17}, {11, 28, "@CFOP", "", 0, ajTexto, comp20},
                          {14, 2, "NOME_CLIENTE", "", 94, ajCorta, comp17}, {14, 53, "@CNPJ"}, {14, 73, "DATA_EMISSAO"},
                          {16, 2, "ENDERECO_CLIENTE", "", 77, ajCorta, comp17}, {16, 49, "BAIRRO_CLIENTE", "", 23, ajCorta, comp17},
                          {16, 62, "CEP_CLIENTE"}, {16, 73, "DATA_SAIDA"}, {18, 2, "CIDADE_CLIENTE"},
                          {18, 38, "FONE_CLIENTE", "", 0, ajTexto, comp17}, {18, 49, "UF_CLIENTE"}, {18, 53, "@IE"}};

// Ten product rows fill 25 to 34, the body text takes 36 and 37 and the services begin at 39.
// Titles go three to a row: the fourth has index 3 and goes to column 8 on row 21 + 3 / 3 = 22.
// The service asterisks sit where Nota prints the ISS and the service total, rows 42 and 44 at
// column 70.
const TFormularioPradela Pradela = {
    .linhaProdutos = 25, .linhaServicos = 39,
    .cabecalho = Cabecalho,
    .hora = {18, 74, ""},
    .linhaTitulos = 21, .titulos = {{8, 19}, {34, 45}, {60, 71}},
    .codigo = {0, 2, "CODIGO_PRODUTO", "#####", 5, ajDireita, comp12},
    .produto = {{0, 31, "CODIGO_NATUREZA_OPERACAO", "", 25, ajCorta, comp12},
                {0, 36, "CODIGO_CLASSIFICACAO", "", 4, ajCorta, comp12}, {0, 40, "CODIGO_SITUACAO_TRIBUTARIA", "", 0, ajTexto, comp12},
                {0, 44, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta, comp12}, {0, 46, "QUANTIDADE", "00#.###", 7, ajDireita, comp12},
                {0, 55, "VALOR_UNITARIO", M, 9, ajDireita, comp12}, {0, 65, "VALOR_TOTAL", M, 10, ajDireita, comp12},
                {0, 76, "ICMS", "#0", 0, ajTexto, comp12}},
    .colunaDescricao = 8, .fonteDescricao = comp12,
    .asteriscos = {TextoFixo(47, 2, "**********"), TextoFixo(47, 20, "**********"), TextoFixo(47, 36, "**********"),
                   TextoFixo(47, 50, "**********"), TextoFixo(47, 67, "**********"), TextoFixo(49, 2, "**********"),
                   TextoFixo(49, 20, "**********"), TextoFixo(49, 36, "**********"), TextoFixo(49, 50, "**********"),
                   TextoFixo(49, 67, "**********"), TextoFixo(52, 2, "********************"),
                   TextoFixo(52, 53, "**********"), TextoFixo(52, 63, "**"), TextoFixo(52, 67, "**********"),
                   TextoFixo(54, 2, "********************"), TextoFixo(54, 44, "********************"),
                   TextoFixo(54, 63, "**"), TextoFixo(54, 67, "**********"), TextoFixo(56, 2, "**"),
                   TextoFixo(56, 15, "**********"), TextoFixo(56, 33, "**********"), TextoFixo(56, 44, "**********"),
                   TextoFixo(56, 57, "**********"), TextoFixo(56, 71, "**********")},
    .asteriscosServicos = {TextoFixo(42, 70, "******"), TextoFixo(44, 70, "******")},
    .rodape = {{69, 71, "@NUMERO", "", 0, ajTexto, expandido}},
};

// Additional data, reduced bases and ICMS observations from row 59 down, whatever they meet.
void Adicionais(TComponent *C, TRDprint &P, TDataSet &N) {
  // One row counter for all the texts: a text that does not print takes no row, and the next moves
  // up.
  int l = 59;
  const QVariant nota = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  // The note's own text prints if VENDA_ORGAO_PUBLICO is set, or else if there is neither a
  // reduced base nor an item linked to a product.
  bool adicionais = false;
  if (N.FieldByName("VENDA_ORGAO_PUBLICO")->AsFloat() != 0) {
    // Adds three parts under the name VALOR_ICMS: ICMS, IPI (with RECUPERA_IPI at 1) and ISS. Each
    // item is brought to cents by rounding before the division by 100: 1000 with a reduction of
    // 10, discounts of 5 and ICMS 18 gives (1000 - 100 - 50) * 18 = 15300, then 153.00. D sums the
    // note's discounts and yields 0 when there are none.
    std::unique_ptr<TQuery> q(ConsultaNotaAvulsa(
        nullptr,
        "SELECT SUM(V.VALOR) VALOR_ICMS FROM (\n"
        " SELECT ROUND((I.VALOR_TOTAL - I.VALOR_TOTAL * NVL(ST.REDUCAO_BASE_ICMS, 0) / 100 - I.VALOR_TOTAL * D.PERCENTUAL / 100)\n"
        "              * I.ICMS) / 100 VALOR\n"
        "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO I, KOVRA_FIS.SITUACAO_TRIBUTARIA ST,\n"
        "        (SELECT NVL(SUM(PERCENTUAL), 0) PERCENTUAL FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO\n"
        "          WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D\n"
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        "    AND ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
        " UNION ALL\n"
        " SELECT ROUND((I.VALOR_TOTAL - I.VALOR_TOTAL * D.PERCENTUAL / 100) * I.IPI) / 100\n"
        "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO I, KOVRA_FIS.SITUACAO_TRIBUTARIA ST, KOVRA.CONFIG_KOVRA C,\n"
        "        (SELECT NVL(SUM(PERCENTUAL), 0) PERCENTUAL FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO\n"
        "          WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D\n"
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        "    AND ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
        "    AND C.RECUPERA_IPI = 1 AND I.VALOR_TOTAL > 0\n"
        " UNION ALL\n"
        " SELECT ROUND((I.VALOR_TOTAL - I.VALOR_TOTAL * NVL(ST.REDUCAO_BASE_ICMS, 0) / 100 - I.VALOR_TOTAL * D.PERCENTUAL / 100)\n"
        "              * I.ISS) / 100\n"
        "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO I, KOVRA_FIS.SITUACAO_TRIBUTARIA ST,\n"
        "        (SELECT NVL(SUM(PERCENTUAL), 0) PERCENTUAL FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO\n"
        "          WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D\n"
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        "    AND ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
        "    AND I.ISS > 0) V",
        "sequencial_nota_saida", nota));
    if (const double icms = q->FieldByName("VALOR_ICMS")->AsFloat(); icms > 0)
      P.ImpF(l++, 2, "Valor do ICMS descontado R$ " + FormatFloat("#,###,##0.00", icms), comp12);
    adicionais = true;
  } else {
    // DISTINCT inside the sum drops the copies that the join to the items makes: a base of 1000 at
    // 7 matched by three items counts once, not as 3000.
    std::unique_ptr<TQuery> r(ConsultaNotaAvulsa(
        nullptr,
        "SELECT T.ALIQUOTA, 'Base Calc.Reduzida' || T.ALIQUOTA || '%.R$' OBSERVACAO, SUM(T.BASE_CALCULO) BASE_CALCULO\n"
        "  FROM (SELECT DISTINCT TS.ALIQUOTA, TS.BASE_CALCULO\n"
        "          FROM KOVRA_FIS.TRIBUTACAO_SAIDA TS, KOVRA_MAT.ITEM_NOTA_SERVICO I, KOVRA_VEN.ITEM_GRUPO_ICMS IG,\n"
        "               KOVRA_VEN.GRUPO_ICMS G, KOVRA_MAT.ESTADO E, KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.CLIENTE CL,\n"
        "               KOVRA_VEN.PRODUTO P\n"
        "         WHERE TS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
        "           AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
        "           AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
        "           AND CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "           AND E.UF = CL.UF\n"
        "           AND P.CODIGO_PRODUTO = TO_CHAR(I.CODIGO_PRODUTO)\n"
        "           AND P.SEQUENCIAL_GRUPO_ICMS = G.ID_GRUPO_ICMS\n"
        "           AND G.ID_GRUPO_ICMS = IG.ID_GRUPO_ICMS\n"
        "           AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "           AND IG.DESTINO = E.CODIGO_REGIAO_UF\n"
        "           AND IG.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
        "           AND I.REDUCAO_BASE_ICMS > 0 AND IG.REDUCAO > 0 AND TS.ALIQUOTA > 0) T\n"
        " GROUP BY T.ALIQUOTA",
        "sequencial_nota", nota));
    for (; !r->Eof(); r->Next(), ++l) {
      P.ImpF(l, 2, r->FieldByName("OBSERVACAO")->AsString(), comp17);
      P.ImpF(l, 29, CompletaEspacosEsquerda(FormatFloat(M, r->FieldByName("BASE_CALCULO")->AsFloat()), 10), comp17);
    }
    if (r->RecordCount() == 0) {
      std::unique_ptr<TQuery> c(ConsultaNotaAvulsa(nullptr,
                                                   "SELECT DISTINCT N.SEQUENCIAL_NOTA_SAIDA\n"
                                                   "  FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_MAT.ITEM_NOTA_SERVICO I, KOVRA_VEN.PRODUTO P\n"
                                                   " WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
                                                   "   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                                                   "   AND P.CODIGO_PRODUTO = TO_CHAR(I.CODIGO_PRODUTO)",
                                                   "sequencial_nota", nota));
      adicionais = c->Eof();
    }
  }
  if (adicionais && !N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
    const QString texto = JuntaLinhas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString());
    // 150 characters pass for k = 0, 1 and 2 (above 0, 70 and 140) and take three rows; four rows
    // are the limit.
    for (int k = 0; k < 4 && texto.size() > 70 * k; ++k) P.ImpF(l++, 2, PecaTexto(texto, 70, k), comp17);
  }
  for (const QString &o : ObservacoesGrupoNotaAvulsa(C, N)) {
    const QString texto = JuntaLinhas(o);
    for (int k = 0; k < 4; ++k)
      if (const QString peca = PecaTexto(texto, 70, k); !peca.isEmpty()) P.ImpF(l++, 2, peca, comp17);
  }
}

// Row 69 holds the stub. Its number is in this band because Quebra prints rodape on the sheets it
// leaves and Nota does not print it for the last.
const TBanda Totais = {{47, 3, "BASE_ICMS", M, 10, ajDireita}, {47, 20, "IMPOSTO_ICMS", M, 10, ajDireita},
                       {49, 3, "FRETE", M, 10, ajDireita}, {49, 36, "DESPESAS_ACESSORIAS", M, 10, ajDireita},
                       {49, 50, "VALOR_TOTAL_IPI", M, 10, ajDireita}, {49, 70, "VALOR_TOTAL", M, 10, ajDireita},
                       {52, 2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {52, 50, "TIPO_FRETE"},
                       {52, 53, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {54, 2, "ENDERECO_TRANSPORTADORA"},
                       {54, 44, "CIDADE_TRANSPORTADORA"}, {54, 62, "UF_TRANSPORTADORA"}, {54, 66, "INSCRICAO_ESTADUAL_TRANSP"},
                       {56, 6, "QUANTIDADE_VOLUMES"}, {56, 19, "ESPECIE_VOLUMES"}, {56, 33, "MARCA"},
                       {56, 56, "PESO_BRUTO", "###.00", 10, ajDireita}, {56, 70, "PESO_LIQUIDO", "###.00", 10, ajDireita},
                       {69, 24, "NOME_CLIENTE", "", 60, ajCorta, comp17}, {69, 57, "VALOR_TOTAL", "#0.00", 10, ajDireita},
                       {69, 71, "@NUMERO", "", 0, ajTexto, expandido}};

void Nota(TComponent *C, TRDprint &P, TQuery &N) {
  // With the preview on, the print button is off and the note is not marked at the end; the two
  // conditions belong together.
  P.OpcoesPreview()->SetBotaoImprimir(P.OpcoesPreview()->Preview() ? Inativo : Ativo);
  const QVariant nota = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  std::unique_ptr<TQuery> p(
      ConsultaNotaAvulsa(C, SqlProdutosPradela() + "  ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO", "SEQ_NOTA", nota));
  std::unique_ptr<TQuery> s(ConsultaNotaAvulsa(C, SqlServicosPradela(), "SEQ_NOTA", nota));
  ImprimeCabecalhoPradela(P, Pradela, N);
  ImprimeItensPradela(C, P, Pradela, N, *p, *s);
  Adicionais(C, P, N);
  const QString corpo = JuntaLinhas(N.FieldByName("OBSERVACOES_CORPO")->AsString());
  P.ImpF(36, 2, corpo.mid(0, 95), comp12);
  P.ImpF(37, 2, corpo.mid(95, 95), comp12);
  if (s->RecordCount() > 0) {
    P.Imp(44, 70, CompletaEspacosEsquerda(FormatFloat(M, TotalNotaPradela(N, "S")), 10));
    P.Imp(42, 70, CompletaEspacosEsquerda(FormatFloat(M, IssNotaPradela(N)), 10));
  }
  P.Imp(47, 70, CompletaEspacosEsquerda(FormatFloat(M, TotalNotaPradela(N, "P")), 10));
  ImprimeBandaNotaAvulsa(P, Totais, N, N);
  if (!N.FieldByName("CGC_TRANSPORTADORA")->AsString().isEmpty()) P.Imp(52, 65, DocumentoTransportadoraNotaAvulsa(N, false));
  if (!P.OpcoesPreview()->Preview()) MarcaNotaAvulsa(C, N);
}

}  // namespace

// Ends without ORDER BY so that a caller can append one or a UNION, as the two Nota functions do.
// Colunas goes into the select list and must begin with a comma. The outer joins keep items
// without a product or classification.
QString SqlProdutosPradela(const QString &Colunas) {
  return ColunasItem("CF.CODIGO_CLASSIFICACAO") + Colunas +
         "\n   FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS, KOVRA_VEN.PRODUTO P, KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
         "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
         "    AND P.CODIGO_PRODUTO (+) = TO_CHAR(NS.CODIGO_PRODUTO)\n"
         "    AND CF.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL\n"
         "    AND NS.TIPO = 'P'\n";
}

// A constant '0' fills CODIGO_CLASSIFICACAO, since services are not joined to products here and
// the shared list needs the field.
QString SqlServicosPradela() {
  return ColunasItem("'0' CODIGO_CLASSIFICACAO") +
         "\n   FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS\n"
         "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
         "    AND NS.TIPO = 'S'\n"
         "  ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO";
}

double TotalNotaPradela(TDataSet &Nota, const char *Tipo) {
  std::unique_ptr<TQuery> q(ConsultaNotaAvulsa(nullptr,
                                               QString("SELECT SUM(I.valor_total) valor_total FROM KOVRA_MAT.ITEM_NOTA_SERVICO I\n"
                                                       " WHERE I.SEQUENCIAL_NOTA_SAIDA = :Sequencial AND I.tipo = '%1'")
                                                   .arg(Tipo),
                                               "Sequencial", Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  return q->FieldByName("valor_total")->AsFloat();
}

// Takes the ISS from the recorded taxation, tax code 11, not from the items' rates as Plenzo's
// query does.
double IssNotaPradela(TDataSet &Nota) {
  std::unique_ptr<TQuery> q(ConsultaNotaAvulsa(nullptr,
                                               "SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS FROM KOVRA_FIS.TRIBUTACAO_SAIDA\n"
                                               " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND CODIGO_TIPO_IMPOSTO = 11",
                                               "SEQUENCIAL_NOTA_SAIDA", Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  return q->FieldByName("Valor_ISS")->AsFloat();
}

void ImprimeCabecalhoPradela(TRDprint &P, const TFormularioPradela &L, TDataSet &N) {
  ImprimeBandaNotaAvulsa(P, L.cabecalho, N, N);
  std::unique_ptr<TQuery> t = TitulosNotaAvulsa(N);
  for (int k = 0; !t->Eof(); t->Next(), ++k) {
    // The table needs at least one pair, or the remainder divides by zero.
    const auto &[data, valor] = L.titulos[size_t(k) % L.titulos.size()];
    const int linha = L.linhaTitulos + k / int(L.titulos.size());
    P.Imp(linha, data, t->FieldByName("DATA_VENCIMENTO")->AsString());
    P.Imp(linha, valor, AlinhaDireita(FormatFloat(M, t->FieldByName("VALOR")->AsFloat()), 10));
  }
}

// Both queries are at their end on return; a caller that reads them again must call First.
TAreasPradela ImprimeItensPradela(TComponent *Chamador, TRDprint &P, const TFormularioPradela &L, TDataSet &Nota,
                                  TQuery &Produtos, TQuery &Servicos) {
  return TItens(Chamador, P, L, Nota, Produtos, Servicos).Imprime();
}

void impressao_nota_avulsa_pradela(TComponent *Chamador, TRDprint *RDprint) {
  TRDprint &P = *RDprint;
  PaginaNotaAvulsa(P, 72, 83, Seis);
  P.SetFonteTamanhoPadrao(S10cpp);
  P.SetUsaGerenciadorImpr(true);
  P.OpcoesPreview()->SetPreview(true);
  // Adicionais reads VENDA_ORGAO_PUBLICO, which reaches the note through this extra column.
  ExecutaNotasAvulsas(Chamador, P, true, [&](TQuery &N) { Nota(Chamador, P, N); },
                      SqlNotasAvulsas(", CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO"));
}
