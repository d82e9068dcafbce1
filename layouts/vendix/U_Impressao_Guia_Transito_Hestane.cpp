// Hestane's and Carvela's transit guides on RDprint2: ten body lines a sheet shared by the
// items, a row of asterisks and the memo's lines under "OBS:", every sheet closed with its
// own totals. They stamp nothing; the memo gets its own text back however the print ends.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_LinhasMemo.h"
#include "U_QuadroGuiaTransito.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

namespace LayoutsVendix {
namespace {

struct TGuiaMemo {
  int linhaInicial;
  const TTabela &fecho;
  bool justifica;  // the memo's lines widened to 72, else cut there
  // The closing block's own values, from the run's and the current row's.
  std::function<void(TValores &Valores)> valores;
};

void ImprimeGuiaMemo(TContextoCertificado &F, const TGuiaMemo &G, const QString &Consignatario) {
  static const TTabela item{
      {0, 6, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, 70, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, 90, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
      {0, 110, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
  TLinhasMemo memo{G.linhaInicial, 10, 6, 74, "OBS:", 6, 12, 72};
  memo.fonte = comp17;
  memo.justifica = G.justifica;
  TQuery *r = F.Q_Relatorio;
  TRDprint *p = F.RDprint2;
  int lin = G.linhaInicial;
  double peso = 0, quantidade = 0;
  const auto fecha = [&] {
    TValores valores{
        {"@GRAUS", F.edGrau1->Text() + " " + F.edGrau2->Text()},
        {"@PESO", peso},
        {"@QUANTIDADE", quantidade},
        {"@CONSIGNATARIO", Consignatario},
        {"@HORA", HoraLacre(F)},
        {"@LACRE", r->FieldByName("NUMERO_LACRE")->AsString() + " / S.I.F " + r->FieldByName("SIF")->AsString()},
    };
    G.valores(valores);
    ImprimeTabela(F, G.fecho, valores, 0, p);
  };
  const auto quebra = [&](bool) {
    fecha();
    p->Novapagina();
    lin = G.linhaInicial;
    peso = quantidade = 0;
  };
  while (!r->Eof()) {
    if (lin - G.linhaInicial == 10) quebra(false);
    ImprimeTabela(F, item, {}, lin, p);
    quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    peso += r->FieldByName("PESO")->AsFloat();
    r->Next();
    ++lin;
    F.VerificaDiversosImpressao();
  }
  ImprimeLinhasMemo(F, p, memo, lin, quebra);
  fecha();
}

// The body observation with the first row's order observation after it.
void JuntaObservacao(TContextoCertificado &F, const TMemoDevolvido &Devolvido) {
  const QString observacao = Trim(F.Q_Relatorio->FieldByName("OBSERVACAO_CERTIFICADO")->AsString());
  if (!observacao.isEmpty()) F.Memo1->SetText(Trim(Devolvido.Texto() + " " + observacao));
}

}  // namespace

void impressao_guia_transito_hestane(TComponent **F) {
  using T = TContextoCertificado;
  static const TTabela fecho{
      {24, 25, orCampo, "NOTAS"},
      {24, 52, orEdit, "", &T::edSerie},
      {24, 70, orCampo, "@PESO", nullptr, ",0.000", 15},
      {24, 90, orCampo, "@QUANTIDADE", nullptr, ",0.00", 9},
      {24, 110, orCampo, "@GRAUS", nullptr, "", 0, 0, "Temp.: "},
      {27, 31, orDivisaoPreenchida, "PONTO_EMBARQUE", &T::edtPontoEmbarque, "", 0, 21},
      {27, 90, orDivisaoPreenchida, "REMETENTE", &T::edtRemetente},
      {28, 25, orDivisaoPreenchida, "@MARCA", &T::edtMarca},
      {28, 90, orDiversos, "@CONSIGNATARIO"},
      {29, 35, orDivisaoPreenchida, "ESTABELECIMENTO_ORIGEM", &T::edtEstabelecimentoOrigem},
      {29, 90, orDivisaoPreenchida, "EMBARCADOR", &T::edtEmbarcador},
      {30, 50, orCampo, "PLACA_VEICULO"},
      {30, 90, orDiversos, "DESTINO"},
      {31, 39, orCampo, "@HORA"},
      {31, 90, orCampo, "@LACRE"},
      {32, 80, orCampo, "@VIAS"},
      {35, 33, orCampo, "@LOCAL", nullptr, "", 30, 0, "", normal},
      {35, 88, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {35, 99, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {35, 126, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  T &f = ContextoCertificado(**F);
  const QString sif = Trim(RetornaConfiguracao("SIF_PLANTA_HESTANE").toString());
  if (sif.isEmpty())
    throw Exception("O número S.I.F. da planta Hestane não está configurado (SIF_PLANTA_HESTANE em "
                    "KOVRA.CONFIG_KOVRA).");
  TQuery *r = f.Q_Relatorio;
  f.RDprint2->SetFonteTamanhoPadrao(S17cpp);
  r->First();
  const QString consignatario = r->FieldByName("CONSIGNATARIO")->AsString();
  const TMemoDevolvido devolvido(f.Memo1);
  JuntaObservacao(f, devolvido);
  const QDate faturamento = DataFaturamento(f, r->FieldByName("CODIGO_EMPRESA")->AsInteger());
  const QDate data = faturamento.isValid() ? faturamento : DateTimeToQDateTime(Date()).date();
  ImprimeGuiaMemo(f,
                  {14, fecho, false,
                   [&](TValores &V) {
                     V["@MARCA"] = "HESTANE - S.I.F.: " + sif;
                     V["@VIAS"] = f.edVias->Text();
                     V["@LOCAL"] = f.Q_Empresa->FieldByName("CIDADE")->AsString();
                     AnotaData(V, data, "yy");
                   }},
                  consignatario);
}

void impressao_guia_transito_carvela(TComponent **F) {
  using T = TContextoCertificado;
  static const TTabela fecho{
      {25, 22, orCampo, "NOTAS"},
      {25, 52, orEdit, "", &T::edSerie},
      {25, 70, orCampo, "@PESO", nullptr, ",0.000", 15},
      {25, 90, orCampo, "@QUANTIDADE", nullptr, ",0.00", 9},
      {25, 110, orCampo, "@GRAUS", nullptr, "", 0, 0, "Temp.: "},
      {27, 90, orDivisao, "@REMETENTE", &T::edtRemetente},
      {28, 25, orDivisao, "@MARCA", &T::edtMarca},
      {28, 90, orDiversos, "@CONSIGNATARIO"},
      {29, 35, orDivisao, "ESTABELECIMENTO_ORIGEM", &T::edtEstabelecimentoOrigem},
      {29, 90, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
      {30, 50, orCampo, "PLACA_VEICULO"},
      {30, 90, orDiversos, "DESTINO"},
      {31, 35, orCampo, "@HORA"},
      {31, 90, orCampo, "@LACRE"},
      {35, 54, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque, "", 0, 21, "", normal},
      {35, 91, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {35, 103, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {35, 132, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  T &f = ContextoCertificado(**F);
  TQuery *r = f.Q_Relatorio;
  f.RDprint2->SetFonteTamanhoPadrao(S17cpp);
  r->First();
  const QString consignatario = DigitadoOu(f, f.edit_consignatario, "CONSIGNATARIO");
  const QString remetente = DigitadoOu(f, f.edit_remetente, "REMETENTE");
  const QString embarcador = DigitadoOu(f, f.edit_embarcador, "EMBARCADOR");
  const TMemoDevolvido devolvido(f.Memo1);
  JuntaObservacao(f, devolvido);
  const QDate data = DataEmissaoOu(f, r->FieldByName("DATA_EMISSAO")->AsDateTime().date());
  ImprimeGuiaMemo(f,
                  {15, fecho, true,
                   [&](TValores &V) {
                     const QString sif = r->FieldByName("SIF_EMPRESA")->AsString();
                     V["@REMETENTE"] = sif + " - " + remetente;
                     V["@EMBARCADOR"] = sif + " - " + embarcador;
                     V["@MARCA"] = r->FieldByName("NOME_FANTASIA")->AsString() + " - S.I.F.: " + sif;
                     AnotaData(V, data, "yy");
                   }},
                  consignatario);
}

}  // namespace LayoutsVendix
