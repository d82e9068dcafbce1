// What the authorised XML fixed stays as the clerk's login finds it, beyond the documents'
// own rows: the outbound note of an authorised NF-e and its items, a registered correction
// letter, the notes an authorised CT-e carries and the totals of its freight bill. Tried as
// faturista through the clerks' role, each refused naming the document; what the managers'
// own flows write to these rows still goes through.
#include "ClerkSession.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// The demo's note 1238 of NF-e 1001: authorised without a stored protocol, printed, one item.
constexpr char Nota[] = "sequencial_nota_saida = 1001";
constexpr char DaNota[] = "a nota tem NF-e autorizada (nota 1238, série 1).";

QString Linhas(const Session &s, const QString &tabela, const QString &onde) {
  return s.Text(QString("SELECT coalesce(string_agg(t::text, '|' ORDER BY t::text), '') FROM %1 t WHERE %2").arg(tabela, onde));
}

}  // namespace

TEST(DocumentosAutorizados, TheClerkCannotChangeWhatTheAuthorisedXmlFixed) {
  TestDatabase db;
  Session admin(db.ConnectAdmin());
  // CT-e 25001 authorised, carrying NF-e 24001; its freight bill's CT-e authorised too
  admin.Exec("UPDATE kovra_fis.cte SET situacao = 'A', numero_protocolo = '152260000025001' WHERE id_cte = 25001");
  const QString frete = admin.Text("SELECT min(id_frete_ctrc) FROM kovra_pec.frete_ctrc WHERE valor_icms > 0");
  admin.Exec("UPDATE kovra_pec.frete_ctrc SET situacao_cte = 'A' WHERE id_frete_ctrc = " + frete);
  admin.Exec("SELECT kovra.registra_documentos_autorizados()");
  Session clerk = Login(db, "faturista");
  // a letter the clerk registers: sent without its protocol, the authority's answer fills it
  clerk.Exec("INSERT INTO kovra_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento)"
             " VALUES (89001, 1001, 'Peso bruto correto: 1.250,000 kg', 1)");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_nfe.nota_fiscal_cce SET numero_protocolo = '152260000089001'"
                           " WHERE id_nota_fiscal_cce = 89001"),
            "1");

  const struct { const char *tabela, *onde; } vigiadas[] = {
      {"kovra_mat.nota_saida", Nota},
      {"kovra_ven.item_saida_produto", Nota},
      {"kovra_nfe.nota_fiscal", "id_nota_fiscal = 1001"},
      {"kovra_nfe.nota_fiscal_cce", "id_nota_fiscal_cce = 89001"},
      {"kovra_fis.cte_documento", "id_cte = 25001"},
  };
  QStringList antes;
  for (const auto &v : vigiadas) antes << Linhas(admin, v.tabela, v.onde);
  const QString freteAntes = Linhas(admin, "kovra_pec.frete_ctrc", "id_frete_ctrc = " + frete);

  const QString regra = "Regra do documento autorizado: ";
  const QString cte = "o CT-e 25001, série 1, está autorizado.";
  const QString carta = "a carta de correção 1 da NF-e " + admin.Text("SELECT numero FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 1001") +
                        ", série 1, está registrada.";
  const struct { QString sql, mensagem; } recusas[] = {
      // the note: number, series, species, recipient, values, weights
      {QString("UPDATE kovra_mat.nota_saida SET nota_saida = 1240 WHERE ") + Nota, "kovra_mat.nota_saida.nota_saida não muda, "},
      {QString("UPDATE kovra_mat.nota_saida SET serie = '2' WHERE ") + Nota, "kovra_mat.nota_saida.serie não muda, "},
      {QString("UPDATE kovra_mat.nota_saida SET codigo_cliente = codigo_cliente + 1 WHERE ") + Nota,
       "kovra_mat.nota_saida.codigo_cliente não muda, "},
      {QString("UPDATE kovra_mat.nota_saida SET especie = 'NFE' WHERE ") + Nota, "kovra_mat.nota_saida.especie não muda, "},
      {QString("UPDATE kovra_mat.nota_saida SET valor_total = valor_total + 0.01 WHERE ") + Nota,
       "kovra_mat.nota_saida.valor_total não muda, "},
      {QString("UPDATE kovra_mat.nota_saida SET peso_bruto = NULL WHERE ") + Nota, "kovra_mat.nota_saida.peso_bruto não muda, "},
      // back to typing, as a release for a new print would put it
      {QString("UPDATE kovra_mat.nota_saida SET situacao = 'G' WHERE ") + Nota,
       "kovra_mat.nota_saida.situacao não passa de 'I' a 'G', "},
      {QString("DELETE FROM kovra_mat.nota_saida WHERE ") + Nota, "kovra_mat.nota_saida não se exclui, "},
      // its items
      {QString("UPDATE kovra_ven.item_saida_produto SET valor_unitario = valor_unitario / 2 WHERE ") + Nota,
       "kovra_ven.item_saida_produto.valor_unitario não muda, "},
      {QString("UPDATE kovra_ven.item_saida_produto SET quantidade = quantidade + 1 WHERE ") + Nota,
       "kovra_ven.item_saida_produto.quantidade não muda, "},
      {QString("DELETE FROM kovra_ven.item_saida_produto WHERE ") + Nota, "kovra_ven.item_saida_produto não se exclui, "},
      {"INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, quantidade, valor_total)"
       " VALUES (89001, 1001, 1, 1)",
       "kovra_ven.item_saida_produto não se inclui, "},
      // the NF-e itself, authorised by its situation alone
      {"UPDATE kovra_nfe.nota_fiscal SET numero = numero + 1 WHERE id_nota_fiscal = 1001",
       "kovra_nfe.nota_fiscal.numero não muda depois da autorização."},
      {"UPDATE kovra_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 1001",
       "kovra_nfe.nota_fiscal.situacao não passa de 'A' a 'D' depois da autorização."},
      // the registered letter
      {"UPDATE kovra_nfe.nota_fiscal_cce SET numero_protocolo = '152260000089999' WHERE id_nota_fiscal_cce = 89001",
       "kovra_nfe.nota_fiscal_cce.numero_protocolo não muda, " + carta},
      // the CT-e's document list
      {"UPDATE kovra_fis.cte_documento SET chave_acesso = replace(chave_acesso, '1', '2') WHERE id_cte = 25001",
       "kovra_fis.cte_documento.chave_acesso não muda, " + cte},
      {"UPDATE kovra_fis.cte_documento SET id_nota_fiscal = 24002 WHERE id_cte = 25001",
       "kovra_fis.cte_documento.id_nota_fiscal não muda, " + cte},
      {"DELETE FROM kovra_fis.cte_documento WHERE id_cte = 25001", "kovra_fis.cte_documento não se exclui, " + cte},
      {"INSERT INTO kovra_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso) VALUES"
       " (89001, 25001, '55', '52261211222333000181550010000240021900718520')",
       "kovra_fis.cte_documento não se inclui, " + cte},
      // another CT-e's document moved onto it is a new document of it
      {"UPDATE kovra_fis.cte_documento SET id_cte = 25001 WHERE id_cte = 25003", "kovra_fis.cte_documento.id_cte não muda, " + cte},
      // the freight bill's totals
      {"UPDATE kovra_pec.frete_ctrc SET valor_total = valor_total + 1 WHERE id_frete_ctrc = " + frete,
       "kovra_pec.frete_ctrc.valor_total não muda depois da autorização."},
      {"UPDATE kovra_pec.frete_ctrc SET valor_icms = 0 WHERE id_frete_ctrc = " + frete,
       "kovra_pec.frete_ctrc.valor_icms não muda depois da autorização."},
      {"UPDATE kovra_pec.frete_ctrc SET situacao_cte = 'D' WHERE id_frete_ctrc = " + frete,
       "kovra_pec.frete_ctrc.situacao_cte não passa de 'A' a 'D' depois da autorização."},
      {"DELETE FROM kovra_pec.frete_ctrc WHERE id_frete_ctrc = " + frete,
       "kovra_pec.frete_ctrc não se exclui depois da autorização (kovra_pec.frete_ctrc.situacao_cte preenchido)."},
  };
  for (const auto &r : recusas) {
    const QString e = clerk.Affected(r.sql);
    const QString esperada = regra + r.mensagem + (r.mensagem.endsWith(", ") ? DaNota : "");
    EXPECT_TRUE(e.contains(esperada)) << r.sql.toStdString() << "\n  " << e.toStdString();
  }
  for (size_t i = 0; i < std::size(vigiadas); ++i)
    EXPECT_EQ(Linhas(admin, vigiadas[i].tabela, vigiadas[i].onde), antes[int(i)]) << vigiadas[i].tabela;
  EXPECT_EQ(Linhas(admin, "kovra_pec.frete_ctrc", "id_frete_ctrc = " + frete), freteAntes);

  // what the flows write: the letter's mail stamp, the bill's own notes, the note's book
  // remark and its cancellation with the NF-e's
  EXPECT_EQ(clerk.Affected("UPDATE kovra_nfe.nota_fiscal_cce SET data_ultimo_email = oracle.sysdate(),"
                           " usuario_ultimo_email = 'FATURISTA' WHERE id_nota_fiscal_cce = 89001"),
            "1");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_pec.frete_ctrc SET observacao = 'ENTREGA AGENDADA' WHERE id_frete_ctrc = " + frete),
            "1");
  EXPECT_EQ(clerk.Affected(QString("UPDATE kovra_mat.nota_saida SET situacao = 'I', nota_saida = 1238, serie = '1',"
                                   " observacoes_livros_fiscais = 'Desistência do cliente' WHERE ") + Nota),
            "1");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 1001"), "1");
  EXPECT_EQ(clerk.Affected(QString("UPDATE kovra_mat.nota_saida SET situacao = 'C' WHERE ") + Nota), "1");
  // cancelled stays cancelled
  EXPECT_TRUE(clerk.Affected(QString("UPDATE kovra_mat.nota_saida SET situacao = 'I' WHERE ") + Nota)
                  .contains(regra + "kovra_mat.nota_saida.situacao não passa de 'C' a 'I', " + DaNota));
  // a note whose NF-e is still typed is the clerk's to change
  const QString livre = admin.Text("SELECT min(n.sequencial_nota_saida) FROM kovra_mat.nota_saida n"
                                   " JOIN kovra_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal"
                                   " WHERE nf.situacao = 'D'");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_saida SET valor_total = valor_total WHERE sequencial_nota_saida = " + livre),
            "1");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_saida SET peso_bruto = coalesce(peso_bruto, 0) + 1"
                           " WHERE sequencial_nota_saida = " + livre),
            "1");
}

// A cancelled NF-e whose cancellation XML is missing takes only the authority's record of that
// cancellation: one that names its key and the cancellation protocol it keeps. 29403 (series 1
// of company 2) is cancelled under protocol 151260000029493 without its XML; 901 was cancelled
// before any protocol.
TEST(DocumentosAutorizados, ACancellationsXmlIsOnlyTheAuthoritysRecordOfIt) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  const QString chave = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 29403");
  const auto grava = [&](const QString &xml, int nota = 29403) {
    return clerk.Affected(QString("UPDATE kovra_nfe.nota_fiscal SET xml_cancelamento = '%1' WHERE id_nota_fiscal = %2")
                              .arg(xml)
                              .arg(nota));
  };
  const QString regra = "Regra do documento autorizado: kovra_nfe.nota_fiscal.xml_cancelamento da NF-e 29403, série 1, só "
                        "recebe o cancelamento que a autoridade registrou (com a chave " + chave +
                        " e o protocolo de cancelamento 151260000029493).";
  const QString evento = "<procEventoNFe versao=\"1.00\"><evento><infEvento><chNFe>%1</chNFe><tpEvento>110111</tpEvento>"
                         "</infEvento></evento><retEvento><infEvento><cStat>135</cStat><nProt>%2</nProt></infEvento>"
                         "</retEvento></procEventoNFe>";
  EXPECT_TRUE(grava("<procEventoNFe>cancelada</procEventoNFe>").contains(regra));
  EXPECT_TRUE(grava(evento.arg(chave, "151260000000001")).contains(regra));
  EXPECT_TRUE(grava(evento.arg("52261211222333000181550010000011011000009011", "151260000029493")).contains(regra));
  EXPECT_TRUE(grava(evento.arg(db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 901"), "1"), 901)
                  .contains("e o protocolo de cancelamento que a nota ainda não tem)."));
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal IN (901, 29403) "
                      "AND xml_cancelamento IS NOT NULL"),
            "0");
  // the authority's own, and once there it stays
  EXPECT_EQ(grava(evento.arg(chave, "151260000029493")), "1");
  EXPECT_TRUE(grava("<procEventoNFe/>").contains("kovra_nfe.nota_fiscal.xml_cancelamento não muda depois da autorização."));
}
