// The slip service's text helpers and how a title row becomes its JSON object.
#include "FMXUtils.h"
#include "ModuleDatabase.h"
#include "SysUtils.h"
#include "UDeDadosParaJSON.h"

// Checks the slip service's text conversions on their own, then the writing of a query row as a
// JSON object through a field map. The conversion tests need no database. The MapasJSON tests
// select literal columns as one row, hand it to LinhaParaJSON with a map and a kind of request,
// and compare single members or the whole text. A map member whose column the query lacks is still
// written, with a default.
TEST(FMXUtils, HexToStringDropsTheFirstDecodedCharacter) {
  EXPECT_EQ(TFMXUtils::HexToString("0041"), "A");
  EXPECT_EQ(TFMXUtils::HexToString("41"), "");
  // The six bytes are 00 41 00 42 00 43; only the leading 00 goes, so the later zero bytes stay
  // between the letters.
  EXPECT_EQ(TFMXUtils::HexToString("004100420043"), QString("A") + QChar(0) + "B" + QChar(0) + "C");
  EXPECT_EQ(TFMXUtils::HexToString("00413"), "A");  // a last odd digit is ignored
  EXPECT_THROW(TFMXUtils::HexToString("0G41"), EConvertError);
}

TEST(FMXUtils, ReplaceHexToStringGivesWholeCharacters) {
  EXPECT_EQ(TFMXUtils::ReplaceHexToString("caf\\u00e9 e caf\\u00E9"), QString::fromUtf8("café e café"));
  EXPECT_EQ(TFMXUtils::ReplaceHexToString("R\\u20ac 5"), QString::fromUtf8("R€ 5"));
  // An escape cut short at the end of the text disappears whole, its backslash included.
  EXPECT_EQ(TFMXUtils::ReplaceHexToString("fim\\u00"), "fim");
  EXPECT_EQ(TFMXUtils::RemoveAcento(QString::fromUtf8("Cobrança Ação ÁGUA")), "Cobranca Acao AGUA");
  EXPECT_EQ(TFMXUtils::ReplaceCommaText("\"a\",\"b\""), "a,b");
}

class MapasJSON : public ModuleDatabase {
protected:
  std::unique_ptr<TQuery> Linha(const QString &colunas) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText("SELECT " + colunas + " FROM DUAL");
    q->Open();
    return q;
  }
  // Gives the member as JSON text, so a string keeps its quotes and "0" can be told from "\"0\"";
  // an absent member differs from one holding null.
  static QString Membro(const TJSONValue &o, const QString &nome) {
    const TJSONValue *v = o.Get(nome);
    return v ? TJSONValue(*v).ToJSON() : QString("<ausente>");
  }
};

TEST_F(MapasJSON, SlipObjectCarriesEveryMemberInOrderWithTheDefaults) {
  auto q = Linha("CAST(1234.5 AS NUMBER(15,2)) VALOR, 'ÁLVARO ÉDSON' NOME_CLIENTE, "
                 "CAST(7 AS NUMBER(15,2)) CODIGO_PROTESTO, 1 hibrido");
  // Only four columns are selected, so the other members come from defaults.
  const TJSONValue o = LinhaParaJSON(q.get(), MapaCamposTitulo(), rjLoteBoletos);
  ASSERT_EQ(o.Count(), 59);
  EXPECT_EQ(o.PairName(0), "TituloLocalPagamento");
  EXPECT_EQ(o.PairName(58), "hibrido");
  EXPECT_EQ(Membro(o, "TituloValor"), "\"1.234,50\"");
  EXPECT_EQ(Membro(o, "SacadoNome"), QString::fromUtf8("\"ALVARO ÉDSON\""));
  // Also selected as NUMBER(15,2), yet written without the decimals and separators TituloValor
  // gets.
  EXPECT_EQ(Membro(o, "titulocodprotesto"), "\"7\"");
  EXPECT_EQ(Membro(o, "TituloCodDesconto2"), "\"\"");
  EXPECT_EQ(Membro(o, "hibrido"), "true");
}

TEST_F(MapasJSON, MissingColumnsWriteTheirKindsDefault) {
  auto sem = Linha("1 X");
  // The default depends on the field: a bare 0 here, an empty string for TituloCodDesconto2 above.
  EXPECT_EQ(Membro(LinhaParaJSON(sem.get(), MapaCamposTitulo(), rjLoteBoletos), "TituloValor"), "0");
  EXPECT_EQ(Membro(LinhaParaJSON(sem.get(), MapaCamposTipoImpressao(), rjSolicitacaoImpressao), "TipoImpressao"),
            "0");
}

TEST_F(MapasJSON, DateKindsWriteNullForANullDate) {
  TMapaCampos mapa;
  mapa.Add("D", std::make_unique<TDeDadosParaJSON>("D", "Data", tpDate));
  mapa.Add("H", std::make_unique<TDeDadosParaJSON>("H", "Hora", tpDateTime));
  auto nulo = Linha("CAST(NULL AS DATE) D, CAST(NULL AS DATE) H");
  const TJSONValue o = LinhaParaJSON(nulo.get(), mapa, rjLoteBoletos);
  EXPECT_EQ(o.ToJSON(), "{\"Data\":null,\"Hora\":null}");
  auto data = Linha("TO_DATE('05/03/2024 14:30:15', 'DD/MM/YYYY HH24:MI:SS') D, "
                    "TO_DATE('05/03/2024 14:30:15', 'DD/MM/YYYY HH24:MI:SS') H");
  EXPECT_EQ(LinhaParaJSON(data.get(), mapa, rjLoteBoletos).ToJSON(),
            "{\"Data\":\"05-03-2024\",\"Hora\":\"05-03-2024T14:30:15.000\"}");
  // Same row and map: the kind of request changes only the mark before the milliseconds, from a
  // point to a colon.
  EXPECT_EQ(LinhaParaJSON(data.get(), mapa, rjSolicitacaoImpressao).ToJSON(),
            "{\"Data\":\"05-03-2024\",\"Hora\":\"05-03-2024T14:30:15:000\"}");
}
