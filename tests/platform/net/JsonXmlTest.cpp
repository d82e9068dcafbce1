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
}

TEST(JSON, MalformedTextIsAClearError) {
  for (const char *text : {"", "{\"a\":", "[1,2", "{} {}", "nul"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseJSONValue(text, "webhook reply"), EJSONParseError);
  }
  EXPECT_THROW(ParseJSONObject("[1]", "webhook reply"), EJSONParseError);
  EXPECT_EQ(ParseJSONValue("\"OK\"", "x").toString(), "OK");
  EXPECT_EQ(ParseJSONObject("{\"status\":\"OK\"}", "x")["status"].toString(), "OK");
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
  const auto doc = LoadXMLDocument("<cteProc><CTe>ç</CTe></cteProc>", "x");
  EXPECT_EQ(XMLText(doc->document_element().child("CTe")), "ç");
}

}  // namespace
