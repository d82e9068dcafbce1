#include "Dialogs.h"
#include "Forms.h"

#include <gtest/gtest.h>

// The message windows carry the captions of the platform's Portuguese edition, by type;
// a message of no type carries the application's title.
TEST(MessageDlg, CaptionsFollowTheDialogTypeInPortuguese) {
  Application->SetTitle("KOVRA");
  const struct {
    TMsgDlgType type;
    QString caption;
  } cases[] = {{mtWarning, "Aviso"},
               {mtError, "Erro"},
               {mtInformation, "Informação"},
               {mtConfirmation, "Confirmação"},
               {mtCustom, "KOVRA"}};
  TScriptedDialogs dialogs;
  for (size_t i = 0; i <= std::size(cases); ++i) dialogs.Answer(mrOk);
  for (const auto &c : cases) MessageDlg("Texto", c.type, {mbOK});
  ShowMessage("Texto");
  ASSERT_EQ(dialogs.Calls().size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(dialogs.Calls()[i].Request.Caption, cases[i].caption) << int(cases[i].type);
  EXPECT_EQ(dialogs.Calls().back().Request.Caption, "KOVRA");
}
