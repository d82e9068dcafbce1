#include "DataSetConverter.h"
#include "JSON.h"
#include "XMLDoc.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

TEST(JSON, WritesMembersInTheOrderTheyWereAdded) {
  TJSONValue head = TJSONValue::Object();
  head.AddPair("documento", TJSONValue::String("Reclassificacao"))
      .AddPair("operacao", TJSONValue::String("insert"))
      .AddPair("id_integracao", TJSONValue::NumberToken("123"));
  EXPECT_EQ(head.ToJSON(), "{\"documento\":\"Reclassificacao\",\"operacao\":\"insert\",\"id_integracao\":123}");
  EXPECT_THROW(TJSONValue::NumberToken("12a"), EJSONParseError);
  head = TJSONValue::Object();
  head.AddPair("z", TJSONValue::String("a\"b\n")).AddPair("a", TJSONValue::NumberToken("123"));
  TJSONValue items = TJSONValue::Array();
  items.Add(TJSONValue::Number(0.1)).Add(TJSONValue::Boolean(true)).Add(TJSONValue());
  head.AddPair("itens", items);
  EXPECT_EQ(head.ToJSON(), "{\"z\":\"a\\\"b\\n\",\"a\":123,\"itens\":[0.1,true,null]}");
  head.AddPair("vazio", TJSONValue::Array()).AddPair("obj", TJSONValue::Object().AddPair("k", TJSONValue::String("v")));
  EXPECT_EQ(head.Format(2), "{\n  \"z\": \"a\\\"b\\n\",\n  \"a\": 123,\n  \"itens\": [\n    0.1,\n    true,\n    null\n  ],\n"
                            "  \"vazio\": [],\n  \"obj\": {\n    \"k\": \"v\"\n  }\n}");
}

TEST(JSON, MalformedTextIsAClearError) {
  for (const char *text : {"", "{\"a\":", "[1,2", "{} {}", "nul"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseJSONValue(text, "webhook reply"), EJSONParseError);
  }
  EXPECT_THROW(ParseJSONObject("[1]", "webhook reply"), EJSONParseError);
  const struct { QByteArray text; const char *error; } limits[] = {
      {QByteArray(10000, '[') + QByteArray(10000, ']'), "Malformed JSON in webhook reply at offset 256: nested deeper than 256 levels"},
      {"{\"id\":18446744073709551617}", "JSON integer 18446744073709551617 in webhook reply at offset 6 does not fit 64 bits"},
      {"[-9223372036854775809]", "JSON integer -9223372036854775809 in webhook reply at offset 1 does not fit 64 bits"},
  };
  for (const auto &c : limits) {
    try {
      ParseJSONValue(c.text, "webhook reply");
      ADD_FAILURE() << "no exception for " << c.error;
    } catch (const EJSONParseError &e) {
      EXPECT_EQ(e.Message(), c.error);
    }
  }
  EXPECT_EQ(ParseJSONValue("\"OK\"", "x").toString(), "OK");
  EXPECT_EQ(ParseJSONObject("{\"status\":\"OK\"}", "x")["status"].toString(), "OK");
}

TEST(JSON, IntegersKeepEveryDigit) {
  for (const char *text : {"9007199254740993", "-9223372036854775808", "9223372036854775807", "[1.5,\"9007199254740993\"]",
                           "{\"valor\":12345678901234567}"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TJSONValue::FromQJson(ParseJSONValue(text, "x")).ToJSON(), text);
  }
  EXPECT_EQ(ParseJSONValue("9007199254740993", "x").toInteger(), 9007199254740993LL);
}

class Rows : public IJSONRowSource {
public:
  QStringList names{"CODIGO_EMPRESA", "Data", "DOCUMENTO", "PESO"};
  QList<QVariantList> rows;
  int current = 0;
  int ColumnCount() const override { return int(names.size()); }
  QString ColumnName(int c) const override { return names[c]; }
  bool First() override { current = 0; return !rows.isEmpty(); }
  bool Next() override { return ++current < rows.size(); }
  QVariant Value(int c) const override { return rows[current][c]; }
};

TEST(DataSetConverter, RowsBecomeObjectsWithLowerCaseKeysInColumnOrder) {
  Rows rows;
  rows.rows = {{1, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "NF 10", 12.5},
               {2, QVariant(), "NF 11", QVariant()}};
  TDataSetConverter converter(rows);
  EXPECT_EQ(converter.AsJSONArray().ToJSON(),
            "[{\"codigo_empresa\":1,\"data\":\"2024-03-05 14:07:09\",\"documento\":\"NF 10\",\"peso\":12.5},"
            "{\"codigo_empresa\":2,\"data\":null,\"documento\":\"NF 11\",\"peso\":null}]");
  Rows none;
  EXPECT_EQ(TDataSetConverter(none).AsJSONArray().ToJSON(), "[]");
}

TEST(XMLDoc, MalformedXMLIsAClearError) {
  for (const char *text : {"", "<a>", "<a></b>", "text only"}) {
    SCOPED_TRACE(text);
    try {
      LoadXMLDocument(text, "CT-e file");
      FAIL() << "no exception";
    } catch (const EDOMParseError &e) {
      EXPECT_TRUE(QString(e.what()).startsWith("Malformed XML in CT-e file")) << e.what();
    }
  }
  try {
    LoadXMLDocument(QByteArray("<a>").repeated(10000) + QByteArray("</a>").repeated(10000), "CT-e file");
    FAIL() << "no exception";
  } catch (const EDOMParseError &e) {
    EXPECT_EQ(e.Message(), "Malformed XML in CT-e file: elements nested deeper than 256 levels");
  }
  // the root and 255 levels below it are read, one more is refused
  EXPECT_NO_THROW(LoadXMLDocument(QByteArray("<a>").repeated(256) + QByteArray("</a>").repeated(256), "x"));
  EXPECT_THROW(LoadXMLDocument(QByteArray("<a>").repeated(257) + QByteArray("</a>").repeated(257), "x"), EDOMParseError);
  const auto doc = LoadXMLDocument("<cteProc><CTe>ç</CTe></cteProc>", "x");
  EXPECT_EQ(ForbiddenXMLCharacter(QString::fromUtf8("ok\t\r\n\xF0\x9F\x98\x80")), "");
  EXPECT_EQ(ForbiddenXMLCharacter(QString("a") + QChar(1)), "U+0001");
  EXPECT_EQ(ForbiddenXMLCharacter(QString("a") + QChar(0xFFFE)), "U+FFFE");
  EXPECT_EQ(ForbiddenXMLCharacter(QString("a") + QChar(0xD800)), "U+D800");
  EXPECT_EQ(XMLText(doc->document_element().child("CTe")), "ç");
}

}  // namespace
