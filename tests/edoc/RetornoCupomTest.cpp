// What the authority's answer does to a point-of-sale coupon, the rule both managers apply.
#include "SysUtils.h"
#include "U_eDoc_RetornoCupom.h"

#include <gtest/gtest.h>

namespace {

TEST(RetornoCupom, EachSituationOfTheAnswerMovesTheCouponItsWay) {
  // G runs the authorisation before the denial, and D discards before returning the coupon to
  // typing. C and E call nothing, while an empty situation goes back to typing.
  const struct {
    const char *situacao, *passos;
  } casos[] = {
      {"A", "autoriza"},           {"G", "autoriza denega"},  {"P", "processamento"},
      {"D", "descarta digitacao"}, {"", "digitacao"},         {"R", "digitacao"},
      {"ENVIADA", "digitacao"},    {"RECEBIDA", "digitacao"}, {"REGISTRADA", "digitacao"},
      {"C", ""},                   {"E", ""},
  };
  for (const auto &c : casos) {
    // Each callback appends its name here, so the joined text checks the order of the steps as
    // well as which ones ran. A new list per case keeps the steps apart.
    QStringList passos;
    TRetornoManager r;
    r.situacao = c.situacao;
    r.id_documento = 7;
    AplicaRetornoCupom(r, {[&](const TRetornoManager &) { passos << "autoriza"; }, [&](double) { passos << "denega"; },
                           [&](double) { passos << "processamento"; }, [&](double) { passos << "digitacao"; },
                           [&](const TRetornoManager &) { passos << "descarta"; }});
    EXPECT_EQ(passos.join(' '), c.passos) << c.situacao;
  }
}

TEST(RetornoCupom, AnAuthorisedAnswerReadsAsTheClerkKnowsIt) {
  // The third row has no code and carries 100 in the description, which must still read as
  // authorised. Code 150 gains the late-authorisation suffix for an NFCe but not for an NFe, and
  // 204 keeps its own text.
  const struct {
    const char *codigo, *descricao;
    bool nfe;
    const char *lida;
  } casos[] = {
      {"100", "Autorizado", false, "Autorizado o uso da NFCe"},
      {"150", "Autorizado fora do prazo", false, "Autorizado o uso da NFCe, Autorização Fora Do Prazo"},
      {"", "100", false, "Autorizado o uso da NFCe"},
      {"100", "Autorizado", true, "Autorizado o uso da NFe"},
      {"150", "", true, "Autorizado o uso da NFe"},
      {"204", "Duplicidade de NF-e", false, "Duplicidade de NF-e"},
  };
  for (const auto &c : casos) {
    TRetornoManager r;
    r.codigoRetorno = c.codigo;
    r.descricaoRetorno = c.descricao;
    DescreveAutorizacaoCupom(r, c.nfe);
    EXPECT_EQ(r.descricaoRetorno, c.lida) << c.codigo << " " << c.descricao;
  }
}

TEST(RetornoCupom, AFailedSituationWriteNamesTheSituationAndTheDatabasesText) {
  // Takes the place of the database write and throws without touching the query, so the error text
  // is known exactly.
  const auto falha = [](const QString &, const std::function<void(TQuery &)> &) {
    throw Exception("relation \"kovra_pdv.cupom\" is locked");
  };
  try {
    SetarSituacaoCupom(falha, 7, "P");
    FAIL() << "the write's failure was not raised";
  } catch (const Exception &e) {
    // The letter P is spelled out for the clerk, and the database's text follows after a bare
    // carriage return.
    EXPECT_EQ(QString::fromUtf8(e.what()),
              "Problemas ao setar a situação da NFCe para Em Processamento!\rrelation \"kovra_pdv.cupom\" is locked");
  }
}

}  // namespace
