// Calvisa's transit guide on RDprint2, for the orders picked in the form's grid, on a report
// of its own by note and product (a product certified in parts gives a row per part): one
// group of sheets per note, 15 item lines from line 12, the memo filled with " X" in five
// pieces of 126 under "OBS:", every sheet closed with the page block, a note's last with the
// note-change block.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_QuadroGuiaTransito.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBGrids.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

namespace LayoutsVendix {
namespace {

// A row is one product of one note, or one part of it where COMPOSICAO_CERTIFICADO has parts; the
// outer join keeps products without any. A part's PERCENTUAL shares out the weight, so 200 with
// parts of 60 and 40 gives 120 and 80, and a null or zero percentage keeps the full weight. The
// quantity is multiplied by the part's QUANTIDADE in the same manner. Lowest and highest
// consignee, destination and address are compared outside, and two different values become
// "DIVERSOS". The order by NOTAS must stay: the printing loop finds a new note by comparing
// neighbouring rows.
const char *const SqlRelatorio =
    " SELECT TMP.*\n"
    "      , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO\n"
    "      , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO\n"
    "      , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO\n"
    " FROM (\n"
    "       SELECT\n"
    "              DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO\n"
    "            , PROD.ESPECIE_VOLUME NATUREZA_VOLUME\n"
    "            , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE\n"
    "            , EMPRESA.CIDADE\n"
    "            , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM\n"
    "            , EMPRESA.RAZAO_SOCIAL REMETENTE\n"
    "            , MAX(NVL(NOTA.MARCA, ' ')) MARCA\n"
    "            , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI\n"
    "            , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM\n"
    "            , EMPRESA.ESTABELECIMENTO_ORIGEM\n"
    "            , EMPRESA.RAZAO_SOCIAL EMBARCADOR\n"
    "            , SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE\n"
    "            , ROMANEIO.PLACA_VEICULO\n"
    "            , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI\n"
    "            , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM\n"
    "            , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI\n"
    "            , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM\n"
    "            , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE\n"
    "            , ROMANEIO.NUMERO_LACRE\n"
    "            , NOTA.NOTA_SAIDA NOTAS\n"
    "            , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE\n"
    "            , DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO\n"
    "            , COUNT(*) OVER() QUANTIDADE_TOTAL\n"
    "            , SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL\n"
    "            , NOTA.DATA_EMISSAO\n"
    "            , PROD.SIF\n"
    "            , PROD.CODIGO_PRODUTO\n"
    "            , PED.SEQUENCIAL_PEDIDO\n"
    "         FROM KOVRA_MAT.NOTA_SAIDA NOTA\n"
    "            , KOVRA_FIN.CLIENTE\n"
    "            , KOVRA_FIS.EMPRESA\n"
    "            , KOVRA_VEN.ROMANEIO\n"
    "            , KOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM\n"
    "            , KOVRA_VEN.PRODUTO PROD\n"
    "            , KOVRA_VEN.PEDIDO PED\n"
    "            , KOVRA_VEN.COMPOSICAO_CERTIFICADO C\n"
    "        WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE\n"
    "          AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA\n"
    "          AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO\n"
    "          AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
    "          AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO\n"
    "          AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO\n"
    "          AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO\n"
    "          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)\n"
    "          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE=0)\n"
    "          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')\n"
    "        GROUP BY PROD.DESCRICAO_CERTIFICADO\n"
    "               , PROD.DESCRICAO_FATURAMENTO\n"
    "               , PROD.ESPECIE_VOLUME\n"
    "               , PROD.CODIGO_PRODUTO\n"
    "               , EMPRESA.CIDADE||' - '||EMPRESA.UF\n"
    "               , EMPRESA.CIDADE\n"
    "               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO\n"
    "               , EMPRESA.RAZAO_SOCIAL\n"
    "               , EMPRESA.ESTABELECIMENTO_ORIGEM\n"
    "               , EMPRESA.RAZAO_SOCIAL\n"
    "               , ROMANEIO.NUMERO_LACRE\n"
    "               , ROMANEIO.DATA_SAIDA\n"
    "               , ROMANEIO.CODIGO_VEICULO\n"
    "               , ROMANEIO.PLACA_VEICULO\n"
    "               , NOTA.DATA_EMISSAO\n"
    "               , NOTA.NOTA_SAIDA\n"
    "               , PED.SEQUENCIAL_PEDIDO\n"
    "               , PROD.SIF\n"
    "               , C.QUANTIDADE\n"
    "               , C.PERCENTUAL\n"
    "               , C.DESCRICAO\n"
    "       ) TMP\n"
    " ORDER BY NOTAS, CODIGO_PRODUTO";

// Looks up the registered name under company code 3, and gives an empty text when there is no such
// row.
QString RazaoSocialEmpresa3(TContextoCertificado &F) {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("Select Razao_Social\n  from kovra_fis.empresa\n where codigo_empresa = 3");
  q.Open();
  return q.Eof() ? QString() : q.FieldByName("Razao_Social")->AsString();
}

// The selected rows of the orders' grid, under key 0.
void ListaSelecionados(TContextoCertificado &F) {
  // The report takes its orders from CLAUSULA_IN under key 0, so what an earlier run left there
  // has to go before the new selection is written.
  LimpaClausulaIn(0);
  TQuery *pedidos = F.Q_Pedidos;
  TBookmarkList *marcados = F.DBGrid2->SelectedRows();
  // With nothing marked no number is inserted, and the report's IN condition has no order to
  // match.
  if (marcados->Count() == 0) return;
  // The loop moves the grid's own query from row to row; the bookmark brings the user back to the
  // row that was current.
  const TBookmark atual = pedidos->GetBookmark();
  for (int i = 0; i < marcados->Count(); ++i) {
    // A marked row is only a bookmark, so the query must stand on it before its order number can
    // be read.
    pedidos->GotoBookmark(marcados->Items(i));
    InsereClausulaIn(0, pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  }
  pedidos->GotoBookmark(atual);
}

}  // namespace

// Runs the report row by row and shares lin, the sheet's sums and notaAnterior with the lambdas
// below, which capture them by reference. A closing block reads this state, so it must be printed
// before novaFolha resets it. A report without rows still prints the page block at the end.
void impressao_guia_transito_calvisavisa(TComponent **F) {
  using T = TContextoCertificado;
  static const TTabela item{
      {0, 5, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, 76, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, 96, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
      {0, 115, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
  // Closes a note's last sheet when another note follows. The last note of the run has no row
  // after it to set this off, so its final sheet gets the page block.
  static const TTabela trocaDeNota{
      {24, 22, orCampo, "@NOTA"},
      {24, 52, orEdit, "", &T::edSerie},
      {24, 76, orCampo, "@PESO", nullptr, ",0.000", 15},
      {24, 97, orCampo, "@QUANTIDADE", nullptr, ",0.00", 10},
      {24, 116, orCampo, "@GRAUS"},
      {26, 86, orCampo, "@REMETENTE"},
      {27, 86, orDiversos, "@CONSIGNATARIO"},
      {28, 86, orCampo, "@EMBARCADOR"},
      {29, 29, orCampo, "MEIO_TRANSPORTE"},
      {29, 86, orDiversos, "DESTINO"},
      {30, 30, orCampo, "@HORA"},
      {30, 86, orCampo, "NUMERO_LACRE"},
      {31, 61, orCampo, "@VIAS"},
      {34, 76, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {34, 86, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {34, 126, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  // Closes a sheet that is full or that the observation has outgrown, and the last sheet of the
  // run.
  static const TTabela pagina{
      {27, 18, orCampo, "NOTAS"},
      {27, 58, orEdit, "", &T::edSerie},
      {27, 76, orCampo, "@PESO", nullptr, ",0.000", 15},
      {27, 96, orCampo, "@QUANTIDADE", nullptr, ",0.00", 9},
      {27, 122, orCampo, "@GRAUS"},
      {29, 28, orCampo, "PONTO_EMBARQUE"},
      {29, 84, orCampo, "@REMETENTE"},
      {31, 28, orTexto, "CARIMBO OFICIAL"},
      {31, 84, orDiversos, "@CONSIGNATARIO"},
      {32, 35, orCampo, "@ORIGEM"},
      {32, 86, orCampo, "@EMBARCADOR"},
      {34, 33, orCampo, "MEIO_TRANSPORTE"},
      {35, 35, orCampo, "@HORA"},
      {35, 84, orCampo, "@LACRE"},
      {37, 74, orCampo, "@VIAS"},
      {39, 98, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {39, 110, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {39, 128, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  T &f = ContextoCertificado(**F);
  TQuery *r = f.Q_Relatorio;
  // This guide prints on the second printer component, so p is handed to every ImprimeTabela call.
  TRDprint *p = f.RDprint2;
  // Must come before Open, because the query reads the numbers this writes.
  ListaSelecionados(f);
  r->Close();
  // The form's shared query takes this text in place of its own and stays open with it after the
  // guide has printed.
  r->SQL()->SetText(SqlRelatorio);
  r->Open();

  // lin is the next free line of the sheet; posicao counts the observation's characters from 1 and
  // goes on across sheets.
  int lin = 12, posicao = 1;
  double peso = 0, quantidade = 0;
  r->First();
  const QString consignatario = r->FieldByName("CONSIGNATARIO")->AsString();
  // For this one sender the printed names are replaced: the sender's by that of company 3, the
  // shipper's by a fixed text. The comparison is exact, so a changed spelling in EMPRESA would
  // switch the replacement off.
  const bool sorvanha = r->FieldByName("REMETENTE")->AsString() == "SORVANHA";
  const QString remetente = sorvanha ? RazaoSocialEmpresa3(f) : r->FieldByName("REMETENTE")->AsString();
  const QString embarcador = sorvanha ? QString("FRIGORIFICO LUMARIS LTDA") : r->FieldByName("EMBARCADOR")->AsString();
  double notaAnterior = r->FieldByName("NOTAS")->AsFloat();

  // Built anew for each block, so the sums and the note are those of the moment of closing.
  // "@NOTA" comes from notaAnterior because at a change of note the query already stands on the
  // next note's row. "@ORIGEM" falls back to "S.I.F " and the product's number when the company
  // has no establishment of origin.
  const auto valores = [&] {
    const QTime hora = f.ZoruzoDateTimeEdit3->Time();
    const QString origem = r->FieldByName("ESTABELECIMENTO_ORIGEM")->AsString();
    TValores v{
        {"@NOTA", FloatToStr(notaAnterior)},
        {"@PESO", peso},
        {"@QUANTIDADE", quantidade},
        {"@GRAUS", f.edGrau1->Text() + " " + f.edGrau2->Text()},
        {"@REMETENTE", remetente},
        {"@CONSIGNATARIO", consignatario},
        {"@EMBARCADOR", embarcador},
        // the seal time prints also when none was typed
        {"@HORA", TimeToStr(EncodeTime(hora.isValid() ? hora.hour() : 0, hora.isValid() ? hora.minute() : 0, 0, 0))},
        {"@VIAS", FormatFloat("00", f.edVias->Value())},
        {"@ORIGEM", !origem.isEmpty() ? origem : "S.I.F " + r->FieldByName("SIF")->AsString()},
        {"@LACRE", r->FieldByName("NUMERO_LACRE")->AsString() + " / S.I.F " + r->FieldByName("SIF")->AsString()},
    };
    AnotaData(v, DateTimeToQDateTime(Date()).date(), "yy");
    return v;
  };
  const auto novaFolha = [&] {
    lin = 12;
    p->Novapagina();
    peso = quantidade = 0;
  };
  const auto blocoPagina = [&] {
    TValores v = valores();
    // valores gives the year in two digits, as the note-change block prints it; the page block
    // needs four.
    v["@ANO"] = DateTimeToQDateTime(Date()).date().toString("yyyy");
    ImprimeTabela(f, pagina, v, 0, p);
    // "DIVERSOS" stands two columns right of a destination
    ImprimeTabela(f, {f.ImprimeDiversos ? TCelula{34, 86, orTexto, "DIVERSOS"} : TCelula{34, 84, orCampo, "DESTINO"}},
                  v, 0, p);
  };

  while (!r->Eof()) {
    if (r->FieldByName("NOTAS")->AsFloat() != notaAnterior) {
      ImprimeTabela(f, trocaDeNota, valores(), 0, p);
      novaFolha();
      notaAnterior = r->FieldByName("NOTAS")->AsFloat();
    }
    if (lin == 27) {
      blocoPagina();
      novaFolha();
    }
    ImprimeTabela(f, item, {}, lin, p);
    // Added before Next, while the query still stands on the printed row.
    quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    peso += r->FieldByName("PESO")->AsFloat();
    r->Next();
    ++lin;
    f.VerificaDiversosImpressao();
  }
  if (f.Memo1->Lines()->Count() > 0 || lin != 27) {
    if (lin == 27) {
      blocoPagina();
      novaFolha();
    }
    // Left out on a fresh sheet, where there is no row above to close off.
    if (lin != 12) p->ImpF(lin++, 5, ReplicaCaractere(u'*', 74), normal);
  }
  if (!f.Memo1->Text().isEmpty()) {
    // The filling is added to the text before the memo's lines are counted, so the memo breaks
    // text and filling into lines together. An empty observation gets none.
    f.Memo1->SetText(Trim(f.Memo1->Text()) + ReplicaTexto(" X", 2016));
    // Deleted from the end backwards, so the indexes still to come stay valid; ten lines at most
    // are left.
    for (int i = f.Memo1->Lines()->Count() - 1; i >= 10; --i) f.Memo1->Lines()->Delete(i);
  }
  // The memo's lines only set the number of steps; the text itself is cut by characters from
  // posicao, not taken line by line.
  const int passos = f.Memo1->Lines()->Count();
  for (int passo = 0; passo < passos; ++passo) {
    // the observation never reaches the page block's lines: from line 24 on it goes on a new sheet
    if (lin >= 24) {
      blocoPagina();
      novaFolha();
    }
    // The heading is repeated on the first line of a new sheet. It is four characters long from
    // column 5, so the text follows at column 9.
    if (passo == 0 || lin == 12) p->ImpF(lin, 5, "OBS:", comp17);
    // posicao starts at 1 and mid counts from 0, hence the minus one. Pieces start at 1, 127, 253,
    // 379 and 505; the next would be 631, so later steps only move the line on.
    if (posicao < 631) p->ImpF(lin, 9, RemoveQuebraLinha(f, Trim(f.Memo1->Text().mid(posicao - 1, 126))), normal);
    posicao += 126;
    ++lin;
  }
  blocoPagina();
}

}  // namespace LayoutsVendix
