// The invoicing screen's rules for a load list saved from its detail form, on tomorrow's
// demo load list 2020 (freight modality 1, carrier 1, its orders still in expedition).
#include "DetalheRomaneioFixture.h"

// Each test changes the demo rows with SQL, opens load list 2020 in its detail form, and uses
// Recusa for a save that must be refused and Passa for one that must go through. The stored row is
// then read back with Romaneio. What Recusa typed stays in the open form, so a later call lists
// just the fields it changes, and an empty list saves the same values again after the database has
// changed underneath.
class RegrasRomaneioTest : public DetalheRomaneioFixture {
protected:
  using Valores = QList<std::pair<const char *, QVariant>>;
  // Typed as the clerk types into the form's edits, which put the load list in edit.
  static void Poe(TF_Faturamento_Detalhe_Romaneio &d, const Valores &valores) {
    // After a refused save the load list is still in edit, so Edit is called just from browse.
    // This also happens for an empty list, which lets a test save a load list it has not altered.
    if (d.MainTable->State() == dsBrowse) d.MainTable->Edit();
    for (const auto &[campo, valor] : valores) {
      TField *f = d.MainTable->FieldByName(campo);
      // A pair written with {} holds a null QVariant and empties the field; a 0 is not null and
      // goes in as the text "0". The operation type and hook tests depend on that difference.
      if (valor.isNull()) f->Clear();
      else f->SetAsString(valor.toString());
    }
  }
  static void Grava(TF_Faturamento_Detalhe_Romaneio &d) {
    Application->Invoke(d.B_Grava, [&d] { d.B_Grava->Click(); });
  }
  // Saving with these values is refused with the one message, and the load list stays in
  // edit with what was typed.
  TDialogRequest Recusa(TF_Faturamento_Detalhe_Romaneio &d, const Valores &valores, const QString &mensagem) {
    Poe(d, valores);
    // The dialog count is taken before the click, because earlier refusals in the same test have
    // already added to it.
    const size_t antes = dialogs.Calls().size();
    // The answer is queued first, since the message comes up inside the click. Several callers
    // pass a mere fragment of the text.
    dialogs.Answer(mrOk, mensagem);
    Grava(d);
    // Exactly one more dialog means that no second rule spoke up as well, so a test must leave
    // just one rule broken, or rely on the first one stopping the save.
    EXPECT_EQ(dialogs.Calls().size(), antes + 1) << mensagem.toStdString();
    EXPECT_EQ(d.ModalResult(), mrNone);
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    // A cleared field passes too: its text and that of a null QVariant are both empty.
    for (const auto &[campo, valor] : valores)
      EXPECT_EQ(d.MainTable->FieldByName(campo)->AsString(), valor.toString()) << campo;
    // With no new dialog an empty request is returned, so the caller's checks fail instead of
    // reading an older message, or the back of an empty list.
    return dialogs.Calls().size() > antes ? dialogs.Calls().back().Request : TDialogRequest{};
  }
  // Saving with these values passes: the form closes with the load list written.
  void Passa(TF_Faturamento_Detalhe_Romaneio &d, const Valores &valores) {
    Poe(d, valores);
    Grava(d);
    EXPECT_NE(d.ModalResult(), mrNone) << dialogs.Texts().join("\n").toStdString();
  }
  // concat_ws skips nulls, so an empty column leaves no gap between the slashes. Tests that must
  // see the null itself wrap the column in coalesce and expect 'vazio'.
  QString Romaneio(const QString &colunas) {
    return TelaFixture::Committed("select concat_ws('/', " + colunas +
                                  ") from kovra_ven.romaneio where sequencial_romaneio = 2020");
  }
  void TearDown() override {
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    DetalheRomaneioFixture::TearDown();
  }
};

TEST_F(RegrasRomaneioTest, AFirstSealWaitsForEveryOrderToCloseAtTheExpedition) {
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    const TDialogRequest r = Recusa(d, {{"NUMERO_LACRE", "L-7"}},
                                    "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não "
                                    "foram encerrados na Expedição. Por favor, verifique!");
    EXPECT_EQ(r.Kind, dkMessageBox);
    EXPECT_EQ(r.Caption, ".:: Advertência ::.");
    // The mask 0xF0 keeps the icon bits of the message box flags and drops the button bits.
    EXPECT_EQ(r.Flags & 0xF0, MB_ICONWARNING);
    // Order 6032 alone stays open, which shows that one unfinished order is enough to refuse the
    // seal.
    db.Exec("update kovra_ven.pedido set expedido = 1 where sequencial_romaneio = 2020 and sequencial_pedido <> 6032");
    Recusa(d, {}, "pedidos que não foram encerrados na Expedição");
    db.Exec("update kovra_ven.pedido set expedido = 1 where sequencial_romaneio = 2020");
    Passa(d, {});
  });
  EXPECT_EQ(Romaneio("numero_lacre"), "L-7");
  // Changing a seal that is there already is not checked against the orders.
  db.Exec("update kovra_ven.pedido set expedido = 0 where sequencial_romaneio = 2020");
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) { Passa(d, {{"NUMERO_LACRE", "L-8"}}); });
  EXPECT_EQ(Romaneio("numero_lacre"), "L-8");
}

TEST_F(RegrasRomaneioTest, CarrierAndWeighingAreRequiredUnlessTheFreightModalityCarriesNothing) {
  // This parameter is switched on so that the weighing is asked for on saving.
  db.Exec("update kovra_ven.parametros set solicita_placa_expedicao = 1 where codigo_empresa = 1");
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    // The carrier is checked before the weighing: both are missing here, yet one message appears.
    // Once carrier 1 is back, the weighing is what stops the save.
    EXPECT_EQ(Recusa(d, {{"SEQUENCIAL_TRANSPORTADORA", {}}}, "É necessário selecionar a Transportadora !").Type, mtError);
    const TDialogRequest r = Recusa(d, {{"SEQUENCIAL_TRANSPORTADORA", 1}}, "É necessário informar uma pesagem para este romaneio.");
    EXPECT_EQ(r.Kind, dkMessageBox);
    EXPECT_EQ(r.Caption, "Faturamento");
    EXPECT_EQ(r.Flags & 0xF0, MB_ICONERROR);
    Passa(d, {{"ID_PESAGEM", 50}});
  });
  EXPECT_EQ(Romaneio("sequencial_transportadora, id_pesagem"), "1/50");
  for (const char *modalidade : {"9", "2"})
    Abre(2020, [&](TF_Faturamento_Detalhe_Romaneio &d) {
      Passa(d, {{"CODIGO_MODALIDADE_FRETE", modalidade}, {"SEQUENCIAL_TRANSPORTADORA", {}}, {"ID_PESAGEM", {}}});
    });
  // Just "2" comes back because the carrier and the weighing are null and concat_ws leaves them
  // out. The row is read after the loop, so for modality 9 the proof is that its save passed.
  EXPECT_EQ(Romaneio("codigo_modalidade_frete, sequencial_transportadora, id_pesagem"), "2");
}

TEST_F(RegrasRomaneioTest, HooksGoOnlyWithExpeditedBoneInMeat) {
  // Items 630 and 633 are bone-in; only 630 is expedited.
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_EQ(Recusa(d, {{"QUANTIDADE_GANCHO", 2}},
                     "Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possui "
                     "carregamento de carne com osso!")
                  .Type,
              mtError);
    // Expedited, but its order is not.
    db.Exec("update kovra_ven.item_pedido set expedido = 1, quantidade_expedido = 4 where sequencial_item_pedido = 630");
    Recusa(d, {}, "não possui carregamento de carne com osso!");
    db.Exec("update kovra_ven.pedido set expedido = 1 where sequencial_romaneio = 2020");
    // With 4 pieces expedited the message shows 5. A count of -5 is refused and -4 passes, so the
    // sign plays no part in the comparison.
    Recusa(d, {{"QUANTIDADE_GANCHO", -5}},
           "Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (5)!");
    Passa(d, {{"QUANTIDADE_GANCHO", -4}});
  });
  // The count is stored with the sign it was typed with.
  EXPECT_EQ(Romaneio("quantidade_gancho"), "-4");
  // Bone-in meat shipped by batch counts its batches.
  db.Exec("insert into kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) values (92001, 630), (92002, 630)");
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    // Item 630 now has two batches, which take the place of its 4 pieces: the message shows 3, so
    // 3 hooks are refused and 2 pass.
    Recusa(d, {{"QUANTIDADE_GANCHO", 3}}, "carne c/ osso (3)!");
    Passa(d, {{"QUANTIDADE_GANCHO", 2}});
  });
  EXPECT_EQ(Romaneio("quantidade_gancho"), "2");
  // No hooks, nothing read.
  db.Exec("update kovra_ven.pedido set expedido = 0 where sequencial_romaneio = 2020");
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) { Passa(d, {{"QUANTIDADE_GANCHO", 0}}); });
  EXPECT_EQ(Romaneio("quantidade_gancho"), "0");
}

TEST_F(RegrasRomaneioTest, TheDeliverySectorIdFollowsItsCodeOnlyForAModalityThatCarries) {
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) { Passa(d, {{"CODIGO_SETOR_ENTREGA", 21502}}); });
  EXPECT_EQ(Romaneio("id_setor_entrega"), "21502");
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    // The code is typed again along with modality 9, and the id saved a moment ago must still be
    // emptied.
    Passa(d, {{"CODIGO_MODALIDADE_FRETE", 9}, {"CODIGO_SETOR_ENTREGA", 21502}});
  });
  EXPECT_EQ(Romaneio("coalesce(id_setor_entrega::text, 'vazio')"), "vazio");
  // Modality and id are both put back, so the null found afterwards comes from clearing the code
  // and not from the previous save.
  db.Exec("update kovra_ven.romaneio set codigo_modalidade_frete = 1, id_setor_entrega = 21502 where sequencial_romaneio = 2020");
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) { Passa(d, {{"CODIGO_SETOR_ENTREGA", {}}}); });
  EXPECT_EQ(Romaneio("coalesce(id_setor_entrega::text, 'vazio')"), "vazio");
}

TEST_F(RegrasRomaneioTest, TheTransportOperationTypeIsRequiredWithMultiCteOrLayoutAAndClearedOtherwise) {
  // A type is stored beforehand so that the save has something to clear.
  db.Exec("update kovra_ven.romaneio set id_tipo_operacao_transp = 4 where sequencial_romaneio = 2020");
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) { Passa(d, {}); });
  EXPECT_EQ(Romaneio("coalesce(id_tipo_operacao_transp::text, 'vazio')"), "vazio");
  for (const char *parametro : {"ativar_integracao_multi_cte = 1", "layout_integracao = 'A'"}) {
    // Both parameters are reset on each pass, so each one is shown to require the type by itself.
    db.Exec("update kovra_ven.parametros set ativar_integracao_multi_cte = 0, layout_integracao = null where codigo_empresa = 1");
    db.Exec(QString("update kovra_ven.parametros set %1 where codigo_empresa = 1").arg(parametro));
    Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
      // Zero counts as no type given.
      EXPECT_EQ(Recusa(d, {{"ID_TIPO_OPERACAO_TRANSP", 0}},
                       "Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.")
                    .Type,
                mtInformation);
      Passa(d, {{"ID_TIPO_OPERACAO_TRANSP", 7}});
    });
    EXPECT_EQ(Romaneio("id_tipo_operacao_transp"), "7") << parametro;
  }
}

TEST_F(RegrasRomaneioTest, AThirdPartyCarrierThatIssuesCteNeedsAnOpenCteOrderWithBalance) {
  // Carrier 21503 issues CT-e; CT-e orders 21501 (open, 3,800.00 left), 21502 closed,
  // 21503 cancelled, 21504 with nothing left, all issued by it.
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    const TDialogRequest r = Recusa(d, {{"SEQUENCIAL_TRANSPORTADORA", 21503}, {"ID_CTE_PEDIDO", {}}},
                                    "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de "
                                    "Transporte.\r\nÉ necessário informar o Pedido CT-e. ");
    EXPECT_EQ(r.Type, mtInformation);
    // The refusal also leaves the focus on the CT-e order edit.
    EXPECT_EQ(d.ActiveControl(), d.edtPedidoCTe);
    struct Caso {
      int pedido;
      const char *mensagem;
      TMsgDlgType tipo;
    };
    // Carrier 21503 is still in the form from the refusal above, so each order fails for its own
    // reason and the message tells which check stopped it.
    for (const Caso &c : {Caso{99999, "Atenção! Pedido CT-e não cadastrado.", mtInformation},
                          Caso{21502, "Atenção! O Pedido CT-e informado já está Fechado.", mtConfirmation},
                          Caso{21503, "Atenção! O Pedido CT-e informado foi Cancelado.", mtConfirmation},
                          Caso{21504, "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", mtInformation}}) {
      const TDialogRequest recusa = Recusa(d, {{"ID_CTE_PEDIDO", c.pedido}}, c.mensagem);
      EXPECT_EQ(recusa.Type, c.tipo) << c.pedido;
      EXPECT_TRUE(recusa.Buttons.Contains(mbOK) && !recusa.Buttons.Contains(mbCancel)) << c.pedido;
    }
    // Order 21501 is open and has a balance, so the issuer is the one thing left to refuse. The
    // same order passes below once carrier 21503 is back.
    const TDialogRequest outra = Recusa(d, {{"SEQUENCIAL_TRANSPORTADORA", 21501}, {"ID_CTE_PEDIDO", 21501}},
                                        "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.");
    EXPECT_EQ(outra.Type, mtConfirmation);
    Passa(d, {{"SEQUENCIAL_TRANSPORTADORA", 21503}, {"ID_CTE_PEDIDO", 21501}});
  });
  EXPECT_EQ(Romaneio("sequencial_transportadora, id_cte_pedido"), "21503/21501");
  // The company's own carrier needs no CT-e order, nor does a modality that carries nothing.
  db.Exec("update kovra_ven.transportadora set gerar_conhecimento_transporte = 1, id_entidade = 7 "
          "where sequencial_transportadora = 2");
  // Carrier 2 was just set to issue CT-e as well, so this save passes because of its entity and
  // not because the rule skips carriers that issue none.
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    Passa(d, {{"SEQUENCIAL_TRANSPORTADORA", 2}, {"ID_CTE_PEDIDO", {}}});
  });
  EXPECT_EQ(Romaneio("sequencial_transportadora, coalesce(id_cte_pedido::text, 'vazio')"), "2/vazio");
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    // Closed order 21502 was refused above with this same carrier. Under modality 9 it passes, and
    // both values are stored as typed.
    Passa(d, {{"CODIGO_MODALIDADE_FRETE", 9}, {"SEQUENCIAL_TRANSPORTADORA", 21503}, {"ID_CTE_PEDIDO", 21502}});
  });
  EXPECT_EQ(Romaneio("sequencial_transportadora, id_cte_pedido"), "21503/21502");
}
