/*
 * Prints bank collection slips for the notes of a load list or for one stand-alone note, either on
 * pre-numbered forms or by laser. The notes with open titles fill a grid, and the rows selected
 * there become the filter of the print query, as a text list of keys or as rows under key 0 of
 * KOVRA.CLAUSULA_IN. The form path calls one layout procedure per bank, while the laser path hands
 * its queries and three callbacks to a shared routine. Q_Nota has to be open before the form is
 * shown, since showing it selects the rows; for a stand-alone note AbreNotaAvulsa does that and
 * swaps the SQL. After a print the grid is read again.
 */
#include "U_Nota_Faturada_Detalhe_Impressao.h"

#include <Dialogs.h>
#include <Forms.h>
#include <Printers.h>
#include <SysUtils.h>

#include <IniFiles.h>
#include <Workstation.h>

#include <QDir>

#include "ProcedimentoExportado.h"
#include "U_BoletoLaser.h"
#include "U_MensagemNossoNumero.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Impressao_Parametros.h"
#include "U_KOVRA.h"

TF_Nota_Faturada_Detalhe_Impressao *F_Nota_Faturada_Detalhe_Impressao = nullptr;

namespace {
// The customer's billing address when it has one, else its main address, with the city of
// that address's postal code; C is the customer.
#define COBRANCA "LENGTH(TRIM(C.ENDERECO_COBRANCA || ' ' || C.NUMERO_COBRANCA)) > 0"
// A customer without a billing address takes the ELSE: Oracle trims the lone blank to null, its
// LENGTH is null, and null > 0 is not true. A billing number without a street already counts as a
// billing address.
#define CEP_NOTA "CASE WHEN " COBRANCA " THEN C.CEP_COBRANCA ELSE C.CEP END"
// Ends in a comma, so another column has to follow it in the select list. CID comes from
// CIDADE_NOTA, which the same query must include.
#define ENDERECO_NOTA                                                                                     \
  "  CASE WHEN " COBRANCA " THEN C.ENDERECO_COBRANCA || ' ' || C.NUMERO_COBRANCA ELSE C.ENDERECO || ' ' || " \
  "C.NUMERO END ENDERECO,\n  " CEP_NOTA " CEP, CID.DESCRICAO, CID.UF,\n"
// The daily interest of a title, as a fraction: the customer's own rate when it has one,
// else that of the collection kind E; C is the customer.
#define MORA_DIARIA(C, E) \
  "CASE WHEN " C ".UTILIZA_MORA_DIARIA = 1 THEN " C ".PERCENTUAL_MORA_DIARIA ELSE " E ".PERCENTUAL_MORA_DIARIA END / 100"
// What splits the note's load list: its orders of a representative that is the customer
// itself with a commission type of composition 'R', and its distribution mark.
#define DIVISAO_ROMANEIO                                                                        \
  "  (SELECT COUNT(*) FROM KOVRA_VEN.PEDIDO Z\n"                                                  \
  "     JOIN KOVRA_FIN.REPRESENTANTE ZR ON ZR.CODIGO_REPRESENTANTE = Z.CODIGO_REPRESENTANTE\n"        \
  "     JOIN KOVRA_FIN.TIPO_COMISSAO ZT ON ZT.TIPO_COMISSAO = ZR.TIPO_COMISSAO\n"                      \
  "    WHERE Z.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO AND Z.CODIGO_REPRESENTANTE = Z.CODIGO_CLIENTE\n" \
  "      AND ZT.COMPOSICAO = 'R') ZIREVEVI,\n"                                                      \
  "  (SELECT R.DISTRIBUIR FROM KOVRA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO) DISTRIBUIR\n"
// The outer joins keep a note whose postal code is not registered, with an empty city and state.
// An ANSI join binds to the table just before it, so C has to be the last of the comma-separated
// FROM for CEP_NOTA to see it.
#define CIDADE_NOTA                                              \
  "  LEFT JOIN KOVRA_FIN.CEP CP ON CP.CEP = " CEP_NOTA "\n" \
  "  LEFT JOIN KOVRA_FIN.CIDADE CID ON CID.ID_CIDADE = CP.CODIGO_CIDADE\n"

// Titles reach the note through its order. DISTINCT folds titles that agree in bank and situation,
// so three alike give one row, while a note with titles at two banks gives two. Whoever collects
// keys from these rows must therefore expect the same note more than once.
const char *SqlNota =
    "SELECT DISTINCT T.CODIGO_BANCO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL, N.DATA_EMISSAO,\n"
    "  C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL,\n" ENDERECO_NOTA
    "  DECODE(T.SITUACAO, 'G', 'Gerado', 'I', 'Impresso', '') SITUACAO,\n"
    "  " MORA_DIARIA("C", "E") " MORA,\n" DIVISAO_ROMANEIO
    "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.PEDIDO P, KOVRA_FIN.TITULO_RECEBER T,\n"
    "  KOVRA_FIN.ESPECIE_COBRANCA E, KOVRA_FIN.CLIENTE C\n" CIDADE_NOTA
    "WHERE N.SEQUENCIAL_ROMANEIO = :romaneio AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  AND T.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND T.DATA_BAIXA IS NULL\n"
    "  AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'\n"
    "  AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "ORDER BY N.NOTA_SAIDA";

// A split load list's notes: each share's note with the open titles bound to it, its own
// customer and its order's category.
const char *SqlNotaZirevevi =
    "SELECT DISTINCT T.CODIGO_BANCO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL, N.DATA_EMISSAO,\n"
    "  C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL, P.SEQUENCIAL_CATEGORIA_PEDIDO,\n" ENDERECO_NOTA
    "  DECODE(T.SITUACAO, 'G', 'Gerado', 'I', 'Impresso', '') SITUACAO,\n"
    "  " MORA_DIARIA("C", "E") " MORA,\n" DIVISAO_ROMANEIO
    "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.PEDIDO P, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,\n"
    "  KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.ESPECIE_COBRANCA E, KOVRA_FIN.CLIENTE C\n" CIDADE_NOTA
    "WHERE N.SEQUENCIAL_ROMANEIO = :romaneio AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  AND RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL\n"
    "  AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'\n"
    "  AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "ORDER BY N.NOTA_SAIDA";
// One stand-alone note: its open titles linked by note, of their own collection species.
const char *SqlNotaAvulsa =
    "SELECT DISTINCT T.CODIGO_BANCO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL, N.DATA_EMISSAO,\n"
    "  C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL,\n" ENDERECO_NOTA
    "  DECODE(T.SITUACAO, 'G', 'Gerado', 'I', 'Impresso', '') SITUACAO,\n"
    "  " MORA_DIARIA("C", "E") " MORA, 0 ZIREVEVI, 'N' DISTRIBUIR\n"
    "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, KOVRA_FIN.TITULO_RECEBER T,\n"
    "  KOVRA_FIN.ESPECIE_COBRANCA E, KOVRA_FIN.CLIENTE C\n" CIDADE_NOTA
    "WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL\n"
    "  AND E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'\n"
    "  AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "ORDER BY N.NOTA_SAIDA";
#undef DIVISAO_ROMANEIO
#undef CIDADE_NOTA
#undef ENDERECO_NOTA
#undef CEP_NOTA
#undef COBRANCA

}  // namespace

// Ends inside its WHERE, so the caller can add an "and" condition and the ORDER BY. A :banco of 0
// takes the titles of every bank. A title in index 1, or with none, keeps its stored value;
// another is multiplied by its index at :data_base. DESCONTO is a percentage: 2.5 on a value of
// 200.00 gives a VALOR_DESCONTO of 5.00. SqlImpressaoBoletoAvulsa looks for exact pieces of this
// text, line breaks and spaces included, so a change here may need the same change there.
const char *const SqlImpressaoBoleto =
    "SELECT DISTINCT titulo_receber.CODIGO_BANCO, :numero_primeiro_boleto NUMERO_PRIMEIRO_BOLETO,\n"
    "  titulo_receber.SEQUENCIAL_TITULO_RECEBER, titulo_receber.DATA_EMISSAO, titulo_receber.NUMERO_TITULO,\n"
    "  titulo_receber.NUMERO_TITULO_BANCO, titulo_receber.DATA_VENCIMENTO,\n"
    "  titulo_receber.VALOR * CASE WHEN NVL(titulo_receber.CODIGO_INDICE, 1) = 1 THEN 1\n"
    "    ELSE KOVRA_FIN.VALOR_INDICE(titulo_receber.CODIGO_INDICE, :data_base) END VALOR,\n"
    "  titulo_receber.CODIGO_EMPRESA, cliente.RAZAO_SOCIAL, cliente.CODIGO_CLIENTE,\n"
    "  ' ' INSTRUCAO, ' ' OBSERVACAO_ESPECIE,\n"
    "  ROUND(titulo_receber.VALOR * NVL(titulo_receber.DESCONTO, 0) / 100, 2) VALOR_DESCONTO,\n"
    "  titulo_receber.DATA_DESCONTO, NVL(titulo_receber.MORA_DIARIA, 0) MORA_DIARIA,\n"
    "  empresa.CGC CNPJ, empresa.RAZAO_SOCIAL NOME_EMPRESA, cliente.CGC CNPJ_CLIENTE,\n"
    "  cliente.RAZAO_SOCIAL || ', ' || cliente.CGC NOME_CGC_CLIENTE,\n"
    "  CASE WHEN LENGTH(TRIM(cliente.ENDERECO_COBRANCA || ' ' || cliente.NUMERO_COBRANCA)) > 0\n"
    "    THEN cliente.ENDERECO_COBRANCA || ' ' || cliente.NUMERO_COBRANCA ELSE cliente.ENDERECO || ' ' || cliente.NUMERO END ENDERECO,\n"
    "  CASE WHEN LENGTH(TRIM(cliente.ENDERECO_COBRANCA || ' ' || cliente.NUMERO_COBRANCA)) > 0\n"
    "    THEN cliente.BAIRRO_COBRANCA ELSE cliente.BAIRRO END BAIRRO,\n"
    "  CASE WHEN LENGTH(TRIM(cliente.ENDERECO_COBRANCA || ' ' || cliente.NUMERO_COBRANCA)) > 0\n"
    "    THEN cliente.CEP_COBRANCA ELSE cliente.CEP END CEP,\n"
    "  (SELECT cidade.DESCRICAO FROM KOVRA_FIN.CEP cep, KOVRA_FIN.CIDADE cidade WHERE cidade.ID_CIDADE = cep.CODIGO_CIDADE\n"
    "    AND cep.CEP = CASE WHEN LENGTH(TRIM(cliente.ENDERECO_COBRANCA || ' ' || cliente.NUMERO_COBRANCA)) > 0\n"
    "      THEN cliente.CEP_COBRANCA ELSE cliente.CEP END) CIDADE,\n"
    "  (SELECT cidade.UF FROM KOVRA_FIN.CEP cep, KOVRA_FIN.CIDADE cidade WHERE cidade.ID_CIDADE = cep.CODIGO_CIDADE\n"
    "    AND cep.CEP = CASE WHEN LENGTH(TRIM(cliente.ENDERECO_COBRANCA || ' ' || cliente.NUMERO_COBRANCA)) > 0\n"
    "      THEN cliente.CEP_COBRANCA ELSE cliente.CEP END) UF,\n"
    "  cliente.CODIGO_CLIENTE || '/' || pedido.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,\n"
    "  pedido.CODIGO_REPRESENTANTE, especie.VALOR_MINIMO VALOR_MINIMO_BOLETO, especie.TAXA_ADICIONAL,\n"
    "  " MORA_DIARIA("cliente", "especie") " MORA\n"
    "FROM KOVRA_FIN.TITULO_RECEBER titulo_receber, KOVRA_FIN.ESPECIE_COBRANCA especie,\n"
    "  KOVRA_VEN.PEDIDO pedido, KOVRA_MAT.NOTA_SAIDA nota_saida, KOVRA_FIN.CLIENTE cliente, KOVRA_FIS.EMPRESA empresa\n"
    "WHERE titulo_receber.DATA_BAIXA IS NULL AND especie.ID_ESPECIE_COBRANCA = pedido.ID_ESPECIE_COBRANCA\n"
    "  AND especie.TIPO = 'CO' AND titulo_receber.SEQUENCIAL_PEDIDO = pedido.SEQUENCIAL_PEDIDO\n"
    "  AND nota_saida.SEQUENCIAL_PEDIDO = pedido.SEQUENCIAL_PEDIDO\n"
    "  AND cliente.CODIGO_CLIENTE = pedido.CODIGO_CLIENTE\n"
    "  AND empresa.CODIGO_EMPRESA = titulo_receber.CODIGO_EMPRESA\n"
    "  AND (titulo_receber.CODIGO_BANCO = :banco OR :banco = 0)\n";

namespace {

// A query of the invoiced notes turned into the stand-alone notes' own by its changed
// fragments; a fragment that is no longer in the text is a fault of this file.
QString Variante(QString Sql, std::initializer_list<std::pair<const char *, const char *>> Trocas) {
  // The changes run in the order given, each on the text the earlier ones left, and each replaces
  // all the places where its fragment occurs. The check comes first because replace does nothing
  // when the fragment is missing, and the query would then run with the old join. As the
  // constructor builds both variants, a mismatch raises as soon as the form is created.
  for (const auto &[de, para] : Trocas) {
    if (!Sql.contains(de)) throw Exception(QString("Consulta de boletos sem o trecho: %1").arg(de));
    Sql.replace(de, para);
  }
  return Sql;
}

// The slips of titles linked by note, of the title's own species and representative.
QString SqlImpressaoBoletoAvulsa() {
  // The last pair takes PEDIDO out of the FROM, so the pairs before it have to move each use of
  // pedido to the title or to the note link. Leaving one behind would make the SQL invalid.
  // NOTA_SAIDA stays in the FROM because the filter added at print time names nota_saida.
  return Variante(SqlImpressaoBoleto,
                  {{"especie.ID_ESPECIE_COBRANCA = pedido.ID_ESPECIE_COBRANCA",
                    "especie.ID_ESPECIE_COBRANCA = titulo_receber.ID_ESPECIE_COBRANCA"},
                   {"AND titulo_receber.SEQUENCIAL_PEDIDO = pedido.SEQUENCIAL_PEDIDO\n"
                    "  AND nota_saida.SEQUENCIAL_PEDIDO = pedido.SEQUENCIAL_PEDIDO\n",
                    "AND EXISTS (SELECT 1 FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER rt\n"
                    "    WHERE rt.SEQUENCIAL_TITULO_RECEBER = titulo_receber.SEQUENCIAL_TITULO_RECEBER\n"
                    "      AND rt.SEQUENCIAL_NOTA_SAIDA = nota_saida.SEQUENCIAL_NOTA_SAIDA)\n"},
                   {"cliente.CODIGO_CLIENTE = pedido.CODIGO_CLIENTE", "cliente.CODIGO_CLIENTE = titulo_receber.CODIGO_CLIENTE"},
                   {"'/' || pedido.CODIGO_REPRESENTANTE", "'/' || titulo_receber.CODIGO_REPRESENTANTE"},
                   {"  pedido.CODIGO_REPRESENTANTE, especie.", "  titulo_receber.CODIGO_REPRESENTANTE, especie."},
                   {"KOVRA_VEN.PEDIDO pedido, ", ""}});
}

// The laser slips of a stand-alone note: its order outer-joined, the title's representative,
// the customer's CNPJ as stored, the beneficiary's address of the company only.
QString SqlImpressaoBoletoAvulsaLaser() {
  // With the order outer-joined, the columns of P are null for a note without one. That is why
  // NUMERO_TITULO gets a fallback: for a bank set to 'P' and a note with no order, the CASE gives
  // null and NVL takes the title's own number. COMPLEMENTO_CEDENTE stays as a null column, so a
  // read of that field by name still finds it.
  return Variante(
      SqlImpressaoBoletoLaser,
      {{"CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN TO_CHAR(P.NUMERO_PEDIDO) WHEN 'N' THEN TO_CHAR(NS.NOTA_SAIDA)\n"
        "            ELSE TR.NUMERO_TITULO END NUMERO_TITULO,",
        "NVL(CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN TO_CHAR(P.NUMERO_PEDIDO) WHEN 'N' THEN TO_CHAR(NS.NOTA_SAIDA)\n"
        "            ELSE TR.NUMERO_TITULO END, TR.NUMERO_TITULO) NUMERO_TITULO,"},
       {"REPLACE(REPLACE(REPLACE(CLI.CGC, '.', ''), '/', ''), '-', '') CNPJ_CLIENTE", "CLI.CGC CNPJ_CLIENTE"},
       {"       CASE WHEN CEP_CT.CEP IS NOT NULL THEN CEP_CT.CEP || ' ' || CID_CT.DESCRICAO || ' ' || CID_CT.UF\n"
        "            ELSE CEP_EMP.CEP || ' ' || CID_EMP.DESCRICAO || ' ' || CID_EMP.UF END COMPLEMENTO_CEDENTE,\n",
        "       NULL COMPLEMENTO_CEDENTE,\n"},
       {"'/' || P.CODIGO_REPRESENTANTE", "'/' || TR.CODIGO_REPRESENTANTE"},
       {"       P.CODIGO_REPRESENTANTE, CLI.CODIGO_CLIENTE,", "       TR.CODIGO_REPRESENTANTE, CLI.CODIGO_CLIENTE,"},
       {"            WHEN EMP_CT.ENDERECO IS NOT NULL THEN EMP_CT.ENDERECO || ', ' || EMP_CT.NUMERO || ' ' || EMP_CT.BAIRRO\n", ""},
       {"  JOIN KOVRA_VEN.PEDIDO P ON", "  LEFT JOIN KOVRA_VEN.PEDIDO P ON"}});
}

}  // namespace

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_Nota_Faturada_Detalhe_Impressao");
  SetCaption("Detalhe Nota Faturada");
  SetBounds(0, 0, 860, 480);
  // The filter's inherited OK and Cancel give way to the three buttons made below.
  for (TSpeedButton *b : {B_OK, B_Cancela}) {
    b->SetVisible(false);
    b->SetEnabled(false);
  }
  b_Sair = CriaBotao(this, ToolBar1, "b_Sair", "&Sair", {}, FamiliaAntiga);
  b_imprime = CriaBotao(this, ToolBar1, "b_imprime", "&Imprimir", {}, FamiliaAntiga);
  B_ImpressaoLaser = CriaBotao(this, ToolBar1, "B_ImpressaoLaser", "Impressão a &Laser", {}, FamiliaAntiga);
  B_ImpressaoLaser->SetWidth(120);
  // Stays hidden until FormShow has read the company's parameter.
  B_ImpressaoLaser->SetVisible(false);

  Q_Nota = new TQuery(this);
  Q_Nota->SetName("Q_Nota");
  Q_Nota->SetDatabaseName("Data_Base");
  Q_Nota->SQL()->SetText(SqlNota);
  Q_NotaZirevevi = ConsultaNomeada(this, "Q_NotaZirevevi", SqlNotaZirevevi);
  Q_Impressao_Boleto = new TQuery(this);
  Q_Impressao_Boleto->SetName("Q_Impressao_Boleto");
  Q_Impressao_Boleto->SetDatabaseName("Data_Base");
  Q_Impressao_Boleto->SQL()->SetText(SqlImpressaoBoleto);
  // Each print rewrites the query's SQL with its own filter and order. This copy of the text is
  // where the next one starts, otherwise the conditions of one print would pile up on those of the
  // last.
  sql_impressao_boleto = Q_Impressao_Boleto->SQL()->Text();
  Q_Impressao_Boleto_Laser = new TQuery(this);
  Q_Impressao_Boleto_Laser->SetName("Q_Impressao_Boleto_Laser");
  Q_Impressao_Boleto_Laser->SetDatabaseName("Data_Base");
  Q_Impressao_Boleto_Laser->SQL()->SetText(SqlImpressaoBoletoLaser);
  sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL()->Text();
  // These three lend their text. AbreNotaAvulsa copies the first into Q_Nota and the second into
  // sql_impressao_boleto, and the laser print runs the third through Q_Impressao_Boleto_Laser.
  Q_Nota_Avulsa = ConsultaNomeada(this, "Q_Nota_Avulsa", SqlNotaAvulsa);
  Q_Impressao_Boleto_Avulsa = ConsultaNomeada(this, "Q_Impressao_Boleto_Avulsa", SqlImpressaoBoletoAvulsa());
  Q_Impressao_Boleto_Avulsa_Laser = ConsultaNomeada(this, "Q_Impressao_Boleto_Avulsa_Laser", SqlImpressaoBoletoAvulsaLaser());
  sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->SQL()->Text();
  Q_DadosCedente = CriaQueryDadosCedente(this, "4493");
  Q_AgenciaBoleto = CriaQueryAgenciaBoleto(this);
  Q_Observacao_Banco = CriaQueryObservacaoBanco(this, "4493");
  Q_ParametrosFinanceiro = CriaQueryParametrosFinanceiro(this);
  Q_Parametros = CriaQueryParametrosVenda(this, "4493");
  gbBoleto = CriaBoleto(this);
  DS_Nota = new TDataSource(this);
  // The grid stays bound to Q_Nota in both modes, which is why a stand-alone note replaces that
  // query's SQL and not the data set.
  DS_Nota->SetDataSet(Q_Nota);

  CheckBox1 = CreateControl<TCheckBox>(this, this, "CheckBox1");
  CheckBox1->SetCaption("Selecionar Todos");
  CheckBox1->SetBounds(8, 64, 160, 20);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetBounds(8, 88, 840, 280);
  DBGrid1->SetDataSource(DS_Nota);
  DBGrid1->SetReadOnly(true);
  // Multiple selection is what ColetaSelecionadas depends on, as it reads the grid's list of
  // selected bookmarks.
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect);
  const struct {
    const char *campo, *titulo;
    int largura;
  } colunas[] = {{"CODIGO_BANCO", "Banco", 50},        {"NOTA_SAIDA", "Nota Fiscal", 75},
                 {"DATA_EMISSAO", "Data Emissão", 85}, {"VALOR_TOTAL", "Valor Total", 95},
                 {"CGC", "CNPJ", 130},                 {"RAZAO_SOCIAL", "Razão Social", 280},
                 {"SITUACAO", "Situação Título", 90}};
  for (const auto &c : colunas) DBGrid1->AddColumn(c.campo, c.titulo, c.largura);
  // The fields are made when the query opens, so the format has to be set again after each
  // opening, including those of Reabre and AbreNotaAvulsa. It shows 1234.5 with a thousands
  // separator and two decimals.
  Q_Nota->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00"); };

  Label1 = CriaRotulo(this, "Label1", "Banco", 8, 378);
  CurrencyEdit1 = CriaNumero(this, "CurrencyEdit1", 8, 396);
  b_banco = CreateControl<TButton>(this, this, "b_banco");
  b_banco->SetCaption("...");
  b_banco->SetHint("Pesquisa Bancos");
  b_banco->SetShowHint(true);
  b_banco->SetBounds(132, 396, 28, 23);
  Label5 = CriaRotulo(this, "Label5", "<Todos>", 168, 400);
  Label5->SetWidth(200);
  Label5->Font()->SetStyle(fsBold);
  Label5->Font()->SetColor(clNavy);
  Label2 = CriaRotulo(this, "Label2", "Nro. 1º Boleto", 340, 378);
  boleto_1 = CriaNumero(this, "boleto_1", 340, 396);
  Label3 = CriaRotulo(this, "Label3", "Confirme Nro. 1º Boleto", 480, 378);
  boleto_2 = CriaNumero(this, "boleto_2", 480, 396);
  Label4 = CriaRotulo(this, "Label4", "Data Base", 640, 378);
  ZoruzoDateTimeEdit1 = CreateControl<TcxDateEdit>(this, this, "ZoruzoDateTimeEdit1");
  ZoruzoDateTimeEdit1->SetBounds(640, 396, 120, 23);

  RDprint = new TRDprint(this);
  RDprint->SetName("RDprint");
  // This geometry and port are what a bank's layout starts from, since it receives the address of
  // this printer's pointer.
  RDprint->SetTamanhoQteLinhas(24);
  RDprint->SetTamanhoQteColunas(82);
  RDprint->SetPortaComunicacao("LPT1");
  RDprint->SetUsaGerenciadorImpr(true);
  RDprint->OpcoesPreview()->SetPreview(false);

  OnShow = [this](TComponent *s) { FormShow(s); };
  b_Sair->OnClick = [this](TComponent *) { Close(); };
  b_imprime->OnClick = [this](TComponent *s) { b_imprimeClick(s); };
  B_ImpressaoLaser->OnClick = [this](TComponent *s) { B_ImpressaoLaserClick(s); };
  CheckBox1->OnClick = [this](TComponent *s) { CheckBox1Click(s); };
  CurrencyEdit1->OnExit = [this](TComponent *s) { CurrencyEdit1Exit(s); };
  CurrencyEdit1->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_banco->Click();
  };
  b_banco->OnClick = [this](TComponent *) {
    // A value set by code does not fire the field's OnExit, so the bank's name beside it is
    // refreshed here by hand.
    if (PesquisaBanco(CurrencyEdit1)) CurrencyEdit1Exit(this);
  };
}

// Turns the form over to one stand-alone note, and nothing here turns it back to a load list. It
// must run before the form is shown: FormShow reads Empresa and selects the rows of Q_Nota only
// when that query is open. The NotaAvulsa flag is what later makes the laser print take its own
// text.
void TF_Nota_Faturada_Detalhe_Impressao::AbreNotaAvulsa(double SequencialNotaSaida, double CodigoEmpresa) {
  NotaAvulsa = true;
  sql_impressao_boleto = Q_Impressao_Boleto_Avulsa->SQL()->Text();
  Empresa = CodigoEmpresa;
  Q_Nota->Close();
  Q_Nota->SQL()->SetText(Q_Nota_Avulsa->SQL()->Text());
  Q_Nota->ParamByName("sequencial_nota_saida")->SetAsFloat(SequencialNotaSaida);
  Q_Nota->Open();
  TQuery indice;
  indice.SetDatabaseName("Data_Base");
  indice.SQL()->SetText("SELECT 1 FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                        "WHERE R.SEQUENCIAL_NOTA_SAIDA = :nota AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                        "  AND NVL(T.CODIGO_INDICE, 1) <> 1");
  indice.ParamByName("nota")->SetAsFloat(SequencialNotaSaida);
  indice.Open();
  // The base date changes a slip's amount only for titles in an index other than 1, and a null
  // index counts as 1. Without such titles the field is disabled and its date left alone; with at
  // least one it starts at the server's today.
  ZoruzoDateTimeEdit1->SetEnabled(!indice.IsEmpty());
  if (!indice.IsEmpty()) ZoruzoDateTimeEdit1->SetDate(DateTimeToQDateTime(RetornaDataHoraServidor()).date());
}

// Reads the settings the prints use later, then fits the screen to the company's way of printing.
// IMPRIME_BOLETO_LASER 1 shows the laser button and disables the other one; 0, or a company
// without a parameter row, hides laser and leaves the numbered forms enabled.
void TF_Nota_Faturada_Detalhe_Impressao::FormShow(TComponent *) {
  TQuery config;
  config.SetDatabaseName("Data_Base");
  config.SQL()->SetText("SELECT /*PRG# 4493*/ calculo_faturamento FROM kovra.config_kovra");
  config.Open();
  Metodo_Faturamento = config.IsEmpty() ? QString() : config.FieldByName("CALCULO_FATURAMENTO")->AsString();
  Calculo_Mora = RetornaConfiguracao("calculo_mora").toString();
  Calculo_Multa = RetornaConfiguracao("calculo_multa").toString();
  // An Empresa of 0 stands for none given, and the current company is used.
  const double empresa = Empresa != 0 ? Empresa : RetornaEmpresa();
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(" SELECT P.IMPRIME_BOLETO_LASER FROM KOVRA_FIN.PARAMETROS P\r\n  WHERE P.CODIGO_EMPRESA = :EMPRESA ");
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.Open();
  const int laser = q.IsEmpty() ? 0 : q.FieldByName("IMPRIME_BOLETO_LASER")->AsInteger();
  B_ImpressaoLaser->SetVisible(laser == 1);
  b_imprime->SetEnabled(laser != 1);
  RamoAtividade = RetornaRamoAtividade(empresa);
  // All the notes start selected, so printing at once covers the whole list. It also puts the
  // cursor back on the first row, whose bank the next line proposes as the filter.
  CheckBox1Click(this);
  if (Q_Nota->Active() && !Q_Nota->IsEmpty()) CurrencyEdit1->SetValue(Q_Nota->FieldByName("CODIGO_BANCO")->AsFloat());
  if (laser != 0) {
    // The laser print does not read these two numbers, so they are zeroed and locked, and the
    // search for the next form number below is skipped.
    for (TNumEdit *edit : {boleto_1, boleto_2}) {
      edit->SetEnabled(false);
      edit->SetColor(clMenu);
      edit->SetValue(0);
    }
    return;
  }
  q.Close();
  // Proposes the number after that of the newest title, by key and not by number, among those
  // whose bank number has 11 characters: "00000012345" gives 12346. TO_NUMBER raises an error if
  // that text is not numeric. When there is no such title the fields are left as they are, and the
  // clerk types the number.
  q.SQL()->SetText(
      " select TO_NUMBER(tr.numero_titulo_banco) + 1 numero_titulo_banco from kovra_fin.titulo_receber tr\r\n"
      "  where tr.sequencial_titulo_receber = (select max(sequencial_titulo_receber) from kovra_fin.titulo_receber\r\n"
      "  where length(numero_titulo_banco) = 11) ");
  q.Open();
  if (q.IsEmpty()) return;
  // Both fields receive the same number, so an accepted proposal passes the comparison in
  // b_imprimeClick, while a change to one has to be repeated in the other.
  for (TNumEdit *edit : {boleto_1, boleto_2}) {
    edit->SetEnabled(true);
    edit->SetColor(clWindow);
    edit->SetValue(q.FieldByName("NUMERO_TITULO_BANCO")->AsFloat());
  }
}

// Selects every row again; it never clears the selection.
void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(TComponent *) {
  if (!Q_Nota->Active()) return;
  // The grid marks only its current row, so the cursor has to visit each of them.
  for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
  Q_Nota->First();
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(TComponent *) { Label5->SetCaption(NomeBanco(CurrencyEdit1->Value())); }

// Turns the selected rows into the filter of both prints and returns the distinct note numbers,
// which the printer error message lists. Either the key table or clausula_in is filled, never
// both, and the callers choose their condition by the same Frigorifico test. Both are emptied
// first, so keys of an earlier print cannot slip in. The cursor of Q_Nota is left on the last row
// visited.
QStringList TF_Nota_Faturada_Detalhe_Impressao::ColetaSelecionadas() {
  clausula_in.clear();
  LimpaClausulaIn(0);
  QStringList chaves, numeros;
  TBookmarkList *sel = DBGrid1->SelectedRows();
  for (int i = 0; i < sel->Count(); ++i) {
    Q_Nota->GotoBookmark(sel->Items(i));
    const double nota = Q_Nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
    // A note with titles at two banks has two rows, but its number is listed once.
    if (!numeros.contains(Q_Nota->FieldByName("NOTA_SAIDA")->AsString())) numeros << Q_Nota->FieldByName("NOTA_SAIDA")->AsString();
    // Rows with keys 501, 501 and 502 give the text "501,502". The key passes through qint64
    // because QString::number would write the double 1234567 as 1.23457e+06, which is not the same
    // key in the SQL.
    if (Frigorifico()) InsereClausulaIn(0, nota);
    else if (!chaves.contains(QString::number(qint64(nota)))) chaves << QString::number(qint64(nota));
  }
  clausula_in = chaves.join(",");
  return numeros;
}

// The parameters stay bound, so the same notes are read again and a SITUACAO changed by the print
// shows in the grid.
void TF_Nota_Faturada_Detalhe_Impressao::Reabre() {
  Q_Nota->Close();
  Q_Nota->Open();
}

// Every bank's layout prints that bank's titles alone: one layout given titles
// of another bank would print them on the wrong bank's form and bar code.
bool ImprimeBoletosMatricial(TQuery *Q, const QString &Sql, const QString &Filtro, double PrimeiroBoleto,
                             double Banco, const QDateTime &DataBase, TRDprint **RDprint) {
  // Rebuilds the whole text for one bank and leaves the query closed. Sql has to end inside its
  // WHERE and Filtro has to begin with "and". The parameters are bound last because they come from
  // the text just set.
  const auto prepara = [&](double banco) {
    Q->Close();
    Q->SQL()->SetText(Sql);
    Q->SQL()->Add(Filtro);
    Q->SQL()->Add(" order by titulo_receber.numero_titulo ");
    Q->ParamByName("numero_primeiro_boleto")->SetAsFloat(PrimeiroBoleto);
    Q->ParamByName("banco")->SetAsFloat(banco);
    Q->ParamByName("data_base")->SetAsDateTime(DataBase);
  };
  // The first pass only gathers the banks. With Banco 0 and titles of banks 1, 2 and 1 the list is
  // 1, 2 and two layouts are called; with Banco 2 only bank 2 is found. The pass has to finish
  // before the loop below, because preparing a bank closes the query being walked.
  prepara(Banco);
  Q->Open();
  QList<double> bancos;
  for (; !Q->Eof(); Q->Next())
    if (!bancos.contains(Q->FieldByName("CODIGO_BANCO")->AsFloat())) bancos << Q->FieldByName("CODIGO_BANCO")->AsFloat();
  // False means that no title matched and no layout was called.
  if (bancos.isEmpty()) return false;
  try {
    for (double banco : bancos) {
      // The layout receives the query bound to this one bank but not open.
      prepara(banco);
      TQuery q;
      q.SetDatabaseName("Data_Base");
      q.SQL()->SetText("select    PROCEDURE_IMPRIME_BOLETO from    KOVRA_FIN.BANCO where    CODIGO_BANCO = :CODIGO_BANCO");
      q.ParamByName("CODIGO_BANCO")->SetAsFloat(banco);
      q.Open();
      // The layout is found by the procedure name stored for the bank; a bank with no row passes
      // an empty name.
      ChamaProcedimentoExportado(q.IsEmpty() ? QString() : q.FieldByName("PROCEDURE_IMPRIME_BOLETO")->AsString(), &Q,
                                 RDprint);
    }
  } catch (const ErroCarregandoDll &) {
    // A layout that cannot be loaded ends the loop, so the banks after it are not printed, yet the
    // result is still true. Other exceptions, a printer error among them, go on to the caller.
    Application->MessageBox("Não foi possível executar a impressão de boletos do banco", "Erro na impressão",
                            MB_ICONWARNING | MB_OK);
  }
  return true;
}

void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(TComponent *) {
  // Emptied before the checks as well, so that a refused print leaves no keys of an earlier one
  // behind.
  clausula_in.clear();
  LimpaClausulaIn(0);
  if (boleto_1->Value() == 0) {
    MessageDlg("Digite o número do primeiro boleto!", mtError, {mbOK});
    return;
  }
  // The first number is typed twice because it has to match the pre-numbered form in the printer.
  // On a difference both are zeroed, and both must be entered again.
  if (boleto_1->Value() != boleto_2->Value()) {
    MessageDlg("Número do boleto não confere! Digite novamente!", mtWarning, {mbOK});
    boleto_1->SetValue(0);
    boleto_2->SetValue(0);
    if (boleto_1->CanFocus()) boleto_1->SetFocus();
    return;
  }
  // Padding never cuts, so this refuses only numbers longer than 11 digits: 12345 becomes
  // 00000012345 and passes, while 123456789012 keeps its 12 digits and stops here.
  if (Frigorifico() && QString::number(qint64(boleto_1->Value())).rightJustified(11, '0').length() != 11) {
    MessageDlg("Número de Boleto inválido!", mtError, {mbOK});
    return;
  }
  const QStringList notas = ColetaSelecionadas();
  // The condition has to read the keys from where ColetaSelecionadas has just put them, so it must
  // come after that call and follow the same test.
  const QString filtro = Frigorifico()
      ? QString("and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0) ")
      : "and nota_saida.sequencial_nota_saida in (" + clausula_in + ")";
  try {
    // A bank of 0 is accepted here and prints the slips of each bank found, one layout after
    // another.
    ImprimeBoletosMatricial(Q_Impressao_Boleto, sql_impressao_boleto, filtro, boleto_1->Value(), CurrencyEdit1->Value(),
                            ZoruzoDateTimeEdit1->Date().startOfDay(), &RDprint);
  } catch (const EPrinterError &e) {
    // the clerk reads whose slips are left unprinted (the layout keeps no number of them)
    throw EPrinterError((notas.size() == 1 ? "Os boletos da nota fiscal " : "Os boletos das notas fiscais ") +
                        notas.join(", ") + " não foram impressos: " + e.Message());
  }
  Reabre();
}

void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(TComponent *) {
  // The 0 that means every bank on the other path is refused here, since a laser run is for a
  // single bank.
  if (CurrencyEdit1->Value() == 0) {
    ShowMessage("Não é possível imprimir os boletos para o banco 000!!!");
    return;
  }
  // Without a selection clausula_in would be empty and the condition would read "in ()", which is
  // not valid SQL.
  if (DBGrid1->SelectedRows()->Count() == 0) {
    Application->MessageBox("Selecione alguma Nota para poder imprimir o boleto!!!", ".:: Advertência ::.",
                            MB_ICONWARNING | MB_OK);
    return;
  }
  ColetaSelecionadas();
  Q_Impressao_Boleto_Laser->Close();
  Q_Impressao_Boleto_Laser->SQL()->SetText(NotaAvulsa ? sql_boleto_avulso : sql_boleto_laser);
  // Here the condition opens its own WHERE on the alias t, unlike the "and" of the other print.
  // Both laser texts therefore have to end where a WHERE on t can follow.
  Q_Impressao_Boleto_Laser->SQL()->Add(
      Frigorifico() ? QString(" WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0) ")
                    : " WHERE t.sequencial_nota_saida in (" + clausula_in + ") ");
  Q_Impressao_Boleto_Laser->SQL()->Add(" ORDER BY t.nota_saida ");
  Q_Impressao_Boleto_Laser->ParamByName("banco")->SetAsFloat(CurrencyEdit1->Value());
  Q_Impressao_Boleto_Laser->ParamByName("data_base")->SetAsDateTime(ZoruzoDateTimeEdit1->Date().startOfDay());
  Q_Impressao_Boleto_Laser->ParamByName("OPCAO_VALOR")->SetAsFloat(0);
  Q_Impressao_Boleto_Laser->Open();
  Q_Impressao_Boleto_Laser->First();
  if (Q_Impressao_Boleto_Laser->IsEmpty()) {
    MessageDlg(QString::fromUtf8("Não há boletos a serem impressos para este banco!"), mtError, {mbOK});
    return;
  }
  Q_ParametrosFinanceiro->Close();
  // The financial parameters follow the company of the first slip found, which need not be the
  // current one, so this has to wait until the slips are open and known not to be empty.
  Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")
      ->SetAsFloat(Q_Impressao_Boleto_Laser->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_ParametrosFinanceiro->Open();

  // The values are given by position, so their order has to follow the fields of TBoletoLaser. The
  // callbacks lead back into this form: one prints a slip, one asks about the account's number
  // range, and the last calls ImprimeCobreBemX with SoVerifica on.
  TBoletoLaser boletos{true, "4493", Q_Impressao_Boleto_Laser, Q_DadosCedente, Q_AgenciaBoleto, Q_Observacao_Banco,
                       Q_ParametrosFinanceiro, Q_Parametros, gbBoleto, Metodo_Faturamento, Calculo_Mora,
                       [this](const QString &nossoNumero, double conta) {
                         // Stored before the call because ImprimeCobreBemX receives only the
                         // account and takes the slip's number from this member.
                         NumeroBoletoTitulo = nossoNumero;
                         ImprimeCobreBemX(conta);
                       },
                       [this](double banco, double conta) { return AcabouFaixaNN(banco, conta); },
                       [this](double conta) { ImprimeCobreBemX(conta, true); }};
  ImprimeBoletosLaser(boletos);
  Reabre();
}

bool TF_Nota_Faturada_Detalhe_Impressao::AcabouFaixaNN(double CodigoBanco, double SeqContaCorrente) {
  // The leading :: reaches the free function; without it the name would resolve to this
  // two-argument member and the call would not compile.
  return ::AcabouFaixaNN(CodigoBanco, SeqContaCorrente, "4493");
}

// Handles one slip for the laser callbacks. It works on the same query objects as the run in
// progress, so it depends on the rows they stand on and must not reopen or move them.
void TF_Nota_Faturada_Detalhe_Impressao::ImprimeCobreBemX(double SequencialConta, bool SoVerifica) {
  TBoletoLaser b{true, "4493", Q_Impressao_Boleto_Laser, Q_DadosCedente, Q_AgenciaBoleto, Q_Observacao_Banco,
                 Q_ParametrosFinanceiro, Q_Parametros, gbBoleto, Metodo_Faturamento, Calculo_Mora};
  // Set by name because the positional list above stops at Calculo_Mora; the callbacks stay unset
  // in this second record.
  b.Calculo_Multa = Calculo_Multa;
  ImprimeBoletoCobreBemX(b, CobreBemX, CaminhoExe, NumeroBoletoTitulo, SequencialConta, SoVerifica,
                         [](const QString &Mensagem) {
                           // Abort raises the exception that the application does not report, so
                           // the clerk sees this message alone and the slip's processing goes no
                           // further.
                           MessageDlg(Mensagem, mtError, {mbOK});
                           Abort();
                         });
}
