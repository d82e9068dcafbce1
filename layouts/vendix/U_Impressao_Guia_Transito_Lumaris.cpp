// Lumaris' transit guides on RDprint2, one item loop for both plants' sheets. The main guide,
// on its own report of the selected orders by product and certificate part: 15 body lines
// from line 12, the observation (a row of asterisks, "Obs:" and the memo in lines of 126
// filled with X) at the foot of every sheet but the last, where it fills the body; the
// closing block with the official stamp's box on every sheet. The north plant's, on the
// host's report: 12 body lines from line 11, then the memo filled with " X" in justified
// lines under "OBS:".
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_Impressao_Certificado_Sanitario_Lumaris.h"
#include "U_LinhasMemo.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

#include <functional>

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

constexpr int Largura = 126;

// What the two plants' sheets differ in, for the item loop.
struct TGuiaLumaris {
  int linIni, corpo;
  const TTabela &item;
};

// The rows from the current one to the end; a full sheet is closed by Quebra (its closing
// block) before the next row. AposLinha follows each row before the report moves on.
void ImprimeItensLumaris(TContextoCertificado &F, const TGuiaLumaris &G, int &Lin, double &Peso,
                         double &Quantidade, const std::function<void()> &Quebra,
                         const std::function<void()> &AposLinha = {}) {
  TQuery *r = F.Q_Relatorio;
  while (!r->Eof()) {
    if (Lin - G.linIni == G.corpo) {
      Quebra();
      Lin = G.linIni;
      F.RDprint2->Novapagina();
      Peso = Quantidade = 0;
    }
    ImprimeTabela(F, G.item, {}, Lin, F.RDprint2);
    Quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    Peso += r->FieldByName("PESO")->AsFloat();
    ++Lin;
    if (AposLinha) AposLinha();
    r->Next();
    F.VerificaDiversosImpressao();
  }
}

}  // namespace

void impressao_guia_transito_lumaris(TComponent **F) {
  using T = TContextoCertificado;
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
  constexpr int LinIni = 12, Corpo = 15;
  T &f = ContextoCertificado(**F);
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
  ImprimeItensLumaris(f, {LinIni, Corpo, item}, lin, peso, quantidade, fecha, [&] {
    if (linhasObservacao > 0 && lin - LinIni == Corpo - linhasObservacao) {
      while (observacao.size() > 1) peca();
      observacao = montaObservacao();
    }
  });
  if (memo.isEmpty() && lin - LinIni < Corpo && lin != LinIni)
    p->ImpF(lin++, 5, ReplicaCaractere(u'*', 74), normal);
  while (lin - LinIni <= 14 && memo.size() >= 2) peca();
  fecha();
}

void impressao_guia_transito_lumarisnorte(TComponent **F) {
  using T = TContextoCertificado;
  constexpr int LinIni = 11, Corpo = 12;
  static const TTabela item{
      {0, 9, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, 76, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, 97, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
      {0, 110, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
  // the origin moves to column 24 on the sheets the item loop closes
  static const TTabela fecho{
      {24, 22, orCampo, "NOTAS"},
      {24, 52, orEdit, "", &T::edSerie},
      {24, 116, orCampo, "@GRAUS"},
      {24, 76, orCampo, "@PESO", nullptr, ",0.000", 15},
      {24, 96, orCampo, "@QUANTIDADE", nullptr, ",0.00", 10},
      {26, 86, orCampo, "REMETENTE"},
      {27, 86, orDiversos, "@CONSIGNATARIO"},
      {28, 24, orCampo, "@ORIGEM_ITENS"},
      {28, 30, orCampo, "@ORIGEM"},
      {28, 86, orCampo, "EMBARCADOR"},
      {29, 28, orCampo, "MEIO_TRANSPORTE"},
      {29, 86, orDiversos, "DESTINO"},
      {30, 30, orCampo, "@HORA"},
      {30, 86, orCampo, "@LACRE"},
      {31, 61, orCampo, "@VIAS"},
      {34, 78, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {34, 88, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {34, 128, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  static const TLinhasMemo memo{LinIni, Corpo, 9, 74, "OBS:", 9, 9, 74};
  T &f = ContextoCertificado(**F);
  TQuery *r = f.Q_Relatorio;
  r->First();
  TValores valores;
  valores["@CONSIGNATARIO"] = r->FieldByName("CONSIGNATARIO")->AsString();
  int lin = LinIni;
  double peso = 0, quantidade = 0;
  const auto fecha = [&](bool Itens) {
    ValoresFechoLumaris(f, valores, QString(), peso, quantidade, DateTimeToQDateTime(Date()).date());
    const QString origem = r->FieldByName("ESTABELECIMENTO_ORIGEM")->AsString();
    valores.remove("@ORIGEM_ITENS");
    valores.remove("@ORIGEM");
    if (!origem.isEmpty()) valores[Itens ? "@ORIGEM_ITENS" : "@ORIGEM"] = origem;
    valores["@LACRE"] = r->FieldByName("NUMERO_LACRE")->AsString() + " / S.I.F " + r->FieldByName("SIF")->AsString();
    ImprimeTabela(f, fecho, valores, 0, f.RDprint2);
  };
  ImprimeItensLumaris(f, {LinIni, Corpo, item}, lin, peso, quantidade, [&] { fecha(true); });
  const auto quebra = [&](bool) {
    fecha(false);
    f.RDprint2->Novapagina();
    peso = quantidade = 0;
  };
  // the memo keeps the filled observation: its text, then " X" to the end of its eighth line
  ImprimeLinhasMemo(f, f.RDprint2, memo, lin, quebra, [&] {
    f.Memo1->SetText(Trim(f.Memo1->Text()) + ReplicaTexto(" X", 584));
    while (f.Memo1->Lines()->Count() > 8) f.Memo1->Lines()->Delete(8);
  });
  fecha(false);
}

}  // namespace LayoutsVendix
