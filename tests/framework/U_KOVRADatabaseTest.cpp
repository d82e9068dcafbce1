/*
 * Checks the module's database helpers: single lookups, settings, sequences, the company logo,
 * error messages, opening and closing queries, change detection, and the clock of the session. The
 * DatabaseRoutines tests run on the module fixture, change rows through db and then call the
 * routine to see what it answers. The current company is shared state held by DataModule_Library,
 * and SetEmpresa moves it for the routines called afterwards. The SQLText tests need no
 * connection, since they only rewrite the text of queries that are not opened.
 */
#include "ModuleFixture.h"

#include <DBTables.h>
#include <Graphics.h>
#include <SysUtils.h>
#include <Variants.h>

using DatabaseRoutines = ModuleFixture;

TEST_F(DatabaseRoutines, RetornaCampoAnswersNullWithoutRowAndAppliesTheCondition) {
  struct Case {
    const char *condition;
    int key;
    QVariant expected;  // invalid: null
  };
  const QVariant razao("FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA");
  // The condition is added to the key and does not replace it: company 2 is in MT, so asking for
  // it with UF = 'GO' finds no row and answers null, as the unknown key 99 does.
  for (const Case &c : {Case{"", 2, razao}, Case{"UF = 'MT'", 2, razao}, Case{"UF = 'GO'", 2, QVariant()},
                        Case{"", 99, QVariant()}}) {
    const QVariant value = RetornaCampo("KOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", c.condition, c.key);
    if (c.expected.isValid()) {
      EXPECT_EQ(value.toString(), c.expected.toString()) << c.condition;
    } else {
      EXPECT_TRUE(VarIsNull(value)) << c.condition;
      // A caller must be able to tell a missing value from a text that is merely empty.
      EXPECT_NE(value, QVariant(QString())) << "null, not an empty text";
    }
  }
  // a null column is a null answer too
  EXPECT_TRUE(VarIsNull(RetornaCampo("KOVRA_FIS.EMPRESA", "LOGOTIPO", "CODIGO_EMPRESA", "", 2)));
}

TEST_F(DatabaseRoutines, RetornaCamposGivesOneParameterPerColumnOrNone) {
  std::unique_ptr<TParams> campos =
      RetornaCampos("KOVRA_FIS.EMPRESA", "UF, CODIGO_EMPRESA, LOGOTIPO", "CODIGO_EMPRESA", "", 2.0);
  // The assertions stop the test here, because the lines below would otherwise read through an
  // empty pointer or a missing parameter.
  ASSERT_TRUE(campos);
  ASSERT_EQ(campos->Count(), 3);
  EXPECT_EQ(campos->ParamByName("UF")->AsString(), "MT");
  EXPECT_EQ(campos->ParamByName("UF")->DataType(), ftString);
  // A numeric column arrives as a float even when it holds whole numbers.
  EXPECT_EQ(campos->ParamByName("CODIGO_EMPRESA")->DataType(), ftFloat);
  EXPECT_EQ(campos->ParamByName("CODIGO_EMPRESA")->ParamType(), ptInputOutput);
  // The logo of company 2 is null; its parameter is still present and reads as empty text.
  EXPECT_EQ(campos->ParamByName("LOGOTIPO")->AsString(), "");
  // Without a row the answer is an empty pointer and not a set of null parameters, so callers must
  // test it before use.
  EXPECT_FALSE(RetornaCampos("KOVRA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", "", 99.0));
}

TEST_F(DatabaseRoutines, SessionAndInstallationLookups) {
  EXPECT_EQ(RetornaConfiguracao("ativa_log_auditoria").toInt(), 0);
  EXPECT_EQ(RetornaEmpresa(), 1);
  EXPECT_EQ(RetornaUsuario(), "FATURISTA");
  EXPECT_EQ(QString::number(RetornaCodigoUsuario()), Committed("select oid from pg_roles where rolname = 'faturista'"));
  EXPECT_EQ(RetornaNomeInstalacao(), "FRIGOVALE");
  EXPECT_EQ(RetornaRamoAtividade(1), "FRIG");
  EXPECT_EQ(RetornaRamoAtividade(99), "");
  EXPECT_EQ(RetornaNomeEmpresa(2), "FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA");
  EXPECT_EQ(RetornaNomeEmpresa(99), "");
  // A TDateTime counts days, so 5.0 / 86400 is five seconds.
  EXPECT_LT(std::abs(RetornaDataHoraServidor() - Now()), 5.0 / 86400);

  // Emptying the table comes last, since the lookup at the top of this test needs its row. Without
  // a row a setting is null.
  db.Exec("delete from kovra.config_kovra");
  EXPECT_TRUE(VarIsNull(RetornaConfiguracao("ativa_log_auditoria")));
}

// While a TConfiguracaoDaExecucao is alive, the first read of a setting is kept and answers the
// later ones, so a run works with one value from start to end. Here 1058 is read, the table moves
// to 5860, and the run still answers 1058 until its object is destroyed.
TEST_F(DatabaseRoutines, ARunReadsEachSettingOnceAndTheNextRunReadsItAgain) {
  db.Exec("update kovra.config_kovra set codigo_pais_empresa = 1058");
  {
    TConfiguracaoDaExecucao run;
    EXPECT_EQ(RetornaConfiguracao("codigo_pais_empresa").toInt(), 1058);
    db.Exec("update kovra.config_kovra set codigo_pais_empresa = 5860");
    {
      TConfiguracaoDaExecucao inner;  // a routine of the run opening its own
      // The name is matched without regard to case or surrounding blanks. If it were not, this
      // spelling would count as another setting and read 5860.
      EXPECT_EQ(RetornaConfiguracao(" CODIGO_PAIS_EMPRESA").toInt(), 1058);
    }
    EXPECT_EQ(RetornaConfiguracao("codigo_pais_empresa").toInt(), 1058) << "the inner run ended, not the run";
    EXPECT_EQ(RetornaConfiguracao("ativa_log_auditoria").toInt(), 0) << "another setting is read in its own right";
  }
  // No run is open here, so the table is read directly.
  EXPECT_EQ(RetornaConfiguracao("codigo_pais_empresa").toInt(), 5860);
  {
    TConfiguracaoDaExecucao run;
    EXPECT_EQ(RetornaConfiguracao("codigo_pais_empresa").toInt(), 5860);
  }
  // a failed read is not kept: it fails again
  TConfiguracaoDaExecucao run;
  // Asked twice because the second call must fail as well, and not answer with something kept from
  // the first.
  EXPECT_ANY_THROW(RetornaConfiguracao("coluna_que_nao_existe"));
  EXPECT_ANY_THROW(RetornaConfiguracao("coluna_que_nao_existe"));
}

TEST_F(DatabaseRoutines, RetornaNomeEmpresaOfAllCompaniesNeedsNoDatabase) {
  // With the handle dropped and the server name pointing at a port where nothing is expected to
  // listen, a routine that tries to connect fails. Codes 0 and -1 are answered before that point,
  // while code 1 needs the table and throws.
  Database1()->SetHandle(nullptr);
  Database1()->Params()->SetText("SERVER NAME=127.0.0.1:1/nenhum");
  EXPECT_EQ(RetornaNomeEmpresa(0), "<Todas>");
  EXPECT_EQ(RetornaNomeEmpresa(-1), "<Todas>");
  EXPECT_THROW(RetornaNomeEmpresa(1), EDatabaseError);
}

TEST_F(DatabaseRoutines, RetornaProximoSequencialTrimsTheNameAndNamesAMissingSequence) {
  const double first = RetornaProximoSequencial("  kovra.sq_notificacao  ");
  // Getting exactly the next number shows that the padded and the plain name reach the same
  // sequence.
  EXPECT_EQ(RetornaProximoSequencial("kovra.sq_notificacao"), first + 1);
  try {
    RetornaProximoSequencial(" kovra.sq_nao_existe ");
    ADD_FAILURE() << "no failure";
  } catch (const Exception &e) {
    // The message carries the trimmed name, without the blanks it was called with.
    EXPECT_EQ(e.Message(), QString::fromUtf8("Sequence kovra.sq_nao_existe não existe!"));
  }
}

TEST_F(DatabaseRoutines, RetornaLogotipoEmpresaGivesNoneWithoutAReadablePicture) {
  std::unique_ptr<TPicture> logo = RetornaLogotipoEmpresa();
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->Width(), 48);
  // The routine takes no company argument; it follows the current one, so the company is switched
  // here.
  DataModule_Library->SetEmpresa(2);
  EXPECT_FALSE(RetornaLogotipoEmpresa()) << "no logo";
  // Four bytes that form no image: the column is no longer null, yet the answer is still an empty
  // pointer and not an exception.
  db.Exec("update kovra_fis.empresa set logotipo = '\\x00010203' where codigo_empresa = 2");
  EXPECT_FALSE(RetornaLogotipoEmpresa()) << "not a picture";
}

TEST_F(DatabaseRoutines, TraduzMensagemErroFallsBackToTheRawText) {
  EXPECT_EQ(TraduzMensagemErro("ORA-00001: unique constraint violated"),
            QString::fromUtf8("Registro já cadastrado! Verifique os dados informados."));
  EXPECT_EQ(TraduzMensagemErro("texto que o pacote desconhece"), "texto que o pacote desconhece");
}

TEST_F(DatabaseRoutines, ADatabaseFailureReachesTheCallerInOracleWords) {
  try {
    RetornaCampo("KOVRA.TABELA_INEXISTENTE", "X", "Y", "", 1);
    ADD_FAILURE() << "no failure";
  } catch (const EDatabaseError &e) {
    // The server is PostgreSQL, but callers see Oracle's code for a missing table or view.
    EXPECT_TRUE(e.Message().startsWith("ORA-00942")) << e.Message().toStdString();
  }
}

TEST_F(DatabaseRoutines, AbreQueryReabreDataSetAndFechaQuerys) {
  TQuery *saida = nullptr;
  // The query comes back twice, as the result and through the second argument, and both are the
  // same object. The unique_ptr owns it, so saida must not be deleted.
  std::unique_ptr<TQuery> query(AbreQuery("select codigo_empresa from kovra_fis.empresa where codigo_empresa < 3 order by 1", saida));
  EXPECT_EQ(query.get(), saida);
  ASSERT_TRUE(query->Active());
  query->Last();
  // The cursor stands on company 2, the last row. A plain close and open would leave it on company
  // 1.
  ReabreDataSet(query.get());
  EXPECT_EQ(query->FieldByName("codigo_empresa")->AsInteger(), 2) << "back on the record it was on";

  TQuery *quebrada = nullptr;
  EXPECT_THROW(AbreQuery("select * from kovra.nao_existe", quebrada), EDatabaseError);

  TComponent form;
  // The form owns both queries and frees them when it goes out of scope. One is open and one was
  // not opened, so closing has to cope with both.
  auto *aberta = new TQuery(&form);
  aberta->SetDatabaseName("Data_Base");
  aberta->SQL()->Add("select 1 from dual");
  aberta->Open();
  auto *fechada = new TQuery(&form);
  FechaQuerys(&form);
  EXPECT_FALSE(aberta->Active());
  EXPECT_FALSE(fechada->Active());
}

TEST_F(DatabaseRoutines, VerificaRegistroAlteradoSeesOnlyRealChanges) {
  TQuery query(nullptr);
  query.SetDatabaseName("Data_Base");
  query.SetCachedUpdates(true);
  EXPECT_FALSE(VerificaRegistroAlterado(nullptr));
  EXPECT_FALSE(VerificaRegistroAlterado(&query)) << "closed";
  query.SQL()->Add("select id_auto_texto, assunto, mensagem from kovra.auto_texto where id_auto_texto = :id");
  query.ParamByName("id")->SetAsInteger(0);
  query.Open();
  EXPECT_FALSE(VerificaRegistroAlterado(&query)) << "empty";
  // The query is closed before the key changes, because a new parameter value takes effect only at
  // the next Open.
  query.Close();
  query.ParamByName("id")->SetAsInteger(1);
  query.Open();
  EXPECT_FALSE(VerificaRegistroAlterado(&query)) << "browsing";

  query.Edit();
  const QString assunto = query.FieldByName("assunto")->AsString();
  query.FieldByName("assunto")->SetAsString("Outro assunto");
  EXPECT_TRUE(VerificaRegistroAlterado(&query));
  // The comparison is by value against the original record, so writing the old subject back
  // cancels the change even though the record is still being edited.
  query.FieldByName("assunto")->SetAsString(assunto);
  EXPECT_FALSE(VerificaRegistroAlterado(&query)) << "changed and changed back";
  query.Cancel();

  query.Insert();
  EXPECT_FALSE(VerificaRegistroAlterado(&query)) << "new record still empty";
  query.FieldByName("id_auto_texto")->SetAsInteger(9);
  EXPECT_TRUE(VerificaRegistroAlterado(&query));
  query.Cancel();

  TQuery preferencias(nullptr);
  preferencias.SetDatabaseName("Data_Base");
  preferencias.SetCachedUpdates(true);
  preferencias.SQL()->Add("select form, preferencia from kovra.preferencia_usuario");
  preferencias.Open();
  preferencias.Edit();
  TField *preferencia = preferencias.FieldByName("preferencia");
  // Blobs follow another rule: writing one counts as a change without comparing its contents.
  preferencia->SetAsBytes(preferencia->AsBytes());
  EXPECT_TRUE(VerificaRegistroAlterado(&preferencias)) << "a blob written counts, even with the same bytes";
  preferencias.Cancel();
}

TEST(SQLText, SubstituiTexto) {
  struct Case {
    const char *text, *old, *replacement, *expected;
  };
  // The replacement is one pass from left to right that does not look again at what it wrote. So
  // "a" to "xa" ends, and "aaa" with "aa" to "a" gives "aa": the first two become one and the
  // third is left. An empty search text changes nothing.
  for (const Case &c : {Case{"a b a", "a", "xa", "xa b xa"}, Case{"aaa", "aa", "a", "aa"}, Case{"abc", "", "x", "abc"},
                        Case{"abc", "d", "x", "abc"}, Case{"", "a", "b", ""}, Case{"::a::", "::", ":", ":a:"}})
    EXPECT_EQ(SubstituiTexto(c.text, c.old, c.replacement), c.expected) << c.text << " / " << c.old;
}

TEST(SQLText, SubstituiNoSQLReplacesInEveryLine) {
  TQuery query(nullptr);
  query.SQL()->Add("select * from TABELA");
  query.SQL()->Add("where TABELA.x = 1");
  SubstituiNoSQL(&query, "TABELA", "kovra.log_kovra");
  EXPECT_EQ(query.SQL()->Lines(), QStringList({"select * from kovra.log_kovra", "where kovra.log_kovra.x = 1"}));
}

TEST(SQLText, AtivaTrechosSQLSwitchesBlocksOffAndOnAgain) {
  const QStringList original = {
      "select * from kovra_fin.titulo_pagar t",
      "where t.codigo_empresa = :EMPRESA",
      "/*CRITERIO-E(I)*/ and t.fornecedor = :FORNECEDOR /*CRITERIO-E(F)*/",
      "/*DATAS(I)*/ and t.vencimento >= :INICIO /*DATAS(F)*/",
      "/*CRITERIO-E(I)*/ or t.fornecedor_original = :FORNECEDOR /*CRITERIO-E(F)*/",
  };
  TQuery query(nullptr);
  for (const QString &line : original) query.SQL()->Add(line);
  // FORNECEDOR occurs in two lines but counts once, beside EMPRESA and INICIO.
  ASSERT_EQ(query.ParamCount(), 3);

  AtivaTrechosSQL(&query, {"CRITERIO-E"}, false);
  EXPECT_EQ(query.SQL()->Strings(2), "/*CRITERIO-E(R) and t.fornecedor = ::FORNECEDOR CRITERIO-E(R)*/");
  EXPECT_EQ(query.SQL()->Strings(4), "/*CRITERIO-E(R) or t.fornecedor_original = ::FORNECEDOR CRITERIO-E(R)*/");
  EXPECT_EQ(query.SQL()->Strings(3), original[3]) << "other blocks stay";
  EXPECT_EQ(query.ParamCount(), 2) << "the block's parameter is gone while it is off";

  // Repeating the call must not double the colons again, or the text could not be restored.
  AtivaTrechosSQL(&query, {"CRITERIO-E"}, false);
  AtivaTrechosSQL(&query, {"NENHUM"}, true);
  EXPECT_EQ(query.SQL()->Strings(2), "/*CRITERIO-E(R) and t.fornecedor = ::FORNECEDOR CRITERIO-E(R)*/")
      << "a block already off and a name that does not occur change nothing";

  // DATAS was already on and stays as it is. The other block must return character for character,
  // which makes the two directions exact inverses.
  AtivaTrechosSQL(&query, {"CRITERIO-E", "DATAS"}, true);
  EXPECT_EQ(query.SQL()->Lines(), original);
  EXPECT_EQ(query.ParamCount(), 3);
}

TEST(SQLText, AtivaTrechosSQLLeavesAnEndBeforeItsStartAlone) {
  TQuery query(nullptr);
  query.SQL()->Add("/*B(F)*/ x /*B(I)*/");
  // A block needs its start before its end; with the markers reversed there is nothing to enclose
  // and the text stays unchanged.
  AtivaTrechosSQL(&query, {"B"}, false);
  EXPECT_EQ(query.SQL()->Strings(0), "/*B(F)*/ x /*B(I)*/");
}

// A name made again takes its own text each time, whether the text is the one before, another
// of the same length, or one with other line ends; each opens its own rows.
TEST_F(DatabaseRoutines, ANamedQueryMadeAgainTakesTheTextItIsGiven) {
  struct Case {
    QString texto;
    QStringList linhas;
    QString uf;
  };
  // The order matters. The second text differs from the first only in its last digit and has the
  // same length. The fourth repeats the second after that query had a line added to it, so a
  // shared text would show up as an extra line and no row.
  const Case cases[] = {
      {"SELECT UF FROM KOVRA_FIS.EMPRESA\nWHERE CODIGO_EMPRESA = 2", {"SELECT UF FROM KOVRA_FIS.EMPRESA", "WHERE CODIGO_EMPRESA = 2"}, "MT"},
      {"SELECT UF FROM KOVRA_FIS.EMPRESA\nWHERE CODIGO_EMPRESA = 1", {"SELECT UF FROM KOVRA_FIS.EMPRESA", "WHERE CODIGO_EMPRESA = 1"}, "GO"},
      {"SELECT UF FROM KOVRA_FIS.EMPRESA\r\nWHERE CODIGO_EMPRESA = 2\r\n", {"SELECT UF FROM KOVRA_FIS.EMPRESA", "WHERE CODIGO_EMPRESA = 2"}, "MT"},
      {"SELECT UF FROM KOVRA_FIS.EMPRESA\nWHERE CODIGO_EMPRESA = 1", {"SELECT UF FROM KOVRA_FIS.EMPRESA", "WHERE CODIGO_EMPRESA = 1"}, "GO"},
  };
  for (const Case &c : cases) {
    // The query has no owner, so the unique_ptr frees it at the end of each pass, before the name
    // is used again.
    std::unique_ptr<TQuery> q(ConsultaNomeada(nullptr, "Q_Empresa_Teste", c.texto));
    EXPECT_EQ(q->Name(), "Q_Empresa_Teste");
    EXPECT_EQ(q->SQL()->Lines(), c.linhas) << c.texto.toStdString();
    q->Open();
    EXPECT_EQ(q->FieldByName("UF")->AsString(), c.uf) << c.texto.toStdString();
    // a change to one query's text is its own
    q->SQL()->Add("AND 1 = 0");
  }
}

// The server runs in UTC, as the test process does; the session reads the clock of the
// company it works for: Goiás (-03:00), the branch in Mato Grosso (-04:00), or a zone the
// company names itself. The server's SYSDATE, its CURRENT_DATE and the module's own clock
// agree on the company's day and hour.
TEST_F(DatabaseRoutines, TheSessionAndTheModuleReadTheCompanysClock) {
  struct Case {
    int empresa;
    const char *fuso;  // the company's own setting; null: its state's
    int offset;        // hours east of UTC
  };
  // The settings written by one case remain in the table, so the cases that rely on the state's
  // zone come before those that give the same company its own.
  for (const Case &c : {Case{1, nullptr, -3}, Case{2, nullptr, -4}, Case{1, "America/Noronha", -2},
                        Case{2, "-05:00", -5}, Case{1, "", -3}}) {
    SCOPED_TRACE(QString("empresa %1 %2").arg(c.empresa).arg(c.fuso ? c.fuso : "do estado").toStdString());
    if (c.fuso) db.Exec(QString("update kovra_fis.empresa set fuso_horario = '%1' where codigo_empresa = %2").arg(c.fuso).arg(c.empresa));
    // Choosing the company is what applies its zone to the session, so the setting has to be
    // written first.
    DataModule_Library->SetEmpresa(c.empresa);
    // The expected wall clock is UTC moved by the offset: at 02:00 UTC and -3 it is 23:00 of the
    // day before, which is why the date is checked below as well as the time.
    const QDateTime parede = QDateTime::currentDateTimeUtc().addSecs(c.offset * 3600);
    const QDateTime esperado(parede.date(), parede.time());
    EXPECT_LT(std::abs(esperado.secsTo(DateTimeToQDateTime(RetornaDataHoraServidor()))), 5);
    EXPECT_LT(std::abs(esperado.secsTo(CurrentDateTime())), 5);
    EXPECT_EQ(Visto("select to_char(current_date, 'YYYY-MM-DD') from dual"), CurrentDate().toString("yyyy-MM-dd"));
    // the creation stamps' default (orafce's SYSDATE) too
    const QDateTime carimbo =
        QDateTime::fromString(Visto("select to_char(oracle.sysdate(), 'YYYY-MM-DD HH24:MI:SS') from dual"), "yyyy-MM-dd HH:mm:ss");
    EXPECT_LT(std::abs(esperado.secsTo(carimbo)), 5) << carimbo.toString().toStdString();
    // The format puts a fixed minus sign before the hours, so -3 gives "-03:00". It fits because
    // every case lies a whole number of hours west of UTC.
    EXPECT_EQ(CurrentUtcOffset(), QString::asprintf("-%02d:00", -c.offset));
  }
  // a zone that does not exist is refused, naming it, and the session keeps its clock
  db.Exec("update kovra_fis.empresa set fuso_horario = 'America/Atlantida' where codigo_empresa = 2");
  try {
    DataModule_Library->SetEmpresa(2);
    ADD_FAILURE() << "accepted";
  } catch (const std::exception &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("\"America/Atlantida\" da empresa 2 não existe")) << e.what();
  }
  // The last case left company 1 at -03:00, so these two checks show that the refused change
  // altered neither the clock nor the company.
  EXPECT_EQ(CurrentUtcOffset(), "-03:00");
  EXPECT_EQ(RetornaEmpresa(), 1) << "the company chosen before the refusal";
}
