// The load-list detail in freight mode, opened from the invoicing screen on the demo's
// freight load lists: 2100 (company 1, automatic freight by sector 21001, per kg), 2101
// (company 3, typed freight with interstate orders and a container), 2102 (company 2,
// pallets), 2103 (company 1, carrier 21002 paid by km-band tariffs).
#include "FaturamentoFixture.h"
#include "U_ControlePallet.h"
#include "U_Faturamento_Detalhe_Romaneio.h"
#include "U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "U_KOVRA.h"
#include "U_Login_Confirmacao.h"

namespace {

// The screen's period fields are set as text, so an offset in days from the current date is turned
// into the dd/MM/yyyy form they are given.
QString Dia(int dias) { return CurrentDate().addDays(dias).toString("dd/MM/yyyy"); }

using Detalhe = TF_Faturamento_Detalhe_Romaneio;

// Dialog answers and modal handlers have to be registered before the click that needs them,
// because the click runs the modal form to its end before it returns. Steps therefore run inside
// that click, and what they read from the database shows what the form stored while still open.
class FreteRomaneioTest : public FaturamentoFixture {
protected:
  using Passo = std::function<void(Detalhe &)>;
  // Lists the company's load lists of today and the next two days and opens the detail of
  // one: through "Fre&te" on the focused row, or through "F&echamento" on the ticked one.
  // The step drives the form; it leaves by its exit button, dropping pending changes,
  // unless the step closed it.
  void Abre(double romaneio, int empresa, const Passo &passo, bool fechamento = false) {
    // A screen that is already open is used again, so one test can call Abre several times and
    // list afresh after changing the database.
    TF_Faturamento &f = F_Faturamento ? *F_Faturamento : Tela();
    f.combo_empresas->SetKeyValue(empresa);
    // The key was set by code and not picked from the list, so the combo's close-up handler is
    // called by hand.
    f.combo_empresasCloseUp(&f);
    f.ComboPeriodo->SetItemIndex(6);
    f.DataInicial->SetText(Dia(0));
    f.DataFinal->SetText(Dia(2));
    TodasSituacoes();
    Clica(f.B_Localiza);
    if (fechamento) Marca(romaneio);
    // A failed ASSERT_TRUE leaves only this helper: the detail is not opened, but the calling test
    // goes on with its next statement.
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio));
    // The step is captured by value, so the handler holds its own copy for as long as it stays
    // registered.
    dialogs.OnModal("F_Faturamento_Detalhe_Romaneio", [this, passo](TForm &form) {
      auto &d = static_cast<Detalhe &>(form);
      passo(d);
      // A step that saved or cancelled has set a modal result, and the exit below must not replace
      // it.
      if (d.ModalResult() != mrNone) return;
      // The answer is queued only when the form reports changes; otherwise no question would use
      // it up.
      if (d.DadosAlterados()) dialogs.Answer(mrNo, "Dados alterados");
      d.SetModalResult(mrCancel);
    });
    // The casts give both branches of the conditional one common pointer type.
    Clica(fechamento ? static_cast<TControl *>(f.b_fechamento) : static_cast<TControl *>(f.b_frete));
    if (!fechamento) EXPECT_FALSE(f.frete) << "the freight flag lives as long as the freight action";
  }
  // The screen is as wide as a maximized form on a wide monitor, for the pictures.
  static void Larga(TForm &f, int largura) {
    // The state is set to normal before the bounds, so that the given width applies instead of the
    // maximized size.
    f.SetWindowState(wsNormal);
    f.SetBounds(0, 0, largura, 800);
  }
  // Hands the action and its form to Application->Invoke instead of calling it bare, for clicks,
  // event handlers and posts made inside an open modal form.
  static void Em(TForm &f, const std::function<void()> &acao) { Application->Invoke(&f, acao); }
  // Checks made through here read the database and not the form's datasets, so they tell what was
  // stored from what is merely pending on the screen.
  QString Banco(const QString &sql) { return TelaFixture::Committed(sql); }
  // The column list is spliced in as SQL, so it may hold expressions. concat_ws leaves out nulls
  // together with their separator, which is why callers wrap nullable columns in coalesce. Numbers
  // print with the column's scale (1179 reads "1179.0000") and a true condition prints "t". The
  // second arg call works on text already filled in, so the list must not contain a percent sign
  // followed by a digit.
  QString Romaneio(int romaneio, const QString &colunas) {
    return Banco(QString("select concat_ws('/', %1) from kovra_ven.romaneio where sequencial_romaneio = %2").arg(colunas).arg(romaneio));
  }
  QString Pedido(int pedido, const QString &colunas) {
    return Banco(QString("select concat_ws('/', %1) from kovra_ven.pedido where sequencial_pedido = %2").arg(colunas).arg(pedido));
  }
  // The supervisor confirms with his password.
  void Supervisor() {
    // This only registers the handler; call it before the click that asks for the confirmation.
    dialogs.OnModal("F_Login_Confirmacao", [](TForm &form) {
      auto &l = static_cast<TF_Login_Confirmacao &>(form);
      l.Usuario->SetText("SUPERVISOR");
      // Setting the text moves no focus, so the exit handler of the user field is called directly.
      l.UsuarioExit(&l);
      l.Senha->SetText("supervisor");
      Clica(l.B_OK);
    });
  }
};

// The stages build on each other: refused invoicing, calculation, supervised change,
// recalculation, closing, sealing and invoicing. Each one starts from what the one before left in
// the database or in the open form, so they cannot be reordered.
TEST_F(FreteRomaneioTest, DemoFreightIsCalculatedChangedUnderASupervisorClosedAndThenInvoiced) {
  db.Exec("update kovra_ven.parametros set fechamento_frete_faturamento = 1 where codigo_empresa = 1");
  TF_Faturamento &f = Tela();
  // Sealed before its freight is closed, the run refuses the load list.
  db.Exec("update kovra_ven.romaneio set numero_lacre = 'L-1', usuario_liberacao_faturamento = 'FATURISTA' "
          "where sequencial_romaneio = 2100");
  // The empty step is there for the new search, which brings the seal just written into the list;
  // the detail is left at once and any pending change is dropped.
  Abre(2100, 1, [](Detalhe &) {});
  Marca(2100);
  dialogs.Answer(mrOk, "Valor do Frete não informado no Romaneio.");
  Clica(f.b_faturar);
  EXPECT_EQ(NotasDo(2100), 0);
  // The seal is taken off again, because the steps below need an open load list and seal it
  // themselves at the end.
  db.Exec("update kovra_ven.romaneio set numero_lacre = null, usuario_liberacao_faturamento = null where sequencial_romaneio = 2100");

  Abre(2100, 1, [this](Detalhe &d) {
    EXPECT_TRUE(d.TBS_frete->TabVisible());
    EXPECT_TRUE(d.TabFreteAutomatico->TabVisible());
    EXPECT_FALSE(d.TabSheet2->TabVisible());
    EXPECT_FALSE(d.Panel2->Visible());
    EXPECT_EQ(d.LbValorFrete->Caption(), "Valor Frete (Kg)");
    TDataSet *r = d.MainTable;
    // The table's value per kg, the calculation's toll and insurance, unloading of the
    // whole truck (12,000 kg at 12.00 a tonne) since it carries the 2,600 kg.
    EXPECT_EQ(r->FieldByName("VALOR_FRETE_TABELA")->AsFloat(), 0.35);
    EXPECT_EQ(r->FieldByName("VALOR_PEDAGIO")->AsFloat(), 85);
    EXPECT_EQ(r->FieldByName("VALOR_SEGURO")->AsFloat(), 40);
    EXPECT_DOUBLE_EQ(r->FieldByName("VALOR_DESCARGA")->AsFloat(), 144);
    EXPECT_EQ(d.txtTipoValor->Caption(), "Peso");
    EXPECT_EQ(d.txtDistanciaKm->Caption(), "35,00");
    d.pgc_dados_gerais->SetActivePage(d.TBS_frete);
    d.PageControl1->SetActivePage(d.TabFreteAutomatico);
    // One click uses both answers in this order: first the question, then the message that the
    // calculation is done.
    dialogs.Answer(mrYes, "Deseja calcular o frete ?").Answer(mrOk, "Frete Calculado !");
    Em(d, [&] { d.b_CalcularFrete->Click(); });
    // The form is still open and unsaved here, so the calculation stores its result by itself.
    EXPECT_EQ(Romaneio(2100, "valor_frete"), "1179.0000");  // 0.35 x 2,600 + 144 + 85 + 40
    EXPECT_EQ(d.txtTotalFrete->Caption(), "1.179,0000");
    Larga(d, 1300);
    Grab(&d, "frete-automatico");

    // A justification of 14 characters is refused; the supervisor's 17 pass.
    Supervisor();
    // The same click opens two forms one after the other, the confirmation and then this one, so
    // both handlers are registered before it.
    dialogs.OnModal("F_Faturamento_Detalhe_Romaneio_Frete", [this](TForm &form) {
      auto &a = static_cast<TF_Faturamento_Detalhe_Romaneio_Frete &>(form);
      EXPECT_EQ(a.lblValorFrete->Caption(), "Valor Frete (Kg)");
      EXPECT_FALSE(a.edtValorPedagio->ReadOnly());
      EXPECT_TRUE(a.edtValorSeguro->ReadOnly()) << "the calculation does not let insurance change";
      a.MainTable->FieldByName("VALOR_FRETE_TABELA")->SetAsFloat(0.40);
      // The text has 15 characters with its blanks and 11 without them, so it is not longer than
      // 15 by either count. The text that replaces it has 24.
      a.MainTable->FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE")->SetAsString("  acordo 0,40  ");
      dialogs.Answer(mrOk, "Justificativa maior que 15 caracteres");
      Em(a, [&] { a.B_Grava->Click(); });
      // A refused save leaves the form open, which lets the same handler correct the text and save
      // again.
      EXPECT_EQ(a.ModalResult(), mrNone);
      a.MainTable->FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE")->SetAsString("acordo comercial 0,40/kg");
      Grab(&a, "frete-alteracao");
      Em(a, [&] { a.B_Grava->Click(); });
    });
    Em(d, [&] { d.b_AlterarFrete->Click(); });
    EXPECT_FALSE(F_Faturamento->GravandoFreteRomaneio);
    // The change form has stored its values, yet the detail's own row is still in edit state, and
    // the steps below go on working with it.
    EXPECT_EQ(r->State(), dsEdit);
    EXPECT_EQ(Romaneio(2100, "valor_frete_tabela, justificativa_alteracao_frete"), "0.4000/acordo comercial 0,40/kg");
    // The justification keeps the table's value off the load list from now on.
    Em(d, [&] { d.pgc_dados_geraisChange(d.pgc_dados_gerais); });
    EXPECT_EQ(r->FieldByName("VALOR_FRETE_TABELA")->AsFloat(), 0.40);
    dialogs.Answer(mrYes, "Deseja calcular o frete ?").Answer(mrOk, "Frete Calculado !");
    Em(d, [&] { d.b_CalcularFrete->Click(); });
    // 0.40 x 2,600 = 1,040, plus the unchanged 144 + 85 + 40, makes 1,309.
    EXPECT_EQ(Romaneio(2100, "valor_frete"), "1309.0000");

    dialogs.Answer(mrYes, "Deseja fechar o cálculo do frete ?");
    Em(d, [&] { d.b_FecharFrete->Click(); });
    EXPECT_EQ(d.b_FecharFrete->Caption(), "Reabrir Frete");
    EXPECT_FALSE(d.b_CalcularFrete->Enabled());
    // Now the load list may be sealed.
    r->FieldByName("NUMERO_LACRE")->SetAsString("L-2100");
    dialogs.Answer(mrYes, "Deseja fechar o Romaneio?");
    Em(d, [&] { d.btnEncerrar->Click(); });
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Reabrir Romaneio");
    // The step has to save by itself, since the exit in Abre would drop the seal as a pending
    // change.
    Em(d, [&] { d.B_Grava->Click(); });
  }, true);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Romaneio(2100, "usuario_fechamento_frete, data_fechamento_frete is not null"), "FATURISTA/t");
  // Each order's share of the freight by gross weight; 21001 charges its customer per kg.
  EXPECT_EQ(Pedido(21001, "valor_frete_pagar, valor_frete"), "261.80/0.5035");
  EXPECT_EQ(Pedido(21002, "valor_frete_pagar"), "1047.20");

  Marca(2100);
  dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?").Answer(mrOk, "Processamento Concluído!");
  Clica(F_Faturamento->b_faturar);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(NotasDo(2100), 2);
}

TEST_F(FreteRomaneioTest, ModalityRightAndClosingDecideWhichFreightControlsWork) {
  // The first three fields are the inputs written to the database; the others are the expected
  // state of the form. The rows differ in Panel1 too: another modality locks the freight controls
  // but leaves the general data open, while a missing right or a closed freight locks both.
  struct Caso {
    int modalidade, direito;
    bool fechado;
    bool calcular;
    QString legenda;
    bool fechar, alterar, pagina, dados;
  } casos[] = {
      {1, 1, false, false, "Fechar Frete", false, false, false, true},
      {0, 1, false, true, "Fechar Frete", true, true, true, true},
      {0, 1, true, false, "Reabrir Frete", true, false, false, false},
      {0, 0, false, false, "Fechar Frete", false, false, false, false},
  };
  for (const Caso &c : casos) {
    // The trace number packs the inputs as digits: modality 0 with the right and a closed freight
    // shows as 11, modality 1 with the right and an open one as 110.
    SCOPED_TRACE(c.modalidade * 100 + c.direito * 10 + c.fechado);
    // Date and user are set or cleared together, and the quotes are part of the argument so that
    // null goes in as SQL null and not as text.
    db.Exec(QString("update kovra_ven.romaneio set codigo_modalidade_frete = %1, data_fechamento_frete = %2, "
                    "usuario_fechamento_frete = %3 where sequencial_romaneio = 2100")
                .arg(c.modalidade)
                .arg(c.fechado ? "trunc(oracle.sysdate())" : "null")
                .arg(c.fechado ? "'FATURISTA'" : "null"));
    // The right is written before the detail opens, because the step checks the controls straight
    // after opening.
    db.Exec(QString("update kovra_rh.funcionario set permite_fechamento_frete_venda = %1 where username = 'FATURISTA'").arg(c.direito));
    Abre(2100, 1, [&](Detalhe &d) {
      EXPECT_EQ(d.b_CalcularFrete->Enabled(), c.calcular);
      EXPECT_EQ(d.b_FecharFrete->Caption(), c.legenda);
      EXPECT_EQ(d.b_FecharFrete->Enabled(), c.fechar);
      EXPECT_EQ(d.b_AlterarFrete->Enabled(), c.alterar);
      EXPECT_EQ(d.TBS_frete->Enabled(), c.pagina);
      EXPECT_EQ(d.Panel1->Enabled(), c.dados);
      EXPECT_EQ(d.colAutoRateio->ReadOnly(), c.fechado);
      // Only the closed row goes on to reopen the freight; the other rows end with the state
      // checks.
      if (!c.fechado) return;
      // Reopening clears the closing.
      dialogs.Answer(mrYes, "Deseja desfazer o fechamento do cálculo do frete ?");
      Em(d, [&] { d.b_FecharFrete->Click(); });
      EXPECT_EQ(d.b_FecharFrete->Caption(), "Fechar Frete");
      EXPECT_TRUE(d.b_CalcularFrete->Enabled());
    });
    // Nothing was saved in the step, so this shows that reopening clears user and date in the
    // database by itself: "-" stands in for the null user and "t" says the date is null.
    if (c.fechado) EXPECT_EQ(Romaneio(2100, "coalesce(usuario_fechamento_frete, '-'), data_fechamento_frete is null"), "-/t");
  }
  EXPECT_TRUE(F_Faturamento->b_faturar->Enabled()) << "the load list has items to invoice";
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The refusals run in the order in which they would stop a calculation: kind of price table,
// missing value, closed freight, and last an error from the database procedure.
TEST_F(FreteRomaneioTest, CalculationRefusalsLeaveTheLoadListAsItWas) {
  struct Caso {
    QString ajuste, mensagem;
  } casos[] = {
      {"id_setor_entrega = 21004, codigo_setor_entrega = 21004",
       "ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado somente no programa de Fechamento "
       "Frete Venda."},
      // The truck has no price at Caldas Novas: the km label asks for the value.
      {"id_setor_entrega = 21005, codigo_setor_entrega = 21005, codigo_veiculo = 2",
       "ATENÇÃO: Para calcular o frete é necessário informar o Valor Frete (Km), existente no quadro \"Fretes\" !"},
  };
  for (const Caso &c : casos) {
    db.Exec("update kovra_ven.romaneio set " + c.ajuste + " where sequencial_romaneio = 2100");
    Abre(2100, 1, [&](Detalhe &d) {
      // This unrelated pending edit is the marker: if it is found in the database after the
      // refusal, the form saved its row before it tried to calculate.
      d.MainTable->FieldByName("NUMERO_CERTIFICADO")->SetAsString("C-1");
      dialogs.Answer(mrYes, "Deseja calcular o frete ?").Answer(mrOk, c.mensagem);
      Em(d, [&] { d.b_CalcularFrete->Click(); });
      EXPECT_EQ(d.MainTable->State(), dsEdit);
    });
    // A stored zero would print with the column's four decimals, so the bare "0" comes from
    // coalesce and means the freight is still null.
    EXPECT_EQ(Romaneio(2100, "numero_certificado, coalesce(valor_frete, 0)"), "C-1/0") << "saved first, nothing computed";
  }
  // A closed freight is not recalculated; a failing procedure reaches the error form.
  db.Exec("update kovra_ven.romaneio set id_setor_entrega = 21001, codigo_setor_entrega = 21001, codigo_veiculo = 1, "
          "data_fechamento_frete = trunc(oracle.sysdate()) where sequencial_romaneio = 2100");
  Abre(2100, 1, [&](Detalhe &d) {
    d.MainTable->FieldByName("DATA_FECHAMENTO_FRETE")->SetAsDateTime(CurrentDateTime());
    dialogs.Answer(mrYes, "Deseja calcular o frete ?").Answer(mrOk, "já foi fechado e não poderá ser recalculado");
    // The button is disabled for a closed freight in the test above, so Click is called on it
    // directly to reach the refusal behind it.
    Em(d, [&] { d.b_CalcularFrete->Click(); });
  });
  db.Exec("update kovra_ven.romaneio set data_fechamento_frete = null where sequencial_romaneio = 2100");
  db.Exec("delete from kovra_fro.tipo_despesa");
  db.Exec("update kovra_ven.calculo_frete set id_preco_frete_destino = null where id_calculo_frete = 21001");
  // The carrier's row loses its link to a freight calculation, and this is what the error expected
  // below complains of.
  db.Exec("update kovra_ven.transportadora_frete_venda set id_calculo_frete = null where id_transportadora_frete_venda = 21001");
  // With a value per kg present, the refusal for a missing freight value does not stop the
  // calculation before the procedure runs.
  db.Exec("update kovra_ven.romaneio set valor_frete_tabela = 0.5 where sequencial_romaneio = 2100");
  Abre(2100, 1, [&](Detalhe &d) {
    // Only the question is answered: no completion message is expected, because the failure ends
    // up in falhas.
    dialogs.Answer(mrYes, "Deseja calcular o frete ?");
    Em(d, [&] { d.b_CalcularFrete->Click(); });
  });
  // Here one entry is expected where the other tests want falhas empty. It is an ASSERT because
  // the next line reads the first element.
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("sem cálculo de frete")) << falhas[0].toStdString();
  EXPECT_EQ(Romaneio(2100, "coalesce(valor_frete, 0)"), "0");
}

TEST_F(FreteRomaneioTest, ClosingNeedsCarrierAndVehicle) {
  struct Caso {
    const char *campo, *mensagem;
  } casos[] = {
      {"SEQUENCIAL_TRANSPORTADORA", "Atenção! É necessário informar a Transportadora. Por favor verifique."},
      {"CODIGO_VEICULO", "Atenção! É necessário informar o Veículo. Por favor verifique."},
  };
  for (const Caso &c : casos)
    Abre(2100, 1, [&](Detalhe &d) {
      // The field is cleared only in the form's row. Abre drops that change on leaving, so the
      // second case starts again with both carrier and vehicle present.
      d.MainTable->FieldByName(c.campo)->Clear();
      dialogs.Answer(mrOk, c.mensagem);
      Em(d, [&] { d.b_FecharFrete->Click(); });
      EXPECT_EQ(d.MainTable->State(), dsEdit);
      EXPECT_TRUE(d.MainTable->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull());
    });
  // The dash stands for a null user: neither refused closing left a trace in the database.
  EXPECT_EQ(Romaneio(2100, "coalesce(usuario_fechamento_frete, '-')"), "-");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FreteRomaneioTest, UnloadingByCapacityOrGrossWeightAndAJustificationFreezesTheValues) {
  struct Caso {
    double capacidade;
    int desconsiderar;
    double descarga;
  } casos[] = {
      {12000, 0, 144},   // the truck covers the 2,600 kg: its capacity
      {2600, 0, 31.2},   // exactly the gross weight
      {2000, 0, 31.2},   // above the capacity: the gross weight
      {12000, 1, 31.2},  // always the gross weight
  };
  // At 12.00 a tonne, 12,000 kg cost 144 and 2,600 kg cost 31.20. When capacity and gross weight
  // are equal, both ways of reckoning give 31.20, so that row checks the boundary value but not
  // which way was taken.
  for (const Caso &c : casos) {
    db.Exec(QString("update kovra_fro.equipamento set capacidade_carga = %1 where codigo_equipamento = 1").arg(c.capacidade));
    // There is no where clause, so the setting goes to every freight calculation, whichever one
    // the load list uses.
    db.Exec(QString("update kovra_ven.calculo_frete set desconsiderar_capacidade = %1").arg(c.desconsiderar));
    Abre(2100, 1, [&](Detalhe &d) {
      // No button is clicked: the unloading value is worked out while the detail opens. The
      // comparison has a tolerance because 31.2 has no exact binary form.
      EXPECT_NEAR(d.MainTable->FieldByName("VALOR_DESCARGA")->AsFloat(), c.descarga, 1e-9) << c.capacidade;
    });
  }
  // The typed values differ from what the table would give (0.35, 85 and 40, and 31.20 for
  // unloading with the settings left by the last case), so a value that was recalculated would
  // show.
  db.Exec("update kovra_ven.romaneio set justificativa_alteracao_frete = 'acordo com a transportadora', valor_frete_tabela = 0.9, "
          "valor_descarga = 10, valor_pedagio = 1, valor_seguro = 2 where sequencial_romaneio = 2100");
  Abre(2100, 1, [&](Detalhe &d) {
    EXPECT_EQ(d.LbValorFrete->Caption(), "Valor Frete (Kg)") << "the labels still follow the table";
    TDataSet *r = d.MainTable;
    // Another vehicle and a forced refresh are the strongest reason for new values, and the four
    // amounts must still stay as typed.
    r->FieldByName("CODIGO_VEICULO")->SetAsFloat(2);
    Em(d, [&] { d.AtualizaValoresTela(); });
    EXPECT_EQ(r->FieldByName("VALOR_FRETE_TABELA")->AsFloat(), 0.9);
    EXPECT_EQ(r->FieldByName("VALOR_DESCARGA")->AsFloat(), 10);
    EXPECT_EQ(r->FieldByName("VALOR_PEDAGIO")->AsFloat() + r->FieldByName("VALOR_SEGURO")->AsFloat(), 3);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FreteRomaneioTest, PriceTableShowsKmBandTariffsAndTheBonusPanel) {
  Abre(2103, 1, [this](Detalhe &d) {
    EXPECT_EQ(d.MainTable->FieldByName("VALOR_FRETE_TABELA")->AsFloat(), 1650) << "the band of 210 km";
    EXPECT_EQ(d.txtTipoValor->Caption(), "Tarifa");
    EXPECT_TRUE(d.lblFaixa->Visible());
    EXPECT_EQ(d.txtDistanciaViagem->Caption(), "300,00");
    EXPECT_EQ(d.txtValorKm->Caption(), "4,20");
    EXPECT_FALSE(d.pnlBonus->Visible());
    d.pgc_dados_gerais->SetActivePage(d.TBS_frete);
    Larga(d, 1300);
    Grab(&d, "frete-automatico-faixa-km");
  });
  // Trindade's closed value with bonus: 40 km of 3.00 and, the 2,600 kg passing the agreed
  // 2,000, 40 km of 1.20.
  db.Exec("update kovra_ven.romaneio set id_setor_entrega = 21006, codigo_setor_entrega = 21006 where sequencial_romaneio = 2100");
  Abre(2100, 1, [this](Detalhe &d) {
    EXPECT_TRUE(d.pnlBonus->Visible());
    EXPECT_FALSE(d.txtTipoValor->Visible());
    EXPECT_EQ(d.LbValorFrete->Caption(), "") << "no label for this value type";
    EXPECT_EQ(d.txtBonusKm->Caption(), "120,00");
    EXPECT_EQ(d.txtBonusPeso->Caption(), "48,00");
    // The two bonuses, 120.00 and 48.00, leave 1,300.00 of this total for the closed value itself.
    EXPECT_EQ(d.txtTotalTabela->Caption(), "1.468,00");
    EXPECT_EQ(d.Q_TabelaPreco->FieldByName("LABEL_PESO_ACIMA")->AsString(), "(Acima Peso Combinado 2.000,000 Kg)");
    d.pgc_dados_gerais->SetActivePage(d.TBS_frete);
    Larga(d, 1300);
    Grab(&d, "frete-automatico-bonus");
  });
  // Caldas Novas by km: the factor over the real weight.
  db.Exec("update kovra_ven.romaneio set id_setor_entrega = 21005, codigo_setor_entrega = 21005 where sequencial_romaneio = 2100");
  Abre(2100, 1, [](Detalhe &d) {
    EXPECT_EQ(d.LbValorFrete->Caption(), "Valor Frete (Km)");
    EXPECT_TRUE(d.L_PorKm->Visible());
    EXPECT_EQ(d.L_PorKm->Caption(), "- Fator:1,1 Peso Real(Bruto) qdo acima da capacidade");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FreteRomaneioTest, TypedFreightIsSharedByWeightAndInterstateOrdersRetainIcms) {
  // Company 3 types its freight: 0.20 per kg on the 27,000 kg trailer, 6,650 kg on board.
  Abre(2101, 3, [this](Detalhe &d) {
    EXPECT_TRUE(d.TabSheet2->TabVisible());
    EXPECT_FALSE(d.b_CalcularFrete->Visible());
    EXPECT_FALSE(d.b_AlterarFrete->Visible());
    EXPECT_TRUE(d.vReterICMSFrete);
    EXPECT_TRUE(d.colManualAliquota->Visible());
    EXPECT_TRUE(d.Panel5->Visible()) << "the load list has a container";
    // Leaving the value asks once about the container's 1,500.00; No keeps the load list's.
    d.MainTable->FieldByName("VALOR_FRETE_TABELA")->SetAsFloat(0.25);
    dialogs.Answer(IDNO, "O Valor do Frete informado no Container(1.500,0000)");
    // Setting the field by code does not leave the edit, so its exit handler is called with the
    // edit as sender; this is what brings up the container question.
    Em(d, [&] { d.DBEdit101Exit(d.edtValorFrete); });
    EXPECT_NE(d.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 1500);
    d.pgc_dados_gerais->SetActivePage(d.TBS_frete);
    d.PageControl1->SetActivePage(d.TabSheet2);
    Larga(d, 1900);
    Grab(&d, "frete-manual-retencao");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // Within the trailer's capacity its freight (0.25 x 27,000) is shared by gross weight.
  EXPECT_EQ(Pedido(21003, "valor_frete_pagar"), "1471.80");
  // Interstate orders take the parameter's 12 % and operation 6352 on their freight; the
  // order inside Goiás retains nothing.
  EXPECT_EQ(Pedido(21003, "frete_base_icms_retencao, frete_aliquota_icms_retencao, frete_valor_icms_retencao, frete_cfop_retencao"),
            "1471.80/12.00/176.62/6352");
  // 6,750 x 2,080 / 6,650 = 2,111.28, plus the order's own expense of 25.00, makes 2,136.28; 12 %
  // of that is 256.35.
  EXPECT_EQ(Pedido(21004, "frete_valor_servico_retencao, frete_valor_icms_retencao"), "2136.28/256.35");
  // The bare "0", without decimals, comes from coalesce: the column was left null and no zero was
  // stored.
  EXPECT_EQ(Pedido(21005, "coalesce(frete_valor_icms_retencao, 0)"), "0");
}

TEST_F(FreteRomaneioTest, OrderFreightByWeightAgainstTheVehiclesCapacity) {
  db.Exec("update kovra_ven.pedido set valor_frete = 0.2 where sequencial_romaneio = 2101");
  struct Caso {
    QString ajuste;
    QStringList fretes;  // FRETE_PEDIDO of 21003, 21004, 21005
  } casos[] = {
      {"", {"1.177,44", "1.714,02", "2.533,53"}},  // 0.20 x 27,000 shared by 1,450 / 2,080 / 3,120 kg
      {"update kovra_fro.equipamento set capacidade_carga = 5000 where codigo_equipamento = 2",
       {"290,00", "441,00", "624,00"}},  // own weight at the rate, plus 21004's 25.00
      {"update kovra_ven.item_pedido set quantidade_peso_bruto = 0 where sequencial_item_pedido = 21004",
       {"0,00", "441,00", "624,00"}},
  };
  // The adjustments add up, as nothing is undone between cases. In the third one the capacity is
  // still 5,000 kg and the load falls to 2,080 + 3,120 = 5,200 kg, which is still above it, so the
  // orders go on paying for their own weight.
  for (const Caso &c : casos) {
    if (!c.ajuste.isEmpty()) db.Exec(c.ajuste);
    Abre(2101, 3, [&](Detalhe &d) {
      QStringList fretes;
      TDataSet *q = d.Q_PedidoFrete;
      // The display text is compared, so the expected values use the decimal comma; the rows must
      // also come in order number sequence.
      for (q->First(); !q->Eof(); q->Next()) fretes << q->FieldByName("FRETE_PEDIDO")->DisplayText();
      EXPECT_EQ(fretes, c.fretes) << c.ajuste.toStdString();
    });
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FreteRomaneioTest, OrderRowsRecomputeOnExpenseAndApportionmentButNotOnTheCustomersFreight) {
  Abre(2101, 3, [this](Detalhe &d) {
    TDataSet *q = d.Q_PedidoFrete;
    // Edits one order's row the way the grid does, with edit, set and post, so that the dataset's
    // own events do the recalculation. A failed Locate leaves only this lambda.
    auto muda = [&](int pedido, const char *campo, const QVariant &valor) {
      ASSERT_TRUE(q->Locate("SEQUENCIAL_PEDIDO", pedido));
      Em(d, [&] {
        q->Edit();
        q->FieldByName(campo)->SetValue(valor);
        q->Post();
      });
    };
    // A new expense goes into both expense columns of the load list and into the freight.
    muda(21005, "DESPESA_ADICIONAL", 40);
    // The 65 is the new 40 plus the 25 that order 21004 already had.
    EXPECT_EQ(d.MainTable->FieldByName("DESPESA_ADICIONAL_FRETE")->AsFloat(), 65);
    EXPECT_EQ(d.MainTable->FieldByName("DESPESA_ADICIONAL_PEDIDO")->AsFloat(), 65);
    // The order's share of 2,533.53 from the trailer's freight plus its new expense of 40.00;
    // posting the row is enough to store it.
    EXPECT_EQ(Pedido(21005, "despesa_adicional, valor_frete_pagar"), "40.00/2573.53");
    EXPECT_EQ(Romaneio(2101, "despesa_adicional_frete"), "65.00");
    // An order leaving the apportionment pays its expense alone; the others share the trailer.
    muda(21004, "RATEIO_FRETE", 0);
    EXPECT_EQ(Pedido(21004, "rateio_frete, valor_frete_pagar"), "0/25.00");
    // The full 5,400 is now shared by 1,450 + 3,120 = 4,570 kg: 5,400 x 1,450 / 4,570 = 1,713.35.
    EXPECT_EQ(Pedido(21003, "valor_frete_pagar"), "1713.35");
    // The customer's freight alone is stored as typed and recomputes nothing.
    muda(21003, "VALOR_FRETE", 0.3);
    EXPECT_EQ(Pedido(21003, "valor_frete, valor_frete_pagar"), "0.3000/1713.35");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Works on TPedidoFrete directly, without opening a screen; the result comes back through the
// retido argument whether or not it is stored.
TEST_F(FreteRomaneioTest, RetentionOfTwelvePercentOnFifteenHundred) {
  TPedidoFrete p;
  p.FSeqPedido = 21003, p.FBase = 1500, p.FAliquota = 12, p.FCFOP = 6352;
  QVariant retido;
  p.CalcularManualRetencaoICMSFrete(false, retido);
  EXPECT_EQ(retido.toDouble(), 180);
  EXPECT_EQ(Pedido(21003, "coalesce(frete_valor_icms_retencao, 0)"), "0") << "nothing stored without pGravar";
  p.FBase = 1500.25;  // 180.03 exactly: halves go to even
  p.FAliquota = 12;
  p.CalcularManualRetencaoICMSFrete(true, retido);
  EXPECT_EQ(retido.toDouble(), 180.03);
  // The rate of 12 is still set. Storing again replaces the 180.03 of the call before, so the row
  // read below holds the last base only.
  p.FBase = 1500;
  p.CalcularManualRetencaoICMSFrete(true, retido);
  EXPECT_EQ(Pedido(21003, "frete_valor_icms_retencao, frete_valor_servico_retencao, frete_base_icms_retencao"),
            "180.00/1500.00/1500.00");
}

TEST_F(FreteRomaneioTest, AClosedFreightKeepsTheLoadListsValue) {
  db.Exec("update kovra_ven.romaneio set data_fechamento_frete = trunc(oracle.sysdate()), valor_frete = 999 "
          "where sequencial_romaneio = 2100");
  db.Exec("update kovra_ven.pedido set valor_frete_pagar = 100 where sequencial_romaneio = 2100");
  Abre(2100, 1, [](Detalhe &d) {
    // Each of the two orders pays 100. Their sum is worked out even for a closed freight, but it
    // does not replace the load list's 999.
    EXPECT_EQ(d.Q_FretePedidoAutomatico->FieldByName("VALOR_FRETE_PAGAR_TOTAL")->AsFloat(), 200);
    EXPECT_EQ(d.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 999);
  });
  db.Exec("update kovra_ven.romaneio set data_fechamento_frete = null where sequencial_romaneio = 2100");
  // With the closing date gone, merely opening the detail puts the orders' sum of 200 in place of
  // the 999.
  Abre(2100, 1, [](Detalhe &d) { EXPECT_EQ(d.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 200); });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FreteRomaneioTest, SupervisorWithoutTheRightCannotChangeTheFreight) {
  db.Exec("update kovra_rh.funcionario set permite_fechamento_frete_venda = 0 where username = 'SUPERVISOR'");
  Abre(2100, 1, [this](Detalhe &d) {
    Supervisor();
    // The password is accepted and the refusal comes afterwards, from the right. No handler is
    // registered for the change form because it must not open.
    dialogs.Answer(mrOk, "Usuário sem permissão para alterar o frete !");
    Em(d, [&] { d.b_AlterarFrete->Click(); });
    EXPECT_FALSE(F_Faturamento->GravandoFreteRomaneio);
  });
  EXPECT_EQ(Romaneio(2100, "coalesce(justificativa_alteracao_frete, '-')"), "-");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FreteRomaneioTest, PalletsAreProposedCorrectedAndWritten) {
  Abre(2102, 2, [this](Detalhe &d) {
    EXPECT_TRUE(d.btnControlePallet->Visible());
    // Typed pallets are refused while the control is on.
    QChar tecla('5');
    dialogs.Answer(mrOk, "O controle de pallet está ativo");
    // The key goes to the handler by reference, and the handler refuses it by setting it to null,
    // as checked next.
    Em(d, [&] { d.DBEdit5->OnKeyPress(d.DBEdit5, tecla); });
    EXPECT_TRUE(tecla.isNull());
    // Saving before the pallets are counted is refused.
    dialogs.Answer(mrOk, "Informe a quantidade de pallets por pedido em Controle de Pallets!");
    Em(d, [&] { d.B_Grava->Click(); });
    EXPECT_EQ(d.ModalResult(), mrNone);
    dialogs.OnModal("F_ControlePallet", [this](TForm &form) {
      auto &p = static_cast<TF_ControlePallet &>(form);
      EXPECT_EQ(p.Caption(), "Controle Pallet's");
      TDataSet *q = p.q_pedidos;
      EXPECT_EQ(Coluna(q, "QUANTIDADE_PALLET"), QStringList({"2", "0", "1"})) << "distinct pallets of boneless batches";
      Grab(&p, "controle-pallet");
      // Sets the count as text and posts the row, so a refusal message comes up during the edit,
      // set and post sequence; its answer must be queued before each call that expects one.
      auto digita = [&](int pedido, const QString &texto) {
        ASSERT_TRUE(q->Locate("SEQUENCIAL_PEDIDO", pedido));
        Em(p, [&] {
          q->Edit();
          q->FieldByName("QUANTIDADE_PALLET")->SetText(texto);
          q->Post();
        });
      };
      dialogs.Answer(mrOk, "apenas Produtos Carne com Osso!");
      digita(21007, "3");
      EXPECT_EQ(q->FieldByName("QUANTIDADE_PALLET")->AsString(), "0");
      dialogs.Answer(mrOk, "Informe um valor maior que zero!");
      digita(21008, "0");
      // The proposal for this order was 1, so the refused 0 has replaced it, whereas the 3 typed
      // for 21007 went back to 0.
      EXPECT_EQ(q->FieldByName("QUANTIDADE_PALLET")->AsString(), "0") << "the 0 stays";
      digita(21006, "4");
      Em(p, [&] { p.SpeedButton1->Click(); });
    });
    Em(d, [&] { d.btnControlePallet->Click(); });
    // The load list gets the sum over its orders, 4 + 0 + 0.
    EXPECT_EQ(d.MainTable->FieldByName("QUANTIDADE_PALLET")->AsInteger(), 4);
    // 21008's boneless pallet is still uncounted.
    dialogs.Answer(mrOk, "Informe a quantidade de pallets por pedido em Controle de Pallets!");
    Em(d, [&] { d.B_Grava->Click(); });
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // Only the positive count was written; orders left at zero keep null, which is why the save
  // above was still refused. These values outlast the dropped detail because the pallet form
  // stores them itself.
  EXPECT_EQ(Banco("select string_agg(sequencial_pedido || ':' || coalesce(quantidade_pallet::text, '-'), ' ' order by sequencial_pedido) "
                  "from kovra_ven.pedido where sequencial_romaneio = 2102"),
            "21006:4 21007:- 21008:-");
  EXPECT_EQ(Romaneio(2102, "quantidade_pallet"), "4");
}

TEST_F(FreteRomaneioTest, PalletsAllZeroWriteNothing) {
  Abre(2102, 2, [this](Detalhe &d) {
    d.MainTable->FieldByName("QUANTIDADE_PALLET")->SetAsInteger(7);
    dialogs.OnModal("F_ControlePallet", [this](TForm &form) {
      auto &p = static_cast<TF_ControlePallet &>(form);
      TDataSet *q = p.q_pedidos;
      // Order 21007 is already proposed with 0, so zeroing these two leaves no count above zero.
      for (int pedido : {21006, 21008}) {
        ASSERT_TRUE(q->Locate("SEQUENCIAL_PEDIDO", pedido));
        dialogs.Answer(mrOk, "Informe um valor maior que zero!");
        Em(p, [&] {
          q->Edit();
          q->FieldByName("QUANTIDADE_PALLET")->SetText("0");
          q->Post();
        });
      }
      Em(p, [&] { p.SpeedButton1->Click(); });
    });
    Em(d, [&] { d.btnControlePallet->Click(); });
    // The 7 was put there as a marker: a sum of zero must not overwrite it.
    EXPECT_EQ(d.MainTable->FieldByName("QUANTIDADE_PALLET")->AsInteger(), 7);
  });
  EXPECT_EQ(Banco("select count(*) from kovra_ven.pedido where sequencial_romaneio = 2102 and quantidade_pallet is not null"), "0");
  // The 7 was only pending and was dropped on leaving, so the stored quantity is unchanged.
  EXPECT_EQ(Romaneio(2102, "coalesce(quantidade_pallet, 0)"), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// An item not weighed yet weighs its quantity to invoice with its product's tares, meat on
// the bone without them: on the page, in the orders' shares and for the unloading.
TEST_F(FreteRomaneioTest, AnItemNotWeighedYetWeighsItsQuantityWithItsTares) {
  db.Exec("update kovra_ven.item_pedido set quantidade_peso_bruto = null where sequencial_item_pedido in (21001, 21003)");
  // item 21001 (500 kg, product 3): 0.02 kg of tare a unit; item 21003 (1,200 kg, product 1) is 'CCO'
  db.Exec("update kovra_ven.produto set tara_producao = 0.02, sequencial_embalagem = null where sequencial_produto = 3");
  Abre(2100, 1, [](Detalhe &d) {
    // Item 21001 weighs 500 + 500 x 0.02 = 510, the second item keeps its stored 830, and item
    // 21003 counts its bare 1,200 as meat on the bone. The total is 2,540 instead of the usual
    // 2,600.
    EXPECT_DOUBLE_EQ(d.Q_PesoBruto->FieldByName("PESO_BRUTO")->AsFloat(), 510 + 830 + 1200);
    EXPECT_EQ(d.txtPesoBruto->Caption(), "2.540,000");
    TDataSet *pedidos = d.Q_FretePedidoAutomatico;
    ASSERT_TRUE(pedidos->Locate("SEQUENCIAL_PEDIDO", 21001));
    EXPECT_DOUBLE_EQ(pedidos->FieldByName("PESO_BRUTO")->AsFloat(), 510);
    ASSERT_TRUE(pedidos->Locate("SEQUENCIAL_PEDIDO", 21002));
    EXPECT_DOUBLE_EQ(pedidos->FieldByName("PESO_BRUTO")->AsFloat(), 830 + 1200);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The warehouse load list 2021's return note 9101 may not serve a second load list.
TEST_F(FreteRomaneioTest, AReturnNoteOfAnotherLoadListIsRefused) {
  // The note is tied to load list 2020 as well, so saving 2021, which already has it, finds it in
  // use elsewhere.
  db.Exec("update kovra_ven.romaneio set sequencial_nota_entrada = 9101 where sequencial_romaneio = 2020");
  Abre(2021, 1, [this](Detalhe &d) {
    dialogs.Answer(mrOk, "Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro Romaneio! ");
    Em(d, [&] { d.B_Grava->Click(); });
    // The refused save leaves the detail open, and Abre then closes it.
    EXPECT_EQ(d.ModalResult(), mrNone);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
