// Roscalia's two note forms: one mechanism, the item columns and the tax-number rule of each
// form as a table.
//
// The run is one transaction: each note not yet printed is numbered under the lock of the
// sequence table and marked before its sheets are laid out, and the whole run commits only
// once the printer took the job; a preview, a failure or a printer error leave every note,
// order and sequence as they were.
#include "U_ImpressaoNotaSaidaRoscalia.h"

#include "U_Datamodule_Library.h"
#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <QRegularExpression>
#include <SysUtils.h>

namespace {

// The zeros in the mask force one whole digit and two decimals, so a zero amount still prints as a
// figure; the # places print nothing when there is no digit for them.
const char *const M = "###,###,##0.00";

// Antigo and Novo fill these fields by position, so a field added, removed or moved here must be
// matched in both value lists.
struct TLayoutRoscalia {
  // product-row columns
  int cst, unidade, peso, unitario, total, aliquota;
  const char *mascaraAliquota;
  int larguraAliquota;
  bool ipi;                // rate at 127 and value at 129
  bool cnpjPropriedade;    // a rural property's tax number prints in the company mask
  bool gerenciador;        // the form sets the print manager itself
};

// A number starts at its column and takes the width that Produto gives it. In Antigo the total
// starts at 122 and is 11 wide, so it ends at 132, right before the rate at 133, which is 5 wide
// and ends at 137. In Novo the rate is 3 wide at 123 and ends at 125, which leaves 127 onwards to
// the IPI.
const TLayoutRoscalia Antigo = {89, 93, 95, 107, 122, 133, "###%", 5, false, false, false};
const TLayoutRoscalia Novo = {80, 88, 89, 96, 111, 123, "##%", 3, true, true, true};

// Builds one select column as a subquery tied to the note of the outer row, summing one tax over
// all its product items. NVL turns a note without that tax into 0 instead of null. The text ends
// in a comma, so another column must follow it in the select list.
QString Soma(const char *coluna, const char *imposto, const char *nome) {
  return QString("  (SELECT NVL(SUM(T.%1),0) FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_FIS.TRIBUTACAO_SAIDA T\n"
                 "    WHERE I.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
                 "      AND T.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO AND T.IMPOSTO = '%2') %3,\n")
      .arg(coluna, imposto, nome);
}

// A customer field, or the rural property's when the note is sold from one; "EX" customers
// print none of the guarded ones.
QString Local(const char *cliente, const char *propriedade, const char *nome, bool exterior) {
  // Only the customer branch gets the guard; a rural property's field prints whatever the
  // customer's state is. With "CLIENTE.CEP", "PR.CEP" and exterior true, the column becomes
  // DECODE(CLIENTE.UF,'EX',NULL,CLIENTE.CEP) when the note has no property, and PR.CEP when it has
  // one.
  const QString doCliente = exterior ? QString("DECODE(CLIENTE.UF,'EX',NULL,%1)").arg(cliente) : QString(cliente);
  return QString("  CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL THEN %1 ELSE %2 END %3,\n").arg(doCliente, propriedade, nome);
}

// The note query of these forms; it ends inside its WHERE so that the run adds its notes.
QString NotaRoscalia(const TLayoutRoscalia &L) {
  // The order, the load (ROM) and the customer are inner joins, so a note lacking one of them is
  // not returned and does not print. The joins marked (+) may find nothing: their fields come back
  // null, and the carrier's name falls back to 'O PROPRIO'. CNPJ_PR is selected only for a layout
  // with cnpjPropriedade, so code that reads it must test that flag first.
  return "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,\n"
         "  NOTA_SAIDA.SITUACAO, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.TOTAL_PRODUTOS,\n"
         "  NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NVL(NOTA_SAIDA.FRETE,0) FRETE, NOTA_SAIDA.QUANTIDADE_VOLUMES,\n"
         "  NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.VALOR_ICMS_FRETE, DECODE(NOTA_SAIDA.TIPO_FRETE,'C','1','2') TIPO_FRETE,\n"
         "  NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n" +
         Local("CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO", "PR.ENDERECO", "ENDERECO_CLIENTE", false) +
         Local("CLIENTE.BAIRRO", "PR.BAIRRO", "BAIRRO_CLIENTE", false) +
         Local("CLIENTE.CIDADE", "PR.CIDADE", "CIDADE_CLIENTE", false) +
         Local("KOVRA.SO_NUMERO(CLIENTE.CGC)", "KOVRA.SO_NUMERO(PR.CNPJ)", "CGC_CLIENTE", true) +
         Local("CLIENTE.INSCRICAO_ESTADUAL", "PR.INSCRICAO_ESTADUAL", "INSCRICAO_ESTADUAL_CLIENTE", true) +
         Local("CLIENTE.TELEFONE", "PR.TELEFONE", "FONE_CLIENTE", true) +
         Local("CLIENTE.CEP", "PR.CEP", "CEP_CLIENTE", true) +
         Local("CLIENTE.UF", "PR.UF", "UF_CLIENTE", true) +
         "  NVL(TRANSP.RAZAO_SOCIAL,'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA, TRANSP.ENDERECO ENDERECO_TRANSPORTADORA,\n"
         "  TRANSP.CIDADE CIDADE_TRANSPORTADORA, TRANSP.UF UF_TRANSPORTADORA, TRANSP.CGC CGC_TRANSPORTADORA,\n"
         "  TRANSP.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, ROM.PLACA_VEICULO, ROM.TIPO_TRANSPORTE,\n"
         "  NOTA_SAIDA.CODIGO_EMPRESA, PEDIDO.NUMERO_PEDIDO, PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA,\n"
         "  PEDIDO.CODIGO_REPRESENTANTE || '-' || REP.NOME_FANTASIA REPRESENTANTE_FANTASIA,\n"
         "  SUBSTR(KOVRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),1,20) CODIGO_NATUREZA_OPERACAO,\n"
         "  SUBSTR(KOVRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),1,60) DESCRICAO_NATUREZA_OPERACAO,\n" +
         Soma("BASE_CALCULO", "ICMS", "BASE_ICMS") + Soma("IMPOSTO_DEBITADO", "ICMS", "IMPOSTO_ICMS") +
         Soma("BASE_CALCULO", "ICMSST", "BASE_ICMS_SUBSTITUICAO") + Soma("IMPOSTO_DEBITADO", "ICMSST", "IMPOSTO_ICMS_SUBSTITUICAO") +
         (L.cnpjPropriedade ? "  KOVRA.SO_NUMERO(PR.CNPJ) CNPJ_PR,\n" : "") +
         "  EC.TIPO TIPO_COBRANCA, CAT.DESCRICAO DESCRICAO_CATEGORIA\n"
         "FROM KOVRA_MAT.NOTA_SAIDA NOTA_SAIDA, KOVRA_VEN.PEDIDO PEDIDO, KOVRA_VEN.ROMANEIO ROM,\n"
         "  KOVRA_FIN.CLIENTE CLIENTE, KOVRA_FIN.REPRESENTANTE REP, KOVRA_VEN.CATEGORIA_PEDIDO CAT,\n"
         "  KOVRA_FIN.ESPECIE_COBRANCA EC, KOVRA_VEN.TRANSPORTADORA TRANSP, KOVRA_COOP.PROPRIEDADE_RURAL PR\n"
         "WHERE PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
         "  AND ROM.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO\n"
         "  AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
         "  AND REP.CODIGO_REPRESENTANTE(+) = PEDIDO.CODIGO_REPRESENTANTE\n"
         "  AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "  AND EC.ID_ESPECIE_COBRANCA(+) = PEDIDO.ID_ESPECIE_COBRANCA\n"
         "  AND TRANSP.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
         "  AND PR.ID_PROPRIEDADE_RURAL(+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL";
}

// Fixed marks of a sheet that the note goes on from: the tax, total and transport fields.
struct TMarca {
  // Positions are the sheet's row and column, as passed to Imp.
  int linha, coluna;
  const char *texto;
};
// These marks sit in the area that Totais fills on the last sheet, so a sheet that is carried on
// shows asterisks where its totals would be. A total or transport field moved in Totais has to be
// moved here as well.
const TMarca Asteriscos[] = {
    {41, 24, "******"}, {41, 52, "******"}, {41, 72, "******"}, {41, 94, "******"}, {41, 115, "******"},
    {43, 24, "******"}, {43, 52, "******"}, {43, 94, "******"}, {43, 115, "******"},
    {46, 24, "****************"}, {46, 95, "*******"}, {46, 114, "********"},
    {48, 24, "****************"}, {48, 81, "*******"}, {48, 114, "*********"},
    {50, 30, "***"}, {50, 46, "*****"}, {50, 64, "DIVERSAS"}, {50, 102, "*******"}, {50, 119, "*******"},
};

// Header fields of every sheet: line, column, field, characters kept (0: all).
struct TCampo {
  int linha, coluna;
  const char *campo;
  int largura = 0;
};
// The operation's description is cut to 25 characters because it starts at column 24 and its code
// starts at 50: the cut text ends at 48. The other entries leave largura at 0 and print whole.
const TCampo Cabecalho[] = {
    {8, 24, "DESCRICAO_NATUREZA_OPERACAO", 25}, {8, 50, "CODIGO_NATUREZA_OPERACAO"},
    {11, 126, "DATA_EMISSAO"},                  {13, 24, "ENDERECO_CLIENTE"},
    {13, 81, "BAIRRO_CLIENTE"},                 {13, 109, "CEP_CLIENTE"},
    {15, 24, "CIDADE_CLIENTE"},                 {15, 75, "FONE_CLIENTE"},
    {15, 92, "UF_CLIENTE"},                     {15, 102, "INSCRICAO_ESTADUAL_CLIENTE"},
};

class TRoscalia {
public:
  // Holds references to the form's printer and note query, so both must outlive the object. One
  // object serves the whole run: the caller moves the query from note to note, and Nota starts the
  // per-note state again.
  TRoscalia(TContextoNotaFaturada &F, const TLayoutRoscalia &L) : F(F), L(L), P(*F.RDprint1), N(*F.Q_Imprime_Nota) {}
  void Nota();

private:
  TContextoNotaFaturada &F;
  const TLayoutRoscalia &L;
  TRDprint &P;
  TQuery &N;
  // linha is the sheet row last written to, linhasFolha the rows counted against the sheet's
  // limit, and disponiveis the sheet changes still allowed. reducao becomes 1 once a
  // brought-forward line has printed, because that line takes the place of one item row.
  int linha = 0, linhasFolha = 0, folhas = 0, disponiveis = 0, reducao = 0;
  double total = 0;
  // "S" from the moment a total is carried until the next item row prints the brought-forward
  // line; otherwise "N".
  QString transporte = "N";

  QString Campo(const char *nome) const { return N.FieldByName(nome)->AsString(); }
  QString Numero() const;
  QString Documento();
  void Numera();
  void Cabeca();
  void Titulo();
  void Itens();
  void Produto(TQuery &i);
  void Fechamento();
  void Totais();
};

QString TRoscalia::Numero() const {
  // Going through qint64 keeps the double from printing with an exponent or decimals. The form
  // shows at most the last six digits: 1234567 prints as 234567, and 12345 stays as it is.
  const QString n = QString::number(qint64(F.numero_nota_inicial));
  return n.size() > 6 ? n.right(6) : n;
}

QString TRoscalia::Documento() {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select tipo_pessoa from kovra_fin.cliente where codigo_cliente = :codigo_cliente");
  q.ParamByName("codigo_cliente")->SetValue(N.FieldByName("CODIGO_CLIENTE")->Value());
  q.Open();
  // CGC_CLIENTE already holds digits only, and already the property's number when the note has a
  // property, so only the punctuation is chosen here. Fourteen digits split 2-3-3-4-2, as
  // 12345678000199 into 12.345.678/0001-99; eleven split 3-3-3-2.
  const QString c = Campo("CGC_CLIENTE");
  // The flag must stay on the left of the &&: the old form's query has no CNPJ_PR column to read.
  if (q.FieldByName("tipo_pessoa")->AsString() == "J" || (L.cnpjPropriedade && !Campo("CNPJ_PR").isEmpty()))
    return c.mid(0, 2) + "." + c.mid(2, 3) + "." + c.mid(5, 3) + "/" + c.mid(8, 4) + "-" + c.mid(12, 2);
  return c.mid(0, 3) + "." + c.mid(3, 3) + "." + c.mid(6, 3) + "-" + c.mid(9, 2);
}

// The number of a note not yet printed, marked within the run's transaction: the marking
// block commits by itself elsewhere, here the run commits once the printer took the job.
void TRoscalia::Numera() {
  // In a controlled run the number already in numero_nota_inicial is used, and the note is not
  // marked here.
  if (F.controla_formulario != 0) return;
  // A note already printed keeps its stored number, so a reprint takes nothing from the sequence
  // and updates nothing.
  if (Campo("SITUACAO") == "I") {
    F.numero_nota_inicial = N.FieldByName("NOTA_SAIDA")->AsFloat();
    return;
  }
  double numero = ProximoNumeroNota(F, N);
  const QString texto = QString::number(qint64(numero));
  // With more than six digits the form shows only the last six, so 1000000 would print as 000000;
  // it becomes 1000001. The raised number is both the one printed and the one stored by the
  // marking below.
  if (texto.size() > 6 && texto.right(6).toLongLong() == 0) numero += 1;  // the form has no number 000000
  F.numero_nota_inicial = numero;
  TQuery marca(&F);
  marca.SetDatabaseName("Data_Base");
  // The statement runs from a copy of the text, so the form's own query keeps its COMMIT. If the
  // COMMIT stayed in, the block would end the run's transaction and a later rollback could no
  // longer undo the numbering.
  marca.SQL()->SetText(QString(F.Q_Atualiza_Nota->SQL()->Text()).remove(
      QRegularExpression("\\bCOMMIT\\s*;", QRegularExpression::CaseInsensitiveOption)));
  marca.ParamByName("nota")->SetValue(numero);
  marca.ParamByName("empresa")->SetValue(N.FieldByName("CODIGO_EMPRESA")->Value());
  marca.ParamByName("sequencial_pedido")->SetValue(N.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  marca.ParamByName("sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  marca.ExecSQL();
}

void TRoscalia::Cabeca() {
  P.Imp(3, 104, "X");
  P.Imp(3, 130, Numero());
  for (const TCampo &c : Cabecalho) P.Imp(c.linha, c.coluna, c.largura ? Campo(c.campo).left(c.largura) : Campo(c.campo));
  P.Imp(11, 24, Campo("CODIGO_CLIENTE") + "- " + Campo("RAZAO_SOCIAL_CLIENTE"));
  P.Imp(11, 101, Documento());
  const QString saida = Campo("DATA_SAIDA");
  // The date and time come as one text: the first ten characters go to the date box and the rest,
  // starting with the separating blank, to the time box below it. A text with no time part leaves
  // the second box empty.
  P.Imp(13, 126, saida.mid(0, 10));
  P.Imp(15, 126, saida.mid(10, 20));
}

void TRoscalia::Titulo() {
  TQuery t(&F);
  t.SetDatabaseName("Data_Base");
  t.SQL()->SetText(
      "SELECT TR.NUMERO_TITULO,\n"
      "  DECODE(C.IMPRESSAO_VENCIMENTO_FAT,'O',TR.DATA_VENCIMENTO_ORIGINAL,TR.DATA_VENCIMENTO) DATA_VENCIMENTO, TR.VALOR\n"
      "FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R, KOVRA_FIN.TITULO_RECEBER TR, KOVRA.CONFIG_KOVRA C\n"
      "WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido AND TR.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
      "ORDER BY TR.DATA_VENCIMENTO");
  t.ParamByName("sequencial_pedido")->SetValue(N.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  t.Open();
  // Only the first title, the one with the earliest due date, is printed; an order without titles
  // leaves the line blank.
  if (t.Eof()) return;
  const QString antigo = t.FieldByName("NUMERO_TITULO")->AsString();
  // The title keeps its suffix but takes this note's number in front: "500-2" on note 1234 prints
  // as "1234-2". Numera must therefore have run before. Without a dash in the old number, nothing
  // follows the new one.
  const int traco = int(antigo.indexOf('-'));
  P.Imp(16, 45, "Titulo : " + QString::number(qint64(F.numero_nota_inicial)) + "-" +
                    (traco < 0 ? QString() : antigo.mid(traco + 1)) + "  VENC : " +
                    t.FieldByName("DATA_VENCIMENTO")->AsString() + " Valor : " + t.FieldByName("VALOR")->AsString());
}

// Prints on the current row without moving linha; Itens does all the moving.
void TRoscalia::Produto(TQuery &i) {
  const auto valor = [&](const char *campo) { return i.FieldByName(campo)->AsFloat(); };
  P.Imp(linha, 20, i.FieldByName("CODIGO_GRUPO")->AsString());
  P.Imp(linha, 24, AlinhaDireita(FormatFloat("######", valor("CODIGO_PRODUTO")), 7));
  P.Imp(linha, 33, i.FieldByName("NOME_PRODUTO")->AsString().left(25));
  P.Imp(linha, 60, AlinhaDireita(FormatFloat("###", valor("QUANTIDADE")), 3));
  P.Imp(linha, 65, "PC");
  P.Imp(linha, L.cst, i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  P.Imp(linha, L.unidade, i.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString());
  P.Imp(linha, L.peso, AlinhaDireita(FormatFloat("##0.000#", valor("PESO_LIQUIDO")), 10));
  P.Imp(linha, L.unitario, AlinhaDireita(FormatFloat(M, valor("VALOR_UNITARIO")), 10));
  P.Imp(linha, L.total, AlinhaDireita(FormatFloat(M, valor("VALOR_TOTAL_PRODUTO")), 11));
  // A rate prints as a percentage; a product without one prints "0%".
  const auto taxa = [&](const char *campo, const char *mascara) {
    // The null test comes first because AsFloat would read a missing rate as 0 and hide the
    // difference.
    return i.FieldByName(campo)->IsNull() ? QString("0%") : FormatFloat(mascara, valor(campo));
  };
  P.Imp(linha, L.aliquota, AlinhaDireita(taxa("ALIQUOTA_ICMS", L.mascaraAliquota), L.larguraAliquota));
  if (L.ipi) {
    P.Imp(linha, 127, AlinhaDireita(taxa("ALIQUOTA_IPI", "##%"), 3));
    P.Imp(linha, 129, AlinhaDireita(FormatFloat("###,##0.00", valor("VALOR_IPI")), 9));
  }
  // The carried total grows only here, so it is the sum of the product rows; the other kinds of
  // row in Itens do not add to it.
  total += valor("VALOR_TOTAL_PRODUTO");
}

// The closing of a sheet that the note goes on from, and of the last sheet.
void TRoscalia::Fechamento() {
  P.Imp(50, 83, Campo("NUMERO_PEDIDO"));
  const QString pedido = Campo("PEDIDO_CLIENTE");
  // "S/N" and "-" stand for no customer order, so the reference line is left out for them.
  if (pedido != "S/N" && pedido != "-") P.Imp(51, 55, "Ref. Pedido Nº " + pedido);
  P.Imp(53, 78, "VADEZU RO RODIV UVEZIV: 521-6");
  P.Imp(59, 78, Campo("REPRESENTANTE_FANTASIA"));
  P.Imp(64, 124, Numero());
}

void TRoscalia::Itens() {
  TQuery &i = *F.Q_Item_Nota_Roscalia;
  i.Close();
  i.ParamByName("SEQ_NOTA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  i.Open();
  int linhas = 0;
  for (i.First(); !i.Eof(); i.Next()) ++linhas;
  // Rounds up to sheets of 20 rows: 20 rows give 1, 21 give 2 and 45 give 3. The rows are counted
  // by a first pass over the query, which is why it is rewound with First before printing.
  folhas = (linhas + 19) / 20;
  disponiveis = folhas;
  Cabeca();
  Titulo();
  i.First();
  // The row is raised before each item prints, so the first item lands on row 19.
  linha = 18;
  linhasFolha = 0;
  for (; !i.Eof(); i.Next()) {
    ++linha;
    // The brought-forward line waits for the next item, so it prints only when another row
    // follows. A total of zero prints no such line and leaves reducao unchanged.
    if (transporte == "S" && total != 0) {
      P.Imp(linha, 32, "DE TRANSPORTE .....  " + FormatFloat(M, total));
      reducao = 1;
      transporte = "N";
      ++linha;
    }
    ++linhasFolha;
    if (i.FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat() != 0) {
      Produto(i);
    } else if (i.FieldByName("OBSERVACAO")->IsNull()) {
      P.Imp(linha, 33, i.FieldByName("NOME_PRODUTO")->AsString().left(35));
      P.Imp(linha, 101, AlinhaDireita(FormatFloat(M, i.FieldByName("VALOR_TOTAL_PRODUTO")->AsFloat()), 11));
      ++linhasFolha;
    } else {
      P.Imp(linha, 24, JuntaLinhas(i.FieldByName("OBSERVACAO")->AsString()));
      // An observation counts as two rows and moves two lines, which leaves a blank line under it.
      ++linhasFolha;
      ++linha;
    }
    if (linhasFolha >= 20 - reducao && folhas > 1) {
      transporte = "S";
      ++linha;
      P.Imp(linha, 32, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
      if (disponiveis != 0) {
        // The marks and the closing belong to the sheet being left, so they print before the page
        // change and the header after it.
        for (const TMarca &a : Asteriscos) P.Imp(a.linha, a.coluna, a.texto);
        Fechamento();
        P.Novapagina();
        Cabeca();
        linha = 18;
        --disponiveis;
        linhasFolha = 0;
      }
    }
  }
}

void TRoscalia::Totais() {
  const auto valor = [&](const char *campo, int largura, const char *mascara = M) {
    return AlinhaDireita(FormatFloat(mascara, N.FieldByName(campo)->AsFloat()), largura);
  };
  // This text follows the last item, so its place depends on the linha left by Itens; the fields
  // below have fixed rows.
  if (const QString obs = Campo("OBSERVACAO_NOTA"); !obs.isEmpty()) {
    ++linha;
    P.Imp(linha, 24, JuntaLinhas(obs));
    ++linha;
  }
  if (!N.FieldByName("OBSERVACOES")->IsNull()) P.Imp(39, 45, Campo("OBSERVACOES"));
  P.Imp(41, 24, valor("BASE_ICMS", 15));
  P.Imp(41, 41, valor("IMPOSTO_ICMS", 15));
  P.Imp(41, 72, valor("BASE_ICMS_SUBSTITUICAO", 15));
  P.Imp(41, 94, valor("IMPOSTO_ICMS_SUBSTITUICAO", 15));
  P.Imp(41, 105, valor("TOTAL_PRODUTOS", 21));
  P.Imp(43, 24, valor("FRETE", 15));
  P.Imp(43, 52, "0,00");
  P.Imp(43, 94, "0,00");
  P.Imp(43, 105, valor("VALOR_TOTAL", 21));
  // Own transport prints its label and leaves the freight payer's code blank.
  const bool propria = Campo("TIPO_TRANSPORTE") == "PR";
  if (propria) P.Imp(44, 65, "CARGA PROPRIA");
  P.Imp(46, 24, Campo("RAZAO_SOCIAL_TRANSPORTADORA"));
  if (!propria) P.Imp(46, 91, Campo("TIPO_FRETE"));
  P.Imp(46, 95, Campo("PLACA_VEICULO"));
  P.Imp(46, 109, Campo("UF_TRANSPORTADORA"));
  P.Imp(46, 114, Campo("CGC_TRANSPORTADORA"));
  P.Imp(48, 24, Campo("ENDERECO_TRANSPORTADORA"));
  P.Imp(48, 81, Campo("CIDADE_TRANSPORTADORA"));
  P.Imp(48, 114, Campo("INSCRICAO_ESTADUAL_TRANSP"));
  P.Imp(50, 30, Campo("QUANTIDADE_VOLUMES"));
  P.Imp(50, 46, Campo("ESPECIE_VOLUMES"));
  P.Imp(50, 64, "DIVERSAS");
  P.Imp(50, 102, valor("PESO_BRUTO", 9, "#,##0.000"));
  P.Imp(50, 119, valor("PESO_LIQUIDO", 9, "#,##0.000"));
  if (TField *icms = N.FieldByName("VALOR_ICMS_FRETE"); !icms->IsNull() && icms->AsFloat() != 0) {
    P.Imp(58, 24, "ICMS do Frete R$ " + FormatFloat(M, icms->AsFloat()) + " , a ser recolhido em conta");
    P.Imp(59, 24, " grafica.");
  }
  Fechamento();
}

// Numera comes first because the header, title line and closing print the number it sets. Totais
// comes last because it carries on from the last item row and closes the final sheet.
void TRoscalia::Nota() {
  transporte = "N";
  total = 0;
  reducao = 0;
  Numera();
  Itens();
  Totais();
}

void ImprimeRoscalia(TContextoNotaFaturada &F, const TLayoutRoscalia &L) {
  const QString notas = F.ClausulaInNumeros();
  // Leaving here avoids an empty IN () list, which is not valid SQL, and opens neither the printer
  // nor a transaction.
  if (notas.isEmpty()) return;
  TRDprint &P = *F.RDprint1;
  P.SetFonteTamanhoPadrao(S17cpp);
  P.SetTamanhoQteColunas(80);
  P.SetTamanhoQteLinhas(68);
  P.SetTamanhoQteLPP(Oito);
  if (L.gerenciador) P.SetUsaGerenciadorImpr(true);
  TQuery &N = *F.Q_Imprime_Nota;
  N.Close();
  N.SQL()->Clear();
  N.SQL()->SetText(NotaRoscalia(L));
  N.SQL()->Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (" + notas + ")");
  N.SQL()->Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
  N.Open();
  N.First();
  TDatabase *db = DataModule_Library->Database1;
  // A transaction already open is joined, not nested, so the commit or rollback below also settles
  // whatever was pending in it.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    TRoscalia nota(F, L);
    P.Abrir();
    while (!N.Eof()) {
      nota.Nota();
      N.Next();
      // The page changes only between notes, so no blank sheet follows the last one.
      if (!N.Eof()) P.Novapagina();
    }
    N.Close();
    // In a preview the numbering is undone before Fechar runs, so its locks are not held
    // meanwhile. InTransaction is then false and the commit below is skipped. On paper the commit
    // waits for Fechar to return without an exception.
    if (P.OpcoesPreview()->Preview()) db->Rollback();
    P.Fechar();
    if (db->InTransaction()) db->Commit();
  } catch (...) {
    // The test covers an exception raised after the preview's rollback, when no transaction is
    // left. Rethrowing lets the caller learn that the run failed.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}

}  // namespace

// Both entry points need a pointer to a live form; they differ only in the layout they pass.
void impressao_nota_saida_roscalia(TComponent **F) { ImprimeRoscalia(ContextoNotaFaturada(**F), Antigo); }
void ImpressaoNotaSaidaRoscaliaNovo(TComponent **F) { ImprimeRoscalia(ContextoNotaFaturada(**F), Novo); }
