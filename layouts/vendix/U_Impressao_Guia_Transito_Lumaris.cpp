// Lumaris' transit guide on RDprint2, on its own report of the selected orders by product and
// certificate part: 15 body lines from line 12, the observation (a row of asterisks, "Obs:"
// and the memo in lines of 126 filled with X) at the foot of every sheet but the last, where
// it fills the body; the closing block with the official stamp's box on every sheet.
#include "LayoutsVendix.h"
#include "U_CertificadoInspecao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_Impressao_Certificado_Sanitario_Lumaris.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

namespace LayoutsVendix {
namespace {

const char *const SqlRelatorio =
    "SELECT TMP.*      , DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS      , "
    "DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO      , "
    "DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO      , DECODE(ENDERECO_DESTINO_INI, "
    "ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO   FROM (           SELECT            "
    "    DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO  "
    "              , PROD.ESPECIE_VOLUME NATUREZA_VOLUME                , EMPRESA.CIDADE||' - '||EMPRESA.UF "
    "PONTO_EMBARQUE                , EMPRESA.CIDADE                , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO "
    "ENDERECO_ORIGEM                , EMPRESA.RAZAO_SOCIAL REMETENTE                , MAX(NVL(NOTA.MARCA, ' ')) MARCA "
    "               , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI                , MAX(CLIENTE.RAZAO_SOCIAL) "
    "CONSIGNATARIO_FIM                , EMPRESA.ESTABELECIMENTO_ORIGEM                , EMPRESA.RAZAO_SOCIAL EMBARCADOR "
    "               , SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||"
    "ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE                , ROMANEIO.PLACA_VEICULO                , "
    "MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI                , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) "
    "DESTINO_FIM                , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI                , "
    "MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM                , TO_CHAR(ROMANEIO.DATA_SAIDA, "
    "'HH24:MI') HORA_LACRE                , ROMANEIO.NUMERO_LACRE                , MIN(MIN(NOTA.NOTA_SAIDA)) OVER() "
    "NOTA_INI                , MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM                , DECODE(NVL(C.QUANTIDADE,0), "
    "0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE                , "
    "DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * "
    "NVL(C.PERCENTUAL,0))/100)) PESO                , COUNT(*) OVER() QUANTIDADE_TOTAL                , "
    "SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * "
    "NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL                , NOTA.DATA_EMISSAO                , EMPRESA.SIF   "
    "             , PROD.SEQUENCIAL_PRODUTO                , PED.SEQUENCIAL_PEDIDO                , "
    "PROD.CODIGO_PRODUTO             FROM KOVRA_MAT.NOTA_SAIDA NOTA                , KOVRA_FIN.CLIENTE            "
    "    , KOVRA_FIS.EMPRESA                , KOVRA_VEN.ROMANEIO                , KOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM  "
    "              , KOVRA_VEN.PRODUTO PROD                , KOVRA_VEN.PEDIDO PED                , "
    "KOVRA_VEN.COMPOSICAO_CERTIFICADO C            WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE              "
    "AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA              AND NOTA.SEQUENCIAL_ROMANEIO = "
    "ROMANEIO.SEQUENCIAL_ROMANEIO              AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA          "
    "    AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO              AND ITEM.SEQUENCIAL_PRODUTO = "
    "PROD.SEQUENCIAL_PRODUTO              AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO              AND "
    "ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)              AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM "
    "KOVRA.CLAUSULA_IN WHERE CHAVE=0)              AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')            GROUP "
    "BY PROD.DESCRICAO_CERTIFICADO                  , PROD.DESCRICAO_FATURAMENTO                   , "
    "PROD.ESPECIE_VOLUME                   , PROD.SEQUENCIAL_PRODUTO                   , PROD.CODIGO_PRODUTO        "
    "           , EMPRESA.CIDADE||' - '||EMPRESA.UF                   , EMPRESA.CIDADE                   , "
    "EMPRESA.ENDERECO||' '||EMPRESA.NUMERO                   , EMPRESA.RAZAO_SOCIAL                   , "
    "EMPRESA.ESTABELECIMENTO_ORIGEM                   , EMPRESA.RAZAO_SOCIAL                   , "
    "ROMANEIO.NUMERO_LACRE                   , ROMANEIO.DATA_SAIDA                   , ROMANEIO.CODIGO_VEICULO      "
    "             , ROMANEIO.PLACA_VEICULO                   , NOTA.DATA_EMISSAO                   , "
    "PED.SEQUENCIAL_PEDIDO                   , EMPRESA.SIF                   , C.QUANTIDADE                   , "
    "C.PERCENTUAL                   , C.DESCRICAO           ) TMP ORDER BY CODIGO_PRODUTO";

void RestauraSQLRelatorio(TQuery *Relatorio) {
  Relatorio->Close();
  Relatorio->SQL()->Clear();
  Relatorio->SQL()->Add(SqlRelatorio);
  Relatorio->Open();
}

constexpr int LinIni = 12, Corpo = 15, Largura = 126;

}  // namespace

void impressao_guia_transito_lumaris(TF_CertificadoInspecao **F) {
  using T = TF_CertificadoInspecao;
  static const TTabela item{
      {0, 5, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, 76, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, 96, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
      {0, 115, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
  static const TTabela fecho{
      {27, 18, orCampo, "NOTAS"},
      {27, 58, orEdit, "", &T::edSerie},
      {27, 122, orCampo, "@GRAUS"},
      {27, 76, orCampo, "@PESO", nullptr, ",0.000", 15},
      {27, 96, orCampo, "@QUANTIDADE", nullptr, ",0.00", 9},
      {29, 28, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {29, 84, orDivisao, "@REMETENTE", &T::edtRemetente},
      {31, 28, orTexto, "CARIMBO OFICIAL"},
      {31, 84, orDiversos, "@CONSIGNATARIO"},
      {32, 35, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
      {32, 86, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
      {34, 33, orCampo, "MEIO_TRANSPORTE"},
      {34, 86, orCampo, "@DIVERSOS"},
      {34, 84, orCampo, "@DESTINO"},
      {35, 35, orCampo, "@HORA"},
      {35, 84, orCampo, "@LACRE"},
      {37, 74, orCampo, "@VIAS"},
      {39, 72, orCampo, "CIDADE"},
      {39, 98, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {39, 110, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {39, 128, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  T &f = **F;
  TQuery *r = f.Q_Relatorio;
  TRDprint *p = f.RDprint2;
  const QString memo = Trim(f.Memo1->Text());
  const auto montaObservacao = [&] { return ReplicaTexto("*", Largura) + "Obs:" + memo; };
  QString observacao = montaObservacao();
  const int linhasObservacao = memo.isEmpty() ? 0 : int((observacao.size() + Largura - 1) / Largura);
  RestauraSQLRelatorio(r);
  r->First();
  TValores valores;
  valores["@CONSIGNATARIO"] = DigitadoOu(f, f.edit_consignatario, "CONSIGNATARIO");
  const QDate data = DataEmissaoOu(f, DateTimeToQDateTime(Date()).date());
  if (!RemetenteSorvanha(f, valores)) {
    valores["@REMETENTE"] = DigitadoOu(f, f.edit_remetente, "REMETENTE");
    valores["@EMBARCADOR"] = DigitadoOu(f, f.edit_embarcador, "EMBARCADOR");
  }

  int lin = LinIni;
  double peso = 0, quantidade = 0;
  const auto fecha = [&] {
    ValoresFechoLumaris(f, valores, QString(), peso, quantidade, data);
    valores["@ANO"] = data.toString("yyyy");
    if (f.edVias->Value() <= 0) valores.remove("@VIAS");
    const QString origem = r->FieldByName("ESTABELECIMENTO_ORIGEM")->AsString();
    valores["@ORIGEM"] = !origem.isEmpty() ? origem : "S.I.F " + r->FieldByName("SIF")->AsString();
    valores["@DIVERSOS"] = f.ImprimeDiversos ? QVariant("DIVERSOS") : QVariant();
    valores["@DESTINO"] = f.ImprimeDiversos ? QVariant() : QVariant(r->FieldByName("DESTINO")->AsString());
    valores["@LACRE"] = r->FieldByName("NUMERO_LACRE")->AsString() + " / S.I.F " + r->FieldByName("SIF")->AsString();
    ImprimeTabela(f, fecho, valores, 0, p);
  };
  // a line of the observation, filled with X once the text runs short
  const auto peca = [&] {
    if (observacao.size() < Largura) observacao += ReplicaTexto("X", Largura - int(observacao.size()));
    p->ImpF(lin++, 5, f.RemoveQuebraLinha(Trim(observacao.left(Largura))), comp17);
    observacao.remove(0, Largura);
  };
  while (!r->Eof()) {
    if (lin - LinIni == Corpo) {
      fecha();
      lin = LinIni;
      p->Novapagina();
      peso = quantidade = 0;
    }
    ImprimeTabela(f, item, {}, lin, p);
    quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    peso += r->FieldByName("PESO")->AsFloat();
    ++lin;
    if (linhasObservacao > 0 && lin - LinIni == Corpo - linhasObservacao) {
      while (observacao.size() > 1) peca();
      observacao = montaObservacao();
    }
    r->Next();
    f.VerificaDiversosImpressao();
  }
  if (memo.isEmpty() && lin - LinIni < Corpo && lin != LinIni)
    p->ImpF(lin++, 5, ReplicaCaractere(u'*', 74), normal);
  while (lin - LinIni <= 14 && memo.size() >= 2) peca();
  fecha();
}

}  // namespace LayoutsVendix
