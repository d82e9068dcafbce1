// Solvenda's form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Solvenda.h"

#include "U_Impressao_Nota_Avulsa.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <SysUtils.h>

#include <algorithm>
#include <memory>

namespace {

// Prints each selected note on a 66 by 140 sheet, with its own queries for notes, items and
// titles. For one note, the items are first counted and rewound, then the header and titles go
// out, then the products and the tax-group observations under a page-break helper that carries the
// total over, and at last the body text and the totals. The helper calls back into this code to
// void the sheet being left and to head the new one. The note is marked as printed as the last
// step, after its whole content has been sent.
const char *const M = "###,###,##0.00";

// The notes come from the numbers stored in CLAUSULA_IN under key 0, which must be filled before
// this runs. The carrier and the customer type are outer joined, so a note without them still
// prints, while one without a customer or an order category drops out. For customers with state EX
// the document, postal code, state and registration come back empty. A freight type of C becomes 1
// and any other value, null included, becomes 2.
const char *const SqlNotas =
    "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.CODIGO_EMPRESA,\n"
    "       NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,\n"
    "       NOTA_SAIDA.FRETE, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,\n"
    "       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,\n"
    "       NOTA_SAIDA.PLACA_VEICULO, CLIENTE.TIPO_PESSOA, NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.OBSERVACOES,\n"
    "       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.MARCA,\n"
    "       KOVRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
    "       KOVRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
    "       KOVRA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n"
    "       KOVRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
    "       KOVRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
    "       KOVRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,\n"
    "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) CGC_CLIENTE,\n"
    "       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,\n"
    "       CLIENTE.CIDADE CIDADE_CLIENTE, DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE,\n"
    "       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,\n"
    "       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.SUFRAMA,\n"
    "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA, TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.CEP CEP_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA\n"
    "  FROM KOVRA_MAT.NOTA_SAIDA, KOVRA_FIN.CLIENTE, KOVRA_VEN.CATEGORIA_PEDIDO, KOVRA_VEN.TRANSPORTADORA,\n"
    "       KOVRA_FIN.TIPO_CLIENTE\n"
    " WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
    "   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
    "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)";

// Fourteen item lines fit on a sheet; the two texts label the running total at the foot of one
// sheet and at the top of the next.
const TTransporteA Transporte = {14, 20, 28, "A TRANSPORTAR....    ", 10, "DE TRANSPORTE .....  ", true};

// Fills the boxes of rows 42 to 51 on a sheet that is not the last, where no totals are known yet.
// The rows match the closing band, but the columns are set separately, so a box moved in one has
// to be checked in the other.
const TBanda Asteriscos = {
    TextoFixo(42, 14, "******"), TextoFixo(42, 40, "******"), TextoFixo(42, 63, "******"), TextoFixo(42, 93, "******"),
    TextoFixo(42, 123, "******"), TextoFixo(44, 14, "******"), TextoFixo(44, 40, "******"), TextoFixo(44, 63, "******"),
    TextoFixo(44, 93, "******"), TextoFixo(44, 123, "******"), TextoFixo(47, 6, "****************"),
    TextoFixo(47, 82, "***"), TextoFixo(47, 87, "********"), TextoFixo(47, 102, "***"), TextoFixo(47, 114, "********"),
    TextoFixo(49, 6, "****************"), TextoFixo(49, 65, "****************"), TextoFixo(49, 102, "***"),
    TextoFixo(49, 114, "*********"), TextoFixo(51, 6, "***"), TextoFixo(51, 28, "*****"), TextoFixo(51, 103, "*******"),
    TextoFixo(51, 127, "*******")};

// Printed once, after the last item, so the amounts appear on the final sheet alone. Where a width
// follows the mask, the value is aligned inside that width and the column is the left edge of the
// box.
const TBanda Fechamento = {
    {42, 10, "BASE_ICMS", M, 15, ajDireita}, {42, 35, "IMPOSTO_ICMS", M, 15, ajDireita}, TextoFixo(42, 72, "0,00"),
    TextoFixo(42, 99, "0,00"), {42, 114, "TOTAL_PRODUTOS", M, 21, ajDireita}, {44, 10, "FRETE", M, 15, ajDireita},
    TextoFixo(44, 72, "0,00"), {44, 91, "VALOR_IPI", M, 12, ajDireita}, {44, 114, "VALOR_TOTAL", M, 21, ajDireita},
    {47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {47, 81, "TIPO_FRETE"}, {47, 85, "PLACA_VEICULO"},
    {47, 107, "CGC_TRANSPORTADORA"}, {49, 2, "ENDERECO_TRANSPORTADORA"}, {49, 64, "CIDADE_TRANSPORTADORA"},
    {49, 101, "UF_TRANSPORTADORA"}, {49, 107, "INSCRICAO_ESTADUAL_TRANSP"}, {51, 4, "QUANTIDADE_VOLUMES"},
    {51, 21, "ESPECIE_VOLUMES"}, {51, 103, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
    {51, 126, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}};

// Row 0 stands for the current item row, passed in at each call. The description and the tax rate
// are missing here because Nota prints them itself: one may need several rows, the other changes
// its mask when it is null.
const TBanda Produto = {{0, 1, "CODIGO_PRODUTO", "", 8, ajDireita}, {0, 62, "CODIGO_CLASSIFICACAO"},
                        {0, 67, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 74, "CODIGO_UNIDADE_MEDIDA"},
                        {0, 84, "QUANTIDADE", ",0.00", 6, ajDireita}, {0, 95, "VALOR_UNITARIO", "#,##0.00####", 12, ajDireita},
                        {0, 115, "VALOR_TOTAL_PRODUTO", M, 14, ajDireita}};

// Its decimal text, or its last six digits.
QString Numero(TDataSet &N) { return QString::number(qint64(N.FieldByName("NOTA_SAIDA")->AsFloat())).right(6); }

// Natureza is the number of characters of the nature description that may print: 25 on the first
// sheet, 30 on the following ones.
void Cabecalho(TRDprint &P, TDataSet &N, int Natureza) {
  P.Imp(2, 90, "X");
  P.Imp(3, 124, Numero(N));
  P.Imp(7, 2, N.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString().left(Natureza));
  ImprimeBandaNotaAvulsa(P,
                         {{7, 47, "CODIGO_NATUREZA_OPERACAO"}, {10, 2, "RAZAO_SOCIAL_CLIENTE"}, {10, 90, "@DOCUMENTO"},
                          {10, 125, "DATA_EMISSAO"}, {12, 2, "ENDERECO_CLIENTE"}, {12, 65, "BAIRRO_CLIENTE"},
                          {12, 104, "CEP_CLIENTE"}, {12, 125, "DATA_SAIDA", "", 10, ajCorta}, {14, 2, "CIDADE_CLIENTE"},
                          {14, 84, "UF_CLIENTE"}, {14, 90, "INSCRICAO_ESTADUAL_CLIENTE"}},
                         N, N);
  // Read at each call, so the sheets of one long note may show slightly different times.
  P.Imp(14, 126, FormatDateTime("hh:nn:ss", Now()));
}

// Two titles a row from row 17, by due date, all of them.
void Parcelas(TRDprint &P, TDataSet &N) {
  std::unique_ptr<TQuery> t(new TQuery);
  t->SetDatabaseName("Data_Base");
  // The configuration decides the due date shown: O takes the original date, anything else the
  // current one. CONFIG_KOVRA is joined without a condition, which relies on it holding a single
  // row; a second row would repeat every title. The title number settles the order of titles due
  // on the same day.
  t->SQL()->SetText("SELECT V.* FROM (\n"
                    " SELECT T.NUMERO_TITULO, T.VALOR VALOR_PARCELA,\n"
                    "        DECODE(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) VENCIMENTO,\n"
                    "        COUNT(*) OVER () TOTAL_TITULOS\n"
                    "   FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R, KOVRA_FIN.TITULO_RECEBER T, KOVRA_MAT.NOTA_SAIDA N,\n"
                    "        KOVRA.CONFIG_KOVRA C\n"
                    "  WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                    "    AND N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
                    "    AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                    " ) V\n"
                    " ORDER BY V.VENCIMENTO, V.NUMERO_TITULO");
  t->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  t->Open();
  int linha = 17, k = 0;
  for (; !t->Eof(); t->Next()) {
    // k is the place in the row, 1 or 2. The third title raises it to 3, so it goes back to 1 and
    // the row moves from 17 to 18; the fourth then takes the right half of row 18.
    if (++k > 2) {
      k = 1;
      ++linha;
    }
    P.Imp(linha, k == 1 ? 2 : 70, t->FieldByName("NUMERO_TITULO")->AsString());
    P.Imp(linha, k == 1 ? 24 : 89, t->FieldByName("VENCIMENTO")->AsString());
    P.Imp(linha, k == 1 ? 44 : 108, AlinhaDireita(FormatFloat(M, t->FieldByName("VALOR_PARCELA")->AsFloat()), 21));
  }
}

void Nota(TComponent *C, TRDprint &P, TQuery &N) {
  const QVariant sequencial = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  // The products by code, then the tax-group observations that apply to them.
  std::unique_ptr<TQuery> i(ConsultaNotaAvulsa(
      C,
      " SELECT I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, I.CODIGO_SITUACAO_TRIBUTARIA,\n"
      "        I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS,\n"
      "        I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI, I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, C.CODIGO_CLASSIFICACAO,\n"
      "        I.CODIGO_PRODUTO\n"
      "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO I, KOVRA_VEN.PRODUTO P, KOVRA_FIS.CLASSIFICACAO_FISCAL C\n"
      "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
      "    AND P.CODIGO_PRODUTO (+) = TO_CHAR(I.CODIGO_PRODUTO)\n"
      "    AND C.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL\n"
      "  ORDER BY I.CODIGO_PRODUTO, I.SEQUENCIAL_ITEM_NOTA_SERVICO",
      "sequencial_nota", sequencial));
  const QStringList observacoes = ObservacoesGrupoNotaAvulsa(C, N);
  // Reads the row the item cursor stands on at the time of the call. Counting and printing share
  // it, so both measure the same cleaned text.
  const auto descricao = [&] { return JuntaLinhas(RemoveCaracteresEspeciais(i->FieldByName("NOME_PRODUTO")->AsString())); };
  // linhas counts one per product plus the observation rows; todas also counts the extra
  // description rows and the blank row before each observation. The page-break helper needs both
  // before the first item prints.
  int linhas = 0, todas = 0;
  for (; !i->Eof(); i->Next()) {
    ++linhas;
    // Rows of 50 characters, four at most. A text of 50 gives 49 / 50 = 0 extra rows, one of 120
    // gives 119 / 50 = 2 and so three rows in all, and one of 250 is held to three extra rows, as
    // in the printing loop. The max keeps an empty text at zero.
    todas += 1 + std::min(3, int(std::max<qsizetype>(0, descricao().size() - 1) / 50));
  }
  for (const QString &o : observacoes) {
    // An observation of 70 characters prints as 55 and 15, two rows, and takes three with the
    // blank one before it.
    linhas += o.size() > 55 ? 2 : 1;
    todas += o.size() > 55 ? 3 : 2;
  }
  // The counting loop left the cursor at the end; without this no product would print.
  i->First();
  Cabecalho(P, N, 25);
  Parcelas(P, N);
  // The first callback closes the sheet being left with asterisks and the note number, the second
  // heads the new sheet. Both refer to local variables of this call, so the helper must not
  // outlive it.
  TQuebraPaginaA q(
      P, Transporte, linhas, todas, 21,
      [&] {
        ImprimeBandaNotaAvulsa(P, Asteriscos, N, N);
        P.Imp(63, 124, Numero(N));
      },
      [&] { Cabecalho(P, N, 30); });
  for (; !i->Eof(); i->Next()) {
    ++q.folha;
    ImprimeBandaNotaAvulsa(P, Produto, N, *i, q.linha);
    const TField *aliquota = i->FieldByName("ALIQUOTA_ICMS");
    // With no rate stored, the mask has no compulsory digit and just the percent sign shows; a
    // stored zero prints as 0%, so the two cases stay apart on paper.
    P.Imp(q.linha, 132, AlinhaDireita(FormatFloat(aliquota->IsNull() ? "##%" : "0%", aliquota->AsFloat()), 5));
    // Added before the description is continued, so that if the sheet changes in the middle of the
    // text the carried total already includes this item.
    q.total += i->FieldByName("VALOR_TOTAL_PRODUTO")->AsFloat();
    const QString texto = descricao();
    P.Imp(q.linha, 10, texto.left(50));
    // Characters 51 to 200 go on up to three more rows. The break check comes before each piece is
    // printed, and the row is read again after it, so a piece that no longer fits starts on the
    // new sheet.
    for (int k = 1; k < 4 && texto.size() > 50 * k; ++k) {
      ++q.linha;
      ++q.folha;
      q.totalLinhas += 1;
      q.VerificaQuebraPagina();
      P.Imp(q.linha, 10, PecaTexto(texto, 50, k));
    }
    ++q.linha;
    q.VerificaQuebraPagina();
  }
  // An observation row leaves the row a product would take empty.
  for (const QString &o : observacoes) {
    ++q.folha;
    ++q.linha;
    // The second part takes up to 100 characters, so an observation is cut after 155. The
    // compressed font leaves room for the longer row.
    for (const QString &parte : {o.left(55), o.mid(55, 100)}) {
      if (parte.isEmpty()) continue;
      ++q.folha;
      q.VerificaQuebraPagina();
      P.ImpF(q.linha, 7, parte, comp17);
      ++q.linha;
    }
    q.VerificaQuebraPagina();
  }
  // The body text has a fixed place: fourteen item lines from row 21 end at row 34, so row 36 is
  // free however many items the last sheet has. The four pieces cover characters 1 to 360.
  int linha = 36;
  ImprimeTextoQuebrado(P, {{1, 90, 7}, {91, 90, 7}, {181, 90, 7}, {271, 90, 7}}, N.FieldByName("OBSERVACOES_CORPO")->AsString(),
                       linha);
  ImprimeBandaNotaAvulsa(P, Fechamento, N, N);
  // Earlier sheets got their number from the break callback; the last one has no break after it
  // and gets it here.
  P.Imp(63, 124, Numero(N));
  // Every note, printed before or not; no COMMIT of its own: the run commits once the job printed.
  std::unique_ptr<TQuery> marca(new TQuery);
  marca->SetDatabaseName("Data_Base");
  const QVariant controla = RetornaConfiguracao("controla_formulario");
  // The null test must come first: a missing setting would convert to 0 and be taken for a
  // configured 0. As written, a missing setting also sets the series.
  marca->SQL()->SetText(!controla.isNull() && controla.toDouble() == 0
                            ? "UPDATE KOVRA_MAT.NOTA_SAIDA \n   SET SITUACAO = 'I' \n WHERE SEQUENCIAL_NOTA_SAIDA = :1 "
                            : "UPDATE KOVRA_MAT.NOTA_SAIDA \n   SET SITUACAO = 'I' ,\n       SERIE = 'U' \n"
                              " WHERE SEQUENCIAL_NOTA_SAIDA = :1 ");
  marca->ParamByName("1")->SetValue(sequencial);
  marca->ExecSQL();
}

}  // namespace

void impressao_nota_avulsa_solvenda(TComponent *Chamador, TRDprint *RDprint) {
  TRDprint &P = *RDprint;
  P.SetTamanhoQteLinhas(66);
  P.SetTamanhoQteColunas(140);
  P.SetTamanhoQteLPP(Seis);
  P.SetFonteTamanhoPadrao(S17cpp);
  // The query above replaces the shared one for the run, and the callback prints one note at a
  // time.
  ExecutaNotasAvulsas(Chamador, P, false, [&](TQuery &N) { Nota(Chamador, P, N); }, SqlNotas);
}
