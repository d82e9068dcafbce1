/*
 * Feeds literal XML answers to the reply parsers and checks which fields of the record they fill.
 * The cases need no fixture, database or service: a string goes in and a TRetornoManager,
 * TRetornoRecibo or QString passed by reference comes back filled. Several cases parse again into
 * the same record, so a later expectation must differ from what the earlier answer left, or it
 * would prove nothing.
 */
#include "U_ControleTipoDocumento.h"
#include "SysUtils.h"
#include "XMLDoc.h"

#include <gtest/gtest.h>

TEST(ReplyParsers, BatchReceiptKeepsTheBatchStatusAndTheDocumentsProtocol) {
  TRetornoManager r;
  LeRetornoReciboCTeMDFe(
      "<retConsReciCTe><cStat>104</cStat><xMotivo>Lote processado</xMotivo><protCTe><infProt><chCTe>K1</chCTe>"
      "<dhRecbto>2024-03-05T14:07:09-03:00</dhRecbto><nProt>P1</nProt><cStat>100</cStat></infProt></protCTe>"
      "</retConsReciCTe>",
      r);
  // Two cStat stand in this answer, 104 for the batch and 100 inside infProt. The batch's must
  // win: a search that took the last match would give 100 here.
  EXPECT_EQ(r.situacao, "104");
  EXPECT_EQ(r.descricaoSituacao, "Lote processado");
  EXPECT_EQ(r.chaveAcesso, "K1");
  EXPECT_EQ(r.protocolo, "P1");
  EXPECT_EQ(r.dataAutorizacao, "05/03/2024 14:07:09");
  EXPECT_EQ(r.XML.size(), 1);

  // As the authority indents it, with a comment before the protocol's body.
  LeRetornoReciboCTeMDFe("<?xml version=\"1.0\"?>\n<retConsReciMDFe>\n  <cStat>104</cStat>\n  <xMotivo>Lote</xMotivo>\n"
                         "  <protMDFe>\n    <!-- protocolo -->\n    <infProt>\n      <chMDFe>M1</chMDFe>\n"
                         "      <nProt>P2</nProt>\n    </infProt>\n  </protMDFe>\n</retConsReciMDFe>\n",
                         r);
  // The record is reused, so a parser that stumbled on the indentation or the comment node would
  // leave K1 and P1 from the first answer and fail here.
  EXPECT_EQ(r.chaveAcesso, "M1");
  EXPECT_EQ(r.protocolo, "P2");
}

TEST(ReplyParsers, ConsultWithCancellationAfterTheAuthorisation) {
  TRetornoManager r;
  LeRetornoConsultaSefaz(
      "<retConsSitNFe><cStat>101</cStat><xMotivo>Cancelada</xMotivo>"
      "<protNFe><infProt><chNFe>K</chNFe><nProt>A1</nProt><dhRecbto>2024-03-05T10:00:00-03:00</dhRecbto></infProt></protNFe>"
      "<procEventoNFe><retEvento><infEvento><tpEvento>110111</tpEvento><chNFe>K</chNFe><nProt>C1</nProt>"
      "<dhRegEvento>2024-03-06T11:00:00-03:00</dhRegEvento></infEvento></retEvento></procEventoNFe></retConsSitNFe>",
      r);
  // Both the authorisation and the event carry an nProt. The event's C1 must not overwrite A1;
  // tpEvento 110111 steers it to the cancellation fields.
  EXPECT_EQ(r.protocolo, "A1");
  EXPECT_EQ(r.dataAutorizacao, "05/03/2024 10:00:00");
  EXPECT_EQ(r.protocoloCancelamento, "C1");
  EXPECT_EQ(r.dataCancelamento, "06/03/2024 11:00:00");
}

TEST(ReplyParsers, MdfeClosingFillsOnlyTheClosingFieldsAndOtherEventsNothing) {
  // Only tpEvento varies between calls, and each call starts from a fresh record, so nothing from
  // one event can show up in the other.
  const auto consulta = [](const QString &tipo) {
    TRetornoManager r;
    LeRetornoConsultaSefaz("<r><procEventoMDFe><retEventoMDFe><infEvento><tpEvento>" + tipo +
                               "</tpEvento><chMDFe>M</chMDFe><nProt>E1</nProt><dhRegEvento>2024-03-05T23:59:59-02:00"
                               "</dhRegEvento></infEvento></retEventoMDFe></procEventoMDFe></r>",
                           r);
    return r;
  };
  const TRetornoManager encerra = consulta("110112");
  EXPECT_EQ(encerra.protocoloEncerramento, "E1");
  // The time sits next to midnight on purpose: converted to UTC it would read 06/03/2024 01:59:59.
  EXPECT_EQ(encerra.dataEncerramento, "05/03/2024 23:59:59");  // offset ignored, the day stays
  EXPECT_TRUE(encerra.protocoloCancelamento.isEmpty());
  const TRetornoManager outro = consulta("110110");
  // With 110110 even the key stays empty although chMDFe is in the event, so the event type
  // decides before anything is copied.
  EXPECT_TRUE(outro.chaveAcesso.isEmpty());
  EXPECT_TRUE(outro.protocoloEncerramento.isEmpty());
}

TEST(ReplyParsers, NFeReceiptGrowsForSurplusProtocols) {
  TRetornoRecibo r;
  LeRetornoReciboNFe("<retConsReciNFe><nRec>R</nRec><cStat>104</cStat>"
                     "<protNFe><infProt><chNFe>A</chNFe><cStat>100</cStat></infProt></protNFe>"
                     "<protNFe><infProt><chNFe>B</chNFe><cStat>302</cStat></infProt></protNFe></retConsReciNFe>",
                     1, r);
  EXPECT_EQ(r.nRec, "R");
  // The count passed was 1 but two protocols came back, so the list has to grow. ASSERT ends the
  // case here, before index 1 is read from a shorter list.
  ASSERT_EQ(r.protNFe.size(), 2u);
  EXPECT_EQ(r.protNFe[1].chaveAcesso, "B");
  EXPECT_EQ(r.protNFe[1].situacao, "302");
  // No protocol comes back, yet the list must end with three entries: the count is a minimum size,
  // not only a hint.
  LeRetornoReciboNFe("<retConsReciNFe><cStat>105</cStat></retConsReciNFe>", 3, r);
  EXPECT_EQ(r.protNFe.size(), 3u);
}

TEST(ReplyParsers, EventReasonAndDescription) {
  TRetornoManager r;
  LeRetornoEventoSefaz("<r><retEvento><infEvento><cStat>135</cStat><xMotivo>R</xMotivo><xEvento>E</xEvento>"
                       "</infEvento></retEvento></r>", r);
  EXPECT_EQ(r.descricaoSituacao, "R");
  EXPECT_EQ(r.descricaoRetorno, "R. E");
  // Without xEvento the reason stands alone, with no trailing ". ", and replaces the "R. E" of the
  // call before.
  LeRetornoEventoSefaz("<r><retEvento><infEvento><xMotivo>R</xMotivo></infEvento></retEvento></r>", r);
  EXPECT_EQ(r.descricaoRetorno, "R");
}

TEST(ReplyParsers, MalformedXmlNamesTheParserAndNoRootLeavesTheRecord) {
  TRetornoManager r;
  // A preset value lets the last check tell an untouched record from one that was cleared.
  r.situacao = "antes";
  try {
    LeRetornoSimplesSefaz("<retorno><cStat>107</retorno>", r);
    // Reached only when the mismatched closing tag raised nothing.
    FAIL();
  } catch (const EDOMParseError &E) {
    EXPECT_TRUE(E.Message().contains("pugixml")) << E.Message().toStdString();
  }
  // A lone comment parses without error but gives no root element, so the call must return quietly
  // instead of throwing.
  LeRetornoSimplesSefaz("<!-- nada -->", r);
  EXPECT_EQ(r.situacao, "antes");
}

TEST(ReplyParsers, SituationLettersAndSmallRoutines) {
  const std::pair<int, const char *> casos[] = {{0, "D"}, {1, "A"}, {2, "D"}, {100, "A"}, {101, "C"}, {104, "P"},
                                                {110, "G"}, {132, "E"}, {135, "C"}, {656, "X"}, {999, "D"}};
  for (const auto &[cstat, letra] : casos) EXPECT_EQ(RetornaSituacaoPorCStat(cstat), letra) << cstat;
  // The marks come without their ">", so the routine itself has to skip the rest of the opening
  // tag; otherwise the result would be ">100".
  EXPECT_EQ(ExtraiTextoEntreMarcas("<a><cStat>100</cStat></a>", "<cStat", "</cStat"), "100");
  EXPECT_EQ(ExtraiTextoEntreMarcas("<a><cStat>100</cStat></a>", "<nProt", "</nProt"), "");
  const QDateTime momento(QDate(2024, 3, 5), QTime(14, 7, 9));
  // The offset is appended as text and does not shift the hour: 14:07:09 stays 14:07:09.
  EXPECT_EQ(FormataDataHoraSefaz("-03:00", momento), "2024-03-05T14:07:09-03:00");
  EXPECT_EQ(FormataDataHoraSefaz("", momento), "2024-03-05T14:07:09");
}

TEST(ReplyParsers, VoidingRecipientSummaryCteEventAndPackedDocument) {
  TRetornoManager r;
  LeRetornoInutilizacao("<retInutNFe><infInut><cStat>102</cStat><xMotivo>Inutilizado</xMotivo><nProt>I1</nProt>"
                        "<dhRecbto>2024-03-05T08:00:00-03:00</dhRecbto></infInut></retInutNFe>", r);
  EXPECT_EQ(r.codigoRetorno, "102");
  EXPECT_EQ(r.protocolo, "I1");
  EXPECT_EQ(r.dataAutorizacao, "05/03/2024 08:00:00");

  LeRetornoConsultaNFe("<retConsSitNFe><cStat>138</cStat><resNFe><x><chNFe>K9</chNFe><cSitNFe>3</cSitNFe>"
                       "<nProt>N9</nProt></x></resNFe></retConsSitNFe>", r);
  // The summary's own cSitNFe, 3, takes precedence over the consultation's cStat 138.
  EXPECT_EQ(r.situacao, "3");
  EXPECT_EQ(r.chaveAcesso, "K9");
  EXPECT_EQ(r.protocolo, "N9");

  LeRetornoEventoCTe("<retEventoCTe><infEvento><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chCTe>C7</chCTe>"
                     "<nProt>E7</nProt></infEvento></retEventoCTe>", r);
  EXPECT_EQ(r.situacao, "135");
  EXPECT_EQ(r.chaveAcesso, "C7");
  EXPECT_EQ(r.protocolo, "E7");

  QString doc = "antes";
  ExtraiDocZipLoteDFe("<retDistDFeInt><cStat>138</cStat><loteDistDFeInt><docZip NSU=\"1\">H4sI</docZip>"
                      "<docZip NSU=\"2\">outro</docZip></loteDistDFeInt></retDistDFeInt>", doc);
  // Two packed documents arrive and only the first is handed back.
  EXPECT_EQ(doc, "H4sI");
  // An answer without docZip empties the text, so a caller never mistakes the previous document
  // for a new one.
  ExtraiDocZipLoteDFe("<retDistDFeInt><cStat>137</cStat></retDistDFeInt>", doc);
  EXPECT_EQ(doc, "");

  // The receipt of CT-e and MDF-e needs the batch's own status.
  EXPECT_THROW(LeRetornoReciboCTeMDFe("<retConsReciCTe><infRec><nRec>1</nRec></infRec></retConsReciCTe>", r), Exception);
}
