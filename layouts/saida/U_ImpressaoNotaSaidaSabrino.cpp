// Sabrino's outbound note: its own note query, the sheets of 16 counted rows and the fields by table.
#include "U_ImpressaoNotaSaidaSabrino.h"

#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

const char *const M = "###,###,##0.00";
// Uses the aliases T, and below R and F, of the note query, so it works only inside that
// statement. It is kept apart because the query needs it twice: alone and joined to the driver's
// name.
const char *const Transportadora =
    "(CASE WHEN (T.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END)";
// The driver's name typed on the load wins; the employee record F is used only when that name is
// null.
const char *const Motorista = "DECODE(R.NOME_MOTORISTA, NULL, F.NOME, R.NOME_MOTORISTA)";

// The buyer's field from the rural property when the note names one.
QString DaPropriedade(const char *coluna, const char *nome) {
  // Works only for columns that have the same name in both tables, since %1 fills both places.
  // With "CEP" it gives DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.CEP,PR.CEP). Fields named
  // differently, such as TELEFONE and FONE, are written out in the query.
  return QString("       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.%1,PR.%1) %2,").arg(coluna, nome);
}

QStringList NotaSabrino() {
  // The last line leaves the WHERE open, so Executa can add its list of notes and the order. The
  // carrier, property and driver are outer joins and may be missing; a note needs its order, load,
  // customer and a load item of type GE or EX to be returned. Each row returned is a note to
  // print, so the joins must give one row per note.
  return {"SELECT /*PRG #6467*/ N.SEQUENCIAL_NOTA_SAIDA,",
          "       N.NOTA_SAIDA, N.SITUACAO, N.DATA_SAIDA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.OBSERVACOES,",
          "       N.DESCONTO, N.FRETE, N.DESPESAS_ACESSORIAS, N.OBSERVACOES_CORPO, N.OBSERVACOES_ADICIONAIS,",
          "       N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA, DECODE(N.TIPO_FRETE, 'C','1','2') TIPO_FRETE,",
          "       N.PESO_BRUTO, N.PESO_LIQUIDO,",
          "       P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA, P.DESCONTO_ESPECIAL,",
          "       P.NUMERO_PEDIDO, R.PLACA_VEICULO,",
          "       C.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,",
          "       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.ENDERECO ||' '|| C.NUMERO,PR.NOME||'-'||PR.ENDERECO) ENDERECO_CLIENTE,",
          "       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.BAIRRO,' ') BAIRRO_CLIENTE,",
          "       C.CGC    CGC_CLIENTE,",
          DaPropriedade("INSCRICAO_ESTADUAL", "INSCRICAO_ESTADUAL_CLIENTE"),
          "       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.TELEFONE,PR.FONE) FONE_CLIENTE,",
          DaPropriedade("CIDADE", "CIDADE_CLIENTE"),
          DaPropriedade("CEP", "CEP_CLIENTE"),
          DaPropriedade("UF", "UF_CLIENTE"),
          "       C.TIPO_PESSOA, C.SUFRAMA,",
          "       T.SEQUENCIAL_TRANSPORTADORA,",
          QString("       %1 RAZAO_SOCIAL_TRANSPORTADORA,").arg(Transportadora),
          QString(" %1 NOME_MOTORISTA,").arg(Motorista),
          QString("       %1 || ' - ' || %2 TRANSPORTATORA_E_MOTORISTA,").arg(Transportadora, Motorista),
          "       T.ENDERECO ||' '|| T.NUMERO ENDERECO_TRANSPORTADORA, T.BAIRRO BAIRRO_TRANSPORTADORA,",
          "       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,",
          "       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,",
          "       KOVRA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
          "       KOVRA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
          "       KOVRA_FIS.ALIQUOTA_ICMS(N.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,",
          "       KOVRA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,",
          "       KOVRA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,",
          "       KOVRA_FIS.VALOR_IPI(N.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI",
          "  FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.CLIENTE C, KOVRA_AGR.PROPRIEDADE_RURAL PR, KOVRA_VEN.TRANSPORTADORA T,",
          "       KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO R, KOVRA_VEN.ITEM_ROMANEIO I, KOVRA_RH.FUNCIONARIO F",
          "WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE",
          "  AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
          "  AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA",
          "  AND I.TIPO_ITEM IN ('GE','EX') ",
          "  AND T.SEQUENCIAL_TRANSPORTADORA (+) = N.SEQUENCIAL_TRANSPORTADORA",
          "  AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO",
          "  AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL",
          "  AND F.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA"};
}

// Header of every sheet; the form number is not printed ("@DOCUMENTO" the customer's tax number).
const TBanda Cabecalho = {
    TextoFixo(2, 63, "XX"),
    {7, 2, "DESCRICAO_NATUREZA_OPERACAO"},
    {7, 34, "CODIGO_NATUREZA_OPERACAO"},
    {10, 2, "RAZAO_SOCIAL_CLIENTE"},
    {10, 64, "@DOCUMENTO"},
    {10, 87, "DATA_EMISSAO"},
    {12, 2, "ENDERECO_CLIENTE"},
    {12, 48, "BAIRRO_CLIENTE"},
    {12, 73, "CEP_CLIENTE"},
    {12, 87, "DATA_SAIDA", "", 10, ajCorta},
    {14, 2, "CIDADE_CLIENTE"},
    {14, 60, "UF_CLIENTE"},
    {14, 64, "INSCRICAO_ESTADUAL_CLIENTE"},
};

// Rows 39 and 40, on every sheet: the order and the plant's registration ("@INSCRICAO").
const TBanda Pedido = {
    {39, 8, "NUMERO_PEDIDO", "", 0, ajTexto, {}, "Nr. Pedido: "},
    {40, 78, "@INSCRICAO"},
};

TBanda Asteriscos() {
  // Starting from a copy of Pedido puts the order number and the registration on the carried
  // sheets too. On the last sheet Nota prints Pedido itself before Totais.
  TBanda b = Pedido;
  // Two rows by five columns give the ten marks over the tax and total boxes.
  for (int l : {42, 44})
    for (int c : {8, 24, 50, 70, 82}) b.push_back(TextoFixo(l, c, "******"));
  for (const TCampoNota &c :
       {TextoFixo(47, 4, "****************"), TextoFixo(47, 58, "**"), TextoFixo(47, 60, "********"),
        TextoFixo(47, 75, "***"), TextoFixo(49, 4, "****************"), TextoFixo(49, 48, "****************"),
        TextoFixo(49, 71, "***"), TextoFixo(49, 75, "*********"), TextoFixo(51, 10, "***"), TextoFixo(51, 20, "*****"),
        TextoFixo(51, 72, "*******"), TextoFixo(51, 85, "*******")})
    b.push_back(c);
  return b;
}
// Built once at program start from Pedido, which must stay defined above it: within one source
// file such constants are initialised from top to bottom.
const TBanda Continua = Asteriscos();

// Names that start with "@" are not query columns; they are worked out when the band prints. The
// entries given as fixed text have no source in the query and print the same on each note.
const TBanda Totais = {
    {42, 3, "BASE_ICMS", M},
    {42, 22, "IMPOSTO_ICMS", M},
    TextoFixo(42, 50, "0,00"),
    TextoFixo(42, 70, "0,00"),
    {42, 82, "TOTAL_PRODUTOS", M},
    {44, 3, "FRETE", M},
    TextoFixo(44, 22, "0,00"),
    TextoFixo(44, 50, "0,00"),
    TextoFixo(44, 70, "0,00"),
    {44, 82, "VALOR_TOTAL", M},
    {47, 4, "TRANSPORTATORA_E_MOTORISTA", "", 0, ajTexto, comp17},
    {47, 58, "TIPO_FRETE"},
    {47, 60, "PLACA_VEICULO"},
    {47, 75, "@DOCUMENTO_TRANSP"},
    {49, 4, "ENDERECO_TRANSPORTADORA"},
    {49, 48, "CIDADE_TRANSPORTADORA"},
    {49, 71, "UF_TRANSPORTADORA"},
    {49, 75, "INSCRICAO_ESTADUAL_TRANSP"},
    {51, 10, "QUANTIDADE_VOLUMES"},
    {51, 20, "ESPECIE_VOLUMES"},
    {51, 72, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
    {51, 85, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita},
};

// Each title's row and the columns of its number, due date and amount (and the amount's width).
struct TParcela {
  int linha, numero, vencimento, valor, largura;
};
// The order here is the order of filling: the left pair of rows 17 and 18 first, then the right
// pair. Four entries mean that at most four titles print.
const TParcela Parcelas[] = {{17, 2, 17, 31, 15}, {18, 2, 17, 31, 15}, {17, 50, 65, 78, 21}, {18, 50, 65, 78, 21}};

class TSabrino {
public:
  // Keeps references to the form's RDprint3 and note query, so the form must outlive the object.
  explicit TSabrino(TContextoNotaFaturada &F) : F(F), P(*F.RDprint3), N(*F.Q_Imprime_Nota) {}
  void Executa();

private:
  TContextoNotaFaturada &F;
  TRDprint &P;
  TQuery &N;
  // Both are read from the settings once, in Executa, before the first note prints.
  QString inscricao, declaracao;
  // per note
  int linha = 0, naFolha = 0, contadas = 0, restantes = 0;
  // Sum of the product rows printed so far in the note, over all its sheets; this is the figure
  // that is carried.
  double total = 0;
  // Set by Quebra when a total is carried and cleared by Itens once the brought-forward line has
  // printed.
  bool transporta = false;
  // Either 0 or 1, and stays 1 for the rest of the note; Quebra subtracts it from the row limit
  // because the brought-forward line takes up a row.
  int transportou = 0;

  QString Valor(const TCampoNota &c, TDataSet &d);
  void Banda(const TBanda &b, TDataSet &d);
  void Numera();
  double Fator();
  void Titulos();
  void Itens();
  void Quebra();
  void Nota();
};

// Answers the two names that belong to this form and passes the rest on to ValorNota, including
// "@DOCUMENTO" and plain columns.
QString TSabrino::Valor(const TCampoNota &c, TDataSet &d) {
  const QString campo = c.campo;
  if (campo == "@DOCUMENTO_TRANSP") return DocumentoTransportadora(F, N, "/*PRG #6467*/ ");
  if (campo == "@INSCRICAO") return inscricao;
  return ValorNota(F, c, d);
}

void TSabrino::Banda(const TBanda &b, TDataSet &d) {
  ImprimeBanda(P, b, [&](const TCampoNota &c) { return Valor(c, d); });
}

// A printed note keeps its number; any other takes the next one, never one ending in six zeros,
// written at once (in the run's transaction) before its lines print.
void TSabrino::Numera() {
  // In a controlled run the number is already set for this note, and Nota raises it afterwards for
  // the next one.
  if (F.controla_formulario != 0) return;
  if (N.FieldByName("SITUACAO")->AsString() == "I") {
    F.numero_nota_inicial = N.FieldByName("NOTA_SAIDA")->AsFloat();
    return;
  }
  double numero = ProximoNumeroNota(F, N);
  const QString texto = QString::number(qint64(numero));
  // The length test limits this to numbers of seven digits or more: 2000000 becomes 2000001, while
  // 200000 stays.
  if (texto.size() > 6 && texto.right(6).toLongLong() == 0) numero += 1;
  F.numero_nota_inicial = numero;
  MarcaNaTransacao(F, F.Q_Atualiza_Nota->SQL()->Text(), N);
}

// The titles' price index at the note's date; "REAL", and titles without an index, count as 1.
double TSabrino::Fator() {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  for (const char *l : {"SELECT /*PRG #6467*/ kovra_fin.valor_indice( t.codigo_indice, :p_data_base) valor_indice,",
                        "       i.descricao", "  FROM kovra_fin.titulo_receber t, kovra_mat.nota_saida n, kovra_ven.pedido p,",
                        "       kovra_fin.indice i, kovra_fin.relacionamento_titulo_receber r",
                        " WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber",
                        "   AND p.sequencial_pedido = r.sequencial_pedido", "   AND n.sequencial_pedido = p.sequencial_pedido",
                        "   AND i.codigo_indice = t.codigo_indice",
                        "   AND n.sequencial_nota_saida     = :p_sequencial_nota_saida"})
    q.SQL()->Add(l);
  q.ParamByName("p_sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q.ParamByName("p_data_base")->SetValue(N.FieldByName("DATA_EMISSAO")->AsDateTime());
  q.Open();
  // Eof is tested first so that no field is read from an empty result. The inner join on the index
  // drops titles without one, so a note with only such titles ends here too. Only the first row is
  // read, so one factor serves all the note's titles.
  if (q.Eof() || q.FieldByName("descricao")->AsString().toUpper() == "REAL" || q.FieldByName("valor_indice")->IsNull())
    return 1;
  return q.FieldByName("valor_indice")->AsFloat();
}

void TSabrino::Titulos() {
  TQuery &t = *F.Q_TituloNota;
  t.Close();
  t.ParamByName("Sequencial_Nota_Saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  t.Open();
  const double fator = Fator();
  for (const TParcela &p : Parcelas) {
    // Fewer than four titles leave the remaining places blank; titles past the fourth are not
    // read.
    if (t.Eof()) break;
    P.Imp(p.linha, p.numero, t.FieldByName("NUMERO_TITULO")->AsString());
    P.Imp(p.linha, p.vencimento, t.FieldByName("VENCIMENTO")->AsString());
    // The stored amount is multiplied by the index: 100.00 at a factor of 2.5 prints as 250.00.
    P.Imp(p.linha, p.valor, AlinhaDireita(FormatFloat(M, t.FieldByName("VALOR_PARCELA")->AsFloat() * fator), p.largura));
    t.Next();
  }
  t.Close();
}

// After a row: past 16 counted rows (15 once a total was brought forward) the total is carried;
// while sheets are left a new one starts with the header.
void TSabrino::Quebra() {
  // A first sheet breaks when naFolha reaches 16, a later one at 15. The other two tests keep a
  // note whose rows all fit on one sheet: with 16 counted rows, naFolha is 16 after the last one
  // and equals contadas, so the totals stay on that sheet. With 17 the break comes after row 16.
  if (naFolha <= 15 - transportou || contadas <= 15 || naFolha >= contadas) return;
  transporta = true;
  ++linha;
  P.Imp(linha, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
  // With no sheet left the carried line still prints, but the rows go on down the same sheet.
  if (restantes == 0) return;
  // Continua closes the sheet being left, so it must print before the page change; the header
  // belongs to the new one.
  Banda(Continua, N);
  P.Novapagina();
  Banda(Cabecalho, N);
  linha = 22;
  --restantes;
  naFolha = 0;
}

// Product rows with their observation on one or two lines; the other rows print nothing but count.
void TSabrino::Itens() {
  TQuery &i = *F.Q_Item_Pedido;
  // linha is the next free row here: the first sheet starts at 21, and Quebra restarts later ones
  // at 22.
  linha = 21;
  for (i.First(); !i.Eof(); i.Next()) {
    // The line prints only when another row follows the break, and only for a total above zero.
    if (transporta && total > 0) {
      P.Imp(linha, 1, "DE TRANSPORTE .....  " + FormatFloat(M, total));
      transportou = 1;
      transporta = false;
      ++linha;
    }
    ++naFolha;
    if (i.FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat() != 0) {
      P.Imp(linha, 2, i.FieldByName("CODIGO_PRODUTO")->AsString());
      // The product and line names share 50 characters in condensed type: at most 25, a slash and
      // 20 make 46.
      P.ImpF(linha, 8,
             (i.FieldByName("NOME_PRODUTO")->AsString().left(25) + "/" + i.FieldByName("NOME_LINHA")->AsString().left(20)).left(50),
             comp17);
      P.Imp(linha, 48, i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
      P.Imp(linha, 52, i.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString());
      P.Imp(linha, 55, AlinhaDireita(FormatFloat(",0.00", i.FieldByName("QUANTIDADE")->AsFloat()), 6));
      P.Imp(linha, 65, AlinhaDireita(FormatFloat("#,##0.000000", i.FieldByName("VALOR_UNITARIO")->AsFloat()), 12));
      P.Imp(linha, 79, AlinhaDireita(FormatFloat("##,###,##0.00#", i.FieldByName("VALOR_TOTAL_PRODUTO")->AsFloat()), 14));
      TField *a = i.FieldByName("ALIQUOTA_ICMS");
      // A rate of zero prints as 0%, while a missing one uses a mask with no forced digit, so it
      // shows no 0.
      P.Imp(linha, 92, AlinhaDireita(FormatFloat(a->IsNull() ? "##%" : "0%", a->AsFloat()), 5));
      ++linha;
      const QString obs = i.FieldByName("OBSERVACAO_PRODUTO")->AsString();
      // The first piece holds 55 characters and the second up to 120 more; what lies beyond 175
      // does not print. An observation of 130 characters gives pieces of 55 and 75, so its product
      // counts three rows.
      for (const QString &peca : {obs.left(55), obs.mid(55, 120)}) {
        if (peca.isEmpty()) continue;
        P.ImpF(linha, 7, peca, comp17);
        ++linha;
        ++naFolha;
      }
      total += i.FieldByName("VALOR_TOTAL_PRODUTO")->AsFloat();
    }
    // The check comes after the product and its observation together, so the two are not split
    // between sheets. The count can therefore pass the limit by a row or two before the break.
    Quebra();
  }
}

void TSabrino::Nota() {
  // The object is reused for the whole run, so what the previous note left must be cleared before
  // this one prints.
  naFolha = 0;
  total = 0;
  transporta = false;
  transportou = 0;
  Numera();
  TQuery &i = *F.Q_Item_Pedido;
  i.Close();
  i.ParamByName("SEQ_NOTA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  i.Open();
  contadas = 0;
  for (i.First(); !i.Eof(); i.Next()) {
    const int n = int(i.FieldByName("OBSERVACAO_PRODUTO")->AsString().size());
    // Must follow the same split as Itens: one row for the product, one more for an observation of
    // up to 55 characters and two for a longer one. Quebra compares its own count with this sum.
    contadas += 1 + (n == 0 ? 0 : n <= 55 ? 1 : 2);
  }
  // Rounds up by 15, the rows of a sheet that opens with a brought-forward total: 15 counted rows
  // give 1, 16 give 2 and 40 give 3. Each sheet change takes one.
  restantes = (contadas + 14) / 15;
  Banda(Cabecalho, N);
  Titulos();
  Itens();

  TQuery &o = *F.Q_Obs_Sabrin;
  o.Close();
  o.ParamByName("SEQ_NOTA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  o.Open();
  // Each observation of the note takes one row, from 34 down.
  for (int l = 34; !o.Eof(); o.Next(), ++l) P.Imp(l, 2, JuntaLinhas(o.FieldByName("OBSERVACAO")->AsString()));
  Banda(Pedido, N);
  Banda(Totais, N);
  P.Imp(54, 10, JuntaLinhas(N.FieldByName("OBSERVACAO_NOTA")->AsString()));
  // The declaration is cut into pieces of 60 characters on rows 53 to 59, so up to 420 characters
  // can print. Past the end of the text mid returns an empty piece, and that row is skipped.
  for (int k = 0; k < 7; ++k)
    if (const QString peca = declaracao.mid(60 * k, 60); !peca.isEmpty())
      P.ImpF(53 + k, 2, RemoveCaracteresEspeciais(peca), comp17);

  // the note printed, the stock entries of the order's batches stamped with its number
  const bool controlado = F.controla_formulario != 0;
  // Runs after the note's lines were sent, and for reprinted notes as well, since it does not look
  // at SITUACAO. The loop finds the stock entries through the order, so the batches of all the
  // order's items are stamped. A controlled run also sets the series to 'U'.
  MarcaNaTransacao(F,
                   QStringList{"BEGIN              ", "UPDATE /*PRG #6467*/ KOVRA_MAT.NOTA_SAIDA ",
                               controlado ? "   SET SITUACAO = 'I' ,\n       SERIE = 'U' " : "   SET SITUACAO = 'I' ",
                               " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ",
                               "FOR reg IN (                        SELECT /*PRG #6467*/ l.sequencial_conta_corrente"
                               "   FROM kovra_ven.item_pedido_lote l,         kovra_ven.item_pedido i,      "
                               "        kovra_mat.nota_saida n          WHERE l.sequencial_item_pedido = i.sequencial_item_pedido "
                               "    AND i.sequencial_pedido      = n.sequencial_pedido          AND n.sequencial_nota_saida  = "
                               ":sequencial_nota_saida  ) LOOP ",
                               "    UPDATE /*PRG #6467*/ kovra_ven.conta_corrente_produto         ",
                               "       SET documento = :nota_saida                                ",
                               "     WHERE sequencial_conta_corrente = reg.sequencial_conta_corrente;  ",
                               "END LOOP;", "COMMIT;", "END;"}
                       .join("\n"),
                   N);
  // a controlled run numbers its notes one apart
  if (controlado) F.numero_nota_inicial += 1;
}

void TSabrino::Executa() {
  const QString notas = F.ClausulaInNumeros();
  // Nineteen characters from column 78 end at 96, the last column of the sheet.
  inscricao = RetornaConfiguracao("inscricao_nota_sabrino").toString().left(19);
  declaracao = QString("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
                       "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
                       "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") +
               RetornaConfiguracao("devolucao_embalagem_sabrino").toString().left(104);
  N.Close();
  N.SQL()->Clear();
  for (const QString &l : NotaSabrino()) N.SQL()->Add(l);
  N.Close();
  // an empty list matches no note
  N.SQL()->Add(" AND N.SEQUENCIAL_NOTA_SAIDA IN (" + (notas.isEmpty() ? QString("NULL") : notas) + ")");
  // Notes print in the order of their stored numbers.
  N.SQL()->Add(" ORDER BY N.NOTA_SAIDA");
  N.Open();
  N.First();
  P.SetTamanhoQteLinhas(66);
  P.SetTamanhoQteColunas(96);
  P.SetFonteTamanhoPadrao(S12cpp);
  P.Abrir();
  // A setup that returns false ends the run by the silent exception of Abort. It comes before the
  // notes are run, so no number has been taken by then.
  if (!P.Setup()) Abort();
  // The callback prints the note on which the query stands, and captures this object by pointer.
  ImprimeNotasNumaTarefa(F, P, true, [this] { Nota(); });
}

}  // namespace

// The object is a temporary that lives until Executa returns, so nothing may keep the callback
// beyond that call.
void impressao_nota_saida_sabrino(TComponent **F) { TSabrino(ContextoNotaFaturada(**F)).Executa(); }
