// What a clerk's login cannot do with plain SQL, tried as faturista through the clerks'
// role beside a second clerk's open session: read a stored secret, lower a numbering
// counter, reach the master plant otherwise than the transfer of shipped goods does.
#include "ClerkSession.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// This is only the beginning of PostgreSQL's refusal, which goes on with the kind and name of the
// object. Compared with contains, one constant serves for tables and functions alike.
constexpr char Negado[] = "permission denied";

// Reads the key from the file named in the environment and trims the line end. A file that cannot
// be opened gives an empty string, so the caller has to check for that before using it.
QString Chave() {
  QFile f(qEnvironmentVariable("KOVRA_KEY_FILE"));
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().trimmed()) : QString();
}

}  // namespace

// The administrator stores known texts, the clerk then tries each registered column directly, and
// after that the reader function is asked for values it may and may not give. Every refusal is
// collected in erros, because the last part searches all of them for a clear text or the key.
TEST(Seguranca, StoredSecretsAreNoColumnOfTheClerksAndOpenOnlyThroughTheirReader) {
  TestDatabase db;
  Session admin(db.ConnectAdmin());
  Session clerk = Login(db, "faturista"), outro = Login(db, "faturista");
  // The values are written in clear, yet the loop below expects to find them with the cifra:
  // prefix. The encryption therefore takes place in the database as the row is written, with
  // nothing for the writer to do.
  admin.Exec("UPDATE kovra_nfe.parametros SET edoc_senha = 'Senha-Manager-1', senha_certificado = 'Senha-Pfx-2',"
             " senha_email = 'Senha-Smtp-3', codigo_csrt_resp_tecnico = 'CSRT-SEGREDO-4', envia_hash_resp_tecnico = 1"
             " WHERE codigo_empresa = 1");
  // These are searched for in the stored columns and in the refusals. The first four are the texts
  // written above; two of the others come back from kovra.segredo further down. The search is by
  // substring, so no message may contain even the shortest of them.
  const QStringList claros{"Senha-Manager-1", "Senha-Pfx-2", "Senha-Smtp-3", "CSRT-SEGREDO-4", "demo",
                           "0123456789abcdef0123456789abcdef", "averba-demo"};

  // Each entry is a table and a column with a blank between them, taken from the database's own
  // register. A column registered later is thus tested without a change here.
  const QStringList segredos =
      admin.Text("SELECT string_agg(tabela || ' ' || coluna, ',' ORDER BY tabela || ' ' || coluna) FROM kovra.coluna_segredo").split(',');
  // An empty register would give one meaningless entry, and the loop would test nothing of use, so
  // the test stops here. The bound is a minimum and leaves room for more columns.
  ASSERT_GE(segredos.size(), 9);
  QStringList erros;
  for (const QString &segredo : segredos) {
    const QString tabela = segredo.section(' ', 0, 0), coluna = segredo.section(' ', 1);
    // stored encrypted: what the administrator sees is no clear text
    const QString guardado = admin.Text(QString("SELECT coalesce(string_agg(%1, ' '), 'cifra:') FROM %2").arg(coluna, tabela));
    // guardado joins the values of all rows, so the search for clear texts covers each of them,
    // while the prefix is that of the first. A column without any value gets the prefix from
    // coalesce and passes.
    EXPECT_TRUE(guardado.startsWith("cifra:")) << tabela.toStdString() << "." << coluna.toStdString();
    for (const QString &claro : claros) EXPECT_FALSE(guardado.contains(claro)) << coluna.toStdString();
    // Privileges are checked before any row is looked at, so even the statement with 1 = 0 must be
    // refused. A single arg fills the lowest marker present, which is why a text with only %2
    // receives the table. QString leaves the doubled percent sign as it is, and LIKE reads it like
    // a single one.
    for (const QString &sql : {QString("SELECT %1 FROM %2").arg(coluna, tabela), QString("SELECT * FROM %2").arg(tabela),
                               // the filter builder's statement around a screen's query
                               QString("SELECT * FROM ( SELECT * FROM %1) X where (1 = 1) and 1 = 0").arg(tabela),
                               QString("SELECT count(*) FROM %1 WHERE %2 LIKE 'S%%'").arg(tabela, coluna),
                               QString("SELECT row_to_json(t)::text FROM %1 t").arg(tabela),
                               QString("UPDATE %1 SET %2 = 'x'").arg(tabela, coluna)}) {
      const QString e = clerk.Error(sql);
      EXPECT_TRUE(e.contains(Negado)) << sql.toStdString() << ": " << e.toStdString();
      erros << e;
    }
  }

  // a module's reader: the one value of a company the session works with, in clear
  EXPECT_EQ(clerk.Text("SELECT kovra.segredo('kovra_nfe.parametros.edoc_senha', 1)"), "Senha-Manager-1");
  EXPECT_EQ(clerk.Text("SELECT kovra.segredo('kovra_mat.integracao_api.senha', 1)"), "demo");
  // The second argument is the company whose value is wanted. This setting is asked for with NULL,
  // as it is read without a company.
  EXPECT_EQ(clerk.Text("SELECT kovra.segredo('kovra.config_kovra.hash_servico_cep', NULL)"),
            "0123456789abcdef0123456789abcdef");
  // the CSRT never leaves: only its hash with a document's key does
  EXPECT_EQ(clerk.Text("SELECT kovra_nfe.hash_csrt(1, ' 52260311222333000181550010000240011000240010 ')"),
            admin.Text("SELECT encode(cripto.digest('CSRT-SEGREDO-452260311222333000181550010000240011000240010', 'sha1'),"
                       " 'base64')"));
  // The first two cases get the same wording: one column is a registered secret that is used only
  // inside the database, the other is no secret at all. Company 999 is none that the session works
  // with. The last three go around the reader to the decrypting functions and fail on the
  // privilege, before any rule is asked.
  const struct { const char *sql, *mensagem; } recusas[] = {
      {"SELECT kovra.segredo('kovra_nfe.parametros.codigo_csrt_resp_tecnico', 1)",
       "Regra dos segredos: kovra_nfe.parametros.codigo_csrt_resp_tecnico não é um segredo que se entregue."},
      {"SELECT kovra.segredo('kovra_nfe.parametros.edoc_host', 1)",
       "Regra dos segredos: kovra_nfe.parametros.edoc_host não é um segredo que se entregue."},
      {"SELECT kovra.segredo('kovra_nfe.parametros.edoc_senha', 999)",
       "Regra dos segredos: kovra_nfe.parametros.edoc_senha da empresa 999 não se lê nesta sessão"},
      {"SELECT kovra.decifra_segredo(edoc_senha, 'x') FROM kovra_nfe.parametros", Negado},
      {"SELECT kovra.chave_segredos('x')", Negado},
      {"SELECT cripto.pgp_sym_decrypt('x', 'y')", Negado},
  };
  for (const auto &r : recusas) {
    const QString e = clerk.Error(r.sql);
    EXPECT_TRUE(e.contains(QString::fromUtf8(r.mensagem))) << r.sql << ": " << e.toStdString();
    erros << e;
  }
  // a session without the installation's key, or with another, opens nothing
  outro.Exec("SELECT set_config('kovra.chave_segredos', '', false)");
  // The key is a setting of the session, so emptying it in outro leaves the clerk's session able
  // to read. The wording says that no key was handed over, as distinct from the wrong key tried
  // next.
  erros << outro.Error("SELECT kovra.segredo('kovra_nfe.parametros.senha_email', 1)");
  EXPECT_TRUE(erros.last().contains("Regra dos segredos: kovra_nfe.parametros.senha_email só se abre com a chave desta "
                                    "instalação, que não foi entregue a esta sessão.")) << erros.last().toStdString();
  // With a key present that does not belong to the installation the message changes: it says that
  // the key does not open the value, which tells a wrong key from a forgotten one.
  outro.Exec("SELECT set_config('kovra.chave_segredos', '00112233445566778899aabbccddeeff', false)");
  erros << outro.Error("SELECT kovra.segredo('kovra_nfe.parametros.senha_email', 1)");
  EXPECT_TRUE(erros.last().contains("a chave entregue a esta sessão não abre kovra_nfe.parametros.senha_email"))
      << erros.last().toStdString();
  // a login that is no ERP user has no right to them
  QFile senhaVinculo(qEnvironmentVariable("KOVRA_PGVAR") + "/link.password");
  // Without the password there is no session to try as this login, so the test stops here and does
  // not go on to a misleading failure.
  ASSERT_TRUE(senhaVinculo.open(QIODevice::ReadOnly));
  Session vinculo(db.ConnectAs("kovra_link", QString::fromLatin1(senhaVinculo.readAll().trimmed())));
  erros << vinculo.Error("SELECT kovra.segredo('kovra_nfe.parametros.edoc_senha', 1)");
  // The text is the rule's own and not the server's permission message: this login does reach the
  // reader function and is turned away inside it, by name.
  EXPECT_TRUE(erros.last().contains("Regra dos segredos: o usuário kovra_link não tem direito de ler "
                                    "kovra_nfe.parametros.edoc_senha.")) << erros.last().toStdString();

  // no refusal carries a secret or the key, and the key shows in no other session's statement
  const QString chave = Chave();
  // An empty key has to stop the test, because a search for an empty string succeeds in any text
  // and each check below would then fail for the wrong reason.
  ASSERT_FALSE(chave.isEmpty());
  for (const QString &e : erros) {
    // An empty entry would mean that one of the collected statements was not refused.
    EXPECT_FALSE(e.isEmpty());
    for (const QString &claro : claros + QStringList{chave}) EXPECT_FALSE(e.contains(claro)) << e.toStdString();
  }
  // pg_stat_activity shows the latest statement of the sessions one may look at. A key handed over
  // as a literal in SQL would be legible there.
  EXPECT_FALSE(outro.Text("SELECT string_agg(query, ' ') FROM pg_stat_activity").contains(chave));
}

TEST(Seguranca, NumberingCountersOnlyMoveForward) {
  TestDatabase db;
  Session clerk = Login(db, "faturista"), outro = Login(db, "faturista");
  // The counter is shared by both sessions. If this call gives 100, outro gets 101, and after all
  // the refused statements the clerk gets 102, which shows that none of them moved the counter.
  const QString numero = clerk.Text("SELECT kovra_mat.gerar_numero_nfe(1, 'NS')");
  EXPECT_EQ(outro.Text("SELECT kovra_mat.gerar_numero_nfe(1, 'NS')"), QString::number(numero.toInt() + 1));
  // NULL needs its own case because a comparison with NULL is neither true nor false, so "smaller
  // than before" would not catch it. Changing the series or deleting the row would restart the
  // numbering without lowering any number. The sequence is protected differently, by a missing
  // privilege on setval.
  const struct { const char *sql, *mensagem; } recusas[] = {
      {"UPDATE kovra_mat.numeracao_nfe SET ultimo_numero = 1 WHERE codigo_empresa = 1",
       "Regra da numeração: kovra_mat.numeracao_nfe.ultimo_numero só avança."},
      {"UPDATE kovra_mat.numeracao_nfe SET ultimo_numero = NULL WHERE codigo_empresa = 1",
       "Regra da numeração: kovra_mat.numeracao_nfe.ultimo_numero só avança."},
      {"UPDATE kovra_mat.numeracao_nfe SET serie = '7' WHERE codigo_empresa = 1",
       "Regra da numeração: kovra_mat.numeracao_nfe.serie não muda, a numeração recomeçaria."},
      {"DELETE FROM kovra_mat.numeracao_nfe WHERE codigo_empresa = 1",
       "Regra da numeração: kovra_mat.numeracao_nfe.ultimo_numero não se exclui, a numeração recomeçaria."},
      {"UPDATE kovra_fin.banco SET numero_boleto = 0 WHERE numero_boleto > 0",
       "Regra da numeração: kovra_fin.banco.numero_boleto só avança."},
      {"UPDATE kovra_fin.conta_corrente SET numero_boleto = 0 WHERE numero_boleto > 0",
       "Regra da numeração: kovra_fin.conta_corrente.numero_boleto só avança."},
      {"SELECT setval('kovra_nfe.sq_nota_fiscal', 1)", "permission denied for sequence sq_nota_fiscal"},
  };
  for (const auto &r : recusas) {
    // Affected gives the row count or the error text. A change that went through would read "1" or
    // the like and so fail the search for the message.
    const QString e = r.sql[0] == 'S' ? clerk.Error(r.sql) : clerk.Affected(r.sql);
    EXPECT_TRUE(e.contains(QString::fromUtf8(r.mensagem))) << r.sql << ": " << e.toStdString();
  }
  EXPECT_EQ(clerk.Text("SELECT kovra_mat.gerar_numero_nfe(1, 'NS')"), QString::number(numero.toInt() + 2));
  // The order in which the two arguments are evaluated does not matter: a counter above 0 is still
  // above 0 after adding 1, so the count of such rows is the same before and after.
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.banco SET numero_boleto = numero_boleto + 1 WHERE numero_boleto > 0"),
            clerk.Text("SELECT count(*) FROM kovra_fin.banco WHERE numero_boleto > 0"));
  // Drawing the next value stays allowed on the very sequence whose setval was refused.
  clerk.Exec("SELECT nextval('kovra_nfe.sq_nota_fiscal')");
}

TEST(Seguranca, TheMasterIsReachedOnlyAsTheTransferReachesIt) {
  TestDatabase db;
  // The copy of the master must exist before any session connects to it or reaches it through the
  // link.
  db.CloneMaster();
  Session master(db.ConnectMaster());
  Session clerk = Login(db, "faturista"), outro = Login(db, "faturista");
  outro.Exec("SELECT count(*) FROM \"kovra_ven@master\".pedido");  // the other clerk's link is open
  // This number is compared again after the refusals. Several of them try to delete or add audit
  // rows on the master, and an equal count shows that none got there in spite of its error.
  const QString antes = master.Text("SELECT count(*) FROM kovra.log_kovra");
  // This is the common opening of what link_value refuses. The table holds only the differing
  // ends, so both parts are checked for those cases.
  const QString regra = "Regra do vínculo MASTER: por ele só correm as rotinas e sequências de oracle.link_routine.routine";
  // The link's refusal has two endings. A text that is not one single call with literal arguments,
  // such as a DELETE, a subselect as argument or a second expression, "calls none of them". A text
  // of the right shape that names something else, like kovra_mat.cnpj or the sequence of the
  // notes, is told that this name is not one of them.
  const struct { const char *sql, *mensagem; } recusas[] = {
      // dblink itself is no clerk's
      {"SELECT * FROM dblink('master', 'DELETE FROM kovra.log_kovra') AS t(x text)", "permission denied for function dblink"},
      {"SELECT dblink_exec('master', 'DELETE FROM kovra.log_kovra')", "permission denied for function dblink_exec"},
      {"SELECT dblink_connect('c', 'master')", "permission denied for function dblink_connect"},
      // the link's routine runs only the transfer's routines, with literal arguments
      {"SELECT oracle.link_value('master', 'DELETE FROM kovra.log_kovra')", "o texto pedido não chama nenhuma delas"},
      {"SELECT oracle.link_value('master', 'SELECT CAST(kovra_mat.cnpj(''1'') AS text)')",
       "kovra_mat.cnpj não é uma delas"},
      {"SELECT oracle.link_value('master', 'SELECT CAST(kovra_mat.composicao_virtual((SELECT 1)) AS text)')",
       "o texto pedido não chama nenhuma delas"},
      {"SELECT oracle.link_value('master', 'SELECT CAST(kovra_mat.composicao_virtual(''1''), kovra.log_kovra.x(''2'') AS text)')",
       "o texto pedido não chama nenhuma delas"},
      {"SELECT oracle.link_value('master', 'SELECT CAST(nextval(''kovra_nfe.sq_nota_fiscal'') AS text)')",
       "kovra_nfe.sq_nota_fiscal não é uma delas"},
      // its login on the master reads nothing the transfer does not
      {"SELECT count(*) FROM \"kovra_nfe@master\".parametros", Negado},
      {"SELECT count(*) FROM \"kovra_fis@master\".empresa", Negado},
      {"SELECT count(*) FROM \"kovra@master\".log_kovra", Negado},
      {"SELECT count(*) FROM \"kovra_mat@master\".integracao_api", Negado},
      {"SELECT * FROM \"kovra_fin@master\".cliente", Negado},
      // audit rows on the master: in the clerk's own name only, and none but the transfer's
      {"INSERT INTO \"kovra@master\".log_kovra (usuario, form, action) VALUES ('SUPERVISOR', 'F_X', 'insert')",
       "Regra do nome próprio: \"kovra@master\".log_kovra.usuario leva o nome de quem grava, FATURISTA."},
      {"INSERT INTO \"kovra@master\".log_kovra (usuario, form, action) VALUES ('FATURISTA', 'F_X', 'insert')",
       Negado},
      {"UPDATE \"kovra_ven@master\".item_pedido_lote SET usuario_criacao = 'SUPERVISOR'",
       "Regra do nome próprio: \"kovra_ven@master\".item_pedido_lote.usuario_criacao leva o nome de quem grava, FATURISTA."},
      // and the clerk cannot sign in there as someone else
      {"CREATE USER MAPPING FOR faturista SERVER master OPTIONS (user 'kovra_admin')",
       "foreign server master"},
  };
  for (const auto &r : recusas) {
    // The audit cases show two barriers in turn: a row in the supervisor's name fails on the rule
    // about one's own name, and the same row in the clerk's name fails on the privilege.
    const QString e = clerk.Error(r.sql);
    EXPECT_TRUE(e.contains(QString::fromUtf8(r.mensagem))) << r.sql << ": " << e.toStdString();
    if (QString(r.sql).contains("link_value")) EXPECT_TRUE(e.contains(regra)) << e.toStdString();
  }
  EXPECT_EQ(master.Text("SELECT count(*) FROM kovra.log_kovra"), antes);
  // what the transfer runs goes through
  const QString seguinte = master.Text("SELECT last_value + 1 FROM kovra_ven.sq_item_pedido_lote");
  // The expected number was read on the master just before, so with last_value 500 the link must
  // return 501. This relies on a sequence that has been used before and steps by 1, and on nobody
  // else drawing from it in between.
  EXPECT_EQ(clerk.Text("SELECT oracle.link_value('master', 'SELECT CAST(nextval(''kovra_ven.sq_item_pedido_lote'') AS text)')"),
            seguinte);
  // The same routine was refused above with a subselect as its argument; with a literal it runs
  // and answers.
  EXPECT_EQ(clerk.Text("SELECT oracle.link_value('master', 'SELECT CAST(kovra_mat.composicao_virtual(''1'') AS text)')"), "0");
}

// Discount agreements and who may ask for credit are read by the order editor, never
// written by the clerk; the order editor's own tables he writes.
TEST(Seguranca, TheClerkReadsDiscountAgreementsAndCreditRightsButDoesNotChangeThem) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  // condicao_desconto holds no rows for the clerk, so a permitted UPDATE or DELETE would report 0.
  // Looking for the refusal text keeps "not allowed" apart from "nothing to change".
  for (const char *sql : {"INSERT INTO kovra_ven.condicao_desconto (id_condicao_desconto, desconto_financeiro)"
                          " VALUES (1, 99)",
                          "UPDATE kovra_ven.condicao_desconto SET desconto_financeiro = 99",
                          "DELETE FROM kovra_ven.condicao_desconto",
                          "INSERT INTO kovra_ven.permissao_analise_credito VALUES ('FATURISTA', 1)",
                          "UPDATE kovra_ven.permissao_analise_credito SET solicitar_credito = 1"}) {
    const QString e = clerk.Affected(sql);
    EXPECT_TRUE(e.contains(Negado)) << sql << ": " << e.toStdString();
  }
  EXPECT_EQ(clerk.Text("SELECT count(*) FROM kovra_ven.condicao_desconto"), "0");
  EXPECT_EQ(clerk.Text("SELECT count(*) FROM kovra_ven.permissao_analise_credito"), "1");  // the demo's faturista
  EXPECT_EQ(clerk.Affected("INSERT INTO kovra_fin.local_entrega (sequencial_local_entrega, codigo_cliente)"
                           " VALUES (71999, 71001)"),
            "1");
}

// The clerk files a credit request and changes its value and reason, never its evaluation;
// the price-release bands and who holds them are only read.
TEST(Seguranca, TheClerkFilesCreditRequestsButNeitherEvaluatesThemNorChangesTheBands) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  EXPECT_EQ(clerk.Affected("INSERT INTO kovra_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data,"
                           " usuario, motivo, valor_solicitado, situacao, origem) VALUES (73999, 71001,"
                           " oracle.sysdate(), 'FATURISTA', 'X', 1, 'P', 'MA')"),
            "1");
  // This update and the first refused one below concern the same row, which the clerk has just
  // inserted. What decides is therefore the column: value and reason are open to him, situacao is
  // not.
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.limite_solicitacao SET valor_solicitado = 2, motivo = 'Y'"
                           " WHERE id_limite_solicitacao = 73999"),
            "1");
  for (const char *sql : {"UPDATE kovra_fin.limite_solicitacao SET situacao = 'A' WHERE id_limite_solicitacao = 73999",
                          "UPDATE kovra_fin.limite_solicitacao SET valor_aprovado = 2, usuario_aprovacao = 'FATURISTA'",
                          "INSERT INTO kovra_ven.faixa_liberacao_preco VALUES (1, 0, 99, 'P')",
                          "UPDATE kovra_ven.faixa_liberacao_preco SET percentual_maximo = 99",
                          "INSERT INTO kovra_ven.faixa_liberacao_preco_user VALUES (73501, 'VENDEDOR')"}) {
    const QString e = clerk.Affected(sql);
    EXPECT_TRUE(e.contains(Negado)) << sql << ": " << e.toStdString();
  }
  // Two holders are still there, so the refused INSERT added none, and the count itself shows that
  // the table may be read.
  EXPECT_EQ(clerk.Text("SELECT count(*) FROM kovra_ven.faixa_liberacao_preco_user"), "2");
}
