// Solvenda's outbound note: its own note query, the sheets of 18 rows and the fields by table.
#include "U_ImpressaoNotaSaidaSolvenda.h"

#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <QTime>

namespace {

// Reads the selected notes with their customer, order, load and carrier, and prints each on as
// many continuous sheets as its item rows need. Executa builds the query, opens the job and passes
// Nota on as the step to run per note. Nota resets the counters, prints header, titles, items and
// totals in that order, then marks the note in the database. Itens and Quebra share the row
// counters and the running total: Quebra runs after every row and decides whether the sheet is
// closed with a carried total.
const char *const M = "###,###,##0.00";

// The inner joins decide which notes can come back: one without a GE or EX load item, its order
// and that order's load is dropped. Only the carrier is outer joined, with 'O PROPRIO' for a
// missing one. DECODE gives '1' for freight type 'C' and '2' for everything else, null included.
// Executa appends an AND condition, so the text must end inside the WHERE clause.
const char *const NotaSolvenda[] = {
    "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,",
    "       NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS,",
    "       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,",
    "       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS,",
    "       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,",
    "       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,",
    "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,",
    "       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CGC CGC_CLIENTE, CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE,",
    "       CLIENTE.TELEFONE FONE_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.TIPO_PESSOA,",
    "       CLIENTE.UF UF_CLIENTE, CLIENTE.SUFRAMA,",
    "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,",
    "       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE TRANSPORTADORA.RAZAO_SOCIAL END) "
    "RAZAO_SOCIAL_TRANSPORTADORA,",
    "       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,",
    "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,",
    "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,",
    "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,",
    "       PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA, PEDIDO.DESCONTO_ESPECIAL, ROMANEIO.PLACA_VEICULO,",
    "       KOVRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
    "       KOVRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
    "       KOVRA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,",
    "       KOVRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,",
    "       KOVRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,",
    "       KOVRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI",
    "FROM KOVRA_MAT.NOTA_SAIDA, KOVRA_FIN.CLIENTE, KOVRA_VEN.TRANSPORTADORA, KOVRA_VEN.PEDIDO, KOVRA_VEN.ROMANEIO,",
    "     KOVRA_VEN.ITEM_ROMANEIO",
    "WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
    "AND ITEM_ROMANEIO.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO",
    "AND ITEM_ROMANEIO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
    "AND ITEM_ROMANEIO.TIPO_ITEM IN ('GE','EX') ",
    "AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = PEDIDO.SEQUENCIAL_TRANSPORTADORA",
    "AND ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO",
};

// Header of every sheet ("@NUMERO_CURTO" the form number without zeros, its last six
// characters; "@DOCUMENTO" the customer's tax number; "@HORA" the local time).
const TBanda Cabecalho = {
    TextoFixo(2, 90, "XX"),
    {3, 124, "@NUMERO_CURTO"},
    {7, 2, "DESCRICAO_NATUREZA_OPERACAO"},
    {7, 47, "CODIGO_NATUREZA_OPERACAO"},
    {10, 2, "RAZAO_SOCIAL_CLIENTE"},
    {10, 90, "@DOCUMENTO"},
    {10, 125, "DATA_EMISSAO"},
    {12, 2, "ENDERECO_CLIENTE"},
    {12, 65, "BAIRRO_CLIENTE"},
    {12, 104, "CEP_CLIENTE"},
    {12, 125, "DATA_SAIDA", "", 10, ajCorta},
    {14, 2, "CIDADE_CLIENTE"},
    {14, 84, "UF_CLIENTE"},
    {14, 90, "INSCRICAO_ESTADUAL_CLIENTE"},
    {14, 126, "@HORA"},
};

// Filler for the boxes of a sheet that is not the note's last: five columns on rows 42 and 44,
// then the single boxes of rows 47 to 51. The rows are those of Totais, so a box moved there has
// to move here as well.
TBanda Asteriscos() {
  TBanda b;
  for (int l : {42, 44})
    for (int c : {14, 40, 63, 93, 123}) b.push_back(TextoFixo(l, c, "******"));
  for (const TCampoNota &c :
       {TextoFixo(47, 6, "****************"), TextoFixo(47, 82, "***"), TextoFixo(47, 87, "********"),
        TextoFixo(47, 102, "***"), TextoFixo(47, 114, "********"), TextoFixo(49, 6, "****************"),
        TextoFixo(49, 65, "****************"), TextoFixo(49, 102, "***"), TextoFixo(49, 114, "*********"),
        TextoFixo(51, 6, "***"), TextoFixo(51, 28, "*****"), TextoFixo(51, 103, "*******"), TextoFixo(51, 127, "*******")})
    b.push_back(c);
  return b;
}
const TBanda Continua = Asteriscos();

// Printed once per note, after the last item. A right-aligned number ends at column plus width
// less one: BASE_ICMS at column 10 with 15 characters ends at 24. The fixed 0,00 boxes are the
// same for every note.
const TBanda Totais = {
    {42, 10, "BASE_ICMS", M, 15, ajDireita},
    {42, 35, "IMPOSTO_ICMS", M, 15, ajDireita},
    TextoFixo(42, 72, "0,00"),
    TextoFixo(42, 99, "0,00"),
    {42, 114, "TOTAL_PRODUTOS", M, 21, ajDireita},
    {44, 10, "FRETE", M, 15, ajDireita},
    TextoFixo(44, 72, "0,00"),
    {44, 91, "VALOR_TOTAL_IPI", M, 12, ajDireita},
    {44, 114, "VALOR_TOTAL", M, 21, ajDireita},
    {47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {47, 81, "TIPO_FRETE"},
    {47, 85, "PLACA_VEICULO"},
    {47, 107, "@DOCUMENTO_TRANSP"},
    {49, 2, "ENDERECO_TRANSPORTADORA"},
    {49, 64, "CIDADE_TRANSPORTADORA"},
    {49, 101, "UF_TRANSPORTADORA"},
    {49, 107, "INSCRICAO_ESTADUAL_TRANSP"},
    {51, 4, "QUANTIDADE_VOLUMES"},
    {51, 21, "ESPECIE_VOLUMES"},
    {51, 103, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
    {51, 126, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita},
};

// One object serves the whole run, so the counters keep the previous note's values until Nota and
// Itens set them again.
class TSolvenda {
public:
  explicit TSolvenda(TContextoNotaFaturada &F) : F(F), P(*F.RDprint2), N(*F.Q_Imprime_Nota) {}
  void Executa();

private:
  TContextoNotaFaturada &F;
  TRDprint &P;
  TQuery &N;
  // per note
  int linha = 0, naFolha = 0, linhas = 0, restantes = 0;
  // Sum of the product rows since the start of the note, not of the sheet, so a carried line shows
  // everything printed so far.
  double total = 0;
  // True from the moment a total is carried until Itens repeats it above the next row.
  bool transporta = false;
  // 0 or 1: the row that the repeated total takes from each later sheet.
  int transportou = 0;

  QString Valor(const TCampoNota &c, TDataSet &d);
  void Banda(const TBanda &b, TDataSet &d, int linhaBanda = 0);
  void Parcelas();
  void Itens();
  void Quebra();
  void Nota();
};

// Keeps the last six digits and adds no padding: 42 gives "42", while 1000042 gives "000042"
// because the cut leaves inner zeros in place.
QString NumeroCurto(double numero) {
  const QString t = QString::number(qint64(numero));
  return t.size() > 6 ? t.right(6) : t;
}

// Resolves the names special to this form first and leaves the rest to ValorNota. The number comes
// from F.numero_nota_inicial, so Nota must set it before the first header. The clock is read at
// each header, so the sheets of a long note can show different times.
QString TSolvenda::Valor(const TCampoNota &c, TDataSet &d) {
  const QString campo = c.campo;
  if (campo == "@NUMERO_CURTO") return NumeroCurto(F.numero_nota_inicial);
  if (campo == "@HORA") return CurrentDateTime().time().toString("hh:mm:ss");
  if (campo == "@DOCUMENTO_TRANSP") return DocumentoTransportadora(F, N, "");
  return ValorNota(F, c, d);
}

void TSolvenda::Banda(const TBanda &b, TDataSet &d, int linhaBanda) {
  ImprimeBanda(P, b, [&](const TCampoNota &c) { return Valor(c, d); }, linhaBanda);
}

// Two titles a row from row 17, the left half first.
void TSolvenda::Parcelas() {
  TQuery &t = *F.Q_TituloNota;
  t.Close();
  t.ParamByName("Sequencial_Nota_Saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  t.Open();
  for (int k = 0; !t.Eof(); t.Next(), ++k) {
    // The fourth title (k = 3) goes to row 18 with its number at column 66. Eight titles fill rows
    // 17 to 20, the last above the first item row, 21.
    const int l = 17 + k / 2, c = k % 2 ? 64 : 0;
    P.Imp(l, 2 + c, t.FieldByName("NUMERO_TITULO")->AsString());
    P.Imp(l, 24 + c, t.FieldByName("VENCIMENTO")->AsString());
    P.Imp(l, 44 + c, AlinhaDireita(FormatFloat(M, t.FieldByName("VALOR_PARCELA")->AsFloat()), 21));
  }
  t.Close();
}

// After a row: a full sheet carries its total; while sheets are left a new one starts with the
// header, else the rows go on below the carried total.
void TSolvenda::Quebra() {
  // The first sheet closes after 18 rows, later ones after 17 because the repeated total uses one.
  // With 40 product rows the sheets take 18, 17 and 5. The test is not for equality, since an
  // observation adds two and can jump from 17 to 19.
  if (naFolha <= 17 - transportou || linhas <= 17) return;
  transporta = true;
  ++linha;
  P.Imp(linha, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
  if (restantes == 0) return;
  // The filler and the form number belong to the sheet being left, so both must be printed before
  // Novapagina.
  Banda(Continua, N);
  P.Imp(63, 124, NumeroCurto(F.numero_nota_inicial));
  P.Novapagina();
  Banda(Cabecalho, N);
  linha = 20;
  --restantes;
  naFolha = 0;
}

void TSolvenda::Itens() {
  TQuery &i = *F.Q_Item_Pedido;
  linha = 20;
  for (i.First(); !i.Eof(); i.Next()) {
    ++linha;
    // Waits for a total above zero: if only observations were printed so far, no carried line
    // appears and the flag stays set.
    if (transporta && total > 0) {
      P.Imp(linha, 10, "DE TRANSPORTE .....  " + FormatFloat(M, total));
      transportou = 1;
      transporta = false;
      ++linha;
    }
    ++naFolha;
    // A zero id marks a row without product. If its observation is null too, nothing prints, but
    // the row still counts and leaves a blank line.
    if (i.FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat() != 0) {
      P.Imp(linha, 1, AlinhaDireita(i.FieldByName("CODIGO_PRODUTO")->AsString(), 8));
      P.Imp(linha, 10, i.FieldByName("NOME_PRODUTO")->AsString().left(50));
      P.Imp(linha, 62, i.FieldByName("CLASSIFICACAO_FISCAL")->AsString());
      P.Imp(linha, 67, i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
      P.Imp(linha, 74, i.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString());
      P.Imp(linha, 84, AlinhaDireita(FormatFloat(",0.00", i.FieldByName("QUANTIDADE")->AsFloat()), 6));
      P.Imp(linha, 95, AlinhaDireita(FormatFloat("#,##0.00####", i.FieldByName("VALOR_UNITARIO")->AsFloat()), 12));
      P.Imp(linha, 119, AlinhaDireita(FormatFloat("##,###,##0.00#", i.FieldByName("VALOR_TOTAL_PRODUTO")->AsFloat()), 14));
      TField *a = i.FieldByName("ALIQUOTA_ICMS");
      // The format tells a missing rate from a zero one: "0%" always shows a digit, "##%" leaves
      // empty digit places out.
      P.Imp(linha, 132, AlinhaDireita(FormatFloat(a->IsNull() ? "##%" : "0%", a->AsFloat()), 5));
      total += i.FieldByName("VALOR_TOTAL_PRODUTO")->AsFloat();
    } else if (!i.FieldByName("OBSERVACAO")->IsNull()) {
      // an observation takes the row below its own, and both count
      P.Imp(linha + 1, 15, JuntaLinhas(i.FieldByName("OBSERVACAO")->AsString()));
      ++naFolha;
      ++linha;
    }
    Quebra();
  }
}

void TSolvenda::Nota() {
  naFolha = 0;
  total = 0;
  transporta = false;
  transportou = 0;
  // Without form control the note prints under its own number; otherwise the running number
  // already in F is used. This has to come before the header, which prints it.
  if (F.controla_formulario == 0) F.numero_nota_inicial = N.FieldByName("NOTA_SAIDA")->AsFloat();
  TQuery &i = *F.Q_Item_Pedido;
  i.Close();
  i.ParamByName("SEQ_NOTA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  i.Open();
  linhas = i.RecordCount();
  // Sheet breaks still allowed, rounded up: 40 records give (40 + 17) / 18 = 3. Quebra takes one
  // off per new sheet.
  restantes = (linhas + 17) / 18;
  Banda(Cabecalho, N);
  Parcelas();
  Itens();
  Banda(Totais, N);
  P.Imp(54, 10, JuntaLinhas(N.FieldByName("OBSERVACAO_NOTA")->AsString()));
  P.Imp(63, 124, NumeroCurto(F.numero_nota_inicial));
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add("UPDATE KOVRA_MAT.NOTA_SAIDA ");
  // Form control also sets the series; both variants share the WHERE clause and its single
  // parameter, filled by position.
  if (F.controla_formulario != 0) {
    q.SQL()->Add("   SET SITUACAO = 'I' ,");
    q.SQL()->Add("       SERIE = 'U' ");
  } else {
    q.SQL()->Add("   SET SITUACAO = 'I' ");
  }
  q.SQL()->Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 ");
  q.Params().Items(0)->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q.ExecSQL();
  // a controlled run numbers its notes one apart
  if (F.controla_formulario != 0) F.numero_nota_inicial += 1;
}

void TSolvenda::Executa() {
  const QString notas = F.ClausulaInNumeros();
  TQuery &N = *F.Q_Imprime_Nota;
  N.Close();
  N.SQL()->Clear();
  for (const char *l : NotaSolvenda) N.SQL()->Add(l);
  N.Close();
  // an empty list matches no note
  N.SQL()->Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (" + (notas.isEmpty() ? QString("NULL") : notas) + ")");
  N.SQL()->Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
  N.Open();
  N.First();
  P.SetTamanhoQteLinhas(66);
  P.SetTamanhoQteColunas(136);
  P.SetFonteTamanhoPadrao(S17cpp);
  P.Abrir();
  // Abort raises the silent exception, so a cancelled set-up ends the run before any note is
  // printed or updated.
  if (!P.Setup()) Abort();
  ImprimeNotasNumaTarefa(F, P, false, [this] { Nota(); });
}

}  // namespace

void impressao_nota_saida_solvenda(TComponent **F) { TSolvenda(ContextoNotaFaturada(**F)).Executa(); }
