#include "FiscalError.h"
#include "Tx2.h"

#include <gtest/gtest.h>

TEST(Tx2Reader, CommandsAndNamesIgnoreCaseGroupsNestAndControlsStayApart) {
  const TTx2Text t = ParseTx2(
      "Formato=tx2\nNumLote=7\n"
      "incluir\ncUF_B02=52\n  natOp_B04 = VENDA = A PRAZO  \n"
      "IncluirItem\nnItem_H02=1\nINCLUIRPARTE=di\nnDI_I19=1\nincluirparte=ADI\nnAdicao_I26=1\nSALVARPARTE=adi\n"
      "salvarparte=DI\nSALVARITEM\nEmailDestinatario=a@b.com\nsalvar\nignorarmodo=true\n"
      "INCLUIR\ncUF_B02=35\nSALVAR\n");
  ASSERT_EQ(t.Blocks.size(), 2u);
  const TTx2Block &note = t.Blocks[0];
  EXPECT_EQ(note.Name, "");
  ASSERT_EQ(note.Fields.size(), 2u);
  EXPECT_EQ(note.Fields[1].Value, "VENDA = A PRAZO");
  EXPECT_EQ(note.Fields[1].Line, 5);
  ASSERT_EQ(note.Children.size(), 1u);
  const TTx2Block &item = note.Children[0];
  EXPECT_EQ(item.Name, "ITEM");
  ASSERT_EQ(item.Children.size(), 1u);
  EXPECT_EQ(item.Children[0].Name, "PARTE=DI");
  EXPECT_EQ(item.Children[0].Children[0].Name, "PARTE=ADI");
  EXPECT_NE(item.Field("NITEM_h02"), nullptr);

  // Lot lines before every note, the e-mail inside the first note and the
  // ignorarmodo line after it belong to the first note; none is a field.
  ASSERT_EQ(t.Controls.size(), 4u);
  EXPECT_EQ(t.ControlPlace, (std::vector<int>{-1, -1, 0, 0}));
  EXPECT_EQ(note.Field("EmailDestinatario"), nullptr);
}

TEST(Tx2Reader, RefusesBrokenStructureNamingLineAndBlock) {
  const struct {
    QString text;
    const char *expected;
  } cases[] = {
      {"INCLUIR\ncUF_B02=52\n", "o bloco \"INCLUIR\" aberto na linha 1 não é fechado"},
      {"INCLUIR\nINCLUIRPARTE=DI\nSALVAR\n", "linha 3: \"SALVAR\" fecha um bloco que não foi aberto"},
      {"cUF_B02=52\n", "linha 1: o campo cUF_B02 está fora de qualquer bloco"},
      {"INCLUIR\nqualquer coisa\nSALVAR\n", "linha 2: \"qualquer coisa\" não é comando nem campo"},
      {"INCLUIR\nINCLUIRITEM\nSALVAR\n", "linha 3"},
      {"INCLUIR\n" + QString("INCLUIRITEM\n").repeated(20000) + QString("SALVARITEM\n").repeated(20000) + "SALVAR\n",
       "linha 257: blocos aninhados em mais de 256 níveis"},
  };
  for (const auto &c : cases) {
    try {
      ParseTx2(c.text);
      ADD_FAILURE() << c.text.left(100).toStdString();
    } catch (const EspdTx2Error &e) {
      EXPECT_TRUE(e.Message().startsWith("EspdTx2Error ")) << e.what();
      EXPECT_TRUE(e.Message().contains(c.expected)) << e.what();
    }
  }
}

TEST(Tx2Reader, NestsAsDeepAsTheOtherReadersAllow) {
  const TTx2Text t = ParseTx2("INCLUIR\n" + QString("INCLUIRITEM\n").repeated(255) + "nItem_H02=1\n" +
                              QString("SALVARITEM\n").repeated(255) + "SALVAR\n");
  const TTx2Block *b = &t.Blocks.at(0);
  int depth = 1;
  for (; !b->Children.empty(); b = &b->Children[0]) ++depth;
  EXPECT_EQ(depth, 256);
  EXPECT_NE(b->Field("nItem_H02"), nullptr);
}
